/// \file
/// A planar straight-line drawing of a graph that has none: the starting
/// point for a layout that needs an initial drawing without crossings.
#ifndef VELMOR_DRAWING_PLANARDRAWING_H
#define VELMOR_DRAWING_PLANARDRAWING_H

#include <optional>
#include <utility>
#include <vector>

#include <velmor/Vector.h>

namespace vmr {

/// Positions on an integer grid for the nodes 0 .. n-1 of the graph with those
/// edges (pairs of node indices below nodeCount), with no two edges crossing;
/// nullopt when the graph is not planar.
///
/// Loops and parallel edges are ignored, and so is every edge with an end out
/// of range. Each connected component of k nodes is drawn on its own, in about
/// 2k by k: completed to a maximal planar graph for the drawing only, so that
/// the drawing of its edges is a subdrawing, its outer face a face with the
/// most nodes once it is made 2-connected; a component of fewer than three
/// nodes is placed on a line. The drawings are packed in rows, the largest
/// first, two grid units apart at least (a node alone takes a cell of two
/// by two), so that no component lies on another; the largest keeps the
/// place of its own drawing.
///
/// \param nodeCount the nodes 0 .. nodeCount-1.
/// \param edges pairs of node indices.
/// \return one position per node, or nullopt when the graph is not planar.
/// \complexity O(n) after removing the duplicates of the m edges,
///             O(m log m), and O(c log c) for packing c components.
std::optional<std::vector<Vec2f>>
planarStraightLineDrawing(unsigned int nodeCount,
                          const std::vector<std::pair<unsigned int, unsigned int>>& edges);

} // namespace vmr

#endif
