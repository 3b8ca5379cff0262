// The connected components of a graph, found by union-find over its edges.
#ifndef VELMOR_TUTTE_COMPONENTS_H
#define VELMOR_TUTTE_COMPONENTS_H

#include <vector>

#include <velmor/Graph.h>

namespace vmr::tutte {

// Each node by its place in nodeVector(); valid until the graph changes.
class Components {
public:
  explicit Components(const vmr::Graph* graph);

  // The place of the component's representative.
  unsigned int root(unsigned int v);
  unsigned int rootOf(vmr::node n) { return root(place[n.id]); }

private:
  // Node id -> place.
  std::vector<unsigned int> place;
  std::vector<unsigned int> up;
};

} // namespace vmr::tutte

#endif
