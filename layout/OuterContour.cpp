/*
 * Walks the outer contours of a drawing and turns each walk into the list of its nodes, with the
 * distance along the contour at which each is first reached. walkContourOrders settles the edge
 * orders, walks, marks the fixed nodes and then measures; outerContour keeps only the nodes and
 * the problems met.
 */
#include <velmor/OuterContour.h>

#include <cmath>
#include <unordered_set>
#include <utility>

#include "tutte/contour/contourorders.h"
#include "tutte/contour/layoutinputs.h"

namespace vmr {

using namespace tutte;

namespace {

double distanceBetween(const Coord& a, const Coord& b) {
  return std::hypot(double(b.x()) - a.x(), double(b.y()) - a.y(), double(b.z()) - a.z());
}

} // namespace

namespace tutte {

std::vector<ContourOrder> contourOrders(const Graph* graph, const LayoutProperty* layout,
                                        const ContourWalks& walks) {
  std::vector<ContourOrder> orders(walks.count());
  // Shared by all walks, so a node that two walks pass is listed only in the first.
  std::unordered_set<unsigned int> seen;
  for (size_t k = 0; k < walks.count(); ++k) {
    ContourOrder& order = orders[k];
    for (const ContourStep* s = walks.begin(k); s != walks.end(k); ++s) {
      // A node takes the length walked before its step; a later visit adds length but no entry.
      // Four steps of 2 round a square give distances 0, 2, 4, 6 and length 8.
      if (seen.insert(s->from.id).second) {
        order.nodes.push_back(s->from);
        order.distance.push_back(order.length);
      }
      const node next = graph->otherEnd(s->e, s->from);
      order.length += distanceBetween(layout->getNodeValue(s->from), layout->getNodeValue(next));
    }
  }
  return orders;
}

std::vector<ContourOrder> walkContourOrders(Graph* graph, LayoutProperty* layout,
                                            BooleanProperty* fixed, EdgeOrders orders,
                                            ContourFacts& facts, ContourWalks& walks) {
  // Orders set from the drawing follow it: the walk needs no second look.
  if (orders == EdgeOrders::DRAWING) {
    // Must come before the walk, which follows the edge orders set here.
    layout->computeEmbedding(graph);
    walks = walkOuterContours(graph, layout, facts);
  } else {
    walks = outerContour(graph, layout, facts);
  }
  if (fixed != nullptr) markFixedNodes(graph, fixed, walks);
  return contourOrders(graph, layout, walks);
}

} // namespace tutte

OuterContour outerContour(Graph* graph, LayoutProperty* layout, BooleanProperty* fixed,
                          EdgeOrders orders) {
  ContourFacts facts;
  OuterContour contour;
  ContourWalks walks;
  for (ContourOrder& order : walkContourOrders(graph, layout, fixed, orders, facts, walks))
    contour.borders.push_back(std::move(order.nodes));
  contour.problems = facts.problems;
  return contour;
}

} // namespace vmr
