// Walks over a graph's elements split over threads, and the flat arrays they
// fill.
#ifndef VELMOR_CORE_PARALLELWALK_H
#define VELMOR_CORE_PARALLELWALK_H

#include <algorithm>
#include <climits>
#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace vmr {

// Below this many elements, starting the threads costs more than the walk.
constexpr size_t PARALLEL_WALK_FROM = size_t(1) << 12;

// Grows a vector without initialising the new elements (of a type without a
// constructor): the arrays of a big graph are then first written, and their
// pages first touched, by the threads that fill them, instead of being
// zeroed on one thread beforehand, which costs as much as filling them.
// Whoever grows one writes every new element before reading it.
template <typename T> class FillLater : public std::allocator<T> {
public:
  template <typename U> struct rebind { using other = FillLater<U>; };

  FillLater() = default;
  template <typename U> FillLater(const FillLater<U>&) noexcept {}

  template <typename U> void construct(U* p) noexcept { ::new (static_cast<void*>(p)) U; }
  template <typename U, typename... Args> void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
};

template <typename T> using FlatArray = std::vector<T, FillLater<T>>;

// An array with every element set to value, set over the threads.
template <typename T> FlatArray<T> filledArray(const size_t size, const T value) {
  FlatArray<T> array(size);
  const long count = long(size);
#pragma omp parallel for schedule(static) if (size >= PARALLEL_WALK_FROM)
  for (long i = 0; i < count; ++i)
    array[i] = value;
  return array;
}

// The position in elements of an id, NOT_INDEXED for an id of none.
constexpr unsigned int NOT_INDEXED = UINT_MAX;

// Element id to position in elements (nodes or edges), for every id below
// the array's size: one more than the largest id.
template <typename T> FlatArray<unsigned int> denseIndex(const std::vector<T>& elements) {
  const long count = long(elements.size());
  const bool parallel = size_t(count) >= PARALLEL_WALK_FROM;
  unsigned int idBound = 0;
#pragma omp parallel for reduction(max : idBound) if (parallel)
  for (long i = 0; i < count; ++i)
    idBound = std::max(idBound, elements[i].id + 1);
  FlatArray<unsigned int> index = filledArray(idBound, NOT_INDEXED);
#pragma omp parallel for if (parallel)
  for (long i = 0; i < count; ++i)
    index[elements[i].id] = unsigned(i);
  return index;
}

} // namespace vmr

#endif
