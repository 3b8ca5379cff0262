// The outer contour of a drawing, found by walking around its outer face.
#ifndef VELMOR_TUTTE_CONTOUR_H
#define VELMOR_TUTTE_CONTOUR_H

#include <cstddef>
#include <list>
#include <vector>

#include <velmor/ContourProblems.h>
#include <velmor/Graph.h>
#include <velmor/LayoutProperty.h>

namespace vmr::tutte {

// One step of a walk: an edge and the node the walk leaves it from.
struct ContourStep {
  vmr::edge e;
  vmr::node from;
};

// The walks around the outer faces of a drawing's components: walk k is
// steps[begins[k]] .. steps[begins[k + 1] - 1], so begins has one entry
// more than there are walks.
struct ContourWalks {
  std::vector<ContourStep> steps;
  std::vector<std::size_t> begins;

  std::size_t count() const { return begins.empty() ? 0 : begins.size() - 1; }
  const ContourStep* begin(std::size_t k) const { return steps.data() + begins[k]; }
  const ContourStep* end(std::size_t k) const { return steps.data() + begins[k + 1]; }
};

// The problems a walk meets, counted and listed in order.
struct ContourFacts {
  vmr::ContourProblems problems;

  void coincidingNeighbour();
  void isolatedLowestNode();
  void inconsistentOrder();
  void missingEdge();
};

// The walks findContours takes, one per connected component of two nodes
// or more, the lowest component first, with what they met counted in
// facts; every edge met is turned as findContours turns it.
ContourWalks walkOuterContours(vmr::Graph* graph, vmr::LayoutProperty* layout, ContourFacts& facts);

// The walks of walkOuterContours, no edge turned: given fixed nodes keep
// the edges' directions, which tell the sides of their weights.
ContourWalks outerFaceWalks(vmr::Graph* graph, vmr::LayoutProperty* layout, ContourFacts& facts);

// The edges around the outer face of the drawing in layout, in walk order,
// one walk per connected component of two nodes or more, the lowest
// component first: from the component's lowest node along the edge that
// leaves it most to the right, then at every node along the edge that
// follows the incoming one in the node's counter-clockwise order, passing
// loops, until the walk is about to take its first edge again. A bridge or
// a pendant edge is listed twice, and a cut vertex at the start is passed
// once per block. When a walk cannot be the outer face (it encloses a
// negative area or misses the component's leftmost, rightmost or highest
// node) and the orders of its nodes do not follow layout, the orders are
// set from layout and the walks begin again. Every edge met is turned so
// that its source is the node the walk last left it from. Empty when the
// graph has fewer than two nodes or no walk can begin.
std::list<vmr::edge> findContours(vmr::Graph* graph, vmr::LayoutProperty* layout);

// The first edge, in a's incidence order, whose other end is b; invalid
// when there is none.
vmr::edge findEdge(vmr::Graph* graph, const vmr::node a, const vmr::node b);

// Makes a the source of e.
void updateEdge(vmr::Graph* graph, const vmr::edge e, const vmr::node a);

} // namespace vmr::tutte

#endif
