// The default layout beside the two plug-ins' ways, through the layout
// function as the tool calls it: how long each takes, and how far its
// drawing ends from the exact solution.
//
// - Methods/<family>/<size>/default: Solver::AUTO, the tool's default;
// - .../barycenter: the sweeps stopped by the plug-in's absolute rule, as
//   -a Barycenter runs them;
// - .../exact: the direct solve, as -a "Barycenter (exact)" runs it;
// - .../sweeps: the sweeps to the default tolerance (up to 100k nodes: on
//   larger meshes they run out of float precision before they get there).
//
// Counters: distance, the largest distance of a node from the exact
// solution's position over the solution's longer side (the exact run's own
// is 0); within, 1 when that is at most 1e-4. The families are the
// generated Delaunay triangulation and grid as drawn, and the wheel.
//
//   bench-methods --benchmark_filter='Methods/delaunay/1M'
//   stress-ng --cpu 0 & bench-methods ...        # the same on a busy machine
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include <velmor/BooleanProperty.h>
#include <velmor/Graph.h>
#include <velmor/LayoutProperty.h>
#include <velmor/TutteLayout.h>

#include "support.h"

namespace {

using benchsupport::Clock;
using benchsupport::secondsSince;
using benchsupport::sizeName;

constexpr double TOLERANCE = 1e-4;

using Choice = std::function<void(vmr::TutteLayoutOptions&)>;

const std::vector<std::pair<std::string, Choice>>& methods() {
  static const std::vector<std::pair<std::string, Choice>> m{
      {"default", [](vmr::TutteLayoutOptions&) {}},
      {"barycenter",
       [](vmr::TutteLayoutOptions& o) {
         o.solver = vmr::Solver::SWEEPS;
         o.sweepsStop = vmr::SweepsStop::STILL;
         o.estimateDistance = false;
       }},
      {"exact", [](vmr::TutteLayoutOptions& o) { o.solver = vmr::Solver::DIRECT; }},
      {"sweeps", [](vmr::TutteLayoutOptions& o) { o.solver = vmr::Solver::SWEEPS; }}};
  return m;
}

// Lays out a fresh copy of drawing by choice into positions; its seconds.
double layOut(const graphgen::PlanarDrawing& drawing, const Choice& choice,
              std::vector<vmr::Coord>& positions) {
  std::unique_ptr<vmr::Graph> g = graphgen::toGraph(drawing);
  vmr::LayoutProperty* initial = g->getProperty<vmr::LayoutProperty>("viewLayout");
  initial->computeEmbedding(g.get());
  vmr::BooleanProperty fixed(g.get());
  vmr::LayoutProperty result(g.get());
  vmr::TutteLayoutOptions options;
  choice(options);
  const Clock::time_point start = Clock::now();
  vmr::tutteLayout(g.get(), initial, &fixed, nullptr, &result, options);
  const double seconds = secondsSince(start);
  positions.clear();
  for (const vmr::node n : g->nodeVector())
    positions.push_back(result.getNodeValue(n));
  return seconds;
}

// The exact solution of each drawing, computed once.
const std::vector<vmr::Coord>& solutionOf(const std::string& key,
                                          const graphgen::PlanarDrawing& drawing) {
  static std::map<std::string, std::vector<vmr::Coord>> solved;
  auto [at, added] = solved.try_emplace(key);
  if (added) layOut(drawing, methods()[2].second, at->second);
  return at->second;
}

double distanceBetween(const std::vector<vmr::Coord>& p, const std::vector<vmr::Coord>& exact) {
  float minX = INFINITY, maxX = -INFINITY, minY = INFINITY, maxY = -INFINITY;
  double furthest = 0;
  for (size_t i = 0; i < exact.size(); ++i) {
    minX = std::min(minX, exact[i].x()), maxX = std::max(maxX, exact[i].x());
    minY = std::min(minY, exact[i].y()), maxY = std::max(maxY, exact[i].y());
    furthest = std::max(
        furthest, std::hypot(double(p[i].x()) - exact[i].x(), double(p[i].y()) - exact[i].y()));
  }
  return furthest / std::max(double(maxX) - minX, double(maxY) - minY);
}

void BM_Methods(benchmark::State& state, const std::string& family, unsigned int nodes,
                size_t method) {
  const graphgen::PlanarDrawing drawing = graphgen::generate(family, nodes, benchsupport::SEED);
  const std::vector<vmr::Coord>& exact = solutionOf(family + sizeName(nodes), drawing);
  std::vector<vmr::Coord> positions;
  for (auto _ : state) {
    state.SetIterationTime(layOut(drawing, methods()[method].second, positions));
    benchmark::DoNotOptimize(positions.data());
  }
  const double distance = distanceBetween(positions, exact);
  state.counters["distance"] = distance;
  state.counters["within"] = distance <= TOLERANCE ? 1 : 0;
  state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(drawing.positions.size()));
}

} // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  for (const std::string family : {"delaunay", "grid", "wheel"})
    for (const unsigned int nodes : {10000u, 100000u, 1000000u, 4000000u})
      for (size_t m = 0; m < methods().size(); ++m) {
        if (methods()[m].first == "sweeps" && nodes > 100000) continue;
        benchmark::RegisterBenchmark(
            ("Methods/" + family + "/" + sizeName(nodes) + "/" + methods()[m].first).c_str(),
            BM_Methods, family, nodes, m)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
      }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
