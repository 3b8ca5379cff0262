#include <velmor/PropertyTypes.h>

#include <cctype>
#include <cstdint>
#include <limits>
#include <sstream>

namespace vmr {

namespace {

template <typename Traits> std::string textOf(const typename Traits::RealType& v) {
  std::ostringstream oss;
  Traits::write(oss, v);
  return oss.str();
}

// True when nothing but blanks is left on the stream.
bool atEnd(std::istream& is) {
  is >> std::ws;
  return is.eof();
}

// A text holding one value and nothing else but blanks.
template <typename Traits> bool parseWhole(typename Traits::RealType& v, const std::string& s) {
  std::istringstream iss(s);
  typename Traits::RealType read;
  if (!Traits::read(iss, read) || !atEnd(iss)) return false;
  v = read;
  return true;
}

// Skips blanks and reads c.
bool expect(std::istream& is, char c) {
  char read;
  return (is >> read) && read == c;
}

// The stream writes infinities and not-a-numbers as "inf", "-inf", "nan"
// and "-nan" but reads none of them, so the sign and those words are read
// here and only the digits are left to the stream.
template <typename Real> bool readReal(std::istream& is, Real& v) {
  is >> std::ws;
  const bool negative = is.peek() == '-';
  if (negative || is.peek() == '+') is.get();
  Real read;
  if (std::isalpha(is.peek())) {
    std::string word;
    while (std::isalpha(is.peek()))
      word += static_cast<char>(is.get());
    if (word == "inf")
      read = std::numeric_limits<Real>::infinity();
    else if (word == "nan")
      read = std::numeric_limits<Real>::quiet_NaN();
    else
      return false;
  } else if (!std::isdigit(is.peek()) && is.peek() != '.') {
    return false;
  } else if (!(is >> read)) {
    return false;
  }
  v = negative ? -read : read;
  return true;
}

} // namespace

void DoubleType::write(std::ostream& os, const double& v) {
  os << v;
}

bool DoubleType::read(std::istream& is, double& v) {
  return readReal(is, v);
}

std::string DoubleType::toString(const double& v) {
  return textOf<DoubleType>(v);
}

bool DoubleType::fromString(double& v, const std::string& s) {
  return parseWhole<DoubleType>(v, s);
}

void BooleanType::writeb(std::ostream& os, const bool& v) {
  const char byte = v ? 1 : 0;
  os.write(&byte, 1);
}

// Through a char, so that a stray byte never becomes an invalid bool.
bool BooleanType::readb(std::istream& is, bool& v) {
  char byte;
  is.read(&byte, 1);
  if (is.fail()) return false;
  v = byte != 0;
  return true;
}

void BooleanType::write(std::ostream& os, const bool& v) {
  os << (v ? "true" : "false");
}

bool BooleanType::read(std::istream& is, bool& v) {
  is >> std::ws;
  std::string word;
  while (std::isalpha(is.peek()))
    word += static_cast<char>(is.get());
  if (word != "true" && word != "false") return false;
  v = word == "true";
  return true;
}

std::string BooleanType::toString(const bool& v) {
  return textOf<BooleanType>(v);
}

bool BooleanType::fromString(bool& v, const std::string& s, bool prefixOnly) {
  if (!prefixOnly) return parseWhole<BooleanType>(v, s);
  std::istringstream iss(s);
  return read(iss, v);
}

void Vec3fType::write(std::ostream& os, const Coord& v) {
  os << v;
}

bool Vec3fType::read(std::istream& is, Coord& v) {
  Coord read;
  if (!expect(is, '(')) return false;
  for (size_t i = 0; i < 3; ++i)
    if ((i > 0 && !expect(is, ',')) || !readReal(is, read[i])) return false;
  if (!expect(is, ')')) return false;
  v = read;
  return true;
}

std::string Vec3fType::toString(const Coord& v) {
  return textOf<Vec3fType>(v);
}

bool Vec3fType::fromString(Coord& v, const std::string& s) {
  return parseWhole<Vec3fType>(v, s);
}

void LineType::writeb(std::ostream& os, const RealType& v) {
  const std::uint32_t count = static_cast<std::uint32_t>(v.size());
  os.write(reinterpret_cast<const char*>(&count), sizeof(count));
  for (const Coord& c : v)
    Vec3fType::writeb(os, c);
}

// Point by point, so that a corrupt count fails at the end of the stream
// instead of reserving memory for points that are not there.
bool LineType::readb(std::istream& is, RealType& v) {
  std::uint32_t count;
  is.read(reinterpret_cast<char*>(&count), sizeof(count));
  if (is.fail()) return false;
  RealType read;
  for (std::uint32_t i = 0; i < count; ++i) {
    Coord c;
    if (!Vec3fType::readb(is, c)) return false;
    read.push_back(c);
  }
  v = std::move(read);
  return true;
}

void LineType::write(std::ostream& os, const RealType& v) {
  os << '(';
  for (size_t i = 0; i < v.size(); ++i)
    os << (i ? "," : "") << v[i];
  os << ')';
}

bool LineType::read(std::istream& is, RealType& v) {
  if (!expect(is, '(')) return false;
  RealType read;
  is >> std::ws;
  char separator = ',';
  if (is.peek() == ')') separator = static_cast<char>(is.get());
  while (separator == ',') {
    Coord c;
    if (!Vec3fType::read(is, c) || !(is >> separator)) return false;
    read.push_back(c);
  }
  if (separator != ')') return false;
  v = std::move(read);
  return true;
}

std::string LineType::toString(const RealType& v) {
  return textOf<LineType>(v);
}

bool LineType::fromString(RealType& v, const std::string& s) {
  return parseWhole<LineType>(v, s);
}

} // namespace vmr
