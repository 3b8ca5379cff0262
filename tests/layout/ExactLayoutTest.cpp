// What only the "Barycenter (exact)" plug-in does, run as the framework
// runs it: exact answers where they are known, the nodes it leaves alone,
// systems that are singular, not positive definite or badly scaled, and
// positions a float cannot hold. What it shares with the iterative plug-in
// is in LayoutContractTest.
#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <limits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velmor/DataSet.h>
#include <velmor/Plugin.h>
#include <velmor/PluginLister.h>
#include <velmor/PluginLoader.h>
#include <velmor/PluginProgress.h>

#include "LayoutFixtures.h"

using namespace vmr;
using fixtures::Drawing;
using fixtures::extentOf;
using fixtures::makeDrawing;
using fixtures::positionsIn;
using testing::HasSubstr;

namespace {

const std::string EXACT = "Barycenter (exact)";

// A progress object that keeps every comment and answers stopAt from the
// step given on.
class RecordingProgress : public PluginProgress {
public:
  explicit RecordingProgress(int stopAt = 1 << 30) : stopAt(stopAt) {}
  ProgressState progress(int step, int) override {
    return step >= stopAt ? VMR_STOP : VMR_CONTINUE;
  }
  void setComment(const std::string& text) override { comments.push_back(text); }

  int stopAt;
  std::vector<std::string> comments;
};

class ExactLayout : public testing::Test {
protected:
  static void SetUpTestSuite() { PluginLoader::loadPluginsFrom(VELMOR_BUILD_PLUGIN_DIR); }

  // Runs algorithm on d into result with an empty data set; the framework's
  // message when the run fails.
  std::string layout(const Drawing& d, LayoutProperty& result, bool expected = true,
                     PluginProgress* progress = nullptr, const std::string& algorithm = EXACT) {
    DataSet parameters;
    std::string message;
    testing::internal::CaptureStdout();
    const bool ok =
        d.graph->applyPropertyAlgorithm(algorithm, &result, message, progress, &parameters);
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_EQ(ok, expected) << message << output;
    return message;
  }

  // Expects every node of d at expected, within tolerance, with z = 0.
  static void expectPositions(const Drawing& d, const LayoutProperty& result,
                              const std::vector<Coord>& expected, double tolerance) {
    for (size_t i = 0; i < d.nodes.size(); ++i) {
      const Coord p = result.getNodeValue(d.nodes[i]);
      EXPECT_NEAR(p.x(), expected[i].x(), tolerance) << "node " << i;
      EXPECT_NEAR(p.y(), expected[i].y(), tolerance) << "node " << i;
      EXPECT_EQ(p.z(), 0.f) << "node " << i;
    }
  }
};

} // namespace

TEST_F(ExactLayout, DeclaresWhatTheIterativePluginDeclares) {
  const Plugin* exact = PluginLister::pluginInformation(EXACT);
  const Plugin* iterative = PluginLister::pluginInformation("Barycenter");
  ASSERT_NE(exact, nullptr);
  ASSERT_NE(iterative, nullptr);
  EXPECT_EQ(exact->group(), "Barycentric");
  EXPECT_EQ(exact->category(), "Layout");
  const auto& ours = exact->getParameters().descriptions();
  const auto& theirs = iterative->getParameters().descriptions();
  ASSERT_EQ(ours.size(), 3u);
  ASSERT_EQ(theirs.size(), 2u);
  for (size_t i = 0; i < theirs.size(); ++i) {
    EXPECT_EQ(ours[i].name, theirs[i].name);
    EXPECT_EQ(ours[i].type, theirs[i].type);
    EXPECT_EQ(ours[i].help, theirs[i].help);
    EXPECT_EQ(ours[i].defaultValue, theirs[i].defaultValue);
    EXPECT_EQ(ours[i].mandatory, theirs[i].mandatory);
    EXPECT_EQ(ours[i].direction, theirs[i].direction);
  }
  EXPECT_EQ(ours[2].name, "solver");
  EXPECT_EQ(ours[2].defaultValue, "auto");
  EXPECT_FALSE(ours[2].mandatory);
}

