// The connectivity the faces of a plane map tell, on small plane drawings.
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "LayoutFixtures.h"
#include "tutte/separatingfaces.h"

namespace {

unsigned int connectivityOf(const vmr::Graph* graph) {
  return leastConnectivity(planeMap(rotationsOf(graph, vmr::denseIndex(graph->nodeVector()))));
}

} // namespace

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
