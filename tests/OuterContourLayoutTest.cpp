// Both layout plug-ins on drawings whose outer contour is hard to find:
// parallel edges, loops, a cut vertex at the start, orders that run
// clockwise, several components, coordinates near the float limit. Each
// run must fix exactly the contour of every component and leave the free
// nodes at their barycentres.
#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velmor/DataSet.h>
#include <velmor/PluginLoader.h>

#include "LayoutFixtures.h"
#include "bench/generators.h"

using namespace vmr;
using fixtures::Drawing;
using fixtures::makeDrawing;
using testing::HasSubstr;
using testing::Not;

namespace {

// A rim of k nodes on a circle of radius r around centre, and a hub off the
// centre (the last node), as drawing indices from first on.
void addWheel(std::vector<Coord>& p, std::vector<std::pair<int, int>>& e, int k, double r,
              Coord centre) {
  const int first = int(p.size());
  for (int i = 0; i < k; ++i) {
    const double a = 2 * M_PI * i / k - M_PI / 2;
    p.emplace_back(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a), 0);
    e.emplace_back(first + i, first + (i + 1) % k);
    e.emplace_back(first + i, first + k);
  }
  p.emplace_back(centre.x() + 0.2 * r, centre.y() - 0.1 * r, 0);
}

std::set<int> range(int from, int to) {
  std::set<int> s;
  for (int i = from; i < to; ++i)
    s.insert(i);
  return s;
}

struct ContourCase {
  std::string name;
  std::function<Drawing()> build;
  // The drawing indices of the nodes the run must fix.
  std::set<int> fixed;
  // Whether the free nodes can be checked against the exact barycentres:
  // not when single precision overflows on the way.
  bool barycentres = true;
};

void PrintTo(const ContourCase& c, std::ostream* os) {
  *os << c.name;
}

// A square around a hub, its bottom side doubled.
Drawing squareWithADoubledSide() {
  return makeDrawing({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}, {1.5, 1, 0}},
                     {{0, 1}, {1, 0}, {1, 2}, {2, 3}, {3, 0}, {0, 4}, {1, 4}, {2, 4}, {3, 4}});
}

// A 10 x 10 triangulated grid with its first edge, on the bottom row, doubled.
Drawing gridWithADoubledEdge() {
  const graphgen::PlanarDrawing grid = graphgen::triangulatedGrid(10, 0.19, 3);
  std::vector<Coord> p;
  for (const graphgen::Point& q : grid.positions)
    p.emplace_back(q.x, q.y, 0);
  std::vector<std::pair<int, int>> e(grid.edges.begin(), grid.edges.end());
  e.emplace_back(0, 1);
  return makeDrawing(p, e);
}

std::set<int> gridBoundary() {
  std::set<int> s;
  for (int i = 0; i < 10; ++i)
    s.insert({i, 90 + i, 10 * i, 10 * i + 9});
  return s;
}

// A wheel of six with loops at its lowest node, at another rim node and at
// the hub.
Drawing wheelWithLoops() {
  std::vector<Coord> p;
  std::vector<std::pair<int, int>> e;
  addWheel(p, e, 6, 5, Coord(0, 0, 0));
  e.insert(e.end(), {{0, 0}, {2, 2}, {6, 6}});
  return makeDrawing(p, e);
}

// Two wheels of three whose lowest nodes are one node, the lowest of all.
Drawing bowTie() {
  return makeDrawing(
      {{0, 0, 0}, {-4, 3, 0}, {-1, 4, 0}, {-1.6, 2.2, 0}, {1, 4, 0}, {4, 3, 0}, {1.6, 2.2, 0}},
      {{0, 1},
       {1, 2},
       {2, 0},
       {0, 3},
       {1, 3},
       {2, 3},
       {0, 4},
       {4, 5},
       {5, 0},
       {0, 6},
       {4, 6},
       {5, 6}});
}

// A wheel of eight whose planar order runs clockwise at every node.
Drawing clockwiseWheel() {
  std::vector<Coord> p;
  std::vector<std::pair<int, int>> e;
  addWheel(p, e, 8, 5, Coord(0, 0, 0));
  Drawing d = makeDrawing(p, e);
  for (const node n : d.nodes) {
    std::vector<edge> order = d.graph->incidentEdgeVector(n);
    std::reverse(order.begin(), order.end());
    d.graph->setEdgeOrder(n, order);
  }
  return d;
}

// Two wheels of five side by side, and a node without edges below both.
Drawing twoWheelsAndAnIsolatedNode() {
  std::vector<Coord> p;
  std::vector<std::pair<int, int>> e;
  addWheel(p, e, 5, 3, Coord(0, 0, 0));
  addWheel(p, e, 5, 3, Coord(10, 1, 0));
  p.emplace_back(5, -8, 0);
  return makeDrawing(p, e);
}

