#include "contour.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <vector>

#include <velmor/EdgeMapIterator.h>
#include <velmor/ForEach.h>

#include "parallelsetup.h"

using namespace vmr;

namespace {

// A candidate for the lowest node: its y and its place in the node order.
struct Lowest {
  double y = DBL_MAX;
  size_t place = SIZE_MAX;

  // The lower of two, the earlier on ties: the node a walk in order keeps.
  static Lowest of(const Lowest& a, const Lowest& b) {
    return b.y < a.y || (b.y == a.y && b.place < a.place) ? b : a;
  }
};

#pragma omp declare reduction(lowest:Lowest : omp_out = Lowest::of(omp_out, omp_in))

// The node with the smallest y, the earliest on ties; invalid when no y is
// below the largest finite double (all infinite or not numbers). The lower
// of two candidates does not depend on which is met first, so the nodes are
// searched in parallel.
node lowestNode(const Graph* graph, const LayoutProperty* layout) {
  const std::vector<node>& nodes = graph->nodeVector();
  const long count = long(nodes.size());
  Lowest lowest;
#pragma omp parallel for reduction(lowest : lowest) if (nodes.size() >= PARALLEL_SET_UP_FROM)
  for (long i = 0; i < count; ++i) {
    const double y = layout->getNodeValue(nodes[i]).y();
    if (y < lowest.y) lowest = Lowest{y, size_t(i)};
  }
  return lowest.place == SIZE_MAX ? node() : nodes[lowest.place];
}

// The neighbour whose unit direction from start points most to the right,
// the earliest on ties. A neighbour at start's own position gives 0 / 0 and
// is never taken.
node rightmostNeighbour(const Graph* graph, const LayoutProperty* layout, const node start) {
  const Coord& origin = layout->getNodeValue(start);
  double maxX = -DBL_MAX;
  node rightmost;
  node n;
  forEach (n, graph->adjacentNodes(start)) {
    const Coord d = layout->getNodeValue(n) - origin;
    const float norm =
        float(std::sqrt(double(d.x()) * d.x() + double(d.y()) * d.y() + double(d.z()) * d.z()));
    if (norm < 1e-6) std::cout << "grid error" << std::endl;
    const float dx = d.x() / norm;
    if (dx > maxX) {
      maxX = dx;
      rightmost = n;
    }
  }
  return rightmost;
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

std::list<edge> findContours(Graph* graph, LayoutProperty* layout) {
  std::list<edge> contour;
  if (graph->nodeCount() < 2) return contour;

  const node start = lowestNode(graph, layout);
  if (!start.isValid()) return contour;
  if (graph->degree(start) == 0) {
    std::cout << "Disconnected regions cannot find contour" << std::endl;
    return contour;
  }

  const node direction = rightmostNeighbour(graph, layout, start);
  if (!direction.isValid()) return contour;
  edge e = findEdge(graph, start, direction);
  if (!e.isValid()) {
    std::cout << "ERROR" << std::flush;
    return contour;
  }
  contour.push_back(e);
  updateEdge(graph, e, start);

  // Each step follows one side of an edge, and a face passes each side at
  // most once, so a consistent order brings the walk home within 2E steps.
  // Edge successors cannot tell the two sides of a loop apart, so a loop
  // can trap the walk away from the start: the bound stops it there.
  const size_t maxSteps = 2 * size_t(graph->edgeCount());
  node current = direction;
  while (current != start && contour.size() < maxSteps) {
    EdgeMapIterator around(graph, e, current);
    const edge next = around.next();
    if (next == e && graph->degree(current) != 1) std::cout << "ERROR1" << std::endl;
    updateEdge(graph, next, current);
    current = graph->otherEnd(next, current);
    contour.push_back(next);
    e = next;
  }
  return contour;
}
