/*
 * Reads and writes mesh files through one table that ties each format to its names, its reader and
 * its writer. Lookups by id, by name and by file extension all search that table, and reading or
 * writing then calls the function in the row found. Both ways of writing check the solved mesh
 * against the file's mesh before a writer runs, since the writers do not expect arrays that
 * disagree.
 */
#include <velmor/mesh/MeshFiles.h>

#include <array>
#include <ostream>
#include <stdexcept>

#include <velmor/io/FormatError.h>
#include <velmor/io/OutputFile.h>

#include "mesh/MeshFileKept.h"
#include "mesh/ObjFile.h"
#include "mesh/OffFile.h"
#include "mesh/PlyFile.h"
#include <velmor/io/TextOutput.h>

namespace vmr::mesh {
namespace {

// What the writers take for granted: uv and original for every vertex of
// disks.mesh, each standing for a vertex of the file, and the file's faces
// in the same order with the same corners' count.
void checkWritable(const MeshFile& file, const MeshDisks& disks, const std::vector<double>& uv) {
  const Mesh& mesh = disks.mesh;
  // Two numbers for each vertex of the mesh solved: 10 vertices need 20 in uv and 10 in original.
  // The vertex count itself is not compared with the file's, because a seam cut adds copies of
  // vertices, which original leads back to the file's.
  if (uv.size() != 2 * mesh.vertexCount() || disks.original.size() != mesh.vertexCount())
    throw std::invalid_argument("the uv and original arrays do not fit the mesh solved");
  for (const Index o : disks.original)
    if (o >= file.mesh.vertexCount())
      throw std::invalid_argument("a vertex solved stands for no vertex of the file's mesh");
  if (mesh.faceCount() != file.mesh.faceCount() || mesh.corners.size() != file.mesh.corners.size())
    throw std::invalid_argument("the mesh solved does not have the file's faces");
}

// A writer of the format's own into the stream, through the buffer the
// writers put their many small pieces into.
template <void (*write)(io::TextOutput&, const MeshFile&, const MeshDisks&,
                        const std::vector<double>&)>
void writeThrough(std::ostream& stream, const MeshFile& file, const MeshDisks& disks,
                  const std::vector<double>& uv) {
  io::TextOutput out(stream);
  write(out, file, disks, uv);
  // Pieces still in the buffer must reach the stream before the caller commits the file.
  out.flush();
}

constexpr std::array<std::string_view, 1> offNames{"off"};
constexpr std::array<std::string_view, 1> objNames{"obj"};
constexpr std::array<std::string_view, 1> plyNames{"ply"};

// A new format needs a row here and the array's size raised to match; the lookups then find it.
// writeThrough gives the three writers the one signature, on a plain stream, that the rows share.
const std::array<MeshFileFormat, 3> table{{
    {MeshFormat::OFF,
     {.name = "off", .aliases = {}, .extensions = offNames, .title = "OFF", .variants = {}},
     nullptr,
     readOffFile,
     writeThrough<writeOffFile>},
    {MeshFormat::OBJ,
     {.name = "obj", .aliases = {}, .extensions = objNames, .title = "OBJ", .variants = {}},
     nullptr,
     readObjFile,
     writeThrough<writeObjFile>},
    {MeshFormat::PLY,
     {.name = "ply", .aliases = {}, .extensions = plyNames, .title = "PLY", .variants = {}},
     nullptr,
     readPlyFile,
     writeThrough<writePlyFile>},
}};

} // namespace

std::span<const MeshFileFormat> meshFormats() {
  return table;
}

const MeshFileFormat& meshFileFormat(MeshFormat format) {
  return io::formatWithId(meshFormats(), format);
}

const char* meshFormatName(MeshFormat format) {
  // data() serves as a C string only because the table's names are literals, which end in a null
  // character.
  return meshFileFormat(format).names.name.data();
}

std::optional<MeshFormat> meshFormatFromName(std::string_view name) {
  return io::idOf(io::formatNamed(meshFormats(), name));
}

std::optional<MeshFormat> meshFormatFromExtension(std::string_view fileName) {
  return io::idOf(io::formatOfFile(meshFormats(), fileName));
}

// A format given by the caller wins over the extension, so "a.ply" passed with OBJ goes to the OBJ
// reader. The extension counts only when none is given, and an unknown one throws.
MeshFile readMeshFile(const std::string& path, std::optional<MeshFormat> format) {
  if (!format) format = meshFormatFromExtension(path);
  if (!format)
    throw io::FormatError(path, 0, "is not named as a mesh file: " + extensionList(meshFormats()));
  return meshFileFormat(*format).read(path);
}

void writeMeshFile(const std::string& path, const MeshFile& file, const MeshDisks& disks,
                   const std::vector<double>& uv, std::optional<MeshFormat> format) {
  // Checked before the output is set up, so that arrays that do not fit throw first.
  checkWritable(file, disks, uv);
  io::OutputFile out(path);
  out.write([&](std::ostream& stream) {
    // Without a format, the one recorded in file is used and not the path's extension: a mesh
    // whose format is OFF is written as OFF even to "b.obj".
    meshFileFormat(format.value_or(file.format)).write(stream, file, disks, uv);
  });
  // Reached only when the writer returns normally; an exception from it skips the commit.
  out.commit();
}

void writeMeshFile(std::ostream& out, const MeshFile& file, const MeshDisks& disks,
                   const std::vector<double>& uv, MeshFormat format) {
  checkWritable(file, disks, uv);
  meshFileFormat(format).write(out, file, disks, uv);
}

} // namespace vmr::mesh
