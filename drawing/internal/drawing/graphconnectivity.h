// The connectivity of a graph whatever its drawing and its edge orders, and
// whether it is planar, which the same test tells, as the report on a
// drawing tells them.
#ifndef VELMOR_DRAWING_GRAPHCONNECTIVITY_H
#define VELMOR_DRAWING_GRAPHCONNECTIVITY_H

#include <cstddef>
#include <optional>

#include <velmor/Graph.h>

namespace vmr::drawing {

// A 2-connected component of a graph that is not planar is tested for a
// third node's worth of connectivity by taking each of its nodes out in
// turn, while the nodes times the nodes and edges of the components so
// tested stay within this; a larger one counts 2.
constexpr std::size_t NON_PLANAR_TEST_WORK = std::size_t(1) << 24;

struct GraphStructure {
  // Whether the graph is planar: its own orders form a planar map, loops
  // aside, or the Boyer-Myrvold test finds an embedding, which loops and
  // parallel edges do not mislead.
  std::optional<bool> planar = true;
  // The least over the components of two nodes or more of their vertex
  // connectivity and 3, as DrawingReport::connectivity tells it. A planar
  // graph is read from its own orders when they are planar, else from the
  // embedding the planarity test found; the blocks of any other graph tell
  // 1 or 2, and 3 where NON_PLANAR_TEST_WORK allows the test.
  unsigned int connectivity = 0;
};

// Neither is told (planar empty, connectivity 0) for a graph whose orders are
// not planar and that has more than PLANARITY_TEST_EDGES edges.
// \complexity O(N + E) for planar orders; Boost's planarity test
//             otherwise, which takes far more than linear time on large
//             graphs, and for a graph that is not planar at most
//             NON_PLANAR_TEST_WORK steps more.
GraphStructure graphStructure(const vmr::Graph* graph);

} // namespace vmr::drawing

#endif
