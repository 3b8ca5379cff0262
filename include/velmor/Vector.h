/// \file
/// Small fixed-size vectors: positions, sizes and 2D points.
#ifndef VELMOR_VECTOR_H
#define VELMOR_VECTOR_H

#include <array>
#include <cmath>
#include <cstddef>
#include <ostream>

namespace vmr {

/// SIZE components of TYPE; arithmetic is component-wise.
template <typename TYPE, size_t SIZE> class Vector {
public:
  Vector() : v{} {}
  /// Missing trailing components are zero: Coord(x, y) lies in the plane z = 0.
  template <typename... Args>
  requires(sizeof...(Args) >= 2 && sizeof...(Args) <= SIZE) Vector(Args... args)
      : v{static_cast<TYPE>(args)...} {}

  TYPE& operator[](size_t i) { return v[i]; }
  const TYPE& operator[](size_t i) const { return v[i]; }

  TYPE x() const { return v[0]; }
  TYPE y() const { return v[1]; }
  TYPE z() const requires(SIZE > 2) { return v[2]; }
  void setX(TYPE a) { v[0] = a; }
  void setY(TYPE a) { v[1] = a; }
  void setZ(TYPE a) requires(SIZE > 2) { v[2] = a; }

  /// Names for a Size: width, height, depth.
  TYPE width() const { return v[0]; }
  TYPE height() const { return v[1]; }
  TYPE depth() const requires(SIZE > 2) { return v[2]; }

  Vector& operator+=(const Vector& o) {
    for (size_t i = 0; i < SIZE; ++i)
      v[i] += o.v[i];
    return *this;
  }
  Vector& operator-=(const Vector& o) {
    for (size_t i = 0; i < SIZE; ++i)
      v[i] -= o.v[i];
    return *this;
  }
  Vector& operator*=(TYPE s) {
    for (size_t i = 0; i < SIZE; ++i)
      v[i] *= s;
    return *this;
  }
  Vector& operator/=(TYPE s) {
    for (size_t i = 0; i < SIZE; ++i)
      v[i] /= s;
    return *this;
  }
  friend Vector operator+(Vector a, const Vector& b) { return a += b; }
  friend Vector operator-(Vector a, const Vector& b) { return a -= b; }
  friend Vector operator*(Vector a, TYPE s) { return a *= s; }
  friend Vector operator/(Vector a, TYPE s) { return a /= s; }

  /// Exact comparison, component by component: a NaN equals nothing.
  bool operator==(const Vector& o) const {
    for (size_t i = 0; i < SIZE; ++i)
      if (!(v[i] == o.v[i])) return false;
    return true;
  }
  bool operator!=(const Vector& o) const { return !(*this == o); }
  /// Lexicographic, first component first, so that positions and sizes can
  /// be ordered and sorted like any scalar value.
  bool operator<(const Vector& o) const {
    for (size_t i = 0; i < SIZE; ++i) {
      if (v[i] < o.v[i]) return true;
      if (o.v[i] < v[i]) return false;
    }
    return false;
  }

  /// Euclidean length, computed in TYPE.
  TYPE norm() const {
    TYPE s = 0;
    for (size_t i = 0; i < SIZE; ++i)
      s += v[i] * v[i];
    return std::sqrt(s);
  }

  friend std::ostream& operator<<(std::ostream& os, const Vector& a) {
    os << '(';
    for (size_t i = 0; i < SIZE; ++i)
      os << (i ? "," : "") << a.v[i];
    return os << ')';
  }

private:
  std::array<TYPE, SIZE> v;
};

using Coord = Vector<float, 3>;
using Size = Vector<float, 3>;
using Vec2f = Vector<float, 2>;
using Vec2d = Vector<double, 2>;

} // namespace vmr

#endif
