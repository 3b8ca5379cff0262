// The outer contour found without a layout: what the layout itself fixes,
// in the same order, with the same problems, and silent unless asked.
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velmor/BooleanProperty.h>
#include <velmor/LayoutInputs.h>
#include <velmor/OuterContour.h>
#include <velmor/TutteLayout.h>

#include "LayoutFamilies.h"
#include "LayoutFixtures.h"

namespace {

using fixtures::Drawing;
using fixtures::Family;

// Indices come out in ascending order of d.nodes, whatever order the contour was walked in, so a
// list compared with this one must be ascending too.
std::vector<int> marked(const Drawing& d, const vmr::BooleanProperty& fixed) {
  std::vector<int> out;
  for (size_t i = 0; i < d.nodes.size(); ++i)
    if (fixed.getNodeValue(d.nodes[i])) out.push_back(int(i));
  return out;
}

class OuterContour : public testing::TestWithParam<Family> {};

TEST_P(OuterContour, IsWhatTheLayoutFixesInItsOrder) {
  std::vector<int> contour;
  // The second argument receives the node indices expected on the contour, checked here against
  // the marks rather than the borders.
  const Drawing walked = fixtures::draw(GetParam(), &contour);
  vmr::BooleanProperty fixed(walked.graph.get());
  const vmr::OuterContour found = vmr::outerContour(walked.graph.get(), walked.layout, &fixed);
  EXPECT_EQ(marked(walked, fixed), contour);

  // A second drawing of the same family keeps the two runs apart, each with its own graph and
  // marks. Comparing ids below relies on both drawings numbering their nodes alike.
  const Drawing laid = fixtures::draw(GetParam());
  vmr::BooleanProperty layoutFixed(laid.graph.get());
  vmr::LayoutProperty result(laid.graph.get());
  const vmr::TutteLayoutOutcome outcome =
      vmr::tutteLayout(laid.graph.get(), laid.layout, &layoutFixed, nullptr, &result);
  // The size checks are assertions because the loops index the outcome's borders by the sizes of
  // those found; a mismatch must stop the test before it reads past an end.
  ASSERT_EQ(found.borders.size(), outcome.borders.size());
  for (size_t k = 0; k < found.borders.size(); ++k) {
    ASSERT_EQ(found.borders[k].size(), outcome.borders[k].size()) << "border " << k;
    for (size_t i = 0; i < found.borders[k].size(); ++i)
      EXPECT_EQ(found.borders[k][i].id, outcome.borders[k][i].id) << "border " << k << ", " << i;
  }
  EXPECT_EQ(found.problems.coincidingNeighbours, outcome.contour.coincidingNeighbours);
  EXPECT_EQ(found.problems.isolatedLowestNode, outcome.contour.isolatedLowestNode);
  EXPECT_EQ(found.problems.inconsistentOrders, outcome.contour.inconsistentOrders);
  EXPECT_EQ(found.problems.missingEdges, outcome.contour.missingEdges);
}

// The family's name becomes the test's suffix, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Families, OuterContour, testing::ValuesIn(fixtures::families()),
                         [](const auto& info) { return info.param.name; });

// Nodes drawn on the lowest node's spot: counted, and printed by the
// plug-ins' lines only; without a fixed-node property nothing is marked
// anywhere.
TEST(OuterContourProblems, CountedAndPrintedOnlyByThePlugins) {
  // Nodes 0 and 1 share the spot (1, 1) and are joined by an edge, which gives the one coinciding
  // neighbour expected below.
  const Drawing d = fixtures::makeDrawing({{1, 1, 0}, {1, 1, 0}, {3, 1, 0}, {2, 3, 0}},
                                          {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {2, 3}, {3, 1}});
  testing::internal::CaptureStdout();
  const vmr::OuterContour found = vmr::outerContour(d.graph.get(), d.layout, nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(found.problems.coincidingNeighbours, 1u);
  EXPECT_EQ(vmr::contourLines(found.problems), "grid error\n");
  // The coinciding pair is reported as a problem, yet the walk still yields a border.
  EXPECT_EQ(found.borders.size(), 1u);
  EXPECT_FALSE(d.graph->hasProperty("viewSelection"));
}

} // namespace
