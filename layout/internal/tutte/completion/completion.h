// The completion of the faces whose Tutte drawing may have no room: on a
// copy of the graph, each such inner face gets a ring of new nodes, one per
// corner, and a centre, so that the faces it leaves are triangles and every
// component whose outer face is fixed on a strictly convex polygon is drawn
// without crossings (Floater's theorem on convex combination maps). The
// solve runs on the copy; only the original nodes' positions come back.
#ifndef VELMOR_TUTTE_COMPLETION_H
#define VELMOR_TUTTE_COMPLETION_H

#include <memory>
#include <vector>

#include <velmor/BooleanProperty.h>
#include <velmor/Graph.h>
#include <velmor/NodePositions.h>
#include <velmor/ParallelWalk.h>
#include <velmor/SizeProperty.h>
#include <velmor/TutteLayout.h>

#include "tutte/contour/contour.h"

namespace vmr::tutte {

// The inner faces to complete, as separatingInnerFaces tells them: face k's
// corners, nodes by their place in nodeVector(), in walk order (a node may
// come twice), are corners[begins[k]] .. corners[begins[k + 1] - 1], and it
// lies in component[k]; componentOf gives each node's component, of
// components.
struct FacesToComplete {
  std::vector<unsigned int> corners, begins{0}, component;
  std::vector<unsigned int> componentOf;
  unsigned int components = 0;

  size_t count() const { return begins.size() - 1; }
};

// The faces of graph's orders to complete, each component's outer face the
// one on the right of its walk's first step; none for a component without
// a walk, and none at all when the orders, loops aside, are not planar.
FacesToComplete facesToComplete(const vmr::Graph* graph, const vmr::FlatArray<unsigned int>& place,
                                const ContourWalks& walks);

// The graph the solve runs on: the original's nodes in nodeVector() order
// and its edges in edgeVector() order, with their ends and cyclic orders,
// then the new nodes and edges; its start, fixed marks and weights are the
// original's, and for what was added the positions of the ring and the
// centre, free, and the mean weight of the component's edges.
struct CompletedGraph {
  std::unique_ptr<vmr::Graph> graph;
  vmr::NodePositions start, result;
  std::unique_ptr<vmr::BooleanProperty> fixed;
  std::unique_ptr<vmr::SizeProperty> weights;
  // The graph copied, and the copy of each of its nodes, by place in
  // nodeVector().
  const vmr::Graph* original = nullptr;
  std::vector<vmr::node> copies;
  vmr::Completion added;

  // The positions of the original nodes from result into the caller's.
  void copyBack(vmr::NodePositions& into) const;
};

// The completed copy of graph; null when no face needs completing.
std::unique_ptr<CompletedGraph> completedGraph(const vmr::Graph* graph,
                                               const vmr::NodePositions& start,
                                               const vmr::BooleanProperty* fixed,
                                               const vmr::SizeProperty* weights,
                                               const ContourWalks& walks);

} // namespace vmr::tutte

#endif
