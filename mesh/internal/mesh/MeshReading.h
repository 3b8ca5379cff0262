// What the mesh readers of every format share: opening the file and the
// checks on the mesh read.
#ifndef VELMOR_MESH_MESHREADING_H
#define VELMOR_MESH_MESHREADING_H

#include <fstream>
#include <string>

#include <velmor/mesh/Mesh.h>

#include "mesh/MeshFault.h"

namespace vmr::mesh {

/// The file, open to read its bytes from the start. Throws
/// vmr::io::FormatError when it cannot be read or holds nothing but white
/// space.
std::ifstream openMeshFile(const std::string& path);

/// Throws vmr::io::FormatError naming path and the first fault of mesh
/// that findMeshFault finds, or the lack of any vertex.
void checkMesh(const Mesh& mesh, const std::string& path, const ElementNumbering& numbering);

} // namespace vmr::mesh

#endif
