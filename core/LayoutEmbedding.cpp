// The cyclic edge orders of a graph taken from a drawing.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include <velmor/Graph.h>
#include <velmor/LayoutProperty.h>

#include "ParallelWalk.h"

namespace vmr {

namespace {

// The angle in [0, 2 pi) at which e leaves n, which lies at from: towards the
// nearest bend on n's side, else towards the other end. A loop, or an edge
// whose next point lies on n, has no direction and gets 0.
double leavingAngle(const LayoutProperty& layout, const Graph* graph, const edge e, const node n,
                    const Coord& from) {
  const std::pair<node, node>& ends = graph->endsOf(e);
  if (ends.first == ends.second) return 0;
  const std::vector<Coord>& bends = layout.getEdgeValue(e);
  const node other = ends.first == n ? ends.second : ends.first;
  const Coord& toward =
      bends.empty() ? layout.getNodeValue(other) : (ends.first == n ? bends.front() : bends.back());
  const double dx = double(toward.x()) - double(from.x());
  const double dy = double(toward.y()) - double(from.y());
  if (dx == 0 && dy == 0) return 0;
  const double angle = std::atan2(dy, dx);
  return angle < 0 ? angle + 2 * std::numbers::pi : angle;
}

using Around = std::vector<std::pair<double, edge>>;

// By increasing angle; edges leaving at the same angle (parallel edges,
// loops, edges of length zero) keep the order they had. Without a NaN among
// the angles every stable sort gives this one order, so the few edges of a
// node are sorted in place rather than through std::stable_sort's buffer.
void sortByAngle(Around& around) {
  auto before = [](const auto& a, const auto& b) { return a.first < b.first; };
  const bool nan = std::any_of(around.begin(), around.end(),
                               [](const auto& entry) { return std::isnan(entry.first); });
  if (nan || around.size() > 32) {
    std::stable_sort(around.begin(), around.end(), before);
    return;
  }
  for (size_t i = 1; i < around.size(); ++i)
    for (size_t j = i; j > 0 && before(around[j], around[j - 1]); --j)
      std::swap(around[j], around[j - 1]);
}

// Sets every node's cyclic order after the angles at which its edges leave it
// in layout. Each node's order is its own slot of the graph store, and the
// layout is only read, so the nodes are ordered in parallel.
void orderEdgesAfter(const LayoutProperty& layout, Graph* graph) {
  const std::vector<node>& nodes = graph->nodeVector();
  const long count = long(nodes.size());
#pragma omp parallel if (size_t(count) >= PARALLEL_WALK_FROM)
  {
    Around around;
    std::vector<edge> order;
#pragma omp for schedule(dynamic, 1024)
    for (long v = 0; v < count; ++v) {
      const node n = nodes[v];
      const Coord from = layout.getNodeValue(n);
      around.clear();
      for (const edge e : graph->incidentEdgeVector(n))
        around.emplace_back(leavingAngle(layout, graph, e, n, from), e);
      sortByAngle(around);
      order.clear();
      for (const auto& entry : around)
        order.push_back(entry.second);
      graph->setEdgeOrder(n, order);
    }
  }
}

} // namespace

void LayoutProperty::computeEmbedding(Graph* graph) const {
  orderEdgesAfter(*this, graph);
}

} // namespace vmr
