// The layout function with the options the plug-ins do not offer: given
// fixed nodes, the border on a circle, the solver and the thread count.
#include <atomic>
#include <chrono>
#include <cmath>
#include <numbers>
#include <ostream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velmor/BooleanProperty.h>
#include <velmor/NodePositions.h>
#include <velmor/PluginProgress.h>
#include <velmor/SizeProperty.h>
#include <velmor/TutteLayout.h>
#include <velmor/drawing/DrawingReport.h>

#include "BitIdentical.h"
#include "CircleBorderCheck.h"
#include "LayoutFamilies.h"
#include "LayoutFixtures.h"

namespace {

using vmr::Border;
using vmr::FixedNodes;
using vmr::Solver;

vmr::TutteLayoutOptions optionsFor(FixedNodes fixed, Border border, Solver solver) {
  vmr::TutteLayoutOptions o;
  o.fixedNodes = fixed;
  o.border = border;
  o.solver = solver;
  return o;
}

std::string solverName(const testing::TestParamInfo<Solver>& info) {
  return info.param == Solver::SWEEPS ? "Sweeps" : "Direct";
}

class TutteLayout : public testing::TestWithParam<Solver> {};

// The marks are the user's, neither the contour nor a set of its nodes.
TEST_P(TutteLayout, GivenFixedNodesStayAndTheOthersEndAtTheirBarycentres) {
  fixtures::Drawing d = fixtures::ringedPyramid(4, 7, 11);
  vmr::BooleanProperty fixed(d.graph.get());
  for (int i = 0; i < 7; ++i)
    fixed.setNodeValue(d.nodes[i * 3 % 28], true);
  fixed.setNodeValue(d.nodes.back(), true);
  const std::vector<vmr::Coord> expected = fixtures::exactBarycentres(d, &fixed);
  const std::vector<bool> marks = [&] {
    std::vector<bool> m;
    for (const vmr::node n : d.nodes)
      m.push_back(fixed.getNodeValue(n));
    return m;
  }();

  vmr::LayoutProperty result(d.graph.get());
  const vmr::TutteLayoutOutcome outcome =
      vmr::tutteLayout(d.graph.get(), d.layout, &fixed, nullptr, &result,
                       optionsFor(FixedNodes::GIVEN, Border::KEEP, GetParam()));
  ASSERT_TRUE(outcome.done) << outcome.error;
  EXPECT_TRUE(outcome.borders.empty());
  for (size_t i = 0; i < d.nodes.size(); ++i) {
    const vmr::Coord p = result.getNodeValue(d.nodes[i]);
    EXPECT_EQ(fixed.getNodeValue(d.nodes[i]), marks[i]) << "the marks are read, not written";
    if (marks[i]) {
      EXPECT_EQ(p.x(), d.layout->getNodeValue(d.nodes[i]).x()) << "node " << i;
      EXPECT_EQ(p.y(), d.layout->getNodeValue(d.nodes[i]).y()) << "node " << i;
    } else {
      EXPECT_NEAR(p.x(), expected[i].x(), 2e-3) << "node " << i;
      EXPECT_NEAR(p.y(), expected[i].y(), 2e-3) << "node " << i;
    }
    EXPECT_EQ(p.z(), 0.f);
  }
}

// The rim of the pyramid pushed in and out turns a convex border into a
// star; on the circle the border is convex again, the drawing plane, and
// every free node inside.
TEST_P(TutteLayout, CircleBorderMendsANonConvexOne) {
  fixtures::Drawing d = fixtures::ringedPyramid(5, 12, 3);
  for (int i = 0; i < 12; ++i) {
    const float scale = i % 2 == 0 ? 1.f : 0.35f;
    const vmr::Coord p = d.layout->getNodeValue(d.nodes[i]);
    d.layout->setNodeValue(d.nodes[i], vmr::Coord(p.x() * scale, p.y() * scale, 0));
  }
  vmr::BooleanProperty fixed(d.graph.get());
  vmr::LayoutProperty kept(d.graph.get()), circled(d.graph.get());
  vmr::tutteLayout(d.graph.get(), d.layout, &fixed, nullptr, &kept,
                   optionsFor(FixedNodes::OUTER_CONTOUR, Border::KEEP, GetParam()));
  const vmr::TutteLayoutOutcome outcome =
      vmr::tutteLayout(d.graph.get(), d.layout, &fixed, nullptr, &circled,
                       optionsFor(FixedNodes::OUTER_CONTOUR, Border::CIRCLE, GetParam()));
  ASSERT_TRUE(outcome.done) << outcome.error;
  ASSERT_EQ(outcome.borders.size(), 1u);
  ASSERT_EQ(outcome.borders[0].size(), 12u);

  vmr::SizeProperty* weights = d.graph->getProperty<vmr::SizeProperty>("weights");
  const vmr::DrawingReport before =
      vmr::reportOnDrawing(d.graph.get(), &kept, &fixed, weights, outcome.borders);
  EXPECT_EQ(before.borderConvex, false);
  const vmr::DrawingReport after =
      vmr::reportOnDrawing(d.graph.get(), &circled, &fixed, weights, outcome.borders);
  EXPECT_EQ(after.borderConvex, true);
  EXPECT_THAT(fixtures::planeDrawingFaults(d.graph.get(), &circled), testing::IsEmpty());

  // The drawing spans x and y in [-50, 50]: the circle has radius 50 about 0.
  for (const vmr::node n : d.nodes) {
    const vmr::Coord p = circled.getNodeValue(n);
    const double r = std::hypot(p.x(), p.y());
    if (fixed.getNodeValue(n))
      EXPECT_NEAR(r, 50, 1e-4);
    else
      EXPECT_LT(r, 50 * (1 - 1e-3));
  }
}

// Two wheels drawn over one another, a small square apart, and a node
// without edges where the largest circle lands: each component goes on a
// circle of its own as wide as its drawing, the circles apart, each border
// convex, the drawing plane, and the lone node off every circle.
TEST_P(TutteLayout, CircleBorderSetsComponentsSideBySide) {
  fixtures::Sketch s;
  s.wheel(vmr::Coord(0, 0, 0), 10, 6);
  s.wheel(vmr::Coord(3, 2, 0), 6, 5);
  s.square(vmr::Coord(30, -4, 0), 2, vmr::Coord(31, -3.5f, 0));
  s.add(vmr::Coord(11, 1, 0));
  fixtures::Drawing d = fixtures::makeDrawing(s.positions, s.edges);
  vmr::BooleanProperty fixed(d.graph.get());
  vmr::LayoutProperty result(d.graph.get());
  const vmr::TutteLayoutOutcome outcome =
      vmr::tutteLayout(d.graph.get(), d.layout, &fixed, nullptr, &result,
                       optionsFor(FixedNodes::OUTER_CONTOUR, Border::CIRCLE, GetParam()));
  ASSERT_TRUE(outcome.done) << outcome.error;
  ASSERT_EQ(outcome.borders.size(), 3u);
  EXPECT_THAT(fixtures::planeDrawingFaults(d.graph.get(), &result), testing::IsEmpty());
  EXPECT_THAT(fixtures::circleBorderFaults(d.graph.get(), result, outcome.borders),
              testing::IsEmpty());
  const vmr::DrawingReport report =
      vmr::reportOnDrawing(d.graph.get(), &result, &fixed,
                           d.graph->getProperty<vmr::SizeProperty>("weights"), outcome.borders);
  EXPECT_EQ(report.borderConvex, true);

  const auto borderOf = fixtures::componentBorders(d.graph.get(), outcome.borders);
  for (size_t k = 0; k < outcome.borders.size(); ++k) {
    std::vector<vmr::Coord> component;
    for (const vmr::node n : d.nodes)
      if (borderOf.at(n.id) == int(k)) component.push_back(d.layout->getNodeValue(n));
    EXPECT_NEAR(2 * fixtures::circleOf(result, outcome.borders[k]).radius,
                fixtures::extentOf(component), 1e-5 * fixtures::extentOf(component))
        << "border " << k;
  }
}

INSTANTIATE_TEST_SUITE_P(Solvers, TutteLayout, testing::Values(Solver::SWEEPS, Solver::DIRECT),
                         solverName);

struct SpacingCase {
  const char* name;
  vmr::Spacing spacing;
  // Each contour node's way round the circle, in twelfths.
  double along[4];
};

void PrintTo(const SpacingCase& c, std::ostream* os) {
  *os << c.name;
}

class TutteLayoutSpacing : public testing::TestWithParam<SpacingCase> {};

// A 3 x 1 rectangle, one short side lifted to z = 4, and its centre: in
// three dimensions the sides are 5, 1, 5 and 1 long, so that by length the
// nodes go 5/12, 1/12, 5/12 and 1/12 of the way round, evenly a quarter
// each, from the bottom, counter-clockwise, on the circle of radius 1.5
// about (1.5, 0.5).
TEST_P(TutteLayoutSpacing, ContourNodesGoRoundTheCircleAsSpacingSays) {
  fixtures::Drawing d =
      fixtures::makeDrawing({{0, 0, 0}, {3, 0, 4}, {3, 1, 4}, {0, 1, 0}, {1, 0.5f, 2}},
                            {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 4}, {1, 4}, {2, 4}, {3, 4}});
  vmr::BooleanProperty fixed(d.graph.get());
  vmr::LayoutProperty result(d.graph.get());
  vmr::TutteLayoutOptions o = optionsFor(FixedNodes::OUTER_CONTOUR, Border::CIRCLE, Solver::DIRECT);
  o.spacing = GetParam().spacing;
  const vmr::TutteLayoutOutcome outcome =
      vmr::tutteLayout(d.graph.get(), d.layout, &fixed, nullptr, &result, o);
  ASSERT_TRUE(outcome.done) << outcome.error;
  EXPECT_THAT(outcome.borders, testing::ElementsAre(testing::ElementsAre(d.nodes[0], d.nodes[1],
                                                                         d.nodes[2], d.nodes[3])));
  double meanX = 0, meanY = 0;
  for (int i = 0; i < 4; ++i) {
    const double angle = -std::numbers::pi / 2 + 2 * std::numbers::pi * GetParam().along[i] / 12;
    const double x = 1.5 + 1.5 * std::cos(angle), y = 0.5 + 1.5 * std::sin(angle);
    EXPECT_NEAR(result.getNodeValue(d.nodes[i]).x(), x, 1e-6);
    EXPECT_NEAR(result.getNodeValue(d.nodes[i]).y(), y, 1e-6);
    meanX += x / 4;
    meanY += y / 4;
  }
  EXPECT_NEAR(result.getNodeValue(d.nodes[4]).x(), meanX, 1e-6);
  EXPECT_NEAR(result.getNodeValue(d.nodes[4]).y(), meanY, 1e-6);
  EXPECT_EQ(d.layout->getNodeValue(d.nodes[1]), vmr::Coord(3, 0, 4)) << "the initial drawing stays";
}

