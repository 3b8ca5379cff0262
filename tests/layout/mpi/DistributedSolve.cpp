// The exact plug-in's multigrid solve spread over the ranks of mpirun, every
// rank solving (VELMOR_SOLVE_RANKS at the rank count): rank 0 runs the
// suites, the other ranks take part in its solves and end when it ends, so
// that rank 0's status, which mpirun passes on, is the run's verdict.
#include <cstdlib>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velmor/BooleanProperty.h>
#include <velmor/LayoutProperty.h>
#include <velmor/SizeProperty.h>
#include <velmor/TutteLayout.h>

#include "LayoutFamilies.h"
#include "LayoutFixtures.h"
#include "PluginRuns.h"
#include "tutte/solvers/multigridsolver.h"

using namespace vmr::tutte;

using fixtures::Drawing;
using fixtures::Family;

namespace {

// The ranks the run asks every solve to take; 0 when it does not say.
int ranksAsked() {
  const char* given = std::getenv("VELMOR_SOLVE_RANKS");
  return given != nullptr ? std::atoi(given) : 0;
}

// The layout "Barycenter (exact)" makes with the given solver, and which
// solver answered; the contour's nodes are marked in fixed.
vmr::TutteLayoutOutcome layOutExactly(const Drawing& d, vmr::ExactSolver solver,
                                      vmr::BooleanProperty& fixed, vmr::LayoutProperty& result) {
  vmr::TutteLayoutOptions options;
  options.solver = vmr::Solver::DIRECT;
  options.exactSolver = solver;
  options.name = fixtures::EXACT_PLUGIN;
  return vmr::tutteLayout(d.graph.get(), d.layout, &fixed, nullptr, &result, options);
}

// A sound system that multigrid takes, solved by it; false when another
// solver answered or none did.
bool multigridAnswers() {
  const Drawing d = fixtures::triangulatedGrid(12, 5);
  vmr::BooleanProperty fixed(d.graph.get());
  vmr::LayoutProperty result(d.graph.get());
  const vmr::TutteLayoutOutcome outcome =
      layOutExactly(d, vmr::ExactSolver::MULTIGRID, fixed, result);
  return outcome.done && outcome.method == vmr::Method::MULTIGRID;
}

class MultigridOnEveryRank : public testing::TestWithParam<Family> {
protected:
  static void SetUpTestSuite() { fixtures::loadPlugins(); }
};

} // namespace

TEST(DistributedSolve, RunsOnTheRanksAsked) {
  ASSERT_GT(ranksAsked(), 1) << "run under mpirun, VELMOR_SOLVE_RANKS its rank count";
  EXPECT_EQ(solveRanks(), ranksAsked());
  EXPECT_EQ(solveTeam(), ranksAsked());
  EXPECT_TRUE(multigridAnswers());
}

TEST_P(MultigridOnEveryRank, SameDrawingAsTheFactorisation) {
  fixtures::expectMultigridDrawsAsTheFactorisation(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Families, MultigridOnEveryRank, testing::ValuesIn(fixtures::families()),
                         [](const auto& info) { return info.param.name; });

namespace {

// The weight of one edge between two inner nodes of the grid, each with six
// edges, every other edge (1, 1, 0). At -12 the rows of its ends have a
// negative diagonal beside the positive ones of the others: an indefinite
// system. At -0.5 it stays definite, and weights that differ by direction
// leave it sound, but neither is the graph Laplacian multigrid is made for.
struct UnsoundSystem {
  const char* name;
  vmr::Size weight;
};

void PrintTo(const UnsoundSystem& s, std::ostream* os) {
  *os << s.name;
}

class SystemMultigridMustNotTake : public testing::TestWithParam<UnsoundSystem> {};

// The first edge of the triangulated grid of side x side points whose ends
// both lie inside its square, both free.
vmr::edge innerEdge(const Drawing& d, int side) {
  const auto inside = [&](vmr::node v) {
    const vmr::Coord p = d.layout->getNodeValue(v);
    return p.x() > 0 && p.x() < float(side - 1) && p.y() > 0 && p.y() < float(side - 1);
  };
  for (const vmr::edge e : d.graph->edgeVector())
    if (inside(d.graph->source(e)) && inside(d.graph->target(e))) return e;
  return vmr::edge();
}

} // namespace

// The system is told unfit on rank 0 while the other ranks wait: the answer
// is the exact one or a clear error, never an iteration's guess, and the
// ranks still solve the next sound system.
TEST_P(SystemMultigridMustNotTake, GetsTheFactorisationsAnswerOrAClearError) {
  const Drawing d = fixtures::triangulatedGrid(8, 4);
  vmr::SizeProperty* weights = d.graph->getProperty<vmr::SizeProperty>("weights");
  weights->setAllEdgeValue(vmr::Size(1, 1, 0));
  const vmr::edge unsound = innerEdge(d, 8);
  ASSERT_TRUE(unsound.isValid());
  weights->setEdgeValue(unsound, GetParam().weight);
  vmr::BooleanProperty fixed(d.graph.get());
  vmr::LayoutProperty result(d.graph.get());
  const vmr::TutteLayoutOutcome outcome =
      layOutExactly(d, vmr::ExactSolver::MULTIGRID, fixed, result);
  if (outcome.done) {
    EXPECT_NE(outcome.method, vmr::Method::MULTIGRID);
    const std::vector<vmr::Coord> exact = fixtures::exactBarycentres(d, &fixed);
    const double tolerance = 1e-6 * fixtures::extentOf(exact);
    for (size_t i = 0; i < d.nodes.size(); ++i) {
      EXPECT_NEAR(result.getNodeValue(d.nodes[i]).x(), exact[i].x(), tolerance) << "node " << i;
      EXPECT_NEAR(result.getNodeValue(d.nodes[i]).y(), exact[i].y(), tolerance) << "node " << i;
    }
  } else {
    EXPECT_THAT(outcome.error, testing::StartsWith(fixtures::EXACT_PLUGIN + ": "));
    EXPECT_EQ(result.numberOfNonDefaultValuatedNodes(), 0u);
  }
  EXPECT_TRUE(multigridAnswers());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SystemMultigridMustNotTake,
    testing::Values(UnsoundSystem{"NegativeWeightMakesItIndefinite", vmr::Size(-12, -12, 0)},
                    UnsoundSystem{"NegativeWeightKeepsItDefinite", vmr::Size(-0.5f, -0.5f, 0)},
                    UnsoundSystem{"OneSidedWeight", vmr::Size(3, 1, 0)}),
    [](const auto& info) { return std::string(info.param.name); });

int main(int argc, char** argv) {
  if (joinRanks()) return 0;
  testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}
