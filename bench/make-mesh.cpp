// make-mesh SHAPE FACES FILE [--seed N] [--binary]: writes a generated
// triangle mesh of about FACES faces, in the format of FILE's extension
// (.off, .obj, .ply; --binary for binary PLY), streamed as it is made, the
// positions written in the shortest form that reads back to the same double:
//
//   make-mesh disk 1600000 disk-800k.off
//   velmor-layout disk-800k.off -o disk-800k.obj
//
// SHAPE is disk, holes or sphere (see bench/mesh_shapes.h).
#include <array>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "mesh_shapes.h"

namespace {

// A file written through a large buffer, numbers formatted in place.
class Output {
public:
  // A failed open throws before the buffer is made. The buffer is 1 << 22 bytes, 4 MiB, and keeps
  // that size from then on.
  explicit Output(const std::string& path) : file(std::fopen(path.c_str(), "wb")), path(path) {
    if (!file) throw std::runtime_error(path + ": cannot open for writing");
    buffer.resize(1 << 22);
  }
  // A copy would hold the same FILE pointer, and both destructors would close it.
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;
  // Closes the handle if an exception kept close() from finishing. What is still in the buffer is
  // dropped, not flushed.
  ~Output() {
    if (file) std::fclose(file);
  }

  void text(const char* s) {
    const std::size_t n = std::strlen(s);
    room(n);
    std::memcpy(buffer.data() + used, s, n);
    used += n;
  }
  // 32 bytes hold any number written here: the longest double in shortest form takes 24
  // characters, as -2.2250738585072014e-308 does. With that room reserved, to_chars cannot run out
  // of space.
  template <class Number> void number(Number value) {
    room(32);
    used =
        std::size_t(std::to_chars(buffer.data() + used, buffer.data() + buffer.size(), value).ptr -
                    buffer.data());
  }
  void character(char c) {
    room(1);
    buffer[used++] = c;
  }
  template <class Value> void binary(Value value) {
    room(sizeof value);
    std::memcpy(buffer.data() + used, &value, sizeof value);
    used += sizeof value;
  }
  // The result of fclose counts too, since stdio may hold bytes back until then. The pointer is
  // cleared before the throw, so that the destructor does not close the file again.
  void close() {
    flush();
    const bool failed = std::fclose(file) != 0;
    file = nullptr;
    if (failed) throw std::runtime_error(path + ": cannot write");
  }

private:
  // Flushing empties the buffer but does not enlarge it, so n must not exceed its size. With
  // 4194300 bytes used, a request for 32 passes 4194304 and flushes first.
  void room(std::size_t n) {
    if (used + n > buffer.size()) flush();
  }
  void flush() {
    if (std::fwrite(buffer.data(), 1, used, file) != used)
      throw std::runtime_error(path + ": cannot write");
    used = 0;
  }

  std::FILE* file;
  std::string path;
  std::vector<char> buffer;
  std::size_t used = 0;
};

enum class Format { OFF, OBJ, PLY_ASCII, PLY_BINARY };

// Writes each vertex and face as the generator produces them.
class MeshWriter {
public:
  MeshWriter(Output& out, Format format) : out(out), format(format) {}

  // Has to be called before the first vertex, because the counts belong to the header. OBJ has no
  // header, so there they go into a comment line; the last number for OFF is the edge count, given
  // as 0.
  void size(const meshgen::MeshSize& s) {
    const std::string v = std::to_string(s.vertices), f = std::to_string(s.faces);
    if (format == Format::OFF) out.text(("OFF\n" + v + ' ' + f + " 0\n").c_str());
    if (format == Format::OBJ) out.text(("# " + v + " vertices, " + f + " faces\n").c_str());
    // The declared types must match what vertex() and face() write: in binary, three doubles make
    // 24 bytes a vertex, and a uchar with three ints makes 13 bytes a face.
    if (format == Format::PLY_ASCII || format == Format::PLY_BINARY)
      out.text(("ply\nformat " +
                std::string(format == Format::PLY_ASCII ? "ascii" : "binary_little_endian") +
                " 1.0\nelement vertex " + v +
                "\nproperty double x\nproperty double y\nproperty double z\nelement face " + f +
                "\nproperty list uchar int vertex_indices\nend_header\n")
                   .c_str());
  }

