/// \file
/// A planar straight-line drawing of a graph that has none: the starting
/// point for a layout that needs an initial drawing without crossings.
#ifndef VELMOR_IO_PLANARDRAWING_H
#define VELMOR_IO_PLANARDRAWING_H

#include <optional>
#include <utility>
#include <vector>

#include <velmor/Vector.h>

namespace vmr::io {

/// Positions on an integer grid of about 2n by n for the nodes 0 .. n-1 of the
/// graph with those edges (pairs of node indices below nodeCount), with no two
/// edges crossing; nullopt when the graph is not planar.
///
/// Loops and parallel edges are ignored, and so is every edge with an end out
/// of range; components are joined, and the graph is completed to a maximal
/// planar one, for the drawing only: the result holds the original nodes and
/// the drawing of the original edges is a subdrawing. The outer face is a
/// face with the most nodes, once the graph is made 2-connected. Graphs of
/// fewer than three nodes are placed on a line.
///
/// \param nodeCount the nodes 0 .. nodeCount-1.
/// \param edges pairs of node indices.
/// \return one position per node, or nullopt when the graph is not planar.
/// \complexity O(n) after removing the duplicates of the m edges,
///             O(m log m).
std::optional<std::vector<Vec2f>>
planarStraightLineDrawing(unsigned int nodeCount,
                          const std::vector<std::pair<unsigned int, unsigned int>>& edges);

} // namespace vmr::io

#endif
