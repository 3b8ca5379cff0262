#include <velmor/mesh/MeshFiles.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>

#include <velmor/io/FormatError.h>

#include "FormatSupport.h"
#include "mesh/MeshFileKept.h"
#include "mesh/ObjFile.h"
#include "mesh/OffFile.h"
#include "mesh/PlyFile.h"
#include "mesh/ReplacingFile.h"

namespace vmr::mesh {
namespace {

constexpr std::array<MeshFormat, 3> formats{MeshFormat::OFF, MeshFormat::OBJ, MeshFormat::PLY};

bool sameIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

// What the writers take for granted: uv and original for every vertex of
// disks.mesh, each standing for a vertex of the file, and the file's faces
// in the same order with the same corners' count.
void checkWritable(const MeshFile& file, const MeshDisks& disks, const std::vector<double>& uv) {
  const Mesh& mesh = disks.mesh;
  if (uv.size() != 2 * mesh.vertexCount() || disks.original.size() != mesh.vertexCount())
    throw std::invalid_argument("the uv and original arrays do not fit the mesh solved");
  for (const Index o : disks.original)
    if (o >= file.mesh.vertexCount())
      throw std::invalid_argument("a vertex solved stands for no vertex of the file's mesh");
  if (mesh.faceCount() != file.mesh.faceCount() || mesh.corners.size() != file.mesh.corners.size())
    throw std::invalid_argument("the mesh solved does not have the file's faces");
}

} // namespace

const char* meshFormatName(MeshFormat format) {
  switch (format) {
  case MeshFormat::OFF:
    return "off";
  case MeshFormat::OBJ:
    return "obj";
  case MeshFormat::PLY:
    return "ply";
  }
  return "";
}

std::optional<MeshFormat> meshFormatFromName(std::string_view name) {
  for (const MeshFormat format : formats)
    if (sameIgnoringCase(name, meshFormatName(format))) return format;
  return std::nullopt;
}

std::optional<MeshFormat> meshFormatFromExtension(std::string_view fileName) {
  const std::size_t dot = fileName.rfind('.');
  const std::size_t slash = fileName.rfind('/');
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
    return std::nullopt;
  return meshFormatFromName(fileName.substr(dot + 1));
}

MeshFile readMeshFile(const std::string& path, std::optional<MeshFormat> format) {
  if (!format) format = meshFormatFromExtension(path);
  if (!format) throw io::FormatError(path, 0, "is not named as a mesh file: .off, .obj or .ply");
  switch (*format) {
  case MeshFormat::OFF:
    return readOffFile(path);
  case MeshFormat::OBJ:
    return readObjFile(path);
  case MeshFormat::PLY:
    return readPlyFile(path);
  }
  return {};
}

void writeMeshFile(const std::string& path, const MeshFile& file, const MeshDisks& disks,
                   const std::vector<double>& uv, std::optional<MeshFormat> format) {
  checkWritable(file, disks, uv);
  ReplacingFile replacing(path);
  io::detail::TextOutput out(replacing.stream());
  switch (format.value_or(file.format)) {
  case MeshFormat::OFF:
    writeOffFile(out, file, disks, uv);
    break;
  case MeshFormat::OBJ:
    writeObjFile(out, file, disks, uv);
    break;
  case MeshFormat::PLY:
    writePlyFile(out, file, disks, uv);
    break;
  }
  out.flush();
  replacing.commit();
}

} // namespace vmr::mesh
