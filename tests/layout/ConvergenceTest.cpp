// How close the layout function's answer is to the exact solution, and how
// truthfully it says so: the default method ends within the tolerance at
// any scale, the sweeps to the tolerance end there too, and the distance the
// plug-in's sweeps report is never below the true one by more than half.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <velmor/BooleanProperty.h>
#include <velmor/LayoutProperty.h>
#include <velmor/TutteLayout.h>

#include "LayoutFixtures.h"
#include "generators.h"

namespace {

using fixtures::Drawing;

// Floats hold a unit drawing to about 1e-7 of its side: below this, two
// answers are the same.
constexpr double ROUNDING = 1e-6;

// A generated drawing scaled by scale, its free nodes (all but the outer
// face) started at the outer face's centre when gathered, else where they
// are drawn.
Drawing drawingOf(const graphgen::PlanarDrawing& g, double scale, bool gathered) {
  std::vector<bool> outer(g.positions.size(), false);
  graphgen::Point centre{0, 0};
  for (const unsigned int i : g.outerFace) {
    outer[i] = true;
    centre = {centre.x + g.positions[i].x / double(g.outerFace.size()),
              centre.y + g.positions[i].y / double(g.outerFace.size())};
  }
  std::vector<vmr::Coord> p;
  for (size_t i = 0; i < g.positions.size(); ++i) {
    const graphgen::Point& q = gathered && !outer[i] ? centre : g.positions[i];
    p.emplace_back(float(q.x * scale), float(q.y * scale), 0);
  }
  return fixtures::makeDrawing(p, {g.edges.begin(), g.edges.end()});
}

struct Case {
  std::string name;
  std::function<graphgen::PlanarDrawing()> graph;
  double scale;
  bool gathered;
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

// The largest distance of a node between two drawings, over the longer side
// of the second.
double distanceBetween(const Drawing& d, const vmr::LayoutProperty& a,
                       const vmr::LayoutProperty& b) {
  double largest = 0;
  for (const vmr::node n : d.nodes) {
    const vmr::Coord p = a.getNodeValue(n), q = b.getNodeValue(n);
    largest = std::max(largest, std::hypot(double(p.x()) - q.x(), double(p.y()) - q.y()));
  }
  return largest / fixtures::extentOf(fixtures::positionsIn(d, b));
}

vmr::TutteLayoutOutcome layOut(const Drawing& d, vmr::LayoutProperty& result,
                               const std::function<void(vmr::TutteLayoutOptions&)>& choose) {
  vmr::BooleanProperty fixed(d.graph.get());
  vmr::TutteLayoutOptions options;
  choose(options);
  return vmr::tutteLayout(d.graph.get(), d.layout, &fixed, nullptr, &result, options);
}

class Convergence : public testing::TestWithParam<Case> {};

TEST_P(Convergence, EachMethodEndsWhereItSays) {
  const Case& c = GetParam();
  const Drawing d = drawingOf(c.graph(), c.scale, c.gathered);
  vmr::LayoutProperty exact(d.graph.get()), byDefault(d.graph.get()), converged(d.graph.get()),
      plugin(d.graph.get());
  ASSERT_TRUE(
      layOut(d, exact, [](vmr::TutteLayoutOptions& o) { o.solver = vmr::Solver::DIRECT; }).done);

  const vmr::TutteLayoutOutcome automatic = layOut(d, byDefault, [](vmr::TutteLayoutOptions&) {});
  ASSERT_TRUE(automatic.done) << automatic.error;
  EXPECT_LE(distanceBetween(d, byDefault, exact), 1e-4);
  ASSERT_TRUE(automatic.distance);
  EXPECT_LE(*automatic.distance, 1e-4);

  const vmr::TutteLayoutOutcome swept =
      layOut(d, converged, [](vmr::TutteLayoutOptions& o) { o.solver = vmr::Solver::SWEEPS; });
  EXPECT_LE(distanceBetween(d, converged, exact), 1e-4) << swept.sweeps << " sweeps";

  const vmr::TutteLayoutOutcome still = layOut(d, plugin, [](vmr::TutteLayoutOptions& o) {
    o.solver = vmr::Solver::SWEEPS;
    o.sweepsStop = vmr::SweepsStop::STILL;
  });
  const double truth = distanceBetween(d, plugin, exact);
  ASSERT_TRUE(still.distance);
  EXPECT_GE(*still.distance, truth / 2 - ROUNDING) << "the truth: " << truth;
}

graphgen::PlanarDrawing unitLattice(unsigned int side) {
  graphgen::PlanarDrawing g = graphgen::triangulatedGrid(side, 0, 1);
  for (graphgen::Point& p : g.positions)
    p = {p.x / (side - 1), p.y / (side - 1)};
  return g;
}

INSTANTIATE_TEST_SUITE_P(
    Drawings, Convergence,
    testing::Values(
        Case{"UnitLatticeGathered", [] { return unitLattice(101); }, 1, true},
        Case{"LatticeGatheredTimes1000", [] { return unitLattice(101); }, 1000, true},
        Case{"ShuffledUnitLattice", [] { return graphgen::shuffled(unitLattice(101), 7); }, 1,
             true},
        Case{"SmallLatticeAtAMillion", [] { return unitLattice(31); }, 1e6, true},
        Case{"SmallLatticeAtAThousandth", [] { return unitLattice(31); }, 1e-3, true},
        Case{"JitteredGrid", [] { return graphgen::triangulatedGrid(60, 0.15, 3); }, 1, false},
        Case{"DelaunayUnit", [] { return graphgen::randomTriangulation(3000, 5); }, 1e-3, false},
        Case{"DelaunayGathered", [] { return graphgen::randomTriangulation(3000, 5); }, 1, true},
        Case{"Wheel", [] { return graphgen::wheel(500); }, 1, true}),
    [](const testing::TestParamInfo<Case>& i) { return i.param.name; });

} // namespace
