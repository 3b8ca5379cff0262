/*
 * Runs the "Barycenter" plugin by name through the graph's applyPropertyAlgorithm and compares the
 * positions it writes with ones worked out by hand or by an exact solver. The suite loads the
 * plugin library first, and nearly every test then builds a drawing and passes it to layout(),
 * which also hands back what the run printed. The properties "weights" and "viewSelection" on the
 * graph are part of what is tested, since a run reads or creates them. Small drawings cover
 * weights, fixed nodes and refusals; larger ones cover crossings and the thread count.
 */
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <omp.h>

#include <velmor/DataSet.h>
#include <velmor/DoubleProperty.h>
#include <velmor/PluginLoader.h>

#include "LayoutFixtures.h"

using namespace vmr;
using fixtures::Drawing;
using fixtures::makeDrawing;

namespace {

// The literals are joined at compile time, so the build has to define the directory macro as a
// quoted string.
const std::string PLUGIN = VELMOR_BUILD_PLUGIN_DIR "/libbarycenterlayout-5.0.0.so";

class BarycenterRun : public testing::Test {
protected:
  // Must succeed before a test can find the algorithm by name. TutteEmbedding inherits it, so it
  // runs again for that suite.
  static void SetUpTestSuite() {
    std::string message;
    ASSERT_TRUE(PluginLoader::loadPluginLibrary(PLUGIN, message)) << message;
  }

  // Runs the layout as the framework would, with an empty data set unless
  // one is given, into result; returns what the run wrote to standard output.
  std::string layout(const Drawing& d, LayoutProperty& result, DataSet* parameters,
                     bool expected = true) {
    // An empty data set is not the same as none: the run refuses a null one, as the first test
    // shows.
    DataSet empty;
    std::string message;
    testing::internal::CaptureStdout();
    const bool ok = d.graph->applyPropertyAlgorithm("Barycenter", &result, message, nullptr,
                                                    parameters ? parameters : &empty);
    // Fetched before the check, so that the printed text can appear in the failure message.
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_EQ(ok, expected) << message << output;
    return output;
  }
};

// z has to be exactly 0 whatever the tolerance; a tolerance of 0 asks for equal x and y.
void expectAt(const Coord& actual, double x, double y, double tolerance) {
  EXPECT_NEAR(actual.x(), x, tolerance);
  EXPECT_NEAR(actual.y(), y, tolerance);
  EXPECT_EQ(actual.z(), 0.f);
}

} // namespace

// The value (7, 7, 7) set beforehand shows that a refused run writes nothing to the result.
// "viewSelection" exists afterwards and "weights" does not, which pins how far the run gets before
// it gives up.
TEST_F(BarycenterRun, WithoutDataSetRefusesAndLeavesTheResult) {
  const Drawing d = fixtures::wheel(5, 10, Coord(3, 1, 0));
  LayoutProperty result(d.graph.get());
  result.setNodeValue(d.nodes[0], Coord(7, 7, 7));
  std::string message;
  EXPECT_FALSE(d.graph->applyPropertyAlgorithm("Barycenter", &result, message, nullptr, nullptr));
  EXPECT_EQ(result.getNodeValue(d.nodes[0]), Coord(7, 7, 7));
  EXPECT_EQ(result.numberOfNonDefaultValuatedNodes(), 1u);
  EXPECT_TRUE(d.graph->hasLocalProperty("viewSelection"));
  EXPECT_FALSE(d.graph->hasProperty("weights"));
}

TEST_F(BarycenterRun, WheelHubEndsAtTheMeanOfItsRim) {
  // The hub is node 6 and starts off centre and off the plane, so reaching (0, 0) with z = 0 takes
  // a real move.
  const Drawing d = fixtures::wheel(6, 10, Coord(3, -2, 5));
  LayoutProperty result(d.graph.get());
  EXPECT_EQ(layout(d, result, nullptr), "");
  expectAt(result.getNodeValue(d.nodes[6]), 0, 0, 1e-5);
  for (int i = 0; i < 6; ++i) {
    const Coord initial = d.layout->getNodeValue(d.nodes[i]);
    expectAt(result.getNodeValue(d.nodes[i]), initial.x(), initial.y(), 0);
  }
}

