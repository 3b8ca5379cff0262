// The triangles a mesh's weights are taken from: each face split into a fan
// from its first corner, so that a polygon's diagonals are edges of the
// solve too, and each hole closed by a cone, a temporary vertex at the mean
// of the hole's vertices in 3-D joined to each of them. The cone's
// triangles are weighted as faces are, so that a hole's vertices see
// neighbours all round, and the temporary vertices are dropped after the
// solve.
#ifndef VELMOR_MESH_SOLVETRIANGLES_H
#define VELMOR_MESH_SOLVETRIANGLES_H

#include <cstddef>
#include <vector>

#include <velmor/mesh/Mesh.h>
#include <velmor/mesh/MeshDisks.h>

namespace vmr::mesh {

struct SolveTriangles {
  // The mesh's points, then the cones' apexes, three values each.
  std::vector<double> points;
  // Three corners per triangle, in the turning sense of the faces; the
  // faces' triangles first, then the cones'.
  std::vector<Index> corners;
  // The mesh's vertices, the indices below those of the apexes.
  std::size_t meshVertices = 0;
  // The triangles of the faces, the first of the cones'.
  std::size_t faceTriangles = 0;

  std::size_t vertexCount() const { return points.size() / 3; }
  std::size_t triangleCount() const { return corners.size() / 3; }
};

// The triangles of mesh with the holes of disks closed.
// O(V + F).
SolveTriangles solveTriangles(const Mesh& mesh, const std::vector<Disk>& disks);

} // namespace vmr::mesh

#endif
