#include "mesh/OffFile.h"

#include <CGAL/IO/OFF/File_scanner_OFF.h>

#include <velmor/io/FormatError.h>

#include "mesh/MeshFileKept.h"
#include "mesh/MeshReading.h"
#include <velmor/io/TextOutput.h>

namespace vmr::mesh {
namespace {

class OffReader {
public:
  OffReader(const std::string& path, std::istream& in, MeshFile& file)
      : path(path), in(in), scanner(in, false), mesh(file.mesh) {
    auto kept = std::make_shared<MeshFile::Kept>();
    colours = &kept->off.colours;
    file.kept = std::move(kept);
  }

  void read() {
    if (in.fail()) throw io::FormatError(path, 0, "does not start with an OFF header");
    mesh.points.reserve(3 * scanner.size_of_vertices());
    for (std::size_t i = 0; i < scanner.size_of_vertices(); ++i)
      readVertex(i);
    mesh.faceStart.reserve(scanner.size_of_facets() + 1);
    for (std::size_t f = 0; f < scanner.size_of_facets(); ++f)
      readFace(f);
    // Kept only when every vertex has one.
    if (colours->size() != mesh.points.size()) colours->clear();
  }

private:
  [[noreturn]] void fail(const std::string& what, std::size_t i) const {
    throw io::FormatError(path, 0, what + " " + std::to_string(i) + " cannot be read");
  }

  void readVertex(std::size_t i) {
    double x = 0, y = 0, z = 0, w = 1;
    scanner.scan_vertex(x, y, z, w);
    if (scanner.has_normals()) {
      double nx = 0, ny = 0, nz = 0;
      scanner.scan_normal(nx, ny, nz);
    }
    if (scanner.has_vcolors()) {
      unsigned char r = 0, g = 0, b = 0;
      scanner.scan_color(r, g, b);
      colours->insert(colours->end(), {r, g, b});
    }
    if (scanner.has_textures()) {
      double s = 0, t = 0;
      scanner.scan_texture(s, t);
    }
    if (!in.good()) fail("vertex", i);
    mesh.points.insert(mesh.points.end(), {x / w, y / w, z / w});
  }

  void readFace(std::size_t f) {
    std::size_t size = std::size_t(-1);
    scanner.scan_facet(size, f);
    if ((!in.eof() && !in.good()) || size == std::size_t(-1)) fail("face", f);
    for (std::size_t j = 0; j < size; ++j) {
      std::size_t v = 0;
      scanner.scan_facet_vertex_index(v, j + 1, f);
      // The scanner marks a corner that is not a vertex by its fail bit
      // alone, and one it cannot read by its bad bit.
      if (in.bad()) fail("face", f);
      if (in.fail())
        throw io::FormatError(path, 0,
                              "face " + std::to_string(f) + " names a vertex beyond the " +
                                  std::to_string(scanner.size_of_vertices()) + " vertices");
      mesh.corners.push_back(Index(v));
    }
    mesh.faceStart.push_back(Index(mesh.corners.size()));
    if (scanner.has_fcolors()) {
      unsigned char r = 0, g = 0, b = 0;
      scanner.scan_color(r, g, b);
    }
  }

  const std::string& path;
  std::istream& in;
  CGAL::File_scanner_OFF scanner;
  Mesh& mesh;
  std::vector<std::uint8_t>* colours;
};

} // namespace

MeshFile readOffFile(const std::string& path) {
  MeshFile file;
  file.format = MeshFormat::OFF;
  std::ifstream in = openMeshFile(path);
  OffReader(path, in, file).read();
  checkMesh(file.mesh, path, ElementNumbering{});
  return file;
}

void writeOffFile(io::TextOutput& out, const MeshFile& file, const MeshDisks& disks,
                  const std::vector<double>& uv) {
  const std::vector<std::uint8_t>* colours =
      file.kept && file.format == MeshFormat::OFF && !file.kept->off.colours.empty()
          ? &file.kept->off.colours
          : nullptr;
  const Mesh& mesh = disks.mesh;
  out << (colours ? "COFF\n" : "OFF\n") << std::uint64_t(mesh.vertexCount()) << ' '
      << std::uint64_t(mesh.faceCount()) << " 0\n";
  for (std::size_t i = 0; i < mesh.vertexCount(); ++i) {
    out.real(uv[2 * i]);
    out << ' ';
    out.real(uv[2 * i + 1]);
    out << " 0";
    if (colours)
      for (int k = 0; k < 3; ++k)
        out << ' ' << std::uint64_t((*colours)[3 * std::size_t(disks.original[i]) + k]);
    out << '\n';
  }
  for (std::size_t f = 0; f < mesh.faceCount(); ++f) {
    out << std::uint64_t(mesh.faceSize(f));
    for (const Index* v = mesh.faceBegin(f); v != mesh.faceEnd(f); ++v)
      out << ' ' << std::uint64_t(*v);
    out << '\n';
  }
}

} // namespace vmr::mesh
