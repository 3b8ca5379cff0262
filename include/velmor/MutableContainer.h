/// \file
/// One value per unsigned index (a node or edge id) plus a default that every
/// index not explicitly stored has.
///
/// The contents are held either dense (VECT: a deque of slots covering one
/// contiguous index range, grown at either end) or sparse (HASH: a hash map of
/// the non-default entries). Every write of a non-default value first runs a
/// density test that may switch the representation:
///
/// \code
///  vmr::MutableContainer<double> c;   // dense, empty, default 0
///  c.set(3, 1.5);                     // one slot, index 3
///  c.set(100000, 2.5);                // too sparse: switches to the map
///  c.get(7);                          // 0, the default
/// \endcode
///
/// Filler slots (added only to extend the dense range) hold the default that
/// was current when they were added; setDefault() does not change them.
/// For pointer-stored types every slot and map entry owns its own heap copy,
/// filler slots included, and the default is a copy of its own too.
///
/// A container is changed by one thread at a time; get() and the iterators
/// only read and may run side by side while nobody writes. get() allocates
/// nothing.
#ifndef VELMOR_MUTABLECONTAINER_H
#define VELMOR_MUTABLECONTAINER_H

#include <climits>
#include <deque>
#include <unordered_map>

#include <velmor/IteratorValue.h>
#include <velmor/StoredType.h>

namespace vmr {

template <typename TYPE> class MutableContainer {
  template <typename Tnode, typename Tedge, typename Tprop> friend class AbstractProperty;
  /// Lets a test reach states that the operations cannot produce.
  friend struct MutableContainerTestAccess;

public:
  MutableContainer();
  ~MutableContainer();

  /// Replaces the default: stored slots and entries keep their values and
  /// filler slots keep the old default's value; the count of non-default
  /// values is recounted against the new default (linear in the dense range
  /// or the number of entries).
  void setDefault(typename StoredType<TYPE>::ReturnedConstValue value);
  /// Every index takes value, which becomes the default; the container
  /// returns to an empty dense state.
  void setAll(typename StoredType<TYPE>::ReturnedConstValue value);
  /// Stores value at i, or erases i when value equals the default.
  void set(const unsigned int i, typename StoredType<TYPE>::ReturnedConstValue value);
  /// For pointer-stored types the result refers to the object the container
  /// holds: valid until the next change of the container.
  typename StoredType<TYPE>::ReturnedConstValue get(const unsigned int i) const;
  /// notDefault tells whether i is covered by a value that differs from the
  /// default.
  typename StoredType<TYPE>::ReturnedValue get(const unsigned int i, bool& notDefault) const;
  unsigned int numberOfNonDefaultValues() const;
  /// The indices whose value is (equal true) or is not (equal false) value;
  /// null when asked for the default with equal true, since indices holding
  /// the default are not stored. The caller deletes the iterator, which is
  /// valid until the next change of the container.
  Iterator<unsigned int>* findAll(typename StoredType<TYPE>::ReturnedConstValue value,
                                  bool equal = true) const;

private:
  using Value = typename StoredType<TYPE>::Value;
  using Slots = std::deque<Value>;
  using Entries = std::unordered_map<unsigned int, Value>;

  MutableContainer(const MutableContainer&) = delete;
  MutableContainer& operator=(const MutableContainer&) = delete;

  void vectset(const unsigned int i, Value value);
  void compress(unsigned int min, unsigned int max, unsigned int nbElements);
  void vecttohash();
  void hashtovect();
  IteratorValue* findAllValues(typename StoredType<TYPE>::ReturnedConstValue value,
                               bool equal = true) const;

  bool isDefault(const Value& v) const;
  void recountAfterDefaultChange();
  /// A copy of the current default for a slot of its own.
  Value cloneDefault() const;
  static void releaseAll(Slots& slots);
  static void releaseAll(Entries& entries);
  static void reportUnexpectedState(const char* signature);

  Slots* vData;
  Entries* hData;
  unsigned int minIndex;
  unsigned int maxIndex;
  Value defaultValue;
  /// A fixed underlying type (the one the compiler picks for these
  /// enumerators anyway) keeps any stored value a valid State, so that the
  /// checks for an impossible state are well defined.
  enum State : unsigned int { VECT = 0, HASH = 1 };
  State state;
  unsigned int elementInserted;
  double ratio;
  bool compressing;
};

} // namespace vmr

#include <velmor/cxx/MutableContainer.cxx>

#endif