INSTANTIATE_TEST_SUITE_P(Spacings, TutteLayoutSpacing,
                         testing::Values(SpacingCase{"Even", vmr::Spacing::EVEN, {0, 3, 6, 9}},
                                         SpacingCase{
                                             "Length", vmr::Spacing::LENGTH, {0, 5, 6, 11}}),
                         [](const auto& info) { return info.param.name; });

// Two squares 3.3e38 wide side by side: their circles, one above the other
// with room between, would reach past the largest float, and are packed
// smaller instead.
TEST(TutteLayoutCircle, CirclesBeyondTheFloatsArePackedSmaller) {
  fixtures::Sketch s;
  s.square(vmr::Coord(-3.35e38f, -1.65e38f, 0), 3.3e38f, vmr::Coord(-2e38f, 1e37f, 0));
  s.square(vmr::Coord(0.05e38f, -1.65e38f, 0), 3.3e38f, vmr::Coord(2e38f, -1e37f, 0));
  fixtures::Drawing d = fixtures::makeDrawing(s.positions, s.edges);
  vmr::BooleanProperty fixed(d.graph.get());
  vmr::LayoutProperty result(d.graph.get());
  const vmr::TutteLayoutOutcome outcome =
      vmr::tutteLayout(d.graph.get(), d.layout, &fixed, nullptr, &result,
                       optionsFor(FixedNodes::OUTER_CONTOUR, Border::CIRCLE, Solver::DIRECT));
  ASSERT_TRUE(outcome.done) << outcome.error;
  for (const vmr::node n : d.nodes)
    EXPECT_TRUE(std::isfinite(result.getNodeValue(n).x()) &&
                std::isfinite(result.getNodeValue(n).y()))
        << result.getNodeValue(n);
  EXPECT_THAT(fixtures::circleBorderFaults(d.graph.get(), result, outcome.borders),
              testing::IsEmpty());
}

