/*
 * Turns a laid-out graph into the drawing that the pictures and the page show. graphDrawing comes
 * first, while the document is still held, since ids, labels and edge ends are copied from it;
 * markDrawing adds the report's findings later. Both speak in document indices, so position, id
 * and mark number i concern the same node.
 */
#include "GraphPictures.h"

#include <algorithm>
#include <string>

namespace vmr::tools {
namespace {

// The words beside a node: the file's label, else the name igraph gives
// every node it writes, else the id.
const std::string& caption(const io::DocumentNode& n) {
  // A label wins even when empty, while an empty or non-string name is passed over.
  if (n.label) return *n.label;
  for (const io::Attribute& a : n.attributes)
    if (a.name == "name" && a.type == io::AttributeType::String && !a.value.empty()) return a.value;
  return n.id;
}

} // namespace

std::vector<std::string> captions(const io::GraphDocument& document) {
  std::vector<std::string> words;
  words.reserve(document.nodes.size());
  for (const io::DocumentNode& n : document.nodes)
    words.push_back(caption(n));
  return words;
}

io::Drawing graphDrawing(const ToolOptions& o, const io::GraphDocument& document,
                         const io::BuiltGraph& b, const NodePositions& layout,
                         const BooleanProperty& fixed) {
  io::Drawing d;
  const std::size_t count = b.mapping.nodes.size();
  // Above the limit AUTO leaves the labels empty; IDS has no such limit.
  const bool labelled = o.labels == LabelChoice::AUTO && count <= io::AUTO_LABELLED_NODES;
  d.positions.reserve(count);
  d.fixed.reserve(count);
  d.ids.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const node n = b.mapping.nodes[i];
    d.positions.emplace_back(singlePrecision(layout[n].x()), singlePrecision(layout[n].y()));
    d.fixed.push_back(fixed.getNodeValue(n));
    d.ids.push_back(document.nodes[i].id);
  }
  if (labelled)
    d.labels = captions(document);
  else if (o.labels == LabelChoice::IDS)
    d.labels = d.ids;
  // The store may hold an edge the other way round (a contour's edges are
  // turned to run around it): the picture names it as the file does.
  d.edges.reserve(document.edges.size());
  d.arrows.reserve(document.edges.size());
  for (const io::DocumentEdge& e : document.edges) {
    d.edges.emplace_back(e.source, e.target);
    // An edge's own direction outranks the document's.
    d.arrows.push_back(e.directed.value_or(document.directed));
  }
  return d;
}

void markDrawing(io::Drawing& d, const DrawingReport& report, const io::BuiltGraph& b,
                 const std::vector<std::vector<node>>& borders) {
  io::DrawingMarks& marks = d.marks;
  for (const auto& [e, f] : report.crossingEdges) {
    // The smaller index goes first, so edges 7 and 3 become (3, 7) whichever way the report pairs
    // them.
    const auto i = unsigned(b.mapping.indexOf(e)), j = unsigned(b.mapping.indexOf(f));
    marks.crossings.emplace_back(std::min(i, j), std::max(i, j));
  }
  std::sort(marks.crossings.begin(), marks.crossings.end());
  // With 5 pairs counted but 3 listed, the marks are incomplete.
  marks.crossingsComplete =
      report.crossingsCounted && report.crossingEdges.size() == report.crossingPairs;
  // Compares the drawing's single-precision positions, and only when the report found nodes
  // sharing one.
  if (report.nodesSharingAPosition > 0) marks.coincident = io::nodesSharingSpots(d.positions);
  std::vector<unsigned int> indices;
  for (const std::vector<node>& border : borders) {
    // Fewer than three nodes make no polygon.
    if (border.size() < 3) continue;
    indices.clear();
    for (const node n : border)
      indices.push_back(unsigned(b.mapping.indexOf(n)));
    marks.addBorder(indices);
  }
}

} // namespace vmr::tools
