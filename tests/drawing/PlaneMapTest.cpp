// The plane map of a graph's planar orders: loops left out, edges that
// bound a face of two sides kept once each way, and the faces walked.
#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velmor/PlanarityTest.h>
#include <velmor/drawing/PlaneMap.h>

#include "LayoutFamilies.h"

namespace {

using vmr::NO_DART;
using vmr::PlaneMap;

PlaneMap mapOf(const vmr::Graph* graph) {
  return planeMap(rotationsOf(graph, vmr::denseIndex(graph->nodeVector())));
}

// Every dart's reverse leads back, and every face is closed under next.
void expectConsistent(const PlaneMap& map) {
  for (unsigned int d = 0; d < map.tail.size(); ++d) {
    EXPECT_EQ(map.mate[map.mate[d]], d);
    EXPECT_EQ(map.tail[map.mate[d]], map.head[d]);
    EXPECT_EQ(map.faceOf[map.next(d)], map.faceOf[d]);
  }
}

std::vector<unsigned int> faceSizes(const PlaneMap& map) {
  std::vector<unsigned int> sizes;
  for (unsigned int f = 0; f < map.faceCount(); ++f)
    sizes.push_back(map.faceOffsets[f + 1] - map.faceOffsets[f]);
  std::sort(sizes.begin(), sizes.end());
  return sizes;
}

class PlaneMapOfFamily : public testing::TestWithParam<std::string> {};

} // namespace

// Loops and parallel edges drawn on one segment leave the faces of the
// simple graph: as many darts and faces, of the same sizes.
TEST_P(PlaneMapOfFamily, LoopsAndDoubledEdgesLeaveTheSimpleGraphsFaces) {
  const auto& all = fixtures::families();
  const auto family =
      std::find_if(all.begin(), all.end(), [](const auto& f) { return f.name == GetParam(); });
  ASSERT_NE(family, all.end());
  fixtures::Sketch s = family->sketch();
  const fixtures::Drawing doubled = fixtures::makeDrawing(s.positions, s.edges);
  for (auto& [a, b] : s.edges)
    if (a > b) std::swap(a, b);
  std::sort(s.edges.begin(), s.edges.end());
  s.edges.erase(std::unique(s.edges.begin(), s.edges.end()), s.edges.end());
  std::erase_if(s.edges, [](const auto& e) { return e.first == e.second; });
  const fixtures::Drawing simple = fixtures::makeDrawing(s.positions, s.edges);

  const PlaneMap map = mapOf(doubled.graph.get()), expected = mapOf(simple.graph.get());
  expectConsistent(map);
  EXPECT_EQ(map.tail.size(), 2 * s.edges.size());
  EXPECT_EQ(faceSizes(map), faceSizes(expected));
  EXPECT_EQ(map.componentCount(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Families, PlaneMapOfFamily,
                         testing::Values("LoopsOnTheContour", "ParallelEdgeOnTheContour",
                                         "SquareWithADoubledSide", "GridWithADoubledEdge",
                                         "EveryEdgeDoubled"),
                         [](const auto& info) { return info.param; });

namespace {

// A graph of n nodes with the given edges and counter-clockwise orders, each
// order the edges by index.
std::unique_ptr<vmr::Graph> withOrders(int n, const std::vector<std::pair<int, int>>& edges,
                                       const std::vector<std::vector<int>>& orders) {
  std::unique_ptr<vmr::Graph> g(vmr::newGraph());
  std::vector<vmr::node> nodes;
  for (int i = 0; i < n; ++i)
    nodes.push_back(g->addNode());
  std::vector<vmr::edge> added;
  for (const auto& [a, b] : edges)
    added.push_back(g->addEdge(nodes[size_t(a)], nodes[size_t(b)]));
  for (int i = 0; i < n; ++i) {
    std::vector<vmr::edge> order;
    for (const int e : orders[size_t(i)])
      order.push_back(added[size_t(e)]);
    g->setEdgeOrder(nodes[size_t(i)], order);
  }
  return g;
}

} // namespace

// Edges 0 and 1 join u and v; the pendant edge 2 from v to p lies between
// them around v but not around u, so that they bound a face of two sides
// on one side only: they are one edge, of a path.
TEST(PlaneMap, ParallelEdgesAroundAPendantAreOneEdge) {
  const auto g = withOrders(3, {{0, 1}, {0, 1}, {1, 2}}, {{0, 1}, {0, 2, 1}, {2}});
  ASSERT_TRUE(vmr::PlanarityTest::isPlanarEmbedding(g.get()));
  const PlaneMap map = mapOf(g.get());
  expectConsistent(map);
  EXPECT_EQ(map.tail.size(), 4u);
  EXPECT_THAT(faceSizes(map), testing::ElementsAre(4u));
  EXPECT_EQ(map.keptDart(0, 0), map.keptDart(0, 1));
  EXPECT_EQ(map.keptDart(1, 0), map.keptDart(1, 2));
  EXPECT_NE(map.keptDart(1, 0), map.keptDart(1, 1));
}

// Edges 0 and 1 join u and v round w inside and with x outside: a face of
// more than two sides lies between them on both sides, and both stay.
TEST(PlaneMap, ParallelEdgesRoundANodeStayTwo) {
  // u = 0, v = 1, w = 2, x = 3; edge 0 above w, edge 1 between w and x.
  const auto g = withOrders(4, {{0, 1}, {0, 1}, {0, 2}, {2, 1}, {0, 3}, {3, 1}},
                            {{1, 2, 0, 4}, {0, 3, 1, 5}, {2, 3}, {4, 5}});
  ASSERT_TRUE(vmr::PlanarityTest::isPlanarEmbedding(g.get()));
  const PlaneMap map = mapOf(g.get());
  expectConsistent(map);
  EXPECT_EQ(map.tail.size(), 12u);
  EXPECT_THAT(faceSizes(map), testing::ElementsAre(3u, 3u, 3u, 3u));
}

// Loops only, and nodes without edges: components without darts or faces.
TEST(PlaneMap, LoopsAloneLeaveNoDart) {
  const auto g = withOrders(3, {{0, 0}, {0, 0}}, {{0, 0, 1, 1}, {}, {}});
  const PlaneMap map = mapOf(g.get());
  EXPECT_EQ(map.tail.size(), 0u);
  EXPECT_EQ(map.faceCount(), 0u);
  EXPECT_EQ(map.componentCount(), 3u);
  EXPECT_EQ(map.keptDart(0, 2), NO_DART);
}

// A loop at 0 between the edges to 1 and to 2 splits them, which the edge
// from 1 to 2 crosses; without it the triangle is planar. K4 with the orders
// of one node turned is not.
TEST(PlaneMap, PlanarLoopsAside) {
  const auto split =
      withOrders(3, {{0, 1}, {1, 2}, {2, 0}, {0, 0}}, {{3, 0, 3, 2}, {0, 1}, {1, 2}});
  EXPECT_FALSE(vmr::PlanarityTest::isPlanarEmbedding(split.get()));
  EXPECT_TRUE(mapOf(split.get()).planar());
  const std::vector<std::pair<int, int>> k4{{0, 1}, {0, 2}, {0, 3}, {1, 2}, {2, 3}, {3, 1}};
  EXPECT_TRUE(
      mapOf(withOrders(4, k4, {{0, 1, 2}, {0, 5, 3}, {1, 3, 4}, {2, 4, 5}}).get()).planar());
  EXPECT_FALSE(
      mapOf(withOrders(4, k4, {{0, 2, 1}, {0, 5, 3}, {1, 3, 4}, {2, 4, 5}}).get()).planar());
}
