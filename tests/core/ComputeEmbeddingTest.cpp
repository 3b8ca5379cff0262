/*
 * Checks that LayoutProperty::computeEmbedding sorts the edges around each node by the direction
 * in which they leave it in the drawing, counter-clockwise from the east. The tests place nodes,
 * join them, often set a different edge order first, then compute the embedding and compare the
 * order read back from the graph. PlanarityTest confirms that crossing-free drawings give planar
 * maps, and orderFollowsLayout is tried on orders set by hand. Positions and bends have to be set
 * before the embedding is computed, since they are its input.
 */
#include <velmor/Graph.h>
#include <velmor/LayoutProperty.h>
#include <velmor/PlanarityTest.h>

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "Drain.h"

namespace {

using vmr::Coord;
using vmr::edge;
using vmr::Graph;
using vmr::LayoutProperty;
using vmr::node;

class ComputeEmbeddingTest : public ::testing::Test {
protected:
  // Creates and places a node in one step, so it can be written directly as an argument of
  // addEdge.
  node at(float x, float y) {
    const node n = graph->addNode();
    layout->setNodeValue(n, Coord(x, y, 0));
    return n;
  }

  // Collects the edges around n into a vector, so a whole order can be compared at once. A loop
  // appears in it twice.
  std::vector<edge> order(node n) const { return drain(graph->incidentEdges(n)); }

