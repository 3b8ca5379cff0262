// The steps before the first sweep on graphs big enough that their walks
// split over the threads: each gives what one walk in node order gives.
#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <velmor/BooleanProperty.h>
#include <velmor/DoubleProperty.h>
#include <velmor/Graph.h>
#include <velmor/LayoutProperty.h>
#include <velmor/MutableContainer.h>
#include <velmor/PlanarityTest.h>
#include <velmor/SizeProperty.h>

#include "BitIdentical.h"
#include "Drain.h"
#include "generators.h"
#include "tutte/contour/contour.h"
#include "tutte/sweeps/relaxationinput.h"

using namespace vmr;
using namespace vmr::tutte;

namespace {

// Above the node count from which the walks split over the threads.
constexpr unsigned int NODES = 20000;
constexpr unsigned int SIDE = 150;

// A Delaunay triangulation, so that the degrees vary.
std::unique_ptr<Graph> delaunay() {
  return graphgen::toGraph(graphgen::randomTriangulation(NODES, 3));
}

// n's edges by the angle in [0, 2 pi) at which they leave it, stably.
std::vector<edge> byAngle(const Graph* g, const LayoutProperty* l, const node n) {
  std::vector<edge> order = drain(g->incidentEdges(n));
  auto angle = [&](const edge e) {
    const Coord d = l->getNodeValue(g->otherEnd(e, n)) - l->getNodeValue(n);
    const double a = std::atan2(double(d.y()), double(d.x()));
    return a < 0 ? a + 2 * std::numbers::pi : a;
  };
  std::stable_sort(order.begin(), order.end(),
                   [&](const edge a, const edge b) { return angle(a) < angle(b); });
  return order;
}

TEST(LargeGraphSetUp, EveryNodesEdgesGoCounterClockwiseAfterTheDrawing) {
  std::unique_ptr<Graph> g = delaunay();
  const LayoutProperty* l = g->getProperty<LayoutProperty>("viewLayout");
  std::vector<std::vector<edge>> expected;
  for (const node n : g->nodeVector())
    expected.push_back(byAngle(g.get(), l, n));
  l->computeEmbedding(g.get());
  for (size_t i = 0; i < expected.size(); ++i)
    ASSERT_EQ(drain(g->incidentEdges(g->nodeVector()[i])), expected[i]) << "node " << i;
  EXPECT_TRUE(PlanarityTest::isPlanarEmbedding(g.get()));
}

TEST(LargeGraphSetUp, OneNodeOutOfOrderMakesTheEmbeddingNonPlanar) {
  std::unique_ptr<Graph> g = graphgen::toGraph(graphgen::triangulatedGrid(SIDE, 0.15, 7));
  g->getProperty<LayoutProperty>("viewLayout")->computeEmbedding(g.get());
  ASSERT_TRUE(PlanarityTest::isPlanarEmbedding(g.get()));
  const node middle = g->nodeVector()[SIDE * SIDE / 2 + SIDE / 2];
  std::vector<edge> order = drain(g->incidentEdges(middle));
  ASSERT_EQ(order.size(), 6u);
  std::swap(order[0], order[2]);
  g->setEdgeOrder(middle, order);
  EXPECT_FALSE(PlanarityTest::isPlanarEmbedding(g.get()));
}

// Thousands of components, each planar, with a loop at every node whose two
// occurrences follow one another; then one component with no planar order
// at all (K5).
TEST(LargeGraphSetUp, EveryComponentCountsInThePlanarityTest) {
  std::unique_ptr<Graph> g(newGraph());
  for (unsigned int t = 0; t < NODES / 3; ++t) {
    const node a = g->addNode(), b = g->addNode(), c = g->addNode();
    g->addEdge(a, b);
    g->addEdge(b, c);
    g->addEdge(c, a);
    g->addEdge(a, a);
  }
  g->addNode();
  EXPECT_TRUE(PlanarityTest::isPlanarEmbedding(g.get()));

  std::vector<node> k5;
  for (int i = 0; i < 5; ++i)
    k5.push_back(g->addNode());
  for (int i = 0; i < 5; ++i)
    for (int j = i + 1; j < 5; ++j)
      g->addEdge(k5[i], k5[j]);
  EXPECT_FALSE(PlanarityTest::isPlanarEmbedding(g.get()));
}

// The greedy colouring done by hand: nodes by decreasing degree, ties in
// node order, each taking the smallest colour no coloured neighbour has; by
// node id.
std::vector<double> greedyColours(const Graph* g) {
  const std::vector<node>& nodes = g->nodeVector();
  std::vector<unsigned int> order(nodes.size());
  for (unsigned int i = 0; i < order.size(); ++i)
    order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](unsigned int a, unsigned int b) {
    return g->degree(nodes[a]) > g->degree(nodes[b]);
  });
  std::vector<double> colour(nodes.size(), -1);
  for (const unsigned int v : order) {
    std::set<double> taken;
    for (const node m : drain(g->adjacentNodes(nodes[v])))
      if (m != nodes[v]) taken.insert(colour[m.id]);
    double c = 0;
    while (taken.count(c) != 0)
      ++c;
    colour[nodes[v].id] = c;
  }
  return colour;
}

