/*
 * Reads OBJ text into a mesh and writes it back with the uv layout as its texture vertices.
 * ObjReader puts positions and faces into the mesh, drops the old vt lines, and stores extra
 * vertex values, corner normals and the remaining lines in ObjKept. The writer combines the file's
 * own vertices with the faces of the cut mesh, so a cut adds texture vertices but no positions.
 * Kept lines go back before the face they preceded.
 */
#include "mesh/ObjFile.h"

#include <cmath>
#include <cstdint>
#include <iterator>
#include <string_view>

#include <velmor/io/FormatError.h>
#include <velmor/io/TextOutput.h>

#include "mesh/MeshFileKept.h"
#include "mesh/MeshReading.h"
#include "mesh/MeshText.h"

namespace vmr::mesh {
namespace {

// Reads a single file, in one call of read. It holds references to the path and the MeshFile, so
// both must outlive it.
class ObjReader {
public:
  ObjReader(const std::string& path, MeshFile& file) : path(path), file(file), kept(keptOf(file)) {}

  void read(std::istream& in) {
    TextLines lines(in, path);
    for (std::string_view content; lines.next(content);) {
      line = lines.lineNumber();
      readLine(content);
    }
    finish();
  }

private:
  static ObjKept& keptOf(MeshFile& file) {
    auto kept = std::make_shared<MeshFile::Kept>();
    // Taken before the pointer is moved; it stays valid because the move hands over ownership and
    // leaves the object where it is.
    ObjKept& obj = kept->obj;
    file.kept = std::move(kept);
    return obj;
  }

  [[noreturn]] void fail(const std::string& message) const {
    throw io::FormatError(path, line, message);
  }

  void readLine(std::string_view content) {
    std::string_view rest = content;
    const std::string_view word = nextWord(rest);
    if (word == "v")
      readVertex(rest);
    else if (word == "f")
      readFace(rest);
    else if (word != "vt") {
      // Normals stay as text in their order, so their numbers still hold on output; the count is
      // needed only to resolve negative references.
      if (word == "vn") ++normalCount;
      keep(content);
    }
  }

  void keep(std::string_view content) {
    while (!content.empty() && content.back() == '\r')
      content.remove_suffix(1);
    // The number of faces read so far names the face that comes next. Lines with no face between
    // them share a run: after 12 faces, a g and a usemtl line both go into the run with beforeFace
    // 12.
    const Index face = Index(file.mesh.faceCount());
    if (kept.runs.empty() || kept.runs.back().beforeFace != face) kept.runs.push_back({face, {}});
    kept.runs.back().lines.append(content).push_back('\n');
  }

  void readVertex(std::string_view rest) {
    const std::size_t number = file.mesh.vertexCount() + 1;
    for (int axis = 0; axis < 3; ++axis) {
      double value = 0;
      if (!parseWhole(nextWord(rest), value))
        fail("vertex " + std::to_string(number) + " needs three numbers for x, y and z");
      if (!std::isfinite(value))
        fail("vertex " + std::to_string(number) + " has a coordinate that is not a finite number");
      file.mesh.points.push_back(value);
    }
    const std::string_view extra = trimmed(rest);
    // The first extra starts the bookkeeping, and the vertices before it get an end of 0, an empty
    // slice. If the third vertex is the first with one, "0.5", extras is " 0.5" and extraEnd is 0,
    // 0, 4.
    if (!extra.empty() && !anyExtra) {
      kept.extraEnd.assign(number - 1, 0);
      anyExtra = true;
    }
    if (anyExtra) {
      if (!extra.empty()) kept.extras.append(" ").append(extra);
      kept.extraEnd.push_back(kept.extras.size());
    }
  }

  // The element a reference names, from 0: n from 1, or -n counting back
  // from the last of the count read so far.
  std::uint64_t resolve(std::string_view word, std::size_t count, const char* what) const {
    std::int64_t n = 0;
    if (!parseWhole(word, n))
      fail(std::string("a face's corner has ") + what + " \"" + std::string(word) +
           "\", not a whole number");
    if (n == 0) fail(std::string("a face's corner has ") + what + " 0: they count from 1");
    // Not held to the count, so a face may come before the vertices it names.
    if (n > 0) return std::uint64_t(n - 1);
    if (std::uint64_t(-n) > count)
      fail(std::string("a face's corner has ") + what + " " + std::to_string(n) + ", but only " +
           std::to_string(count) + " come before it");
    // With 8 vertices read, -1 gives 7, the last one, and -8 gives 0.
    return count - std::uint64_t(-n);
  }

  void readFace(std::string_view rest) {
    Mesh& mesh = file.mesh;
    for (std::string_view corner = nextWord(rest); !corner.empty(); corner = nextWord(rest)) {
      const std::size_t slash = corner.find('/');
      const std::uint64_t v = resolve(corner.substr(0, slash), mesh.vertexCount(), "vertex");
      // Checked before the conversion to Index, which could turn a larger number into some other
      // vertex's.
      if (v >= UINT32_MAX) fail("a face's corner names vertex " + std::to_string(v + 1));
      mesh.corners.push_back(Index(v));
      // The normal follows the second slash: 5 in both 7/3/5 and 7//5, while 7 and 7/3 have none.
      // The old texture number 3 is dropped.
      const std::size_t second =
          slash == std::string_view::npos ? slash : corner.find('/', slash + 1);
      keepNormal(second == std::string_view::npos ? std::string_view() : corner.substr(second + 1));
    }
    mesh.faceStart.push_back(Index(mesh.corners.size()));
    // Lets finish name the line of a face whose fault shows only once the whole mesh is read.
    faceLines.push_back(line);
  }