// A wheel of four with a wheel of three drawn inside the face of its hub
// and its two lowest rim nodes, joined to nothing.
Drawing wheelInAFaceOfAnother() {
  std::vector<Coord> p;
  std::vector<std::pair<int, int>> e;
  addWheel(p, e, 4, 20, Coord(0, 0, 0));
  addWheel(p, e, 3, 2, Coord(8, -7.3f, 0));
  return makeDrawing(p, e);
}

// A square with its corners at +-3e38 around a hub.
Drawing squareAtTheFloatLimit() {
  const float big = 3e38f;
  return makeDrawing(
      {{-big, -big, 0}, {big, -big, 0}, {big, big, 0}, {-big, big, 0}, {1e37f, 0, 0}},
      {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 4}, {1, 4}, {2, 4}, {3, 4}});
}

const std::vector<ContourCase> CASES{
    {"SquareWithADoubledSide", squareWithADoubledSide, range(0, 4)},
    {"GridWithADoubledEdge", gridWithADoubledEdge, gridBoundary()},
    {"LoopsOnTheContour", wheelWithLoops, range(0, 6)},
    {"BowTie", bowTie, {0, 1, 2, 4, 5}},
    {"ClockwiseOrders", clockwiseWheel, range(0, 8)},
    {"TwoComponentsAndAnIsolatedNode", twoWheelsAndAnIsolatedNode, {0, 1, 2, 3, 4, 6, 7, 8, 9, 10}},
    {"ComponentInAFaceOfAnother", wheelInAFaceOfAnother, {0, 1, 2, 3, 5, 6, 7}},
    {"CoordinatesNearTheFloatLimit", squareAtTheFloatLimit, range(0, 4), false},
};

class OuterContourLayout : public testing::TestWithParam<std::tuple<std::string, ContourCase>> {
protected:
  static void SetUpTestSuite() { PluginLoader::loadPluginsFrom(VELMOR_BUILD_PLUGIN_DIR); }
};

TEST_P(OuterContourLayout, FixesEveryComponentsContourAndRelaxesTheRest) {
  const auto& [algorithm, c] = GetParam();
  const Drawing d = c.build();
  std::vector<Coord> initial;
  for (const node n : d.nodes)
    initial.push_back(d.layout->getNodeValue(n));

  LayoutProperty result(d.graph.get());
  DataSet parameters;
  std::string message;
  testing::internal::CaptureStdout();
  ASSERT_TRUE(d.graph->applyPropertyAlgorithm(algorithm, &result, message, nullptr, &parameters))
      << message;
  const std::string output = testing::internal::GetCapturedStdout();
  EXPECT_THAT(output, Not(HasSubstr("ERROR"))) << "the walk went round without a fault";
  EXPECT_THAT(output, Not(HasSubstr("grid error"))) << "a loop is not a neighbour on the node";

  BooleanProperty* sel = d.graph->getProperty<BooleanProperty>("viewSelection");
  std::set<int> fixed;
  for (int i = 0; i < int(d.nodes.size()); ++i)
    if (sel->getNodeValue(d.nodes[i])) fixed.insert(i);
  EXPECT_EQ(fixed, c.fixed);

  const std::vector<Coord> exact = fixtures::exactBarycentres(d, sel);
  float extent = 0;
  for (const Coord& p : initial)
    extent = std::max({extent, std::abs(p.x()), std::abs(p.y())});
  for (int i = 0; i < int(d.nodes.size()); ++i) {
    const Coord p = result.getNodeValue(d.nodes[i]);
    ASSERT_TRUE(std::isfinite(p.x()) && std::isfinite(p.y())) << "node " << i;
    const bool still = sel->getNodeValue(d.nodes[i]) || d.graph->degree(d.nodes[i]) == 0;
    if (still) {
      EXPECT_EQ(p.x(), initial[i].x()) << "node " << i << " kept in place";
      EXPECT_EQ(p.y(), initial[i].y()) << "node " << i << " kept in place";
    } else if (c.barycentres) {
      EXPECT_NEAR(p.x(), exact[i].x(), 1e-2 * extent) << "node " << i;
      EXPECT_NEAR(p.y(), exact[i].y(), 1e-2 * extent) << "node " << i;
    }
  }
  if (c.barycentres) {
    EXPECT_THAT(fixtures::planeDrawingFaults(d.graph.get(), &result), testing::IsEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(BothPlugins, OuterContourLayout,
                         testing::Combine(testing::Values("Barycenter", "Barycenter (exact)"),
                                          testing::ValuesIn(CASES)),
                         [](const testing::TestParamInfo<OuterContourLayout::ParamType>& i) {
                           const std::string& algorithm = std::get<0>(i.param);
                           return (algorithm == "Barycenter" ? "Iterative" : "Exact") +
                                  std::get<1>(i.param).name;
                         });

} // namespace
