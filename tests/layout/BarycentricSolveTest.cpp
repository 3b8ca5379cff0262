// The double-precision solve of a weighted graph given as arrays: answers
// known in closed form, one-sided and negative weights, nodes that nothing
// determines, bad arrays, and agreement with the graph-store layout.
#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <unordered_map>
#include <vector>

#include <gtest/gtest.h>

#include <velmor/BarycentricSolve.h>
#include <velmor/BooleanProperty.h>
#include <velmor/LayoutProperty.h>
#include <velmor/PluginProgress.h>
#include <velmor/SizeProperty.h>
#include <velmor/TutteLayout.h>

#include "LayoutFixtures.h"

namespace {

// Nodes' neighbours added one node at a time, in node order.
struct Builder {
  vmr::WeightedNeighbours g;
  void neighbour(std::uint32_t k, double w) {
    g.neighbours.push_back(k);
    g.weights.push_back(w);
  }
  void endNode() { g.start.push_back(std::uint32_t(g.neighbours.size())); }
};

// A side x side grid of nodes at (column, row), its border fixed there.
// Inner node i weighs its left and right neighbours horizontal(i), its
// lower and upper ones vertical(i): whatever those are, as long as they do
// not cancel, the grid's own positions are the answer, since they balance
// left against right and down against up.
template <typename H, typename V>
vmr::WeightedNeighbours grid(int side, H horizontal, V vertical, std::vector<bool>& fixed,
                             std::vector<double>& xy) {
  Builder b;
  fixed.clear();
  xy.clear();
  for (int r = 0; r < side; ++r)
    for (int c = 0; c < side; ++c) {
      const int i = r * side + c;
      const bool border = r == 0 || c == 0 || r == side - 1 || c == side - 1;
      fixed.push_back(border);
      xy.push_back(border ? c : 0.5);
      xy.push_back(border ? r : 0.25);
      if (!border) {
        b.neighbour(std::uint32_t(i - 1), horizontal(i));
        b.neighbour(std::uint32_t(i + 1), horizontal(i));
        b.neighbour(std::uint32_t(i - side), vertical(i));
        b.neighbour(std::uint32_t(i + side), vertical(i));
      } else if (c + 1 < side) {
        // The border's own edges, which a fixed node's solve never reads.
        b.neighbour(std::uint32_t(i + 1), 1);
      }
      b.endNode();
    }
  return b.g;
}

void expectGridPositions(int side, const std::vector<double>& xy, double tolerance) {
  for (int r = 0; r < side; ++r)
    for (int c = 0; c < side; ++c) {
      const size_t i = size_t(r * side + c);
      EXPECT_NEAR(xy[2 * i], c, tolerance) << "node " << i;
      EXPECT_NEAR(xy[2 * i + 1], r, tolerance) << "node " << i;
    }
}

struct WeightCase {
  const char* name;
  double (*horizontal)(int);
  double (*vertical)(int);
  vmr::ExactSolver solver;
  vmr::Method method = vmr::Method::FACTORISATION;
};

void PrintTo(const WeightCase& c, std::ostream* os) {
  *os << c.name;
}

class BarycentricSolveGrid : public testing::TestWithParam<WeightCase> {};

} // namespace

// Uniform weights are symmetric and positive (the Cholesky factorisation,
// or conjugate gradients); weights that differ from node to node are
// one-sided (the LU, or BiCGStab), and some negative, which only the LU
// solves, the iterations leaving them to it; weights of magnitudes far
// apart need the factorisation's scaling. Each lands on the grid to
// rounding.
TEST_P(BarycentricSolveGrid, ReproducesTheGrid) {
  const WeightCase& c = GetParam();
  const int side = 30;
  std::vector<bool> fixed;
  std::vector<double> xy;
  const vmr::WeightedNeighbours g = grid(side, c.horizontal, c.vertical, fixed, xy);
  vmr::BarycentricSolveOptions options;
  options.solver = c.solver;
  const vmr::BarycentricSolveOutcome out = vmr::solveBarycentric(g, fixed, xy, options);
  ASSERT_TRUE(out.done) << out.error;
  EXPECT_EQ(out.method, c.method);
  EXPECT_EQ(out.unknowns, size_t((side - 2) * (side - 2)));
  expectGridPositions(side, xy, 1e-11);
}

