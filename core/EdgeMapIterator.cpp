#include <velmor/EdgeMapIterator.h>

#include <algorithm>

#include <velmor/Graph.h>

namespace vmr {

EdgeMapIterator::EdgeMapIterator(const Graph* g, edge e, node n) {
  Iterator<edge>* incident = g->incidentEdges(n);
  while (incident->hasNext())
    order.push_back(incident->next());
  delete incident;
  const auto first = std::find(order.begin(), order.end(), e);
  if (first == order.end()) {
    order.clear();
    return;
  }
  position = first - order.begin();
  left = order.size();
}

edge EdgeMapIterator::next() {
  if (order.empty()) return edge();
  position = (position + 1) % order.size();
  if (left > 0) --left;
  return order[position];
}

bool EdgeMapIterator::hasNext() {
  return left > 0;
}

} // namespace vmr
