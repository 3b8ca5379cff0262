/*
 * Walks once round the edges at a node in their cyclic order, starting after a given edge and
 * ending with that edge: from b in the order a, b, c it yields c, a, b.
 */
#include <velmor/EdgeMapIterator.h>

#include <climits>

#include <velmor/Graph.h>

namespace vmr {

EdgeMapIterator::EdgeMapIterator(const Graph* g, edge e, node n) {
  const unsigned int place = g->placeAround(e, n);
  if (place == UINT_MAX) return;
  order = &g->incidentEdgeVector(n);
  position = place;
  left = order->size();
}

edge EdgeMapIterator::next() {
  if (order == nullptr) return edge();
  position = position + 1 == order->size() ? 0 : position + 1;
  if (left > 0) --left;
  return (*order)[position];
}

bool EdgeMapIterator::hasNext() {
  return left > 0;
}

} // namespace vmr
