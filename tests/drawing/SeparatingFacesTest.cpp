// Which inner faces are completed, and the connectivity the faces tell, on
// small plane drawings.
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velmor/drawing/SeparatingFaces.h>

#include "LayoutFixtures.h"
#include "SeparableFamilies.h"
#include "tutte/completion/completion.h"
#include "tutte/contour/layoutinputs.h"

using namespace vmr::tutte;

namespace {

using Corners = std::vector<unsigned int>;

// The faces to complete of d, each as its corners sorted, nodes by index.
std::vector<Corners> facesToCompleteIn(const fixtures::Drawing& d) {
  ContourFacts facts;
  const ContourWalks walks = outerContour(d.graph.get(), d.layout, facts);
  const FacesToComplete faces =
      facesToComplete(d.graph.get(), vmr::denseIndex(d.graph->nodeVector()), walks);
  std::vector<Corners> corners;
  for (size_t k = 0; k < faces.count(); ++k) {
    Corners c(faces.corners.begin() + faces.begins[k], faces.corners.begin() + faces.begins[k + 1]);
    std::sort(c.begin(), c.end());
    corners.push_back(c);
  }
  std::sort(corners.begin(), corners.end());
  return corners;
}

unsigned int connectivityOf(const vmr::Graph* graph) {
  return leastConnectivity(planeMap(rotationsOf(graph, vmr::denseIndex(graph->nodeVector()))));
}

// The corners of the faces each family completes, by the indices of the
// sketch's nodes; the families not named complete none.
const std::map<std::string, std::vector<Corners>> MARKED = {
    // The first wheel's rim is 0 to 6, its hub 7; the second's rim passes
    // the hub, twice on the face, and 8 to 13.
    {"WheelInAFaceOfAWheel", {{0, 1, 7, 7, 8, 9, 10, 11, 12, 13}}},
    {"KFourLessAnEdge", {{0, 1, 2, 3}, {0, 2, 3}}},
    // s = 0, t = 2, the square's other corners 1 and 3, the paths 4 and 5, 6.
    {"SeriesParallel", {{0, 1, 2, 5, 6}, {0, 2, 3, 4}, {0, 2, 4, 5, 6}}},
    // The wheel of six: rim 0 to 5, hub 6; the other: rim 6, 0, 7, 8 and
    // hub 9. Either side of the spoke 6-0 separates from the rest of the
    // face the second wheel stands in.
    {"TriangulationsAtASeparationPair", {{0, 1, 6, 7, 8}, {0, 5, 6}, {0, 6, 9}}},
    {"ChainInAFace", {{0, 1, 6, 7, 8, 9}, {0, 1, 7, 8, 9}}},
};

class MarkedFaces : public testing::TestWithParam<fixtures::Separable> {};

} // namespace

TEST_P(MarkedFaces, AreTheInnerFacesThatSeparate) {
  const fixtures::Sketch s = GetParam().sketch();
  const fixtures::Drawing d = fixtures::makeDrawing(s.positions, s.edges);
  const auto marked = MARKED.find(GetParam().name);
  EXPECT_EQ(facesToCompleteIn(d), marked == MARKED.end() ? std::vector<Corners>{} : marked->second);
  EXPECT_EQ(connectivityOf(d.graph.get()), GetParam().connectivity);
}

INSTANTIATE_TEST_SUITE_P(Families, MarkedFaces, testing::ValuesIn(fixtures::separableFamilies()),
                         [](const auto& info) { return info.param.name; });

// A face is completed only in the component whose outer face the walks
// tell: here the wheel in a face of a wheel beside a bare copy of it.
TEST(MarkedFacesOfComponents, EachComponentAgainstItsOwnOuterFace) {
  const fixtures::Separable& family = fixtures::separableFamily("WheelInAFaceOfAWheel");
  fixtures::Sketch s = family.sketch();
  const int n = int(s.positions.size());
  const std::vector<std::pair<int, int>> edges = s.edges;
  for (int i = 0; i < n; ++i)
    s.add(s.positions[size_t(i)] + vmr::Coord(40, 0, 0));
  for (const auto& [a, b] : edges)
    s.edges.emplace_back(a + n, b + n);
  const fixtures::Drawing d = fixtures::makeDrawing(s.positions, s.edges);
  const std::vector<Corners> faces = facesToCompleteIn(d);
  ASSERT_EQ(faces.size(), 2u);
  EXPECT_EQ(faces[0], MARKED.at(family.name)[0]);
  EXPECT_EQ(faces[1].front(), unsigned(n));
}

// Connectivity from the faces alone, whatever face is outer.
TEST(FaceConnectivity, OfSmallGraphs) {
  struct Case {
    const char* name;
    std::vector<vmr::Coord> positions;
    std::vector<std::pair<int, int>> edges;
    unsigned int connectivity;
  };
  const std::vector<Case> cases = {
      {"NoEdge", {{0, 0, 0}, {1, 0, 0}}, {}, 0},
      {"OneEdge", {{0, 0, 0}, {1, 0, 0}}, {{0, 1}}, 1},
      {"Triangle", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 1}, {1, 2}, {2, 0}}, 3},
      {"TriangleWithADoubledEdgeAndALoop",
       {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}},
       {{0, 1}, {1, 2}, {2, 0}, {1, 0}, {2, 2}},
       3},
      {"SquareWithADiagonal",
       {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}},
       {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 2}},
       2},
      {"KFour",
       {{0, 0, 0}, {4, 0, 0}, {2, 4, 0}, {2, 1, 0}},
       {{0, 1}, {1, 2}, {2, 0}, {0, 3}, {1, 3}, {2, 3}},
       3},
      // A triangle beside a cycle of four: the least of 3 and 2.
      {"TriangleAndSquare",
       {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {5, 0, 0}, {6, 0, 0}, {6, 1, 0}, {5, 1, 0}},
       {{0, 1}, {1, 2}, {2, 0}, {3, 4}, {4, 5}, {5, 6}, {6, 3}},
       2},
  };
  for (const Case& c : cases) {
    const fixtures::Drawing d = fixtures::makeDrawing(c.positions, c.edges);
    EXPECT_EQ(connectivityOf(d.graph.get()), c.connectivity) << c.name;
  }
}
