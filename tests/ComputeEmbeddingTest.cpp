/*
 * Checks that LayoutProperty::computeEmbedding reorders the edges at a node by their drawn
 * direction, counter-clockwise from the east. A test places nodes through the fixture, adds edges,
 * in some cases sets a starting order with setEdgeOrder, runs computeEmbedding and reads the
 * result through order(). Edges with equal directions must keep the order they had, so the
 * starting order is part of the input. The last test builds its own graph because the fixture
 * already asks for viewLayout.
 */
#include <velmor/Graph.h>
#include <velmor/LayoutProperty.h>
#include <velmor/PlanarityTest.h>

#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace {

using vmr::Coord;
using vmr::edge;
using vmr::Graph;
using vmr::LayoutProperty;
using vmr::node;

class ComputeEmbeddingTest : public ::testing::Test {
protected:
  node at(float x, float y) {
    const node n = graph->addNode();
    layout->setNodeValue(n, Coord(x, y, 0));
    return n;
  }

  // The iterator is a heap object that the caller owns, so it is deleted once the edges are copied
  // out.
  std::vector<edge> order(node n) const {
    std::vector<edge> edges;
    vmr::Iterator<edge>* it = graph->incidentEdges(n);
    while (it->hasNext())
      edges.push_back(it->next());
    delete it;
    return edges;
  }

  // Must stay above layout: members are initialised in declaration order, and layout's initialiser
  // calls the graph.
  std::unique_ptr<Graph> graph{vmr::newGraph()};
  // The graph's drawing.
  LayoutProperty* layout = graph->getProperty<LayoutProperty>("viewLayout");
};

// Angles from the centre are 0 for east, 90 for north, 180 for west, 225 for southWest and about
// 297 for southEast. Two of the edges end at the centre, so the angle must be taken towards the
// other end, not along the edge.
TEST_F(ComputeEmbeddingTest, StarEdgesGoCounterClockwiseFromTheEast) {
  const node centre = at(0, 0);
  const edge north = graph->addEdge(centre, at(0, 2));
  const edge southWest = graph->addEdge(at(-1, -1), centre);
  const edge east = graph->addEdge(centre, at(3, 0));
  const edge southEast = graph->addEdge(at(1, -2), centre);
  const edge west = graph->addEdge(centre, at(-1, 0));

  LayoutProperty::computeEmbedding(graph.get());
  EXPECT_EQ(order(centre), (std::vector<edge>{east, north, west, southWest, southEast}));
  EXPECT_TRUE(vmr::PlanarityTest::isPlanarEmbedding(graph.get()));
}

TEST_F(ComputeEmbeddingTest, SquareWithDiagonalBecomesAPlanarMap) {
  const node a = at(0, 0);
  const node b = at(1, 0);
  const node c = at(1, 1);
  const node d = at(0, 1);
  const edge ab = graph->addEdge(a, b);
  const edge bc = graph->addEdge(b, c);
  const edge cd = graph->addEdge(c, d);
  const edge da = graph->addEdge(d, a);
  const edge ac = graph->addEdge(a, c);
  // Clockwise around a and counter-clockwise elsewhere: not a planar map.
  graph->setEdgeOrder(a, {da, ac, ab});
  graph->setEdgeOrder(c, {cd, ac, bc});
  graph->setEdgeOrder(b, {bc, ab});
  graph->setEdgeOrder(d, {da, cd});
  // Guards the test's premise. Four nodes and five edges need three faces to satisfy Euler's
  // formula, and turning the order at a alone breaks that.
  ASSERT_FALSE(vmr::PlanarityTest::isPlanarEmbedding(graph.get()));

  LayoutProperty::computeEmbedding(graph.get());
  EXPECT_EQ(order(a), (std::vector<edge>{ab, ac, da}));
  EXPECT_EQ(order(b), (std::vector<edge>{bc, ab}));
  EXPECT_EQ(order(c), (std::vector<edge>{cd, ac, bc}));
  EXPECT_EQ(order(d), (std::vector<edge>{cd, da}));
  EXPECT_TRUE(vmr::PlanarityTest::isPlanarEmbedding(graph.get()));
}

