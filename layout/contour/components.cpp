/*
 * Finds connected components by union-find over places in nodeVector(): the constructor merges the
 * ends of each edge, and root then gives a component's representative.
 */
#include "tutte/contour/components.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace vmr::tutte {

Components::Components(const Graph* graph) : up(graph->nodeCount()) {
  const std::vector<node>& nodes = graph->nodeVector();
  unsigned int idBound = 0;
  for (const node n : nodes)
    idBound = std::max(idBound, n.id + 1);
  place.resize(idBound);
  for (unsigned int i = 0; i < nodes.size(); ++i)
    place[nodes[i].id] = i;
  std::iota(up.begin(), up.end(), 0u);
  for (const edge e : graph->edgeVector()) {
    const std::pair<node, node>& ends = graph->endsOf(e);
    const unsigned int a = root(place[ends.first.id]), b = root(place[ends.second.id]);
    // The smaller root becomes the parent, so a representative is the smallest place in its
    // component.
    if (a != b) up[std::max(a, b)] = std::min(a, b);
  }
}

unsigned int Components::root(unsigned int v) {
  // Halves the path while climbing: with parents 3 to 2 to 1 to 0, v goes from 3 to 1 to 0.
  while (up[v] != v)
    v = up[v] = up[up[v]];
  return v;
}

} // namespace vmr::tutte