TEST_F(BarycenterRun, CreatesUnitWeightsThenUsesThemAsTheyStand) {
  const Drawing d = fixtures::wheel(5, 10, Coord(3, 1, 0));
  LayoutProperty result(d.graph.get());
  layout(d, result, nullptr);
  ASSERT_TRUE(d.graph->hasLocalProperty("weights"));
  SizeProperty* weights = d.graph->getProperty<SizeProperty>("weights");
  for (const edge e : d.graph->edgeVector())
    EXPECT_EQ(weights->getEdgeValue(e), Size(1, 1, 0));

  // The spoke from rim node 0 to the hub now pulls the hub four times as hard.
  const edge spoke = d.graph->edgeVector()[1];
  // Guards the assumption about the fixture's edge order; the weight set next counts for the hub
  // only if the hub is the target.
  ASSERT_EQ(d.graph->target(spoke), d.nodes[5]);
  weights->setEdgeValue(spoke, Size(1, 4, 0));
  layout(d, result, nullptr);
  EXPECT_EQ(weights->getEdgeValue(spoke), Size(1, 4, 0));
  Coord expected = d.layout->getNodeValue(d.nodes[0]) * 4;
  for (int i = 1; i < 5; ++i)
    expected += d.layout->getNodeValue(d.nodes[i]);
  // The weights seen from the hub add up to 4 + 1 + 1 + 1 + 1 = 8.
  expected /= 8;
  expectAt(result.getNodeValue(d.nodes[5]), expected.x(), expected.y(), 1e-4);
}

TEST_F(BarycenterRun, FixedNodesAreTheContourEndsWhateverTheCallerMarked) {
  const Drawing d = fixtures::wheel(5, 10, Coord(3, 1, 0));
  BooleanProperty marks(d.graph.get());
  // Marks the hub, the one node that is not on the contour, so the run has to clear a mark as well
  // as set the five on the rim.
  marks.setNodeValue(d.nodes[5], true);
  DataSet parameters;
  parameters.set("fixed nodes", &marks);
  LayoutProperty result(d.graph.get());
  layout(d, result, &parameters);
  for (int i = 0; i < 5; ++i) {
    EXPECT_TRUE(marks.getNodeValue(d.nodes[i]));
    EXPECT_EQ(result.getNodeValue(d.nodes[i]), d.layout->getNodeValue(d.nodes[i]));
  }
  EXPECT_FALSE(marks.getNodeValue(d.nodes[5]));
  expectAt(result.getNodeValue(d.nodes[5]), 0, 0, 1e-5);
  EXPECT_FALSE(d.graph->getProperty<BooleanProperty>("viewSelection")->getNodeValue(d.nodes[0]))
      << "the caller's property was used, not the default";
}

TEST_F(BarycenterRun, CyclesHaveNoFreeNodeAndOnlyLoseTheirDepth) {
  for (int k : {3, 7}) {
    std::vector<Coord> p;
    std::vector<std::pair<int, int>> e;
    for (int i = 0; i < k; ++i) {
      // Each node gets its own nonzero depth, from 1 to k, so a z left as it was would show.
      p.emplace_back(5 * std::cos(2 * M_PI * i / k), 5 * std::sin(2 * M_PI * i / k), i + 1);
      e.emplace_back(i, (i + 1) % k);
    }
    const Drawing d = makeDrawing(p, e);
    LayoutProperty result(d.graph.get());
    layout(d, result, nullptr);
    for (int i = 0; i < k; ++i)
      EXPECT_EQ(result.getNodeValue(d.nodes[i]), Coord(p[i].x(), p[i].y(), 0));
  }
}

