// The loops of a mesh's boundary edges, walked the way their faces run.
#ifndef VELMOR_MESH_BOUNDARYLOOPS_H
#define VELMOR_MESH_BOUNDARYLOOPS_H

#include <cstddef>
#include <vector>

#include <velmor/mesh/Mesh.h>

#include "mesh/halfedges.h"

namespace vmr::mesh {

// Loop k is vertices[start[k]] .. vertices[start[k + 1] - 1], from its
// lowest vertex on, each boundary edge in its face's direction (the faces on
// the left), each vertex once; length[k] is its 3-D length, closing edge
// included. The loops are in the order of their lowest vertices.
struct BoundaryLoops {
  std::vector<Index> start{0};
  std::vector<Index> vertices;
  std::vector<double> length;

  std::size_t count() const { return length.size(); }
  std::size_t size(std::size_t k) const { return start[k + 1] - start[k]; }
  const Index* begin(std::size_t k) const { return vertices.data() + start[k]; }
  const Index* end(std::size_t k) const { return vertices.data() + start[k + 1]; }
};

// \complexity O(V + F).
BoundaryLoops boundaryLoops(const Mesh& mesh, const HalfEdges& halfEdges);

} // namespace vmr::mesh

#endif
