/// \file
/// What a straight-line drawing of a graph gets right and wrong, cheaply
/// enough to be told after every layout: the pairs of edges that cross, the
/// nodes drawn on one spot, whether the border is convex, how far the free
/// nodes are from their barycentres, and the parts of the graph that nothing
/// holds in place.
///
/// \code
///  const vmr::DrawingReport report = vmr::reportOnDrawing(graph, result, fixed, weights,
///                                                          outcome.borders);
///  if (report.crossingPairs > 0) ...
/// \endcode
#ifndef VELMOR_DRAWING_DRAWINGREPORT_H
#define VELMOR_DRAWING_DRAWINGREPORT_H

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include <velmor/Graph.h>

namespace vmr {

class BooleanProperty;
class LayoutProperty;
class NodePositions;
class SizeProperty;

/// Counting crossings stops once a thread has tested this many candidate pairs
/// of edges per edge of the graph: a drawing folded onto itself, or long edges
/// lying across one another by the thousand, could otherwise take time
/// quadratic in the edges. The edges of a node of many edges (a wheel's or a
/// star's spokes) are candidates only for the edges that lie in their
/// direction, so that such drawings are counted in full.
constexpr std::size_t CANDIDATES_PER_EDGE = 64;

/// The most edges of a graph whose edge orders are not planar that the report
/// tests for planarity: the test it uses grows faster than the graph, and on
/// larger graphs it would take longer than the layout it reports on.
constexpr std::size_t PLANARITY_TEST_EDGES = std::size_t(1) << 17;

/// The most pairs of crossing edges a report lists: enough to show where a
/// drawing goes wrong, few enough to draw.
constexpr std::size_t CROSSINGS_LISTED = 1000;

/// What one drawing gets right and wrong.
struct DrawingReport {
  /// Pairs of edges that meet other than at a common end, or overlap along a
  /// common end; loops, edges between the same two nodes and edges whose
  /// ends share a position are left out.
  std::size_t crossingPairs = 0;
  /// False when counting stopped early (see CANDIDATES_PER_EDGE):
  /// crossingPairs is then what was found by then.
  bool crossingsCounted = true;
  /// The crossing pairs themselves, up to CROSSINGS_LISTED of them, each
  /// pair once, sorted; with more, which ones are listed depends on how the
  /// threads shared the edges.
  std::vector<std::pair<edge, edge>> crossingEdges;
  /// Nodes whose position some other node has too.
  std::size_t nodesSharingAPosition = 0;
  /// Whether every component's border polygon turns one way only, once
  /// around, with an area; empty without a border of three nodes or more.
  std::optional<bool> borderConvex;
  /// The largest distance of a free node from the weighted barycentre of its
  /// neighbours, over the longer side of the drawing's bounding box (0 for a
  /// drawing of no size); free nodes without a barycentre are left out.
  double largestResidual = 0;
  /// Connected parts of the graph of more than one node without a fixed node.
  std::size_t partsWithoutFixedNode = 0;
  /// Whether the graph is planar, whatever its drawing; empty, and
  /// connectivity 0, when the graph's edge orders do not form a planar map
  /// and it has more than PLANARITY_TEST_EDGES edges, whose planarity test
  /// would take far longer than the layout.
  std::optional<bool> planar = true;
  /// The least vertex connectivity of the graph's components of two nodes or
  /// more, at most 3: 1 when one has a cut vertex, 2 when one has a
  /// separation pair, 3 when every one is 3-connected (or has three nodes or
  /// fewer, which no pair separates); 0 without such a component. Loops and
  /// parallel edges do not count. For a graph that is not planar, a
  /// 2-connected component of four nodes or more counts 3 only when taking
  /// out each of its nodes in turn leaves it 2-connected, which is tested
  /// while the nodes tested times the graph's nodes and edges stay within
  /// 2^24 (some 2,000 nodes of a graph of mean degree 6); beyond, it counts 2.
  unsigned int connectivity = 0;
};

/// The report on a drawing.
///
/// \param graph the graph drawn.
/// \param layout the drawing.
/// \param fixed marks the fixed nodes.
/// \param weights the edges' weights as the layout weighs them; null takes
///        the graph's "weights", as tutteLayout does, and weighs every edge
///        (1, 1) when the graph has no "weights" that is a SizeProperty.
/// \param borders each component's border nodes in order (none when there
///        is no border).
/// \return what the drawing gets right and wrong.
/// \complexity O((N + E) log E) for a drawing of short edges and edges fanning
///             out from a few nodes; at most CANDIDATES_PER_EDGE segment tests
///             per edge on each thread. Its walks take the threads a layout's
///             set-up would take (fewer on a busy machine), the crossing count
///             one per 64k edges, as many as the OpenMP runtime allows.
DrawingReport reportOnDrawing(const Graph* graph, const LayoutProperty* layout,
                              const BooleanProperty* fixed, const SizeProperty* weights,
                              const std::vector<std::vector<node>>& borders);

/// As above, of a drawing in double precision.
DrawingReport reportOnDrawing(const Graph* graph, const NodePositions& layout,
                              const BooleanProperty* fixed, const SizeProperty* weights,
                              const std::vector<std::vector<node>>& borders);

/// The pairs of edges of a drawing that cross.
struct CrossingCount {
  /// As DrawingReport::crossingPairs.
  std::size_t pairs = 0;
  /// As DrawingReport::crossingsCounted.
  bool counted = true;
};

/// The crossings of a drawing, counted as reportOnDrawing counts them: of a
/// starting drawing, say, to set beside the report on the layout.
///
/// \complexity As reportOnDrawing's crossing count.
CrossingCount countCrossings(const Graph* graph, const LayoutProperty* layout);

/// As above, of a drawing in double precision.
CrossingCount countCrossings(const Graph* graph, const NodePositions& layout);

} // namespace vmr

#endif
