/*
 * Puts the counts of a contour walk's problems into sentences, with counted choosing singular or
 * plural.
 */
#include <velmor/ContourProblems.h>

namespace vmr {

std::string ContourProblems::coincidingInWords() const {
  return "the initial drawing puts nodes on one spot (the contour's first node and " +
         counted(coincidingNeighbours, "neighbour", "neighbours") + ")";
}

std::string ContourProblems::unfollowedInWords() const {
  return "the contour walk met " + counted(inconsistentOrders + missingEdges, "node", "nodes") +
         " whose edge order it could not follow; the fixed nodes may not be the outer face";
}

// Only 1 takes the singular: 0 gives "0 nodes", 1 gives "1 node".
std::string counted(std::size_t n, const std::string& one, const std::string& many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

} // namespace vmr
