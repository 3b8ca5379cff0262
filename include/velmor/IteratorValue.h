/// \file
/// Iterators over the indices of a value container whose value equals, or
/// differs from, a given value.
///
/// They read the container's storage directly and are valid only until the
/// next change of the container: a write may grow the storage or switch its
/// representation and free what the iterator reads. The caller deletes them.
#ifndef VELMOR_ITERATORVALUE_H
#define VELMOR_ITERATORVALUE_H

#include <climits>
#include <deque>
#include <unordered_map>

#include <velmor/DataMem.h>
#include <velmor/Iterator.h>
#include <velmor/StoredType.h>

namespace vmr {

/// An index iterator that can also deliver the value at each index.
struct IteratorValue : public Iterator<unsigned int> {
  IteratorValue() = default;
  /// val must be a TypedValueContainer of the container's value type; its
  /// value receives the value at the current position. Returns the index and
  /// advances like next().
  virtual unsigned int nextValue(DataMem& val) = 0;
};

/// Dense storage: visits the slots of [minIndex, maxIndex] in increasing index
/// order, filler slots included.
template <typename TYPE> class IteratorVect : public IteratorValue {
public:
  using Storage = std::deque<typename StoredType<TYPE>::Value>;

  IteratorVect(const TYPE& value, bool equal, const Storage* vData, unsigned int minIndex)
      : _value(value), _equal(equal), _pos(minIndex), vData(vData), it(vData->begin()) {
    skipMismatches();
  }

  bool hasNext() override { return _pos != UINT_MAX && it != vData->end(); }

  unsigned int next() override {
    unsigned int index = _pos;
    advance();
    return index;
  }

  unsigned int nextValue(DataMem& val) override {
    static_cast<TypedValueContainer<TYPE>&>(val).value = StoredType<TYPE>::get(*it);
    return next();
  }

private:
  bool matches() const { return StoredType<TYPE>::equal(*it, _value) == _equal; }

  void skipMismatches() {
    while (it != vData->end() && !matches()) {
      ++it;
      ++_pos;
    }
  }

  void advance() {
    ++it;
    ++_pos;
    skipMismatches();
  }

  const TYPE _value;
  bool _equal;
  unsigned int _pos;
  const Storage* vData;
  typename Storage::const_iterator it;
};

/// Sparse storage: visits the map's entries in the map's own order, which
/// callers must not rely on.
template <typename TYPE> class IteratorHash : public IteratorValue {
public:
  using Storage = std::unordered_map<unsigned int, typename StoredType<TYPE>::Value>;

  IteratorHash(const TYPE& value, bool equal, const Storage* hData)
      : _value(value), _equal(equal), hData(hData), it(hData->begin()) {
    skipMismatches();
  }

  bool hasNext() override { return it != hData->end(); }

  unsigned int next() override {
    unsigned int index = it->first;
    advance();
    return index;
  }

  unsigned int nextValue(DataMem& val) override {
    static_cast<TypedValueContainer<TYPE>&>(val).value = StoredType<TYPE>::get(it->second);
    return next();
  }

private:
  bool matches() const { return StoredType<TYPE>::equal(it->second, _value) == _equal; }

  void skipMismatches() {
    while (it != hData->end() && !matches())
      ++it;
  }

  void advance() {
    ++it;
    skipMismatches();
  }

  const TYPE _value;
  bool _equal;
  const Storage* hData;
  typename Storage::const_iterator it;
};

} // namespace vmr

#endif
