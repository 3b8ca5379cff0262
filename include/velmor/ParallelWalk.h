// Walks over a graph's elements split over threads, and the flat arrays they
// fill.
#ifndef VELMOR_CORE_PARALLELWALK_H
#define VELMOR_CORE_PARALLELWALK_H

#include <cstddef>
#include <memory>

namespace vmr {

// Below this many elements, starting the threads costs more than the walk.
constexpr size_t PARALLEL_WALK_FROM = size_t(1) << 12;

// An array left for its user to fill, so that its pages are first touched by
// the threads that fill it rather than zeroed on one thread beforehand.
template <typename T> std::unique_ptr<T[]> arrayToFill(const size_t size) {
  return std::make_unique_for_overwrite<T[]>(size);
}

// An array with every element set to value, set over the threads.
template <typename T> std::unique_ptr<T[]> filledArray(const size_t size, const T value) {
  std::unique_ptr<T[]> array = arrayToFill<T>(size);
  const long count = long(size);
#pragma omp parallel for schedule(static) if (size >= PARALLEL_WALK_FROM)
  for (long i = 0; i < count; ++i)
    array[i] = value;
  return array;
}

} // namespace vmr

#endif
