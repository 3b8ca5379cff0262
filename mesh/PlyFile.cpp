#include "mesh/PlyFile.h"

#include <CGAL/IO/PLY/PLY_reader.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <type_traits>

#include <velmor/io/FormatError.h>

#include "mesh/MeshFileKept.h"
#include "mesh/MeshReading.h"
#include <velmor/io/TextOutput.h>

namespace vmr::mesh {
namespace {

using CGAL::IO::internal::PLY_element;
using CGAL::IO::internal::PLY_read_number;
using CGAL::IO::internal::PLY_read_typed_list;
using CGAL::IO::internal::PLY_read_typed_number;

// The reader's numbers are typed objects behind one interface; a
// property's type is found once, and each value read through its getter.
struct ScalarGetter {
  PlyType type;
  double (*value)(const PLY_read_number*);
};

template <typename T> double valueOf(const PLY_read_number* p) {
  return double(static_cast<const PLY_read_typed_number<T>*>(p)->buffer());
}

template <typename T, PlyType TYPE>
void tryScalar(const PLY_read_number* p, std::optional<ScalarGetter>& getter) {
  if (!getter && dynamic_cast<const PLY_read_typed_number<T>*>(p))
    getter = ScalarGetter{TYPE, valueOf<T>};
}

std::optional<ScalarGetter> scalarGetter(const PLY_read_number* p) {
  std::optional<ScalarGetter> getter;
  tryScalar<std::int8_t, PlyType::INT8>(p, getter);
  tryScalar<std::uint8_t, PlyType::UINT8>(p, getter);
  tryScalar<std::int16_t, PlyType::INT16>(p, getter);
  tryScalar<std::uint16_t, PlyType::UINT16>(p, getter);
  tryScalar<std::int32_t, PlyType::INT32>(p, getter);
  tryScalar<std::uint32_t, PlyType::UINT32>(p, getter);
  tryScalar<float, PlyType::FLOAT32>(p, getter);
  tryScalar<double, PlyType::FLOAT64>(p, getter);
  return getter;
}

// Appends a list of vertex numbers to corners; false for a negative one.
using CornersGetter = bool (*)(const PLY_read_number*, std::vector<Index>& corners);

template <typename T> bool appendCorners(const PLY_read_number* p, std::vector<Index>& corners) {
  for (const T v : static_cast<const PLY_read_typed_list<T>*>(p)->buffer()) {
    if constexpr (std::is_signed_v<T>)
      if (v < 0) return false;
    corners.push_back(Index(v));
  }
  return true;
}

template <typename T> void tryList(const PLY_read_number* p, CornersGetter& getter) {
  if (!getter && dynamic_cast<const PLY_read_typed_list<T>*>(p)) getter = appendCorners<T>;
}

CornersGetter cornersGetter(const PLY_read_number* p) {
  CornersGetter getter = nullptr;
  tryList<std::int8_t>(p, getter);
  tryList<std::uint8_t>(p, getter);
  tryList<std::int16_t>(p, getter);
  tryList<std::uint16_t>(p, getter);
  tryList<std::int32_t>(p, getter);
  tryList<std::uint32_t>(p, getter);
  return getter;
}

// The writer writes its own u and v in their place.
bool isTextureCoordinate(const std::string& name) {
  return name == "u" || name == "v" || name == "s" || name == "t" || name == "texture_u" ||
         name == "texture_v";
}

// What the reader keeps to itself: the byte order, and the comments and
// obj_info lines, read from the header's lines before the reader reads it.
void readHeaderLines(std::istream& in, const std::string& path, MeshFile& file, PlyKept& kept) {
  std::string line;
  if (!std::getline(in, line) || line.rfind("ply", 0) != 0)
    throw io::FormatError(path, 1, "does not start with \"ply\"");
  for (unsigned int number = 2; std::getline(in, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind("format ", 0) == 0) {
      file.binary = line.find("binary") != std::string::npos;
      kept.bigEndian = line.find("big_endian") != std::string::npos;
    } else if (line.rfind("comment", 0) == 0 || line.rfind("obj_info", 0) == 0) {
      kept.headerLines.append(line).push_back('\n');
    } else if (line == "end_header") {
      in.seekg(0);
      return;
    }
  }
  throw io::FormatError(path, 0, "has no end_header");
}

class PlyReader {
public:
  PlyReader(const std::string& path, std::istream& in, MeshFile& file, PlyKept& kept)
      : path(path), in(in), mesh(file.mesh), kept(kept) {}

  void read() {
    CGAL::IO::internal::PLY_reader reader(false);
    if (!reader.init(in)) throw io::FormatError(path, 0, "has a header that cannot be read");
    for (std::size_t i = 0; i < reader.number_of_elements(); ++i) {
      PLY_element& element = reader.element(i);
      if (element.name() == "vertex" || element.name() == "vertices")
        readVertices(element);
      else if (element.name() == "face" || element.name() == "faces")
        readFaces(element);
      else
        for (std::size_t j = 0; j < element.number_of_items(); ++j)
          readItem(element, element.name(), j);
    }
  }

private:
  void readItem(PLY_element& element, const std::string& name, std::size_t j) {
    for (std::size_t k = 0; k < element.number_of_properties(); ++k) {
      element.property(k)->get(in);
      if (in.fail())
        throw io::FormatError(path, 0, name + " " + std::to_string(j) + " cannot be read");
    }
  }

