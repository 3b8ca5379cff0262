/*
 * Tests edge orders around nodes: stepping from an edge to its successor, and deciding whether the
 * given orders describe a drawing without crossings. Built makes a small graph whose nodes and
 * edges are addressed by position, and the orders are then set from coordinates, from index lists
 * or by trying every permutation. The planarity answer concerns the orders currently set, not
 * whether the graph could be drawn planar in some other way. A loop stands twice in the order of
 * its node.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velmor/EdgeMapIterator.h>
#include <velmor/Graph.h>
#include <velmor/PlanarityTest.h>
#include <velmor/Vector.h>

#include "Drain.h"

using namespace vmr;
using ::testing::ElementsAre;

namespace {

std::vector<edge> incident(const Graph* g, node n) {
  return drain(g->incidentEdges(n));
}

// A graph with the given edges between nodes 0..count-1.
struct Built {
  std::unique_ptr<Graph> graph{newGraph()};
  std::vector<node> nodes;
  std::vector<edge> edges;

  // Each pair holds two positions in nodes, and edges[k] is the edge of the k-th pair, which is
  // how the tests name edges. Where no order is set, a node's edges stand in the order they were
  // added, and several tests rely on that.
  Built(unsigned int count, const std::vector<std::pair<int, int>>& ends) {
    for (unsigned int i = 0; i < count; ++i)
      nodes.push_back(graph->addNode());
    for (const auto& [a, b] : ends)
      edges.push_back(graph->addEdge(nodes[a], nodes[b]));
  }

  // Orders every node's edges counter-clockwise by the direction of the edge
  // seen from the node in the given drawing (y up).
  void orderByAngles(const std::vector<Vec2f>& at) {
    for (const node n : nodes) {
      std::vector<edge> order = incident(graph.get(), n);
      auto angle = [&](edge e) {
        // Positions are looked up by node id, so the drawing needs an entry for each node,
        // isolated ones included, and ids must count from 0 as in a fresh graph.
        const Vec2f d = at[graph->otherEnd(e, n).id] - at[n.id];
        return std::atan2(d.y(), d.x());
      };
      // Angles run from -pi to pi, so the list starts near the negative x axis; where it starts
      // doesn't matter, as the order is cyclic. Edges with equal angles keep their previous order.
      std::stable_sort(order.begin(), order.end(),
                       [&](edge x, edge y) { return angle(x) < angle(y); });
      graph->setEdgeOrder(n, order);
    }
  }

  // Sets node i's order to its edges taken in the given order of indices
  // into edges.
  void order(int i, const std::vector<int>& edgeIndices) {
    // A loop has to be listed twice, once for each of its ends.
    std::vector<edge> o;
    for (int k : edgeIndices)
      o.push_back(edges[k]);
    graph->setEdgeOrder(nodes[i], o);
  }

  bool planar() const { return PlanarityTest::isPlanarEmbedding(graph.get()); }
};

// Pairs come in lexicographic order, which fixes the edge positions: for k = 4 they are 01, 02,
// 03, 12, 13, 23.
std::vector<std::pair<int, int>> completeGraph(int k) {
  std::vector<std::pair<int, int>> e;
  for (int a = 0; a < k; ++a)
    for (int b = a + 1; b < k; ++b)
      e.emplace_back(a, b);
  return e;
}

// Tries every assignment of a cyclic order to every node of g (each node
// keeps its first edge first and permutes the others) and returns how many
// of them are planar, and how many there were.
std::pair<int, int> planarAmongAllRotations(Graph* g) {
  std::vector<std::vector<edge>> orders;
  for (const node n : g->nodeVector()) {
    orders.push_back(incident(g, n));
    // Needs at least one edge at each node. Fixing the first edge removes orders that are mere
    // turns of each other, leaving (d-1)! for degree d. Sorting the rest lets next_permutation
    // reach all of them.
    std::sort(orders.back().begin() + 1, orders.back().end());
  }
  int planar = 0, total = 0;
  std::function<void(size_t)> assign = [&](size_t i) {
    if (i == orders.size()) {
      ++total;
      planar += PlanarityTest::isPlanarEmbedding(g);
      return;
    }
    // The sorted order is tried before the first permutation. When next_permutation returns false
    // it has put the list back in sorted order, so this level starts afresh the next time an
    // earlier node changes.
    do {
      g->setEdgeOrder(g->nodeVector()[i], orders[i]);
      assign(i + 1);
    } while (std::next_permutation(orders[i].begin() + 1, orders[i].end()));
  };
  // The graph is left with the last orders tried, not with those it came with.
  assign(0);
  return {planar, total};
}

// Mirrors the turn at one node. Mirroring all nodes would keep an embedding planar, but a single
// node of degree three or more can break it.
void reverseOrder(Built& b, int i) {
  std::vector<edge> o = incident(b.graph.get(), b.nodes[i]);
  std::reverse(o.begin(), o.end());
  b.graph->setEdgeOrder(b.nodes[i], o);
}

// The square S(0,0), A(2,0.5), B(2,2), C(0,2) with the diagonal S-B.
Built squareWithDiagonal() {
  Built b(4, {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 2}});
  b.orderByAngles({{0, 0}, {2, 0.5}, {2, 2}, {0, 2}});
  return b;
}

// The order at node 0 is e0, e1, e2, with the incoming e2 counted like the others. From e1 a full
// turn gives e2, e0 and finally e1 itself. Once the order is reversed, e0 stands last and its
// successor wraps round to e2.
TEST(EdgeMapIterator, TurnsAroundTheNodeStartingAfterTheEdge) {
  Built b(4, {{0, 1}, {0, 2}, {3, 0}});
  const edge e0 = b.edges[0], e1 = b.edges[1], e2 = b.edges[2];
  EXPECT_EQ(EdgeMapIterator(b.graph.get(), e0, b.nodes[0]).next(), e1);
  EXPECT_EQ(EdgeMapIterator(b.graph.get(), e2, b.nodes[0]).next(), e0);

  EdgeMapIterator turn(b.graph.get(), e1, b.nodes[0]);
  std::vector<edge> seen;
  while (turn.hasNext())
    seen.push_back(turn.next());
  EXPECT_THAT(seen, ElementsAre(e2, e0, e1));

  b.order(0, {2, 1, 0});
  EXPECT_EQ(EdgeMapIterator(b.graph.get(), e0, b.nodes[0]).next(), e2);
}

TEST(EdgeMapIterator, GivesTheEdgeItselfAtDegreeOne) {
  Built b(2, {{0, 1}});
  EdgeMapIterator it(b.graph.get(), b.edges[0], b.nodes[1]);
  EXPECT_TRUE(it.hasNext());
  EXPECT_EQ(it.next(), b.edges[0]);
  EXPECT_FALSE(it.hasNext());
}

TEST(EdgeMapIterator, StartsAfterTheFirstOccurrenceOfALoop) {
  Built b(3, {{0, 1}, {0, 0}, {2, 0}});
  // The loop stands at places 1 and 3. Starting after place 1 gives edge 2, the loop again, edge
  // 0, and the loop where the turn closes.
  b.order(0, {0, 1, 2, 1});
  const edge loop = b.edges[1];
  EdgeMapIterator it(b.graph.get(), loop, b.nodes[0]);
  std::vector<edge> seen;
  while (it.hasNext())
    seen.push_back(it.next());
  EXPECT_THAT(seen, ElementsAre(b.edges[2], loop, b.edges[0], loop));
}

TEST(EdgeMapIterator, IsEmptyForAnEdgeNotAtTheNode) {
  Built b(3, {{0, 1}, {1, 2}});
  EdgeMapIterator it(b.graph.get(), b.edges[1], b.nodes[0]);
  EXPECT_FALSE(it.hasNext());
  EXPECT_FALSE(it.next().isValid());
}

// At B the edges sort as diagonal (-135 degrees), edge 1 (-90) and edge 2 (180). The successor of
// edge 1 is therefore edge 2, so the walk stays on the rim and never takes the diagonal.
TEST(EdgeMapIterator, FollowingTheSuccessorWalksTheOuterFace) {
  Built b = squareWithDiagonal();
  const Graph* g = b.graph.get();
  edge e = b.edges[0];
  node at = b.nodes[1];
  std::vector<edge> walk{e};
  while (at != b.nodes[0]) {
    e = EdgeMapIterator(g, e, at).next();
    at = g->otherEnd(e, at);
    walk.push_back(e);
  }
  EXPECT_THAT(walk, ElementsAre(b.edges[0], b.edges[1], b.edges[2], b.edges[3]));
}

struct EmbeddingCase {
  std::string name;
  // A function rather than a finished graph, so each test builds its own when it runs.
  std::function<Built()> build;
  bool planar;
};

class IsPlanarEmbedding : public ::testing::TestWithParam<EmbeddingCase> {};

TEST_P(IsPlanarEmbedding, AnswersForTheGivenOrders) {
  const Built b = GetParam().build();
  EXPECT_EQ(b.planar(), GetParam().planar);
}

// A triangle drawn around a centre: K4 without crossings.
Built planarK4() {
  Built b(4, completeGraph(4));
  b.orderByAngles({{0, 0}, {4, 0}, {2, 4}, {2, 1.5}});
  return b;
}

// Node 0 is the hub and nodes 1 to rim lie on a circle. Spokes get the even edge positions and rim
// edges the odd ones; the modulo joins the last rim node to the first.
Built wheel(int rim) {
  std::vector<std::pair<int, int>> e;
  std::vector<Vec2f> at{{0, 0}};
  for (int i = 0; i < rim; ++i) {
    e.emplace_back(0, 1 + i);
    e.emplace_back(1 + i, 1 + (i + 1) % rim);
    at.emplace_back(std::cos(2 * M_PI * i / rim), std::sin(2 * M_PI * i / rim));
  }
  Built b(rim + 1, e);
  b.orderByAngles(at);
  return b;
}

// Expected answers can be checked with Euler's formula, nodes - edges + faces = 2 for each
// connected component with edges. Three parallel edges in mirrored orders bound 3 faces, and 2 - 3
// + 3 = 2. In the same turn at both ends they bound a single face, and 2 - 3 + 1 = 0.
INSTANTIATE_TEST_SUITE_P(
    PlanarityTest, IsPlanarEmbedding,
    ::testing::Values(
        EmbeddingCase{"Empty", [] { return Built(0, {}); }, true},
        EmbeddingCase{"IsolatedNodes", [] { return Built(3, {}); }, true},
        EmbeddingCase{"Star",
                      [] {
                        return Built(5, {{0, 1}, {0, 2}, {0, 3}, {4, 0}});
                      },
                      true},
        EmbeddingCase{"SquareWithDiagonal", squareWithDiagonal, true},
        EmbeddingCase{"Wheel", [] { return wheel(6); }, true}, EmbeddingCase{"K4", planarK4, true},
        EmbeddingCase{"K4CentreReversed",
                      [] {
                        Built b = planarK4();
                        reverseOrder(b, 3);
                        return b;
                      },
                      false},
        EmbeddingCase{"WheelHubShuffled",
                      [] {
                        Built b = wheel(5);
                        std::vector<edge> o = incident(b.graph.get(), b.nodes[0]);
                        // Turns the spokes a, b, c, d, e into a, d, c, b, e, while the rim nodes
                        // keep their orders.
                        std::swap(o[1], o[3]);
                        b.graph->setEdgeOrder(b.nodes[0], o);
                        return b;
                      },
                      false},
        EmbeddingCase{
            "TwoPlanarComponentsAndAnIsolatedNode",
            [] {
              Built b(9, {{0, 1}, {1, 2}, {2, 0}, {4, 5}, {5, 6}, {6, 7}, {7, 4}, {4, 6}});
              // The components overlap in these coordinates without harm, because just the
              // directions of edges are read. Nodes 3 and 8 have no edges, so their positions
              // merely fill the list.
              b.orderByAngles(
                  {{0, 0}, {1, 0}, {0, 1}, {5, 5}, {0, 0}, {2, 0}, {2, 2}, {0, 2}, {9, 9}});
              return b;
            },
            true},
        EmbeddingCase{
            "OneComponentOfTwoNotPlanar",
            [] {
              Built b(7, {{0, 1}, {1, 2}, {2, 0}, {3, 4}, {3, 5}, {3, 6}, {4, 5}, {4, 6}, {5, 6}});
              b.orderByAngles({{0, 0}, {1, 0}, {0, 1}, {0, 0}, {4, 0}, {2, 4}, {2, 1.5}});
              // Node 6 is the centre of the K4 on nodes 3 to 6. One component that fails makes the
              // whole answer false, though the triangle is fine.
              reverseOrder(b, 6);
              return b;
            },
            false},
        EmbeddingCase{"LoopBesideTheTriangle",
                      [] {
                        Built b(3, {{0, 1}, {1, 2}, {2, 0}, {0, 0}});
                        b.order(0, {0, 3, 3, 2});
                        return b;
                      },
                      true},
        EmbeddingCase{"LoopSeparatingTheTriangleSides",
                      [] {
                        Built b(3, {{0, 1}, {1, 2}, {2, 0}, {0, 0}});
                        // The two ends of the loop lie between the triangle's edges 0 and 2, so
                        // one of these starts inside the loop and the other outside, and the
                        // triangle cannot close without crossing it.
                        b.order(0, {0, 3, 2, 3});
                        return b;
                      },
                      false},
        EmbeddingCase{"NestedLoops",
                      [] {
                        Built b(1, {{0, 0}, {0, 0}});
                        b.order(0, {0, 1, 1, 0});
                        return b;
                      },
                      true},
        EmbeddingCase{"InterleavedLoops",
                      [] {
                        Built b(1, {{0, 0}, {0, 0}});
                        b.order(0, {0, 1, 0, 1});
                        return b;
                      },
                      false},
        EmbeddingCase{"ParallelEdgesMirrored",
                      [] {
                        Built b(2, {{0, 1}, {0, 1}, {0, 1}});
                        b.order(1, {2, 1, 0});
                        return b;
                      },
                      true},
        EmbeddingCase{"ParallelEdgesInTheSameTurn",
                      [] {
                        return Built(2, {{0, 1}, {0, 1}, {0, 1}});
                      },
                      false}),
    [](const auto& info) { return info.param.name; });

// Each node has degree 3 and so 2 orders, giving 2^4 = 16 assignments. The two planar ones are
// mirror images.
TEST(IsPlanarEmbedding, K4HasExactlyTwoPlanarRotationSystems) {
  Built b(4, completeGraph(4));
  EXPECT_EQ(planarAmongAllRotations(b.graph.get()), std::make_pair(2, 16));
}

// K5 has 3! = 6 orders at each of 5 nodes, 6^5 = 7776 in all; K33 has 2 at each of 6 nodes, 2^6 =
// 64.
TEST(IsPlanarEmbedding, NoOrderOfK5OrK33IsPlanar) {
  Built k5(5, completeGraph(5));
  Built k33(6, {{0, 3}, {0, 4}, {0, 5}, {1, 3}, {1, 4}, {1, 5}, {2, 3}, {2, 4}, {2, 5}});
  EXPECT_EQ(planarAmongAllRotations(k5.graph.get()), std::make_pair(0, 7776));
  EXPECT_EQ(planarAmongAllRotations(k33.graph.get()), std::make_pair(0, 64));
}

TEST(IsPlanarEmbedding, ReadsTheOrdersOfTheGraphAsked) {
  // K4 as a sub-graph of K5: the sub-graph has orders of its own.
  Built b(5, completeGraph(5));
  Graph* sub = b.graph->addSubGraph();
  // In K5's edge list these positions are 01, 02, 03, 12, 13 and 23, the edges among nodes 0 to 3.
  // Adding an edge brings its end nodes along, as the node count below confirms.
  for (int i : {0, 1, 2, 4, 5, 7})
    sub->addEdge(b.edges[i]);
  ASSERT_EQ(sub->nodeCount(), 4u);
  EXPECT_EQ(planarAmongAllRotations(sub), std::make_pair(2, 16));
  EXPECT_FALSE(b.planar());
}

} // namespace
