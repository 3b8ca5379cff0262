/*
 * Turns an edge list and each node's cyclic edge order into linked half-edges: edge k becomes 2k,
 * leaving its first end, and 2k + 1, leaving its second.
 */
#include "drawing/HalfEdgeMap.h"

namespace vmr::drawing {

HalfEdgeMap::HalfEdgeMap(unsigned int nodeCount,
                         const std::vector<std::pair<unsigned int, unsigned int>>& edges,
                         const Rotation& rotation)
    : target(2 * edges.size()), after(2 * edges.size()), before(2 * edges.size()),
      out(nodeCount, NONE), degree(nodeCount, 0) {
  for (std::size_t k = 0; k < edges.size(); ++k) {
    target[2 * k] = edges[k].second;
    target[2 * k + 1] = edges[k].first;
  }
  for (unsigned int v = 0; v < nodeCount; ++v) {
    const unsigned int begin = rotation.start[v], end = rotation.start[v + 1];
    // An isolated node keeps out at NONE and degree 0.
    if (begin == end) continue;
    auto halfEdge = [&](unsigned int i) {
      const unsigned int k = rotation.edges[i];
      // The ends are told apart by node number, so no edge may be a loop: both its places would
      // give 2k.
      return edges[k].first == v ? 2 * k : 2 * k + 1;
    };
    out[v] = halfEdge(begin);
    degree[v] = end - begin;
    for (unsigned int i = begin; i < end; ++i) {
      // The last half-edge wraps round to the first, so at a node of degree 1 it follows itself.
      const unsigned int h = halfEdge(i), g = halfEdge(i + 1 == end ? begin : i + 1);
      after[h] = g;
      before[g] = h;
    }
  }
}

} // namespace vmr::drawing
