/*
 * Finds the first thing wrong with a mesh and puts it into words for the user. The checks run from
 * cheap to structural, and each later one leans on the earlier: the manifold check indexes arrays
 * by the corners' vertices, so those must be known to be in range first. A fault has fixed slots
 * for vertices, faces and a count, and its kind decides which of them mean something, so the
 * wording and the line lookup both go by kind.
 */
#include "mesh/MeshFault.h"

#include <algorithm>
#include <cmath>

#include "mesh/ManifoldCheck.h"

namespace vmr::mesh {
namespace {

// For a short face, count is its number of corners; for a vertex out of range, it is the mesh's
// number of vertices, which the message quotes.
std::optional<MeshFault> findFaceFault(const Mesh& mesh) {
  for (Index f = 0; f < mesh.faceCount(); ++f) {
    if (mesh.faceSize(f) < 3)
      return MeshFault{MeshFaultKind::TOO_FEW_CORNERS, {}, {f, 0, 0}, mesh.faceSize(f)};
    for (const Index* v = mesh.faceBegin(f); v != mesh.faceEnd(f); ++v)
      if (*v >= mesh.vertexCount())
        return MeshFault{MeshFaultKind::NO_SUCH_VERTEX, {*v, 0}, {f, 0, 0}, mesh.vertexCount()};
  }
  return std::nullopt;
}

// The coordinates lie in one flat array, three to a vertex: entry 7 is the y of vertex 7 / 3 = 2.
std::optional<MeshFault> findNotFinite(const Mesh& mesh) {
  for (std::size_t i = 0; i < mesh.points.size(); ++i)
    if (!std::isfinite(mesh.points[i]))
      return MeshFault{MeshFaultKind::NOT_FINITE, {Index(i / 3), 0}, {}, 0};
  return std::nullopt;
}

} // namespace

std::optional<MeshFault> findMeshFault(const Mesh& mesh) {
  if (std::optional<MeshFault> face = findFaceFault(mesh)) return face;
  if (std::optional<MeshFault> point = findNotFinite(mesh)) return point;
  return findManifoldFault(mesh);
}

namespace {

// How many entries of a fault's faces are filled. The rest hold 0, which is also the index of a
// real face, so they cannot be told apart by value.
std::size_t namedFaces(MeshFaultKind kind) {
  switch (kind) {
  case MeshFaultKind::NOT_FINITE:
    return 0;
  case MeshFaultKind::EDGE_IN_MANY_FACES:
    return 3;
  case MeshFaultKind::EDGE_SAME_DIRECTION:
  case MeshFaultKind::VERTEX_NOT_FAN:
    return 2;
  default:
    return 1;
  }
}

std::string faceName(Index f, const ElementNumbering& numbering) {
  std::string name = "face " + std::to_string(f);
  if (numbering.faceLines) name += " (line " + std::to_string((*numbering.faceLines)[f]) + ")";
  return name;
}

} // namespace

std::string describeMeshFault(const MeshFault& fault, const ElementNumbering& numbering) {
  // Vertices are shifted to the file's own numbering, so index 4 reads "vertex 5" when firstVertex
  // is 1; faces keep their index from 0.
  const auto vertex = [&](std::size_t i) {
    return "vertex " + std::to_string(std::size_t(fault.vertices[i]) + numbering.firstVertex);
  };
  const auto face = [&](std::size_t i) { return faceName(fault.faces[i], numbering); };
  const auto edge = [&] {
    return "the edge from " + vertex(0) + " to " +
           std::to_string(std::size_t(fault.vertices[1]) + numbering.firstVertex);
  };
  switch (fault.kind) {
  case MeshFaultKind::TOO_FEW_CORNERS:
    return face(0) + " has " + std::to_string(fault.count) + " corners; a face needs 3 or more";
  case MeshFaultKind::NO_SUCH_VERTEX:
    return face(0) + " names " + vertex(0) + ", but the mesh has " + std::to_string(fault.count) +
           " vertices";
  case MeshFaultKind::NOT_FINITE:
    return vertex(0) + " has a coordinate that is not a finite number";
  case MeshFaultKind::REPEATED_VERTEX:
    return face(0) + " passes " + vertex(0) + " more than once";
  case MeshFaultKind::EDGE_IN_MANY_FACES:
    return edge() + " is in " + std::to_string(fault.count) + " faces, among them " + face(0) +
           ", " + face(1) + " and " + face(2) + ": the mesh is not manifold";
  case MeshFaultKind::EDGE_SAME_DIRECTION:
    return edge() + " runs the same way in " + face(0) + " and " + face(1) +
           ": the faces are not oriented alike";
  case MeshFaultKind::VERTEX_NOT_FAN:
    return vertex(0) + "'s faces are not one fan: " + face(0) + " and " + face(1) +
           " meet only at the vertex; the mesh is not manifold";
  }
  return {};
}

unsigned int faultLine(const MeshFault& fault, const ElementNumbering& numbering) {
  if (!numbering.faceLines) return 0;
  unsigned int line = 0;
  for (std::size_t i = 0; i < namedFaces(fault.kind); ++i)
    line = std::max(line, (*numbering.faceLines)[fault.faces[i]]);
  return line;
}

} // namespace vmr::mesh