INSTANTIATE_TEST_SUITE_P(
    Weights, BarycentricSolveGrid,
    testing::Values(WeightCase{"Uniform", [](int) { return 1.0; }, [](int) { return 1.0; },
                               vmr::ExactSolver::AUTO},
                    WeightCase{"OneSided", [](int i) { return 1.0 + i % 7; },
                               [](int i) { return 0.5 + i % 3; }, vmr::ExactSolver::DIRECT},
                    WeightCase{"SomeNegative", [](int i) { return i % 5 == 0 ? -0.25 : 1.0; },
                               [](int i) { return 1.0 + i % 4; }, vmr::ExactSolver::AUTO},
                    WeightCase{"FarApartMagnitudes", [](int i) { return i % 2 ? 1e-30 : 1e30; },
                               [](int i) { return i % 2 ? 3e-30 : 2e30; }, vmr::ExactSolver::AUTO},
                    WeightCase{"UniformIterated", [](int) { return 1.0; }, [](int) { return 1.0; },
                               vmr::ExactSolver::ITERATIVE, vmr::Method::ITERATIVE},
                    WeightCase{"OneSidedIterated", [](int i) { return 1.0 + i % 7; },
                               [](int i) { return 0.5 + i % 3; }, vmr::ExactSolver::ITERATIVE,
                               vmr::Method::ITERATIVE},
                    WeightCase{"SomeNegativeIterated",
                               [](int i) { return i % 5 == 0 ? -0.25 : 1.0; },
                               [](int i) { return 1.0 + i % 4; }, vmr::ExactSolver::ITERATIVE}),
    [](const auto& info) { return std::string(info.param.name); });

// From a few tens of thousands of unknowns "auto" iterates, on a hierarchy
// of several levels, symmetric weights by conjugate gradients and one-sided
// ones by BiCGStab; weights whose magnitudes differ by eight orders from one
// direction to the other stall the iterations, and the factorisation takes
// over. Each lands on the grid to rounding, and one thread and four give
// the same bits.
TEST(BarycentricSolve, LargeSystemsIterateOrFallBackToTheSameBitsOnAnyThreads) {
  const int side = 150;
  const std::vector<WeightCase> cases{{"Uniform", [](int) { return 1.0; }, [](int) { return 1.0; },
                                       vmr::ExactSolver::AUTO, vmr::Method::ITERATIVE},
                                      {"OneSided", [](int i) { return 1.0 + i % 7; },
                                       [](int i) { return 0.5 + i % 3; }, vmr::ExactSolver::AUTO,
                                       vmr::Method::ITERATIVE},
                                      {"UnevenMagnitudes", [](int i) { return i % 2 ? 1.0 : 1e8; },
                                       [](int i) { return i % 3 ? 3.0 : 2e7; },
                                       vmr::ExactSolver::AUTO, vmr::Method::FACTORISATION}};
  for (const WeightCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<bool> fixed;
    std::vector<double> start;
    const vmr::WeightedNeighbours g = grid(side, c.horizontal, c.vertical, fixed, start);
    std::vector<std::vector<double>> answers;
    for (const unsigned int threads : {1u, 4u}) {
      std::vector<double> xy = start;
      vmr::BarycentricSolveOptions options;
      options.threads = threads;
      const vmr::BarycentricSolveOutcome out = vmr::solveBarycentric(g, fixed, xy, options);
      ASSERT_TRUE(out.done) << out.error;
      EXPECT_EQ(out.method, c.method);
      expectGridPositions(side, xy, 1e-10);
      answers.push_back(xy);
    }
    EXPECT_TRUE(answers[0] == answers[1]);
  }
}