  void vertex(double x, double y, double z) {
    if (format == Format::PLY_BINARY) {
      for (const double c : {x, y, z})
        out.binary(c);
      return;
    }
    if (format == Format::OBJ) out.text("v ");
    out.number(x);
    out.character(' ');
    out.number(y);
    out.character(' ');
    out.number(z);
    out.character('\n');
  }

  void face(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    if (format == Format::PLY_BINARY) {
      out.binary(std::uint8_t(3));
      for (const std::uint32_t v : {a, b, c})
        out.binary(std::int32_t(v));
      return;
    }
    // OBJ counts vertices from 1, the other formats from 0: face(0, 1, 2) becomes "f 1 2 3" in OBJ
    // and "3 0 1 2" in OFF.
    const std::uint32_t first = format == Format::OBJ ? 1 : 0;
    out.text(format == Format::OBJ ? "f" : "3");
    for (const std::uint32_t v : {a, b, c}) {
      out.character(' ');
      out.number(v + first);
    }
    out.character('\n');
  }

private:
  Output& out;
  Format format;
};

Format formatOf(const std::string& path, bool binary) {
  const std::size_t dot = path.rfind('.');
  std::string extension = dot == std::string::npos ? "" : path.substr(dot + 1);
  // tolower is undefined for negative values other than EOF, which a plain char beyond ASCII may
  // be.
  for (char& c : extension)
    c = char(std::tolower(static_cast<unsigned char>(c)));
  if (extension == "ply") return binary ? Format::PLY_BINARY : Format::PLY_ASCII;
  // Reached only when the extension is not ply, so --binary is refused for every other one.
  if (binary) throw std::invalid_argument("--binary is for .ply files");
  if (extension == "off") return Format::OFF;
  if (extension == "obj") return Format::OBJ;
  throw std::invalid_argument(path + ": unknown extension (.off, .obj, .ply)");
}

unsigned long number(const std::string& text, const char* what) {
  std::size_t used = 0;
  const unsigned long value = std::stoul(text, &used);
  // stoul stops at the first character it cannot use: "12x" gives 12 with used at 1 less than the
  // length, and is refused.
  if (used != text.size()) throw std::invalid_argument(std::string("not a number: ") + what);
  return value;
}

} // namespace

int main(int argc, char** argv) {
  try {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::uint32_t seed = 20120301;
    bool binary = false;
    std::vector<std::string> positional;
    // Options may stand anywhere among the arguments. A --seed without a value after it counts as
    // positional, so "disk 100 a.off --seed" has four and gets the usage text.
    for (std::size_t i = 0; i < args.size(); ++i) {
      if (args[i] == "--seed" && i + 1 < args.size())
        seed = std::uint32_t(number(args[++i], "the seed"));
      else if (args[i] == "--binary")
        binary = true;
      else
        positional.push_back(args[i]);
    }
    if (positional.size() != 3) {
      std::cerr << "usage: make-mesh SHAPE FACES FILE [--seed N] [--binary]\n"
                   "  SHAPE: disk, holes, sphere; FILE: .off, .obj, .ply\n";
      return 2;
    }
    const meshgen::Shape shape = meshgen::shapeFromName(positional[0]);
    const std::size_t faces = number(positional[1], "the number of faces");
    Output out(positional[2]);
    MeshWriter writer(out, formatOf(positional[2], binary));
    meshgen::generate(shape, faces, seed, writer);
    // Writes out the last partly filled buffer and reports a failure while it can still change the
    // exit code.
    out.close();
  } catch (const std::exception& e) {
    std::cerr << "make-mesh: " << e.what() << '\n';
    return 1;
  }
}
