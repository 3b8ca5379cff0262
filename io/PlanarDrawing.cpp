#include "PlanarDrawing.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/boyer_myrvold_planar_test.hpp>
#include <boost/graph/connected_components.hpp>
// Boost's drawing code reads an iterator that g++ cannot prove it has set
// (clang has no such warning).
#pragma GCC diagnostic push
#ifndef __clang__
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <boost/graph/chrobak_payne_drawing.hpp>
#pragma GCC diagnostic pop
#include <boost/graph/make_biconnected_planar.hpp>
#include <boost/graph/make_maximal_planar.hpp>
#include <boost/graph/planar_canonical_ordering.hpp>
#include <boost/graph/planar_face_traversal.hpp>
#include <boost/property_map/property_map.hpp>

#include <velmor/RowPacking.h>

namespace vmr::io {

namespace {

// With vecS vertices the vertex index is the vertex itself, so the nodes
// keep their numbers whatever edges the completion adds.
using PlanarGraph =
    boost::adjacency_list<boost::vecS, boost::vecS, boost::undirectedS, boost::no_property,
                          boost::property<boost::edge_index_t, std::size_t>>;
using Vertex = boost::graph_traits<PlanarGraph>::vertex_descriptor;
using Edge = boost::graph_traits<PlanarGraph>::edge_descriptor;
using Embedding = std::vector<std::vector<Edge>>;

struct GridPoint {
  std::size_t x;
  std::size_t y;
};

using EdgeList = std::vector<std::pair<unsigned int, unsigned int>>;

EdgeList simpleEdges(unsigned int nodeCount, const EdgeList& edges) {
  std::vector<std::pair<unsigned int, unsigned int>> simple;
  simple.reserve(edges.size());
  for (auto [u, v] : edges)
    if (u != v && u < nodeCount && v < nodeCount) simple.emplace_back(std::minmax(u, v));
  std::sort(simple.begin(), simple.end());
  simple.erase(std::unique(simple.begin(), simple.end()), simple.end());
  return simple;
}

// The graph with its nodes numbered from offset on.
PlanarGraph graphOf(unsigned int nodeCount, const EdgeList& edges, unsigned int offset = 0) {
  PlanarGraph g(nodeCount + offset);
  for (auto [u, v] : edges)
    boost::add_edge(u + offset, v + offset, g);
  return g;
}

EdgeList edgesOf(const PlanarGraph& g) {
  EdgeList all;
  for (Edge e : boost::make_iterator_range(boost::edges(g)))
    all.emplace_back(unsigned(boost::source(e, g)), unsigned(boost::target(e, g)));
  return all;
}

auto embeddingMap(Embedding& embedding, const PlanarGraph& g) {
  return boost::make_iterator_property_map(embedding.begin(), boost::get(boost::vertex_index, g));
}

// Every completion step adds edges without an index and leaves the
// embedding stale: number the edges afresh and embed again.
bool embed(PlanarGraph& g, Embedding& embedding) {
  std::size_t count = 0;
  for (Edge e : boost::make_iterator_range(boost::edges(g)))
    boost::put(boost::edge_index, g, e, count++);
  embedding.assign(boost::num_vertices(g), {});
  return boost::boyer_myrvold_planarity_test(boost::boyer_myrvold_params::graph = g,
                                             boost::boyer_myrvold_params::embedding =
                                                 embeddingMap(embedding, g));
}

// The nodes around a face with the most nodes.
struct LargestFace : public boost::planar_face_traversal_visitor {
  std::vector<Vertex> face;
  std::vector<Vertex> largest;
  void begin_face() { face.clear(); }
  void next_vertex(Vertex v) { face.push_back(v); }
  void end_face() {
    if (face.size() > largest.size()) largest = face;
  }
};

std::vector<Vertex> largestFace(PlanarGraph& g, Embedding& embedding) {
  LargestFace visitor;
  boost::planar_face_traversal(g, embeddingMap(embedding, g), visitor);
  return visitor.largest;
}

// The drawing of a connected graph of simple edges; nullopt when it is not
// planar.
std::optional<std::vector<Vec2f>> drawConnected(unsigned int nodeCount, const EdgeList& edges) {
  if (nodeCount < 3) {
    std::vector<Vec2f> line;
    for (unsigned int n = 0; n < nodeCount; ++n)
      line.emplace_back(float(n), 0.f);
    return line;
  }

  PlanarGraph connected = graphOf(nodeCount, edges);
  Embedding embedding;
  if (!embed(connected, embedding)) return std::nullopt;
  boost::make_biconnected_planar(connected, embeddingMap(embedding, connected));
  embed(connected, embedding);

  // The drawing's outer face is a triangle around node 0, the first of the
  // canonical ordering. A node 0 added inside the largest face and joined
  // to its nodes makes that face the outer one once node 0 is left out: a
  // barycentric layout then fixes as many nodes as any face offers, rather
  // than perhaps a triangle, which squeezes the inside beyond what floats
  // tell apart.
  PlanarGraph g = graphOf(nodeCount, edgesOf(connected), 1);
  for (const Vertex v : largestFace(connected, embedding))
    boost::add_edge(0, v + 1, g);
  embed(g, embedding);
  boost::make_maximal_planar(g, embeddingMap(embedding, g));
  embed(g, embedding);

  std::vector<Vertex> ordering;
  boost::planar_canonical_ordering(g, embeddingMap(embedding, g), std::back_inserter(ordering));

  std::vector<GridPoint> grid(nodeCount + 1);
  boost::chrobak_payne_straight_line_drawing(
      g, embeddingMap(embedding, g), ordering.begin(), ordering.end(),
      boost::make_iterator_property_map(grid.begin(), boost::get(boost::vertex_index, g)));

  std::vector<Vec2f> positions;
  positions.reserve(nodeCount);
  for (auto p = grid.begin() + 1; p != grid.end(); ++p)
    positions.emplace_back(float(p->x), float(p->y));
  return positions;
}

// A connected component: its nodes in increasing order, and its edges
// between their places in that order.
struct Component {
  std::vector<unsigned int> nodes;
  EdgeList edges;
};

std::vector<Component> componentsOf(unsigned int nodeCount, const EdgeList& edges) {
  std::vector<std::size_t> of(nodeCount);
  const std::size_t count = boost::connected_components(graphOf(nodeCount, edges), of.data());
  std::vector<Component> components(count);
  std::vector<unsigned int> place(nodeCount);
  for (unsigned int n = 0; n < nodeCount; ++n) {
    place[n] = unsigned(components[of[n]].nodes.size());
    components[of[n]].nodes.push_back(n);
  }
  for (auto [u, v] : edges)
    components[of[u]].edges.emplace_back(place[u], place[v]);
  return components;
}

// Two grid units between components, twice the least distance between the
// nodes of one.
constexpr double MARGIN = 1;

using Size2 = Vector<double, 2>;

struct Bounds {
  Size2 low, high;
};

Bounds boundsOf(const std::vector<Vec2f>& drawing) {
  Bounds b{{drawing[0].x(), drawing[0].y()}, {drawing[0].x(), drawing[0].y()}};
  for (const Vec2f& p : drawing) {
    b.low = Size2(std::min(b.low.x(), double(p.x())), std::min(b.low.y(), double(p.y())));
    b.high = Size2(std::max(b.high.x(), double(p.x())), std::max(b.high.y(), double(p.y())));
  }
  return b;
}

// The components' drawings side by side, in rows by size; the largest keeps
// its drawing's place.
std::vector<Vec2f> packed(unsigned int nodeCount, const std::vector<Component>& components,
                          const std::vector<std::vector<Vec2f>>& drawings) {
  if (components.empty()) return {};
  std::vector<Bounds> bounds;
  std::vector<Size2> cells;
  for (const std::vector<Vec2f>& drawing : drawings) {
    bounds.push_back(boundsOf(drawing));
    cells.push_back(bounds.back().high - bounds.back().low + Size2(2 * MARGIN, 2 * MARGIN));
  }
  const RowPacking packing = packInRows(cells);
  const std::size_t largest = packing.order.front();
  const Size2 shift = bounds[largest].low - packing.corners[largest] - Size2(MARGIN, MARGIN);
  std::vector<Vec2f> positions(nodeCount);
  for (std::size_t k = 0; k < components.size(); ++k) {
    const Size2 move = packing.corners[k] + Size2(MARGIN, MARGIN) - bounds[k].low + shift;
    for (std::size_t i = 0; i < components[k].nodes.size(); ++i)
      positions[components[k].nodes[i]] =
          Vec2f(float(drawings[k][i].x() + move.x()), float(drawings[k][i].y() + move.y()));
  }
  return positions;
}

} // namespace

std::optional<std::vector<Vec2f>>
planarStraightLineDrawing(unsigned int nodeCount,
                          const std::vector<std::pair<unsigned int, unsigned int>>& edges) {
  const std::vector<Component> components = componentsOf(nodeCount, simpleEdges(nodeCount, edges));
  std::vector<std::vector<Vec2f>> drawings;
  for (const Component& c : components) {
    std::optional<std::vector<Vec2f>> drawing = drawConnected(unsigned(c.nodes.size()), c.edges);
    if (!drawing) return std::nullopt;
    drawings.push_back(std::move(*drawing));
  }
  return packed(nodeCount, components, drawings);
}

} // namespace vmr::io
