/*
 * Reads a PLY file into a mesh and writes a mesh with u and v back as PLY, carrying over scalar
 * properties, comments, obj_info lines and byte order that the mesh itself has no place for.
 * readPlyFile passes over the header twice: once for the lines CGAL does not hand on, then,
 * rewound, through CGAL, after which PlyReader walks the elements in file order. Property values
 * travel as double next to their PlyType, which holds each of PLY's number types exactly, so the
 * writer can narrow them again. In writePlyFile the body's values must follow the very order in
 * which writeHeader declares the properties.
 */
#include "mesh/PlyFile.h"

#include <CGAL/IO/PLY/PLY_reader.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <tuple>
#include <type_traits>

#include <velmor/io/FormatError.h>
#include <velmor/io/TextOutput.h>

#include "mesh/MeshFileKept.h"
#include "mesh/MeshReading.h"
#include "mesh/MeshText.h"

namespace vmr::mesh {
namespace {

using CGAL::IO::internal::PLY_element;
using CGAL::IO::internal::PLY_read_number;
using CGAL::IO::internal::PLY_read_typed_list;
using CGAL::IO::internal::PLY_read_typed_number;

// PLY's number types, for code written once for all of them.
template <typename T, PlyType TYPE> struct PlyNumber {
  using Type = T;
  static constexpr PlyType type = TYPE;
};
using PlyNumbers =
    std::tuple<PlyNumber<std::int8_t, PlyType::INT8>, PlyNumber<std::uint8_t, PlyType::UINT8>,
               PlyNumber<std::int16_t, PlyType::INT16>, PlyNumber<std::uint16_t, PlyType::UINT16>,
               PlyNumber<std::int32_t, PlyType::INT32>, PlyNumber<std::uint32_t, PlyType::UINT32>,
               PlyNumber<float, PlyType::FLOAT32>, PlyNumber<double, PlyType::FLOAT64>>;

// Calls visit with each of PLY's number types in turn until it returns
// true; false when it never does.
template <typename Visit> bool anyPlyNumber(Visit visit) {
  // The fold over || stops at the first true, so no later type is visited. Each number is an empty
  // object passed by value: the visitor takes the C++ type from decltype and the PlyType from its
  // static member.
  return std::apply([&](auto... number) { return (visit(number) || ...); }, PlyNumbers{});
}

// The reader's numbers are typed objects behind one interface; a
// property's type is found once, and each value read through its getter.
struct ScalarGetter {
  PlyType type;
  // Casts without a check, so it may be called only on the property it was found for, or on one of
  // the same type.
  double (*value)(const PLY_read_number*);
};

// The static_cast relies on scalarGetter having matched T by dynamic_cast before; here a wrong T
// would be undefined behaviour. Doing the costly test once per property keeps it out of the loop
// over items.
template <typename T> double valueOf(const PLY_read_number* p) {
  return double(static_cast<const PLY_read_typed_number<T>*>(p)->buffer());
}

// Gives nullopt for a list property, which callers use to tell lists from single numbers.
std::optional<ScalarGetter> scalarGetter(const PLY_read_number* p) {
  std::optional<ScalarGetter> getter;
  anyPlyNumber([&](auto number) {
    using T = typename decltype(number)::Type;
    if (!dynamic_cast<const PLY_read_typed_number<T>*>(p)) return false;
    getter = ScalarGetter{number.type, valueOf<T>};
    return true;
  });
  return getter;
}

// Appends a list of vertex numbers to corners; false for a negative one.
using CornersGetter = bool (*)(const PLY_read_number*, std::vector<Index>& corners);

// As with valueOf, cornersGetter must have matched T first. The numbers before a negative one have
// already been appended when this returns false, so the caller has to give up on the mesh, as
// readFaces does by throwing.
template <typename T> bool appendCorners(const PLY_read_number* p, std::vector<Index>& corners) {
  for (const T v : static_cast<const PLY_read_typed_list<T>*>(p)->buffer()) {
    if constexpr (std::is_signed_v<T>)
      if (v < 0) return false;
    corners.push_back(Index(v));
  }
  return true;
}

// The getter of a list of whole numbers, null for any other property.
CornersGetter cornersGetter(const PLY_read_number* p) {
  CornersGetter getter = nullptr;
  anyPlyNumber([&](auto number) {
    using T = typename decltype(number)::Type;
    // Lists of float or double are passed over, so their getter stays null and readFaces refuses
    // them as corners.
    if constexpr (std::is_integral_v<T>) {
      if (!dynamic_cast<const PLY_read_typed_list<T>*>(p)) return false;
      getter = appendCorners<T>;
      return true;
    }
    return false;
  });
  return getter;
}

// How a property is written in the text of an ASCII file: a number of its
// type, or a count and that many numbers of its type.
struct TextProperty {
  // The defaults also fill the shapes of a binary file, where they only keep the vector's length
  // and are not looked at.
  bool list = false;
  PlyType type = PlyType::FLOAT64;
};

// Tries the single numbers first, then the lists; for a list, type is that of its entries, not of
// its count.
TextProperty textProperty(const PLY_read_number* p) {
  if (const std::optional<ScalarGetter> scalar = scalarGetter(p)) return {false, scalar->type};
  TextProperty shape;
  anyPlyNumber([&](auto number) {
    using T = typename decltype(number)::Type;
    if (!dynamic_cast<const PLY_read_typed_list<T>*>(p)) return false;
    shape = TextProperty{true, number.type};
    return true;
  });
  return shape;
}

// A number of the text as the type holds it: a whole number wrapped into
// the type's range as a stream would read it, a float rounded once.
bool parseText(std::string_view word, PlyType type, double& value) {
  bool read = false;
  anyPlyNumber([&](auto number) {
    using T = typename decltype(number)::Type;
    // Returning false here only moves on to the next type. Once the type matches, the visit ends
    // with true whether or not the word could be parsed; that result is in read.
    if (number.type != type) return false;
    if constexpr (std::is_floating_point_v<T>) {
      // Parsed straight into T: going through double first would round a float twice and could end
      // on a neighbouring value.
      T real = 0;
      read = parseWhole(word, real);
      value = double(real);
    } else {
      // Parsed wide and then narrowed: for UINT8, 300 becomes 44 and -1 becomes 255.
      std::int64_t whole = 0;
      read = parseWhole(word, whole);
      value = double(T(whole));
    }
    return true;
  });
  return read;
}

// The writer writes its own u and v in their place.
bool isTextureCoordinate(const std::string& name) {
  // Applied to vertex properties in both the header and the body; using it in only one of them
  // would shift each later value against its declaration. The match is exact, so a property named
  // U is kept.
  return name == "u" || name == "v" || name == "s" || name == "t" || name == "texture_u" ||
         name == "texture_v";
}

// What the reader keeps to itself: the byte order, and the comments and
// obj_info lines, read from the header's lines before the reader reads it.
void readHeaderLines(std::istream& in, const std::string& path, MeshFile& file, PlyKept& kept) {
  TextLines lines(in, path);
  std::string_view line;
  if (!lines.next(line) || !line.starts_with("ply"))
    throw io::FormatError(path, 1, "does not start with \"ply\"");
  while (lines.next(line)) {
    // Files with CRLF line ends would otherwise never match end_header, and the kept comments
    // would be written back with a stray carriage return.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.starts_with("format ")) {
      // These two flags decide how the elements are read and in what byte order a binary file is
      // written again. The byte order is only recorded here; CGAL finds it for itself when
      // reading.
      file.binary = line.find("binary") != std::string_view::npos;
      kept.bigEndian = line.find("big_endian") != std::string_view::npos;
    } else if (line.starts_with("comment") || line.starts_with("obj_info")) {
      // Each line is stored with its newline, so writeHeader can put the whole string out as it
      // is.
      kept.headerLines.append(line).push_back('\n');
    } else if (line == "end_header") {
      // Reading ahead in a short file may have hit its end, and seekg does nothing on a stream in
      // a failed state, so the state is cleared first. CGAL's reader then finds the header from
      // its first byte.
      in.clear();
      in.seekg(0);
      return;
    }
  }
  throw io::FormatError(path, 0, "has no end_header");
}

// The elements after the header: binary ones by CGAL's reader, property
// by property; ASCII ones by our own scanner of the text, which is several
// times faster than the stream's number parser.
class PlyReader {
public:
  // file.binary must already be set by readHeaderLines, as it is copied into text here. The
  // references are kept, so path, in, file and kept have to outlive the reader.
  PlyReader(const std::string& path, std::istream& in, MeshFile& file, PlyKept& kept)
      : path(path), in(in), mesh(file.mesh), kept(kept), lines(in, path), text(!file.binary) {}

