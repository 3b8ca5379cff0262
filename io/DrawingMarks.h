/// \file
/// What the report on a drawing found, as places a picture can show: the
/// pairs of edges that cross, the nodes drawn on one spot and the fixed
/// border. Indices are into the drawing's own nodes and edges (Drawing's
/// positions and edges), in the file's order, so that any picture of the
/// drawing (PNG, SVG, an interactive page) marks the same things.
///
/// \code
///  vmr::io::DrawingMarks marks;
///  marks.crossings.push_back({0, 3});        // edges 0 and 3 cross
///  marks.addGroup(std::vector<unsigned int>{4, 7});     // one spot
///  marks.addBorder(std::vector<unsigned int>{0, 1, 2}); // a fixed triangle
/// \endcode
#ifndef VELMOR_IO_DRAWINGMARKS_H
#define VELMOR_IO_DRAWINGMARKS_H

#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include <velmor/Vector.h>

namespace vmr::io {

/// Node lists stored one after another: list k is
/// items[start[k]] .. items[start[k + 1] - 1].
struct NodeLists {
  std::vector<unsigned int> start{0};
  std::vector<unsigned int> items;

  std::size_t count() const { return start.size() - 1; }
  std::span<const unsigned int> operator[](std::size_t k) const {
    return {items.data() + start[k], items.data() + start[k + 1]};
  }
  void add(std::span<const unsigned int> nodes) {
    items.insert(items.end(), nodes.begin(), nodes.end());
    start.push_back(unsigned(items.size()));
  }
};

/// The report's findings, placed.
struct DrawingMarks {
  /// Pairs of edges that cross, as indices into the drawing's edges, the
  /// lower first, each pair once.
  std::vector<std::pair<unsigned int, unsigned int>> crossings;
  /// False when only some of the crossing pairs are listed: the report stops
  /// looking on drawings folded onto themselves, and a picture shows a few
  /// thousand at most.
  bool crossingsComplete = true;
  /// Groups of two nodes or more drawn on one spot, each group once.
  NodeLists coincident;
  /// Each component's fixed border, its nodes in order around it; the fixed
  /// nodes themselves are Drawing::fixed.
  NodeLists borders;

  void addGroup(std::span<const unsigned int> nodes) { coincident.add(nodes); }
  void addBorder(std::span<const unsigned int> nodes) { borders.add(nodes); }
  /// Whether there is nothing to mark.
  bool empty() const {
    return crossings.empty() && coincident.count() == 0 && borders.count() == 0;
  }
};

/// The groups of two nodes or more at one position, the nodes of a group in
/// index order, the groups in the order of their first node; positions that
/// are not finite are in none.
/// \complexity O(N log N).
NodeLists nodesSharingSpots(const std::vector<Vec2f>& positions);

} // namespace vmr::io

#endif
