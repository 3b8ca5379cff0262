// The connectivity the report tells, from the graph's own planar orders,
// from the embedding of the planarity test when its orders are not planar,
// and from the blocks of a graph that is not planar.
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <velmor/PlanarityTest.h>

#include "drawing/graphconnectivity.h"
#include "generators.h"

namespace {

using graphgen::complete;
using graphgen::Edges;
using graphgen::joined;
using vmr::drawing::graphStructure;

// n nodes and the edges, each node's order the order its edges came in.
std::unique_ptr<vmr::Graph> graphOf(unsigned int n, const Edges& edges) {
  std::unique_ptr<vmr::Graph> g(vmr::newGraph());
  std::vector<vmr::node> nodes;
  for (unsigned int i = 0; i < n; ++i)
    nodes.push_back(g->addNode());
  for (const auto& [a, b] : edges)
    g->addEdge(nodes[a], nodes[b]);
  return g;
}

// A triangulation's edges, its node count and the inner node nearest its
// centre, which shares no face with a corner of its outer polygon.
struct Drawn {
  unsigned int nodes;
  Edges edges;
  unsigned int centre = 0;
};

Drawn triangulation(unsigned int nodes) {
  const graphgen::PlanarDrawing d = graphgen::randomTriangulation(nodes, 7);
  Drawn t{nodes, d.edges};
  for (unsigned int i = 0; i < nodes; ++i)
    if (std::hypot(d.positions[i].x, d.positions[i].y) <
        std::hypot(d.positions[t.centre].x, d.positions[t.centre].y))
      t.centre = i;
  return t;
}

struct Case {
  std::string name;
  unsigned int nodes;
  Edges edges;
  bool planarOrders;
  unsigned int connectivity;
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

std::vector<Case> cases() {
  const Drawn small = triangulation(300), large = triangulation(2500);
  // From a corner of the outer polygon to the centre, across other edges.
  const Edges smallAcross{{0, small.centre}}, largeAcross{{0, large.centre}};
  const auto [a, b] = small.edges.front();
  return {
      {"TriangulationAsRead", small.nodes, small.edges, false, 3},
      {"TriangulationWithAChordOfDegreeTwo", small.nodes + 1,
       joined(small.edges, {{a, small.nodes}, {small.nodes, b}}), false, 2},
      {"TriangulationWithAPendant", small.nodes + 1, joined(small.edges, {{5, small.nodes}}), false,
       1},
      {"KFive", 5, complete(5), false, 3},
      {"KThreeThree",
       6,
       {{0, 3}, {0, 4}, {0, 5}, {1, 3}, {1, 4}, {1, 5}, {2, 3}, {2, 4}, {2, 5}},
       false,
       3},
      {"Petersen",
       10,
       {{0, 1},
        {1, 2},
        {2, 3},
        {3, 4},
        {4, 0},
        {0, 5},
        {1, 6},
        {2, 7},
        {3, 8},
        {4, 9},
        {5, 7},
        {7, 9},
        {9, 6},
        {6, 8},
        {8, 5}},
       false,
       3},
      {"KFiveWithALoopAndADoubledEdge", 5, joined(complete(5), {{2, 2}, {1, 0}}), false, 3},
      {"KFiveWithAPendant", 6, joined(complete(5), {{4, 5}}), false, 1},
      {"KFiveWithAnEdgeCutInTwo", 6, joined(complete(5), {{0, 5}, {5, 1}}), false, 2},
      {"TwoKFivesSharingTwoNodes", 8, joined(complete(5), complete(5, 3)), false, 2},
      {"KFiveBesideATriangle", 8, joined(complete(5), complete(3, 5)), false, 3},
      {"KFiveBesideAPath", 8, joined(complete(5), {{5, 6}, {6, 7}}), false, 1},
      {"TriangulationWithAnEdgeAcross", small.nodes, joined(small.edges, smallAcross), false, 3},
      // Beyond NON_PLANAR_TEST_WORK: not tested, 2.
      {"LargeTriangulationWithAnEdgeAcross", large.nodes, joined(large.edges, largeAcross), false,
       2},
  };
}

class GraphConnectivity : public testing::TestWithParam<Case> {};

} // namespace

TEST_P(GraphConnectivity, IsTheLeastOverTheComponents) {
  const Case& c = GetParam();
  const std::unique_ptr<vmr::Graph> g = graphOf(c.nodes, c.edges);
  ASSERT_EQ(vmr::PlanarityTest::isPlanarEmbedding(g.get()), c.planarOrders);
  EXPECT_EQ(graphStructure(g.get()).connectivity, c.connectivity);
}

INSTANTIATE_TEST_SUITE_P(Graphs, GraphConnectivity, testing::ValuesIn(cases()),
                         [](const auto& info) { return info.param.name; });

TEST(GraphConnectivityOfFew, NodesWithoutEdgesAndLoneEdges) {
  EXPECT_EQ(graphStructure(graphOf(0, {}).get()).connectivity, 0u);
  EXPECT_EQ(graphStructure(graphOf(3, {{1, 1}}).get()).connectivity, 0u);
  EXPECT_EQ(graphStructure(graphOf(4, {{0, 1}, {2, 3}, {3, 2}}).get()).connectivity, 1u);
}
