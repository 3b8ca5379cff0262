/// \file
/// The for-each loop over an iterator, and the guard that deletes the
/// iterator however the loop is left.
///
/// \code
///  node n;
///  forEach (n, graph->allNodes()) {
///    if (done(n))
///      return;  // the iterator is deleted here too
///  }
/// \endcode
#ifndef VELMOR_FOREACH_H
#define VELMOR_FOREACH_H

#include <type_traits>

#include <velmor/Iterator.h>

namespace vmr {

/// Owns _it and deletes it when the guard goes out of scope: at the end of
/// the loop, on break, on return and when an exception passes.
template <typename T> struct _VMR_IT {
  explicit _VMR_IT(Iterator<T>* it) : _it(it) {}
  ~_VMR_IT() { delete _it; }

  _VMR_IT(const _VMR_IT&) = delete;
  _VMR_IT& operator=(const _VMR_IT&) = delete;

  Iterator<T>* _it;
};

/// When the guard's iterator has an element left, stores it in n and returns
/// true; otherwise returns false and leaves n alone.
template <typename T> bool _vmr_if_test(T& n, _VMR_IT<T>& _it) {
  if (!_it._it->hasNext()) return false;
  n = _it._it->next();
  return true;
}

} // namespace vmr

// element is an lvalue declared before the loop; it holds the last element
// yielded after the loop. Loops nest: an inner guard hides the outer one.
#define forEach(element, iteratorExpression)                                                       \
  for (vmr::_VMR_IT<std::remove_cvref_t<decltype(element)>> _it_foreach(iteratorExpression);       \
       vmr::_vmr_if_test(element, _it_foreach);)

#endif