  // Declared before layout, whose initialiser already asks the graph for the property.
  std::unique_ptr<Graph> graph{vmr::newGraph()};
  // The graph's drawing.
  LayoutProperty* layout = graph->getProperty<LayoutProperty>("viewLayout");
};

TEST_F(ComputeEmbeddingTest, StarEdgesGoCounterClockwiseFromTheEast) {
  const node centre = at(0, 0);
  const edge north = graph->addEdge(centre, at(0, 2));
  // Some edges point at the centre and others away from it; the direction is expected to be taken
  // from the centre either way.
  const edge southWest = graph->addEdge(at(-1, -1), centre);
  const edge east = graph->addEdge(centre, at(3, 0));
  const edge southEast = graph->addEdge(at(1, -2), centre);
  const edge west = graph->addEdge(centre, at(-1, 0));

  layout->computeEmbedding(graph.get());
  // Seen from the centre the angles are 0, 90, 180, 225 and about 297 degrees. The lengths differ
  // and play no part.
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
  // Makes sure the starting order is not planar, so that the check at the end shows the work of
  // computeEmbedding.
  ASSERT_FALSE(vmr::PlanarityTest::isPlanarEmbedding(graph.get()));

  layout->computeEmbedding(graph.get());
  // The angles are 0, 45 and 90 degrees at a, 90 and 180 at b, 180, 225 and 270 at c, and 0 and
  // 270 at d.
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
  // The other end lies on the same point as n, so this edge has no angle to sort by, just like the
  // loop.
  const edge zeroLength = graph->addEdge(at(0, 0), n);
  const edge east = graph->addEdge(n, at(1, 0));
  // The loop is listed twice because both its ends are at n.
  graph->setEdgeOrder(n, {north, zeroLength, loop, east, loop});

  layout->computeEmbedding(graph.get());
  EXPECT_EQ(order(n), (std::vector<edge>{zeroLength, loop, east, loop, north}));
  // A second call on an order already computed must change nothing.
  layout->computeEmbedding(graph.get());
  EXPECT_EQ(order(n), (std::vector<edge>{zeroLength, loop, east, loop, north}));
}

TEST_F(ComputeEmbeddingTest, ParallelEdgesTurnOppositeWaysAtTheirTwoEnds) {
  // Drawn on top of each other, the edges between n and m are lanes side by
  // side: the lane first around one end is last around the other.
  const node n = at(0, 0);
  const node m = at(1, 1);
  const edge first = graph->addEdge(n, m);
  const edge west = graph->addEdge(n, at(-1, 0));
  const edge second = graph->addEdge(m, n);
  const edge third = graph->addEdge(n, m);
  const edge north = graph->addEdge(m, at(1, 2));
  // Both given orders run the lanes opposite to the expected ones, so a sort that merely kept the
  // old order among equal angles would fail. At n the lanes all leave at 45 degrees, at m at 225.
  graph->setEdgeOrder(n, {third, second, west, first});
  graph->setEdgeOrder(m, {first, north, second, third});

  layout->computeEmbedding(graph.get());
  EXPECT_EQ(order(n), (std::vector<edge>{first, second, third, west}));
  EXPECT_EQ(order(m), (std::vector<edge>{north, third, second, first}));
  EXPECT_TRUE(vmr::PlanarityTest::isPlanarEmbedding(graph.get()));
  // Edges of equal angle must not make orderFollowsLayout reject the computed order.
  EXPECT_TRUE(layout->orderFollowsLayout(graph.get(), n));
}

TEST_F(ComputeEmbeddingTest, OrderFollowsLayoutWhenItRunsCounterClockwiseUpToATurn) {
  const node centre = at(0, 0);
  const edge east = graph->addEdge(centre, at(1, 0));
  const edge north = graph->addEdge(centre, at(0, 1));
  const edge west = graph->addEdge(centre, at(-1, 0));
  const edge south = graph->addEdge(centre, at(0, -1));
  const edge loop = graph->addEdge(centre, centre);
  // Loops have no direction and may stand anywhere. The second order runs 180, 270, 0, 90 and
  // wraps once, so it is a turned version of the first. The third runs clockwise. The fourth, 0,
  // 180, 90, 270, needs two full turns counter-clockwise to get back to its start.
  for (const auto& [order, follows] : std::vector<std::pair<std::vector<edge>, bool>>{
           {{east, north, west, south, loop, loop}, true},
           {{west, loop, south, east, loop, north}, true},
           {{south, west, north, east, loop, loop}, false},
           {{east, west, north, south, loop, loop}, false}}) {
    graph->setEdgeOrder(centre, order);
    EXPECT_EQ(layout->orderFollowsLayout(graph.get(), centre), follows);
  }
}

TEST_F(ComputeEmbeddingTest, AnEdgeLeavesTowardsItsNearestBend) {
  const node n = at(0, 0);
  const node m = at(2, 0);
  const edge straight = graph->addEdge(n, m);
  const edge bent = graph->addEdge(n, m);
  // Its 90 degrees separate the two parallel edges at n: the straight one leaves at 0 and the bent
  // one, heading for (0, -1), at 270. Aimed at m instead of its bend, the bent edge would leave at
  // 0 as well.
  const edge north = graph->addEdge(n, at(0, 1));
  // Down from n, along the bottom, and up into m from below-left.
  layout->setEdgeValue(bent, std::vector<Coord>{Coord(0, -1, 0), Coord(1, -1, 0)});

  layout->computeEmbedding(graph.get());
  EXPECT_EQ(order(n), (std::vector<edge>{straight, north, bent}));
  // Seen from m, the straight edge leaves west (180 degrees) and the bent one
  // south-west (225 degrees).
  graph->setEdgeOrder(m, {bent, straight});
  layout->computeEmbedding(graph.get());
  EXPECT_EQ(order(m), (std::vector<edge>{straight, bent}));
}

// Uses two layouts of one graph, to show that the coordinates come from the object the method is
// called on and not from "viewLayout".
TEST(ComputeEmbeddingOfAnyLayoutTest, OrdersFollowTheLayoutItIsCalledOn) {
  std::unique_ptr<Graph> graph(vmr::newGraph());
  LayoutProperty* view = graph->getProperty<LayoutProperty>("viewLayout");
  LayoutProperty* other = graph->getProperty<LayoutProperty>("otherLayout");
  const node n = graph->addNode(), east = graph->addNode(), north = graph->addNode();
  const edge toEast = graph->addEdge(n, east), toNorth = graph->addEdge(n, north);
  view->setNodeValue(east, Coord(1, 0, 0));
  view->setNodeValue(north, Coord(0, 1, 0));
  // In the other drawing the two neighbours have swapped places.
  other->setNodeValue(east, Coord(0, 1, 0));
  other->setNodeValue(north, Coord(1, 0, 0));

  // In this drawing the node called north lies at (1, 0), so its edge leaves at 0 degrees and
  // comes first.
  other->computeEmbedding(graph.get());
  vmr::Iterator<edge>* it = graph->incidentEdges(n);
  ASSERT_TRUE(it->hasNext());
  EXPECT_EQ(it->next(), toNorth);
  delete it;
  // The order belongs to the graph, not to a layout, so this call replaces the one computed from
  // the other drawing.
  view->computeEmbedding(graph.get());
  // A new iterator is needed to read the new order; the caller deletes each one it gets.
  it = graph->incidentEdges(n);
  ASSERT_TRUE(it->hasNext());
  EXPECT_EQ(it->next(), toEast);
  delete it;
}

} // namespace
