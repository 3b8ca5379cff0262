// The connected components of a mesh, vertices joined through faces, and
// their topology.
#ifndef VELMOR_MESH_MESHCOMPONENTS_H
#define VELMOR_MESH_MESHCOMPONENTS_H

#include <cstddef>
#include <cstdint>
#include <vector>

#include <velmor/mesh/Mesh.h>

#include "mesh/boundaryloops.h"

namespace vmr::mesh {

// Components numbered in the order of their lowest vertices; what follows
// of is one entry per component.
struct MeshComponents {
  // Each vertex's component, NO_INDEX for a vertex in no face.
  std::vector<Index> of;
  std::vector<Index> lowest;
  std::vector<Index> vertices;
  std::vector<Index> faces;
  // The corners of the component's faces, which are its half-edges.
  std::vector<std::size_t> corners;

  std::size_t count() const { return lowest.size(); }
};

// \complexity O(V + F), by union-find.
MeshComponents meshComponents(const Mesh& mesh);

// Each component's boundary loops of loops, in the order of loops.
std::vector<std::vector<Index>> componentLoops(const MeshComponents& components,
                                               const BoundaryLoops& loops);

// Each component's genus, from its Euler characteristic chi = V - E + F and
// its b boundary loops (loopsOf, as componentLoops gives them):
// (2 - chi - b) / 2, an edge counted by its half-edges, one on the boundary
// and two inside.
std::vector<std::int64_t> componentGenus(const MeshComponents& components,
                                         const BoundaryLoops& loops,
                                         const std::vector<std::vector<Index>>& loopsOf);

} // namespace vmr::mesh

#endif
