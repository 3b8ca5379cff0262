// The edges around a node in the node's cyclic order, starting after a given
// edge: the step of a walk around a face.
#ifndef VELMOR_EDGEMAPITERATOR_H
#define VELMOR_EDGEMAPITERATOR_H

#include <cstddef>
#include <vector>

#include <velmor/GraphElements.h>
#include <velmor/Iterator.h>

namespace vmr {

class Graph;

// Reads n's cyclic (counter-clockwise) order in g once, at construction; the
// graph may change afterwards without affecting the walk. O(degree(n)).
class EdgeMapIterator : public Iterator<edge> {
public:
  // When e is a loop at n, which occurs twice around n, the walk starts after
  // its first occurrence. When e is not incident to n the walk is empty.
  EdgeMapIterator(const Graph* g, edge e, node n);

  // The edge that follows the one returned last (e, at first) in n's order,
  // wrapping around: e itself when n has degree 1. The invalid edge when the
  // walk is empty.
  edge next() override;
  // True until one full turn has been returned, ending with e.
  bool hasNext() override;

private:
  std::vector<edge> order;
  size_t position = 0;
  size_t left = 0;
};

} // namespace vmr

#endif
