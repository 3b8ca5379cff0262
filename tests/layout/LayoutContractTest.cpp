// What both layout plug-ins promise, run as the framework runs them, on a
// table of graph families that users bring: the run succeeds or says why,
// every position is finite, the outer contour of every component is fixed
// where it was drawn, and the barycentric drawing of a planar family is a
// plane drawing on which the two plug-ins agree; and what the layout
// function's border choices promise of the planar families.
#include <algorithm>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velmor/DataSet.h>
#include <velmor/DoubleProperty.h>
#include <velmor/TutteLayout.h>
#include <velmor/drawing/DrawingReport.h>

#include "CircleBorderCheck.h"
#include "LayoutFamilies.h"
#include "LayoutFixtures.h"
#include "PluginRuns.h"

using namespace vmr;
using fixtures::draw;
using fixtures::Drawing;
using fixtures::extentOf;
using fixtures::families;
using fixtures::Family;
using fixtures::layOut;
using fixtures::layOutBy;
using fixtures::loadPlugins;
using fixtures::Outcome;
using fixtures::positionsIn;
using testing::HasSubstr;

namespace {

// A test parameter: the name by which the framework finds a plug-in, which also opens the
// plug-in's error messages, and an absolute tolerance in the drawing's own units.
struct Plugin {
  std::string name;
  // How close a free node ends to its barycentric position.
  double tolerance;
};

// GoogleTest finds this by argument-dependent look-up and prints the name in a failure, not the
// bytes of the struct.
void PrintTo(const Plugin& p, std::ostream* os) {
  *os << p.name;
}

const Plugin ITERATIVE{"Barycenter", 0.01};
const Plugin EXACT{fixtures::EXACT_PLUGIN, 1e-5};

// Takes a pair of plug-in and family, so that a failure names both. The instantiation below
// crosses the two lists.
class LayoutContract : public testing::TestWithParam<std::tuple<Plugin, Family>> {
protected:
  // Runs once before the suite's first test: a plug-in has to be loaded before
  // applyPropertyAlgorithm can find it by name.
  static void SetUpTestSuite() { loadPlugins(); }
};

// GoogleTest wants unique names of letters, digits and underscores, so the plug-in's own name,
// with its space and brackets, cannot be used. A family X gives Exact_X and Iterative_X, and X
// itself has to keep to the same characters.
std::string nameOf(const testing::TestParamInfo<LayoutContract::ParamType>& info) {
  return (std::get<0>(info.param).name == EXACT.name ? "Exact_" : "Iterative_") +
         std::get<1>(info.param).name;
}

} // namespace

