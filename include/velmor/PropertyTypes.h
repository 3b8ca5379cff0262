/// \file
/// Value-type traits of the typed properties: for each value type, the stored
/// type, its default, and its binary and text forms.
///
/// Every trait offers the same static helpers, so that one property template
/// serves all of them:
/// \code
///  RealType                      the type of one node or edge value
///  defaultValue()                the value of an element that holds none
///  valueSize()                   bytes of the binary form, 0 when it varies
///  writeb(os, v) / readb(is, v)  binary form on a byte stream
///  write(os, v) / read(is, v)    text form on a character stream
///  toString(v) / fromString(v, text)
/// \endcode
/// Every reader leaves v untouched and returns false when it cannot read a
/// whole value.
///
/// Text forms: a double as a default-formatted stream writes it ("0.1",
/// "1e+06"); a boolean as "true" or "false"; a point or a size as
/// "(x,y,z)"; the bends of an edge as "((x,y,z),(x,y,z))", "()" when there
/// are none.
#ifndef VELMOR_PROPERTYTYPES_H
#define VELMOR_PROPERTYTYPES_H

#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include <velmor/Vector.h>

namespace vmr {

/// The binary form of a value without indirections: its in-memory bytes, in
/// the machine's byte order, with no header and no length.
template <typename T> struct RawBytesType {
  using RealType = T;
  static unsigned int valueSize() { return sizeof(T); }
  static void writeb(std::ostream& os, const T& v) {
    os.write(reinterpret_cast<const char*>(&v), sizeof(T));
  }
  static bool readb(std::istream& is, T& v) {
    T read;
    is.read(reinterpret_cast<char*>(&read), sizeof(T));
    if (is.fail()) return false;
    v = read;
    return true;
  }
};

struct DoubleType : public RawBytesType<double> {
  static double defaultValue() { return 0.0; }
  /// Six significant digits, fixed or exponent form, under the global locale.
  static void write(std::ostream& os, const double& v);
  /// Whatever a C++ stream reads as a double, and every text write() gives,
  /// "inf", "-inf", "nan" and "-nan" included; what follows it is left on the
  /// stream.
  static bool read(std::istream& is, double& v);
  static std::string toString(const double& v);
  /// The text must hold one double and nothing else but blanks.
  static bool fromString(double& v, const std::string& s);
};

struct BooleanType {
  using RealType = bool;
  static bool defaultValue() { return false; }
  static unsigned int valueSize() { return 1; }
  /// One byte, 0 or 1; a reader takes any non-zero byte as true.
  static void writeb(std::ostream& os, const bool& v);
  static bool readb(std::istream& is, bool& v);
  static void write(std::ostream& os, const bool& v);
  /// Skips blanks, then reads one word, which must be "true" or "false".
  static bool read(std::istream& is, bool& v);
  static std::string toString(const bool& v);
  /// With prefixOnly false the text holds the word and nothing else but
  /// blanks; with prefixOnly true whatever follows the word is ignored.
  static bool fromString(bool& v, const std::string& s, bool prefixOnly = false);
};

/// Points and sizes are the same three-float vector and share their forms.
/// A text must hold exactly one value, with blanks allowed around the numbers
/// and the punctuation.
struct Vec3fType : public RawBytesType<Coord> {
  static void write(std::ostream& os, const Coord& v);
  /// "(x,y,z)", each component read as DoubleType::read reads a double,
  /// within a float's range, so that every text write() gives reads back.
  static bool read(std::istream& is, Coord& v);
  static std::string toString(const Coord& v);
  static bool fromString(Coord& v, const std::string& s);
};

struct PointType : public Vec3fType {
  static Coord defaultValue() { return Coord(); }
};

/// A unit size, so that an element without a size of its own is still drawn.
struct SizeType : public Vec3fType {
  static Size defaultValue() { return Size(1, 1, 0); }
};

/// The bends of an edge. The binary form varies in length: the number of
/// points as an unsigned 32-bit integer, then the raw bytes of each point.
struct LineType {
  using RealType = std::vector<Coord>;
  static RealType defaultValue() { return RealType(); }
  static unsigned int valueSize() { return 0; }
  static void writeb(std::ostream& os, const RealType& v);
  static bool readb(std::istream& is, RealType& v);
  static void write(std::ostream& os, const RealType& v);
  static bool read(std::istream& is, RealType& v);
  static std::string toString(const RealType& v);
  static bool fromString(RealType& v, const std::string& s);
};

} // namespace vmr

#endif
