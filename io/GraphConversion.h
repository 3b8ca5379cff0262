/// \file
/// Between a GraphDocument and the graph store.
///
/// \code
///  vmr::io::BuiltGraph built = vmr::io::buildGraph(doc);
///  vmr::NodePositions result(built.graph.get());
///  ... lay out from built.positions into result, or from the graph's
///  ... "viewLayout" into a LayoutProperty, in single precision ...
///  vmr::io::updateDocument(doc, *built.graph, built.mapping, result, fixedMarks);
///  vmr::io::writeDocument(out, doc, format);
/// \endcode
#ifndef VELMOR_IO_GRAPHCONVERSION_H
#define VELMOR_IO_GRAPHCONVERSION_H

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <velmor/Graph.h>
#include <velmor/NodePositions.h>

#include "GraphDocument.h"

namespace vmr {
class BooleanProperty;
class LayoutProperty;
} // namespace vmr

namespace vmr::io {

/// Which graph element stands for which document element, both ways.
struct GraphMapping {
  /// Document index -> graph element.
  std::vector<node> nodes;
  std::vector<edge> edges;
  /// Graph element's id -> document index (a document holds fewer than
  /// 2^32 elements, as the graph does).
  std::vector<std::uint32_t> nodeIndex;
  std::vector<std::uint32_t> edgeIndex;

  std::size_t indexOf(node n) const { return nodeIndex[n.id]; }
  std::size_t indexOf(edge e) const { return edgeIndex[e.id]; }
};

/// A graph built from a document, with the way back to it.
struct BuiltGraph {
  /// The graph, owning its properties.
  std::unique_ptr<Graph> graph;
  /// Which graph element stands for which document element.
  GraphMapping mapping;
  /// Every node's x and y in the document's double precision, which
  /// "viewLayout" holds rounded to floats.
  NodePositions positions;
  /// Every document node had both x and y. Nodes without a position are at
  /// (0, 0) in positions and (0, 0, 0) in "viewLayout".
  bool allNodesPositioned = false;
};

/// One node per document node, one edge per document edge (loops and parallel
/// edges kept), in document order. Positions go to BuiltGraph::positions
/// and, rounded to floats, to the graph's "viewLayout" at z = 0. Weights go
/// to "weights": an edge's width is its weight seen from the source
/// (source_weight, else weight, else 1), its height the weight seen from the
/// target (target_weight, else weight, else 1); "weights" is created only
/// when some edge has a weight. The document must be valid as the readers
/// leave it.
/// \param document the graph read from a file.
/// \return the graph, which element stands for which, and whether every
///         node had a position.
/// \pre Node ids are unique and both ends of every edge are indices of
///      nodes, as the readers leave it.
/// \complexity O(N + E).
BuiltGraph buildGraph(const GraphDocument& document);

/// Puts the graph's layout back into the document: each mapped node's x / y
/// from layout, and its fixed mark from fixed when given. A coordinate that
/// layout leaves as the document had it (to single precision) keeps the
/// document's own digits; a moved one is written as the shortest decimal of
/// its float. Ids, labels and every other attribute are kept; edge
/// routes drawn for the old positions (DOT edge pos and label positions, GML
/// bends) are dropped, since they no longer meet their nodes.
/// \param document what is written back.
/// \param graph the graph built from document.
/// \param mapping what buildGraph returned with graph.
/// \param layout the positions to write.
/// \param fixed the fixed marks to write; null leaves the document's own.
/// \complexity O(N + E).
void updateDocument(GraphDocument& document, const Graph& graph, const GraphMapping& mapping,
                    const LayoutProperty& layout, const BooleanProperty* fixed = nullptr);

/// As above, from positions in double precision, each written as it is: a
/// node the layout kept where the document had it keeps the document's own
/// value to the last bit.
void updateDocument(GraphDocument& document, const Graph& graph, const GraphMapping& mapping,
                    const NodePositions& positions, const BooleanProperty* fixed = nullptr);

/// As above, by document index, for a run that let the graph go before
/// writing: node i of the document at positions[i], its fixed mark fixed[i].
/// \pre positions and fixed hold one value per node of the document.
void updateDocument(GraphDocument& document, std::span<const Vec2d> positions,
                    const std::vector<bool>& fixed);

} // namespace vmr::io

#endif
