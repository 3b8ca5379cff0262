// Object File Format: OFF and its variants (COFF, NOFF, 4OFF, STOFF, nOFF,
// SKEL, binary), read by a scanner of our own with the numbers read exactly.
#ifndef VELMOR_MESH_OFFFILE_H
#define VELMOR_MESH_OFFFILE_H

#include <string>
#include <vector>

#include <velmor/mesh/MeshFiles.h>

namespace vmr::io {
class TextOutput;
}

namespace vmr::mesh {

/// The vertices (homogeneous ones divided by their weight) and faces; the
/// vertex colours of a COFF file are kept, normals, texture coordinates and
/// face colours dropped.
MeshFile readOffFile(const std::string& path);

/// The vertices of disks.mesh at (u, v, 0), with the colours of the
/// vertices they stand for when the file had them, and its faces.
void writeOffFile(io::TextOutput& out, const MeshFile& file, const MeshDisks& disks,
                  const std::vector<double>& uv);

} // namespace vmr::mesh

#endif
