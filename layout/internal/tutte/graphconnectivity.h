// The connectivity of a graph whatever its drawing and its edge orders, as
// the report on a drawing tells it.
#ifndef VELMOR_TUTTE_GRAPHCONNECTIVITY_H
#define VELMOR_TUTTE_GRAPHCONNECTIVITY_H

#include <cstddef>

#include <velmor/Graph.h>

// A 2-connected component of a graph that is not planar is tested for a
// third node's worth of connectivity by taking each of its nodes out in
// turn, while the nodes times the nodes and edges of the components so
// tested stay within this; a larger one counts 2.
constexpr std::size_t NON_PLANAR_TEST_WORK = std::size_t(1) << 24;

// The least over the components of two nodes or more of their vertex
// connectivity and 3, as DrawingReport::connectivity tells it. A planar
// graph is read from its own orders when they are planar, loops aside, else
// from the embedding of the Boyer-Myrvold planarity test; the blocks of any other
// graph tell 1 or 2, and 3 where NON_PLANAR_TEST_WORK allows the test.
// \complexity O(N + E) for planar orders; the planarity test otherwise,
//             and for a graph that is not planar at most
//             NON_PLANAR_TEST_WORK steps more.
unsigned int graphConnectivity(const vmr::Graph* graph);

#endif
