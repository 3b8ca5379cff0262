/// \file
/// Node and edge handles: an id into the graph store, nothing else.
#ifndef VELMOR_GRAPHELEMENTS_H
#define VELMOR_GRAPHELEMENTS_H

#include <climits>
#include <functional>

namespace vmr {

/// One template serves both handles; the tag keeps nodes and edges distinct
/// types so that one is never passed where the other is expected.
template <typename Tag> struct ElementHandle {
  /// All bits set: the handle of no element. Value containers use the same
  /// value to mark that no index is covered.
  unsigned int id;

  ElementHandle() : id(UINT_MAX) {}
  explicit ElementHandle(unsigned int j) : id(j) {}

  bool isValid() const { return id != UINT_MAX; }
  bool operator==(const ElementHandle o) const { return id == o.id; }
  bool operator!=(const ElementHandle o) const { return id != o.id; }
  bool operator<(const ElementHandle o) const { return id < o.id; }
};

struct NodeTag {};
struct EdgeTag {};

using node = ElementHandle<NodeTag>;
using edge = ElementHandle<EdgeTag>;

} // namespace vmr

/// Handles key the unordered containers by their id.
/// \cond
template <typename Tag> struct std::hash<vmr::ElementHandle<Tag>> {
  size_t operator()(const vmr::ElementHandle<Tag> h) const { return h.id; }
};
/// \endcond

#endif