TEST_F(BarycenterRun, EdgeWeightsPullEachEndOnItsOwn) {
  // u is pulled to v three times as hard as v to u by the weight (3, 1, 0).
  for (const auto& [weight, ux, vx] : std::vector<std::tuple<Size, double, double>>{
           {Size(3, 1, 0), 2.0, 10.0 / 3}, {Size(1, 1, 0), 1.0, 3.0}}) {
    const Drawing d = fixtures::squareWithWeightedRung(weight, {1, 2, 0}, {3, 2, 0});
    LayoutProperty result(d.graph.get());
    layout(d, result, nullptr);
    expectAt(result.getNodeValue(d.nodes[4]), ux, 2, 0.01);
    expectAt(result.getNodeValue(d.nodes[5]), vx, 2, 0.01);
  }
}

TEST_F(BarycenterRun, NodesWithoutBarycentreKeepTheirPlace) {
  // Node 3 has no edge; node 4's weights, seen from it, sum to zero.
  const Drawing d = makeDrawing({{0, 0, 0}, {6, 0, 0}, {3, 6, 0}, {3, 1, 0}, {3, 3, 0}},
                                {{0, 1}, {1, 2}, {2, 0}, {0, 4}, {1, 4}});
  SizeProperty* weights = d.graph->getProperty<SizeProperty>("weights");
  weights->setAllEdgeValue(Size(1, 1, 0));
  // Node 4 is the target of both edges, so its weights are the heights, here 0 + 0, and there is
  // nothing to divide by.
  weights->setEdgeValue(d.graph->edgeVector()[3], Size(1, 0, 0));
  weights->setEdgeValue(d.graph->edgeVector()[4], Size(1, 0, 0));
  LayoutProperty result(d.graph.get());
  layout(d, result, nullptr);
  EXPECT_EQ(result.getNodeValue(d.nodes[3]), Coord(3, 1, 0));
  EXPECT_EQ(result.getNodeValue(d.nodes[4]), Coord(3, 3, 0));
}

// Node 3 hangs from the triangle's corners 0 and 1 by two edges whose
// weights give it no finite barycentre: it keeps its place, while node 4,
// hung from the same corners by unit weights, moves between them.
TEST_F(BarycenterRun, NodesWithoutFiniteBarycentreKeepTheirPlace) {
  constexpr float nan = std::numeric_limits<float>::quiet_NaN();
  constexpr float inf = std::numeric_limits<float>::infinity();
  constexpr float big = std::numeric_limits<float>::max();
  // The pair of big values is finite one by one, but the sum exceeds the float range; -inf and inf
  // add up to NaN.
  const std::pair<float, float> weightPairs[] = {{nan, 1}, {inf, 1}, {big, big}, {-inf, inf}};
  for (const auto& [first, second] : weightPairs) {
    SCOPED_TRACE(std::to_string(first) + ", " + std::to_string(second));
    const Drawing d = makeDrawing({{0, 0, 0}, {6, 0, 0}, {3, 6, 0}, {3, 1, 0}, {3, 2, 0}},
                                  {{0, 1}, {1, 2}, {2, 0}, {0, 3}, {1, 3}, {0, 4}, {1, 4}});
    SizeProperty* weights = d.graph->getProperty<SizeProperty>("weights");
    weights->setAllEdgeValue(Size(1, 1, 0));
    weights->setEdgeValue(d.graph->edgeVector()[3], Size(1, first, 0));
    weights->setEdgeValue(d.graph->edgeVector()[4], Size(1, second, 0));
    LayoutProperty result(d.graph.get());
    layout(d, result, nullptr);
    EXPECT_EQ(result.getNodeValue(d.nodes[3]), Coord(3, 1, 0));
    // The mean of the corners (0, 0) and (6, 0). It shows that the bad weights at node 3 do not
    // spread to its neighbours' other edges.
    expectAt(result.getNodeValue(d.nodes[4]), 3, 0, 1e-5);
  }
}

