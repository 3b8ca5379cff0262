#include <algorithm>
#include <list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <velmor/LayoutInputs.h>

#include "LayoutFixtures.h"
#include "tutte/contour/contour.h"

using namespace vmr;
using namespace vmr::tutte;
using fixtures::Drawing;
using fixtures::makeDrawing;

namespace {

struct Walk {
  std::vector<edge> edges;
  std::string output;
};

// The walk's edges, and the lines the plug-ins print for what it met; the
// walk itself prints nothing.
Walk walk(const Drawing& d) {
  testing::internal::CaptureStdout();
  ContourFacts facts;
  const ContourWalks walks = walkOuterContours(d.graph.get(), d.layout, facts);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  Walk w{{}, contourLines(facts.problems)};
  for (const ContourStep& s : walks.steps)
    w.edges.push_back(s.e);
  return w;
}

// The edges as pairs of drawing indices, in walk order, each from the node
// the walk leaves it from.
std::vector<std::pair<int, int>> steps(const Drawing& d, const std::vector<edge>& contour,
                                       int start) {
  std::vector<std::pair<int, int>> out;
  node current = d.nodes[start];
  for (const edge e : contour) {
    const node next = d.graph->otherEnd(e, current);
    const auto index = [&](node n) {
      return int(std::find(d.nodes.begin(), d.nodes.end(), n) - d.nodes.begin());
    };
    out.emplace_back(index(current), index(next));
    current = next;
  }
  return out;
}

// After the walk every contour edge leaves the node the walk last left it from.
void expectTurnedAlongWalk(const Drawing& d, const std::vector<edge>& contour, int start) {
  std::map<unsigned int, node> lastDeparture;
  node current = d.nodes[start];
  for (const edge e : contour) {
    lastDeparture[e.id] = current;
    current = d.graph->otherEnd(e, current);
  }
  EXPECT_EQ(current, d.nodes[start]) << "the walk ends where it began";
  for (const auto& [id, from] : lastDeparture)
    EXPECT_EQ(d.graph->sourceOf(edge(id)), from);
}

} // namespace

TEST(Contour, FewerThanTwoNodesGiveNothingAndSayNothing) {
  for (int n = 0; n < 2; ++n) {
    const Drawing d = makeDrawing(std::vector<Coord>(n, Coord(1, 2, 0)), {});
    const Walk w = walk(d);
    EXPECT_TRUE(w.edges.empty());
    EXPECT_EQ(w.output, "");
  }
}

TEST(Contour, SingleEdgeIsWalkedOutAndBack) {
  const Drawing d = makeDrawing({{0, 0, 0}, {1, 1, 0}}, {{0, 1}});
  const Walk w = walk(d);
  ASSERT_EQ(w.edges.size(), 2u);
  EXPECT_EQ(w.edges[0], w.edges[1]);
  EXPECT_EQ(w.output, "") << "both ends have degree 1: no ERROR1";
  EXPECT_EQ(d.graph->sourceOf(w.edges[0]), d.nodes[1]);
}

TEST(Contour, SquareWithDiagonalLeavesTheDiagonalOut) {
  // S, A, B, C; the diagonal S-B is inside.
  const Drawing d = makeDrawing({{0, 0, 0}, {2, 0.5, 0}, {2, 2, 0}, {0, 2, 0}},
                                {{0, 2}, {2, 3}, {0, 1}, {3, 0}, {1, 2}});
  const Walk w = walk(d);
  EXPECT_EQ(steps(d, w.edges, 0),
            (std::vector<std::pair<int, int>>{{0, 1}, {1, 2}, {2, 3}, {3, 0}}));
  EXPECT_EQ(w.output, "");
  expectTurnedAlongWalk(d, w.edges, 0);
}

TEST(Contour, TiesOnTheLowestYGoToTheFirstNodeMet) {
  // Nodes 0 and 1 share the lowest y. From node 0 the walk leaves towards
  // node 2 in the first drawing and towards node 1 in the second; from node
  // 1 it would leave towards node 0, then node 2.
  const std::vector<std::pair<int, int>> triangle{{0, 1}, {1, 2}, {2, 0}};
  for (const auto& [positions, towards] : std::vector<std::pair<std::vector<Coord>, int>>{
           {{{5, 0, 0}, {0, 0, 0}, {2, 3, 0}}, 2}, {{{0, 0, 0}, {5, 0, 0}, {2, 3, 0}}, 1}}) {
    const Drawing d = makeDrawing(positions, triangle);
    const Walk w = walk(d);
    ASSERT_EQ(w.edges.size(), 3u);
    EXPECT_EQ(d.graph->source(w.edges.front()), d.nodes[0]);
    EXPECT_EQ(d.graph->target(w.edges.front()), d.nodes[towards]);
  }
}

