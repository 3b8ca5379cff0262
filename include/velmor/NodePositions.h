/// \file
/// Node positions in double precision, for the programs that read and write
/// them so: the layout function, the file formats and Python keep a drawing
/// to double precision, which a LayoutProperty rounds to floats.
///
/// \code
///  vmr::NodePositions initial(graph);
///  initial[n] = vmr::Vec2d(0.1, 1.0 / 3);
///  vmr::NodePositions result(graph);
///  vmr::tutteLayout(graph, initial, &fixed, nullptr, result, options);
/// \endcode
#ifndef VELMOR_NODEPOSITIONS_H
#define VELMOR_NODEPOSITIONS_H

#include <algorithm>
#include <cstddef>
#include <limits>
#include <vector>

#include <velmor/Graph.h>
#include <velmor/LayoutProperty.h>
#include <velmor/ParallelWalk.h>
#include <velmor/Vector.h>

namespace vmr {

/// v in single precision; a finite double beyond the range of floats becomes
/// an infinity, where converting it directly would be undefined.
inline float singlePrecision(double v) {
  constexpr double largest = std::numeric_limits<float>::max();
  if (v > largest) return std::numeric_limits<float>::infinity();
  if (v < -largest) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(v);
}

/// x and y of each node of a graph, by node id: 16 bytes an id up to the
/// largest one the graph held when the positions were made.
class NodePositions {
public:
  NodePositions() = default;

  /// Every node of graph at (0, 0).
  explicit NodePositions(const Graph* graph) {
    unsigned int largest = 0;
    for (const node n : graph->nodeVector())
      largest = std::max(largest, n.id + 1);
    at.resize(largest);
  }

  /// Every node of graph at its x and y in layout, read over the threads.
  NodePositions(const Graph* graph, const LayoutProperty& layout);

  /// \pre n was a node of the graph when the positions were made.
  const Vec2d& operator[](node n) const { return at[n.id]; }
  Vec2d& operator[](node n) { return at[n.id]; }

  /// Puts n at p, making room for a node added since the positions were
  /// made.
  void set(node n, const Vec2d& p) {
    if (n.id >= at.size()) at.resize(std::size_t(n.id) + 1);
    at[n.id] = p;
  }

  /// Every node of graph at (x, y, 0) in layout, rounded to single precision.
  void writeInto(const Graph* graph, LayoutProperty& layout) const {
    for (const node n : graph->nodeVector())
      layout.setNodeValue(n,
                          Coord(singlePrecision(at[n.id].x()), singlePrecision(at[n.id].y()), 0));
  }

private:
  std::vector<Vec2d> at;
};

inline NodePositions::NodePositions(const Graph* graph, const LayoutProperty& layout)
    : NodePositions(graph) {
  const std::vector<node>& nodes = graph->nodeVector();
  const long count = long(nodes.size());
#pragma omp parallel for if (nodes.size() >= PARALLEL_WALK_FROM)
  for (long i = 0; i < count; ++i) {
    const Coord& p = layout.getNodeValue(nodes[i]);
    at[nodes[i].id] = Vec2d(p.x(), p.y());
  }
}

} // namespace vmr

#endif
