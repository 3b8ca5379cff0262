// Whether a mesh is an oriented manifold with border: no face passes a
// vertex twice, every edge is in one face or in two that run it in opposite
// directions, and every vertex's faces make one fan.
#ifndef VELMOR_MESH_MANIFOLDCHECK_H
#define VELMOR_MESH_MANIFOLDCHECK_H

#include <optional>

#include <velmor/mesh/Mesh.h>

#include "mesh/MeshFault.h"

namespace vmr::mesh {

/// The first way the mesh is not an oriented manifold: a repeated vertex in
/// a face, then the edges in the order of their vertices, then the vertices
/// whose faces make more than one fan. Every face must have 3 corners or
/// more, each a vertex of the mesh.
/// \complexity O(V + F): the edges are sorted by counting.
std::optional<MeshFault> findManifoldFault(const Mesh& mesh);

} // namespace vmr::mesh

#endif