// Two grids in one system, the second a thousandth of the first's size and
// far from the origin: each comes out as close to its own positions, for its
// own size, as the first, by the iterations and by the factorisation.
TEST(BarycentricSolve, EachComponentIsSolvedToItsOwnExtent) {
  const int big = 150, small = 40;
  std::vector<bool> fixed, smallFixed;
  std::vector<double> xy, smallXy;
  vmr::WeightedNeighbours g = grid(
      big, [](int) { return 1.0; }, [](int) { return 1.0; }, fixed, xy);
  const vmr::WeightedNeighbours h = grid(
      small, [](int) { return 1.0; }, [](int) { return 1.0; }, smallFixed, smallXy);
  const auto offset = std::uint32_t(fixed.size());
  for (std::size_t i = 0; i + 1 < h.start.size(); ++i) {
    for (std::uint32_t e = h.start[i]; e < h.start[i + 1]; ++e) {
      g.neighbours.push_back(offset + h.neighbours[e]);
      g.weights.push_back(h.weights[e]);
    }
    g.start.push_back(std::uint32_t(g.neighbours.size()));
    fixed.push_back(smallFixed[i]);
    xy.push_back(5000 + 1e-3 * smallXy[2 * i]);
    xy.push_back(-3000 + 1e-3 * smallXy[2 * i + 1]);
  }
  for (const vmr::ExactSolver solver : {vmr::ExactSolver::ITERATIVE, vmr::ExactSolver::DIRECT}) {
    std::vector<double> solved = xy;
    vmr::BarycentricSolveOptions options;
    options.solver = solver;
    const vmr::BarycentricSolveOutcome out = vmr::solveBarycentric(g, fixed, solved, options);
    ASSERT_TRUE(out.done) << out.error;
    double worstBig = 0, worstSmall = 0;
    for (std::uint32_t i = 0; i < fixed.size(); ++i) {
      const bool inBig = i < offset;
      const int side = inBig ? big : small;
      const int k = int(inBig ? i : i - offset);
      const double scale = inBig ? 1 : 1e-3;
      const double x = (inBig ? 0 : 5000) + scale * (k % side);
      const double y = (inBig ? 0 : -3000) + scale * (k / side);
      const double error = std::max(std::abs(solved[2 * i] - x), std::abs(solved[2 * i + 1] - y)) /
                           (scale * (side - 1));
      (inBig ? worstBig : worstSmall) = std::max(inBig ? worstBig : worstSmall, error);
    }
    EXPECT_LT(worstBig, 1e-11);
    EXPECT_LT(worstSmall, 1e-10);
  }
}

// A wheel's hub, the only free node, goes to the weighted mean of its rim.
TEST(BarycentricSolve, WheelHubAtTheWeightedMeanOfItsRim) {
  const int k = 5;
  Builder b;
  std::vector<bool> fixed(k + 1, true);
  std::vector<double> xy;
  double sx = 0, sy = 0, sw = 0;
  for (int i = 0; i < k; ++i) {
    const double x = std::cos(2 * M_PI * i / k), y = std::sin(2 * M_PI * i / k), w = 1 + i;
    xy.insert(xy.end(), {x, y});
    sx += w * x;
    sy += w * y;
    sw += w;
    b.endNode();
  }
  for (int i = 0; i < k; ++i)
    b.neighbour(std::uint32_t(i), 1 + i);
  b.endNode();
  fixed[k] = false;
  xy.insert(xy.end(), {7, 7});
  const vmr::BarycentricSolveOutcome out = vmr::solveBarycentric(b.g, fixed, xy);
  ASSERT_TRUE(out.done) << out.error;
  EXPECT_NEAR(xy[2 * k], sx / sw, 1e-15);
  EXPECT_NEAR(xy[2 * k + 1], sy / sw, 1e-15);
}

// Free nodes that no chain of weights ties to a fixed node (a component of
// their own, a node whose weights are all 0, a node that only weighs
// itself) keep their positions; the solvable ones are solved.
TEST(BarycentricSolve, UndeterminedFreeNodesKeepTheirPositions) {
  Builder b;
  // 0 and 2 fixed, 1 between them.
  b.endNode();
  b.neighbour(0, 1);
  b.neighbour(2, 1);
  b.endNode();
  b.endNode();
  // 3 and 4 weigh only each other.
  b.neighbour(4, 1);
  b.endNode();
  b.neighbour(3, 1);
  b.endNode();
  // 5 weighs 0 by its weights, 6 only itself.
  b.neighbour(0, 0);
  b.endNode();
  b.neighbour(6, 2);
  b.endNode();
  const std::vector<bool> fixed = {true, false, true, false, false, false, false};
  std::vector<double> xy = {0, 0, 9, 9, 2, 4, 5, 5, 6, 6, 7, 7, 8, 8};
  std::vector<double> expected = xy;
  expected[2] = 1;
  expected[3] = 2;
  const vmr::BarycentricSolveOutcome out = vmr::solveBarycentric(b.g, fixed, xy);
  ASSERT_TRUE(out.done) << out.error;
  EXPECT_EQ(out.unknowns, 1u);
  EXPECT_EQ(xy, expected);
}