TEST_F(ComputeEmbeddingTest, EdgesWithoutADirectionComeFirstInTheirOldOrder) {
  const node n = at(0, 0);
  const edge north = graph->addEdge(n, at(0, 1));
  const edge loop = graph->addEdge(n, n);
  const edge zeroLength = graph->addEdge(at(0, 0), n);
  const edge east = graph->addEdge(n, at(1, 0));
  // A loop is listed twice at its node. The expected result is that of a stable sort in which
  // zeroLength, both loop entries and east tie at angle 0: they stay in the order given here, and
  // only north, at 90 degrees, moves behind them.
  graph->setEdgeOrder(n, {north, zeroLength, loop, east, loop});

  LayoutProperty::computeEmbedding(graph.get());
  EXPECT_EQ(order(n), (std::vector<edge>{zeroLength, loop, east, loop, north}));
  // A second run on sorted orders must change nothing.
  LayoutProperty::computeEmbedding(graph.get());
  EXPECT_EQ(order(n), (std::vector<edge>{zeroLength, loop, east, loop, north}));
}

TEST_F(ComputeEmbeddingTest, ParallelEdgesKeepTheirRelativeOrder) {
  const node n = at(0, 0);
  const node m = at(1, 1);
  const edge first = graph->addEdge(n, m);
  const edge west = graph->addEdge(n, at(-1, 0));
  const edge second = graph->addEdge(m, n);
  // The two ends list the parallel pair in opposite orders, so breaking ties by creation order
  // would fail at n.
  graph->setEdgeOrder(n, {second, west, first});
  graph->setEdgeOrder(m, {first, second});

  LayoutProperty::computeEmbedding(graph.get());
  EXPECT_EQ(order(n), (std::vector<edge>{second, first, west}));
  EXPECT_EQ(order(m), (std::vector<edge>{first, second}));
}

TEST_F(ComputeEmbeddingTest, AnEdgeLeavesTowardsItsNearestBend) {
  const node n = at(0, 0);
  const node m = at(2, 0);
  const edge straight = graph->addEdge(n, m);
  const edge bent = graph->addEdge(n, m);
  const edge north = graph->addEdge(n, at(0, 1));
  // Down from n, along the bottom, and up into m from below-left.
  layout->setEdgeValue(bent, std::vector<Coord>{Coord(0, -1, 0), Coord(1, -1, 0)});

  // From n the first bend lies straight down, so bent leaves at 270 degrees, after straight at 0
  // and north at 90.
  LayoutProperty::computeEmbedding(graph.get());
  EXPECT_EQ(order(n), (std::vector<edge>{straight, north, bent}));
  // Seen from m, the straight edge leaves west (180 degrees) and the bent one
  // south-west (225 degrees).
  graph->setEdgeOrder(m, {bent, straight});
  LayoutProperty::computeEmbedding(graph.get());
  EXPECT_EQ(order(m), (std::vector<edge>{straight, bent}));
}

TEST(ComputeEmbeddingWithoutDrawingTest, OrdersStayWithoutALayoutNamedViewLayout) {
  std::unique_ptr<Graph> graph(vmr::newGraph());
  const node n = graph->addNode();
  const edge first = graph->addEdge(n, graph->addNode());
  const edge second = graph->addEdge(n, graph->addNode());
  graph->setEdgeOrder(n, {second, first});
  // A drawing under another name is not the graph's drawing.
  LayoutProperty* other = graph->getProperty<LayoutProperty>("otherLayout");
  other->setNodeValue(n, Coord(5, 5, 0));

  LayoutProperty::computeEmbedding(graph.get());
  // Looking for the drawing must not create it as a side effect.
  EXPECT_FALSE(graph->hasProperty("viewLayout"));
  vmr::Iterator<edge>* it = graph->incidentEdges(n);
  ASSERT_TRUE(it->hasNext());
  EXPECT_EQ(it->next(), second);
  delete it;
}

} // namespace
