/// \file
/// The edges around a node in the node's cyclic order, starting after a given
/// edge: the step of a walk around a face.
#ifndef VELMOR_EDGEMAPITERATOR_H
#define VELMOR_EDGEMAPITERATOR_H

#include <cstddef>
#include <vector>

#include <velmor/GraphElements.h>
#include <velmor/Iterator.h>

namespace vmr {

class Graph;

/// Reads n's cyclic (counter-clockwise) order in g where it lies, so that a
/// step costs O(1) however many edges n has; valid until g changes.
class EdgeMapIterator : public Iterator<edge> {
public:
  /// When e is a loop at n, which occurs twice around n, the walk starts after
  /// its first occurrence. When e is not incident to n the walk is empty.
  EdgeMapIterator(const Graph* g, edge e, node n);

  /// The edge that follows the one returned last (e, at first) in n's order,
  /// wrapping around: e itself when n has degree 1. The invalid edge when the
  /// walk is empty.
  edge next() override;
  /// True until one full turn has been returned, ending with e.
  bool hasNext() override;

private:
  const std::vector<edge>* order = nullptr;
  size_t position = 0;
  size_t left = 0;
};

} // namespace vmr

#endif
