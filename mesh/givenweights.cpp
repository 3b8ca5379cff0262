/*
 * Checks weights given by the caller for each vertex's neighbours and turns them into neighbour
 * lists for the solve, whose vertices are the mesh's followed by one apex per hole. The given
 * lists use the original vertex numbers, so they are translated to the copies in the disks' mesh.
 * givenWeights indexes without checks and needs givenWeightsProblem to have returned an empty
 * string first.
 */
#include "mesh/givenweights.h"

#include <algorithm>
#include <cmath>

#include "mesh/triangleweights.h"

namespace vmr::mesh {
namespace {

// The mean magnitude of the weights from first on; 1 when there are none.
double meanMagnitude(const std::vector<double>& weights, std::size_t first) {
  // Magnitudes keep weights of opposite sign from cancelling: 2 and -4 give 3.
  double sum = 0;
  for (std::size_t e = first; e < weights.size(); ++e)
    sum += std::abs(weights[e]);
  return first < weights.size() ? sum / double(weights.size() - first) : 1;
}

// Each hole vertex's apex, by vertex; the apexes' loops, by apex.
struct Cones {
  std::vector<Index> apexOf;
  // Points into the disks' holes, so these must outlive it. Entry i belongs to apex meshVertices +
  // i.
  std::vector<const std::vector<Index>*> loops;
};

constexpr Index NO_APEX = ~Index(0);

Cones cones(const MeshDisks& disks, const SolveTriangles& t) {
  Cones c;
  c.apexOf.assign(t.meshVertices, NO_APEX);
  Index apex = Index(t.meshVertices);
  for (const Disk& d : disks.disks)
    for (const std::vector<Index>& hole : d.holes) {
      for (const Index v : hole)
        c.apexOf[v] = apex;
      c.loops.push_back(&hole);
      ++apex;
    }
  return c;
}

} // namespace

std::string givenWeightsProblem(const ParameterizationOptions& options, std::size_t vertices) {
  const std::vector<std::uint32_t>& start = options.neighbourStart;
  // The size is tested first, so front and back are never called on an empty vector. Sorted starts
  // with the right ends keep each vertex's range inside neighbours.
  if (start.size() != vertices + 1 || start.front() != 0 ||
      !std::is_sorted(start.begin(), start.end()) || start.back() != options.neighbours.size())
    return "the given weights' starts do not run from 0 to the number of neighbours, one per "
           "vertex";
  if (options.edgeWeights.size() != options.neighbours.size())
    return "there are not as many given weights as neighbours";
  if (std::any_of(options.neighbours.begin(), options.neighbours.end(),
                  [vertices](std::uint32_t k) { return k >= vertices; }))
    return "a given weight's neighbour is not a vertex";
  return {};
}

WeightedNeighbours givenWeights(const ParameterizationOptions& options, const MeshDisks& disks,
                                const SolveTriangles& t) {
  // The faces' neighbours, to find the copy of a neighbour beside a vertex.
  const WeightedNeighbours adjacent = triangleWeights(t, Weights::UNIFORM, 1);
  const Cones c = cones(disks, t);
  WeightedNeighbours g;
  g.start.clear();
  g.start.push_back(0);
  for (std::size_t v = 0; v < t.meshVertices; ++v) {
    const Index o = disks.original[v];
    for (std::uint32_t e = options.neighbourStart[o]; e < options.neighbourStart[o + 1]; ++e) {
      const Index u = options.neighbours[e];
      // Stays u if no copy of u is adjacent to v. If u has copies 5 and 90 and v touches only 90,
      // beside becomes 90.
      Index beside = u;
      for (std::uint32_t a = adjacent.start[v]; a < adjacent.start[v + 1]; ++a)
        if (const Index w = adjacent.neighbours[a]; w < t.meshVertices && disks.original[w] == u)
          beside = w;
      g.neighbours.push_back(beside);
      g.weights.push_back(options.edgeWeights[e]);
    }
    if (c.apexOf[v] != NO_APEX) {
      // The apex goes last in the vertex's list, with the mean size of its given weights.
      g.neighbours.push_back(c.apexOf[v]);
      g.weights.push_back(meanMagnitude(g.weights, g.start[v]));
    }
    g.start.push_back(std::uint32_t(g.neighbours.size()));
  }
  for (const std::vector<Index>* loop : c.loops) {
    for (const Index v : *loop) {
      g.neighbours.push_back(v);
      // That last entry of v's list is its weight to the apex, so the link weighs the same both
      // ways.
      g.weights.push_back(g.weights[g.start[v + 1] - 1]);
    }
    g.start.push_back(std::uint32_t(g.neighbours.size()));
  }
  return g;
}

} // namespace vmr::mesh
