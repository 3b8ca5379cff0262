// The cyclic edge orders of a graph taken from a drawing.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include <velmor/Graph.h>
#include <velmor/LayoutProperty.h>

#include <velmor/ParallelWalk.h>

namespace vmr {

namespace {

// An edge as it leaves a node: its angle and whether it has a direction at
// all.
struct Leaving {
  double angle;
  edge e;
  bool directed;
};

// How e leaves n, which lies at from: at the angle in [0, 2 pi) towards the
// nearest bend on n's side, else towards the other end. A loop, or an edge
// whose next point lies on n, has no direction and gets 0.
Leaving leaving(const LayoutProperty& layout, const Graph* graph, const edge e, const node n,
                const Coord& from) {
  const std::pair<node, node>& ends = graph->endsOf(e);
  if (ends.first == ends.second) return {0, e, false};
  const std::vector<Coord>& bends = layout.getEdgeValue(e);
  const node other = ends.first == n ? ends.second : ends.first;
  const Coord& toward =
      bends.empty() ? layout.getNodeValue(other) : (ends.first == n ? bends.front() : bends.back());
  const double dx = double(toward.x()) - double(from.x());
  const double dy = double(toward.y()) - double(from.y());
  if (dx == 0 && dy == 0) return {0, e, false};
  const double angle = std::atan2(dy, dx);
  return {angle < 0 ? angle + 2 * std::numbers::pi : angle, e, true};
}

using Around = std::vector<Leaving>;

// By increasing angle; edges leaving at the same angle (parallel edges,
// loops, edges of length zero) keep the order they had. Without a NaN among
// the angles every stable sort gives this one order, so the few edges of a
// node are sorted in place rather than through std::stable_sort's buffer.
void sortByAngle(Around& around) {
  auto before = [](const Leaving& a, const Leaving& b) { return a.angle < b.angle; };
  const bool nan = std::any_of(around.begin(), around.end(),
                               [](const Leaving& entry) { return std::isnan(entry.angle); });
  if (nan || around.size() > 32) {
    std::stable_sort(around.begin(), around.end(), before);
    return;
  }
  for (size_t i = 1; i < around.size(); ++i)
    for (size_t j = i; j > 0 && before(around[j], around[j - 1]); --j)
      std::swap(around[j], around[j - 1]);
}

// One of the edges that leave a node at the same angle: where it stands in
// the node's order and the id of its other end.
struct Lane {
  unsigned int other;
  size_t slot;
};

// Parallel edges drawn on top of each other leave both their ends at one
// angle. Seen as lanes side by side, the lane on the right of the way from
// the end of lower id to the other comes first around that end and last
// around the other: by edge id, upwards around the end of lower id and
// downwards around the other, the two ends' orders mirror each other as in
// a plane drawing. Only the slots these edges hold in [begin, end), the
// entries of one angle around n, change.
void separateLanes(const Graph* graph, const node n, Around& around, size_t begin, size_t end,
                   std::vector<Lane>& lanes, std::vector<edge>& bundle) {
  lanes.clear();
  for (size_t slot = begin; slot < end; ++slot)
    if (around[slot].directed) lanes.push_back({graph->otherEnd(around[slot].e, n).id, slot});
  std::sort(lanes.begin(), lanes.end(), [](const Lane& a, const Lane& b) {
    return a.other != b.other ? a.other < b.other : a.slot < b.slot;
  });
  for (size_t first = 0; first < lanes.size();) {
    size_t last = first;
    bundle.clear();
    while (last < lanes.size() && lanes[last].other == lanes[first].other)
      bundle.push_back(around[lanes[last++].slot].e);
    if (n.id < lanes[first].other)
      std::sort(bundle.begin(), bundle.end());
    else
      std::sort(bundle.rbegin(), bundle.rend());
    for (size_t k = first; k < last; ++k)
      around[lanes[k].slot].e = bundle[k - first];
    first = last;
  }
}

void separateParallelEdges(const Graph* graph, const node n, Around& around,
                           std::vector<Lane>& lanes, std::vector<edge>& bundle) {
  for (size_t begin = 0; begin < around.size();) {
    size_t end = begin + 1;
    while (end < around.size() && around[end].angle == around[begin].angle)
      ++end;
    if (end - begin > 1) separateLanes(graph, n, around, begin, end, lanes, bundle);
    begin = end;
  }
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
    std::vector<Lane> lanes;
    std::vector<edge> order;
#pragma omp for schedule(dynamic, 1024)
    for (long v = 0; v < count; ++v) {
      const node n = nodes[v];
      const Coord from = layout.getNodeValue(n);
      around.clear();
      for (const edge e : graph->incidentEdgeVector(n))
        around.push_back(leaving(layout, graph, e, n, from));
      sortByAngle(around);
      separateParallelEdges(graph, n, around, lanes, order);
      order.clear();
      for (const Leaving& entry : around)
        order.push_back(entry.e);
      graph->setEdgeOrder(n, order);
    }
  }
}

} // namespace

void LayoutProperty::computeEmbedding(Graph* graph) const {
  orderEdgesAfter(*this, graph);
}

bool LayoutProperty::orderFollowsLayout(const Graph* graph, const node n) const {
  // Sorted up to a turn: the angles, read round the cycle, fall at most once.
  const Coord from = getNodeValue(n);
  double first = 0, previous = 0;
  bool any = false;
  unsigned int falls = 0;
  for (const edge e : graph->incidentEdgeVector(n)) {
    const Leaving l = leaving(*this, graph, e, n, from);
    if (!l.directed) continue;
    if (!any) first = l.angle;
    if (any && l.angle < previous) ++falls;
    previous = l.angle;
    any = true;
  }
  if (any && first < previous) ++falls;
  return falls <= 1;
}

} // namespace vmr
