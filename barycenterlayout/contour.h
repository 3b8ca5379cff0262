// The outer contour of a drawing, found by walking around its outer face.
#ifndef BARYCENTERLAYOUT_CONTOUR_H
#define BARYCENTERLAYOUT_CONTOUR_H

#include <list>

#include <velmor/Graph.h>
#include <velmor/LayoutProperty.h>

// The edges around the outer face of the drawing in layout, in walk order:
// from the lowest node along the edge that leaves it most to the right, then
// at every node along the edge that follows the incoming one in the node's
// counter-clockwise order, until the walk is back at the lowest node. A
// bridge or a pendant edge is listed twice. Every edge met is turned so that
// its source is the node the walk last left it from. Empty when the graph
// has fewer than two nodes or the walk cannot begin. Messages go to
// standard output.
std::list<vmr::edge> findContours(vmr::Graph* graph, vmr::LayoutProperty* layout);

// The first edge, in a's incidence order, whose other end is b; invalid
// when there is none.
vmr::edge findEdge(vmr::Graph* graph, const vmr::node a, const vmr::node b);

// Makes a the source of e.
void updateEdge(vmr::Graph* graph, const vmr::edge e, const vmr::node a);

#endif
