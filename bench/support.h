// What the benchmark programs share: the graphs they run on, prepared as a
// layout run prepares them, and the memory traffic a sweep needs.
#ifndef BENCH_SUPPORT_H
#define BENCH_SUPPORT_H

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include <velmor/BooleanProperty.h>
#include <velmor/Graph.h>
#include <velmor/LayoutProperty.h>
#include <velmor/SizeProperty.h>

#include "generators.h"
#include "tutte/sweeps/relaxationinput.h"

namespace benchsupport {

using namespace vmr::tutte;

constexpr uint32_t SEED = 20120301;

using Clock = std::chrono::steady_clock;

inline double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// The steps of one run, each timed from the end of the one before; the
// last run's times become the benchmark's counters.
class StepTimes {
public:
  void start() {
    steps.clear();
    since = Clock::now();
  }
  void done(const char* name) {
    const Clock::time_point now = Clock::now();
    steps.emplace_back(name, std::chrono::duration<double>(now - since).count());
    since = now;
  }
  void report(benchmark::State& state) const {
    for (const auto& [name, seconds] : steps)
      state.counters[name] = seconds;
  }

private:
  std::vector<std::pair<std::string, double>> steps;
  Clock::time_point since;
};

// 1000 as "1k", 1000000 as "1M".
inline std::string sizeName(unsigned int nodes) {
  return nodes >= 1000000 ? std::to_string(nodes / 1000000) + "M"
                          : std::to_string(nodes / 1000) + "k";
}

// 1k to 1M nodes.
inline const std::vector<unsigned int>& sizes() {
  static const std::vector<unsigned int> s{1000, 10000, 100000, 1000000};
  return s;
}

// A generated graph with its unit weights, before any layout step.
inline std::unique_ptr<vmr::Graph> weightedGraph(const std::string& family, unsigned int nodes) {
  std::unique_ptr<vmr::Graph> g = graphgen::toGraph(graphgen::generate(family, nodes, SEED));
  g->getProperty<vmr::SizeProperty>("weights")->setAllEdgeValue(vmr::Size(1, 1, 0));
  return g;
}

// Everything before the first sweep, done on g as a run does it.
inline RelaxationInput prepare(vmr::Graph* g) {
  return prepareRelaxation(g, g->getProperty<vmr::LayoutProperty>("viewLayout"),
                           g->getProperty<vmr::BooleanProperty>("viewSelection"),
                           g->getProperty<vmr::SizeProperty>("weights"), nullptr);
}

struct Sweepable {
  RelaxationArrays arrays;
  ColourClasses toTreats;
  bool classesAreIndependent = true;
  size_t nodes = 0, edges = 0;
};

// The arrays and classes of a family's graph of about that many nodes, made
// once per process.
inline const Sweepable& sweepable(const std::string& family, unsigned int nodes) {
  static std::vector<std::pair<std::string, std::unique_ptr<Sweepable>>> made;
  const std::string key = family + "/" + std::to_string(nodes);
  for (const auto& [name, s] : made)
    if (name == key) return *s;
  std::unique_ptr<vmr::Graph> g = weightedGraph(family, nodes);
  RelaxationInput input = prepare(g.get());
  auto s = std::make_unique<Sweepable>();
  s->arrays = std::move(input.arrays);
  s->toTreats = std::move(input.toTreats);
  s->classesAreIndependent = input.classesAreIndependent;
  s->nodes = g->nodeCount();
  s->edges = g->edgeCount();
  made.emplace_back(key, std::move(s));
  return *made.back().second;
}

// The least a sweep moves between the cores and memory, from N and E: each
// node's record offset (4 bytes), its record and weights (two arrays of
// 4-byte cells, one per node and two per edge), its position read once and
// written once (8 bytes each).
inline double sweepBytes(size_t nodes, size_t edges) {
  return 4.0 * nodes + 8.0 * (nodes + 2.0 * edges) + 16.0 * nodes;
}

} // namespace benchsupport

#endif
