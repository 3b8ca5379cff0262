// What makes a mesh unfit for the parameterisation, as facts about its
// elements: the readers turn them into messages in the file's own numbering.
#ifndef VELMOR_MESH_MESHFAULT_H
#define VELMOR_MESH_MESHFAULT_H

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <velmor/mesh/Mesh.h>

namespace vmr::mesh {

enum class MeshFaultKind {
  /// faces[0] has count corners, fewer than 3.
  TOO_FEW_CORNERS,
  /// faces[0] names vertices[0], which is not a vertex of the mesh.
  NO_SUCH_VERTEX,
  /// vertices[0] has a coordinate that is infinite or NaN.
  NOT_FINITE,
  /// faces[0] passes vertices[0] more than once.
  REPEATED_VERTEX,
  /// The edge vertices[0]-vertices[1] is in faces[0], faces[1], faces[2]
  /// and count faces in all.
  EDGE_IN_MANY_FACES,
  /// The edge vertices[0]-vertices[1] runs the same way in faces[0] and
  /// faces[1]: their orientations disagree.
  EDGE_SAME_DIRECTION,
  /// vertices[0]'s faces make more than one fan: faces[0] and faces[1] are
  /// in different ones.
  VERTEX_NOT_FAN
};

struct MeshFault {
  MeshFaultKind kind = MeshFaultKind::TOO_FEW_CORNERS;
  std::array<Index, 2> vertices{};
  std::array<Index, 3> faces{};
  std::size_t count = 0;
};

/// The first fault of the mesh: a face with too few corners or a vertex
/// that is not there, a coordinate that is not finite, then what
/// findManifoldFault finds.
/// \complexity O(V + F).
std::optional<MeshFault> findMeshFault(const Mesh& mesh);

/// How a file numbers its elements, for the messages.
struct ElementNumbering {
  /// The number of the first vertex: 1 in OBJ, 0 elsewhere.
  Index firstVertex = 0;
  /// Each face's line in the file, when the reader knows them.
  const std::vector<unsigned int>* faceLines = nullptr;
};

/// One line saying what is wrong, naming the vertices by the file's
/// numbering and the faces from 0, with their lines where known.
std::string describeMeshFault(const MeshFault& fault, const ElementNumbering& numbering);

/// The line of the file to blame: the last of the fault's faces' lines, 0
/// when they are not known.
unsigned int faultLine(const MeshFault& fault, const ElementNumbering& numbering);

} // namespace vmr::mesh

#endif