TEST(TutteLayoutCircle, OnlyTheContourGoesOnACircle) {
  fixtures::Drawing d = fixtures::wheel(6, 1, vmr::Coord(0, 0, 0));
  vmr::BooleanProperty fixed(d.graph.get());
  fixed.setNodeValue(d.nodes[0], true);
  vmr::LayoutProperty result(d.graph.get());
  result.setAllNodeValue(vmr::Coord(7, 7, 7));
  const vmr::TutteLayoutOutcome outcome =
      vmr::tutteLayout(d.graph.get(), d.layout, &fixed, nullptr, &result,
                       optionsFor(FixedNodes::GIVEN, Border::CIRCLE, Solver::SWEEPS));
  EXPECT_FALSE(outcome.done);
  EXPECT_EQ(outcome.error, "only the outer contour can be placed on a circle");
  EXPECT_EQ(result.getNodeValue(d.nodes[6]), vmr::Coord(7, 7, 7));
}

// The thread count changes who relaxes which node, never the result.
TEST(TutteLayoutThreads, OneThreadAndManyAgreeBitForBit) {
  std::vector<vmr::Coord> outcomes[2];
  size_t sweeps[2] = {};
  for (const unsigned int threads : {1u, 4u}) {
    fixtures::Drawing d = fixtures::triangulatedGrid(90, 5);
    vmr::BooleanProperty fixed(d.graph.get());
    vmr::LayoutProperty result(d.graph.get());
    vmr::TutteLayoutOptions o =
        optionsFor(FixedNodes::OUTER_CONTOUR, Border::CIRCLE, Solver::SWEEPS);
    o.threads = threads;
    const vmr::TutteLayoutOutcome outcome =
        vmr::tutteLayout(d.graph.get(), d.layout, &fixed, nullptr, &result, o);
    ASSERT_TRUE(outcome.done);
    sweeps[threads == 1 ? 0 : 1] = outcome.sweeps;
    for (const vmr::node n : d.nodes)
      outcomes[threads == 1 ? 0 : 1].push_back(result.getNodeValue(n));
  }
  EXPECT_GT(sweeps[0], 0u);
  EXPECT_EQ(sweeps[0], sweeps[1]);
  EXPECT_TRUE(bitIdentical(outcomes[0], outcomes[1]));
}

} // namespace

