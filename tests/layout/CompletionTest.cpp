// The layout of graphs that are not 3-connected, completed for the solve:
// the input nodes end apart and without crossings, the border where it was
// put, and a graph that needs no completion is laid out as without it.
#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velmor/BooleanProperty.h>
#include <velmor/NodePositions.h>
#include <velmor/SizeProperty.h>
#include <velmor/TutteLayout.h>
#include <velmor/drawing/DrawingReport.h>

#include "BitIdentical.h"
#include "LayoutFixtures.h"
#include "SeparableFamilies.h"

namespace {

using vmr::Border;
using vmr::Solver;

vmr::TutteLayoutOptions optionsFor(Border border, Solver solver, bool complete) {
  return {.border = border,
          .solver = solver,
          .sweepsStop = vmr::SweepsStop::STILL,
          .complete = complete};
}

fixtures::Drawing drawingOf(const fixtures::Separable& family) {
  const fixtures::Sketch s = family.sketch();
  return fixtures::makeDrawing(s.positions, s.edges);
}

double distanceToSegment(vmr::Coord p, vmr::Coord a, vmr::Coord b) {
  const double dx = double(b.x()) - a.x(), dy = double(b.y()) - a.y();
  const double px = double(p.x()) - a.x(), py = double(p.y()) - a.y();
  const double length = dx * dx + dy * dy;
  const double t = length > 0 ? std::clamp((px * dx + py * dy) / length, 0.0, 1.0) : 0;
  return std::hypot(px - t * dx, py - t * dy);
}

// How close the drawing of d's nodes in l brings a node to another node or
// to an edge that does not end at it, over the drawing's extent. A node
// drawn on an edge is a crossing that the tests of segments miss once its
// position is rounded to floats, some 1e-7 of the extent away.
double closestApproach(const fixtures::Drawing& d, const vmr::LayoutProperty& l) {
  const std::vector<vmr::Coord> p = fixtures::positionsIn(d, l);
  double closest = INFINITY;
  for (size_t i = 0; i < p.size(); ++i)
    for (size_t j = i + 1; j < p.size(); ++j)
      closest = std::min(closest, distanceToSegment(p[i], p[j], p[j]));
  for (const vmr::edge e : d.graph->edgeVector()) {
    const vmr::node a = d.graph->source(e), b = d.graph->target(e);
    for (const vmr::node n : d.nodes)
      if (n != a && n != b)
        closest = std::min(
            closest, distanceToSegment(l.getNodeValue(n), l.getNodeValue(a), l.getNodeValue(b)));
  }
  return closest / fixtures::extentOf(p);
}

using Case = std::tuple<fixtures::Separable, Border, Solver>;

class CompletedLayout : public testing::TestWithParam<Case> {};

std::string caseName(const testing::TestParamInfo<Case>& info) {
  const auto& [family, border, solver] = info.param;
  return family.name + (border == Border::CIRCLE ? "_Circle" : "_Kept") +
         (solver == Solver::SWEEPS ? "_Sweeps" : "_Direct");
}

} // namespace

