/// \file
/// How a per-element value is held inside a value container and handed out.
///
/// Small values are held in place: a slot is the value itself and lookups
/// return copies. Larger values (positions, sizes, strings, vectors) are held
/// as an owned pointer to a heap copy: a slot is the pointer, lookups return
/// references to the pointed-to object, and the holder of a slot creates the
/// copy with clone() or defaultValue() and frees it with destroy().
///
/// Only the types listed at the end have traits; using another one is a
/// compile error rather than a silent choice of family.
#ifndef VELMOR_STOREDTYPE_H
#define VELMOR_STOREDTYPE_H

#include <string>
#include <vector>

#include <velmor/Vector.h>

namespace vmr {

template <typename TYPE> struct StoredInPlace {
  using RealType = TYPE;
  using Value = TYPE;
  using ReturnedValue = TYPE;
  using ReturnedConstValue = TYPE;

  enum { isPointer = 0 };

  static ReturnedValue get(const Value& v) { return v; }
  /// Plain ==: for floating types a NaN equals nothing, not even a NaN.
  static bool equal(const TYPE& a, const TYPE& b) { return a == b; }
  static Value clone(const TYPE& v) { return v; }
  static void destroy(Value) {}
  static Value defaultValue() { return TYPE(); }
};

template <typename TYPE> struct StoredOnHeap {
  using RealType = TYPE;
  using Value = TYPE*;
  using ReturnedValue = TYPE&;
  using ReturnedConstValue = const TYPE&;

  enum { isPointer = 1 };

  static ReturnedValue get(const Value& v) { return *v; }
  static bool equal(Value a, const TYPE& b) { return *a == b; }
  static bool equal(const TYPE& a, Value b) { return a == *b; }
  /// The caller owns the copy and frees it with destroy().
  static Value clone(const TYPE& v) { return new TYPE(v); }
  static void destroy(Value v) { delete v; }
  static Value defaultValue() { return new TYPE(); }
};

template <typename TYPE> struct StoredType;

template <> struct StoredType<bool> : StoredInPlace<bool> {};
template <> struct StoredType<double> : StoredInPlace<double> {};
template <> struct StoredType<int> : StoredInPlace<int> {};
template <> struct StoredType<unsigned int> : StoredInPlace<unsigned int> {};

/// Coord and Size are the same type, so this one line serves both.
template <> struct StoredType<Coord> : StoredOnHeap<Coord> {};
template <> struct StoredType<std::string> : StoredOnHeap<std::string> {};
template <> struct StoredType<std::vector<Coord>> : StoredOnHeap<std::vector<Coord>> {};
template <> struct StoredType<std::vector<double>> : StoredOnHeap<std::vector<double>> {};
template <> struct StoredType<std::vector<int>> : StoredOnHeap<std::vector<int>> {};
template <> struct StoredType<std::vector<bool>> : StoredOnHeap<std::vector<bool>> {};
template <> struct StoredType<std::vector<std::string>> : StoredOnHeap<std::vector<std::string>> {};

} // namespace vmr

#endif
