#include "GraphConversion.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>

#include <velmor/BooleanProperty.h>
#include <velmor/LayoutProperty.h>
#include <velmor/NodePositions.h>
#include <velmor/SizeProperty.h>

namespace vmr::io {
namespace {

// The double with the shortest decimal form that reads back as f, so that
// 0.3f is written as 0.3, not 0.30000001192092896.
double shortestDouble(float f) {
  char buffer[64];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, f).ptr;
  double d = f;
  std::from_chars(buffer, end, d);
  return d;
}

bool hasPosition(const DocumentNode& n) {
  return n.x && n.y && std::isfinite(singlePrecision(*n.x)) && std::isfinite(singlePrecision(*n.y));
}

bool hasWeight(const DocumentEdge& e) {
  return e.weight || e.sourceWeight || e.targetWeight;
}

// The coordinate the document should hold for a value of a single-precision
// layout: its own when the layout did not move it, so that its digits
// survive.
OptionalReal updated(OptionalReal old, float value) {
  if (old && singlePrecision(*old) == value) return old;
  return shortestDouble(value);
}

// Edge routes computed for the old positions: DOT's spline and label
// positions, GML's bends.
bool isEdgeRoute(const Attribute& a) {
  static constexpr std::string_view dotRoutes[] = {"pos", "lp", "xlp", "head_lp", "tail_lp"};
  return a.type == AttributeType::String &&
         std::find(std::begin(dotRoutes), std::end(dotRoutes), a.name) != std::end(dotRoutes);
}

void dropRoutes(DocumentEdge& e) {
  e.attributes.eraseIf(isEdgeRoute);
  for (Attribute& a : e.attributes)
    if (a.name == "graphics" && a.type == AttributeType::List)
      std::erase_if(a.children, [](const Attribute& c) { return c.name == "Line"; });
}

// Each mapped node's position as place(d, n) puts it, and its fixed mark
// from fixed when given; the edges' routes are dropped.
void dropAllRoutes(GraphDocument& document) {
  for (DocumentEdge& e : document.edges)
    dropRoutes(e);
}

template <typename Place>
void update(GraphDocument& document, const Graph& graph, const GraphMapping& mapping,
            const BooleanProperty* fixed, Place place) {
  const std::size_t count = std::min(document.nodes.size(), mapping.nodes.size());
  for (std::size_t i = 0; i < count; ++i) {
    const node n = mapping.nodes[i];
    if (!graph.containsNode(n)) continue;
    DocumentNode& d = document.nodes[i];
    place(d, n);
    if (fixed != nullptr) d.fixed = fixed->getNodeValue(n);
  }
  dropAllRoutes(document);
}

} // namespace

BuiltGraph buildGraph(const GraphDocument& document) {
  BuiltGraph built;
  built.graph.reset(newGraph());
  Graph& graph = *built.graph;
  GraphMapping& mapping = built.mapping;
  LayoutProperty* layout = graph.getProperty<LayoutProperty>("viewLayout");
  NodePositions& positions = built.positions;

  built.allNodesPositioned = true;
  // A fresh graph numbers its elements from 0, so that the indices need no
  // room beyond the document's counts.
  mapping.nodes.reserve(document.nodes.size());
  mapping.nodeIndex.reserve(document.nodes.size());
  for (std::size_t i = 0; i < document.nodes.size(); ++i) {
    const DocumentNode& d = document.nodes[i];
    const node n = graph.addNode();
    mapping.nodes.push_back(n);
    if (mapping.nodeIndex.size() <= n.id) mapping.nodeIndex.resize(n.id + 1, UINT32_MAX);
    mapping.nodeIndex[n.id] = std::uint32_t(i);
    if (hasPosition(d)) {
      layout->setNodeValue(n, Coord(singlePrecision(*d.x), singlePrecision(*d.y), 0));
      positions.set(n, Vec2d(*d.x, *d.y));
    } else {
      positions.set(n, Vec2d());
      built.allNodesPositioned = false;
    }
  }

  mapping.edges.reserve(document.edges.size());
  mapping.edgeIndex.reserve(document.edges.size());
  for (std::size_t i = 0; i < document.edges.size(); ++i) {
    const DocumentEdge& d = document.edges[i];
    const edge e = graph.addEdge(mapping.nodes[d.source], mapping.nodes[d.target]);
    mapping.edges.push_back(e);
    if (mapping.edgeIndex.size() <= e.id) mapping.edgeIndex.resize(e.id + 1, UINT32_MAX);
    mapping.edgeIndex[e.id] = std::uint32_t(i);
  }

  if (std::any_of(document.edges.begin(), document.edges.end(), hasWeight)) {
    SizeProperty* weights = graph.getProperty<SizeProperty>("weights");
    for (std::size_t i = 0; i < document.edges.size(); ++i) {
      const DocumentEdge& d = document.edges[i];
      const double w = d.weight.value_or(1.0);
      weights->setEdgeValue(mapping.edges[i], Size(singlePrecision(d.sourceWeight.value_or(w)),
                                                   singlePrecision(d.targetWeight.value_or(w)), 0));
    }
  }
  return built;
}

void updateDocument(GraphDocument& document, const Graph& graph, const GraphMapping& mapping,
                    const LayoutProperty& layout, const BooleanProperty* fixed) {
  update(document, graph, mapping, fixed, [&](DocumentNode& d, node n) {
    const Coord c = layout.getNodeValue(n);
    d.x = updated(d.x, c.x());
    d.y = updated(d.y, c.y());
  });
}

void updateDocument(GraphDocument& document, const Graph& graph, const GraphMapping& mapping,
                    const NodePositions& positions, const BooleanProperty* fixed) {
  update(document, graph, mapping, fixed, [&](DocumentNode& d, node n) {
    d.x = positions[n].x();
    d.y = positions[n].y();
  });
}

void updateDocument(GraphDocument& document, std::span<const Vec2d> positions,
                    const std::vector<bool>& fixed) {
  for (std::size_t i = 0; i < document.nodes.size(); ++i) {
    document.nodes[i].x = positions[i].x();
    document.nodes[i].y = positions[i].y();
    document.nodes[i].fixed = fixed[i];
  }
  dropAllRoutes(document);
}

} // namespace vmr::io
