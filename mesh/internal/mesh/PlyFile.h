// The Polygon File Format, ASCII and binary of either byte order: the header
// and binary elements read by CGAL's PLY reader, ASCII elements by a scanner
// of our own with the numbers read exactly.
#ifndef VELMOR_MESH_PLYFILE_H
#define VELMOR_MESH_PLYFILE_H

#include <string>
#include <vector>

#include <velmor/mesh/MeshFiles.h>

namespace vmr::io {
class TextOutput;
}

namespace vmr::mesh {

/// The vertices' x, y and z, the faces' vertex_indices (or vertex_index),
/// and in PlyKept the comments, obj_info lines and the vertices' and faces'
/// other scalar properties; list properties other than the corners and
/// other elements are dropped.
MeshFile readPlyFile(const std::string& path);

/// The vertices of disks.mesh with the x, y, z and kept properties of the
/// vertices they stand for (but the file's own texture coordinates: u, v, s,
/// t, texture_u, texture_v), and u and v; the faces of disks.mesh with their
/// kept properties. Binary, in the file's byte order, when the file was.
void writePlyFile(io::TextOutput& out, const MeshFile& file, const MeshDisks& disks,
                  const std::vector<double>& uv);

} // namespace vmr::mesh

#endif
