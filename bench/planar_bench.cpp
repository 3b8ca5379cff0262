// bench-planar: the planar straight-line drawing that `--initial planar`
// starts from, on triangulations, on a mesh with holes whose edges come face
// by face as a mesh file gives them, and on sparse planar graphs.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include <velmor/drawing/PlanarDrawing.h>

#include "generators.h"
#include "support.h"

namespace {

using graphgen::Edges;

struct PlanarInput {
  unsigned int nodes = 0;
  Edges edges;
};

// A side x side grid of triangles with square holes of a tenth of the side
// cut out on a lattice, each triangle's three edges listed in turn, so that
// every inner edge comes twice and the faces have boundaries inside.
PlanarInput meshWithHoles(unsigned int nodes) {
  const graphgen::PlanarDrawing grid = graphgen::generate("grid", nodes, benchsupport::SEED);
  const auto side = unsigned(std::lround(std::sqrt(double(grid.positions.size()))));
  const unsigned int hole = std::max(1u, side / 10);
  auto inHole = [&](unsigned int i, unsigned int j) {
    return i % (3 * hole) >= hole && i % (3 * hole) < 2 * hole && j % (3 * hole) >= hole &&
           j % (3 * hole) < 2 * hole;
  };
  PlanarInput in{unsigned(grid.positions.size()), {}};
  auto id = [side](unsigned int i, unsigned int j) { return i * side + j; };
  for (unsigned int i = 0; i + 1 < side; ++i)
    for (unsigned int j = 0; j + 1 < side; ++j) {
      if (inHole(i, j)) continue;
      const unsigned int a = id(i, j), b = id(i, j + 1), c = id(i + 1, j + 1), d = id(i + 1, j);
      in.edges.insert(in.edges.end(), {{a, b}, {b, c}, {c, a}, {a, c}, {c, d}, {d, a}});
    }
  return in;
}

// Every third edge of the triangulation left out: faces of many sizes for
// the completion to fill.
PlanarInput sparse(const std::string& family, unsigned int nodes) {
  const graphgen::PlanarDrawing d = graphgen::generate(family, nodes, benchsupport::SEED);
  PlanarInput in{unsigned(d.positions.size()), {}};
  for (size_t i = 0; i < d.edges.size(); ++i)
    if (i % 3 != 2) in.edges.push_back(d.edges[i]);
  return in;
}

PlanarInput inputOf(const std::string& family, unsigned int nodes) {
  if (family == "mesh-with-holes") return meshWithHoles(nodes);
  if (family == "sparse-delaunay") return sparse("delaunay", nodes);
  const graphgen::PlanarDrawing d = graphgen::generate(family, nodes, benchsupport::SEED);
  return {unsigned(d.positions.size()), d.edges};
}

void BM_PlanarDrawing(benchmark::State& state, const std::string& family, unsigned int nodes) {
  const PlanarInput in = inputOf(family, nodes);
  for (auto _ : state) {
    auto drawing = vmr::planarStraightLineDrawing(in.nodes, in.edges);
    if (!drawing) state.SkipWithError("no drawing");
    benchmark::DoNotOptimize(drawing);
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * in.nodes);
}

} // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  for (const std::string family :
       {"grid", "delaunay", "shuffled-delaunay", "mesh-with-holes", "sparse-delaunay", "wheel"})
    for (const unsigned int nodes : {10000u, 100000u, 1000000u})
      benchmark::RegisterBenchmark(
          ("PlanarDrawing/" + family + "/" + benchsupport::sizeName(nodes)).c_str(),
          BM_PlanarDrawing, family, nodes)
          ->Unit(benchmark::kMillisecond)
          ->MeasureProcessCPUTime()
          ->UseRealTime();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