  void keepNormal(std::string_view word) {
    if (!word.empty() && !anyNormal) {
      // The current corner is already in the mesh, hence the 1 taken off: only the corners before
      // it are filled in. Normals are stored counting from 1, which leaves 0 to mean none.
      kept.cornerNormals.assign(file.mesh.corners.size() - 1, 0);
      anyNormal = true;
    }
    if (!anyNormal) return;
    kept.cornerNormals.push_back(
        word.empty() ? 0 : std::uint32_t(resolve(word, normalCount, "normal") + 1));
  }

  void finish() {
    if (anyNormal) kept.cornerNormals.resize(file.mesh.corners.size(), 0);
    if (anyExtra) kept.extraEnd.resize(file.mesh.vertexCount(), kept.extras.size());
    line = 0;
    checkMesh(file.mesh, path, ElementNumbering{1, &faceLines});
  }

  const std::string& path;
  MeshFile& file;
  ObjKept& kept;
  unsigned int line = 0;
  std::size_t normalCount = 0;
  // Whether a vertex has had more than its coordinates, a corner a normal:
  // then every one keeps its own, empty or none.
  bool anyExtra = false;
  bool anyNormal = false;
  std::vector<unsigned int> faceLines;
};

} // namespace

MeshFile readObjFile(const std::string& path) {
  MeshFile file;
  file.format = MeshFormat::OBJ;
  std::ifstream in = openMeshFile(path);
  ObjReader(path, file).read(in);
  return file;
}

namespace {

void writeVertices(io::TextOutput& out, const Mesh& mesh, const ObjKept* kept) {
  const bool extras = kept && !kept->extraEnd.empty();
  for (std::size_t i = 0; i < mesh.vertexCount(); ++i) {
    out << "v ";
    out.real(mesh.points[3 * i]);
    out << ' ';
    out.real(mesh.points[3 * i + 1]);
    out << ' ';
    out.real(mesh.points[3 * i + 2]);
    if (extras) {
      // A vertex's slice starts where the one before it ended. It brings its own leading space, so
      // no separator is written.
      const std::size_t begin = i == 0 ? 0 : kept->extraEnd[i - 1];
      out << std::string_view(kept->extras).substr(begin, kept->extraEnd[i] - begin);
    }
    out << '\n';
  }
}

void writeTextureVertices(io::TextOutput& out, const std::vector<double>& uv) {
  for (std::size_t i = 0; i < uv.size(); i += 2) {
    out << "vt ";
    out.real(uv[i]);
    out << ' ';
    out.real(uv[i + 1]);
    out << '\n';
  }
}

// The position number goes through disks.original to the file's vertex, while the texture number
// is the cut mesh's own vertex, matching the order of the vt lines. If vertices 4 and 9 are both
// copies of vertex 4, their corners are written 5/5 and 5/10. Normals are looked up by corner, so
// the cut mesh must keep the file's corners in order.
void writeFace(io::TextOutput& out, const MeshDisks& disks, std::size_t f,
               const std::vector<std::uint32_t>& normals) {
  out << 'f';
  const Mesh& mesh = disks.mesh;
  for (Index c = mesh.faceStart[f]; c < mesh.faceStart[f + 1]; ++c) {
    const Index v = mesh.corners[c];
    out << ' ' << std::uint64_t(disks.original[v]) + 1 << '/' << std::uint64_t(v) + 1;
    if (!normals.empty() && normals[c] != 0) out << '/' << std::uint64_t(normals[c]);
  }
  out << '\n';
}

} // namespace

void writeObjFile(io::TextOutput& out, const MeshFile& file, const MeshDisks& disks,
                  const std::vector<double>& uv) {
  // Kept has a part for each format, so the OBJ part is used only for a mesh that was read from
  // OBJ.
  const ObjKept* kept = file.kept && file.format == MeshFormat::OBJ ? &file.kept->obj : nullptr;
  static const std::vector<ObjKept::Run> noRuns;
  static const std::vector<std::uint32_t> noNormals;
  const std::vector<ObjKept::Run>& runs = kept ? kept->runs : noRuns;
  std::size_t run = 0;
  // What came before the first face (mtllib, o, comments) goes first, as
  // most files put it.
  for (; run < runs.size() && runs[run].beforeFace == 0; ++run)
    out << runs[run].lines;
  writeVertices(out, file.mesh, kept);
  writeTextureVertices(out, uv);
  // Faces are only ever added while reading, so beforeFace rises from run to run and one pass with
  // a single position in runs is enough.
  for (std::size_t f = 0; f < disks.mesh.faceCount(); ++f) {
    for (; run < runs.size() && runs[run].beforeFace == f; ++run)
      out << runs[run].lines;
    writeFace(out, disks, f, kept ? kept->cornerNormals : noNormals);
  }
  // Lines that stood after the last face.
  for (; run < runs.size(); ++run)
    out << runs[run].lines;
}

} // namespace vmr::mesh
