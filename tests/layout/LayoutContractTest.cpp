// What both layout plug-ins promise, run as the framework runs them, on a
// table of graph families that users bring: the run succeeds or says why,
// every position is finite, the outer contour of every component is fixed
// where it was drawn, and the barycentric drawing of a planar family is a
// plane drawing on which the two plug-ins agree.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velmor/DataSet.h>
#include <velmor/DoubleProperty.h>
#include <velmor/PluginLoader.h>

#include "LayoutFixtures.h"

using namespace vmr;
using fixtures::Drawing;
using fixtures::extentOf;
using fixtures::positionsIn;
using testing::HasSubstr;

namespace {

struct Plugin {
  std::string name;
  // How close a free node ends to its barycentric position.
  double tolerance;
};

void PrintTo(const Plugin& p, std::ostream* os) {
  *os << p.name;
}

const Plugin ITERATIVE{"Barycenter", 0.01};
const Plugin EXACT{"Barycenter (exact)", 1e-5};

// What a run returned, what the framework passed on as its message, and
// what it printed.
struct Outcome {
  bool ok;
  std::string message, output;

  std::string said() const { return message + output; }
};

Outcome layOut(const std::string& plugin, const Drawing& d, LayoutProperty& result,
               DataSet* parameters = nullptr) {
  DataSet empty;
  std::string message;
  testing::internal::CaptureStdout();
  const bool ok = d.graph->applyPropertyAlgorithm(plugin, &result, message, nullptr,
                                                  parameters ? parameters : &empty);
  return {ok, message, testing::internal::GetCapturedStdout()};
}

// A drawing being put together, with the nodes of the outer contour of
// each of its components.
struct Sketch {
  std::vector<Coord> positions;
  std::vector<std::pair<int, int>> edges;
  std::vector<int> contour;
  // The edges around every node in clockwise order, still planar.
  bool clockwise = false;

