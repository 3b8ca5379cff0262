/// \file
/// A polygon mesh as flat arrays: positions in double, faces as lists of
/// vertex indices.
///
/// \code
///  vmr::mesh::Mesh m;
///  m.points = {0, 0, 0, 1, 0, 0, 0, 1, 0};
///  m.addFace({0, 1, 2});
///  for (std::size_t f = 0; f < m.faceCount(); ++f)
///    std::cout << m.faceSize(f) << " corners\n";
/// \endcode
#ifndef VELMOR_MESH_MESH_H
#define VELMOR_MESH_MESH_H

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace vmr::mesh {

/// A vertex or face index.
using Index = std::uint32_t;

/// Vertices and faces. Vertex i is at (points[3i], points[3i + 1],
/// points[3i + 2]); face f's corners are corners[faceStart[f]] ..
/// corners[faceStart[f + 1] - 1], counter-clockwise seen from the face's
/// front. A vertex may belong to no face.
struct Mesh {
  std::vector<double> points;
  std::vector<Index> faceStart{0};
  std::vector<Index> corners;

  std::size_t vertexCount() const { return points.size() / 3; }
  std::size_t faceCount() const { return faceStart.size() - 1; }
  std::size_t faceSize(std::size_t f) const { return faceStart[f + 1] - faceStart[f]; }
  const Index* faceBegin(std::size_t f) const { return corners.data() + faceStart[f]; }
  const Index* faceEnd(std::size_t f) const { return corners.data() + faceStart[f + 1]; }

  void addFace(std::initializer_list<Index> face) {
    corners.insert(corners.end(), face);
    faceStart.push_back(Index(corners.size()));
  }
};

} // namespace vmr::mesh

#endif
