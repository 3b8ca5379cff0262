/// \file
/// The outer contour of a drawing as tutteLayout fixes it, found without a
/// layout: each connected component's contour nodes in order, and what the
/// walk around them met.
///
/// \code
///  const vmr::OuterContour contour = vmr::outerContour(graph, layout, &fixed);
///  if (contour.problems.any()) ...
///  const vmr::DrawingReport report =
///      vmr::reportOnDrawing(graph, layout, &fixed, nullptr, contour.borders);
/// \endcode
#ifndef VELMOR_OUTERCONTOUR_H
#define VELMOR_OUTERCONTOUR_H

#include <vector>

#include <velmor/ContourProblems.h>
#include <velmor/Graph.h>

namespace vmr {

class BooleanProperty;
class LayoutProperty;

/// Which edge orders the contour walk follows.
enum class EdgeOrders {
  /// The graph's, set after the drawing only when they do not form a
  /// planar map.
  GRAPH,
  /// Every node's edges counter-clockwise in the drawing, set before the
  /// walk (LayoutProperty::computeEmbedding): the contour of the drawing a
  /// user sees, whatever order the graph was built in.
  DRAWING
};

/// A drawing's outer contour.
struct OuterContour {
  /// Each component's contour nodes, each once, in contour order, the
  /// component of the lowest node first; components of one node have none.
  std::vector<std::vector<node>> borders;
  /// What the contour walk met.
  ContourProblems problems;
};

/// The outer contour of the drawing in layout, walked as tutteLayout walks
/// it with FixedNodes::OUTER_CONTOUR.
///
/// \param graph the graph drawn; its edge orders are set after layout as
///        orders says, and the contour edges are turned into a directed
///        cycle.
/// \param layout the drawing; its positions are only read.
/// \param fixed when given, marks exactly the contour's nodes, replacing
///        what it held.
/// \param orders the edge orders the walk follows.
/// \return the contour's nodes and the walk's problems.
/// \pre layout and fixed belong to graph.
/// \complexity O(N + E), and O(N + E) more for each node order set.
OuterContour outerContour(Graph* graph, LayoutProperty* layout, BooleanProperty* fixed = nullptr,
                          EdgeOrders orders = EdgeOrders::GRAPH);

} // namespace vmr

#endif
