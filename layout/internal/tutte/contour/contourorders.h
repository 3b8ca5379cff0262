// The outer contour's walks as the layout places them on a circle: each
// walk's nodes with their distances along it.
#ifndef VELMOR_TUTTE_CONTOURORDERS_H
#define VELMOR_TUTTE_CONTOURORDERS_H

#include <vector>

#include <velmor/BooleanProperty.h>
#include <velmor/Graph.h>
#include <velmor/LayoutProperty.h>
#include <velmor/OuterContour.h>

#include "tutte/contour/contour.h"

namespace vmr::tutte {

// A contour walk's nodes, each at its first visit, with its distance from
// the start along the walk in three dimensions; length is the whole walk's.
struct ContourOrder {
  std::vector<node> nodes;
  std::vector<double> distance;
  double length = 0;
};

// The orders of the walks in layout, each from its own start.
std::vector<ContourOrder> contourOrders(const Graph* graph, const LayoutProperty* layout,
                                        const ContourWalks& walks);

// The orders of the walks around the outer contour of layout, each from its
// own start, after setting the graph's edge orders after layout as orders
// says; fixed, when not null, marks exactly the contour's nodes. What the
// walks met is counted in facts, and the walks are left in walks.
std::vector<ContourOrder> walkContourOrders(Graph* graph, LayoutProperty* layout,
                                            BooleanProperty* fixed, EdgeOrders orders,
                                            ContourFacts& facts, ContourWalks& walks);

} // namespace vmr::tutte

#endif
