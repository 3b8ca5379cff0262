// The 3-D length of the segment between two vertices of a mesh.
#ifndef VELMOR_MESH_EDGELENGTH_H
#define VELMOR_MESH_EDGELENGTH_H

#include <cmath>
#include <cstddef>

#include <velmor/mesh/Mesh.h>

namespace vmr::mesh {

inline double edgeLength(const Mesh& mesh, Index a, Index b) {
  const double* p = mesh.points.data() + 3 * std::size_t(a);
  const double* q = mesh.points.data() + 3 * std::size_t(b);
  return std::hypot(q[0] - p[0], q[1] - p[1], q[2] - p[2]);
}

} // namespace vmr::mesh

#endif
