/// \file
/// Reading and writing mesh files: OFF, OBJ and PLY (ASCII and binary),
/// positions in double precision, vertices in the file's order.
///
/// \code
///  vmr::mesh::MeshFile file = vmr::mesh::readMeshFile("bunny.off");
///  vmr::mesh::Parameterization p = vmr::mesh::parameterize(file.mesh);
///  vmr::mesh::writeMeshFile("bunny.obj", file, p.disks, p.uv);
/// \endcode
///
/// The readers throw vmr::io::FormatError, naming the file and the line or element,
/// on bad input, among it an edge in more than two faces or in two faces of
/// the same direction, a vertex whose faces are not one fan, and a face
/// that passes a vertex twice. Faces are named from 0 in the file's order
/// (with their line in OBJ), vertices by the file's own numbers: from 1 in
/// OBJ, from 0 in OFF and PLY. Vertices in no face are kept.
///
/// What the writer keeps of the file read (MeshFile::kept), when it writes
/// the same format:
/// - OBJ: every line other than v, vt and f (comments, mtllib, o, g,
///   usemtl, s, vn, l ...) in order, among the faces as they were (those
///   before the first face go first); each corner's vn; what follows a
///   vertex's coordinates on its line (a colour).
/// - PLY: the encoding (ASCII, binary of either byte order), the comment and
///   obj_info lines, and the vertices' and faces' other scalar properties,
///   of their own types; the file's own u, v (s, t, texture_u, texture_v)
///   give way to the new ones. List properties other than the corners and
///   elements other than vertex and face are dropped.
/// - OFF: the vertex colours of a COFF file; normals, texture coordinates,
///   face colours and the binary encoding are dropped.
#ifndef VELMOR_MESH_MESHFILES_H
#define VELMOR_MESH_MESHFILES_H

#include <iosfwd>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <velmor/io/FileFormat.h>
#include <velmor/mesh/Mesh.h>
#include <velmor/mesh/MeshDisks.h>

namespace vmr::mesh {

/// The mesh file formats read and written.
enum class MeshFormat { OFF, OBJ, PLY };

struct MeshFile;

/// Reads the file at path.
using MeshReader = MeshFile (*)(const std::string& path);
/// Writes file's mesh with the parameterisation uv of disks.mesh, as
/// writeMeshFile says.
using MeshWriter = void (*)(std::ostream& out, const MeshFile& file, const MeshDisks& disks,
                            const std::vector<double>& uv);
using MeshFileFormat = io::FileFormat<MeshFormat, MeshReader, MeshWriter>;

/// Every mesh format, one row each, in the order messages list them. A mesh
/// file is told by its name only: none has a sniffing rule.
std::span<const MeshFileFormat> meshFormats();
/// The row of format.
const MeshFileFormat& meshFileFormat(MeshFormat format);

/// "off", "obj" or "ply".
const char* meshFormatName(MeshFormat format);
/// The inverse of meshFormatName, ignoring case.
std::optional<MeshFormat> meshFormatFromName(std::string_view name);
/// From the file's extension, ignoring case.
std::optional<MeshFormat> meshFormatFromExtension(std::string_view fileName);

/// What a mesh file held: the mesh, and what else the writer keeps when it
/// writes the parameterisation back.
struct MeshFile {
  MeshFormat format = MeshFormat::OFF;
  /// A PLY file's binary encoding, kept by its writer.
  bool binary = false;
  Mesh mesh;
  /// The file's other content, opaque: kept by the writer of the same
  /// format.
  struct Kept;
  std::shared_ptr<const Kept> kept;
};

/// Reads path (its format from its extension unless given).
MeshFile readMeshFile(const std::string& path, std::optional<MeshFormat> format = {});

/// Writes file's mesh with the parameterisation uv of disks.mesh (two values
/// per vertex) to path, in format (file's own unless given): OBJ with vt
/// lines and f v/vt corners, PLY with u and v on each vertex, OFF with
/// (u, v, 0) as the positions; a seam's copies become vertices of their own
/// where the format has no texture corners. Numbers are written with the
/// fewest digits that read back to the same double. Written through an
/// io::OutputFile: path holds what it held or the whole new file, and a
/// read-only path is refused. Throws std::invalid_argument when uv or
/// disks.original does not fit disks.mesh or disks.mesh has not the file's
/// faces, io::OutputFileError naming path when it cannot be written.
void writeMeshFile(const std::string& path, const MeshFile& file, const MeshDisks& disks,
                   const std::vector<double>& uv, std::optional<MeshFormat> format = {});
/// The same into out, in format, for a caller that puts the bytes in place
/// itself.
void writeMeshFile(std::ostream& out, const MeshFile& file, const MeshDisks& disks,
                   const std::vector<double>& uv, MeshFormat format);

} // namespace vmr::mesh

#endif
