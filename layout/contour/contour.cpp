#include "tutte/contour/contour.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

#include <velmor/EdgeMapIterator.h>
#include <velmor/ForEach.h>

#include "tutte/contour/components.h"
#include "tutte/flat/denseindex.h"

namespace vmr::tutte {

namespace {

// A candidate for the lowest node: its y and its place in the node order.
struct Lowest {
  double y = DBL_MAX;
  unsigned int place = NO_INDEX;

  // Whether a walk over the nodes in order keeps this one over b: lower, or
  // as low and met earlier.
  bool before(const Lowest& b) const { return y < b.y || (y == b.y && place < b.place); }
};

// How far a set of nodes reaches left, right and up.
struct Reach {
  double minX = INFINITY, maxX = -INFINITY, maxY = -INFINITY;

  void add(const Coord& p) {
    minX = std::min(minX, double(p.x()));
    maxX = std::max(maxX, double(p.x()));
    maxY = std::max(maxY, double(p.y()));
  }
  bool operator==(const Reach&) const = default;
};

// Where a walk begins: the lowest node of a component and the neighbour it
// leaves for, most to the right; and how far the component reaches.
struct Start {
  node from;
  node direction;
  Reach reach;
};

bool isLoop(const Graph* graph, const edge e) {
  const std::pair<node, node>& ends = graph->endsOf(e);
  return ends.first == ends.second;
}

// The neighbour whose unit direction from start points most to the right,
// the earliest on ties. A neighbour at start's own position gives 0 / 0 and
// is never taken; a loop leads nowhere and is passed over. The differences
// are taken in double, which holds those of any two floats.
node rightmostNeighbour(const Graph* graph, const LayoutProperty* layout, const node start,
                        ContourFacts& facts) {
  const Coord& origin = layout->getNodeValue(start);
  double maxX = -DBL_MAX;
  node rightmost;
  edge e;
  forEach (e, graph->incidentEdges(start)) {
    if (isLoop(graph, e)) continue;
    const node n = graph->otherEnd(e, start);
    const Coord& p = layout->getNodeValue(n);
    const double dx = double(p.x()) - origin.x(), dy = double(p.y()) - origin.y(),
                 dz = double(p.z()) - origin.z();
    const double norm = std::sqrt(dx * dx + dy * dy + dz * dz);
    if (norm < 1e-6) facts.coincidingNeighbour();
    if (dx / norm > maxX) {
      maxX = dx / norm;
      rightmost = n;
    }
  }
  return rightmost;
}

// Of the edges from start to direction, which may be parallel, the first
// counter-clockwise: the one next to the outer face, which lies clockwise
// of them.
edge outermostLane(Graph* graph, const node start, const node direction) {
  const edge e = findEdge(graph, start, direction);
  const std::vector<edge>& order = graph->incidentEdgeVector(start);
  size_t place = graph->placeAround(e, start);
  for (size_t k = 1; k < order.size(); ++k) {
    const size_t previous = place == 0 ? order.size() - 1 : place - 1;
    if (graph->otherEnd(order[previous], start) != direction || isLoop(graph, order[previous]))
      break;
    place = previous;
  }
  return order[place];
}

// The start of the walk around each connected component of two nodes or
// more, the component of the lowest node first. Writes the messages of
// the search: the lowest node of the whole graph without edges, and
// neighbours on a start node.
std::vector<Start> walkStarts(Graph* graph, const LayoutProperty* layout, ContourFacts& facts) {
  const std::vector<node>& nodes = graph->nodeVector();
  Components components(graph);
  struct Span {
    Lowest lowest;
    unsigned int nodes = 0;
    Reach reach;
  };
  // One span per component, in the order their first nodes come; slot maps
  // a component's representative to its span.
  std::vector<Span> spans;
  std::vector<unsigned int> slot(nodes.size(), NO_INDEX);
  Lowest overall;
  for (size_t i = 0; i < nodes.size(); ++i) {
    const Coord& p = layout->getNodeValue(nodes[i]);
    const Lowest here{p.y(), unsigned(i)};
    unsigned int& s = slot[components.root(unsigned(i))];
    if (s == NO_INDEX) {
      s = unsigned(spans.size());
      spans.emplace_back();
    }
    Span& span = spans[s];
    ++span.nodes;
    span.reach.add(p);
    if (here.before(span.lowest)) span.lowest = here;
    if (here.before(overall)) overall = here;
  }
  if (overall.place == NO_INDEX) return {};
  if (graph->degree(nodes[overall.place]) == 0) facts.isolatedLowestNode();

  std::vector<const Span*> walked;
  for (const Span& span : spans)
    if (span.nodes >= 2 && span.lowest.place != NO_INDEX) walked.push_back(&span);
  std::sort(walked.begin(), walked.end(),
            [](const Span* a, const Span* b) { return a->lowest.before(b->lowest); });
  std::vector<Start> starts;
  for (const Span* w : walked) {
    const node start = nodes[w->lowest.place];
    const node direction = rightmostNeighbour(graph, layout, start, facts);
    if (!direction.isValid()) continue;
    if (!findEdge(graph, start, direction).isValid()) {
      facts.missingEdge();
      continue;
    }
    starts.push_back({start, direction, w->reach});
  }
  return starts;
}

// The edge after e around n that is not a loop: both sides of a loop lie in
// one face of the node's other edges, so passing loops leaves the walk on
// the face it follows.
edge successor(const Graph* graph, const edge e, const node n, ContourFacts& facts) {
  EdgeMapIterator around(graph, e, n);
  edge next = around.next();
  while (next != e && isLoop(graph, next))
    next = around.next();
  if (next == e && around.hasNext()) facts.inconsistentOrder();
  return next;
}

// Once around the face on the right of the edge from s's start to its
// direction, appended to steps: the walk ends when it is about to leave its
// start along that edge again, so that it passes a start node as often as
// the face does.
void walkFace(Graph* graph, const Start& s, std::vector<ContourStep>& steps, ContourFacts& facts) {
  const edge first = outermostLane(graph, s.from, s.direction);
  steps.push_back({first, s.from});
  edge e = first;
  node current = s.direction;
  for (;;) {
    const edge next = successor(graph, e, current, facts);
    if (current == s.from && next == first) return;
    steps.push_back({next, current});
    current = graph->otherEnd(next, current);
    e = next;
  }
}

// Whether the closed walk of steps can be the outer face of its component,
// which runs counter-clockwise, so that it encloses no negative area, and
// passes the component's leftmost, rightmost and highest nodes. Twice the
// area is summed in double, which holds the products of any two floats.
bool mayBeOuterFace(const LayoutProperty* layout, const Start& s, const ContourStep* begin,
                    const ContourStep* end) {
  Reach reach;
  double area = 0;
  for (const ContourStep* step = begin; step != end; ++step) {
    const Coord& p = layout->getNodeValue(step->from);
    const Coord& q = layout->getNodeValue(step + 1 == end ? begin->from : step[1].from);
    area += double(p.x()) * q.y() - double(q.x()) * p.y();
    reach.add(p);
  }
  return !(area < 0) && reach == s.reach;
}

// Whether every node of the walk orders its edges counter-clockwise in
// layout. Each node is judged once.
bool walkFollowsLayout(const Graph* graph, const LayoutProperty* layout, const ContourStep* begin,
                       const ContourStep* end, std::vector<bool>& judged) {
  for (const ContourStep* step = begin; step != end; ++step) {
    const node n = step->from;
    if (n.id >= judged.size()) judged.resize(n.id + 1, false);
    if (judged[n.id]) continue;
    judged[n.id] = true;
    if (!layout->orderFollowsLayout(graph, n)) return false;
  }
  return true;
}

// The walks around every start's face, in order. A planar order may run
// clockwise, or otherwise differ from the drawing, and a walk then follows
// an inner face: when one cannot be the outer face and its nodes' orders do
// not follow the drawing, the orders are set from the drawing and the
// walks begin again.
ContourWalks walkOuterFaces(Graph* graph, LayoutProperty* layout, const std::vector<Start>& starts,
                            ContourFacts& facts) {
  ContourWalks walks;
  std::vector<bool> judged;
  for (const Start& s : starts) {
    const size_t begin = walks.steps.size();
    walks.begins.push_back(begin);
    walkFace(graph, s, walks.steps, facts);
    const ContourStep *first = walks.steps.data() + begin,
                      *last = walks.steps.data() + walks.steps.size();
    if (!mayBeOuterFace(layout, s, first, last) &&
        !walkFollowsLayout(graph, layout, first, last, judged)) {
      layout->computeEmbedding(graph);
      walks = ContourWalks();
      for (const Start& again : starts) {
        walks.begins.push_back(walks.steps.size());
        walkFace(graph, again, walks.steps, facts);
      }
      break;
    }
  }
  walks.begins.push_back(walks.steps.size());
  return walks;
}

} // namespace

edge findEdge(Graph* graph, const node a, const node b) {
  edge e;
  forEach (e, graph->incidentEdges(a)) {
    if (graph->otherEnd(e, a) == b) return e;
  }
  return edge();
}

void updateEdge(Graph* graph, const edge e, const node a) {
  if (graph->sourceOf(e) != a) graph->reverseEdge(e);
}

void ContourFacts::coincidingNeighbour() {
  ++problems.coincidingNeighbours;
  problems.met.push_back(ContourProblem::COINCIDING_NEIGHBOUR);
}

void ContourFacts::isolatedLowestNode() {
  problems.isolatedLowestNode = true;
  problems.met.push_back(ContourProblem::ISOLATED_LOWEST_NODE);
}

void ContourFacts::inconsistentOrder() {
  ++problems.inconsistentOrders;
  problems.met.push_back(ContourProblem::INCONSISTENT_ORDER);
}

void ContourFacts::missingEdge() {
  ++problems.missingEdges;
  problems.met.push_back(ContourProblem::MISSING_EDGE);
}

ContourWalks outerFaceWalks(Graph* graph, LayoutProperty* layout, ContourFacts& facts) {
  if (graph->nodeCount() < 2) return ContourWalks{{}, {0}};
  return walkOuterFaces(graph, layout, walkStarts(graph, layout, facts), facts);
}

ContourWalks walkOuterContours(Graph* graph, LayoutProperty* layout, ContourFacts& facts) {
  ContourWalks walks = outerFaceWalks(graph, layout, facts);
  for (const ContourStep& s : walks.steps)
    updateEdge(graph, s.e, s.from);
  return walks;
}

std::list<edge> findContours(Graph* graph, LayoutProperty* layout) {
  ContourFacts facts;
  std::list<edge> contour;
  for (const ContourStep& s : walkOuterContours(graph, layout, facts).steps)
    contour.push_back(s.e);
  return contour;
}

} // namespace vmr::tutte