  // The element's scalar properties to keep, and their getters.
  std::vector<ScalarGetter> keptProperties(PLY_element& element, std::vector<PlyProperty>& into,
                                           std::vector<std::size_t>& at,
                                           const std::vector<std::size_t>& taken) {
    std::vector<ScalarGetter> getters;
    for (std::size_t k = 0; k < element.number_of_properties(); ++k) {
      const PLY_read_number* p = element.property(k);
      const std::optional<ScalarGetter> getter = scalarGetter(p);
      if (!getter || std::find(taken.begin(), taken.end(), k) != taken.end()) continue;
      into.push_back({p->name(), getter->type, {}});
      into.back().values.reserve(element.number_of_items());
      getters.push_back(*getter);
      at.push_back(k);
    }
    return getters;
  }

  void readVertices(PLY_element& element) {
    std::array<std::size_t, 3> axis{};
    std::array<ScalarGetter, 3> position{};
    const char* names[3] = {"x", "y", "z"};
    for (int a = 0; a < 3; ++a) {
      std::size_t k = 0;
      while (k < element.number_of_properties() && element.property(k)->name() != names[a])
        ++k;
      const std::optional<ScalarGetter> getter =
          k < element.number_of_properties() ? scalarGetter(element.property(k)) : std::nullopt;
      if (!getter) throw io::FormatError(path, 0, "its vertices have no x, y and z numbers");
      axis[a] = k;
      position[a] = *getter;
    }
    std::vector<std::size_t> at;
    const std::vector<ScalarGetter> getters = keptProperties(
        element, kept.vertexProperties, at, std::vector<std::size_t>(axis.begin(), axis.end()));
    const std::size_t first = kept.vertexProperties.size() - getters.size();
    mesh.points.reserve(mesh.points.size() + 3 * element.number_of_items());
    for (std::size_t j = 0; j < element.number_of_items(); ++j) {
      readItem(element, "vertex", j);
      for (int a = 0; a < 3; ++a)
        mesh.points.push_back(position[a].value(element.property(axis[a])));
      for (std::size_t p = 0; p < getters.size(); ++p)
        kept.vertexProperties[first + p].values.push_back(
            getters[p].value(element.property(at[p])));
    }
  }

  void readFaces(PLY_element& element) {
    std::size_t list = 0;
    CornersGetter corners = nullptr;
    for (; list < element.number_of_properties() && !corners; ++list) {
      const std::string& name = element.property(list)->name();
      if (name == "vertex_indices" || name == "vertex_index")
        corners = cornersGetter(element.property(list));
    }
    if (!corners)
      throw io::FormatError(path, 0, "its faces have no vertex_indices list of whole numbers");
    --list;
    std::vector<std::size_t> at;
    const std::vector<ScalarGetter> getters =
        keptProperties(element, kept.faceProperties, at, {list});
    const std::size_t first = kept.faceProperties.size() - getters.size();
    mesh.faceStart.reserve(mesh.faceStart.size() + element.number_of_items());
    for (std::size_t j = 0; j < element.number_of_items(); ++j) {
      readItem(element, "face", j);
      if (!corners(element.property(list), mesh.corners))
        throw io::FormatError(path, 0, "face " + std::to_string(j) + " names a negative vertex");
      mesh.faceStart.push_back(Index(mesh.corners.size()));
      for (std::size_t p = 0; p < getters.size(); ++p)
        kept.faceProperties[first + p].values.push_back(getters[p].value(element.property(at[p])));
    }
  }

  const std::string& path;
  std::istream& in;
  Mesh& mesh;
  PlyKept& kept;
};

} // namespace

MeshFile readPlyFile(const std::string& path) {
  MeshFile file;
  file.format = MeshFormat::PLY;
  auto kept = std::make_shared<MeshFile::Kept>();
  std::ifstream in = openMeshFile(path);
  readHeaderLines(in, path, file, kept->ply);
  PlyReader(path, in, file, kept->ply).read();
  file.kept = std::move(kept);
  checkMesh(file.mesh, path, ElementNumbering{});
  return file;
}

namespace {

const char* typeName(PlyType type) {
  static const char* const names[] = {"char", "uchar", "short", "ushort",
                                      "int",  "uint",  "float", "double"};
  return names[int(type)];
}

// A number's bytes, in the order asked for.
template <typename T> void putBinary(io::TextOutput& out, T value, bool bigEndian) {
  char bytes[sizeof(T)];
  std::memcpy(bytes, &value, sizeof(T));
  if (bigEndian != (std::endian::native == std::endian::big))
    std::reverse(bytes, bytes + sizeof(T));
  out << std::string_view(bytes, sizeof(T));
}

class PlyWriter {
public:
  PlyWriter(io::TextOutput& out, const PlyKept* kept, bool binary)
      : out(out), binary(binary), bigEndian(binary && kept && kept->bigEndian) {}