  void read() {
    // init reads the header from the same stream that lines draws on. Lines are first asked for in
    // nextWord, after init, so the text starts with the first element.
    CGAL::IO::internal::PLY_reader reader(false);
    if (!reader.init(in)) throw io::FormatError(path, 0, "has a header that cannot be read");
    for (std::size_t i = 0; i < reader.number_of_elements(); ++i) {
      PLY_element& element = reader.element(i);
      shapes.clear();
      for (std::size_t k = 0; k < element.number_of_properties(); ++k)
        shapes.push_back(text ? textProperty(element.property(k)) : TextProperty{});
      // readText stores by property number, so both vectors need a place for each property, lists
      // and single numbers alike.
      values.assign(element.number_of_properties(), 0);
      lists.resize(element.number_of_properties());
      // Elements of other names are still read item by item and then dropped: nothing in the file
      // tells where the next element starts, so it can be reached only by reading through them.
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
    for (std::size_t k = 0; k < element.number_of_properties(); ++k)
      if (!readProperty(element, k))
        throw io::FormatError(path, 0, name + " " + std::to_string(j) + " cannot be read");
  }

  // A binary value stays inside CGAL's property object until the next item overwrites it, while a
  // text value goes to values or lists. Either way it has to be used before the next readItem.
  bool readProperty(PLY_element& element, std::size_t k) {
    if (text) return readText(k);
    element.property(k)->get(in);
    return !in.fail();
  }

  // Property k of the item from the text, into values or lists.
  bool readText(std::size_t k) {
    // values[k] stays 0 for a list property, which does no harm since keptProperties leaves lists
    // out.
    if (!shapes[k].list) return parseText(nextWord(), shapes[k].type, values[k]);
    std::uint64_t count = 0;
    if (!parseWhole(nextWord(), count)) return false;
    // Emptied for each item, because the vector is reused from item to item.
    lists[k].clear();
    for (std::uint64_t i = 0; i < count; ++i) {
      double value = 0;
      if (!parseText(nextWord(), shapes[k].type, value)) return false;
      lists[k].push_back(value);
    }
    return true;
  }

  // The next word of the text, on this line or a later one.
  std::string_view nextWord() {
    for (;;) {
      // The qualified name is needed because this member hides the free function. An empty word
      // means the line is used up, so the next one is fetched; blank lines are skipped this way
      // and an item may span lines. An empty result means the text has ended.
      const std::string_view word = vmr::mesh::nextWord(line);
      if (!word.empty() || !lines.next(line)) return word;
    }
  }

  // The getter serves binary files only; for text the number was converted to the property's type
  // when it was parsed.
  double value(PLY_element& element, std::size_t k, const ScalarGetter& getter) const {
    return text ? values[k] : getter.value(element.property(k));
  }

  bool appendCorners(PLY_element& element, std::size_t k, CornersGetter corners) {
    if (!text) return corners(element.property(k), mesh.corners);
    // The entries are whole numbers of at most 32 bits, since readFaces has refused any other
    // list, so the trip through double loses nothing.
    for (const double v : lists[k]) {
      if (v < 0) return false;
      mesh.corners.push_back(Index(v));
    }
    return true;
  }

  // The element's scalar properties to keep, and their getters.
  std::vector<ScalarGetter> keptProperties(PLY_element& element, std::vector<PlyProperty>& into,
                                           std::vector<std::size_t>& at,
                                           const std::vector<std::size_t>& taken) {
    // The returned getters, the numbers added to at and the entries added to into run in parallel,
    // one for each property kept. Lists are skipped, so they are not written back.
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
      // Axes are found by name, so x, y and z may stand in any order and among other properties. k
      // ends at the number of properties when the name is missing, and that case and a list of
      // that name both give no getter.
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
    // Where this element's properties begin in kept, which already holds others if the file has an
    // earlier vertex element.
    const std::size_t first = kept.vertexProperties.size() - getters.size();
    mesh.points.reserve(mesh.points.size() + 3 * element.number_of_items());
    for (std::size_t j = 0; j < element.number_of_items(); ++j) {
      // The whole item is read before any value is taken, since the file stores the properties in
      // its own order, not as x, y, z and then the rest.
      readItem(element, "vertex", j);
      for (int a = 0; a < 3; ++a)
        mesh.points.push_back(value(element, axis[a], position[a]));
      for (std::size_t p = 0; p < getters.size(); ++p)
        kept.vertexProperties[first + p].values.push_back(value(element, at[p], getters[p]));
    }
  }

  void readFaces(PLY_element& element) {
    std::size_t list = 0;
    CornersGetter corners = nullptr;
    // The ++list still runs after the property that set corners, leaving list one too far: a match
    // at property 0 ends the loop with list at 1. The --list below takes it back. A property with
    // the right name but no whole numbers does not end the search.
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
      if (!appendCorners(element, list, corners))
        throw io::FormatError(path, 0, "face " + std::to_string(j) + " names a negative vertex");
      // The end of this face's corners is the next face's start: a triangle followed by a quad as
      // the first faces add 3 and 7.
      mesh.faceStart.push_back(Index(mesh.corners.size()));
      for (std::size_t p = 0; p < getters.size(); ++p)
        kept.faceProperties[first + p].values.push_back(value(element, at[p], getters[p]));
    }
  }

