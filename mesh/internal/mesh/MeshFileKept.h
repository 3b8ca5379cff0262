// What the mesh writers keep of the file that was read, besides the mesh.
#ifndef VELMOR_MESH_MESHFILEKEPT_H
#define VELMOR_MESH_MESHFILEKEPT_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <velmor/mesh/MeshFiles.h>

namespace vmr::mesh {

/// The lines of an OBJ file other than v, vt and f, in the file's order.
struct ObjKept {
  /// Consecutive lines that come before the same face (the face count for
  /// those after the last), each ending in '\n'.
  struct Run {
    Index beforeFace = 0;
    std::string lines;
  };
  std::vector<Run> runs;
  /// Each corner's normal, vn's number from 1 (a negative reference made
  /// absolute), 0 for none; empty when no corner names one.
  std::vector<std::uint32_t> cornerNormals;
  /// What follows a vertex's three coordinates on its line (a weight or a
  /// colour), vertex i's in extras[extraEnd[i - 1], extraEnd[i]); empty when
  /// no vertex has any.
  std::string extras;
  std::vector<std::size_t> extraEnd;
};

/// The scalar types of PLY.
enum class PlyType { INT8, UINT8, INT16, UINT16, INT32, UINT32, FLOAT32, FLOAT64 };

/// One scalar property of every vertex or face, each value held as a
/// double, which holds every PLY scalar exactly.
struct PlyProperty {
  std::string name;
  PlyType type = PlyType::FLOAT64;
  std::vector<double> values;
};

/// A PLY file's comment and obj_info lines and the scalar properties of its
/// vertices and faces other than the positions and the corners.
struct PlyKept {
  bool bigEndian = false;
  /// Whole header lines, each ending in '\n'.
  std::string headerLines;
  std::vector<PlyProperty> vertexProperties;
  std::vector<PlyProperty> faceProperties;
};

/// An OFF file's vertex colours (the header COFF): red, green and blue of
/// each vertex, 0 to 255; empty when it has none.
struct OffKept {
  std::vector<std::uint8_t> colours;
};

/// Only the part of the file's own format is filled.
struct MeshFile::Kept {
  ObjKept obj;
  PlyKept ply;
  OffKept off;
};

} // namespace vmr::mesh

#endif
