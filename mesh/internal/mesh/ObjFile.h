// Wavefront OBJ: v, vt and f lines, the rest kept as it is.
#ifndef VELMOR_MESH_OBJFILE_H
#define VELMOR_MESH_OBJFILE_H

#include <string>
#include <vector>

#include <velmor/mesh/MeshFiles.h>

namespace vmr::io {
class TextOutput;
}

namespace vmr::mesh {

/// The vertices and faces, and the other lines in ObjKept. A face's corner
/// is v, v/vt, v/vt/vn or v//vn, from 1 or negative (counting back from
/// the last vertex read); the vt are dropped.
MeshFile readObjFile(const std::string& path);

/// v as in file, one vt per vertex of disks.mesh, the faces of disks.mesh
/// with the kept lines among them as they were.
void writeObjFile(io::TextOutput& out, const MeshFile& file, const MeshDisks& disks,
                  const std::vector<double>& uv);

} // namespace vmr::mesh

#endif
