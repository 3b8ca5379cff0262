/*
 * Groups a mesh's vertices into connected components with a union-find whose roots are the lowest
 * vertices, then derives counts, boundary loops and genus per component. meshComponents comes
 * first: componentLoops files the loops under its numbers, and componentGenus needs both results,
 * indexed alike. The work is a few passes over faces, vertices and loops, with nothing kept
 * between calls.
 */
#include "mesh/meshcomponents.h"

#include <algorithm>
#include <numeric>

#include "mesh/halfedges.h"

namespace vmr::mesh {

namespace {

// The lowest vertex joined to v so far, halving the path on the way.
Index root(std::vector<Index>& up, Index v) {
  while (up[v] != v)
    v = up[v] = up[up[v]];
  return v;
}

// Each referenced vertex's lowest vertex through faces, NO_INDEX for the
// others.
std::vector<Index> lowestJoined(const Mesh& mesh) {
  std::vector<Index> up(mesh.vertexCount());
  std::iota(up.begin(), up.end(), Index(0));
  std::vector<bool> referenced(mesh.vertexCount(), false);
  for (std::size_t f = 0; f < mesh.faceCount(); ++f) {
    const Index first = root(up, *mesh.faceBegin(f));
    referenced[*mesh.faceBegin(f)] = true;
    for (const Index* c = mesh.faceBegin(f) + 1; c != mesh.faceEnd(f); ++c) {
      referenced[*c] = true;
      // An earlier union in this face may have hung first under a lower root, so it is looked up
      // again.
      const Index a = root(up, first), b = root(up, *c);
      // Hanging the higher root under the lower keeps a root the lowest vertex of its set: joining
      // roots 5 and 2 sets up[5] = 2.
      if (a != b) up[std::max(a, b)] = std::min(a, b);
    }
  }
  for (Index v = 0; v < mesh.vertexCount(); ++v)
    up[v] = referenced[v] ? root(up, v) : NO_INDEX;
  return up;
}

} // namespace

MeshComponents meshComponents(const Mesh& mesh) {
  MeshComponents c;
  c.of = lowestJoined(mesh);
  // A component's lowest vertex is its root, met before any other of its
  // vertices.
  for (Index v = 0; v < mesh.vertexCount(); ++v) {
    if (c.of[v] == NO_INDEX) continue;
    if (c.of[v] == v) {
      c.of[v] = Index(c.count());
      c.lowest.push_back(v);
      c.vertices.push_back(0);
    } else {
      // The root is a lower vertex, whose entry already holds its component's number by now.
      c.of[v] = c.of[c.of[v]];
    }
    ++c.vertices[c.of[v]];
  }
  c.faces.assign(c.count(), 0);
  c.corners.assign(c.count(), 0);
  for (std::size_t f = 0; f < mesh.faceCount(); ++f) {
    const Index k = c.of[*mesh.faceBegin(f)];
    ++c.faces[k];
    c.corners[k] += mesh.faceSize(f);
  }
  return c;
}

std::vector<std::vector<Index>> componentLoops(const MeshComponents& components,
                                               const BoundaryLoops& loops) {
  std::vector<std::vector<Index>> of(components.count());
  for (Index k = 0; k < loops.count(); ++k)
    of[components.of[*loops.begin(k)]].push_back(k);
  return of;
}

std::vector<std::int64_t> componentGenus(const MeshComponents& components,
                                         const BoundaryLoops& loops,
                                         const std::vector<std::vector<Index>>& loopsOf) {
  std::vector<std::int64_t> genus(components.count());
  for (std::size_t c = 0; c < components.count(); ++c) {
    std::int64_t boundaryEdges = 0;
    for (const Index k : loopsOf[c])
      boundaryEdges += std::int64_t(loops.size(k));
    // Adding the boundary edges makes each edge count twice before halving. A lone triangle has (3
    // + 3) / 2 = 3 edges, chi = 3 - 3 + 1 = 1 and genus (2 - 1 - 1) / 2 = 0.
    const std::int64_t edges = (std::int64_t(components.corners[c]) + boundaryEdges) / 2;
    const std::int64_t chi =
        std::int64_t(components.vertices[c]) - edges + std::int64_t(components.faces[c]);
    genus[c] = (2 - chi - std::int64_t(loopsOf[c].size())) / 2;
  }
  return genus;
}

} // namespace vmr::mesh
