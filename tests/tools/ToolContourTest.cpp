// velmor-layout on small files whose outer contour is hard to find: a
// doubled side, loops, a cut vertex at the lowest node, several components,
// a star, coordinates near the float limit. Each run, with either plug-in,
// fixes exactly the contour of every component and relaxes the rest.
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ToolFixture.h"

namespace {

using namespace vmr::test;
using testing::HasSubstr;
using testing::Not;

struct Place {
  double x, y;
};

// Node i of nodes is written with the id i, and edges, fixed and at all refer to nodes by that
// index.
struct DrawingFile {
  std::string name;
  std::vector<Place> nodes;
  // "a-b c-d ...": an edge from a to b, one from c to d, ...
  std::string edges;
  std::set<int> fixed;
  // Where the free nodes end, when single precision holds the way there.
  std::map<int, Place> at;
};

void PrintTo(const DrawingFile& f, std::ostream* os) {
  *os << f.name;
}

std::string gml(const DrawingFile& f) {
  std::ostringstream out;
  // Nine significant digits bring any float back unchanged, so the fixed nodes can be compared for
  // equality after the round trip through text.
  out.precision(9);
  out << "graph [\n";
  for (size_t i = 0; i < f.nodes.size(); ++i)
    out << "  node [ id " << i << " graphics [ x " << f.nodes[i].x << " y " << f.nodes[i].y
        << " ] ]\n";
  std::istringstream edges(f.edges);
  int a, b;
  char dash;
  // In "0-1 1-2" the first pass reads 0, the dash and 1, the next skips the blank and reads 1, the
  // dash and 2. The loop ends when no further number can be read.
  while (edges >> a >> dash >> b)
    out << "  edge [ source " << a << " target " << b << " ]\n";
  out << "]\n";
  return out.str();
}

// Two of these add up to 6e38, beyond the float maximum of about 3.4e38, so a sum of neighbours
// taken in single precision would overflow.
const float BIG = 3e38f;

// A free node listed in at ends at the mean of its neighbours: in LoopsOnTheContour node 3 is
// joined to (0, 0), (6, 0) and (3, 6), which gives (9 / 3, 6 / 3) = (3, 2), and its own loop does
// not shift that point. Node 8 of the two components has no neighbour: it stays at (8, -4) but
// must not be marked fixed. In Star every node is on the contour, the hub too.
const std::vector<DrawingFile> FILES{
    {"SquareWithADoubledSide",
     {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {1, 3}},
     "0-1 1-0 1-2 2-3 3-0 0-4 1-4 2-4 3-4",
     {0, 1, 2, 3},
     {{4, {2, 2}}}},
    {"LoopsOnTheContour",
     {{0, 0}, {6, 0}, {3, 6}, {2, 1}},
     "0-0 0-1 1-2 2-0 1-1 0-3 1-3 2-3 3-3",
     {0, 1, 2},
     {{3, {3, 2}}}},
    {"BowTie",
     {{0, 0}, {-6, 3}, {-3, 6}, {-2, 2}, {3, 6}, {6, 3}, {2, 2}},
     "0-1 1-2 2-0 0-3 1-3 2-3 0-4 4-5 5-0 0-6 4-6 5-6",
     {0, 1, 2, 4, 5},
     {{3, {-3, 3}}, {6, {3, 3}}}},
    {"TwoComponentsAndANodeAlone",
     {{0, 0}, {6, 0}, {3, 6}, {1, 1}, {10, 1}, {16, 1}, {13, 7}, {15, 2}, {8, -4}},
     "0-1 1-2 2-0 0-3 1-3 2-3 4-5 5-6 6-4 4-7 5-7 6-7",
     {0, 1, 2, 4, 5, 6},
     {{3, {3, 2}}, {7, {13, 3}}, {8, {8, -4}}}},
    {"Star",
     {{0, 0}, {5, -4}, {4, 3}, {-1, 5}, {-5, 1}, {-3, -4}},
     "0-1 0-2 0-3 0-4 0-5",
     {0, 1, 2, 3, 4, 5},
     {}},
    {"CoordinatesNearTheFloatLimit",
     {{-BIG, -BIG}, {BIG, -BIG}, {BIG, BIG}, {-BIG, BIG}, {1e37, 0}},
     "0-1 1-2 2-3 3-0 0-4 1-4 2-4 3-4",
     {0, 1, 2, 3},
     {}},
};

class ToolContour : public Tool,
                    public testing::WithParamInterface<std::tuple<std::string, DrawingFile>> {};

TEST_P(ToolContour, FixesEveryComponentsContourAndRelaxesTheRest) {
  const auto& [algorithm, f] = GetParam();
  spit(dir / "in.gml", gml(f));
  const Result r = run({"in.gml", "-a", algorithm, "-o", "out.gml"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_THAT(r.err, Not(HasSubstr("ERROR")));
  EXPECT_THAT(r.err, Not(HasSubstr("grid error")));
  EXPECT_THAT(r.err, HasSubstr(std::to_string(f.fixed.size()) + " fixed nodes"));

  const vmr::io::GraphDocument out = read("out.gml");
  ASSERT_EQ(out.nodes.size(), f.nodes.size());
  std::set<int> fixed;
  for (size_t i = 0; i < out.nodes.size(); ++i) {
    const auto& n = out.nodes[i];
    // This has to stop the test before the optional coordinates are dereferenced, here and in the
    // loop over f.at.
    ASSERT_TRUE(n.x && n.y && std::isfinite(*n.x) && std::isfinite(*n.y)) << n.id;
    if (n.fixed.value_or(false)) {
      fixed.insert(int(i));
      EXPECT_EQ(float(*n.x), float(f.nodes[i].x)) << "fixed node " << i << " kept its place";
      EXPECT_EQ(float(*n.y), float(f.nodes[i].y)) << "fixed node " << i << " kept its place";
    }
  }
  EXPECT_EQ(fixed, f.fixed);
  for (const auto& [i, p] : f.at) {
    EXPECT_NEAR(*out.nodes[i].x, p.x, 1e-2) << "node " << i;
    EXPECT_NEAR(*out.nodes[i].y, p.y, 1e-2) << "node " << i;
  }
}

// Two plug-ins times six drawings. A test name may not hold the blank and brackets of "Barycenter
// (exact)", hence names such as ExactBowTie.
INSTANTIATE_TEST_SUITE_P(BothPlugins, ToolContour,
                         testing::Combine(testing::Values("Barycenter", "Barycenter (exact)"),
                                          testing::ValuesIn(FILES)),
                         [](const testing::TestParamInfo<ToolContour::ParamType>& i) {
                           return (std::get<0>(i.param) == "Barycenter" ? "Iterative" : "Exact") +
                                  std::get<1>(i.param).name;
                         });

} // namespace
