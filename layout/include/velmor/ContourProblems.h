/// \file
/// What the walk around the outer contour of a drawing met that stops it
/// from following the drawing, counted, so that callers can explain it.
#ifndef VELMOR_CONTOURPROBLEMS_H
#define VELMOR_CONTOURPROBLEMS_H

#include <cstddef>

namespace vmr {

/// The contour walk's problems, one count per kind.
struct ContourProblems {
  /// Neighbours of a walk's start drawn on the start's own position.
  std::size_t coincidingNeighbours = 0;
  /// Whether the lowest node of the whole drawing has no edge.
  bool isolatedLowestNode = false;
  /// Nodes around which the walk found no edge after the one it came by.
  std::size_t inconsistentOrders = 0;
  /// Walks that could not begin, since no edge joins their start to the
  /// neighbour they leave for.
  std::size_t missingEdges = 0;

  /// Whether any problem was met.
  bool any() const {
    return coincidingNeighbours + inconsistentOrders + missingEdges > 0 || isolatedLowestNode;
  }
};

} // namespace vmr

#endif
