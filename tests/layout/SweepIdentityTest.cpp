#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <omp.h>

#include <velmor/BooleanProperty.h>
#include <velmor/LayoutProperty.h>
#include <velmor/SizeProperty.h>

#include "BitIdentical.h"
#include "generators.h"
#include "literal_sweeps.h"
#include "tutte/sweeps/relaxationinput.h"
#include "tutte/sweeps/sweeps.h"

using namespace vmr::tutte;

namespace {

struct SweepInput {
  RelaxationArrays arrays;
  ColourClasses toTreats;
  bool classesAreIndependent = true;
};

// The arrays and colour classes a run builds for the drawing, its outer face
// fixed, and also every node for which fixedToo(index) holds. Weights are
// (1, 1, 0), or drawn at random in [0.5, 2) for each end of each edge.
SweepInput prepared(const graphgen::PlanarDrawing& d, bool randomWeights,
                    const std::function<bool(unsigned int)>& fixedToo = nullptr) {
  std::unique_ptr<vmr::Graph> g = graphgen::toGraph(d);
  vmr::LayoutProperty* l = g->getProperty<vmr::LayoutProperty>("viewLayout");
  l->computeEmbedding(g.get());
  vmr::SizeProperty* weights = g->getProperty<vmr::SizeProperty>("weights");
  weights->setAllEdgeValue(vmr::Size(1, 1, 0));
  if (randomWeights) {
    graphgen::Random random(5);
    for (const vmr::edge e : g->edgeVector())
      weights->setEdgeValue(e, vmr::Size(0.5 + 1.5 * random.unit(), 0.5 + 1.5 * random.unit(), 0));
  }
  vmr::BooleanProperty* sel = g->getProperty<vmr::BooleanProperty>("viewSelection");
  const std::vector<vmr::node>& nodes = g->nodeVector();
  for (const unsigned int i : d.outerFace)
    sel->setNodeValue(nodes[i], true);
  if (fixedToo)
    for (unsigned int i = 0; i < nodes.size(); ++i)
      if (fixedToo(i)) sel->setNodeValue(nodes[i], true);
  RelaxationInput input(g.get(), l, sel, weights, nullptr);
  EXPECT_TRUE(input.classesAreIndependent);
  return {std::move(input.arrays), std::move(input.toTreats), input.classesAreIndependent};
}

// The drawing stretched by scale, every node off the outer face then moved
// to a twentieth of its distance from the origin: the free nodes start
// crowded in a corner, far from where they settle.
graphgen::PlanarDrawing crowded(graphgen::PlanarDrawing d, double scale) {
  std::vector<bool> outer(d.positions.size(), false);
  for (const unsigned int i : d.outerFace)
    outer[i] = true;
  for (size_t i = 0; i < d.positions.size(); ++i) {
    const double s = outer[i] ? scale : scale / 20;
    d.positions[i] = {d.positions[i].x * s, d.positions[i].y * s};
  }
  return d;
}

// The free nodes of a colouring's classes put into classes that hold
// adjacent nodes, as a failed colouring leaves them: all in one class, or by
// index modulo 3.
SweepInput regrouped(SweepInput in, unsigned int classes) {
  ColourClasses regroupedClasses(classes);
  for (const std::vector<unsigned int>& ids : in.toTreats)
    for (const unsigned int i : ids)
      regroupedClasses[i % classes].push_back(i);
  in.toTreats = std::move(regroupedClasses);
  in.classesAreIndependent = false;
  return in;
}

// The first node of the last non-empty class relaxed once more after all
// classes, in a class of its own: a node with two places in the sweep order.
SweepInput withANodeTwice(SweepInput in) {
  unsigned int again = 0;
  for (const std::vector<unsigned int>& ids : in.toTreats)
    if (!ids.empty()) again = ids.front();
  in.toTreats.push_back({again});
  return in;
}

struct SweepCase {
  std::string name;
  std::function<SweepInput()> input;
  // What makes the case worth running: the least number of sweeps and of
  // non-empty classes it needs.
  size_t atLeastSweeps = 1;
  size_t atLeastClasses = 0;
  size_t maxSweeps = MAX_SWEEPS;
};

void PrintTo(const SweepCase& c, std::ostream* os) {
  *os << c.name;
}

size_t nonEmpty(const ColourClasses& classes) {
  size_t count = 0;
  for (const std::vector<unsigned int>& ids : classes)
    count += ids.empty() ? 0 : 1;
  return count;
}

class SweepIdentity : public testing::TestWithParam<SweepCase> {};

// The plain loop's outcome does not depend on the number of threads (its
// class relaxation gives the same positions on any), so it runs once, on one
// thread. On every thread count, with a team of at most one thread per node
// changed every 7 sweeps, of one per 500 nodes, or as in production, the
// production loop gives its sweep count and positions.
TEST_P(SweepIdentity, ProductionLoopGivesThePlainLoopsPositionsAndSweeps) {
  const SweepCase& c = GetParam();
  const SweepInput input = c.input();
  ASSERT_GE(nonEmpty(input.toTreats), c.atLeastClasses);
  const int defaultThreads = omp_get_max_threads();
  omp_set_num_threads(1);
  RelaxationArrays expected = input.arrays;
  const size_t expectedSweeps =
      literal::relaxUntilStill(expected, input.toTreats, input.classesAreIndependent, c.maxSweeps);
  EXPECT_GE(expectedSweeps, c.atLeastSweeps);
  for (const int threads : {1, 2, defaultThreads}) {
    SCOPED_TRACE(std::to_string(threads) + " threads");
    omp_set_num_threads(threads);
    for (const auto& [grain, stretch] : {std::pair{1u, size_t(7)}, std::pair{500u, STRETCH_SWEEPS},
                                         std::pair{MIN_NODES_PER_THREAD, STRETCH_SWEEPS}}) {
      SCOPED_TRACE("at least " + std::to_string(grain) + " nodes per thread, " +
                   std::to_string(stretch) + " sweeps per team");
      RelaxationArrays actual = input.arrays;
      EXPECT_EQ(relaxUntilStill(actual, input.toTreats, input.classesAreIndependent,
                                SweepSettings{c.maxSweeps, grain, stretch}),
                expectedSweeps);
      EXPECT_TRUE(bitIdentical(actual.cpuinpos, expected.cpuinpos));
    }
  }
  omp_set_num_threads(defaultThreads);
}

INSTANTIATE_TEST_SUITE_P(
    Graphs, SweepIdentity,
    testing::Values(
        SweepCase{
            "GridNeedingThousandsOfSweeps",
            [] { return prepared(crowded(graphgen::triangulatedGrid(60, 0.15, 3), 1000), false); },
            3000, 3},
        SweepCase{"DelaunayWithUnevenWeights",
                  [] { return prepared(graphgen::randomTriangulation(1500, 11), true); }, 200, 5},
        // Every sixth row and column fixed as well: the relaxation settles
        // within a few hundred sweeps although the classes are large.
        SweepCase{"LargeClassesSettlingEarly",
                  [] {
                    return prepared(
                        graphgen::triangulatedGrid(130, 0.15, 4), true,
                        [](unsigned int i) { return i / 130 % 6 == 0 || i % 130 % 6 == 0; });
                  },
                  201, 3},
        SweepCase{
            "StoppedByTheSweepLimit",
            [] { return prepared(crowded(graphgen::triangulatedGrid(60, 0.15, 3), 1000), false); },
            450, 3, 450},
        SweepCase{"WheelWithItsHubAlone", [] { return prepared(graphgen::wheel(40), false); }, 1,
                  1},
        SweepCase{
            "NoFreeNode",
            [] { return prepared(graphgen::wheel(40), false, [](unsigned int) { return true; }); }},
        SweepCase{"FailedColouringInOneClass",
                  [] {
                    return regrouped(
                        prepared(crowded(graphgen::triangulatedGrid(16, 0.15, 8), 1), false), 1);
                  },
                  200, 1},
        SweepCase{
            "FailedColouringWithAdjacentNodesInEachClass",
            [] { return regrouped(prepared(graphgen::randomTriangulation(600, 2), true), 3); }, 200,
            3},
        SweepCase{
            "NodeInTwoClasses",
            [] { return withANodeTwice(prepared(graphgen::triangulatedGrid(20, 0.15, 9), false)); },
            200, 4},
        SweepCase{"NodeInTwoClassesOfALargeGraph",
                  [] {
                    return withANodeTwice(prepared(
                        graphgen::triangulatedGrid(130, 0.15, 4), true,
                        [](unsigned int i) { return i / 130 % 6 == 0 || i % 130 % 6 == 0; }));
                  },
                  201, 4}),
    [](const testing::TestParamInfo<SweepCase>& info) { return info.param.name; });

} // namespace

namespace {

// Inside another parallel region the runtime gives the loop's teams one
// thread each: the loop still relaxes every block, in order.
TEST(SweepIdentityInsideAParallelRegion, TheLoopGivesThePlainLoopsPositionsAndSweeps) {
  const SweepInput input = prepared(crowded(graphgen::triangulatedGrid(40, 0.15, 3), 100), false);
  const int defaultThreads = omp_get_max_threads();
  omp_set_num_threads(1);
  RelaxationArrays expected = input.arrays;
  const size_t expectedSweeps = literal::relaxUntilStill(expected, input.toTreats, true, 1000);
  omp_set_num_threads(defaultThreads);
  const int levels = omp_get_max_active_levels();
  omp_set_max_active_levels(1);
  RelaxationArrays actual = input.arrays;
  size_t sweepsRun = 0;
#pragma omp parallel num_threads(2)
  if (omp_get_thread_num() == 0)
    sweepsRun = relaxUntilStill(actual, input.toTreats, true, SweepSettings{1000, 1, 7, 4});
  omp_set_max_active_levels(levels);
  EXPECT_EQ(sweepsRun, expectedSweeps);
  EXPECT_TRUE(bitIdentical(actual.cpuinpos, expected.cpuinpos));
}

} // namespace
