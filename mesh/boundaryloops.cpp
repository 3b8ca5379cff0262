#include "mesh/boundaryloops.h"

#include "mesh/edgelength.h"

namespace vmr::mesh {

BoundaryLoops boundaryLoops(const Mesh& mesh, const HalfEdges& halfEdges) {
  BoundaryLoops loops;
  // A manifold vertex has one boundary half-edge leaving it at most, so
  // meeting a vertex again closes the loop; the vertices in increasing
  // order start each loop at its lowest.
  std::vector<bool> met(mesh.vertexCount(), false);
  for (Index v = 0; v < mesh.vertexCount(); ++v) {
    const Index first = halfEdges.leaving(v);
    if (met[v] || first == NO_INDEX || !halfEdges.onBoundary(first)) continue;
    double length = 0;
    for (Index h = first; !met[halfEdges.from(h)]; h = halfEdges.nextOnBoundary(h)) {
      met[halfEdges.from(h)] = true;
      loops.vertices.push_back(halfEdges.from(h));
      length += edgeLength(mesh, halfEdges.from(h), halfEdges.to(h));
    }
    loops.start.push_back(Index(loops.vertices.size()));
    loops.length.push_back(length);
  }
  return loops;
}

} // namespace vmr::mesh