// A triangulated grid whose every interior node is the average of its six
// neighbours: the grid is its own answer, found from a scrambled interior.
TEST_F(ExactLayout, ScrambledGridComesBackToTheGridToFloatPrecision) {
  const unsigned int side = 30;
  const graphgen::PlanarDrawing grid = graphgen::triangulatedGrid(side, 0, 5);
  std::vector<Coord> exact;
  for (const graphgen::Point& q : grid.positions)
    exact.emplace_back(q.x, q.y, 0);
  const Drawing d = makeDrawing(exact, {grid.edges.begin(), grid.edges.end()});
  std::mt19937 rng(5);
  std::uniform_real_distribution<float> inside(0.5f, side - 1.5f);
  for (unsigned int i = 1; i + 1 < side; ++i)
    for (unsigned int j = 1; j + 1 < side; ++j)
      d.layout->setNodeValue(d.nodes[i * side + j], Coord(inside(rng), inside(rng), 7));

  LayoutProperty result(d.graph.get());
  layout(d, result);
  EXPECT_EQ(
      d.graph->getProperty<BooleanProperty>("viewSelection")->numberOfNonDefaultValuatedNodes(),
      4 * (side - 1))
      << "the border is fixed";
  expectPositions(d, result, exact, 1e-6 * extentOf(exact));
}

TEST_F(ExactLayout, UndeterminedNodesKeepTheirPlace) {
  // A fixed triangle 0 1 2 holding node 3 (no edge) and node 4 (its weights
  // sum to 0); a triangle 5 6 7 apart from it, its own contour; and u, v
  // (8, 9) pulled only towards each other, their edges to the triangle
  // weighted 0 from their side.
  const Drawing d = makeDrawing(
      {{0, 0, 0},
       {60, 0, 0},
       {30, 60, 0},
       {30, 10, 0},
       {30, 30, 0},
       {100, 100, 0},
       {110, 100, 0},
       {105, 110, 0},
       {25, 20, 0},
       {35, 20, 0}},
      {{0, 1}, {1, 2}, {2, 0}, {0, 4}, {1, 4}, {5, 6}, {6, 7}, {7, 5}, {0, 8}, {1, 9}, {8, 9}});
  SizeProperty* weights = d.graph->getProperty<SizeProperty>("weights");
  weights->setAllEdgeValue(Size(1, 1, 0));
  const std::vector<edge>& e = d.graph->edgeVector();
  for (const int i : {3, 4, 8, 9})
    weights->setEdgeValue(e[i], Size(1, 0, 0));
  LayoutProperty result(d.graph.get());
  layout(d, result);
  std::vector<Coord> expected = positionsIn(d, *d.layout);
  expectPositions(d, result, expected, 0);
}

TEST_F(ExactLayout, SingularSystemIsAnErrorAndWritesNothing) {
  // Inside the fixed triangle 0 1 2, a and b (3, 4) with negative weights:
  // a = 2 p0 - b and a + b = 2 p1, no solution when p0 and p1 differ.
  const Drawing d = makeDrawing({{0, 0, 0}, {6, 0, 0}, {3, 6, 0}, {2, 2, 0}, {4, 2, 0}},
                                {{0, 1}, {1, 2}, {2, 0}, {3, 0}, {3, 4}, {4, 1}});
  SizeProperty* weights = d.graph->getProperty<SizeProperty>("weights");
  const std::vector<edge>& e = d.graph->edgeVector();
  weights->setAllEdgeValue(Size(1, 1, 0));
  weights->setEdgeValue(e[3], Size(2, 1, 0));
  weights->setEdgeValue(e[4], Size(-1, 1, 0));
  weights->setEdgeValue(e[5], Size(-2, 1, 0));
  LayoutProperty result(d.graph.get());
  EXPECT_THAT(layout(d, result, false), HasSubstr("singular"));
  EXPECT_EQ(result.numberOfNonDefaultValuatedNodes(), 0u);
}

// A weight that is no number is refused by name, not solved into a system
// said to be singular.
TEST_F(ExactLayout, WeightThatIsNotFiniteIsAnErrorAndWritesNothing) {
  const Drawing d = makeDrawing({{0, 0, 0}, {6, 0, 0}, {3, 6, 0}, {3, 2, 0}},
                                {{0, 1}, {1, 2}, {2, 0}, {3, 0}, {3, 1}, {3, 2}});
  SizeProperty* weights = d.graph->getProperty<SizeProperty>("weights");
  weights->setAllEdgeValue(Size(1, 1, 0));
  const edge hanging = d.graph->edgeVector()[4];
  weights->setEdgeValue(hanging, Size(std::numeric_limits<float>::quiet_NaN(), 1, 0));
  LayoutProperty result(d.graph.get());
  EXPECT_EQ(layout(d, result, false), EXACT + ": edge " + std::to_string(hanging.id) +
                                          " has a weight that is not a finite number");
  EXPECT_EQ(result.numberOfNonDefaultValuatedNodes(), 0u);
}