TEST_P(CompletedLayout, InputNodesApartWithoutCrossingsAndTheBorderWhereItWasPut) {
  const auto& [family, border, solver] = GetParam();
  const fixtures::Drawing d = drawingOf(family);
  vmr::Graph* g = d.graph.get();
  vmr::BooleanProperty fixed(g);
  vmr::LayoutProperty plain(g), completed(g);
  ASSERT_TRUE(
      vmr::tutteLayout(g, d.layout, &fixed, nullptr, &plain, optionsFor(border, solver, false))
          .done);
  const vmr::TutteLayoutOutcome outcome =
      vmr::tutteLayout(g, d.layout, &fixed, nullptr, &completed, optionsFor(border, solver, true));
  ASSERT_TRUE(outcome.done) << outcome.error;

  const vmr::Completion& added = outcome.completion;
  EXPECT_EQ(added.faces, family.facesToComplete);
  EXPECT_EQ(added.components, family.facesToComplete > 0 ? 1u : 0u);
  EXPECT_EQ(added.edges, 4 * (added.nodes - added.faces)) << "four edges per ring node";
  EXPECT_EQ(g->nodeCount(), d.nodes.size()) << "what was added is gone";

  for (const std::vector<vmr::node>& b : outcome.borders)
    for (const vmr::node n : b) {
      EXPECT_EQ(completed.getNodeValue(n), plain.getNodeValue(n)) << "node " << n.id;
      if (border == Border::KEEP) {
        EXPECT_EQ(completed.getNodeValue(n).x(), d.layout->getNodeValue(n).x()) << "node " << n.id;
        EXPECT_EQ(completed.getNodeValue(n).y(), d.layout->getNodeValue(n).y()) << "node " << n.id;
      }
    }
  EXPECT_THAT(fixtures::planeDrawingFaults(g, &completed), testing::IsEmpty());
  EXPECT_GT(closestApproach(d, completed), 1e-6);

  const vmr::DrawingReport report = vmr::reportOnDrawing(
      g, &completed, &fixed, g->getProperty<vmr::SizeProperty>("weights"), outcome.borders);
  EXPECT_EQ(report.connectivity, family.connectivity);
}

INSTANTIATE_TEST_SUITE_P(Families, CompletedLayout,
                         testing::Combine(testing::ValuesIn(fixtures::separableFamilies()),
                                          testing::Values(Border::KEEP, Border::CIRCLE),
                                          testing::Values(Solver::SWEEPS, Solver::DIRECT)),
                         caseName);