TEST_P(LayoutContract, FinitePositionsAndTheContourOfEveryComponentKept) {
  const auto& [plugin, family] = GetParam();
  // Node indices in ascending order: the comparison with marked and the binary search below both
  // depend on it.
  std::vector<int> contour;
  const Drawing d = draw(family, &contour);
  // Copied before the run, so the comparison below holds against the drawing as it was given.
  const std::vector<Coord> initial = positionsIn(d, *d.layout);
  LayoutProperty result(d.graph.get());
  const Outcome run = layOut(plugin.name, d, result);
  // A refusal is within the contract for any family, as long as the message carries the plug-in's
  // name and no node of the fresh result was given a value. The checks on positions then have
  // nothing to look at.
  if (!run.ok) {
    EXPECT_THAT(run.said(), HasSubstr(plugin.name + ": ")) << "a failed run says why";
    EXPECT_EQ(result.numberOfNonDefaultValuatedNodes(), 0u);
    return;
  }
  // A run can return success and still print a complaint, so the captured output is searched as
  // well.
  EXPECT_THAT(run.output, testing::Not(HasSubstr("ERROR")));
  EXPECT_THAT(run.output, testing::Not(HasSubstr("grid error")));

  const BooleanProperty* fixed = d.graph->getProperty<BooleanProperty>("viewSelection");
  // Built in index order, so a plain vector comparison with contour finds both a contour node left
  // free and an inner node fixed by mistake.
  std::vector<int> marked;
  for (size_t i = 0; i < d.nodes.size(); ++i)
    if (fixed->getNodeValue(d.nodes[i])) marked.push_back(int(i));
  EXPECT_EQ(marked, contour) << "the fixed nodes are the contours' nodes";

  for (size_t i = 0; i < d.nodes.size(); ++i) {
    const Coord p = result.getNodeValue(d.nodes[i]);
    EXPECT_TRUE(std::isfinite(p.x()) && std::isfinite(p.y())) << "node " << i << " at " << p;
    EXPECT_EQ(p.z(), 0.f) << "node " << i;
    // A node without edges has no neighbours to average, so it keeps its place just as a contour
    // node does.
    const bool kept = std::binary_search(contour.begin(), contour.end(), int(i)) ||
                      d.graph->degree(d.nodes[i]) == 0;
    if (kept) {
      // Compared exactly, without tolerance: a kept position is to be copied through, not
      // recomputed. Only x and y are compared with the drawing, since z is set to 0 whatever it
      // was.
      EXPECT_EQ(p.x(), initial[i].x()) << "node " << i;
      EXPECT_EQ(p.y(), initial[i].y()) << "node " << i;
    }
  }

  // Free nodes at their barycentres, up to where the iteration's threshold
  // stops it.
  if (!family.plane || d.nodes.empty()) return;
  // Solved for the fixed nodes the run itself has just marked, so this has to come after the run.
  const std::vector<Coord> exact = fixtures::exactBarycentres(d, fixed);
  // Relative to the size of the drawing, unlike Plugin::tolerance, because the families differ in
  // scale. A drawing 1000 units across allows 0.01 for the exact plug-in and 10 for the iterative
  // one.
  const double tolerance = (plugin.name == EXACT.name ? 1e-5 : 1e-2) * extentOf(initial);
  for (size_t i = 0; i < d.nodes.size(); ++i) {
    EXPECT_NEAR(result.getNodeValue(d.nodes[i]).x(), exact[i].x(), tolerance) << "node " << i;
    EXPECT_NEAR(result.getNodeValue(d.nodes[i]).y(), exact[i].y(), tolerance) << "node " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Families, LayoutContract,
                         testing::Combine(testing::Values(ITERATIVE, EXACT),
                                          testing::ValuesIn(families())),
                         nameOf);

namespace {

// Takes the family alone, since one test runs both plug-ins and compares their answers.
class PlaneFamily : public testing::TestWithParam<Family> {
protected:
  static void SetUpTestSuite() { loadPlugins(); }
};

std::vector<Family> planeFamilies() {
  std::vector<Family> plane;
  // The two calls of families() have to refer to the same container, or begin and end would not
  // form a range.
  std::copy_if(families().begin(), families().end(), std::back_inserter(plane),
               [](const Family& f) { return f.plane; });
  return plane;
}

} // namespace

// Drawn about a million units across (the float limit family as it is), so
// that the iteration's threshold of 0.001 lies below float resolution and it
// runs until nothing moves.
TEST_P(PlaneFamily, BothPluginsDrawItWithoutCrossingsAndAgree) {
  std::vector<std::vector<Coord>> drawn;
  // The order matters: drawn[0] is the exact answer and serves as the reference for drawn[1]. Each
  // plug-in gets a freshly built drawing, so the second does not see marks or weights left by the
  // first.
  for (const Plugin& plugin : {EXACT, ITERATIVE}) {
    const Drawing d = draw(GetParam());
    const double extent = extentOf(positionsIn(d, *d.layout));
    // An extent of 0 would divide by zero, and a drawing already a million units across or more is
    // left as it is. An extent of 250 is multiplied by 4000.
    if (extent > 0 && extent < 1e6)
      for (const node n : d.nodes)
        d.layout->setNodeValue(n, d.layout->getNodeValue(n) * float(1e6 / extent));
    LayoutProperty result(d.graph.get());
    const Outcome run = layOut(plugin.name, d, result);
    // Fatal, because the comparison after the loop indexes both entries of drawn.
    ASSERT_TRUE(run.ok) << run.said();
    // Checked for each plug-in, as agreement alone would not notice two drawings with the same
    // crossing.
    EXPECT_THAT(fixtures::planeDrawingFaults(d.graph.get(), &result), testing::IsEmpty())
        << plugin.name;
    drawn.push_back(positionsIn(d, result));
  }
  // In a drawing a million units across the two answers may differ by 100 units in each
  // coordinate.
  const double tolerance = 1e-4 * extentOf(drawn[0]);
  for (size_t i = 0; i < drawn[0].size(); ++i) {
    EXPECT_NEAR(drawn[1][i].x(), drawn[0][i].x(), tolerance) << "node " << i;
    EXPECT_NEAR(drawn[1][i].y(), drawn[0][i].y(), tolerance) << "node " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Families, PlaneFamily, testing::ValuesIn(planeFamilies()),
                         [](const auto& info) { return info.param.name; });

namespace {

// Calls tutteLayout directly and not through the framework by name, so the fixture loads no
// plug-ins.
class BorderChoice : public testing::TestWithParam<std::tuple<Border, Family>> {};

// Whatever is not KEEP is called Circle_, so another border value in the instantiation needs a
// prefix of its own, or two tests would share a name.
std::string borderName(const testing::TestParamInfo<BorderChoice::ParamType>& info) {
  return (std::get<0>(info.param) == Border::KEEP ? "Keep_" : "Circle_") +
         std::get<1>(info.param).name;
}

} // namespace

// Either way the drawing is plane. Kept, the contours stay where they were
// drawn; on circles, each is a regular polygon with its component inside,
// apart from the others, and convex in the report when it has three nodes
// or more.
TEST_P(BorderChoice, PlaneDrawingWithTheFixedNodesWhereTheBorderPutsThem) {
  const auto& [border, family] = GetParam();
  std::vector<int> contour;
  const Drawing d = draw(family, &contour);
  BooleanProperty fixed(d.graph.get());
  LayoutProperty result(d.graph.get());
  TutteLayoutOptions options;
  options.border = border;
  // The direct solve keeps the stopping error of an iteration out of the check for crossings.
  options.solver = Solver::DIRECT;
  const TutteLayoutOutcome outcome =
      tutteLayout(d.graph.get(), d.layout, &fixed, nullptr, &result, options);
  ASSERT_TRUE(outcome.done) << outcome.error;
  EXPECT_THAT(fixtures::planeDrawingFaults(d.graph.get(), &result), testing::IsEmpty());
  for (const int i : contour) {
    const node n = d.nodes[size_t(i)];
    EXPECT_TRUE(fixed.getNodeValue(n)) << "node " << i;
    const Coord drawn = d.layout->getNodeValue(n);
    // On circles the contour nodes move, so their places are left to circleBorderFaults below.
    // Kept nodes match exactly, with z flattened to 0.
    if (border == Border::KEEP) {
      EXPECT_EQ(result.getNodeValue(n), Coord(drawn.x(), drawn.y(), 0)) << "node " << i;
    }
  }
  if (border == Border::KEEP) return;
  EXPECT_THAT(fixtures::circleBorderFaults(d.graph.get(), result, outcome.borders),
              testing::IsEmpty());
  const DrawingReport report =
      reportOnDrawing(d.graph.get(), &result, &fixed, d.graph->getProperty<SizeProperty>("weights"),
                      outcome.borders);
  // Convexity has no answer for a border of one or two nodes. Borders of 2 and 5 nodes expect
  // true; borders of 1 and 2 nodes, or no borders at all, expect an empty optional.
  const bool cornered = std::any_of(outcome.borders.begin(), outcome.borders.end(),
                                    [](const std::vector<node>& b) { return b.size() >= 3; });
  EXPECT_EQ(report.borderConvex, cornered ? std::optional(true) : std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Families, BorderChoice,
                         testing::Combine(testing::Values(Border::KEEP, Border::CIRCLE),
                                          testing::ValuesIn(planeFamilies())),
                         borderName);

TEST(MultigridParameter, AnUnknownSolverIsRefusedByName) {
  loadPlugins();
  const Drawing d = fixtures::wheel(5, 10, Coord(3, 1, 0));
  LayoutProperty result(d.graph.get());
  const Outcome run = layOutBy("cholesky", d, result);
  EXPECT_FALSE(run.ok);
  // The message is compared whole, so a change to the solver names or their order has to be made
  // here too.
  EXPECT_EQ(run.said(), "Barycenter (exact): \"solver\" takes \"auto\", \"multigrid\", "
                        "\"iterative\" or \"direct\", not \"cholesky\"");
  EXPECT_EQ(result.numberOfNonDefaultValuatedNodes(), 0u);
}

namespace {

class EveryPlugin : public testing::TestWithParam<Plugin> {
protected:
  static void SetUpTestSuite() { loadPlugins(); }

  // A tolerance of 0 stands for the plug-in's own and does not ask for an exact match; tests that
  // need equality compare the coordinates with EXPECT_EQ. z has to be exactly 0 in either case.
  void expectAt(const Coord& actual, double x, double y, double tolerance = 0) const {
    if (tolerance == 0) tolerance = GetParam().tolerance;
    EXPECT_NEAR(actual.x(), x, tolerance);
    EXPECT_NEAR(actual.y(), y, tolerance);
    EXPECT_EQ(actual.z(), 0.f);
  }
};

} // namespace

TEST_P(EveryPlugin, WithoutDataSetRefusesAndLeavesTheResult) {
  const Drawing d = fixtures::wheel(5, 10, Coord(3, 1, 0));
  LayoutProperty result(d.graph.get());
  // A value other than the default, so that both overwriting this node and writing another one
  // show up below.
  result.setNodeValue(d.nodes[0], Coord(7, 7, 7));
  std::string message;
  EXPECT_FALSE(
      d.graph->applyPropertyAlgorithm(GetParam().name, &result, message, nullptr, nullptr));
  EXPECT_EQ(result.getNodeValue(d.nodes[0]), Coord(7, 7, 7));
  EXPECT_EQ(result.numberOfNonDefaultValuatedNodes(), 1u);
  // The refusal comes before the default weights are created, while "viewSelection" is already on
  // the graph.
  EXPECT_TRUE(d.graph->hasLocalProperty("viewSelection"));
  EXPECT_FALSE(d.graph->hasProperty("weights"));
}

TEST_P(EveryPlugin, PropertyOfAnotherTypeIsRefusedWithOneLine) {
  struct Case {
    const char* name;
    const char* line;
  };
  for (const Case& c :
       {Case{"viewLayout", "the property \"viewLayout\" is not a LayoutProperty"},
        Case{"viewSelection", "the property \"viewSelection\" is not a BooleanProperty"},
        Case{"weights", "the property \"weights\" is not a SizeProperty"}}) {
    Drawing d;
    d.graph.reset(newGraph());
    for (int i = 0; i < 3; ++i)
      d.nodes.push_back(d.graph->addNode());
    d.graph->addEdge(d.nodes[0], d.nodes[1]);
    // getProperty is called for its side effect: it creates the property, so the name is taken by
    // the wrong type before the plug-in asks for the right one.
    if (std::string(c.name) == "viewSelection")
      d.graph->getProperty<SizeProperty>(c.name);
    else
      d.graph->getProperty<DoubleProperty>(c.name);
    LayoutProperty result(d.graph.get());
    const Outcome run = layOut(GetParam().name, d, result);
    EXPECT_FALSE(run.ok);
    // The framework's message, or the one line printed.
    const std::string line = GetParam().name + ": " + c.line;
    // Equality and not a search, so a longer message or a second printed line does not match.
    EXPECT_TRUE(run.message == line || run.output == line + "\n") << run.said();
    EXPECT_EQ(result.numberOfNonDefaultValuatedNodes(), 0u);
  }
}

TEST_P(EveryPlugin, HubAtTheMeanOfItsRimWithUnitWeightsCreatedThenUsedAsTheyStand) {
  const Drawing d = fixtures::wheel(5, 10, Coord(3, 1, 0));
  LayoutProperty result(d.graph.get());
  const Outcome run = layOut(GetParam().name, d, result);
  ASSERT_TRUE(run.ok);
  EXPECT_EQ(run.output, "");
  // The hub is the only free node: one relaxation puts it in place.
  expectAt(result.getNodeValue(d.nodes[5]), 0, 0, 1e-5);
  ASSERT_TRUE(d.graph->hasLocalProperty("weights"));
  SizeProperty* weights = d.graph->getProperty<SizeProperty>("weights");
  for (const edge e : d.graph->edgeVector())
    EXPECT_EQ(weights->getEdgeValue(e), Size(1, 1, 0));

  // The spoke from rim node 0 to the hub now pulls the hub four times as hard.
  const edge spoke = d.graph->edgeVector()[1];
  // The width of a weight acts on the edge's source and the height on its target, so the 4 below
  // reaches the hub only if the hub is the target.
  ASSERT_EQ(d.graph->target(spoke), d.nodes[5]);
  weights->setEdgeValue(spoke, Size(1, 4, 0));
  ASSERT_TRUE(layOut(GetParam().name, d, result).ok);
  EXPECT_EQ(weights->getEdgeValue(spoke), Size(1, 4, 0));
  Coord expected = d.layout->getNodeValue(d.nodes[0]) * 4;
  for (int i = 1; i < 5; ++i)
    expected += d.layout->getNodeValue(d.nodes[i]);
  // The weights at the hub sum to 4 + 1 + 1 + 1 + 1 = 8. As the rim's positions sum to zero, the
  // hub ends at 3/8 of the way from the centre to rim node 0.
  expected /= 8;
  expectAt(result.getNodeValue(d.nodes[5]), expected.x(), expected.y(), 1e-4);
}

TEST_P(EveryPlugin, FixedNodesAreTheContourEndsWhateverTheCallerMarked) {
  const Drawing d = fixtures::wheel(5, 10, Coord(3, 1, 0));
  BooleanProperty marks(d.graph.get());
  // The hub is marked on purpose: the run has to clear this mark as well as set those of the rim.
  marks.setNodeValue(d.nodes[5], true);
  DataSet parameters;
  parameters.set("fixed nodes", &marks);
  LayoutProperty result(d.graph.get());
  ASSERT_TRUE(layOut(GetParam().name, d, result, &parameters).ok);
  for (int i = 0; i < 5; ++i) {
    EXPECT_TRUE(marks.getNodeValue(d.nodes[i]));
    EXPECT_EQ(result.getNodeValue(d.nodes[i]), d.layout->getNodeValue(d.nodes[i]));
  }
  EXPECT_FALSE(marks.getNodeValue(d.nodes[5]));
  expectAt(result.getNodeValue(d.nodes[5]), 0, 0);
  EXPECT_FALSE(d.graph->getProperty<BooleanProperty>("viewSelection")->getNodeValue(d.nodes[0]))
      << "the caller's property was used, not the default";
}

TEST_P(EveryPlugin, EdgeWeightsPullEachEndOnItsOwn) {
  // u is pulled to v three times as hard as v to u by the weight (3, 1, 0).
  for (const auto& [weight, ux, vx] : std::vector<std::tuple<Size, double, double>>{
           {Size(3, 1, 0), 2.0, 10.0 / 3}, {Size(1, 1, 0), 1.0, 3.0}}) {
    const Drawing d = fixtures::squareWithWeightedRung(weight, {1, 3, 0}, {3, 1, 0});
    LayoutProperty result(d.graph.get());
    ASSERT_TRUE(layOut(GetParam().name, d, result).ok);
    // The numbers fit u held by two unit edges at x = 0 and v by two at x = 4. With weight (3, 1,
    // 0), u = 3v / 5 and v = (8 + u) / 3, which gives 2 and 10/3; with (1, 1, 0), u = v / 3 and
    // the same v give 1 and 3.
    expectAt(result.getNodeValue(d.nodes[4]), ux, 2);
    expectAt(result.getNodeValue(d.nodes[5]), vx, 2);
  }
}

INSTANTIATE_TEST_SUITE_P(Plugins, EveryPlugin, testing::Values(ITERATIVE, EXACT),
                         [](const auto& info) {
                           return info.param.name == EXACT.name ? "Exact" : "Iterative";
                         });
