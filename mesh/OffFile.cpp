#include "mesh/OffFile.h"

#include <CGAL/IO/OFF/File_scanner_OFF.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string_view>
#include <utility>

#include <velmor/io/FormatError.h>
#include <velmor/io/TextOutput.h>

#include "mesh/MeshFileKept.h"
#include "mesh/MeshReading.h"
#include "mesh/MeshText.h"

namespace vmr::mesh {
namespace {

// What the header's keyword, [ST][C][N][4][n]OFF or SKEL, says each vertex
// line holds after its position, and the counts that follow it.
struct OffLayout {
  bool textures = false;
  bool colours = false;
  bool normals = false;
  bool homogeneous = false;
  bool dimensional = false;
  // SKEL: no edge count.
  bool skeleton = false;
  bool binary = false;
};

std::optional<OffLayout> parseKeyword(std::string_view word) {
  const auto take = [&word](std::string_view prefix) {
    if (!word.starts_with(prefix)) return false;
    word.remove_prefix(prefix.size());
    return true;
  };
  OffLayout layout;
  layout.textures = take("ST");
  layout.colours = take("C");
  layout.normals = take("N");
  layout.homogeneous = take("4");
  layout.dimensional = take("n");
  layout.skeleton = word == "SKEL";
  if (!layout.skeleton && word != "OFF") return std::nullopt;
  return layout;
}

// The next line with something besides a comment, the comment cut off.
bool nextContent(TextLines& lines, std::string_view& content) {
  while (lines.next(content)) {
    content = content.substr(0, content.find('#'));
    if (!trimmed(content).empty()) return true;
  }
  return false;
}

// A colour channel as the scanner of COFF files reads it: whole numbers
// from 0 to 255, or fractions of 1.
std::uint8_t channel(double value) {
  return value >= 255 ? 255 : value > 0 ? std::uint8_t(value) : 0;
}

// Binary OFF's big-endian 32-bit numbers, one after the other.
class BigEndianWords {
public:
  explicit BigEndianWords(std::string_view bytes) : bytes(bytes) {}

  bool next(std::uint32_t& word) {
    if (bytes.size() - at < 4) return false;
    std::memcpy(&word, bytes.data() + at, 4);
    if constexpr (std::endian::native == std::endian::little) word = __builtin_bswap32(word);
    at += 4;
    return true;
  }
  bool next(std::int32_t& value) {
    std::uint32_t word = 0;
    const bool read = next(word);
    value = std::bit_cast<std::int32_t>(word);
    return read;
  }
  bool next(double& value) {
    std::uint32_t word = 0;
    const bool read = next(word);
    value = double(std::bit_cast<float>(word));
    return read;
  }

private:
  std::string_view bytes;
  std::size_t at = 0;
};

class OffReader {
public:
  OffReader(const std::string& path, std::istream& in, MeshFile& file)
      : path(path), lines(in, path), mesh(file.mesh) {
    auto kept = std::make_shared<MeshFile::Kept>();
    colours = &kept->off.colours;
    file.kept = std::move(kept);
  }

  void read() {
    readKeyword();
    if (layout.binary)
      readBinary();
    else
      readText();
    if (!allColoured) colours->clear();
  }

private:
  [[noreturn]] void fail(const std::string& what, std::size_t i) const {
    throw io::FormatError(path, 0, what + " " + std::to_string(i) + " cannot be read");
  }
  [[noreturn]] void noHeader() const {
    throw io::FormatError(path, 0, "does not start with an OFF header");
  }
  [[noreturn]] void beyond(std::size_t f) const {
    throw io::FormatError(path, 0,
                          "face " + std::to_string(f) + " names a vertex beyond the " +
                              std::to_string(vertices) + " vertices");
  }

  // The header's next word, on its line or a later one.
  std::string_view headerWord() {
    for (;;) {
      const std::string_view word = nextWord(headerRest);
      if (!word.empty() || !nextContent(lines, headerRest)) return word;
    }
  }

  void readKeyword() {
    const std::optional<OffLayout> found = parseKeyword(headerWord());
    if (!found) noHeader();
    layout = *found;
    pending = headerWord();
    layout.binary = pending == "BINARY";
  }

  // The counts, as text or as binary words: the dimension of an nOFF file
  // (its vertices read as 3-D all the same), vertices, faces, and edges
  // unless it is SKEL.
  template <typename NextCount> void readCounts(NextCount next) {
    std::uint64_t count = 0;
    if (layout.dimensional && !next(count)) noHeader();
    if (!next(count) || count >= UINT32_MAX) noHeader();
    vertices = count;
    if (!next(count)) noHeader();
    faces = count;
    if (!layout.skeleton && !next(count)) noHeader();
    reserve();
  }

  // Room for what the counts promise, up to what the file could hold, so
  // that a wrong count cannot ask for more memory than the file's size.
  void reserve() {
    std::error_code error;
    const std::uintmax_t bytes = std::filesystem::file_size(path, error);
    const std::uintmax_t most = error ? 0 : bytes / 4;
    mesh.points.reserve(3 * std::size_t(std::min<std::uintmax_t>(vertices, most)));
    mesh.faceStart.reserve(std::size_t(std::min<std::uintmax_t>(faces, most)) + 1);
    mesh.corners.reserve(3 * std::size_t(std::min<std::uintmax_t>(faces, most)));
    if (layout.colours) colours->reserve(3 * std::size_t(std::min<std::uintmax_t>(vertices, most)));
  }

