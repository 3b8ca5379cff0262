#include <velmor/mesh/MeshDisks.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "mesh/boundaryloops.h"
#include "mesh/halfedges.h"
#include "mesh/meshcomponents.h"
#include "mesh/seamcut.h"

namespace vmr::mesh {

namespace {

// What the disks are read from.
struct Surface {
  HalfEdges halfEdges;
  BoundaryLoops loops;
  MeshComponents components;
  std::vector<std::vector<Index>> loopsOf;
  std::vector<std::int64_t> genus;
};

Surface surfaceOf(const Mesh& mesh) {
  HalfEdges halfEdges(mesh);
  BoundaryLoops loops = boundaryLoops(mesh, halfEdges);
  MeshComponents components = meshComponents(mesh);
  std::vector<std::vector<Index>> loopsOf = componentLoops(components, loops);
  std::vector<std::int64_t> genus = componentGenus(components, loops, loopsOf);
  return {std::move(halfEdges), std::move(loops), std::move(components), std::move(loopsOf),
          std::move(genus)};
}

// The components, the one with most vertices first, then by lowest vertex.
std::vector<Index> largestFirst(const MeshComponents& components) {
  std::vector<Index> order(components.count());
  std::iota(order.begin(), order.end(), Index(0));
  std::stable_sort(order.begin(), order.end(), [&](Index a, Index b) {
    return components.vertices[a] > components.vertices[b];
  });
  return order;
}

std::string componentName(const MeshComponents& components, Index c) {
  return "component of " + std::to_string(components.vertices[c]) + " vertices at vertex " +
         std::to_string(components.lowest[c]);
}

// Why the surface cannot be parameterised, the largest component that
// cannot first: a genus above 0, which no cut mends, before a closed
// component that Cut::AUTO would open, which sets closed.
std::string refusal(const Surface& surface, Cut cut, bool& closed) {
  const std::vector<Index> order = largestFirst(surface.components);
  for (const Index c : order)
    if (surface.genus[c] != 0)
      return componentName(surface.components, c) + " has genus " +
             std::to_string(surface.genus[c]) +
             "; only a disk or a closed surface of genus 0 can be parameterised";
  if (cut == Cut::NONE)
    for (const Index c : order)
      if (surface.loopsOf[c].empty()) {
        closed = true;
        return componentName(surface.components, c) + " is closed, so it has no border";
      }
  return {};
}

// A seam for each closed component, from its lowest vertex.
std::vector<std::vector<Index>> closedSeams(const Mesh& mesh, const Surface& surface) {
  std::vector<std::vector<Index>> seams;
  std::vector<Index> stamp(mesh.vertexCount(), NO_INDEX);
  for (Index c = 0; c < surface.components.count(); ++c)
    if (surface.loopsOf[c].empty())
      seams.push_back(shortSeam(mesh, surface.halfEdges, surface.components.lowest[c], stamp));
  return seams;
}

// The loop of loops, all of one component, that is the longest in 3-D,
// then of most vertices, then of the lowest first vertex.
Index longestLoop(const BoundaryLoops& loops, const std::vector<Index>& ofComponent) {
  Index best = ofComponent.front();
  for (const Index k : ofComponent)
    if (loops.length[k] > loops.length[best] ||
        (loops.length[k] == loops.length[best] && loops.size(k) > loops.size(best)))
      best = k;
  return best;
}

// Each component's disk, largestFirst's order; a vertex at or above
// readVertices is a seam's copy, so its disk was cut.
std::vector<Disk> disksOf(const Surface& surface, std::size_t readVertices) {
  const MeshComponents& components = surface.components;
  const std::vector<Index> order = largestFirst(components);
  std::vector<Index> rank(components.count());
  std::vector<Disk> disks(components.count());
  for (Index r = 0; r < order.size(); ++r) {
    rank[order[r]] = r;
    disks[r].vertices.reserve(components.vertices[order[r]]);
  }
  for (Index v = 0; v < components.of.size(); ++v)
    if (components.of[v] != NO_INDEX) disks[rank[components.of[v]]].vertices.push_back(v);
  const BoundaryLoops& loops = surface.loops;
  for (Index c = 0; c < components.count(); ++c) {
    Disk& disk = disks[rank[c]];
    const Index border = longestLoop(loops, surface.loopsOf[c]);
    disk.border.assign(loops.begin(border), loops.end(border));
    for (const Index k : surface.loopsOf[c])
      if (k != border) disk.holes.emplace_back(loops.begin(k), loops.end(k));
    disk.cut = disk.vertices.back() >= readVertices;
  }
  return disks;
}

std::vector<Index> unreferencedVertices(const MeshComponents& components) {
  std::vector<Index> unreferenced;
  for (Index v = 0; v < components.of.size(); ++v)
    if (components.of[v] == NO_INDEX) unreferenced.push_back(v);
  return unreferenced;
}

} // namespace

MeshDisks meshDisks(const Mesh& mesh, Cut cut) {
  MeshDisks result;
  result.mesh = mesh;
  result.original.resize(mesh.vertexCount());
  std::iota(result.original.begin(), result.original.end(), Index(0));
  Surface surface = surfaceOf(result.mesh);
  result.error = refusal(surface, cut, result.closed);
  if (!result.error.empty()) return result;
  const std::vector<std::vector<Index>> seams = closedSeams(result.mesh, surface);
  if (!seams.empty()) {
    cutAlongSeams(result.mesh, result.original, surface.halfEdges, seams);
    for (const std::vector<Index>& seam : seams)
      result.seamEdges += seam.size() - 1;
    surface = surfaceOf(result.mesh);
  }
  result.disks = disksOf(surface, mesh.vertexCount());
  result.unreferenced = unreferencedVertices(surface.components);
  return result;
}

} // namespace vmr::mesh
