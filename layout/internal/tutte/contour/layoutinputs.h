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

#include "tutte/contour/contour.h"

namespace vmr::tutte {

// The "weights" property; created with (1, 1, 0) on every edge when the
// graph has none. Null when "weights" holds another type.
inline vmr::SizeProperty* edgeWeights(vmr::Graph* graph) {
  if (graph->hasProperty("weights")) return graph->getProperty<vmr::SizeProperty>("weights");
  vmr::SizeProperty* weights = graph->getProperty<vmr::SizeProperty>("weights");
  weights->setAllEdgeValue(vmr::Size(1, 1, 0));
  return weights;
}

namespace layoutinputs {

inline std::string missing(const std::string& what, const char* type) {
  return what + " is not a " + type;
}

} // namespace layoutinputs

// Marks exactly the ends of the contour edges.
inline void markFixedNodes(vmr::Graph* graph, vmr::BooleanProperty* sel,
                           const ContourWalks& contour) {
  sel->setAllNodeValue(false);
  for (const ContourStep& s : contour.steps) {
    const std::pair<vmr::node, vmr::node>& ends = graph->endsOf(s.e);
    sel->setNodeValue(ends.first, true);
    sel->setNodeValue(ends.second, true);
  }
}

// The outer contour of l, its walk's problems counted in facts (and
// printed when facts says so), after setting the graph's edge orders after
// l when they do not form a planar map.
inline ContourWalks outerContour(vmr::Graph* graph, vmr::LayoutProperty* l, ContourFacts& facts) {
  if (!vmr::PlanarityTest::isPlanarEmbedding(graph)) l->computeEmbedding(graph);
  return walkOuterContours(graph, l, facts);
}

// The walks of outerContour, no edge turned, for given fixed nodes.
inline ContourWalks outerFaces(vmr::Graph* graph, vmr::LayoutProperty* l, ContourFacts& facts) {
  if (!vmr::PlanarityTest::isPlanarEmbedding(graph)) l->computeEmbedding(graph);
  return outerFaceWalks(graph, l, facts);
}

// The ends of the outer contour of l marked in sel, and only they, its
// walk's problems printed as the plug-ins print them. Returns the walks.
inline ContourWalks fixOuterContour(vmr::Graph* graph, vmr::LayoutProperty* l,
                                    vmr::BooleanProperty* sel) {
  ContourFacts facts;
  ContourWalks contour = outerContour(graph, l, facts);
  markFixedNodes(graph, sel, contour);
  return contour;
}

} // namespace vmr::tutte

#endif