TEST(Contour, BridgesAndPendantEdgesAreListedTwice) {
  // Two triangles joined by the bridge 2-3, and a pendant node 6 on node 4.
  const Drawing d =
      makeDrawing({{0, 0, 0}, {2, 0, 0}, {1, 2, 0}, {5, 2, 0}, {7, 1, 0}, {6, 4, 0}, {9, 1, 0}},
                  {{0, 1}, {1, 2}, {2, 0}, {2, 3}, {3, 4}, {4, 5}, {5, 3}, {4, 6}});
  const Walk w = walk(d);
  std::map<unsigned int, int> times;
  for (const edge e : w.edges)
    ++times[e.id];
  EXPECT_EQ(w.edges.size(), 10u);
  for (const auto& [id, count] : times) {
    const auto [a, b] = d.graph->endsOf(edge(id));
    const bool twice = (a == d.nodes[2] && b == d.nodes[3]) ||
                       (a == d.nodes[3] && b == d.nodes[2]) || a == d.nodes[6] || b == d.nodes[6];
    EXPECT_EQ(count, twice ? 2 : 1);
  }
  EXPECT_EQ(w.output, "");
  expectTurnedAlongWalk(d, w.edges, 0);
}

TEST(Contour, LowestNodeWithoutEdgesIsReportedAndTheOthersWalked) {
  const Drawing d =
      makeDrawing({{0, 0, 0}, {4, 0, 0}, {2, 3, 0}, {1, -5, 0}}, {{0, 1}, {1, 2}, {2, 0}});
  const Walk w = walk(d);
  EXPECT_EQ(w.output, "Disconnected regions cannot find contour\n");
  EXPECT_EQ(steps(d, w.edges, 0), (std::vector<std::pair<int, int>>{{0, 1}, {1, 2}, {2, 0}}));
}

TEST(Contour, NeighbourOnTheStartNodeIsAGridErrorButNotTheDirection) {
  // Node 3 sits on the start node 0 and is joined to it and to node 1.
  const Drawing d = makeDrawing({{0, 0, 0}, {2, 0.5, 0}, {0, 2, 0}, {0, 0, 0}},
                                {{0, 1}, {1, 2}, {2, 0}, {0, 3}, {3, 1}});
  const Walk w = walk(d);
  EXPECT_EQ(w.output.substr(0, 11), "grid error\n");
  ASSERT_FALSE(w.edges.empty());
  EXPECT_EQ(steps(d, w.edges, 0).front(), std::make_pair(0, 1));
  expectTurnedAlongWalk(d, w.edges, 0);
}

