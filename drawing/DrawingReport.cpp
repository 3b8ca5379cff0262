#include <velmor/drawing/DrawingReport.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <numeric>
#include <tuple>
#include <utility>

#include <omp.h>

#include <velmor/BooleanProperty.h>
#include <velmor/LayoutProperty.h>
#include <velmor/NodePositions.h>
#include <velmor/ParallelWalk.h>
#include <velmor/SizeProperty.h>
#include <velmor/ThreadPolicy.h>

#include "drawing/boxtree.h"
#include "drawing/graphconnectivity.h"
#include "drawing/sortoverthreads.h"

namespace vmr {
namespace {

using drawing::BoxTree;
using drawing::FloatBox;
using drawing::GraphStructure;
using drawing::graphStructure;
using drawing::sortOverThreads;

struct Point {
  double x, y;
  bool operator==(const Point&) const = default;
};

// Positions and ends by dense index, the place of a node in nodeVector().
struct Flat {
  std::vector<Point> at;
  std::vector<unsigned int> indexOfId;
  std::vector<std::pair<unsigned int, unsigned int>> ends;
};

// x and y of n, as the report reads them.
Point pointOf(const LayoutProperty* layout, node n) {
  const Coord& p = layout->getNodeValue(n);
  return {p.x(), p.y()};
}
Point pointOf(const NodePositions& layout, node n) {
  return {layout[n].x(), layout[n].y()};
}

// layout is a LayoutProperty* or NodePositions.
template <typename Positions> Flat flatten(const Graph* graph, const Positions& layout) {
  Flat f;
  const std::vector<node>& nodes = graph->nodeVector();
  unsigned int largestId = 0;
  for (const node n : nodes)
    largestId = std::max(largestId, n.id);
  f.indexOfId.assign(nodes.empty() ? 0 : size_t(largestId) + 1, 0);
  f.at.resize(nodes.size());
  const long count = long(nodes.size());
#pragma omp parallel for if (size_t(count) >= PARALLEL_WALK_FROM)
  for (long i = 0; i < count; ++i) {
    f.indexOfId[nodes[i].id] = unsigned(i);
    f.at[i] = pointOf(layout, nodes[i]);
  }
  const std::vector<edge>& edges = graph->edgeVector();
  const long edgeCount = long(edges.size());
  f.ends.resize(edges.size());
#pragma omp parallel for if (size_t(edgeCount) >= PARALLEL_WALK_FROM)
  for (long k = 0; k < edgeCount; ++k) {
    const std::pair<node, node>& ends = graph->endsOf(edges[k]);
    f.ends[k] = {f.indexOfId[ends.first.id], f.indexOfId[ends.second.id]};
  }
  return f;
}

bool finite(Point p) {
  return std::isfinite(p.x) && std::isfinite(p.y);
}

// Twice the signed area of abc: positive when a, b, c turn counter-clockwise.
double orientation(Point a, Point b, Point c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// c on the closed segment ab, given that a, b, c are collinear.
bool onSegment(Point a, Point b, Point c) {
  return std::min(a.x, b.x) <= c.x && c.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= c.y &&
         c.y <= std::max(a.y, b.y);
}

bool oppositeSides(double o1, double o2) {
  return (o1 > 0 && o2 < 0) || (o1 < 0 && o2 > 0);
}

// The closed segments ab and cd share a point.
bool segmentsMeet(Point a, Point b, Point c, Point d) {
  const double o1 = orientation(a, b, c), o2 = orientation(a, b, d);
  const double o3 = orientation(c, d, a), o4 = orientation(c, d, b);
  if (oppositeSides(o1, o2) && oppositeSides(o3, o4)) return true;
  return (o1 == 0 && onSegment(a, b, c)) || (o2 == 0 && onSegment(a, b, d)) ||
         (o3 == 0 && onSegment(c, d, a)) || (o4 == 0 && onSegment(c, d, b));
}

// Edges pq and pr, of common end p, run along one another.
bool overlapFromCommonEnd(Point p, Point q, Point r) {
  return orientation(p, q, r) == 0 && (q.x - p.x) * (r.x - p.x) + (q.y - p.y) * (r.y - p.y) > 0;
}

bool edgesCross(const Flat& f, unsigned int i, unsigned int j) {
  const auto [a, b] = f.ends[i];
  const auto [c, d] = f.ends[j];
  if (std::minmax(a, b) == std::minmax(c, d)) return false;
  if (a == c || a == d || b == c || b == d) {
    const unsigned int p = (a == c || a == d) ? a : b;
    const unsigned int q = p == a ? b : a, r = p == c ? d : c;
    return overlapFromCommonEnd(f.at[p], f.at[q], f.at[r]);
  }
  return segmentsMeet(f.at[a], f.at[b], f.at[c], f.at[d]);
}

// The edges worth testing: neither a loop nor drawn as a point.
bool testable(const Flat& f, size_t k) {
  const Point a = f.at[f.ends[k].first], b = f.at[f.ends[k].second];
  return !(a == b) && finite(a) && finite(b);
}

FloatBox boxOf(const Flat& f, unsigned int i) {
  const Point a = f.at[f.ends[i].first], b = f.at[f.ends[i].second];
  return FloatBox::around(a.x, a.y, b.x, b.y);
}

// A node with this many edges to test is a hub. Its edges' boxes all overlap
// around it, so they form a fan, sorted by their direction from the hub: an
// edge can meet only those whose direction lies within the angle it spans
// as seen from there.
constexpr unsigned int HUB_DEGREE = 64;
constexpr unsigned int NO_FAN = UINT_MAX;
// Directions are measured in quarter turns, counter-clockwise from east, in
// [0, 4): a number that grows with the angle, cheaper than the angle itself.
constexpr double HALF_TURN = 2, FULL_TURN = 4;
// Wider than the rounding of a direction; the edges it lets in beyond are
// tested, and fail, like any other.
constexpr double SLACK = 1e-12;

double direction(Point from, Point to) {
  const double dx = to.x - from.x, dy = to.y - from.y;
  const double cosine = dx / (std::abs(dx) + std::abs(dy));
  return dy >= 0 ? 1 - cosine : 3 + cosine;
}

// Flat: fan i holds the edges edges[first[i]] to edges[first[i + 1] - 1],
// in order of their directions from hubs[i].
struct Fans {
  std::vector<unsigned int> hubs;
  std::vector<size_t> first{0};
  std::vector<double> directions;
  std::vector<unsigned int> edges;
  // Per edge of the graph: its fan, or NO_FAN, and its place in edges.
  // Empty without hubs, as most drawings are.
  std::vector<unsigned int> fanOf;
  std::vector<unsigned int> placeOf;

  unsigned int fanOfEdge(size_t k) const { return fanOf.empty() ? NO_FAN : fanOf[k]; }
  // The boxes of the fans that hold edges, by fan.
  BoxTree boxes;
};

// An edge between two hubs goes to the fan of the busier one.
std::vector<unsigned int> fanOfEachEdge(const Flat& f, std::vector<unsigned int>& hubs) {
  std::vector<unsigned int> degree(f.at.size(), 0);
  for (size_t k = 0; k < f.ends.size(); ++k)
    if (testable(f, k)) {
      ++degree[f.ends[k].first];
      ++degree[f.ends[k].second];
    }
  std::vector<unsigned int> fanOfNode(f.at.size(), NO_FAN);
  for (unsigned int n = 0; n < f.at.size(); ++n)
    if (degree[n] >= HUB_DEGREE) {
      fanOfNode[n] = unsigned(hubs.size());
      hubs.push_back(n);
    }
  if (hubs.empty()) return {};
  std::vector<unsigned int> fanOf(f.ends.size(), NO_FAN);
  const long count = long(f.ends.size());
#pragma omp parallel for if (size_t(count) >= PARALLEL_WALK_FROM)
  for (long k = 0; k < count; ++k) {
    const auto [a, b] = f.ends[k];
    if (!testable(f, size_t(k))) continue;
    const unsigned int hub = degree[b] > degree[a] || (degree[b] == degree[a] && b < a) ? b : a;
    fanOf[k] = fanOfNode[hub];
  }
  return fanOf;
}

// Each fan's edges, by fan, then direction from the hub, then index.
struct FanEdge {
  unsigned int fan;
  unsigned int edge;
  double direction;
  bool operator<(const FanEdge& o) const {
    return std::tie(fan, direction, edge) < std::tie(o.fan, o.direction, o.edge);
  }
};

Fans findFans(const Flat& f) {
  Fans fans;
  fans.fanOf = fanOfEachEdge(f, fans.hubs);
  if (fans.hubs.empty()) return fans;
  fans.placeOf.assign(f.ends.size(), 0);
  std::vector<FanEdge> sorted;
  for (unsigned int k = 0; k < f.ends.size(); ++k)
    if (fans.fanOf[k] != NO_FAN) sorted.push_back({fans.fanOf[k], k, 0});
  const long count = long(sorted.size());
#pragma omp parallel for if (size_t(count) >= PARALLEL_WALK_FROM)
  for (long p = 0; p < count; ++p) {
    const unsigned int hub = fans.hubs[sorted[p].fan];
    const auto [a, b] = f.ends[sorted[p].edge];
    sorted[p].direction = direction(f.at[hub], f.at[a == hub ? b : a]);
  }
  sortOverThreads(sorted);
  fans.first.assign(fans.hubs.size() + 1, 0);
  for (const FanEdge& e : sorted)
    ++fans.first[e.fan + 1];
  std::partial_sum(fans.first.begin(), fans.first.end(), fans.first.begin());
  fans.edges.resize(sorted.size());
  fans.directions.resize(sorted.size());
#pragma omp parallel for if (size_t(count) >= PARALLEL_WALK_FROM)
  for (long p = 0; p < count; ++p) {
    fans.edges[p] = sorted[p].edge;
    fans.directions[p] = sorted[p].direction;
    fans.placeOf[sorted[p].edge] = unsigned(p);
  }
  std::vector<FloatBox> boxes(fans.hubs.size(), FloatBox::none());
  const long fanCount = long(fans.hubs.size());
#pragma omp parallel for schedule(dynamic, 1) if (size_t(count) >= PARALLEL_WALK_FROM)
  for (long i = 0; i < fanCount; ++i)
    for (size_t p = fans.first[i]; p < fans.first[i + 1]; ++p)
      boxes[i].expand(boxOf(f, fans.edges[p]));
  // A hub whose edges all went to busier hubs has an empty fan, and no box.
  std::vector<unsigned int> held;
  for (unsigned int i = 0; i < fans.hubs.size(); ++i)
    if (fans.first[i] < fans.first[i + 1]) held.push_back(i);
  fans.boxes = BoxTree(std::move(held), [&](unsigned int i) { return boxes[i]; });
  return fans;
}

// Calls visit with the place of each edge of fan i whose direction lies in
// [low, high].
template <typename Visit>
void visitArc(const Fans& fans, unsigned int i, double low, double high, Visit&& visit) {
  const auto begin = fans.directions.begin() + long(fans.first[i]);
  const auto end = fans.directions.begin() + long(fans.first[i + 1]);
  for (auto it = std::lower_bound(begin, end, low); it != end && *it <= high; ++it)
    visit(size_t(it - fans.directions.begin()));
}

// The same for an arc [from, to] of less than a full turn that starts at
// -SLACK or later, and may pass east.
template <typename Visit>
void visitDirections(const Fans& fans, unsigned int i, double from, double to, Visit&& visit) {
  if (from < 0) {
    from += FULL_TURN;
    to += FULL_TURN;
  }
  if (to >= FULL_TURN) {
    visitArc(fans, i, from, FULL_TURN, visit);
    visitArc(fans, i, 0, to - FULL_TURN, visit);
  } else {
    visitArc(fans, i, from, to, visit);
  }
}

// The edges of fan i that edge k (of another fan, or of none) may meet. One
// that leaves the hub meets only those along it; one through the hub meets
// them all; any other, those within the shorter arc between its ends.
template <typename Visit>
void visitFanCandidates(const Flat& f, const Fans& fans, unsigned int i, unsigned int k,
                        Visit&& visit) {
  const unsigned int hub = fans.hubs[i];
  const Point centre = f.at[hub];
  const auto [a, b] = f.ends[k];
  if (a == hub || b == hub) {
    const double along = direction(centre, f.at[a == hub ? b : a]);
    visitDirections(fans, i, along - SLACK, along + SLACK, visit);
    return;
  }
  const Point p = f.at[a], q = f.at[b];
  if (orientation(p, q, centre) == 0 && onSegment(p, q, centre)) {
    visitArc(fans, i, 0, FULL_TURN, visit);
    return;
  }
  double from = direction(centre, p), to = direction(centre, q);
  if (to < from) std::swap(from, to);
  if (to - from > HALF_TURN) {
    std::swap(from, to);
    to += FULL_TURN;
  }
  visitDirections(fans, i, from - SLACK, to + SLACK, visit);
}

constexpr unsigned int CROSSING_EDGES_PER_THREAD = 1 << 16;

// The edges worth testing that are in no fan, in a tree of their boxes.
BoxTree edgesInNoFan(const Flat& f, const Fans& fans) {
  std::vector<unsigned int> ids;
  ids.reserve(f.ends.size());
  for (unsigned int i = 0; i < f.ends.size(); ++i)
    if (fans.fanOfEdge(i) == NO_FAN && testable(f, i)) ids.push_back(i);
  return BoxTree(std::move(ids), [&](unsigned int i) { return boxOf(f, i); });
}

struct FoundCrossings {
  CrossingCount count;
  // As DrawingReport::crossingEdges.
  std::vector<std::pair<edge, edge>> listed;
};

// The threads' lists as one, sorted, of at most CROSSINGS_LISTED pairs.
std::vector<std::pair<edge, edge>>
listedEdges(const Graph* graph,
            const std::vector<std::vector<std::pair<unsigned int, unsigned int>>>& lists) {
  std::vector<std::pair<unsigned int, unsigned int>> all;
  for (const auto& list : lists)
    all.insert(all.end(), list.begin(), list.end());
  std::sort(all.begin(), all.end());
  all.resize(std::min(all.size(), CROSSINGS_LISTED));
  const std::vector<edge>& edges = graph->edgeVector();
  std::vector<std::pair<edge, edge>> pairs;
  pairs.reserve(all.size());
  for (const auto& [i, j] : all)
    pairs.emplace_back(edges[i], edges[j]);
  return pairs;
}

// Each pair is tested once: two edges in no fan from the one of the smaller
// place in their tree, against the edges after it whose boxes meet its own,
// a group of neighbours in the tree at a time; two of one fan from the one
// of the smaller direction, against those of the same direction; an edge
// against the fans of smaller index than its own (every fan, for an edge in
// none) whose box meets its own.
FoundCrossings crossingPairs(const Graph* graph, const Flat& f, unsigned int team) {
  const bool parallel = f.ends.size() >= PARALLEL_WALK_FROM && team > 1;
  const Fans fans = findFans(f);
  const BoxTree tree = edgesInNoFan(f, fans);
  const size_t groups = tree.groups();
  const size_t work = groups + fans.edges.size();

  // Any one thread may spend the whole budget, however the edges fall to
  // the threads.
  const size_t budget = CANDIDATES_PER_EDGE * f.ends.size() + 1;
  std::atomic<bool> stopped = false;
  size_t found = 0;
  // Each thread lists the first pairs it finds in a list of its own.
  std::vector<std::vector<std::pair<unsigned int, unsigned int>>> listed(parallel ? team : 1);
#pragma omp parallel reduction(+ : found) num_threads(team) if (parallel)
  {
    size_t tested = 0;
    auto& mine = listed[size_t(omp_get_thread_num())];
    const auto test = [&](unsigned int i, unsigned int j) {
      ++tested;
      if (!edgesCross(f, i, j)) return;
      ++found;
      if (mine.size() < CROSSINGS_LISTED) mine.emplace_back(std::min(i, j), std::max(i, j));
    };
    // Edge i against the fans of smaller index than own.
    const auto testFans = [&](unsigned int i, const FloatBox& box, unsigned int own) {
      fans.boxes.visitMeeting(box, 0, [&](size_t p) {
        const unsigned int fan = fans.boxes.idAt(p);
        if (fan < own)
          visitFanCandidates(f, fans, fan, i, [&](size_t q) { test(i, fans.edges[q]); });
      });
    };
#pragma omp for schedule(dynamic, 64)
    for (size_t k = 0; k < work; ++k) {
      if (stopped.load(std::memory_order_relaxed)) continue;
      if (k < groups) {
        tree.visitMeetingPairs(k, [&](size_t p, size_t q) { test(tree.idAt(p), tree.idAt(q)); });
        if (!fans.boxes.empty())
          for (size_t p = k * BoxTree::FANOUT; p < std::min((k + 1) * BoxTree::FANOUT, tree.size());
               ++p)
            testFans(tree.idAt(p), tree.boxAt(p), NO_FAN);
      } else {
        const unsigned int i = fans.edges[k - groups];
        const unsigned int own = fans.fanOf[i];
        const size_t place = fans.placeOf[i];
        for (size_t p = place + 1;
             p < fans.first[own + 1] && fans.directions[p] - fans.directions[place] <= SLACK; ++p)
          test(i, fans.edges[p]);
        testFans(i, boxOf(f, i), own);
      }
      if (tested > budget) stopped.store(true, std::memory_order_relaxed);
    }
  }
  return {.count = {.pairs = found, .counted = !stopped.load()},
          .listed = listedEdges(graph, listed)};
}

size_t nodesSharingAPosition(const Flat& f) {
  // The positions are floats: the bits of both, -0 made +0, are one key to
  // sort, cheaper than the pair.
  const auto bits = [](double v) { return std::bit_cast<std::uint32_t>(float(v) + 0.0f); };
  std::vector<std::uint64_t> spots;
  spots.reserve(f.at.size());
  for (const Point p : f.at)
    if (finite(p)) spots.push_back(std::uint64_t(bits(p.x)) << 32 | bits(p.y));
  sortOverThreads(spots);
  size_t sharing = 0;
  for (size_t run = 0, next; run < spots.size(); run = next) {
    for (next = run + 1; next < spots.size() && spots[next] == spots[run]; ++next) {
    }
    if (next - run > 1) sharing += next - run;
  }
  return sharing;
}

double longerSide(const Flat& f) {
  double x0 = std::numeric_limits<double>::infinity(), y0 = x0, x1 = -x0, y1 = -x0;
  for (const Point p : f.at) {
    if (!finite(p)) continue;
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return x0 > x1 ? 0 : std::max(x1 - x0, y1 - y0);
}

// The corners of the border without repeated consecutive points.
std::vector<Point> borderCorners(const Flat& f, const std::vector<node>& border) {
  std::vector<Point> corners;
  for (const node n : border) {
    const Point p = f.at[f.indexOfId[n.id]];
    if (corners.empty() || !(corners.back() == p)) corners.push_back(p);
  }
  while (corners.size() > 1 && corners.back() == corners.front())
    corners.pop_back();
  return corners;
}

// Convex: the turns add up to one full turn, not none, two or more, and no
// corner turns against them by more than the rounding of the positions to
// floats can account for: a float moves a corner by up to FLT_EPSILON of the
// drawing's side, which tilts the turn there in proportion to its two edges,
// so a dense border on a circle turns every way within that. The turns are
// summed as angles, which telescope and so do not pile up that rounding.
bool isConvex(const std::vector<Point>& corners, double side) {
  const size_t n = corners.size();
  if (n < 3) return false;
  double turning = 0;
  for (size_t k = 0; k < n; ++k) {
    const Point a = corners[(k + n - 1) % n], b = corners[k], c = corners[(k + 1) % n];
    const double dot = (b.x - a.x) * (c.x - b.x) + (b.y - a.y) * (c.y - b.y);
    turning += std::atan2(orientation(a, b, c), dot);
  }
  if (std::abs(std::abs(turning) - 2 * std::numbers::pi) >= 0.5) return false;
  const double sense = turning > 0 ? 1 : -1;
  for (size_t k = 0; k < n; ++k) {
    const Point a = corners[(k + n - 1) % n], b = corners[k], c = corners[(k + 1) % n];
    const double edges = std::hypot(b.x - a.x, b.y - a.y) + std::hypot(c.x - b.x, c.y - b.y);
    if (sense * orientation(a, b, c) < -4 * FLT_EPSILON * side * edges) return false;
  }
  return true;
}

// The graph's "weights" when none are given; null, every edge weighing 1,
// when it has none of that type.
const SizeProperty* weightsOf(const Graph* graph, const SizeProperty* weights) {
  return weights != nullptr ? weights
                            : dynamic_cast<SizeProperty*>(graph->propertyNamed("weights"));
}

// Weights null: every edge weighs 1.
double largestResidual(const Graph* graph, const Flat& f, const BooleanProperty* fixed,
                       const SizeProperty* weights) {
  const std::vector<node>& nodes = graph->nodeVector();
  const long count = long(nodes.size());
  double largest = 0;
#pragma omp parallel for schedule(dynamic, 1024)                                                   \
    reduction(max                                                                                  \
              : largest) if (size_t(count) >= PARALLEL_WALK_FROM)
  for (long i = 0; i < count; ++i) {
    const node n = nodes[i];
    if (fixed->getNodeValue(n)) continue;
    double sum = 0, x = 0, y = 0;
    for (const edge e : graph->incidentEdgeVector(n)) {
      const std::pair<node, node>& ends = graph->endsOf(e);
      const double weight = weights == nullptr ? 1
                            : ends.first == n  ? weights->getEdgeValue(e).width()
                                               : weights->getEdgeValue(e).height();
      const Point p = f.at[f.indexOfId[(ends.first == n ? ends.second : ends.first).id]];
      sum += weight;
      x += weight * p.x;
      y += weight * p.y;
    }
    if (sum == 0) continue;
    const double residual = std::hypot(f.at[i].x - x / sum, f.at[i].y - y / sum);
    if (std::isfinite(residual)) largest = std::max(largest, residual);
  }
  return largest;
}

// Parts by union-find over the edges; a part counts when it has an edge and
// no fixed node.
size_t partsWithoutFixedNode(const Graph* graph, const Flat& f, const BooleanProperty* fixed) {
  std::vector<unsigned int> parent(f.at.size());
  std::iota(parent.begin(), parent.end(), 0u);
  auto root = [&](unsigned int i) {
    while (parent[i] != i)
      i = parent[i] = parent[parent[i]];
    return i;
  };
  for (const auto& [a, b] : f.ends)
    parent[root(a)] = root(b);
  const std::vector<node>& nodes = graph->nodeVector();
  std::vector<unsigned char> size(f.at.size(), 0), held(f.at.size(), 0);
  for (unsigned int i = 0; i < nodes.size(); ++i) {
    const unsigned int r = root(i);
    size[r] = std::min(2, size[r] + 1);
    held[r] |= fixed->getNodeValue(nodes[i]) ? 1 : 0;
  }
  size_t loose = 0;
  for (unsigned int i = 0; i < nodes.size(); ++i)
    if (root(i) == i && size[i] > 1 && !held[i]) ++loose;
  return loose;
}

// The crossing count is one long step whose threads take the edges a
// stretch at a time, so that one that gets a core late holds up little: it
// takes the threads the caller allows, for enough edges to each, asked
// before walkThreads sets the walks' own.
unsigned int crossingTeam(const Graph* graph) {
  return std::clamp(graph->edgeCount() / CROSSING_EDGES_PER_THREAD, 1u,
                    unsigned(std::max(omp_get_max_threads(), 1)));
}

// The walks are short parallel steps: a thread that waits for a busy core
// holds up each of them, so they take the threads a layout's set-up would.
RunThreads walkThreads(const Graph* graph) {
  const unsigned int edges = graph->edgeCount();
  return RunThreads(0, edges, edges / SET_UP_NODES_PER_THREAD);
}

// The report on the drawing of layout, a LayoutProperty* or NodePositions.
template <typename Positions>
DrawingReport reportOn(const Graph* graph, const Positions& layout, const BooleanProperty* fixed,
                       const SizeProperty* weights, const std::vector<std::vector<node>>& borders) {
  const unsigned int team = crossingTeam(graph);
  const RunThreads threads = walkThreads(graph);
  const Flat f = flatten(graph, layout);
  const double side = longerSide(f);
  DrawingReport report;
  FoundCrossings crossings = crossingPairs(graph, f, team);
  report.crossingPairs = crossings.count.pairs;
  report.crossingsCounted = crossings.count.counted;
  report.crossingEdges = std::move(crossings.listed);
  report.nodesSharingAPosition = nodesSharingAPosition(f);
  // A component of two nodes has a border that cannot be convex and
  // shapes nothing.
  for (const std::vector<node>& border : borders)
    if (border.size() >= 3)
      report.borderConvex =
          report.borderConvex.value_or(true) && isConvex(borderCorners(f, border), side);
  const double residual = largestResidual(graph, f, fixed, weightsOf(graph, weights));
  report.largestResidual = side > 0 ? residual / side : 0;
  report.partsWithoutFixedNode = partsWithoutFixedNode(graph, f, fixed);
  const GraphStructure structure = graphStructure(graph);
  report.planar = structure.planar;
  report.connectivity = structure.connectivity;
  return report;
}

template <typename Positions>
CrossingCount crossingsOf(const Graph* graph, const Positions& layout) {
  const unsigned int team = crossingTeam(graph);
  const RunThreads threads = walkThreads(graph);
  return crossingPairs(graph, flatten(graph, layout), team).count;
}

} // namespace

DrawingReport reportOnDrawing(const Graph* graph, const LayoutProperty* layout,
                              const BooleanProperty* fixed, const SizeProperty* weights,
                              const std::vector<std::vector<node>>& borders) {
  return reportOn(graph, layout, fixed, weights, borders);
}

DrawingReport reportOnDrawing(const Graph* graph, const NodePositions& layout,
                              const BooleanProperty* fixed, const SizeProperty* weights,
                              const std::vector<std::vector<node>>& borders) {
  return reportOn(graph, layout, fixed, weights, borders);
}

CrossingCount countCrossings(const Graph* graph, const LayoutProperty* layout) {
  return crossingsOf(graph, layout);
}

CrossingCount countCrossings(const Graph* graph, const NodePositions& layout) {
  return crossingsOf(graph, layout);
}

} // namespace vmr
