// The summary's phrases from the facts of a run, each cause named only when
// the facts show it and each option suggested only when it was not given:
// the cases no small file brings the tool to, or not yet.
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "LayoutReport.h"

namespace {

using vmr::DrawingReport;
using vmr::tools::RunFacts;

// A planar 3-connected graph of 10 nodes laid out by the sweeps from the
// file's drawing, its contour kept, 4 of its nodes fixed.
RunFacts plainRun() {
  // Every field that the phrases weigh starts out blameless, so a case changes only the facts it
  // is about. NothingToBlame checks this: with one crossing and nothing changed, no cause follows
  // the count.
  RunFacts run;
  run.input = "g.gml";
  run.algorithm = "Barycenter";
  run.fixedNodes = vmr::tools::FixedChoice::CONTOUR;
  run.border = vmr::tools::BorderChoice::KEEP;
  // KEEP leaves room for the advice "--initial planar"; a run that already has PLANAR must not be
  // given it.
  run.initial = vmr::tools::Start::KEEP;
  run.nodes = 10;
  run.edges = 20;
  run.fixedCount = 4;
  return run;
}

// The border is convex and the graph 3-connected, so that neither is named as a cause unless a
// case says otherwise. planar keeps its default, which the phrases do not take for a non-planar
// graph.
DrawingReport crossing(std::size_t pairs) {
  DrawingReport r;
  r.crossingPairs = pairs;
  r.borderConvex = true;
  r.connectivity = 3;
  return r;
}

// One case: the facts of the drawing and of the run, and the whole text of the one problem they
// must lead to.
struct Hint {
  std::string name;
  DrawingReport report;
  RunFacts run;
  std::string problem;
};

class Hints : public testing::TestWithParam<Hint> {};

// ElementsAre with a single text demands exactly one problem. Several causes of the same problem
// are joined by "; " within that text, as in CrossingStartOfAGraphWithACutVertex, and do not
// become entries of their own.
TEST_P(Hints, NameWhatIsCheckedAndSuggestWhatWasNotGiven) {
  EXPECT_THAT(vmr::tools::problems(GetParam().report, GetParam().run),
              testing::ElementsAre(GetParam().problem));
}

// Applies the change to a fresh plainRun, so no case sees what another one altered.
template <typename Change> RunFacts runWith(Change change) {
  RunFacts run = plainRun();
  change(run);
  return run;
}

// The same for a drawing with the given number of crossing pairs.
template <typename Change> DrawingReport crossingWith(std::size_t pairs, Change change) {
  DrawingReport report = crossing(pairs);
  change(report);
  return report;
}

// The cases come in pairs where an option matters: one in which it was not given and is suggested,
// one in which it was given and only the cause remains. BorderNotConvex ends in "try --border
// circle", while the same report with CIRCLE already chosen stops after "not convex".
INSTANTIATE_TEST_SUITE_P(
    Facts, Hints,
    testing::Values(
        // A start that crossed is beside the point: no drawing avoids it.
        Hint{"NotPlanar", crossingWith(5, [](DrawingReport& r) { r.planar = false; }),
             runWith([](RunFacts& r) {
               // The second value tells whether the crossings of the start were counted to the
               // end. Here even a full count of 5 goes unmentioned, because the graph is not
               // planar.
               r.startCrossings = {5, true};
             }),
             "5 pairs of edges cross: the graph is not planar"},
        Hint{"CrossingStart", crossing(2), runWith([](RunFacts& r) { r.startCrossings = {2}; }),
             "2 pairs of edges cross: the starting drawing had 2 crossing pairs; try --initial "
             "planar"},
        Hint{"CrossingStartCountedInPart", crossing(1), runWith([](RunFacts& r) {
               // With the count broken off the text says "at least 1"; the cases that give the
               // number alone are worded as exact.
               r.startCrossings = {1, false};
             }),
             "1 pair of edges crosses: the starting drawing had at least 1 crossing pair; try "
             "--initial planar"},
        Hint{"CrossingStartWithThePlanarStartGiven", crossing(2), runWith([](RunFacts& r) {
               // The start is still named as the cause, but without advice, since the planar start
               // has already been asked for.
               r.startCrossings = {2};
               r.initial = vmr::tools::Start::PLANAR;
               r.border = vmr::tools::BorderChoice::CIRCLE;
             }),
             "2 pairs of edges cross: the starting drawing had 2 crossing pairs"},
        Hint{"CrossingStartOfAGraphWithACutVertex",
             crossingWith(3, [](DrawingReport& r) { r.connectivity = 1; }),
             runWith([](RunFacts& r) { r.startCrossings = {4}; }),
             "3 pairs of edges cross: the starting drawing had 4 crossing pairs; the graph is not "
             "3-connected: it has a cut vertex; try --initial planar"},
        Hint{"CutVertex", crossingWith(1, [](DrawingReport& r) { r.connectivity = 1; }),
             runWith([](RunFacts& r) { r.border = vmr::tools::BorderChoice::CIRCLE; }),
             "1 pair of edges crosses: the graph is not 3-connected: it has a cut vertex"},
        Hint{"SeparationPair", crossingWith(4, [](DrawingReport& r) { r.connectivity = 2; }),
             plainRun(),
             "4 pairs of edges cross: the graph is not 3-connected: it has a separation pair"},
        Hint{"BorderNotConvex", crossingWith(3, [](DrawingReport& r) { r.borderConvex = false; }),
             plainRun(), "3 pairs of edges cross: the border is not convex; try --border circle"},
        Hint{"BorderNotConvexWithTheCircleGiven",
             crossingWith(3, [](DrawingReport& r) { r.borderConvex = false; }),
             runWith([](RunFacts& r) { r.border = vmr::tools::BorderChoice::CIRCLE; }),
             "3 pairs of edges cross: the border is not convex"},
        Hint{"FixedNodesGiven", crossing(2), runWith([](RunFacts& r) {
               // Nodes marked in the input leave no border to choose, hence the reset. The advice
               // then has to name both options, as a border alone would not move the marked nodes.
               r.fixedNodes = vmr::tools::FixedChoice::INPUT;
               r.border.reset();
             }),
             "2 pairs of edges cross: the fixed nodes may not be the graph's outer face on a "
             "convex polygon; try --fixed contour --border circle"},
        Hint{"NothingToBlame", crossing(1), plainRun(), "1 pair of edges crosses"},
        Hint{"AnotherAlgorithmFromACrossingStart",
             crossingWith(2, [](DrawingReport& r) { r.connectivity = 1; }),
             runWith([](RunFacts& r) {
               // A cut vertex and a crossing start explain crossings only in a drawing made by the
               // barycentre method. For another algorithm the bare count remains, though both
               // facts are present.
               r.algorithm = "Random layout";
               r.fixedNodes.reset();
               r.border.reset();
               r.startCrossings = {3};
             }),
             "2 pairs of edges cross"},
        Hint{"NodesOnACutVertex",
             [] {
               // The report starts from its defaults instead of crossing(), so that no crossing
               // pairs add a second problem, which ElementsAre would refuse.
               DrawingReport r;
               r.nodesSharingAPosition = 3;
               r.connectivity = 1;
               return r;
             }(),
             plainRun(),
             "3 nodes share a position: the graph has a cut vertex, onto which a part that hangs "
             "from it folds"},
        Hint{"NodesOnOneSpotAtTheStart",
             [] {
               // The connectivity stays unset, so that the blame falls on the start and not on a
               // cut vertex as in the case before. One coinciding neighbour also checks the
               // singular in the brackets.
               DrawingReport r;
               r.nodesSharingAPosition = 2;
               return r;
             }(),
             runWith([](RunFacts& r) { r.contour.coincidingNeighbours = 1; }),
             "2 nodes share a position: the initial drawing puts nodes on one spot (the "
             "contour's first node and 1 neighbour); give them distinct positions or start from "
             "--initial planar"},
        // The lowest node alone is passed over: every component has its walk.
        Hint{"LowestNodeWithoutEdges",
             [] {
               // Only the part without a fixed node may be reported, although isolatedLowestNode
               // is set as well.
               DrawingReport r;
               r.partsWithoutFixedNode = 1;
               return r;
             }(),
             runWith([](RunFacts& r) { r.contour.isolatedLowestNode = true; }),
             "1 part of the graph without a fixed node, which nothing holds in place; lay out the "
             "parts one by one, or mark fixed nodes in each and use --fixed input"}),
    [](const auto& info) { return info.param.name; });

TEST(Summary, CountsInTheSingularAndThePlural) {
  RunFacts run = plainRun();
  // 0.25 has an exact binary form, so the printed seconds do not hang on rounding.
  run.layoutSeconds = 0.25;
  // One takes the singular in all three counts; zero, further down, takes the plural.
  run.nodes = run.edges = run.fixedCount = 1;
  // An empty report has no problem, so the line ends after the seconds with no "; ".
  EXPECT_EQ(vmr::tools::summary({}, run),
            "g.gml: 1 node, 1 edge, 1 fixed node, Barycenter in 0.25 s");
  run.nodes = run.edges = run.fixedCount = 0;
  EXPECT_EQ(
      vmr::tools::summary(crossing(1), run),
      "g.gml: 0 nodes, 0 edges, 0 fixed nodes, Barycenter in 0.25 s; 1 pair of edges crosses");
}

// said starts with a space because the phrase is put straight after the algorithm's name, as in
// "Tutte layout by factorisation".
struct SolveCase {
  std::string name;
  vmr::Method method;
  vmr::DirectSolveFacts solve;
  std::string said;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SolveCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const SolveCase& c, std::ostream* os) {
  *os << c.name;
}

class SolveWords : public testing::TestWithParam<SolveCase> {};

// The ranks, iterations and reason come from the facts; the reason is told
// under mpirun, and in one process only when the method is not the plain
// choice.
TEST_P(SolveWords, TellTheRanksIterationsAndReason) {
  EXPECT_EQ(vmr::tools::bySolve(GetParam().method, GetParam().solve), GetParam().said);
}

using vmr::SolverReason;
constexpr vmr::Method FACTORISATION = vmr::Method::FACTORISATION;
constexpr vmr::Method MULTIGRID = vmr::Method::MULTIGRID;

// The values in braces are, in order, unknowns, ranks, team, launchedRanks, iterations and reason.
// IteratedUnderMpirun solves on 1 rank but was launched with 2, and that is enough for the reason
// to be told; IteratedInOneProcess has the same reason with 1 launched and stays silent. Only
// multigrid tells its iterations: 28 are printed, while the 58 and 40 of the iterative method are
// not. A fallback to factorisation, as in NotConverged, is explained even in one process.
INSTANTIATE_TEST_SUITE_P(
    Runs, SolveWords,
    testing::Values(
        SolveCase{"OneProcess",
                  FACTORISATION,
                  {100, 1, 1, 1, 0, SolverReason::ONE_RANK},
                  " by factorisation"},
        SolveCase{"TooSmallForTheRanks",
                  FACTORISATION,
                  {19505, 1, 4, 4, 0, SolverReason::TOO_SMALL},
                  " by factorisation (19505 unknowns, too few for 4 ranks to pay)"},
        SolveCase{"LargeEnough",
                  MULTIGRID,
                  {1000000, 8, 8, 8, 28, SolverReason::LARGE_ENOUGH},
                  " by multigrid on 8 ranks, 28 iterations (1000000 unknowns, enough for 8 ranks "
                  "to pay)"},
        SolveCase{"MultigridAskedInOneProcess",
                  MULTIGRID,
                  {50, 1, 1, 1, 1, SolverReason::ASKED},
                  " by multigrid on 1 rank, 1 iteration"},
        SolveCase{"DirectAskedUnderMpirun",
                  FACTORISATION,
                  {50, 1, 2, 2, 0, SolverReason::ASKED},
                  " by factorisation (as asked)"},
        SolveCase{"NotConverged",
                  FACTORISATION,
                  {50, 1, 1, 1, 0, SolverReason::NOT_CONVERGED},
                  " by factorisation (multigrid did not converge)"},
        SolveCase{"IterationsInOneProcess",
                  vmr::Method::ITERATIVE,
                  {200000, 1, 1, 1, 0, SolverReason::MANY_UNKNOWNS},
                  " by iterations"},
        SolveCase{"OneSidedWeights",
                  FACTORISATION,
                  {50, 1, 1, 1, 0, SolverReason::NOT_SYMMETRIC},
                  " by factorisation (weights that differ by direction or are negative)"},
        SolveCase{"IteratedInOneProcess",
                  vmr::Method::ITERATIVE,
                  {802018, 1, 1, 1, 58, SolverReason::MANY_UNKNOWNS},
                  " by iterations"},
        SolveCase{"IteratedUnderMpirun",
                  vmr::Method::ITERATIVE,
                  {30000, 1, 1, 2, 40, SolverReason::MANY_UNKNOWNS},
                  " by iterations (30000 unknowns, enough for the iterations to pay)"},
        SolveCase{"IterationsAskedForNegativeWeights",
                  FACTORISATION,
                  {50, 1, 1, 1, 0, SolverReason::NEGATIVE_WEIGHTS},
                  " by factorisation (the iterations take no negative weight)"}),
    [](const auto& info) { return info.param.name; });

// The contour's problems, as typed facts, under the keys users read.
TEST(ReportJson, HoldsTheFactsTheHintsRestOn) {
  RunFacts run = plainRun();
  // A count broken off at 7 stays a plain number in the JSON; that it is partial goes under a key
  // of its own.
  run.startCrossings = {7, false};
  // Designated initialisers must follow the order in which the members are declared, so moving a
  // member there means reordering this list.
  run.contour = {.coincidingNeighbours = 2,
                 .isolatedLowestNode = true,
                 .inconsistentOrders = 3,
                 .missingEdges = 1};
  DrawingReport report = crossing(1);
  report.planar = false;
  report.connectivity = 2;
  // j is const, so reading a key cannot create it: each key looked up below has to be in the
  // report already.
  const auto j = nlohmann::json::parse(vmr::tools::reportJson(report, run));
  EXPECT_EQ(j["start_crossings"], 7);
  EXPECT_EQ(j["start_crossings_counted"], false);
  EXPECT_EQ(j["planar"], false);
  EXPECT_EQ(j["connectivity"], 2);
  // The whole object is compared, so a key added to or dropped from contour_messages fails here as
  // well as a wrong value.
  EXPECT_EQ(j["contour_messages"], nlohmann::json({{"grid_error", 2},
                                                   {"no_edge_at_lowest_node", true},
                                                   {"inconsistent_edge_order", 3},
                                                   {"no_first_edge", 1}}));
  // Only the number of problems is compared; their wording is the business of the Hints cases.
  EXPECT_EQ(j["problems"].size(), vmr::tools::problems(report, run).size());
  // Before a solve is recorded the key is there and holds null.
  EXPECT_EQ(j["solve"], nullptr);
  run.method = vmr::Method::MULTIGRID;
  // 6 launched ranks against 4 at work, so that mixing up those two fields would show.
  run.solve = {.unknowns = 9,
               .ranks = 4,
               .team = 4,
               .launchedRanks = 6,
               .iterations = 12,
               .reason = vmr::SolverReason::LARGE_ENOUGH};
  // The reason is written as a word with hyphens, not as the number of the enumerator, so a script
  // reading the report does not depend on the enum's order.
  EXPECT_EQ(nlohmann::json::parse(vmr::tools::reportJson(report, run))["solve"],
            nlohmann::json({{"unknowns", 9},
                            {"ranks", 4},
                            {"team", 4},
                            {"launched_ranks", 6},
                            {"iterations", 12},
                            {"reason", "large-enough"}}));
}

} // namespace
