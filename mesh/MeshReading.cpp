/*
 * Opens mesh files and checks finished meshes for the format readers, raising io::FormatError with
 * the path for a folder, an unreadable or blank file, or a mesh with a fault.
 */
#include "mesh/MeshReading.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include <velmor/io/FormatError.h>

namespace vmr::mesh {

std::ifstream openMeshFile(const std::string& path) {
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) throw io::FormatError(path, 0, "is a folder");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw io::FormatError(path, 0, std::string("cannot be read: ") + std::strerror(errno));
  std::istreambuf_iterator<char> at(in), end;
  while (at != end && std::isspace(static_cast<unsigned char>(*at)))
    ++at;
  if (at == end) throw io::FormatError(path, 0, "is empty");
  // The scan above took leading blanks out of the stream, so without this the reader would start
  // past them.
  in.seekg(0);
  return in;
}

void checkMesh(const Mesh& mesh, const std::string& path, const ElementNumbering& numbering) {
  if (mesh.vertexCount() == 0) throw io::FormatError(path, 0, "has no vertices");
  if (const std::optional<MeshFault> fault = findMeshFault(mesh))
    throw io::FormatError(path, faultLine(*fault, numbering), describeMeshFault(*fault, numbering));
}

} // namespace vmr::mesh
