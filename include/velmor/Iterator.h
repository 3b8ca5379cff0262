/// \file
/// The iteration protocol of every walk over nodes, edges and element ids.
#ifndef VELMOR_ITERATOR_H
#define VELMOR_ITERATOR_H

namespace vmr {

/// Call hasNext(); only when it returned true call next(), which returns the
/// element and advances. Whoever offers a walk returns a new iterator and
/// whoever consumes it deletes it.
template <typename T> struct Iterator {
  Iterator() = default;
  virtual ~Iterator() = default;
  virtual T next() = 0;
  virtual bool hasNext() = 0;

  Iterator(const Iterator&) = delete;
  Iterator& operator=(const Iterator&) = delete;
};

} // namespace vmr

#endif