  int add(Coord p) {
    positions.push_back(p);
    return int(positions.size()) - 1;
  }
  // A convex rim through the given points, counter-clockwise, every one on
  // the contour, and a hub joined to each; the hub's index.
  int wheel(const std::vector<int>& rim, Coord hub) {
    const int h = add(hub);
    for (size_t i = 0; i < rim.size(); ++i) {
      edges.emplace_back(rim[i], rim[(i + 1) % rim.size()]);
      edges.emplace_back(rim[i], h);
    }
    contour.insert(contour.end(), rim.begin(), rim.end());
    return h;
  }
  // A wheel whose rim is the square of the given side from corner up and to
  // the right.
  int square(Coord corner, float side, Coord hub) {
    return wheel({add(corner), add(corner + Coord(side, 0, 0)), add(corner + Coord(side, side, 0)),
                  add(corner + Coord(0, side, 0))},
                 hub);
  }
  // A wheel with k rim nodes on a circle, the first at angle turn.
  int wheel(Coord centre, float radius, int k, double turn = 0.3) {
    std::vector<int> rim;
    for (int i = 0; i < k; ++i) {
      const double a = turn + 2 * M_PI * i / k;
      rim.push_back(add(centre + Coord(radius * std::cos(a), radius * std::sin(a), 0)));
    }
    return wheel(rim, centre + Coord(radius / 3, radius / 5, 1));
  }
  // The generated drawing, each coordinate times scale, its outer face the
  // contour.
  void planar(const graphgen::PlanarDrawing& g, float scale = 1) {
    const int first = int(positions.size());
    for (const graphgen::Point& q : g.positions)
      add(Coord(float(q.x) * scale, float(q.y) * scale, 0));
    for (const auto& [a, b] : g.edges)
      edges.emplace_back(first + int(a), first + int(b));
    for (const unsigned int n : g.outerFace)
      contour.push_back(first + int(n));
  }
  // The fixture's drawing, the first k nodes its contour.
  void drawing(const Drawing& d, int k) {
    const int first = int(positions.size());
    for (const node n : d.nodes)
      add(d.layout->getNodeValue(n));
    for (const edge e : d.graph->edgeVector())
      edges.emplace_back(first + int(d.graph->source(e).id), first + int(d.graph->target(e).id));
    for (int i = 0; i < k; ++i)
      contour.push_back(first + i);
  }
  // The rim node of lowest y among the first k.
  int lowest(int k) const {
    return int(std::min_element(positions.begin(), positions.begin() + k,
                                [](const Coord& a, const Coord& b) { return a.y() < b.y(); }) -
               positions.begin());
  }
};

struct Family {
  std::string name;
  std::function<Sketch()> sketch;
  // Its barycentric drawing with the contour fixed is a plane drawing.
  bool plane = true;
  // (edge index, weight) for the edges that do not weigh (1, 1, 0).
  std::vector<std::pair<int, Size>> weights = {};
};

void PrintTo(const Family& f, std::ostream* os) {
  *os << f.name;
}

// Every edge weighs (1, 1, 0) but those of (edge index, weight).
void setWeights(const Drawing& d, const std::vector<std::pair<int, Size>>& weights) {
  SizeProperty* w = d.graph->getProperty<SizeProperty>("weights");
  w->setAllEdgeValue(Size(1, 1, 0));
  for (const auto& [e, value] : weights)
    w->setEdgeValue(d.graph->edgeVector()[size_t(e)], value);
}

const std::vector<Family>& families() {
  static const std::vector<Family> all = {
      {"Empty", [] { return Sketch(); }},
      {"OneNode",
       [] {
         Sketch s;
         s.add(Coord(3, 4, 5));
         return s;
       }},
      {"OneEdge",
       [] {
         Sketch s;
         s.edges.emplace_back(s.add(Coord(0, 0, 1)), s.add(Coord(3, 1, 0)));
         s.contour = {0, 1};
         return s;
       }},
      {"Path",
       [] {
         Sketch s;
         for (int i = 0; i < 5; ++i) {
           s.add(Coord(float(i), float(i % 2), 0));
           if (i > 0) s.edges.emplace_back(i - 1, i);
           s.contour.push_back(i);
         }
         return s;
       }},
      {"Cycle",
       [] {
         Sketch s;
         for (int i = 0; i < 7; ++i) {
           s.add(Coord(5 * float(std::cos(2 * M_PI * i / 7)), 5 * float(std::sin(2 * M_PI * i / 7)),
                       float(i + 1)));
           s.edges.emplace_back(i, (i + 1) % 7);
           s.contour.push_back(i);
         }
         return s;
       }},
      {"Wheel",
       [] {
         Sketch s;
         s.wheel(Coord(0, 0, 0), 10, 8);
         return s;
       }},
      {"TriangulatedGrid",
       [] {
         Sketch s;
         s.planar(graphgen::triangulatedGrid(8, 0.19, 7));
         return s;
       }},
      {"Delaunay",
       [] {
         Sketch s;
         s.planar(graphgen::randomTriangulation(80, 3));
         return s;
       }},
      // Faces of four sides, not triangles only.
      {"RingedPyramid",
       [] {
         Sketch s;
         s.drawing(fixtures::ringedPyramid(6, 12, 7), 12);
         return s;
       }},
      {"ClockwiseOrders",
       [] {
         Sketch s;
         s.wheel(Coord(0, 0, 0), 10, 8);
         s.clockwise = true;
         return s;
       }},
      // And a node without edges below both.
      {"TwoComponents",
       [] {
         Sketch s;
         s.wheel(Coord(0, 0, 0), 10, 6);
         s.wheel(Coord(40, 5, 0), 10, 5);
         s.add(Coord(20, -30, 0));
         return s;
       }},
      // A wheel inside the face (0, 0), (100, 0), hub of a square wheel.
      {"ComponentInAFace",
       [] {
         Sketch s;
         s.square(Coord(0, 0, 0), 100, Coord(40, 60, 0));
         s.wheel(Coord(50, 20, 0), 5, 6);
         return s;
       }},
      {"Star",
       [] {
         Sketch s;
         const int hub = s.add(Coord(0, 0, 0));
         for (int i = 0; i < 9; ++i) {
           const double a = 0.2 + 2 * M_PI * i / 9;
           s.edges.emplace_back(hub,
                                s.add(Coord(float(4 * std::cos(a)), float(4 * std::sin(a)), 0)));
           s.contour.push_back(i + 1);
         }
         s.contour.push_back(hub);
         return s;
       }},
      // Two wheels whose rims share their lowest node.
      {"BowTie",
       [] {
         Sketch s;
         const int shared = s.add(Coord(0, 0, 0));
         s.wheel({shared, s.add(Coord(-2, 4, 0)), s.add(Coord(-6, 5, 0)), s.add(Coord(-5, 1, 0))},
                 Coord(-4, 4, 0));
         s.wheel({shared, s.add(Coord(5, 1, 0)), s.add(Coord(6, 5, 0)), s.add(Coord(2, 4, 0))},
                 Coord(4, 1.5f, 0));
         return s;
       }},
      // And one at the hub.
      {"LoopsOnTheContour",
       [] {
         Sketch s;
         const int hub = s.wheel(Coord(0, 0, 0), 10, 7);
         const int low = s.lowest(7);
         s.edges.emplace_back(low, low);
         s.edges.emplace_back((low + 3) % 7, (low + 3) % 7);
         s.edges.emplace_back(hub, hub);
         return s;
       }},
      {"ParallelEdgeOnTheContour",
       [] {
         Sketch s;
         s.wheel(Coord(0, 0, 0), 10, 7);
         const int low = s.lowest(7);
         s.edges.emplace_back(low, (low + 1) % 7);
         s.edges.emplace_back((low + 6) % 7, low);
         return s;
       }},
      {"SquareWithADoubledSide",
       [] {
         Sketch s;
         s.square(Coord(0, 0, 0), 4, Coord(1.5f, 1, 0));
         s.edges.emplace_back(1, 0);
         return s;
       }},
      {"GridWithADoubledEdge",
       [] {
         Sketch s;
         s.planar(graphgen::triangulatedGrid(10, 0.19, 3));
         s.edges.emplace_back(0, 1);
         return s;
       }},
      // Half of the copies the other way round.
      {"EveryEdgeDoubled",
       [] {
         Sketch s;
         s.planar(graphgen::triangulatedGrid(6, 0.19, 5));
         const std::vector<std::pair<int, int>> once = s.edges;
         for (size_t i = 0; i < once.size(); ++i)
           s.edges.emplace_back(i % 2 == 0 ? once[i] : std::pair(once[i].second, once[i].first));
         return s;
       }},
      {"NegativeAndZeroWeights",
       [] {
         Sketch s;
         s.planar(graphgen::triangulatedGrid(6, 0.19, 9));
         return s;
       },
       false,
       {{0, Size(0, 1, 0)},
        {5, Size(0, 0, 0)},
        {20, Size(-0.5f, 1, 0)},
        {31, Size(1, -0.25f, 0)},
        {40, Size(-1, -1, 0)}}},
      // Rim nodes 4.2e38 apart, more than a float holds, and a hub off to
      // the lower right, in the direction the contour's walk would take
      // were the rim's directions lost to an overflow.
      {"CoordinatesAtTheFloatLimit",
       [] {
         Sketch s;
         const int hub = s.wheel(Coord(0, 0, 0), 3e38f, 4, -M_PI / 2);
         s.positions[size_t(hub)] = Coord(1e38f, -1e38f, 0);
         return s;
       }},
      // Corners 6e38 apart in x and in y; the hub's barycentre overflows
      // on the way in single precision.
      {"SquareAtTheFloatLimit",
       [] {
         Sketch s;
         const float big = 3e38f;
         s.wheel({s.add(Coord(-big, -big, 0)), s.add(Coord(big, -big, 0)),
                  s.add(Coord(big, big, 0)), s.add(Coord(-big, big, 0))},
                 Coord(1e37f, 0, 0));
         return s;
       },
       false},
  };
  return all;
}

// The family's drawing, with its weights.
Drawing draw(const Family& f, std::vector<int>* contour = nullptr) {
  const Sketch s = f.sketch();
  Drawing d = fixtures::makeDrawing(s.positions, s.edges);
  if (s.clockwise)
    for (const node n : d.nodes) {
      std::vector<edge> order = d.graph->incidentEdgeVector(n);
      std::reverse(order.begin(), order.end());
      d.graph->setEdgeOrder(n, order);
    }
  if (!f.weights.empty()) setWeights(d, f.weights);
  if (contour != nullptr) {
    *contour = s.contour;
    std::sort(contour->begin(), contour->end());
    contour->erase(std::unique(contour->begin(), contour->end()), contour->end());
  }
  return d;
}

void loadPlugins() {
  PluginLoader::loadPluginsFrom(VELMOR_BUILD_PLUGIN_DIR);
}

class LayoutContract : public testing::TestWithParam<std::tuple<Plugin, Family>> {
protected:
  static void SetUpTestSuite() { loadPlugins(); }
};

std::string nameOf(const testing::TestParamInfo<LayoutContract::ParamType>& info) {
  return (std::get<0>(info.param).name == EXACT.name ? "Exact_" : "Iterative_") +
         std::get<1>(info.param).name;
}

} // namespace

