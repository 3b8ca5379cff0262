// velmor-layout's default layout is the Tutte solution at any scale: over the
// contract families drawn at unit scale, at a thousandth and at a million,
// and on a unit lattice started with its interior at one point and its
// nodes in a scrambled order, its drawing lies within 1e-4 of the drawing's
// size of what "Barycenter (exact)" draws.
#include <algorithm>
#include <cmath>
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "LayoutFamilies.h"
#include "SketchFiles.h"
#include "ToolFixture.h"

namespace {

using namespace vmr::test;

// A side x side lattice of triangles in the unit box, its interior at the
// centre, its nodes numbered at random.
std::string scrambledUnitLattice(int side) {
  std::vector<int> place(size_t(side) * side);
  for (size_t i = 0; i < place.size(); ++i)
    place[i] = int(i);
  std::shuffle(place.begin(), place.end(), std::mt19937(7));
  std::ostringstream out;
  out.precision(9);
  out << "graph [\n";
  for (int i = 0; i < side; ++i)
    for (int j = 0; j < side; ++j) {
      const bool rim = i == 0 || j == 0 || i == side - 1 || j == side - 1;
      out << "  node [ id " << place[size_t(i) * side + j] << " graphics [ x "
          << (rim ? double(j) / (side - 1) : 0.5) << " y " << (rim ? double(i) / (side - 1) : 0.5)
          << " ] ]\n";
    }
  const auto edge = [&](int a, int b) {
    out << "  edge [ source " << place[size_t(a)] << " target " << place[size_t(b)] << " ]\n";
  };
  for (int i = 0; i < side; ++i)
    for (int j = 0; j < side; ++j) {
      const int n = i * side + j;
      if (j + 1 < side) edge(n, n + 1);
      if (i + 1 < side) edge(n, n + side);
      if (i + 1 < side && j + 1 < side) edge(n, n + side + 1);
    }
  out << "]\n";
  return out.str();
}

// The largest distance of a node between two drawings of the same nodes,
// over the longer side of the second.
double distanceBetween(const std::vector<vmr::Vec2f>& a, const std::vector<vmr::Vec2f>& b) {
  double furthest = 0, x0 = INFINITY, x1 = -INFINITY, y0 = INFINITY, y1 = -INFINITY;
  for (size_t i = 0; i < b.size(); ++i) {
    furthest =
        std::max(furthest, std::hypot(double(a[i].x()) - b[i].x(), double(a[i].y()) - b[i].y()));
    x0 = std::min(x0, double(b[i].x())), x1 = std::max(x1, double(b[i].x()));
    y0 = std::min(y0, double(b[i].y())), y1 = std::max(y1, double(b[i].y()));
  }
  const double side = std::max(x1 - x0, y1 - y0);
  return side > 0 ? furthest / side : furthest;
}

class DefaultLayout : public Tool {
protected:
  // The default drawing of the file's graph against the exact plug-in's.
  void expectTheSolution(const std::string& input) {
    spit(dir / "in.gml", input);
    const Result byDefault = run({"in.gml", "-q", "-o", "default.gml"});
    const Result exact = run({"in.gml", "-q", "-a", "Barycenter (exact)", "-o", "exact.gml"});
    ASSERT_EQ(byDefault.status, exact.status) << byDefault.err << exact.err;
    if (exact.status != 0) return;
    EXPECT_LE(distanceBetween(positionsOf(read("default.gml")), positionsOf(read("exact.gml"))),
              1e-4);
  }
};

class FamilyAtScale : public DefaultLayout,
                      public testing::WithParamInterface<std::tuple<fixtures::Family, double>> {};

TEST_P(FamilyAtScale, DefaultIsTheExactSolution) {
  const fixtures::Family& family = std::get<0>(GetParam());
  expectTheSolution(sketchGml(family.sketch(), family.weights, std::get<1>(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Families, FamilyAtScale,
                         testing::Combine(testing::ValuesIn(fixtures::families()),
                                          testing::Values(1.0, 1e-3, 1e6)),
                         [](const testing::TestParamInfo<FamilyAtScale::ParamType>& i) {
                           const double scale = std::get<1>(i.param);
                           return std::get<0>(i.param).name + (scale == 1  ? "AtUnitScale"
                                                               : scale < 1 ? "AtAThousandth"
                                                                           : "AtAMillion");
                         });

TEST_F(DefaultLayout, ScrambledUnitLatticeStartedAtOnePointIsSolved) {
  expectTheSolution(scrambledUnitLattice(101));
}

} // namespace
