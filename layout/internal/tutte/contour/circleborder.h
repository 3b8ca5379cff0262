// The circle border: each component's contour on a circle of its own, the
// circles set side by side in rows, as Border::CIRCLE says.
#ifndef VELMOR_TUTTE_CIRCLEBORDER_H
#define VELMOR_TUTTE_CIRCLEBORDER_H

#include <vector>

#include <velmor/Graph.h>
#include <velmor/NodePositions.h>
#include <velmor/TutteLayout.h>

#include "tutte/contour/contourorders.h"

namespace vmr::tutte {

// Moves the drawing in layout as Border::CIRCLE says, the orders being those
// of layout's walks: each order's nodes onto its circle, spaced as spacing
// says, and the other nodes of its component moved and scaled with it, so
// that they start inside; the nodes alone in their component into a row
// below the circles. A component of two nodes or more without a walk stays
// where it is. Circles that would reach past the largest float are packed
// smaller, about the same centre.
void placeOnCircles(const vmr::Graph* graph, const std::vector<ContourOrder>& orders,
                    vmr::Spacing spacing, vmr::NodePositions& layout);

} // namespace vmr::tutte

#endif