  const std::string& path;
  std::istream& in;
  Mesh& mesh;
  PlyKept& kept;
  TextLines lines;
  // What is left of the current text line; nextWord takes words off its front.
  std::string_view line;
  // Chooses between the two places an item's values can be: values and lists when true, CGAL's
  // property objects when false.
  bool text;
  // The current element's properties as the text writes them, and the
  // current item's values read from it.
  std::vector<TextProperty> shapes;
  std::vector<double> values;
  std::vector<std::vector<double>> lists;
};

} // namespace

// The order matters: readHeaderLines sets file.binary and rewinds the stream before PlyReader is
// built, and checkMesh runs last because a face element may come before the vertices it names.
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
  // Indexed by the enum's value, so the names must stay in PlyType's order. A property declared as
  // float32 is written back as float.
  static const char* const names[] = {"char", "uchar", "short", "ushort",
                                      "int",  "uint",  "float", "double"};
  return names[int(type)];
}

// A number's bytes, in the order asked for.
template <typename T> void putBinary(io::TextOutput& out, T value, bool bigEndian) {
  // The bytes are turned round only if the order asked for differs from the machine's: on a
  // little-endian one, the 32-bit number 1 is 01 00 00 00 and goes out big-endian as 00 00 00 01.
  char bytes[sizeof(T)];
  std::memcpy(bytes, &value, sizeof(T));
  if (bigEndian != (std::endian::native == std::endian::big))
    std::reverse(bytes, bytes + sizeof(T));
  out << std::string_view(bytes, sizeof(T));
}

