// The flat arrays of the relaxation.
#ifndef VELMOR_TUTTE_FLATARRAY_H
#define VELMOR_TUTTE_FLATARRAY_H

#include <memory>
#include <new>
#include <utility>
#include <vector>

// Grows a vector without initialising the new elements (of a type without a
// constructor): the arrays of a big graph are then first written by the
// threads that fill them, instead of being zeroed on one thread beforehand,
// which costs as much as filling them. Whoever grows one writes every new
// element before reading it.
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

#endif