TEST_F(ExactLayout, ReportsItsPhasesAndStopsWhenAsked) {
  const Drawing d = fixtures::wheel(6, 10, Coord(3, -2, 0));
  LayoutProperty result(d.graph.get());
  RecordingProgress progress;
  layout(d, result, true, &progress);
  EXPECT_THAT(progress.comments, testing::ElementsAre(EXACT + ": ordering and factorisation",
                                                      EXACT + ": solve", EXACT + ": done"));

  // Stopped before the solve: every node where it started, at z = 0.
  RecordingProgress stopping(1);
  layout(d, result, true, &stopping);
  expectPositions(d, result, positionsIn(d, *d.layout), 0);
}

TEST_F(ExactLayout, PositionBeyondTheFloatRangeIsAnErrorAndWritesNothing) {
  // Node 3 at 3 p1 - 2 p0 = (5e38, 0): finite in double, not in float.
  const Drawing d = makeDrawing({{-1e38f, 0, 0}, {1e38f, 0, 0}, {0, 1e38f, 0}, {0, 1e37f, 0}},
                                {{0, 1}, {1, 2}, {2, 0}, {3, 1}, {3, 0}});
  SizeProperty* weights = d.graph->getProperty<SizeProperty>("weights");
  const std::vector<edge>& e = d.graph->edgeVector();
  weights->setAllEdgeValue(Size(1, 1, 0));
  weights->setEdgeValue(e[3], Size(3, 1, 0));
  weights->setEdgeValue(e[4], Size(-2, 1, 0));
  LayoutProperty result(d.graph.get());
  EXPECT_EQ(layout(d, result, false),
            EXACT + ": some positions lie beyond the range of the layout's coordinates");
  EXPECT_EQ(result.numberOfNonDefaultValuatedNodes(), 0u);
}

// A node next to the border whose edge to it weighs -10 both ways: its
// weights sum to a negative number, so the matrix is symmetric but not
// positive definite, and the system still has one solution. The grid is big
// enough for the Cholesky factorisation to be supernodal, which refuses
// such a matrix.
TEST_F(ExactLayout, NegativeWeightTowardsAFixedNodeIsSolved) {
  const int side = 80;
  const Drawing d = fixtures::triangulatedGrid(side, 3);
  SizeProperty* weights = d.graph->getProperty<SizeProperty>("weights");
  weights->setAllEdgeValue(Size(1, 1, 0));
  const std::vector<edge>& e = d.graph->edgeVector();
  const auto pulled = std::find_if(e.begin(), e.end(), [&](edge f) {
    return d.graph->source(f) == d.nodes[1] && d.graph->target(f) == d.nodes[side + 1];
  });
  ASSERT_NE(pulled, e.end());
  weights->setEdgeValue(*pulled, Size(-10, -10, 0));
  LayoutProperty result(d.graph.get());
  layout(d, result);
  const std::vector<Coord> exact =
      fixtures::exactBarycentres(d, d.graph->getProperty<BooleanProperty>("viewSelection"));
  expectPositions(d, result, exact, 1e-5 * extentOf(exact));
}

// One interior node of a grid whose edges weigh far more or far less than
// the others: the system is badly scaled, not singular.
TEST_F(ExactLayout, BadlyScaledWeightsAreSolved) {
  for (const Size& w :
       {Size(3e38f, 3e38f, 0), Size(1e-45f, 1e-45f, 0), Size(3e38f, 1, 0), Size(1e-45f, 1, 0)}) {
    SCOPED_TRACE(testing::Message() << w);
    const Drawing d = fixtures::triangulatedGrid(6, 3);
    SizeProperty* weights = d.graph->getProperty<SizeProperty>("weights");
    weights->setAllEdgeValue(Size(1, 1, 0));
    const node heavy = d.nodes[2 * 6 + 2];
    for (const edge e : d.graph->edgeVector())
      if (d.graph->source(e) == heavy)
        weights->setEdgeValue(e, w);
      else if (d.graph->target(e) == heavy)
        weights->setEdgeValue(e, Size(w.height(), w.width(), 0));
    LayoutProperty result(d.graph.get());
    layout(d, result);
    const std::vector<Coord> exact =
        fixtures::exactBarycentres(d, d.graph->getProperty<BooleanProperty>("viewSelection"));
    expectPositions(d, result, exact, 1e-5 * extentOf(exact));
  }
}