// Arrays that do not describe a graph are refused, naming the solver and
// the rule, and xy is left as it was.
TEST(BarycentricSolve, BadArraysAreRefused) {
  struct Case {
    vmr::WeightedNeighbours g;
    size_t nodes;
    const char* error;
  };
  const Case cases[] = {
      {{{0, 2, 1}, {1, 0}, {1, 1}},
       2,
       "the neighbours' starts do not run from 0 to the number of neighbours"},
      {{{0, 1, 1}, {1}, {}}, 2, "there are not as many weights as neighbours"},
      {{{0, 1, 1}, {2}, {1}}, 2, "a neighbour is not a node"},
      {{{0, 1, 1}, {1}, {1}}, 3, "there is not one fixed mark per node"},
  };
  for (const Case& c : cases) {
    const std::vector<bool> fixed(c.nodes, false);
    std::vector<double> xy(4, 3.0);
    vmr::BarycentricSolveOptions options;
    options.name = "Solve";
    const vmr::BarycentricSolveOutcome out = vmr::solveBarycentric(c.g, fixed, xy, options);
    EXPECT_FALSE(out.done);
    EXPECT_EQ(out.error, std::string("Solve: ") + c.error);
    EXPECT_EQ(xy, std::vector<double>(4, 3.0));
  }
}

// A stop asked for before the factorisation leaves every node where it was.
TEST(BarycentricSolve, StoppedSolveLeavesThePositions) {
  std::vector<bool> fixed;
  std::vector<double> xy;
  const auto one = [](int) { return 1.0; };
  const vmr::WeightedNeighbours g = grid(5, one, one, fixed, xy);
  const std::vector<double> before = xy;
  vmr::PluginProgress progress;
  progress.stop();
  const vmr::BarycentricSolveOutcome out = vmr::solveBarycentric(g, fixed, xy, {}, &progress);
  EXPECT_TRUE(out.done) << out.error;
  EXPECT_EQ(xy, before);
}

// The graph-store layout's direct solve and the solve of the same graph as
// arrays agree, up to the layout's float coordinates.
TEST(BarycentricSolve, AgreesWithTheLayoutsDirectSolve) {
  fixtures::Drawing d = fixtures::ringedPyramid(5, 9, 3);
  vmr::Graph* graph = d.graph.get();
  vmr::BooleanProperty fixed(graph);
  vmr::SizeProperty weights(graph);
  std::vector<bool> marks(d.nodes.size());
  for (size_t i = 0; i < 9; ++i)
    marks[i] = true;
  for (size_t i = 0; i < d.nodes.size(); ++i)
    fixed.setNodeValue(d.nodes[i], marks[i]);
  std::unordered_map<unsigned int, std::uint32_t> index;
  for (size_t i = 0; i < d.nodes.size(); ++i)
    index[d.nodes[i].id] = std::uint32_t(i);
  // One-sided weights: width from the source, height from the target.
  std::vector<std::vector<std::pair<std::uint32_t, double>>> lists(d.nodes.size());
  int e = 0;
  for (const vmr::edge edge : graph->edgeVector()) {
    const vmr::Size w(float(1 + e % 3), float(2 + e % 5), 0);
    weights.setEdgeValue(edge, w);
    const std::uint32_t s = index[graph->source(edge).id], t = index[graph->target(edge).id];
    lists[s].emplace_back(t, w.width());
    lists[t].emplace_back(s, w.height());
    ++e;
  }
  Builder b;
  std::vector<double> xy;
  for (size_t i = 0; i < d.nodes.size(); ++i) {
    for (const auto& [k, w] : lists[i])
      b.neighbour(k, w);
    b.endNode();
    const vmr::Coord p = d.layout->getNodeValue(d.nodes[i]);
    xy.insert(xy.end(), {p.x(), p.y()});
  }
  vmr::TutteLayoutOptions options;
  options.fixedNodes = vmr::FixedNodes::GIVEN;
  options.solver = vmr::Solver::DIRECT;
  options.complete = false;
  vmr::LayoutProperty result(graph);
  const vmr::TutteLayoutOutcome layout =
      vmr::tutteLayout(graph, d.layout, &fixed, &weights, &result, options);
  ASSERT_TRUE(layout.done) << layout.error;
  const vmr::BarycentricSolveOutcome out = vmr::solveBarycentric(b.g, marks, xy);
  ASSERT_TRUE(out.done) << out.error;
  for (size_t i = 0; i < d.nodes.size(); ++i) {
    const vmr::Coord p = result.getNodeValue(d.nodes[i]);
    EXPECT_NEAR(xy[2 * i], p.x(), 1e-5) << "node " << i;
    EXPECT_NEAR(xy[2 * i + 1], p.y(), 1e-5) << "node " << i;
  }
}