// Writes an item's values one call at a time, as text or as bytes. It keeps no count of them, so
// the caller must give the values in the header's order and with its types, then call endItem.
class PlyWriter {
public:
  PlyWriter(io::TextOutput& out, const PlyKept* kept, bool binary)
      : out(out), binary(binary), bigEndian(binary && kept && kept->bigEndian) {}

  // The first value of an ASCII line goes without a space before it.
  void value(PlyType type, double v, bool first = false) {
    if (binary) return binaryValue(type, v);
    if (!first) out << ' ';
    // A whole number is written as a sign and an unsigned size, -5 as a minus and then 5; the
    // types have at most 32 bits, so the size fits in 64.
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
    // Binary items follow each other with nothing in between; the header's types alone tell where
    // one ends.
    if (!binary) out << '\n';
  }

private:
  // Kept properties were widened from this same type on reading, so narrowing them gives the
  // stored value back.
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

// Declares the properties in the order writePlyFile puts out their values: position, kept vertex
// properties, u and v, then for faces the corner list and the kept face properties. A change here
// needs the same change there. Positions are declared double whatever type the file read had.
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
  // Only a mesh that was read from PLY has properties and a binary form to carry over; one from
  // another format is written as plain ASCII.
  const bool own = file.format == MeshFormat::PLY;
  const PlyKept* kept = own && file.kept ? &file.kept->ply : nullptr;
  const bool binary = own && file.binary;
  const Mesh& mesh = disks.mesh;
  // A single count type serves all faces, so the largest decides: up to 255 corners fit a uchar,
  // and one face of 256 makes each count a uint.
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
    // Vertex i of the disks' mesh is a copy of the file's vertex o. A vertex with several copies
    // is written once for each, with the same position and properties from o but its own u and v
    // from i.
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
    // Indexed by f directly, which needs the disks' mesh to have the file's faces in the file's
    // order.
    for (const PlyProperty& p : faceProperties)
      writer.value(p.type, p.values[f]);
    writer.endItem();
  }
}

} // namespace vmr::mesh