namespace {

class CompletionSolvers : public testing::TestWithParam<Solver> {};

std::string solverName(const testing::TestParamInfo<Solver>& info) {
  return info.param == Solver::SWEEPS ? "Sweeps" : "Direct";
}

// A 3-connected graph is solved as it stands: the same sweeps, the same bits.
TEST_P(CompletionSolvers, ThreeConnectedGraphLaidOutAsWithoutCompletion) {
  std::vector<vmr::Coord> drawn[2];
  size_t sweeps[2] = {};
  for (const bool complete : {false, true}) {
    const fixtures::Drawing d = fixtures::ringedPyramid(5, 9, 4);
    vmr::BooleanProperty fixed(d.graph.get());
    vmr::LayoutProperty result(d.graph.get());
    const vmr::TutteLayoutOutcome outcome =
        vmr::tutteLayout(d.graph.get(), d.layout, &fixed, nullptr, &result,
                         optionsFor(Border::CIRCLE, GetParam(), complete));
    ASSERT_TRUE(outcome.done) << outcome.error;
    EXPECT_EQ(outcome.completion.nodes, 0u);
    sweeps[complete] = outcome.sweeps;
    drawn[complete] = fixtures::positionsIn(d, result);
  }
  EXPECT_EQ(sweeps[0], sweeps[1]);
  EXPECT_TRUE(bitIdentical(drawn[0], drawn[1]));
}

// Given fixed nodes, the outer rim: the faces are found all the same, and
// no edge is turned, since the weights' sides follow the edges' directions.
TEST_P(CompletionSolvers, GivenFixedNodesCompletedWithTheEdgesAsTheyWere) {
  const fixtures::Drawing d = drawingOf(fixtures::separableFamily("WheelInAFaceOfAWheel"));
  vmr::Graph* g = d.graph.get();
  for (const vmr::edge e : g->edgeVector())
    if (e.id % 2 == 1) g->reverseEdge(e);
  std::vector<vmr::node> sources;
  for (const vmr::edge e : g->edgeVector())
    sources.push_back(g->source(e));
  vmr::BooleanProperty fixed(g);
  for (int i = 0; i < 7; ++i)
    fixed.setNodeValue(d.nodes[size_t(i)], true);
  vmr::TutteLayoutOptions options = optionsFor(Border::KEEP, GetParam(), true);
  options.fixedNodes = vmr::FixedNodes::GIVEN;
  vmr::LayoutProperty result(g);
  const vmr::TutteLayoutOutcome outcome =
      vmr::tutteLayout(g, d.layout, &fixed, nullptr, &result, options);
  ASSERT_TRUE(outcome.done) << outcome.error;
  EXPECT_EQ(outcome.completion.faces, 1u);
  EXPECT_THAT(fixtures::planeDrawingFaults(g, &result), testing::IsEmpty());
  EXPECT_GT(closestApproach(d, result), 1e-6);
  for (size_t k = 0; k < sources.size(); ++k)
    EXPECT_EQ(g->source(g->edgeVector()[k]), sources[k]) << "edge " << k;
}

// Corners 3e38 apart, near the largest float: the rings, their start and
// their solve stay within range, and the nodes apart.
TEST_P(CompletionSolvers, CornersNearTheFloatLimit) {
  const fixtures::Drawing d = drawingOf(fixtures::separableFamily("KFourLessAnEdge"));
  for (const vmr::node n : d.nodes)
    d.layout->setNodeValue(n, d.layout->getNodeValue(n) * 5e37f);
  vmr::BooleanProperty fixed(d.graph.get());
  vmr::LayoutProperty result(d.graph.get());
  const vmr::TutteLayoutOutcome outcome =
      vmr::tutteLayout(d.graph.get(), d.layout, &fixed, nullptr, &result,
                       optionsFor(Border::KEEP, GetParam(), true));
  ASSERT_TRUE(outcome.done) << outcome.error;
  EXPECT_EQ(outcome.completion.faces, 2u);
  EXPECT_GT(closestApproach(d, result), 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Solvers, CompletionSolvers,
                         testing::Values(Solver::SWEEPS, Solver::DIRECT), solverName);

// Moved by a shift that no float holds, a drawing's layout moves by it to
// double rounding: the completed copy is placed and solved in double.
class CompletedInDouble : public testing::TestWithParam<fixtures::Separable> {};

TEST_P(CompletedInDouble, TheLayoutMovesWithItsDrawing) {
  const fixtures::Drawing d = drawingOf(GetParam());
  vmr::Graph* g = d.graph.get();
  const vmr::Vec2d shift(0.1, 1.0 / 3);
  const vmr::NodePositions start(g, *d.layout);
  vmr::NodePositions moved = start;
  for (const vmr::node n : d.nodes)
    moved[n] += shift;
  vmr::BooleanProperty fixed(g);
  vmr::NodePositions there(g), here(g);
  const vmr::TutteLayoutOptions options = optionsFor(Border::KEEP, Solver::DIRECT, true);
  const vmr::TutteLayoutOutcome outcome =
      vmr::tutteLayout(g, start, &fixed, nullptr, there, options);
  ASSERT_TRUE(outcome.done) << outcome.error;
  ASSERT_GT(outcome.completion.faces, 0u);
  ASSERT_TRUE(vmr::tutteLayout(g, moved, &fixed, nullptr, here, options).done);
  double side = 0;
  for (const vmr::node n : d.nodes)
    side = std::max({side, std::abs(start[n].x()), std::abs(start[n].y())});
  for (size_t i = 0; i < d.nodes.size(); ++i) {
    const vmr::Vec2d p = here[d.nodes[i]] - shift, q = there[d.nodes[i]];
    EXPECT_NEAR(p.x(), q.x(), 1e-14 * side) << "node " << i;
    EXPECT_NEAR(p.y(), q.y(), 1e-14 * side) << "node " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Families, CompletedInDouble, testing::ValuesIn([] {
                           std::vector<fixtures::Separable> completed;
                           for (const fixtures::Separable& f : fixtures::separableFamilies())
                             if (f.facesToComplete > 0) completed.push_back(f);
                           return completed;
                         }()),
                         [](const auto& info) { return info.param.name; });

} // namespace