TEST_F(BarycenterRun, PropertyOfAnotherTypeIsRefusedWithOneLine) {
  struct Case {
    const char* name;
    const char* line;
  };
  for (const Case& c :
       {Case{"viewLayout", "the property \"viewLayout\" is not a LayoutProperty"},
        Case{"viewSelection", "the property \"viewSelection\" is not a BooleanProperty"},
        Case{"weights", "the property \"weights\" is not a SizeProperty"}}) {
    // Built by hand so that the name is first taken by a property of the wrong type.
    Drawing d;
    d.graph.reset(newGraph());
    for (int i = 0; i < 3; ++i)
      d.nodes.push_back(d.graph->addNode());
    d.graph->addEdge(d.nodes[0], d.nodes[1]);
    // A property of the name, of a type the run cannot use.
    if (std::string(c.name) == "viewSelection")
      d.graph->getProperty<SizeProperty>(c.name);
    else
      d.graph->getProperty<DoubleProperty>(c.name);
    LayoutProperty result(d.graph.get());
    // The comparison covers the whole output, so a second line would fail it.
    EXPECT_EQ(layout(d, result, nullptr, false), std::string("Barycenter: ") + c.line + "\n");
    EXPECT_EQ(result.numberOfNonDefaultValuatedNodes(), 0u);
  }
}

class TutteEmbedding : public BarycenterRun, public testing::WithParamInterface<int> {};

// A few hundred nodes, triconnected and planar, their outer face fixed: the
// run agrees with the exact barycentric solution and draws no crossing.
TEST_P(TutteEmbedding, AgreesWithTheExactSolutionAndDrawsNoCrossing) {
  const Drawing d =
      GetParam() == 0 ? fixtures::triangulatedGrid(20, 7) : fixtures::ringedPyramid(10, 30, 7);
  LayoutProperty result(d.graph.get());
  EXPECT_EQ(layout(d, result, nullptr), "");
  BooleanProperty* fixed = d.graph->getProperty<BooleanProperty>("viewSelection");
  // A 20 by 20 grid has 4 * 20 - 4 = 76 nodes on its rim; the pyramid's outer ring has 30.
  EXPECT_EQ(fixed->numberOfNonDefaultValuatedNodes(), GetParam() == 0 ? 76u : 30u)
      << "the contour is the outer face";

  const std::vector<Coord> exact = fixtures::exactBarycentres(d, fixed);
  float minX = INFINITY, maxX = -INFINITY, minY = INFINITY, maxY = -INFINITY;
  for (const Coord& p : exact) {
    minX = std::min(minX, p.x()), maxX = std::max(maxX, p.x());
    minY = std::min(minY, p.y()), maxY = std::max(maxY, p.y());
  }
  // One percent of the longer side of the exact drawing, so the bound scales with the fixture.
  const double tolerance = 0.01 * std::max(maxX - minX, maxY - minY);
  for (size_t i = 0; i < d.nodes.size(); ++i)
    expectAt(result.getNodeValue(d.nodes[i]), exact[i].x(), exact[i].y(), tolerance);
  // Checked separately, because positions within the tolerance could still let short edges cross.
  EXPECT_THAT(fixtures::planeDrawingFaults(d.graph.get(), &result), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Families, TutteEmbedding, testing::Values(0, 1),
                         [](const testing::TestParamInfo<int>& i) {
                           // GoogleTest allows only letters, digits and underscores in these
                           // names.
                           return i.param == 0 ? "TriangulatedGrid" : "RingedPyramid";
                         });

TEST_F(BarycenterRun, ResultDoesNotDependOnTheThreadCount) {
  const int defaultThreads = omp_get_max_threads();
  std::vector<std::vector<Coord>> results;
  for (int threads : {1, 2, defaultThreads}) {
    omp_set_num_threads(threads);
    // Built anew for each count, so no property left by an earlier run can affect the next.
    const Drawing d = fixtures::triangulatedGrid(30, 11);
    LayoutProperty result(d.graph.get());
    layout(d, result, nullptr);
    results.emplace_back();
    for (const node n : d.nodes)
      results.back().push_back(result.getNodeValue(n));
  }
  // The setting outlives the test, so it is put back for those that follow.
  omp_set_num_threads(defaultThreads);
  // Compares bytes, which is stricter than a tolerance: even the last bit of a coordinate may not
  // depend on the thread count.
  for (size_t r = 1; r < results.size(); ++r)
    EXPECT_EQ(std::memcmp(results[0].data(), results[r].data(), results[0].size() * sizeof(Coord)),
              0);
}
