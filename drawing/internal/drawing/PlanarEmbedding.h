// A planar embedding of a simple graph by the left-right planarity test, in
// time linear in the graph, with flat arrays and no recursion, so that a
// path of millions of nodes costs no stack. Internal to velmor-drawing.
#ifndef VELMOR_DRAWING_PLANAREMBEDDING_H
#define VELMOR_DRAWING_PLANAREMBEDDING_H

#include <optional>
#include <utility>
#include <vector>

namespace vmr::drawing {

// The cyclic order of the edges around every node, as indices into the edge
// list: node v's edges are edges[start[v]] .. edges[start[v + 1] - 1], in one
// rotational sense that is the same at every node.
struct Rotation {
  std::vector<unsigned int> start;
  std::vector<unsigned int> edges;
};

// The rotation of a plane drawing of the graph with nodes 0 .. nodeCount-1
// and those edges, or nullopt when it has none. The edges must be simple: no
// loops, no edge twice, both ends below nodeCount. Any number of components.
std::optional<Rotation>
planarEmbedding(unsigned int nodeCount,
                const std::vector<std::pair<unsigned int, unsigned int>>& edges);

} // namespace vmr::drawing

#endif
