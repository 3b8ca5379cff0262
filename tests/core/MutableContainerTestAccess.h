// What the container tests observe of a MutableContainer's inside: its
// representation, bounds and storage, and states no operation can produce.
#ifndef VELMOR_TESTS_MUTABLECONTAINERTESTACCESS_H
#define VELMOR_TESTS_MUTABLECONTAINERTESTACCESS_H

#include <climits>
#include <cstddef>
#include <ostream>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <velmor/MutableContainer.h>

namespace vmr {

struct MutableContainerTestAccess {
  static constexpr unsigned int Dense = 0;
  static constexpr unsigned int Sparse = 1;
  static constexpr unsigned int Impossible = 2;

  template <typename T> static unsigned int state(const MutableContainer<T>& c) { return c.state; }

  template <typename T> static void setState(MutableContainer<T>& c, unsigned int s) {
    c.state = static_cast<typename MutableContainer<T>::State>(s);
  }

  template <typename T> static double ratio(const MutableContainer<T>& c) { return c.ratio; }

  template <typename T>
  static typename MutableContainer<T>::Slots* denseStorage(const MutableContainer<T>& c) {
    return c.vData;
  }

  template <typename T>
  static typename StoredType<T>::Value defaultStorage(const MutableContainer<T>& c) {
    return c.defaultValue;
  }

  template <typename T>
  static IteratorValue* findAllValues(const MutableContainer<T>& c,
                                      typename StoredType<T>::ReturnedConstValue value,
                                      bool equal) {
    return c.findAllValues(value, equal);
  }

  // The indices whose value the container holds itself (every slot of the
  // dense range, or every map entry) rather than through its default.
  template <typename T>
  static std::vector<unsigned int> coveredIndices(const MutableContainer<T>& c) {
    std::vector<unsigned int> indices;
    if (c.state == MutableContainer<T>::HASH) {
      for (const auto& entry : *c.hData)
        indices.push_back(entry.first);
    } else if (c.minIndex != UINT_MAX) {
      for (unsigned int i = c.minIndex; i <= c.maxIndex; ++i)
        indices.push_back(i);
    }
    return indices;
  }

  // Exactly one storage exists, and a dense one has one slot per index of
  // its range.
  template <typename T> static bool storageConsistent(const MutableContainer<T>& c) {
    if (c.state == MutableContainer<T>::HASH) return c.hData != nullptr && c.vData == nullptr;
    if (c.vData == nullptr || c.hData != nullptr) return false;
    if (c.minIndex == UINT_MAX) return c.maxIndex == UINT_MAX && c.vData->empty();
    return c.vData->size() == std::size_t(c.maxIndex - c.minIndex) + 1;
  }

  // Representation, bounds, count of non-default values and number of slots
  // or entries, compared as one.
  struct Shape {
    unsigned int state;
    unsigned int minIndex;
    unsigned int maxIndex;
    unsigned int count;
    std::size_t stored;

    bool operator==(const Shape&) const = default;
    friend std::ostream& operator<<(std::ostream& os, const Shape& s) {
      return os << (s.state == Dense    ? "dense"
                    : s.state == Sparse ? "sparse"
                                        : "impossible")
                << " [" << s.minIndex << ", " << s.maxIndex << "] count " << s.count << ", "
                << s.stored << " stored";
    }
  };

  template <typename T> static Shape shape(const MutableContainer<T>& c) {
    std::size_t stored = c.state == MutableContainer<T>::HASH ? c.hData->size() : c.vData->size();
    return {c.state, c.minIndex, c.maxIndex, c.elementInserted, stored};
  }
};

} // namespace vmr

// Runs check(c, partner, representation) on a container holding first at
// index 2 and second at a partner index: 4 (dense over [2, 4], 3 a filler
// slot), then 400 (sparse).
template <typename T, typename Check>
void withBothRepresentations(const T& first, const T& second, Check check) {
  using Access = vmr::MutableContainerTestAccess;
  for (auto [partner, representation] :
       {std::pair{4u, Access::Dense}, std::pair{400u, Access::Sparse}}) {
    SCOPED_TRACE(partner);
    vmr::MutableContainer<T> c;
    c.set(2, first);
    c.set(partner, second);
    ASSERT_EQ(Access::state(c), representation);
    check(c, partner, representation);
  }
}

#endif
