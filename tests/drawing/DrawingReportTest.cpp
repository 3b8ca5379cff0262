// The report on a drawing, for drawings whose faults are known by
// construction.
#include <algorithm>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <velmor/BooleanProperty.h>
#include <velmor/PlanarityTest.h>
#include <velmor/SizeProperty.h>
#include <velmor/drawing/DrawingReport.h>

#include "Crossings.h"
#include "LayoutFixtures.h"
#include "generators.h"

namespace {

struct Case {
  std::string name;
  std::vector<vmr::Coord> positions;
  std::vector<std::pair<int, int>> edges;
  std::vector<int> fixed;
  std::vector<int> border;
  // What the report must say.
  size_t crossings;
  size_t sharing;
  std::optional<bool> convex;
  double residual;
  size_t loose;
};

const std::vector<std::pair<int, int>> SQUARE_AND_CENTRE = {{0, 1}, {1, 2}, {2, 3}, {3, 0},
                                                            {0, 4}, {1, 4}, {2, 4}, {3, 4}};

std::vector<std::pair<int, int>> complete(int k) {
  std::vector<std::pair<int, int>> e;
  for (int i = 0; i < k; ++i)
    for (int j = i + 1; j < k; ++j)
      e.emplace_back(i, j);
  return e;
}

std::vector<vmr::Coord> pentagon() {
  std::vector<vmr::Coord> p;
  for (int i = 0; i < 5; ++i)
    p.emplace_back(std::cos(2 * M_PI * i / 5), std::sin(2 * M_PI * i / 5), 0);
  return p;
}

// k nodes on a circle of radius 1000 at float precision and a hub: so many
// corners that float rounding turns some of them a hair the wrong way.
Case denseWheel(int k) {
  Case c{"DenseCircleBorder", {}, {}, {}, {}, 0, 0, true, 0, 0};
  for (int i = 0; i < k; ++i) {
    c.positions.emplace_back(float(1000 * std::cos(2 * M_PI * i / k)),
                             float(1000 * std::sin(2 * M_PI * i / k)), 0);
    c.edges.emplace_back(i, (i + 1) % k);
    c.edges.emplace_back(i, k);
    c.fixed.push_back(i);
    c.border.push_back(i);
  }
  c.positions.emplace_back(0, 0, 0);
  c.residual = 0;
  return c;
}

const Case CASES[] = {
    {"PlaneTriangulation",
     {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {1, 1, 0}},
     SQUARE_AND_CENTRE,
     {0, 1, 2, 3},
     {0, 1, 2, 3},
     0,
     0,
     true,
     0,
     0},
    {"K5DrawnWithCrossings",
     pentagon(),
     complete(5),
     {0, 1, 2, 3, 4},
     {0, 1, 2, 3, 4},
     5,
     0,
     true,
     0,
     0},
    // The corner at node 2 turns the other way; the centre is inside, off
    // the mean of its neighbours (1.5, 1.25).
    {"NonConvexBorder",
     {{0, 0, 0}, {4, 0, 0}, {2, 1, 0}, {0, 4, 0}, {1.2f, 1.2f, 0}},
     SQUARE_AND_CENTRE,
     {0, 1, 2, 3},
     {0, 1, 2, 3},
     0,
     0,
     false,
     std::hypot(1.5 - 1.2, 1.25 - 1.2) / 4,
     0},
    // The border folds over itself: its sides 1-2 and 3-0 cross.
    {"BorderWithAFold",
     {{0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {2, 2, 0}},
     {{0, 1}, {1, 2}, {2, 3}, {3, 0}},
     {0, 1, 2, 3},
     {0, 1, 2, 3},
     1,
     0,
     false,
     0,
     0},
    {"AllNodesAtOnePoint",
     {{3, 3, 0}, {3, 3, 0}, {3, 3, 0}, {3, 3, 0}, {3, 3, 0}},
     SQUARE_AND_CENTRE,
     {},
     {},
     0,
     5,
     std::nullopt,
     0,
     1},
    // The path on the right has no fixed node; its ends lie 1 from their
    // barycentres, in a drawing 5 wide.
    {"DisconnectedGraph",
     {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}},
     {{0, 1}, {1, 2}, {2, 0}, {3, 4}, {4, 5}},
     {0, 1, 2},
     {0, 1, 2},
     0,
     0,
     true,
     0.2,
     1},
    // The centre is 0.5 to the right of its barycentre, in a square of side 2.
    {"FreeNodeOffItsBarycentre",
     {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {1.5, 1, 0}},
     SQUARE_AND_CENTRE,
     {0, 1, 2, 3},
     {0, 1, 2, 3},
     0,
     0,
     true,
     0.25,
     0},
    denseWheel(100000),
};

class DrawingReport : public testing::TestWithParam<Case> {};

TEST_P(DrawingReport, TellsWhatTheDrawingGetsWrong) {
  const Case& c = GetParam();
  fixtures::Drawing d = fixtures::makeDrawing(c.positions, c.edges);
  vmr::BooleanProperty fixed(d.graph.get());
  for (const int i : c.fixed)
    fixed.setNodeValue(d.nodes[i], true);
  vmr::SizeProperty weights(d.graph.get());
  weights.setAllEdgeValue(vmr::Size(1, 1, 0));
  std::vector<vmr::node> border;
  for (const int i : c.border)
    border.push_back(d.nodes[i]);

  const vmr::DrawingReport r =
      vmr::reportOnDrawing(d.graph.get(), d.layout, &fixed, &weights, {border});
  EXPECT_EQ(r.crossingPairs, c.crossings);
  EXPECT_TRUE(r.crossingsCounted);
  EXPECT_EQ(r.nodesSharingAPosition, c.sharing);
  EXPECT_EQ(r.borderConvex, c.convex);
  EXPECT_NEAR(r.largestResidual, c.residual, 1e-6);
  EXPECT_EQ(r.partsWithoutFixedNode, c.loose);
  EXPECT_EQ(vmr::countCrossings(d.graph.get(), d.layout).pairs, c.crossings);
}

INSTANTIATE_TEST_SUITE_P(Drawings, DrawingReport, testing::ValuesIn(CASES),
                         [](const auto& info) { return info.param.name; });

// Edges that share an end cross only when they run along one another;
// loops and parallel edges are no crossings.
TEST(DrawingReportCrossings, CommonEndsLoopsAndParallelEdges) {
  fixtures::Drawing d = fixtures::makeDrawing({{0, 0, 0}, {2, 0, 0}, {1, 0, 0}, {0, 2, 0}},
                                              {{0, 1}, {0, 2}, {0, 3}, {3, 3}, {0, 3}});
  vmr::BooleanProperty fixed(d.graph.get());
  fixed.setAllNodeValue(true);
  vmr::SizeProperty weights(d.graph.get());
  const vmr::DrawingReport r = vmr::reportOnDrawing(d.graph.get(), d.layout, &fixed, &weights, {});
  EXPECT_EQ(r.crossingPairs, 1u) << "0-1 runs along 0-2";
}

struct GraphCase {
  std::string name;
  int nodes;
  std::vector<std::pair<int, int>> edges;
  bool planar;
  // Empty: every node on one spot, which leaves edge orders that form no
  // planar map, so that Boyer and Myrvold's test decides.
  std::vector<vmr::Coord> positions = {};
};

std::vector<std::pair<int, int>> withLoopsAndParallels(std::vector<std::pair<int, int>> e) {
  const size_t simple = e.size();
  for (size_t k = 0; k < simple; ++k) {
    e.push_back(e[k]);
    e.emplace_back(e[k].second, e[k].first);
    e.emplace_back(e[k].first, e[k].first);
  }
  return e;
}

std::vector<std::pair<int, int>> k33() {
  std::vector<std::pair<int, int>> e;
  for (int a = 0; a < 3; ++a)
    for (int b = 3; b < 6; ++b)
      e.emplace_back(a, b);
  return e;
}

class DrawingReportPlanarity : public testing::TestWithParam<GraphCase> {};

TEST_P(DrawingReportPlanarity, IsTheGraphsWhateverItsLoopsAndParallelEdges) {
  const GraphCase& c = GetParam();
  const bool drawn = !c.positions.empty();
  fixtures::Drawing d = fixtures::makeDrawing(
      drawn ? c.positions : std::vector<vmr::Coord>(size_t(c.nodes), {0, 0, 0}), c.edges);
  if (!drawn && c.nodes > 0) {
    ASSERT_FALSE(vmr::PlanarityTest::isPlanarEmbedding(d.graph.get()));
  }
  vmr::BooleanProperty fixed(d.graph.get());
  EXPECT_EQ(vmr::reportOnDrawing(d.graph.get(), d.layout, &fixed, nullptr, {}).planar, c.planar);
}

INSTANTIATE_TEST_SUITE_P(
    Graphs, DrawingReportPlanarity,
    testing::Values(
        GraphCase{"Empty", 0, {}, true}, GraphCase{"K4", 4, complete(4), true},
        GraphCase{"K4DrawnWithoutCrossings",
                  4,
                  complete(4),
                  true,
                  {{0, 0, 0}, {4, 0, 0}, {2, 4, 0}, {2, 1, 0}}},
        // 24 edges on 4 nodes, more than a simple planar graph has.
        GraphCase{"K4WithLoopsAndParallelEdges", 4, withLoopsAndParallels(complete(4)), true},
        GraphCase{"K5", 5, complete(5), false},
        GraphCase{"K33WithLoopsAndParallelEdges", 6, withLoopsAndParallels(k33()), false}),
    [](const auto& info) { return info.param.name; });

// A graph too large for the planarity test, its orders not planar: the report
// does not guess, and names no cause that would need the test.
TEST(DrawingReportPlanarity, NotTestedOnALargeGraphWithoutPlanarOrders) {
  const graphgen::PlanarDrawing grid = graphgen::triangulatedGrid(220, 0, 1);
  ASSERT_GT(grid.edges.size(), vmr::PLANARITY_TEST_EDGES);
  fixtures::Drawing d =
      fixtures::makeDrawing(std::vector<vmr::Coord>(grid.positions.size(), {0, 0, 0}),
                            {grid.edges.begin(), grid.edges.end()});
  ASSERT_FALSE(vmr::PlanarityTest::isPlanarEmbedding(d.graph.get()));
  vmr::BooleanProperty fixed(d.graph.get());
  const vmr::DrawingReport r = vmr::reportOnDrawing(d.graph.get(), d.layout, &fixed, nullptr, {});
  EXPECT_EQ(r.planar, std::nullopt);
  EXPECT_EQ(r.connectivity, 0u);
}

// Without weights the report weighs the edges as the layout does: by the
// graph's "weights", else each edge 1.
TEST(DrawingReportWeights, NullTakesTheGraphsWeights) {
  fixtures::Drawing d = fixtures::makeDrawing(
      {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {1, 1, 0}}, SQUARE_AND_CENTRE);
  vmr::BooleanProperty fixed(d.graph.get());
  for (int i = 0; i < 4; ++i)
    fixed.setNodeValue(d.nodes[i], true);
  const auto residual = [&] {
    return vmr::reportOnDrawing(d.graph.get(), d.layout, &fixed, nullptr, {}).largestResidual;
  };
  EXPECT_EQ(residual(), 0) << "unweighted, the centre is at its barycentre";
  vmr::SizeProperty* weights = d.graph->getProperty<vmr::SizeProperty>("weights");
  weights->setAllEdgeValue(vmr::Size(1, 1, 0));
  // The centre's edge to (0, 0) weighs 3 seen from the centre: its
  // barycentre is (2/3, 2/3), in a drawing of side 2.
  weights->setEdgeValue(d.graph->edgeVector()[4], vmr::Size(1, 3, 0));
  EXPECT_NEAR(residual(), std::hypot(1 - 2.0 / 3, 1 - 2.0 / 3) / 2, 1e-6);
}

// The spatial index must find every crossing of a big drawing: a grid whose
// every square holds both diagonals crosses once per square.
TEST(DrawingReportCrossings, CountsEveryCrossingOfALargeDrawing) {
  constexpr int side = 120;
  std::vector<vmr::Coord> p;
  std::vector<std::pair<int, int>> e;
  for (int i = 0; i < side; ++i)
    for (int j = 0; j < side; ++j)
      p.emplace_back(float(j), float(i), 0);
  for (int i = 0; i + 1 < side; ++i)
    for (int j = 0; j + 1 < side; ++j) {
      const int a = i * side + j;
      e.emplace_back(a, a + side + 1);
      e.emplace_back(a + 1, a + side);
    }
  fixtures::Drawing d = fixtures::makeDrawing(p, e);
  vmr::BooleanProperty fixed(d.graph.get());
  vmr::SizeProperty weights(d.graph.get());
  const vmr::DrawingReport r = vmr::reportOnDrawing(d.graph.get(), d.layout, &fixed, &weights, {});
  EXPECT_EQ(r.crossingPairs, size_t(side - 1) * (side - 1));
}

// Short segments with ends of their own, scattered at random: the count is
// the brute force's, pair by pair. In the clustered drawing most segments lie
// in a spot a millionth of the drawing's side wide, which a tree over the
// whole drawing must still tell apart.
class DrawingReportScattered : public testing::TestWithParam<bool> {};

TEST_P(DrawingReportScattered, CountsWhatTestingEveryPairCounts) {
  const bool clustered = GetParam();
  std::mt19937 random(7);
  std::uniform_real_distribution<float> spread(0, 500), step(-10, 10);
  std::vector<vmr::Coord> p;
  std::vector<std::pair<int, int>> e;
  for (int i = 0; i < 5000; ++i) {
    const float scale = clustered && i % 4 != 0 ? 1e-6f : 1;
    const float x = spread(random) * scale, y = spread(random) * scale;
    p.emplace_back(x, y, 0);
    p.emplace_back(x + step(random) * scale, y + step(random) * scale, 0);
    e.emplace_back(2 * i, 2 * i + 1);
  }
  std::set<std::pair<size_t, size_t>> expected;
  const auto at = [&](int n) { return vmr::test::Point{p[n].x(), p[n].y()}; };
  for (size_t i = 0; i < e.size(); ++i)
    for (size_t j = i + 1; j < e.size(); ++j)
      if (vmr::test::segmentsMeet(at(e[i].first), at(e[i].second), at(e[j].first), at(e[j].second)))
        expected.emplace(i, j);
  ASSERT_GT(expected.size(), 100u);
  fixtures::Drawing d = fixtures::makeDrawing(p, e);
  vmr::BooleanProperty fixed(d.graph.get());
  vmr::SizeProperty weights(d.graph.get());
  const vmr::DrawingReport r = vmr::reportOnDrawing(d.graph.get(), d.layout, &fixed, &weights, {});
  EXPECT_EQ(r.crossingPairs, expected.size());
  EXPECT_TRUE(r.crossingsCounted);
  // The pairs listed are crossing pairs, each once, as many as may be.
  const std::vector<vmr::edge>& edges = d.graph->edgeVector();
  const auto place = [&](vmr::edge x) {
    return size_t(std::find(edges.begin(), edges.end(), x) - edges.begin());
  };
  std::set<std::pair<size_t, size_t>> listed;
  for (const auto& [a, b] : r.crossingEdges) {
    const size_t i = place(a), j = place(b);
    listed.emplace(std::min(i, j), std::max(i, j));
  }
  EXPECT_EQ(listed.size(), r.crossingEdges.size());
  EXPECT_EQ(listed.size(), std::min(expected.size(), vmr::CROSSINGS_LISTED));
  EXPECT_TRUE(std::includes(expected.begin(), expected.end(), listed.begin(), listed.end()));
}

INSTANTIATE_TEST_SUITE_P(Segments, DrawingReportScattered, testing::Bool(),
                         [](const auto& info) { return info.param ? "Clustered" : "Uniform"; });

// Nodes of many edges, whose edges' boxes all overlap around them: every
// crossing is still found, and found once.
struct FanCase {
  std::string name;
  std::vector<vmr::Coord> positions;
  std::vector<std::pair<int, int>> edges;
  size_t crossings;
};

// 100k leaves on a circle around a hub off its centre.
FanCase star() {
  FanCase c{"Star", {{310, -170, 0}}, {}, 0};
  for (int i = 1; i <= 100000; ++i) {
    c.positions.emplace_back(float(1000 * std::cos(2 * M_PI * i / 100000)),
                             float(1000 * std::sin(2 * M_PI * i / 100000)), 0);
    c.edges.emplace_back(0, i);
  }
  return c;
}

// Hub 0 at (0, 0) reaches (2, i), hub 1 at (2, 0) reaches (0, j), for i and
// j from 1 to 100: every spoke of one crosses every spoke of the other.
FanCase crossingFans() {
  FanCase c{"TwoFansCrossingEachOther", {{0, 0, 0}, {2, 0, 0}}, {}, 100 * 100};
  for (int i = 1; i <= 100; ++i) {
    c.positions.emplace_back(2, float(i), 0);
    c.edges.emplace_back(0, int(c.positions.size()) - 1);
    c.positions.emplace_back(0, float(i), 0);
    c.edges.emplace_back(1, int(c.positions.size()) - 1);
  }
  return c;
}

// 100 spokes from (0, 0) up to (-50..49, 10), the one to (-50, 10) twice:
// a chord across them at y = 5 crosses all 101, a line through the hub meets
// all 101 there, and a short spoke up to (0, 5) runs along the one to
// (0, 10), ends on the chord and starts on the line.
FanCase spokesMetByOtherEdges() {
  FanCase c{"SpokesMetByAChordALineThroughTheHubAndASpokeAlongAnother",
            {{0, 0, 0}, {-100, 5, 0}, {100, 5, 0}, {-100, 0, 0}, {100, 0, 0}, {0, 5, 0}},
            {{1, 2}, {3, 4}, {0, 5}},
            101 + 101 + 3};
  for (int x = -50; x < 50; ++x) {
    c.positions.emplace_back(float(x), 10, 0);
    c.edges.emplace_back(0, int(c.positions.size()) - 1);
  }
  c.edges.emplace_back(0, 6);
  return c;
}

// Two nodes of 64 edges each, all of them between the two: the one of the
// smaller index takes them all. A chord crosses all 64.
FanCase parallelEdgesBetweenHubs() {
  FanCase c{"ParallelEdgesBetweenTwoHubsAndAChord",
            {{0, 0, 0}, {1, 0, 0}, {0.5, -1, 0}, {0.5, 1, 0}},
            {{2, 3}},
            64};
  for (int i = 0; i < 64; ++i)
    c.edges.emplace_back(i % 2, 1 - i % 2);
  return c;
}

class DrawingReportFans : public testing::TestWithParam<FanCase> {};

TEST_P(DrawingReportFans, CountsEveryCrossingOnce) {
  const FanCase& c = GetParam();
  fixtures::Drawing d = fixtures::makeDrawing(c.positions, c.edges);
  vmr::BooleanProperty fixed(d.graph.get());
  vmr::SizeProperty weights(d.graph.get());
  const vmr::DrawingReport r = vmr::reportOnDrawing(d.graph.get(), d.layout, &fixed, &weights, {});
  EXPECT_EQ(r.crossingPairs, c.crossings);
  EXPECT_TRUE(r.crossingsCounted);
}

INSTANTIATE_TEST_SUITE_P(Hubs, DrawingReportFans,
                         testing::Values(star(), crossingFans(), spokesMetByOtherEdges(),
                                         parallelEdgesBetweenHubs()),
                         [](const auto& info) { return info.param.name; });

} // namespace