namespace {

struct SolverCase {
  const char* name;
  vmr::ExactSolver solver;
  // The weight of the square's rung, the last edge.
  vmr::Size rung;
  vmr::Method method;
  vmr::SolverReason reason;
};

// The comments a run gives its progress, in order.
class CommentsKept : public vmr::PluginProgress {
public:
  void setComment(const std::string& text) override { comments.push_back(text); }
  std::vector<std::string> comments;
};

void PrintTo(const SolverCase& c, std::ostream* os) {
  *os << c.name;
}

class TutteLayoutExactSolver : public testing::TestWithParam<SolverCase> {};

} // namespace

// Multigrid takes only the systems of symmetric weights that are not
// negative; a negative weight, which can make the system indefinite, and
// one-sided weights go to the factorisation, and "auto" leaves a small
// system to it too. The iterations in the process take one-sided weights
// as well, a negative one not. Every path ends at the exact barycentres, and the
// outcome and the progress tell the method that really ran, and why.
TEST_P(TutteLayoutExactSolver, EachSystemTakesItsPathToTheSameAnswer) {
  const SolverCase& c = GetParam();
  const fixtures::Drawing d =
      fixtures::squareWithWeightedRung(c.rung, vmr::Coord(1, 1, 0), vmr::Coord(3, 3, 0));
  vmr::BooleanProperty fixed(d.graph.get());
  for (int i = 0; i < 4; ++i)
    fixed.setNodeValue(d.nodes[size_t(i)], true);
  const std::vector<vmr::Coord> expected = fixtures::exactBarycentres(d, &fixed);
  vmr::TutteLayoutOptions options = optionsFor(FixedNodes::GIVEN, Border::KEEP, Solver::DIRECT);
  options.exactSolver = c.solver;
  options.name = "T";
  vmr::LayoutProperty result(d.graph.get());
  CommentsKept progress;
  const vmr::TutteLayoutOutcome outcome =
      vmr::tutteLayout(d.graph.get(), d.layout, &fixed, nullptr, &result, options, &progress);
  ASSERT_TRUE(outcome.done) << outcome.error;
  EXPECT_EQ(outcome.method, c.method);
  EXPECT_EQ(outcome.solve.reason, c.reason);
  EXPECT_EQ(outcome.solve.unknowns, d.nodes.size() - 4);
  EXPECT_EQ(outcome.solve.ranks, 1);
  EXPECT_EQ(outcome.solve.launchedRanks, 1);
  EXPECT_EQ(outcome.solve.iterations > 0, c.method != vmr::Method::FACTORISATION);
  if (c.method == vmr::Method::MULTIGRID)
    EXPECT_THAT(progress.comments,
                testing::ElementsAre("T: multigrid set-up on 1 rank",
                                     "T: conjugate gradients on 1 rank", "T: done"));
  else if (c.method == vmr::Method::ITERATIVE)
    EXPECT_THAT(progress.comments,
                testing::ElementsAre("T: multigrid hierarchy", "T: iterations", "T: done"));
  else
    EXPECT_THAT(progress.comments,
                testing::ElementsAre("T: ordering and factorisation", "T: solve", "T: done"));
  for (size_t i = 0; i < d.nodes.size(); ++i) {
    EXPECT_NEAR(result.getNodeValue(d.nodes[i]).x(), expected[i].x(), 1e-5) << "node " << i;
    EXPECT_NEAR(result.getNodeValue(d.nodes[i]).y(), expected[i].y(), 1e-5) << "node " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TutteLayoutExactSolver,
    testing::Values(
        SolverCase{"MultigridSymmetric", vmr::ExactSolver::MULTIGRID, vmr::Size(2, 2, 0),
                   vmr::Method::MULTIGRID, vmr::SolverReason::ASKED},
        SolverCase{"MultigridNegative", vmr::ExactSolver::MULTIGRID, vmr::Size(-0.5, -0.5, 0),
                   vmr::Method::FACTORISATION, vmr::SolverReason::NOT_SYMMETRIC},
        SolverCase{"MultigridOneSided", vmr::ExactSolver::MULTIGRID, vmr::Size(3, 1, 0),
                   vmr::Method::FACTORISATION, vmr::SolverReason::NOT_SYMMETRIC},
        SolverCase{"AutoSmall", vmr::ExactSolver::AUTO, vmr::Size(2, 2, 0),
                   vmr::Method::FACTORISATION, vmr::SolverReason::ONE_RANK},
        SolverCase{"Direct", vmr::ExactSolver::DIRECT, vmr::Size(2, 2, 0),
                   vmr::Method::FACTORISATION, vmr::SolverReason::ASKED},
        SolverCase{"IterativeSymmetric", vmr::ExactSolver::ITERATIVE, vmr::Size(2, 2, 0),
                   vmr::Method::ITERATIVE, vmr::SolverReason::ASKED},
        SolverCase{"IterativeOneSided", vmr::ExactSolver::ITERATIVE, vmr::Size(3, 1, 0),
                   vmr::Method::ITERATIVE, vmr::SolverReason::ASKED},
        SolverCase{"IterativeNegative", vmr::ExactSolver::ITERATIVE, vmr::Size(-0.5, -0.5, 0),
                   vmr::Method::FACTORISATION, vmr::SolverReason::NEGATIVE_WEIGHTS}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

// A grid with one interior node whose edges weigh w both ways, its contour
// fixed.
fixtures::Drawing gridWithHeavyNode(float w) {
  fixtures::Drawing d = fixtures::triangulatedGrid(6, 3);
  vmr::SizeProperty* weights = d.graph->getProperty<vmr::SizeProperty>("weights");
  weights->setAllEdgeValue(vmr::Size(1, 1, 0));
  const vmr::node heavy = d.nodes[2 * 6 + 2];
  for (const vmr::edge e : d.graph->edgeVector())
    if (d.graph->source(e) == heavy || d.graph->target(e) == heavy)
      weights->setEdgeValue(e, vmr::Size(w, w, 0));
  return d;
}

std::vector<vmr::Coord> exactLayout(const fixtures::Drawing& d, vmr::ExactSolver solver,
                                    vmr::TutteLayoutOutcome& outcome) {
  vmr::BooleanProperty fixed(d.graph.get());
  vmr::TutteLayoutOptions options =
      optionsFor(FixedNodes::OUTER_CONTOUR, Border::KEEP, Solver::DIRECT);
  options.exactSolver = solver;
  vmr::LayoutProperty result(d.graph.get());
  outcome = vmr::tutteLayout(d.graph.get(), d.layout, &fixed, nullptr, &result, options);
  std::vector<vmr::Coord> positions;
  for (const vmr::node n : d.nodes)
    positions.push_back(result.getNodeValue(n));
  return positions;
}

// Weights of very different magnitudes, which only the factorisation's
// scaling copes with: the iterations fail, multigrid has taken the matrix
// over, and the factorisation of the system built again gives its own
// drawing to the last bit.
TEST(TutteLayoutExactFallback, FailedIterationsEndWithTheFactorisationsDrawing) {
  for (const float w : {3e38f, 1e20f}) {
    SCOPED_TRACE(testing::Message() << "weight " << w);
    const fixtures::Drawing d = gridWithHeavyNode(w);
    vmr::TutteLayoutOutcome iterated, factorised;
    const std::vector<vmr::Coord> fallback = exactLayout(d, vmr::ExactSolver::MULTIGRID, iterated);
    const std::vector<vmr::Coord> direct = exactLayout(d, vmr::ExactSolver::DIRECT, factorised);
    ASSERT_TRUE(iterated.done) << iterated.error;
    ASSERT_TRUE(factorised.done) << factorised.error;
    EXPECT_NE(iterated.method, vmr::Method::MULTIGRID);
    EXPECT_EQ(iterated.solve.reason, vmr::SolverReason::NOT_CONVERGED);
    EXPECT_TRUE(bitIdentical(fallback, direct));
  }
}

// One process is a team of one, on which the factorisation is the faster
// at every size: "auto" factorises a system that a team of four ranks would
// give to multigrid.
TEST(TutteLayoutExactAuto, OneProcessFactorisesALargeSystem) {
  const fixtures::Drawing d = fixtures::triangulatedGrid(320, 7);
  vmr::TutteLayoutOutcome outcome;
  exactLayout(d, vmr::ExactSolver::AUTO, outcome);
  ASSERT_TRUE(outcome.done) << outcome.error;
  EXPECT_NE(outcome.method, vmr::Method::MULTIGRID);
}

// ---- in double precision ----

// A wheel of six, its rim at positions no float holds, and a path whose
// ends are fixed so; what the direct solve gives is known in closed form.
struct DoubleCase {
  std::string name;
  bool path;
  FixedNodes fixed;
  Border border;
};

void PrintTo(const DoubleCase& c, std::ostream* os) {
  *os << c.name;
}

class TutteLayoutDouble : public testing::TestWithParam<DoubleCase> {};

constexpr double THIRD = 1.0 / 3;

// The wheel's rim about (0.1, 1/3), a third wide; its hub drawn off centre.
vmr::NodePositions wheelPositions(const fixtures::Drawing& d) {
  vmr::NodePositions p(d.graph.get());
  for (int i = 0; i < 6; ++i) {
    const double a = 2 * std::numbers::pi * i / 6;
    p[d.nodes[i]] = vmr::Vec2d(0.1 + THIRD * std::cos(a), THIRD + THIRD * std::sin(a));
  }
  p[d.nodes[6]] = vmr::Vec2d(0.2, 0.4);
  return p;
}

TEST_P(TutteLayoutDouble, TheDirectAnswerArrivesUnrounded) {
  const DoubleCase& c = GetParam();
  fixtures::Drawing d =
      c.path ? fixtures::makeDrawing({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 1, 0}, {4, 0, 0}},
                                     {{0, 1}, {1, 2}, {2, 3}, {3, 4}})
             : fixtures::wheel(6, 1, vmr::Coord(0.3f, 0.1f, 0));
  vmr::NodePositions initial(d.graph.get());
  std::vector<vmr::Vec2d> expected;
  vmr::BooleanProperty fixed(d.graph.get());
  if (c.path) {
    const vmr::Vec2d a(0.1, THIRD), b(THIRD, 0.7);
    for (int k = 0; k < 5; ++k) {
      expected.push_back(a + (b - a) * (k / 4.0));
      initial[d.nodes[k]] = vmr::Vec2d(0.1 * k, k % 2 * 0.3);
    }
    initial[d.nodes[0]] = a;
    initial[d.nodes[4]] = b;
    fixed.setNodeValue(d.nodes[0], true);
    fixed.setNodeValue(d.nodes[4], true);
  } else {
    initial = wheelPositions(d);
    vmr::Vec2d hub;
    for (int i = 0; i < 6; ++i) {
      expected.push_back(initial[d.nodes[i]]);
      fixed.setNodeValue(d.nodes[i], c.fixed == FixedNodes::GIVEN);
    }
    // On the circle the rim is a regular hexagon about the drawing's box.
    if (c.border == Border::CIRCLE) expected.clear();
    for (const vmr::Vec2d& p : expected)
      hub += p / 6.0;
    expected.push_back(c.border == Border::CIRCLE ? vmr::Vec2d(0.1, THIRD) : hub);
  }
  vmr::NodePositions result(d.graph.get());
  const vmr::TutteLayoutOutcome outcome =
      vmr::tutteLayout(d.graph.get(), initial, &fixed, nullptr, result,
                       optionsFor(c.fixed, c.border, Solver::DIRECT));
  ASSERT_TRUE(outcome.done) << outcome.error;
  EXPECT_EQ(outcome.distance, 0.0);
  const size_t first = expected.size() == d.nodes.size() ? 0 : d.nodes.size() - 1;
  for (size_t i = first; i < d.nodes.size(); ++i) {
    const vmr::Vec2d& p = result[d.nodes[i]];
    const vmr::Vec2d& want = expected[i - first];
    if (fixed.getNodeValue(d.nodes[i]) && c.border == Border::KEEP) {
      EXPECT_EQ(p, want) << "node " << i;
    } else {
      EXPECT_NEAR(p.x(), want.x(), 1e-15) << "node " << i;
      EXPECT_NEAR(p.y(), want.y(), 1e-15) << "node " << i;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TutteLayoutDouble,
    testing::Values(DoubleCase{"PathGiven", true, FixedNodes::GIVEN, Border::KEEP},
                    DoubleCase{"WheelGiven", false, FixedNodes::GIVEN, Border::KEEP},
                    DoubleCase{"WheelContour", false, FixedNodes::OUTER_CONTOUR, Border::KEEP},
                    DoubleCase{"WheelCircle", false, FixedNodes::OUTER_CONTOUR, Border::CIRCLE}),
    [](const auto& info) { return info.param.name; });

// The sweeps are single precision, but what they leave alone is not.
TEST(TutteLayoutDoubleSweeps, FixedNodesKeepTheirDoubles) {
  fixtures::Drawing d = fixtures::wheel(6, 1, vmr::Coord(0.3f, 0.1f, 0));
  const vmr::NodePositions initial = wheelPositions(d);
  vmr::BooleanProperty fixed(d.graph.get());
  vmr::NodePositions result(d.graph.get());
  ASSERT_TRUE(vmr::tutteLayout(d.graph.get(), initial, &fixed, nullptr, result,
                               optionsFor(FixedNodes::OUTER_CONTOUR, Border::KEEP, Solver::SWEEPS))
                  .done);
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(result[d.nodes[i]], initial[d.nodes[i]]) << "node " << i;
  EXPECT_NEAR(result[d.nodes[6]].x(), 0.1, 1e-4);
  EXPECT_NEAR(result[d.nodes[6]].y(), THIRD, 1e-4);
}

} // namespace

namespace {

// Answers VMR_STOP once a stop is asked for, which another thread may do.
class StoppableProgress : public vmr::PluginProgress {
public:
  vmr::ProgressState progress(int, int) override {
    return stopAsked.load() ? vmr::VMR_STOP : vmr::VMR_CONTINUE;
  }
  std::atomic<bool> stopAsked{false};
};

struct StopCase {
  const char* name;
  Solver solver;
  unsigned int threads;
  // Whether the stop is asked for before the run, else by another thread
  // once the run is under way.
  bool before;
};

class TutteLayoutStop : public testing::TestWithParam<StopCase> {};

// A path between two fixed ends, its other nodes drawn far off it: the
// sweeps come closer to the straight line by a tiny fraction a sweep, its
// nodes moving by far more than the plug-in's threshold for all of the
// loop's 2,000,000 sweeps, which would take seconds.
TEST_P(TutteLayoutStop, ALongRunEndsWhenAsked) {
  const StopCase& c = GetParam();
  constexpr int N = 3000;
  std::vector<vmr::Coord> positions;
  std::vector<std::pair<int, int>> edges;
  for (int i = 0; i < N; ++i) {
    positions.emplace_back(float(i), i == 0 || i == N - 1 ? 0.f : 1e6f, 0.f);
    if (i > 0) edges.emplace_back(i - 1, i);
  }
  const fixtures::Drawing d = fixtures::makeDrawing(positions, edges);
  vmr::BooleanProperty fixed(d.graph.get());
  fixed.setNodeValue(d.nodes.front(), true);
  fixed.setNodeValue(d.nodes.back(), true);
  vmr::TutteLayoutOptions o = optionsFor(FixedNodes::GIVEN, Border::KEEP, c.solver);
  o.sweepsStop = vmr::SweepsStop::STILL;
  o.threads = c.threads;

  StoppableProgress progress;
  progress.stopAsked = c.before;
  std::jthread stopper;
  if (!c.before)
    stopper = std::jthread([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      progress.stopAsked = true;
    });
  vmr::LayoutProperty result(d.graph.get());
  const vmr::TutteLayoutOutcome outcome =
      vmr::tutteLayout(d.graph.get(), d.layout, &fixed, nullptr, &result, o, &progress);
  ASSERT_TRUE(outcome.done) << outcome.error;
  EXPECT_TRUE(outcome.stopped);
  EXPECT_LT(outcome.sweeps, size_t(2000000));
  EXPECT_FALSE(outcome.distance && c.solver == Solver::SWEEPS) << "no estimate of a run cut short";
  if (!c.before) return;
  for (int i = 0; i < N; ++i)
    EXPECT_EQ(result.getNodeValue(d.nodes[i]), positions[i]) << "node " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Runs, TutteLayoutStop,
    testing::Values(StopCase{"SweepsOnOneThreadBefore", Solver::SWEEPS, 1, true},
                    StopCase{"SweepsOnOneThreadMeanwhile", Solver::SWEEPS, 1, false},
                    StopCase{"SweepsOnManyThreadsBefore", Solver::SWEEPS, 4, true},
                    StopCase{"SweepsOnManyThreadsMeanwhile", Solver::SWEEPS, 4, false},
                    StopCase{"DirectBefore", Solver::DIRECT, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