  void readText() {
    readCounts([&](std::uint64_t& count) {
      const std::string_view word = pending.empty() ? headerWord() : std::exchange(pending, {});
      return parseWhole(word, count);
    });
    std::string_view content;
    for (std::size_t i = 0; i < vertices; ++i) {
      if (!nextContent(lines, content)) fail("vertex", i);
      readVertex(content, i);
    }
    for (std::size_t f = 0; f < faces; ++f) {
      if (!nextContent(lines, content)) fail("face", f);
      readFace(content, f);
    }
  }

  // A vertex line: the position, then normal, colour and texture
  // coordinates as the keyword says, the colour being what the others
  // leave: one number for an entry of the colour map, or three or four.
  void readVertex(std::string_view content, std::size_t i) {
    std::array<double, 16> entries{};
    std::size_t n = 0;
    for (std::string_view word = nextWord(content);
         n < entries.size() && parseWhole(word, entries[n]); word = nextWord(content))
      ++n;
    const std::size_t h = layout.homogeneous ? 1 : 0;
    const std::size_t position = 3 + h;
    const std::size_t normal = layout.normals ? 3 + h : 0;
    const std::size_t texture = layout.textures ? 2 + h : 0;
    if (n < position + normal) fail("vertex", i);
    addPosition(entries.data());
    if (layout.colours)
      keepColour(&entries[position + normal],
                 n >= position + normal + texture ? n - position - normal - texture : 0);
  }

  // A homogeneous position divided by its weight.
  void addPosition(const double* p) {
    const double w = layout.homogeneous ? p[3] : 1;
    mesh.points.insert(mesh.points.end(), {p[0] / w, p[1] / w, p[2] / w});
  }

  void keepColour(const double* c, std::size_t count) {
    if (!allColoured) return;
    if (count == 1) {
      const CGAL::IO::Color& mapped =
          CGAL::File_scanner_OFF::get_indexed_color(int(std::clamp(c[0], 0.0, 148.0)));
      colours->insert(colours->end(), {mapped.red(), mapped.green(), mapped.blue()});
    } else if (count >= 3) {
      const bool whole =
          std::floor(c[0]) == c[0] && std::floor(c[1]) == c[1] && std::floor(c[2]) == c[2];
      const double scale = whole ? 1 : 255;
      colours->insert(colours->end(),
                      {channel(c[0] * scale), channel(c[1] * scale), channel(c[2] * scale)});
    } else {
      allColoured = false;
    }
  }

  // A face line: the corners' count and the corners; a colour after them is
  // dropped.
  void readFace(std::string_view content, std::size_t f) {
    std::uint64_t size = 0;
    if (!parseWhole(nextWord(content), size)) fail("face", f);
    for (std::uint64_t j = 0; j < size; ++j) {
      std::uint64_t v = 0;
      if (!parseWhole(nextWord(content), v)) fail("face", f);
      if (v >= vertices) beyond(f);
      mesh.corners.push_back(Index(v));
    }
    mesh.faceStart.push_back(Index(mesh.corners.size()));
  }

  // Binary OFF: after the header's line, big-endian words: the counts,
  // each vertex's position and normal as floats, and each face's count,
  // corners and colour (a count of floats, then the floats).
  void readBinary() {
    if (layout.colours || layout.textures)
      throw io::FormatError(path, 0,
                            "is binary OFF with vertex colours or texture coordinates, "
                            "which are read from text OFF only");
    BigEndianWords words(lines.rest());
    readCounts([&](std::uint64_t& count) {
      std::int32_t value = 0;
      if (!words.next(value) || value < 0) return false;
      count = std::uint64_t(value);
      return true;
    });
    const std::size_t values = (layout.homogeneous ? 4 : 3) * (layout.normals ? 2 : 1);
    for (std::size_t i = 0; i < vertices; ++i) {
      std::array<double, 8> entries{};
      for (std::size_t k = 0; k < values; ++k)
        if (!words.next(entries[k])) fail("vertex", i);
      addPosition(entries.data());
    }
    for (std::size_t f = 0; f < faces; ++f) {
      std::int32_t size = 0, colour = 0;
      if (!words.next(size) || size < 0) fail("face", f);
      for (std::int32_t j = 0; j < size; ++j) {
        std::uint32_t v = 0;
        if (!words.next(v)) fail("face", f);
        if (v >= vertices) beyond(f);
        mesh.corners.push_back(Index(v));
      }
      mesh.faceStart.push_back(Index(mesh.corners.size()));
      double dropped = 0;
      if (!words.next(colour) || colour < 0 || colour > 4) fail("face", f);
      for (std::int32_t k = 0; k < colour; ++k)
        if (!words.next(dropped)) fail("face", f);
    }
  }

  const std::string& path;
  TextLines lines;
  Mesh& mesh;
  std::vector<std::uint8_t>* colours;
  OffLayout layout;
  // What is left of the header's last line read, and the word after the
  // keyword when it is not BINARY but the first count.
  std::string_view headerRest;
  std::string_view pending;
  std::uint64_t vertices = 0;
  std::uint64_t faces = 0;
  // Colours are kept only when every vertex has one.
  bool allColoured = true;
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
