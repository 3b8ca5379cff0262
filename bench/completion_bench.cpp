// bench-completion: what the completion costs a layout before its solve
// (the planarity test of the orders, the plane map, the search for faces
// that separate, and the copy of the graph when one does), and what the
// report's connectivity costs, from planar orders and from the orders as
// the edges came, which the Boyer-Myrvold test replaces.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <velmor/BooleanProperty.h>
#include <velmor/LayoutProperty.h>
#include <velmor/NodePositions.h>
#include <velmor/SizeProperty.h>

#include "drawing/graphconnectivity.h"
#include "support.h"
#include "tutte/completion/completion.h"
#include "tutte/contour/layoutinputs.h"

using namespace vmr::tutte;

namespace {

// nodes on a circle, each joined to the next.
graphgen::PlanarDrawing circle(unsigned int nodes) {
  graphgen::PlanarDrawing d;
  for (unsigned int i = 0; i < nodes; ++i) {
    const double a = 2 * M_PI * i / nodes;
    d.positions.push_back({1000 * std::cos(a), 1000 * std::sin(a)});
  }
  d.edges = graphgen::cycle(nodes);
  return d;
}

// The triangulation with one node more, joined to an inner node only, in
// one of its faces: that face is completed.
graphgen::PlanarDrawing triangulationWithAPendant(unsigned int nodes) {
  graphgen::PlanarDrawing d = graphgen::randomTriangulation(nodes, benchsupport::SEED);
  const unsigned int inner = nodes - 1;
  unsigned int towards = inner;
  for (const auto& [a, b] : d.edges)
    if (a == inner || b == inner) towards = a == inner ? b : a;
  const graphgen::Point p = d.positions[inner], q = d.positions[towards];
  d.positions.push_back({p.x + 0.01 * (q.x - p.x) - 0.001 * (q.y - p.y),
                         p.y + 0.01 * (q.y - p.y) + 0.001 * (q.x - p.x)});
  d.edges.emplace_back(inner, nodes);
  return d;
}

// The wheel with every other spoke left out: its inner faces have four
// corners, so the search runs, from a hub of half the rim's nodes.
graphgen::PlanarDrawing wheelOfQuadrangles(unsigned int nodes) {
  graphgen::PlanarDrawing d = graphgen::wheel(nodes);
  const unsigned int hub = nodes - 1;
  std::erase_if(d.edges, [&](const auto& e) { return e.second == hub && e.first % 2 == 1; });
  return d;
}

std::unique_ptr<vmr::Graph> graphOf(const std::string& family, unsigned int nodes) {
  if (family == "cycle") return graphgen::toGraph(circle(nodes));
  if (family == "delaunay-pendant") return graphgen::toGraph(triangulationWithAPendant(nodes));
  if (family == "quadrangle-wheel") return graphgen::toGraph(wheelOfQuadrangles(nodes));
  return graphgen::toGraph(graphgen::generate(family, nodes, benchsupport::SEED));
}

// The step as the layout takes it, its orders and walks found beforehand.
void BM_Completion(benchmark::State& state, const std::string& family, unsigned int nodes) {
  const std::unique_ptr<vmr::Graph> g = graphOf(family, nodes);
  vmr::LayoutProperty* layout = g->getProperty<vmr::LayoutProperty>("viewLayout");
  vmr::BooleanProperty fixed(g.get());
  vmr::SizeProperty* weights = edgeWeights(g.get());
  const ContourWalks walks = fixOuterContour(g.get(), layout, &fixed);
  const vmr::NodePositions start(g.get(), *layout);
  size_t added = 0;
  for (auto _ : state) {
    const std::unique_ptr<CompletedGraph> c =
        completedGraph(g.get(), start, &fixed, weights, walks);
    added = c == nullptr ? 0 : c->added.nodes;
    benchmark::DoNotOptimize(c.get());
  }
  state.counters["added"] = double(added);
  state.SetItemsProcessed(int64_t(state.iterations()) * (g->nodeCount() + g->edgeCount()));
}

void BM_Connectivity(benchmark::State& state, const std::string& family, unsigned int nodes,
                     bool planarOrders) {
  const std::unique_ptr<vmr::Graph> g = graphOf(family, nodes);
  if (planarOrders) g->getProperty<vmr::LayoutProperty>("viewLayout")->computeEmbedding(g.get());
  unsigned int connectivity = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(connectivity = vmr::drawing::graphStructure(g.get()).connectivity);
  state.counters["connectivity"] = connectivity;
  state.SetItemsProcessed(int64_t(state.iterations()) * (g->nodeCount() + g->edgeCount()));
}

} // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  for (const std::string family :
       {"grid", "delaunay", "wheel", "quadrangle-wheel", "star", "cycle", "delaunay-pendant"})
    for (const unsigned int nodes : benchsupport::sizes()) {
      const std::string graph = family + "/" + benchsupport::sizeName(nodes);
      benchmark::RegisterBenchmark(("Completion/" + graph).c_str(), BM_Completion, family, nodes)
          ->Unit(benchmark::kMillisecond);
      benchmark::RegisterBenchmark(("Connectivity/planar-orders/" + graph).c_str(), BM_Connectivity,
                                   family, nodes, true)
          ->Unit(benchmark::kMillisecond);
      // The test of Boost 1.74 grows faster than the graph: on the largest
      // sizes it would take most of the benchmark's time.
      if (nodes <= 100000)
        benchmark::RegisterBenchmark(("Connectivity/orders-as-read/" + graph).c_str(),
                                     BM_Connectivity, family, nodes, false)
            ->Unit(benchmark::kMillisecond);
    }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
