// A dense index of the graph's nodes, by which every flat array of the
// layout is laid out.
#ifndef VELMOR_TUTTE_FLAT_DENSEINDEX_H
#define VELMOR_TUTTE_FLAT_DENSEINDEX_H

#include <climits>
#include <vector>

#include <velmor/Graph.h>
#include <velmor/ParallelWalk.h>

namespace vmr::tutte {

// No node, class, unknown or part at this place of a flat array.
constexpr unsigned int NO_INDEX = UINT_MAX;

// Node id to dense index and back, in the order of nodeVector().
struct DenseIndex {
  vmr::FlatArray<unsigned int> position;
  std::vector<vmr::node> vMap;

  explicit DenseIndex(const vmr::Graph* graph)
      : position(vmr::denseIndex(graph->nodeVector())), vMap(graph->nodeVector()) {}
};

} // namespace vmr::tutte

#endif