TEST_P(LayoutContract, FinitePositionsAndTheContourOfEveryComponentKept) {
  const auto& [plugin, family] = GetParam();
  std::vector<int> contour;
  const Drawing d = draw(family, &contour);
  const std::vector<Coord> initial = positionsIn(d, *d.layout);
  LayoutProperty result(d.graph.get());
  const Outcome run = layOut(plugin.name, d, result);
  if (!run.ok) {
    EXPECT_THAT(run.said(), HasSubstr(plugin.name + ": ")) << "a failed run says why";
    EXPECT_EQ(result.numberOfNonDefaultValuatedNodes(), 0u);
    return;
  }
  EXPECT_THAT(run.output, testing::Not(HasSubstr("ERROR")));
  EXPECT_THAT(run.output, testing::Not(HasSubstr("grid error")));

  const BooleanProperty* fixed = d.graph->getProperty<BooleanProperty>("viewSelection");
  std::vector<int> marked;
  for (size_t i = 0; i < d.nodes.size(); ++i)
    if (fixed->getNodeValue(d.nodes[i])) marked.push_back(int(i));
  EXPECT_EQ(marked, contour) << "the fixed nodes are the contours' nodes";

  for (size_t i = 0; i < d.nodes.size(); ++i) {
    const Coord p = result.getNodeValue(d.nodes[i]);
    EXPECT_TRUE(std::isfinite(p.x()) && std::isfinite(p.y())) << "node " << i << " at " << p;
    EXPECT_EQ(p.z(), 0.f) << "node " << i;
    const bool kept = std::binary_search(contour.begin(), contour.end(), int(i)) ||
                      d.graph->degree(d.nodes[i]) == 0;
    if (kept) {
      EXPECT_EQ(p.x(), initial[i].x()) << "node " << i;
      EXPECT_EQ(p.y(), initial[i].y()) << "node " << i;
    }
  }

  // Free nodes at their barycentres, up to where the iteration's threshold
  // stops it.
  if (!family.plane || d.nodes.empty()) return;
  const std::vector<Coord> exact = fixtures::exactBarycentres(d, fixed);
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

class PlaneFamily : public testing::TestWithParam<Family> {
protected:
  static void SetUpTestSuite() { loadPlugins(); }
};

std::vector<Family> planeFamilies() {
  std::vector<Family> plane;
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
  for (const Plugin& plugin : {EXACT, ITERATIVE}) {
    const Drawing d = draw(GetParam());
    const double extent = extentOf(positionsIn(d, *d.layout));
    if (extent > 0 && extent < 1e6)
      for (const node n : d.nodes)
        d.layout->setNodeValue(n, d.layout->getNodeValue(n) * float(1e6 / extent));
    LayoutProperty result(d.graph.get());
    const Outcome run = layOut(plugin.name, d, result);
    ASSERT_TRUE(run.ok) << run.said();
    EXPECT_THAT(fixtures::planeDrawingFaults(d.graph.get(), &result), testing::IsEmpty())
        << plugin.name;
    drawn.push_back(positionsIn(d, result));
  }
  const double tolerance = 1e-4 * extentOf(drawn[0]);
  for (size_t i = 0; i < drawn[0].size(); ++i) {
    EXPECT_NEAR(drawn[1][i].x(), drawn[0][i].x(), tolerance) << "node " << i;
    EXPECT_NEAR(drawn[1][i].y(), drawn[0][i].y(), tolerance) << "node " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Families, PlaneFamily, testing::ValuesIn(planeFamilies()),
                         [](const auto& info) { return info.param.name; });

namespace {

class Multigrid : public testing::TestWithParam<Family> {
protected:
  static void SetUpTestSuite() { loadPlugins(); }
};

Outcome layOutBy(const std::string& solver, const Drawing& d, LayoutProperty& result) {
  DataSet parameters;
  parameters.set("solver", solver);
  return layOut(EXACT.name, d, result, &parameters);
}

} // namespace

// Every family, its weights, components and undetermined nodes as they are:
// conjugate gradients with multigrid end where the factorisation does, or
// the factorisation takes over the systems that are not theirs.
TEST_P(Multigrid, SameDrawingAsTheFactorisation) {
  std::vector<std::vector<Coord>> drawn;
  std::vector<Outcome> runs;
  for (const char* solver : {"direct", "multigrid"}) {
    const Drawing d = draw(GetParam());
    LayoutProperty result(d.graph.get());
    runs.push_back(layOutBy(solver, d, result));
    drawn.push_back(positionsIn(d, result));
  }
  ASSERT_EQ(runs[1].ok, runs[0].ok) << runs[0].said() << " / " << runs[1].said();
  if (!runs[0].ok) {
    EXPECT_EQ(runs[1].said(), runs[0].said());
    return;
  }
  const double tolerance = 1e-6 * extentOf(drawn[0]);
  for (size_t i = 0; i < drawn[0].size(); ++i) {
    EXPECT_NEAR(drawn[1][i].x(), drawn[0][i].x(), tolerance) << "node " << i;
    EXPECT_NEAR(drawn[1][i].y(), drawn[0][i].y(), tolerance) << "node " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Families, Multigrid, testing::ValuesIn(families()),
                         [](const auto& info) { return info.param.name; });

TEST(MultigridParameter, AnUnknownSolverIsRefusedByName) {
  loadPlugins();
  const Drawing d = fixtures::wheel(5, 10, Coord(3, 1, 0));
  LayoutProperty result(d.graph.get());
  const Outcome run = layOutBy("cholesky", d, result);
  EXPECT_FALSE(run.ok);
  EXPECT_EQ(run.said(), "Barycenter (exact): \"solver\" takes \"auto\", \"multigrid\" or "
                        "\"direct\", not \"cholesky\"");
  EXPECT_EQ(result.numberOfNonDefaultValuatedNodes(), 0u);
}

namespace {

class EveryPlugin : public testing::TestWithParam<Plugin> {
protected:
  static void SetUpTestSuite() { loadPlugins(); }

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
  result.setNodeValue(d.nodes[0], Coord(7, 7, 7));
  std::string message;
  EXPECT_FALSE(
      d.graph->applyPropertyAlgorithm(GetParam().name, &result, message, nullptr, nullptr));
  EXPECT_EQ(result.getNodeValue(d.nodes[0]), Coord(7, 7, 7));
  EXPECT_EQ(result.numberOfNonDefaultValuatedNodes(), 1u);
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
    if (std::string(c.name) == "viewSelection")
      d.graph->getProperty<SizeProperty>(c.name);
    else
      d.graph->getProperty<DoubleProperty>(c.name);
    LayoutProperty result(d.graph.get());
    const Outcome run = layOut(GetParam().name, d, result);
    EXPECT_FALSE(run.ok);
    // The framework's message, or the one line printed.
    const std::string line = GetParam().name + ": " + c.line;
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
  ASSERT_EQ(d.graph->target(spoke), d.nodes[5]);
  weights->setEdgeValue(spoke, Size(1, 4, 0));
  ASSERT_TRUE(layOut(GetParam().name, d, result).ok);
  EXPECT_EQ(weights->getEdgeValue(spoke), Size(1, 4, 0));
  Coord expected = d.layout->getNodeValue(d.nodes[0]) * 4;
  for (int i = 1; i < 5; ++i)
    expected += d.layout->getNodeValue(d.nodes[i]);
  expected /= 8;
  expectAt(result.getNodeValue(d.nodes[5]), expected.x(), expected.y(), 1e-4);
}

TEST_P(EveryPlugin, FixedNodesAreTheContourEndsWhateverTheCallerMarked) {
  const Drawing d = fixtures::wheel(5, 10, Coord(3, 1, 0));
  BooleanProperty marks(d.graph.get());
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
    expectAt(result.getNodeValue(d.nodes[4]), ux, 2);
    expectAt(result.getNodeValue(d.nodes[5]), vx, 2);
  }
}

INSTANTIATE_TEST_SUITE_P(Plugins, EveryPlugin, testing::Values(ITERATIVE, EXACT),
                         [](const auto& info) {
                           return info.param.name == EXACT.name ? "Exact" : "Iterative";
                         });
