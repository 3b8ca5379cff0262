// The layout's inputs as the library finds them: the edge weights, and the
// fixed nodes taken from the outer contour of the initial drawing.
#ifndef VELMOR_TUTTE_LAYOUTINPUTS_H
#define VELMOR_TUTTE_LAYOUTINPUTS_H

#include <list>
#include <string>
#include <utility>

#include <velmor/BooleanProperty.h>
#include <velmor/Graph.h>
#include <velmor/LayoutProperty.h>
#include <velmor/PlanarityTest.h>
#include <velmor/SizeProperty.h>

#include "contour.h"

// The "weights" property; created with (1, 1, 0) on every edge when the
// graph has none. Null when "weights" holds another type.
inline vmr::SizeProperty* edgeWeights(vmr::Graph* graph) {
  if (graph->hasProperty("weights")) return graph->getProperty<vmr::SizeProperty>("weights");
  vmr::SizeProperty* weights = graph->getProperty<vmr::SizeProperty>("weights");
  weights->setAllEdgeValue(vmr::Size(1, 1, 0));
  return weights;
}

namespace layoutinputs {

inline std::string missing(const std::string& plugin, const std::string& what, const char* type) {
  return plugin + ": " + what + " is not a " + type;
}

} // namespace layoutinputs

// Marks exactly the ends of the contour edges.
inline void markFixedNodes(vmr::Graph* graph, vmr::BooleanProperty* sel,
                           const std::list<vmr::edge>& contour) {
  sel->setAllNodeValue(false);
  for (const vmr::edge e : contour) {
    const std::pair<vmr::node, vmr::node>& ends = graph->endsOf(e);
    sel->setNodeValue(ends.first, true);
    sel->setNodeValue(ends.second, true);
  }
}

// The graph's edge orders are set after l when they do not form a planar
// map, then the ends of the outer contour of l are marked in sel, and only
// they. Returns the contour's edges in walk order.
inline std::list<vmr::edge> fixOuterContour(vmr::Graph* graph, vmr::LayoutProperty* l,
                                            vmr::BooleanProperty* sel) {
  if (!vmr::PlanarityTest::isPlanarEmbedding(graph)) l->computeEmbedding(graph);
  std::list<vmr::edge> contour = findContours(graph, l);
  markFixedNodes(graph, sel, contour);
  return contour;
}

#endif
