#include "mesh/solvetriangles.h"

namespace vmr::mesh {
namespace {

void splitFaces(const Mesh& mesh, std::vector<Index>& corners) {
  for (std::size_t f = 0; f < mesh.faceCount(); ++f) {
    const Index* c = mesh.faceBegin(f);
    for (std::size_t k = 2; k < mesh.faceSize(f); ++k)
      corners.insert(corners.end(), {c[0], c[k - 1], c[k]});
  }
}

// The apex at the mean of the hole's vertices, and a triangle per hole edge.
// The hole runs with the faces on its left, so that its edge a -> b is the
// edge b -> a of the cone's triangle, which then turns as the faces do.
void closeHole(const std::vector<Index>& hole, std::vector<double>& points,
               std::vector<Index>& corners) {
  const Index apex = Index(points.size() / 3);
  double mean[3] = {0, 0, 0};
  for (const Index v : hole)
    for (int d = 0; d < 3; ++d)
      mean[d] += points[3 * std::size_t(v) + std::size_t(d)];
  for (const double m : mean)
    points.push_back(m / double(hole.size()));
  for (std::size_t k = 0; k < hole.size(); ++k)
    corners.insert(corners.end(), {hole[(k + 1) % hole.size()], hole[k], apex});
}

} // namespace

SolveTriangles solveTriangles(const Mesh& mesh, const std::vector<Disk>& disks) {
  SolveTriangles t;
  t.points = mesh.points;
  t.meshVertices = mesh.vertexCount();
  t.corners.reserve(3 * (mesh.corners.size() - 2 * mesh.faceCount()));
  splitFaces(mesh, t.corners);
  t.faceTriangles = t.triangleCount();
  for (const Disk& d : disks)
    for (const std::vector<Index>& hole : d.holes)
      closeHole(hole, t.points, t.corners);
  return t;
}

} // namespace vmr::mesh
