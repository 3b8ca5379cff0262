#include "io/PlanarDrawing.h"

#include <algorithm>
#include <cstddef>

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/boyer_myrvold_planar_test.hpp>
// Boost's drawing code reads an iterator that g++ cannot prove it has set
// (clang has no such warning).
#pragma GCC diagnostic push
#ifndef __clang__
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <boost/graph/chrobak_payne_drawing.hpp>
#pragma GCC diagnostic pop
#include <boost/graph/make_biconnected_planar.hpp>
#include <boost/graph/make_connected.hpp>
#include <boost/graph/make_maximal_planar.hpp>
#include <boost/graph/planar_canonical_ordering.hpp>
#include <boost/property_map/property_map.hpp>

namespace vmr::io {

namespace {

// With vecS vertices the vertex index is the vertex itself, so the original
// nodes stay 0 .. n-1 whatever edges the completion adds.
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

PlanarGraph simpleGraph(unsigned int nodeCount,
                        const std::vector<std::pair<unsigned int, unsigned int>>& edges) {
  std::vector<std::pair<unsigned int, unsigned int>> simple;
  simple.reserve(edges.size());
  for (auto [u, v] : edges)
    if (u != v && u < nodeCount && v < nodeCount) simple.emplace_back(std::minmax(u, v));
  std::sort(simple.begin(), simple.end());
  simple.erase(std::unique(simple.begin(), simple.end()), simple.end());
  PlanarGraph g(nodeCount);
  for (auto [u, v] : simple)
    boost::add_edge(u, v, g);
  return g;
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

} // namespace

std::optional<std::vector<Vec2f>>
planarStraightLineDrawing(unsigned int nodeCount,
                          const std::vector<std::pair<unsigned int, unsigned int>>& edges) {
  if (nodeCount < 3) {
    std::vector<Vec2f> line;
    for (unsigned int n = 0; n < nodeCount; ++n)
      line.emplace_back(float(n), 0.f);
    return line;
  }

  PlanarGraph g = simpleGraph(nodeCount, edges);
  Embedding embedding;
  if (!embed(g, embedding)) return std::nullopt;

  boost::make_connected(g);
  embed(g, embedding);
  boost::make_biconnected_planar(g, embeddingMap(embedding, g));
  embed(g, embedding);
  boost::make_maximal_planar(g, embeddingMap(embedding, g));
  embed(g, embedding);

  std::vector<Vertex> ordering;
  boost::planar_canonical_ordering(g, embeddingMap(embedding, g), std::back_inserter(ordering));

  std::vector<GridPoint> grid(nodeCount);
  boost::chrobak_payne_straight_line_drawing(
      g, embeddingMap(embedding, g), ordering.begin(), ordering.end(),
      boost::make_iterator_property_map(grid.begin(), boost::get(boost::vertex_index, g)));

  std::vector<Vec2f> positions;
  positions.reserve(nodeCount);
  for (const GridPoint& p : grid)
    positions.emplace_back(float(p.x), float(p.y));
  return positions;
}

} // namespace vmr::io