  // The first value of an ASCII line goes without a space before it.
  void value(PlyType type, double v, bool first = false) {
    if (binary) return binaryValue(type, v);
    if (!first) out << ' ';
    if (type == PlyType::FLOAT64)
      out.real(v);
    else if (type == PlyType::FLOAT32)
      out.real(double(float(v)));
    else if (v < 0)
      out << '-' << std::uint64_t(-v);
    else
      out << std::uint64_t(v);
  }
  void endItem() {
    if (!binary) out << '\n';
  }

private:
  void binaryValue(PlyType type, double v) {
    switch (type) {
    case PlyType::INT8:
      return putBinary(out, std::int8_t(v), bigEndian);
    case PlyType::UINT8:
      return putBinary(out, std::uint8_t(v), bigEndian);
    case PlyType::INT16:
      return putBinary(out, std::int16_t(v), bigEndian);
    case PlyType::UINT16:
      return putBinary(out, std::uint16_t(v), bigEndian);
    case PlyType::INT32:
      return putBinary(out, std::int32_t(v), bigEndian);
    case PlyType::UINT32:
      return putBinary(out, std::uint32_t(v), bigEndian);
    case PlyType::FLOAT32:
      return putBinary(out, float(v), bigEndian);
    case PlyType::FLOAT64:
      return putBinary(out, v, bigEndian);
    }
  }

  io::TextOutput& out;
  bool binary;
  bool bigEndian;
};

void writeHeader(io::TextOutput& out, const Mesh& mesh, const PlyKept* kept, bool binary,
                 PlyType cornerCount) {
  out << "ply\nformat "
      << (!binary                   ? "ascii"
          : kept && kept->bigEndian ? "binary_big_endian"
                                    : "binary_little_endian")
      << " 1.0\n";
  if (kept) out << kept->headerLines;
  out << "element vertex " << std::uint64_t(mesh.vertexCount())
      << "\nproperty double x\nproperty double y\nproperty double z\n";
  if (kept)
    for (const PlyProperty& p : kept->vertexProperties)
      if (!isTextureCoordinate(p.name))
        out << "property " << typeName(p.type) << ' ' << p.name << '\n';
  out << "property double u\nproperty double v\nelement face " << std::uint64_t(mesh.faceCount())
      << "\nproperty list " << typeName(cornerCount) << " int vertex_indices\n";
  if (kept)
    for (const PlyProperty& p : kept->faceProperties)
      out << "property " << typeName(p.type) << ' ' << p.name << '\n';
  out << "end_header\n";
}

} // namespace

void writePlyFile(io::TextOutput& out, const MeshFile& file, const MeshDisks& disks,
                  const std::vector<double>& uv) {
  const bool own = file.format == MeshFormat::PLY;
  const PlyKept* kept = own && file.kept ? &file.kept->ply : nullptr;
  const bool binary = own && file.binary;
  const Mesh& mesh = disks.mesh;
  std::size_t largest = 0;
  for (std::size_t f = 0; f < mesh.faceCount(); ++f)
    largest = std::max(largest, mesh.faceSize(f));
  const PlyType cornerCount = largest <= UINT8_MAX ? PlyType::UINT8 : PlyType::UINT32;
  writeHeader(out, mesh, kept, binary, cornerCount);
  PlyWriter writer(out, kept, binary);
  static const std::vector<PlyProperty> none;
  const std::vector<PlyProperty>& vertexProperties = kept ? kept->vertexProperties : none;
  const std::vector<PlyProperty>& faceProperties = kept ? kept->faceProperties : none;
  for (std::size_t i = 0; i < mesh.vertexCount(); ++i) {
    const std::size_t o = disks.original[i];
    for (int a = 0; a < 3; ++a)
      writer.value(PlyType::FLOAT64, file.mesh.points[3 * o + a], a == 0);
    for (const PlyProperty& p : vertexProperties)
      if (!isTextureCoordinate(p.name)) writer.value(p.type, p.values[o]);
    writer.value(PlyType::FLOAT64, uv[2 * i]);
    writer.value(PlyType::FLOAT64, uv[2 * i + 1]);
    writer.endItem();
  }
  for (std::size_t f = 0; f < mesh.faceCount(); ++f) {
    writer.value(cornerCount, double(mesh.faceSize(f)), true);
    for (const Index* v = mesh.faceBegin(f); v != mesh.faceEnd(f); ++v)
      writer.value(PlyType::INT32, double(*v));
    for (const PlyProperty& p : faceProperties)
      writer.value(p.type, p.values[f]);
    writer.endItem();
  }
}

} // namespace vmr::mesh