TEST(LargeGraphSetUp, ColouringIsTheGreedyOneInDegreeOrder) {
  std::unique_ptr<Graph> g = delaunay();
  const std::vector<double> expected = greedyColours(g.get());
  DoubleProperty colours(g.get());
  std::string message;
  ASSERT_TRUE(g->applyPropertyAlgorithm(COLOURING_ALGORITHM, &colours, message)) << message;
  for (const node n : g->nodeVector())
    ASSERT_EQ(colours.getNodeValue(n), expected[n.id]) << "node " << n.id;
}

// The arrays and classes as one walk over allNodes() builds them, with
// iterators and the index container, the colours from the colouring.
struct Reference {
  std::vector<int> cpunode, cpugraph;
  std::vector<float> cpuweights;
  std::vector<Vec2f> cpuinpos;
  ColourClasses toTreats;

  Reference(Graph* g, const LayoutProperty* l, const BooleanProperty* sel,
            const SizeProperty* weights) {
    MutableContainer<unsigned int> nMap;
    unsigned int i = 0;
    for (const node n : drain(g->allNodes()))
      nMap.set(n.id, i++);
    for (const node n : drain(g->allNodes())) {
      cpunode.push_back(int(cpugraph.size()));
      const size_t head = cpugraph.size();
      cpugraph.push_back(int(g->degree(n)));
      cpuweights.push_back(0);
      for (const edge e : drain(g->incidentEdges(n))) {
        const Size& w = weights->getEdgeValue(e);
        const float weight = g->sourceOf(e) == n ? w.width() : w.height();
        cpuweights.push_back(weight);
        cpuweights[head] += weight;
        cpugraph.push_back(int(nMap.get(g->otherEnd(e, n).id)));
      }
      cpuinpos.emplace_back(l->getNodeValue(n).x(), l->getNodeValue(n).y());
    }
    DoubleProperty colours(g);
    std::string message;
    g->applyPropertyAlgorithm(COLOURING_ALGORITHM, &colours, message);
    toTreats.resize(size_t(colours.getNodeMax()) + 1);
    for (const node n : drain(g->allNodes()))
      if (!sel->getNodeValue(n) && g->degree(n) > 0)
        toTreats[size_t(colours.getNodeValue(n))].push_back(nMap.get(n.id));
  }
};

// Uneven weights, a loop, parallel edges, an isolated node, and nodes
// deleted, so that node ids no longer follow the node order.
TEST(LargeGraphSetUp, RelaxationInputIsWhatOneWalkInNodeOrderBuilds) {
  const graphgen::PlanarDrawing d = graphgen::randomTriangulation(NODES, 3);
  std::unique_ptr<Graph> g = graphgen::toGraph(d);
  const std::vector<node> nodes = g->nodeVector();
  BooleanProperty* sel = g->getProperty<BooleanProperty>("viewSelection");
  for (const unsigned int i : d.outerFace)
    sel->setNodeValue(nodes[i], true);
  g->delNode(nodes[5]);
  g->delNode(nodes[NODES / 2]);
  g->addEdge(nodes[7], nodes[7]);
  g->addEdge(nodes[8], nodes[9]);
  g->addEdge(nodes[9], nodes[8]);
  g->addNode();
  const LayoutProperty* l = g->getProperty<LayoutProperty>("viewLayout");
  SizeProperty* weights = g->getProperty<SizeProperty>("weights");
  graphgen::Random random(5);
  for (const edge e : g->edgeVector())
    weights->setEdgeValue(e, Size(0.5 + 1.5 * random.unit(), 0.5 + 1.5 * random.unit(), 0));

  const Reference expected(g.get(), l, sel, weights);
  const RelaxationInput input(g.get(), l, sel, weights, nullptr);
  EXPECT_TRUE(bitIdentical(input.arrays.cpunode, expected.cpunode));
  EXPECT_TRUE(bitIdentical(input.arrays.cpugraph, expected.cpugraph));
  EXPECT_TRUE(bitIdentical(input.arrays.cpuweights, expected.cpuweights));
  EXPECT_TRUE(bitIdentical(input.arrays.cpuinpos, expected.cpuinpos));
  EXPECT_EQ(input.toTreats, expected.toTreats);
}

// A bottom-row node of a grid and a top-row one lowered to the same y, far
// apart in the node order, and one before them lowered to a y that is not a
// number: the walk starts at the earlier of the two and goes right along the
// bottom.
TEST(LargeGraphSetUp, ContourStartsAtTheEarliestOfTheLowestNodes) {
  std::unique_ptr<Graph> g = graphgen::toGraph(graphgen::triangulatedGrid(SIDE, 0, 1));
  LayoutProperty* l = g->getProperty<LayoutProperty>("viewLayout");
  l->computeEmbedding(g.get());
  const std::vector<node>& nodes = g->nodeVector();
  l->setNodeValue(nodes[3], Coord(3, std::nanf(""), 0));
  l->setNodeValue(nodes[40], Coord(40, -1, 0));
  l->setNodeValue(nodes[SIDE * SIDE - 5], Coord(SIDE - 5, -1, 0));
  const std::list<edge> contour = findContours(g.get(), l);
  ASSERT_FALSE(contour.empty());
  EXPECT_EQ(g->sourceOf(contour.front()), nodes[40]);
  EXPECT_EQ(g->otherEnd(contour.front(), nodes[40]), nodes[41]);
  EXPECT_EQ(contour.size(), 4 * (SIDE - 1));
}

} // namespace
