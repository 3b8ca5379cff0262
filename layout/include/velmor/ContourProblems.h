/// \file
/// What the walk around the outer contour of a drawing met that stops it
/// from following the drawing, counted, so that callers can explain it.
#ifndef VELMOR_CONTOURPROBLEMS_H
#define VELMOR_CONTOURPROBLEMS_H

#include <cstddef>
#include <string>
#include <vector>

namespace vmr {

/// A kind of problem the contour walk meets.
enum class ContourProblem : unsigned char {
  /// A neighbour of a walk's start drawn on the start's own position.
  COINCIDING_NEIGHBOUR,
  /// The lowest node of the whole drawing has no edge.
  ISOLATED_LOWEST_NODE,
  /// A node around which the walk found no edge after the one it came by.
  INCONSISTENT_ORDER,
  /// A walk that could not begin: no edge joins its start to the neighbour
  /// it leaves for.
  MISSING_EDGE
};

/// The contour walk's problems, one count per kind, and each problem in the
/// order the walk met it.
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
  /// Every problem, in the order met; a walk begun again after the edge
  /// orders were set from the drawing meets its own again.
  std::vector<ContourProblem> met{};

  /// Whether any problem was met.
  bool any() const {
    return coincidingNeighbours + inconsistentOrders + missingEdges > 0 || isolatedLowestNode;
  }

  /// The coinciding neighbours in the words of the tool and the Python
  /// module, for the caller to add its remedy to: "the initial drawing puts
  /// nodes on one spot (the contour's first node and 3 neighbours)".
  std::string coincidingInWords() const;
  /// The nodes and walks the walk could not follow, in the same words: "the
  /// contour walk met 2 nodes whose edge order it could not follow; the
  /// fixed nodes may not be the outer face".
  std::string unfollowedInWords() const;
};

/// n and the word for one or for more: "1 node", "3 nodes".
std::string counted(std::size_t n, const std::string& one, const std::string& many);

} // namespace vmr

#endif
