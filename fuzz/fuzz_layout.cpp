// libFuzzer target: both layouts run on tiny graphs whose drawing, edges and
// weights come from the input: coinciding points, no numbers, infinities,
// values near the float limits, loops, parallel edges, zero and negative
// weights. Each run must return, and every node must end at z = 0 with a
// finite x and y or with its own initial ones; a run of "Barycenter (exact)"
// may instead fail with a message and write nothing. The iterative sweeps
// are cut short, so that no input costs many of them: what is checked must
// hold after any number of sweeps.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <velmor/BooleanProperty.h>
#include <velmor/DataSet.h>
#include <velmor/Graph.h>
#include <velmor/LayoutProperty.h>
#include <velmor/PluginLister.h>
#include <velmor/PluginLoader.h>
#include <velmor/SizeProperty.h>

#include "tutte/sweeps/layoutrun.h"

using namespace vmr::tutte;

namespace {

constexpr unsigned int MAX_NODES = 12;
constexpr unsigned int MAX_EDGES = 3 * MAX_NODES;
constexpr size_t FUZZ_SWEEPS = 1000;
const char* const EXACT = "Barycenter (exact)";

// The input, read byte after byte; zeros once it runs out.
class Bytes {
public:
  Bytes(const uint8_t* data, size_t size) : data(data), size(size) {}
  bool empty() const { return at >= size; }
  uint8_t next() { return at < size ? data[at++] : 0; }
  float raw() {
    uint32_t bits = 0;
    for (int i = 0; i < 4; ++i)
      bits = bits << 8 | next();
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
  }

private:
  const uint8_t* data;
  size_t size;
  size_t at = 0;
};

// A value picked by one byte: the awkward ones from a table, small whole
// numbers, or (from 0xf0 on) the next four bytes as a float.
float value(Bytes& in) {
  constexpr float inf = std::numeric_limits<float>::infinity();
  constexpr float big = std::numeric_limits<float>::max();
  static const float awkward[] = {
      0,    1,    -1,    std::numeric_limits<float>::quiet_NaN(),  inf,   -inf,
      big,  -big, 1e-6f, std::numeric_limits<float>::denorm_min(), 1e30f, -1e30f,
      0.5f, 3};
  constexpr unsigned int tableSize = sizeof awkward / sizeof awkward[0];
  const uint8_t b = in.next();
  if (b >= 0xf0) return in.raw();
  if (b < tableSize) return awkward[b];
  return float(int(b % 32) - 8);
}

bool sameFloat(float a, float b) {
  return a == b || (std::isnan(a) && std::isnan(b));
}

// The graph the input describes, its drawing in "viewLayout".
struct Tiny {
  std::unique_ptr<vmr::Graph> graph{vmr::newGraph()};
  std::vector<vmr::node> nodes;
  std::vector<vmr::Coord> initial;
  vmr::LayoutProperty* l = graph->getProperty<vmr::LayoutProperty>("viewLayout");
  vmr::SizeProperty* weights = graph->getProperty<vmr::SizeProperty>("weights");

  Tiny(const uint8_t* data, size_t size) {
    Bytes in(data, size);
    const unsigned int count = 1 + in.next() % MAX_NODES;
    for (unsigned int i = 0; i < count; ++i) {
      nodes.push_back(graph->addNode());
      const float x = value(in), y = value(in);
      l->setNodeValue(nodes.back(), vmr::Coord(x, y, value(in)));
      initial.push_back(l->getNodeValue(nodes.back()));
    }
    for (unsigned int e = 0; e < MAX_EDGES && !in.empty(); ++e) {
      const vmr::node a = nodes[in.next() % count], b = nodes[in.next() % count];
      const float toward = value(in), back = value(in);
      weights->setEdgeValue(graph->addEdge(a, b), vmr::Size(toward, back, 0));
    }
  }

  // Stops the process when a node of result is neither finite nor where it
  // started, or off z = 0.
  void check(const vmr::LayoutProperty& result, const char* algorithm) const {
    for (size_t i = 0; i < nodes.size(); ++i) {
      const vmr::Coord& p = result.getNodeValue(nodes[i]);
      const bool finite = std::isfinite(p.x()) && std::isfinite(p.y());
      const bool kept = sameFloat(p.x(), initial[i].x()) && sameFloat(p.y(), initial[i].y());
      if (!(finite || kept) || p.z() != 0) {
        std::cerr << algorithm << ": node " << i << " written at (" << p.x() << ", " << p.y()
                  << ", " << p.z() << "), from (" << initial[i].x() << ", " << initial[i].y()
                  << ")\n";
        std::abort();
      }
    }
  }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The run's messages ("grid error", ...) would drown the fuzzer's.
  std::cout.rdbuf(nullptr);
  vmr::PluginLoader::loadPluginsFrom(VELMOR_BUILD_PLUGIN_DIR);
  if (!vmr::PluginLister::pluginExists(EXACT)) {
    std::cerr << EXACT << " is not in " << VELMOR_BUILD_PLUGIN_DIR << "\n";
    std::abort();
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  {
    const Tiny g(data, size);
    vmr::BooleanProperty* sel = g.graph->getProperty<vmr::BooleanProperty>("viewSelection");
    vmr::LayoutProperty result(g.graph.get());
    layOut(g.graph.get(), g.l, sel, g.weights, nullptr, &result,
           SweepSettings{.maxSweeps = FUZZ_SWEEPS});
    g.check(result, "Barycenter");
  }

  const Tiny g(data, size);
  vmr::LayoutProperty result(g.graph.get());
  vmr::DataSet parameters;
  std::string message;
  if (g.graph->applyPropertyAlgorithm(EXACT, &result, message, nullptr, &parameters)) {
    g.check(result, EXACT);
  } else if (message.empty() || result.numberOfNonDefaultValuatedNodes() != 0) {
    std::cerr << EXACT << ": failed with \"" << message << "\" and "
              << result.numberOfNonDefaultValuatedNodes() << " nodes written\n";
    std::abort();
  }
  return 0;
}
