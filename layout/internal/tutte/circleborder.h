// The circle border: each component's contour on a circle of its own, the
// circles set side by side in rows, as Border::CIRCLE says.
#ifndef VELMOR_TUTTE_CIRCLEBORDER_H
#define VELMOR_TUTTE_CIRCLEBORDER_H

#include <vector>

#include <velmor/Graph.h>
#include <velmor/LayoutProperty.h>
#include <velmor/TutteLayout.h>

#include "contour.h"

// A contour walk's nodes, each at its first visit, with its distance from
// the start along the walk in three dimensions; length is the whole walk's.
struct ContourOrder {
  std::vector<vmr::node> nodes;
  std::vector<double> distance;
  double length = 0;
};

// The orders of the walks in layout, each from its own start.
std::vector<ContourOrder> contourOrders(const vmr::Graph* graph, const vmr::LayoutProperty* layout,
                                        const ContourWalks& walks);

// Moves the drawing in layout as Border::CIRCLE says, the orders being those
// of layout's walks: each order's nodes onto its circle, spaced as spacing
// says, and the other nodes of its component moved and scaled with it, so
// that they start inside; the nodes alone in their component into a row
// below the circles. A component of two nodes or more without a walk stays
// where it is. Circles that would reach past the largest float are packed
// smaller, about the same centre.
void placeOnCircles(const vmr::Graph* graph, const std::vector<ContourOrder>& orders,
                    vmr::Spacing spacing, vmr::LayoutProperty* layout);

#endif