TEST(Contour, FindEdgeAndUpdateEdge) {
  const Drawing d = makeDrawing({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, {{0, 1}, {1, 2}});
  Graph* g = d.graph.get();
  const edge e = findEdge(g, d.nodes[2], d.nodes[1]);
  ASSERT_TRUE(e.isValid());
  EXPECT_EQ(g->otherEnd(e, d.nodes[2]), d.nodes[1]);
  EXPECT_FALSE(findEdge(g, d.nodes[0], d.nodes[2]).isValid());
  updateEdge(g, e, d.nodes[2]);
  EXPECT_EQ(g->sourceOf(e), d.nodes[2]);
  updateEdge(g, e, d.nodes[2]);
  EXPECT_EQ(g->sourceOf(e), d.nodes[2]) << "already its source: unchanged";
}

// The walk as pairs of drawing indices, and what it wrote.
struct Traced {
  std::vector<std::pair<int, int>> steps;
  std::string output;
};

Traced trace(const Drawing& d, int start) {
  const Walk w = walk(d);
  expectTurnedAlongWalk(d, w.edges, start);
  return {steps(d, w.edges, start), w.output};
}

TEST(Contour, LoopsArePassedAsIfTheyWereNotThere) {
  // A triangle with the pendant node 3 on node 1, and loops at the start
  // node and at node 1, once with the two sides of a loop side by side in
  // the order, once with edges between them.
  const std::vector<std::pair<int, int>> without{{0, 1}, {1, 3}, {3, 1}, {1, 2}, {2, 0}};
  for (const bool apart : {false, true}) {
    Drawing d =
        makeDrawing({{0, 0, 0}, {4, 0, 0}, {2, 3, 0}, {6, 1, 0}}, {{0, 1}, {1, 2}, {2, 0}, {1, 3}});
    Graph* g = d.graph.get();
    g->addEdge(d.nodes[0], d.nodes[0]);
    const edge loop = g->addEdge(d.nodes[1], d.nodes[1]);
    d.layout->computeEmbedding(g);
    if (apart) {
      const edge to0 = findEdge(g, d.nodes[1], d.nodes[0]),
                 to2 = findEdge(g, d.nodes[1], d.nodes[2]),
                 to3 = findEdge(g, d.nodes[1], d.nodes[3]);
      g->setEdgeOrder(d.nodes[1], {to0, loop, to3, loop, to2});
    }
    const Traced t = trace(d, 0);
    EXPECT_EQ(t.steps, without) << (apart ? "apart" : "side by side");
    EXPECT_EQ(t.output, "");
  }
}

TEST(Contour, CutVertexAtTheStartIsPassedOnceForEachBlock) {
  // Two triangles meet at the lowest node 0; a third block, the pendant
  // node 5, hangs from it too.
  const Drawing d =
      makeDrawing({{0, 0, 0}, {-1, 3, 0}, {-3, 2, 0}, {3, 2, 0}, {1, 3, 0}, {0, 2, 0}},
                  {{0, 1}, {1, 2}, {2, 0}, {0, 3}, {3, 4}, {4, 0}, {0, 5}});
  const Traced t = trace(d, 0);
  EXPECT_EQ(t.steps, (std::vector<std::pair<int, int>>{
                         {0, 3}, {3, 4}, {4, 0}, {0, 5}, {5, 0}, {0, 1}, {1, 2}, {2, 0}}));
  EXPECT_EQ(t.output, "");
}

TEST(Contour, OrdersThatRunClockwiseAreSetFromTheDrawing) {
  // Turned round, the orders of a wheel and of a grid trace an inner face
  // next to the lowest node.
  for (const bool isWheel : {true, false}) {
    const Drawing d =
        isWheel ? fixtures::wheel(7, 5, Coord(0.5, 0.2, 0)) : fixtures::triangulatedGrid(4, 1);
    Graph* g = d.graph.get();
    std::vector<std::vector<edge>> drawn;
    for (const node n : d.nodes) {
      drawn.push_back(g->incidentEdgeVector(n));
      std::vector<edge> turned = drawn.back();
      std::reverse(turned.begin(), turned.end());
      g->setEdgeOrder(n, turned);
    }
    std::set<unsigned int> onContour;
    for (const edge e : walk(d).edges)
      onContour.insert(e.id);
    EXPECT_EQ(onContour.size(), isWheel ? 7u : 12u);
    for (size_t i = 0; i < d.nodes.size(); ++i)
      EXPECT_EQ(g->incidentEdgeVector(d.nodes[i]), drawn[i]) << "node " << i;
  }
}

TEST(Contour, EveryComponentIsWalkedFromItsOwnLowestNode) {
  // Triangle 0-1-2, the triangle 3-4-5 inside it, the path 6-7 beside them
  // and node 8 alone; each walk starts at its component's lowest node, the
  // lowest component first.
  const Drawing d = makeDrawing({{0, 0, 0},
                                 {10, 0, 0},
                                 {5, 10, 0},
                                 {4, 3, 0},
                                 {6, 2, 0},
                                 {5, 4, 0},
                                 {20, 5, 0},
                                 {21, -1, 0},
                                 {30, 30, 0}},
                                {{0, 1}, {1, 2}, {2, 0}, {3, 4}, {4, 5}, {5, 3}, {6, 7}});
  const Walk w = walk(d);
  std::vector<std::pair<int, int>> all;
  const auto index = [&](node n) {
    return int(std::find(d.nodes.begin(), d.nodes.end(), n) - d.nodes.begin());
  };
  for (const edge e : w.edges) {
    const auto [a, b] = d.graph->endsOf(e);
    all.emplace_back(index(a), index(b));
  }
  EXPECT_EQ(all, (std::vector<std::pair<int, int>>{
                     {6, 7}, {6, 7}, {0, 1}, {1, 2}, {2, 0}, {4, 5}, {5, 3}, {3, 4}}))
      << "each edge turned along its walk";
  EXPECT_EQ(w.output, "");
}

TEST(Contour, CoordinatesNearTheFloatLimitKeepTheirDirections) {
  // From the lowest corner, the edge to the hub leaves up and to the right;
  // the rim's next corner lies further right.
  const float big = 3e38f;
  const Drawing d = makeDrawing(
      {{-big, -big, 0}, {big, -big * 0.9f, 0}, {big, big, 0}, {-big, big, 0}, {0, 0, 0}},
      {{0, 4}, {1, 4}, {2, 4}, {3, 4}, {0, 1}, {1, 2}, {2, 3}, {3, 0}});
  const Traced t = trace(d, 0);
  EXPECT_EQ(t.steps, (std::vector<std::pair<int, int>>{{0, 1}, {1, 2}, {2, 3}, {3, 0}}));
  EXPECT_EQ(t.output, "");
}
