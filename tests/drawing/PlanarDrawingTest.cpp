#include <velmor/drawing/PlanarDrawing.h>

#include <algorithm>
#include <cmath>
#include <random>

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/boyer_myrvold_planar_test.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Crossings.h"
#include "generators.h"

namespace {

using graphgen::complete;
using graphgen::cycle;
using graphgen::Edges;
using graphgen::joined;
using vmr::planarStraightLineDrawing;

struct GraphCase {
  std::string name;
  unsigned int nodeCount;
  Edges edges;
};

void PrintTo(const GraphCase& c, std::ostream* os) {
  *os << c.name;
}

Edges wheel(unsigned int rim) {
  Edges e = cycle(rim);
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
    for (size_t i = 0; i < e.size(); ++i)
      if (i % 3 != 2) kept.push_back(e[i]);
    return kept;
  }
  return e;
}

// The grid's triangles but those in square holes on a lattice, each
// triangle's edges in turn as a mesh file lists them: inner edges twice, and
// faces bounded by the holes' rims.
Edges meshWithHoles(unsigned int side, unsigned int hole) {
  Edges e;
  auto id = [side](unsigned int x, unsigned int y) { return y * side + x; };
  auto inHole = [hole](unsigned int x, unsigned int y) {
    return x % (3 * hole) >= hole && x % (3 * hole) < 2 * hole && y % (3 * hole) >= hole &&
           y % (3 * hole) < 2 * hole;
  };
  for (unsigned int y = 0; y + 1 < side; ++y)
    for (unsigned int x = 0; x + 1 < side; ++x) {
      if (inHole(x, y)) continue;
      const unsigned int a = id(x, y), b = id(x + 1, y), c = id(x + 1, y + 1), d = id(x, y + 1);
      e.insert(e.end(), {{a, b}, {b, c}, {c, a}, {a, c}, {c, d}, {d, a}});
    }
  return e;
}

// Every edge of the Delaunay triangulation of nodes points kept with
// probability `kept`, in a random order and direction: planar graphs with
// faces of every size, bridges, cut nodes and several components.
Edges delaunaySubgraph(unsigned int nodes, double kept, unsigned int seed) {
  std::mt19937 random(seed);
  Edges e;
  for (auto [u, v] : graphgen::randomTriangulation(nodes, seed).edges)
    if (std::uniform_real_distribution<double>(0, 1)(random) < kept)
      e.emplace_back(random() % 2 ? std::pair(u, v) : std::pair(v, u));
  std::shuffle(e.begin(), e.end(), random);
  return e;
}

Edges randomTree(unsigned int n, unsigned int seed) {
  std::mt19937 random(seed);
  Edges e;
  for (unsigned int i = 1; i < n; ++i)
    e.emplace_back(std::uniform_int_distribution<unsigned int>(0, i - 1)(random), i);
  return e;
}

class PlanarGraphs : public testing::TestWithParam<GraphCase> {};

TEST_P(PlanarGraphs, EveryNodeGetsAFinitePositionAndNoEdgesCross) {
  const GraphCase& c = GetParam();
  const auto positions = planarStraightLineDrawing(c.nodeCount, c.edges);
  ASSERT_TRUE(positions.has_value());
  ASSERT_EQ(positions->size(), c.nodeCount);
  for (const vmr::Vec2f& p : *positions) {
    EXPECT_TRUE(std::isfinite(p.x()) && std::isfinite(p.y()));
  }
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
                    GraphCase{"RaggedGrid", 300, triangulatedGrid(20, 15, true)},
                    GraphCase{"Star", 200, graphgen::star(200).edges},
                    GraphCase{"Delaunay2k", 2000, graphgen::randomTriangulation(2000, 3).edges},
                    GraphCase{"ShuffledDelaunay2k", 2000,
                              graphgen::shuffled(graphgen::randomTriangulation(2000, 5), 5).edges},
                    GraphCase{"SparseDelaunay2k", 2000, delaunaySubgraph(2000, 0.6, 11)},
                    GraphCase{"MeshWithHoles", 45 * 45, meshWithHoles(45, 4)}),
    [](const testing::TestParamInfo<GraphCase>& i) { return i.param.name; });

