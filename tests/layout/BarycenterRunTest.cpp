// What only the iterative "Barycenter" plug-in does, run as the framework
// runs it: nodes without a finite barycentre, and a result that does not
// depend on the thread count. What it shares with the exact plug-in is in
// LayoutContractTest.
#include <cstring>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <omp.h>

#include <velmor/DataSet.h>
#include <velmor/PluginLoader.h>

#include "LayoutFixtures.h"

using namespace vmr;
using fixtures::Drawing;
using fixtures::makeDrawing;

namespace {

const std::string PLUGIN = VELMOR_BUILD_PLUGIN_DIR "/libbarycenterlayout-5.0.0.so";

class BarycenterRun : public testing::Test {
protected:
  static void SetUpTestSuite() {
    std::string message;
    ASSERT_TRUE(PluginLoader::loadPluginLibrary(PLUGIN, message)) << message;
  }

  // Runs the layout as the framework would, with an empty data set unless
  // one is given, into result; returns what the run wrote to standard output.
  std::string layout(const Drawing& d, LayoutProperty& result, DataSet* parameters,
                     bool expected = true) {
    DataSet empty;
    std::string message;
    testing::internal::CaptureStdout();
    const bool ok = d.graph->applyPropertyAlgorithm("Barycenter", &result, message, nullptr,
                                                    parameters ? parameters : &empty);
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_EQ(ok, expected) << message << output;
    return output;
  }
};

void expectAt(const Coord& actual, double x, double y, double tolerance) {
  EXPECT_NEAR(actual.x(), x, tolerance);
  EXPECT_NEAR(actual.y(), y, tolerance);
  EXPECT_EQ(actual.z(), 0.f);
}

} // namespace

TEST_F(BarycenterRun, NodesWithoutBarycentreKeepTheirPlace) {
  // Node 3 has no edge; node 4's weights, seen from it, sum to zero.
  const Drawing d = makeDrawing({{0, 0, 0}, {6, 0, 0}, {3, 6, 0}, {3, 1, 0}, {3, 3, 0}},
                                {{0, 1}, {1, 2}, {2, 0}, {0, 4}, {1, 4}});
  SizeProperty* weights = d.graph->getProperty<SizeProperty>("weights");
  weights->setAllEdgeValue(Size(1, 1, 0));
  weights->setEdgeValue(d.graph->edgeVector()[3], Size(1, 0, 0));
  weights->setEdgeValue(d.graph->edgeVector()[4], Size(1, 0, 0));
  LayoutProperty result(d.graph.get());
  layout(d, result, nullptr);
  EXPECT_EQ(result.getNodeValue(d.nodes[3]), Coord(3, 1, 0));
  EXPECT_EQ(result.getNodeValue(d.nodes[4]), Coord(3, 3, 0));
}

// The triangle with node 3 inside, hung from corners 0 and 1 by edges 3
// and 4, which weigh first and second seen from node 3, and node 4 hung from
// the same corners by unit weights.
Drawing hungFromTwoCorners(float first, float second) {
  Drawing d = makeDrawing({{0, 0, 0}, {6, 0, 0}, {3, 6, 0}, {3, 1, 0}, {3, 2, 0}},
                          {{0, 1}, {1, 2}, {2, 0}, {0, 3}, {1, 3}, {0, 4}, {1, 4}});
  SizeProperty* weights = d.graph->getProperty<SizeProperty>("weights");
  weights->setAllEdgeValue(Size(1, 1, 0));
  weights->setEdgeValue(d.graph->edgeVector()[3], Size(1, first, 0));
  weights->setEdgeValue(d.graph->edgeVector()[4], Size(1, second, 0));
  return d;
}

// Weights as large as floats go give node 3 no finite barycentre: it keeps
// its place, while node 4 moves between the corners.
TEST_F(BarycenterRun, NodesWithoutFiniteBarycentreKeepTheirPlace) {
  constexpr float big = std::numeric_limits<float>::max();
  const Drawing d = hungFromTwoCorners(big, big);
  LayoutProperty result(d.graph.get());
  layout(d, result, nullptr);
  EXPECT_EQ(result.getNodeValue(d.nodes[3]), Coord(3, 1, 0));
  expectAt(result.getNodeValue(d.nodes[4]), 3, 0, 1e-5);
}

// A weight that is no number fails the run, naming the first such edge,
// and leaves the result as it was.
TEST_F(BarycenterRun, WeightsThatAreNotFiniteFailTheRun) {
  constexpr float nan = std::numeric_limits<float>::quiet_NaN();
  constexpr float inf = std::numeric_limits<float>::infinity();
  const std::pair<float, float> weightPairs[] = {{nan, 1}, {1, inf}, {-inf, inf}};
  for (const auto& [first, second] : weightPairs) {
    SCOPED_TRACE(std::to_string(first) + ", " + std::to_string(second));
    const Drawing d = hungFromTwoCorners(first, second);
    LayoutProperty result(d.graph.get());
    result.setAllNodeValue(Coord(7, 7, 0));
    DataSet empty;
    std::string message;
    EXPECT_FALSE(d.graph->applyPropertyAlgorithm("Barycenter", &result, message, nullptr, &empty));
    EXPECT_EQ(message, "Barycenter: edge " +
                           std::to_string(d.graph->edgeVector()[first == 1 ? 4 : 3].id) +
                           " has a weight that is not a finite number");
    EXPECT_EQ(result.getNodeValue(d.nodes[3]), Coord(7, 7, 0));
  }
}

TEST_F(BarycenterRun, ResultDoesNotDependOnTheThreadCount) {
  const int defaultThreads = omp_get_max_threads();
  std::vector<std::vector<Coord>> results;
  for (int threads : {1, 2, defaultThreads}) {
    omp_set_num_threads(threads);
    const Drawing d = fixtures::triangulatedGrid(30, 11);
    LayoutProperty result(d.graph.get());
    layout(d, result, nullptr);
    results.emplace_back();
    for (const node n : d.nodes)
      results.back().push_back(result.getNodeValue(n));
  }
  omp_set_num_threads(defaultThreads);
  for (size_t r = 1; r < results.size(); ++r)
    EXPECT_EQ(std::memcmp(results[0].data(), results[r].data(), results[0].size() * sizeof(Coord)),
              0);
}
