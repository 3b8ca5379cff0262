/*
 * Runs planarStraightLineDrawing over a table of planar graph families and checks that each
 * drawing is complete, finite and free of crossings. Small builders produce the edge lists, and
 * one parameterised test body judges every row of the table. A separate test covers graphs that
 * cannot be drawn in the plane, where the returned optional must be empty.
 */
#include <velmor/io/PlanarDrawing.h>

#include <cmath>
#include <random>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Crossings.h"
#include "generators.h"

namespace {

using graphgen::complete;
using graphgen::cycle;
using graphgen::Edges;
using graphgen::joined;
using vmr::io::planarStraightLineDrawing;

// The node count is kept apart from the edges so that a case can hold isolated nodes, or an edge
// whose end is not a node.
struct GraphCase {
  std::string name;
  unsigned int nodeCount;
  Edges edges;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// GraphCase.
void PrintTo(const GraphCase& c, std::ostream* os) {
  *os << c.name;
}

Edges wheel(unsigned int rim) {
  Edges e = cycle(rim);
  // The hub takes the id after the rim's, so wheel(12) needs a nodeCount of 13.
  for (unsigned int i = 0; i < rim; ++i)
    e.emplace_back(rim, i);
  return e;
}

// A w by h grid, each square split by one diagonal; every third edge is
// left out when sparse is set, which keeps the graph planar but ragged.
Edges triangulatedGrid(unsigned int w, unsigned int h, bool sparse) {
  Edges e;
  auto id = [w](unsigned int x, unsigned int y) { return y * w + x; };
  for (unsigned int y = 0; y < h; ++y)
    for (unsigned int x = 0; x < w; ++x) {
      if (x + 1 < w) e.emplace_back(id(x, y), id(x + 1, y));
      if (y + 1 < h) e.emplace_back(id(x, y), id(x, y + 1));
      if (x + 1 < w && y + 1 < h) e.emplace_back(id(x, y), id(x + 1, y + 1));
    }
  if (sparse) {
    Edges kept;
    // With w = 20 a row adds 58 edges, so the dropped position shifts from row to row: row 0 loses
    // its diagonals, row 1 the vertical edges of its squares.
    for (size_t i = 0; i < e.size(); ++i)
      if (i % 3 != 2) kept.push_back(e[i]);
    return kept;
  }
  return e;
}

Edges randomTree(unsigned int n, unsigned int seed) {
  std::mt19937 random(seed);
  Edges e;
  // Each node hangs from an earlier one, which gives n - 1 edges and no cycle. Starting at 1 keeps
  // i - 1 from wrapping.
  for (unsigned int i = 1; i < n; ++i)
    e.emplace_back(std::uniform_int_distribution<unsigned int>(0, i - 1)(random), i);
  return e;
}

class PlanarGraphs : public testing::TestWithParam<GraphCase> {};

TEST_P(PlanarGraphs, EveryNodeGetsAFinitePositionAndNoEdgesCross) {
  const GraphCase& c = GetParam();
  const auto positions = planarStraightLineDrawing(c.nodeCount, c.edges);
  // Fatal, because the optional is dereferenced next.
  ASSERT_TRUE(positions.has_value());
  ASSERT_EQ(positions->size(), c.nodeCount);
  for (const vmr::Vec2f& p : *positions) {
    EXPECT_TRUE(std::isfinite(p.x()) && std::isfinite(p.y()));
  }
  // An edge such as {2, 17} on 4 nodes has no position to look up, so the crossing check gets only
  // edges whose ends exist.
  Edges inRange;
  for (auto e : c.edges)
    if (e.first < c.nodeCount && e.second < c.nodeCount) inRange.push_back(e);
  EXPECT_THAT(vmr::test::planeDrawingFaults(*positions, inRange), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Families, PlanarGraphs,
    testing::Values(GraphCase{"Empty", 0, {}}, GraphCase{"OneNode", 1, {{0, 0}}},
                    GraphCase{"TwoNodesParallelEdgesAndLoops", 2, {{0, 1}, {1, 0}, {0, 0}, {1, 1}}},
                    GraphCase{"ThreeIsolatedNodes", 3, {}}, GraphCase{"Triangle", 3, cycle(3)},
                    GraphCase{"Path", 6, {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}}},
                    GraphCase{"Cycle", 9, cycle(9)}, GraphCase{"K4", 4, complete(4)},
                    GraphCase{"Wheel", 13, wheel(12)},
                    GraphCase{"LoopsAndParallelEdges", 5,
                              joined(cycle(5), {{0, 0}, {0, 1}, {1, 0}, {2, 2}, {3, 4}})},
                    GraphCase{"TwoComponentsAndIsolatedNodes", 10,
                              joined(complete(4), cycle(3, 4))},
                    GraphCase{"Bridge", 8, joined(joined(complete(4), complete(4, 4)), {{3, 4}})},
                    GraphCase{"EdgeOutOfRangeIgnored", 4, joined(cycle(4), {{2, 17}})},
                    GraphCase{"Tree", 60, randomTree(60, 7)},
                    GraphCase{"TriangulatedGrid", 400, triangulatedGrid(20, 20, false)},
                    GraphCase{"RaggedGrid", 300, triangulatedGrid(20, 15, true)}),
    [](const testing::TestParamInfo<GraphCase>& i) { return i.param.name; });

TEST(PlanarDrawing, NonPlanarGraphsHaveNone) {
  // K3,3 has 9 edges, within the planar limit of 3n - 6 = 12, so counting edges against that limit
  // cannot reject it; K5 has 10 against 9.
  Edges k33;
  for (unsigned int a = 0; a < 3; ++a)
    for (unsigned int b = 3; b < 6; ++b)
      k33.emplace_back(a, b);
  EXPECT_FALSE(planarStraightLineDrawing(5, complete(5)).has_value());
  EXPECT_FALSE(planarStraightLineDrawing(6, k33).has_value());
  // A planar part beside the obstruction, and loops, do not hide it.
  EXPECT_FALSE(planarStraightLineDrawing(12, joined(joined(cycle(4), complete(5, 4)), {{9, 9}}))
                   .has_value());
}

} // namespace