// A wheel on the even nodes, and on the odd ones a triangle, a path and five
// nodes alone: the boxes around the components' drawings lie two grid units
// apart at least, and the wheel, the largest, is drawn as it is alone.
TEST(PlanarDrawing, ComponentsSideBySideTheLargestAsItIsAlone) {
  const Edges alone = wheel(12);
  Edges all;
  for (auto [u, v] : alone)
    all.emplace_back(2 * u, 2 * v);
  const std::vector<std::vector<unsigned int>> components = {
      {0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24},
      {1, 3, 5},
      {7, 9, 11, 13},
      {15},
      {17},
      {19},
      {21},
      {23}};
  all = joined(all, {{1, 3}, {3, 5}, {5, 1}, {7, 9}, {9, 11}, {11, 13}});
  const auto positions = planarStraightLineDrawing(25, all);
  ASSERT_TRUE(positions.has_value());
  EXPECT_THAT(vmr::test::planeDrawingFaults(*positions, all), testing::IsEmpty());

  struct Box {
    float x0, y0, x1, y1;
  };
  std::vector<Box> boxes;
  for (const auto& nodes : components) {
    Box b{INFINITY, INFINITY, -INFINITY, -INFINITY};
    for (const unsigned int n : nodes) {
      const vmr::Vec2f p = (*positions)[n];
      b = {std::min(b.x0, p.x()), std::min(b.y0, p.y()), std::max(b.x1, p.x()),
           std::max(b.y1, p.y())};
    }
    for (size_t k = 0; k < boxes.size(); ++k) {
      const Box& o = boxes[k];
      EXPECT_TRUE(b.x0 - o.x1 >= 2 || o.x0 - b.x1 >= 2 || b.y0 - o.y1 >= 2 || o.y0 - b.y1 >= 2)
          << "components " << k << " and " << boxes.size();
    }
    boxes.push_back(b);
  }

  const auto wheelAlone = planarStraightLineDrawing(13, alone);
  ASSERT_TRUE(wheelAlone.has_value());
  for (unsigned int i = 0; i < 13; ++i)
    EXPECT_EQ((*positions)[2 * i], (*wheelAlone)[i]) << "wheel node " << i;
}

// Many small planar graphs of every shape: each drawn without crossings.
TEST(PlanarDrawing, RandomPlanarGraphsAreDrawnWithoutCrossings) {
  for (unsigned int seed = 1; seed <= 300; ++seed) {
    const unsigned int nodes = 6 + seed % 60;
    const Edges e = delaunaySubgraph(nodes, 0.3 + 0.7 * (seed % 7) / 6.0, seed);
    const auto positions = planarStraightLineDrawing(nodes, e);
    ASSERT_TRUE(positions.has_value()) << "seed " << seed;
    ASSERT_THAT(vmr::test::planeDrawingFaults(*positions, e), testing::IsEmpty())
        << "seed " << seed;
  }
}

// Random graphs around the density where planarity is lost: a drawing
// exactly when Boost's test finds the graph planar, and that drawing plane.
TEST(PlanarDrawing, RandomGraphsDrawnExactlyWhenPlanar) {
  std::mt19937 random(17);
  unsigned int planar = 0, nonPlanar = 0;
  for (unsigned int round = 0; round < 600; ++round) {
    const unsigned int nodes = 5 + round % 25;
    Edges e;
    for (unsigned int i = 0, count = nodes + unsigned(random() % (2 * nodes)); i < count; ++i)
      e.emplace_back(unsigned(random() % nodes), unsigned(random() % nodes));
    boost::adjacency_list<boost::vecS, boost::vecS, boost::undirectedS> g(nodes);
    for (auto [u, v] : e)
      if (u != v) boost::add_edge(u, v, g);
    const bool expected = boost::boyer_myrvold_planarity_test(g);
    const auto positions = planarStraightLineDrawing(nodes, e);
    ASSERT_EQ(positions.has_value(), expected) << "round " << round;
    if (!positions) {
      ++nonPlanar;
      continue;
    }
    ++planar;
    ASSERT_THAT(vmr::test::planeDrawingFaults(*positions, e), testing::IsEmpty())
        << "round " << round;
  }
  EXPECT_GT(planar, 100U);
  EXPECT_GT(nonPlanar, 100U);
}

TEST(PlanarDrawing, NonPlanarGraphsHaveNone) {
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
