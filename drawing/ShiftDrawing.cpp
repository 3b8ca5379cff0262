#include "drawing/ShiftDrawing.h"

#include <stdexcept>

namespace vmr::drawing {

namespace {

constexpr unsigned int NONE = HalfEdgeMap::NONE;

// The nodes in an order in which each, from the fourth on, joins the drawing
// of those before it above their contour, to a run of consecutive contour
// nodes from `low` to `high`: found from the last back, by taking off the
// contour a node with no chord.
struct CanonicalOrder {
  std::vector<unsigned int> nodes;
  std::vector<unsigned int> low, high;
};

class CanonicalOrdering {
public:
  CanonicalOrdering(const HalfEdgeMap& map, unsigned int outer)
      : map(map), n(map.nodeCount()), first(map.source(outer)), second(map.target[map.next(outer)]),
        onContour(n, 0), chords(n, 0), left(n, NONE), rightEdge(n, NONE) {
    // The contour runs from first to second; the outer face goes the same
    // way, so that a contour node's neighbours below it follow, before one
    // another in the rotation, from its left to its right neighbour.
    const unsigned int top = map.target[outer];
    rightEdge[first] = outer;
    rightEdge[top] = map.next(outer);
    left[top] = first;
    left[second] = top;
    onContour[first] = onContour[top] = onContour[second] = 1;
    ready.push_back(top);
  }

  CanonicalOrder run() {
    CanonicalOrder order;
    order.nodes.assign(n, NONE);
    order.low.assign(n, NONE);
    order.high.assign(n, NONE);
    for (unsigned int k = n; k > 3; --k) {
      const unsigned int v = nextRemovable();
      order.nodes[k - 1] = v;
      order.low[v] = left[v];
      order.high[v] = map.target[rightEdge[v]];
      remove(v);
    }
    order.nodes[0] = first;
    order.nodes[1] = second;
    order.nodes[2] = map.target[rightEdge[first]];
    return order;
  }

private:
  unsigned int nextRemovable() {
    while (!ready.empty()) {
      const unsigned int v = ready.back();
      ready.pop_back();
      if (onContour[v] && chords[v] == 0) return v;
    }
    throw std::logic_error("a triangulation without a canonical ordering");
  }

  // v's neighbours below it take its place on the contour.
  void remove(unsigned int v) {
    const unsigned int a = left[v], b = map.target[rightEdge[v]];
    onContour[v] = 0;
    joining.clear();
    unsigned int g = HalfEdgeMap::twin(rightEdge[a]);
    unsigned int previous = a;
    rightEdge[a] = map.after[HalfEdgeMap::twin(g)];
    for (g = map.before[g]; map.target[g] != b; g = map.before[g]) {
      const unsigned int y = map.target[g];
      left[y] = previous;
      rightEdge[y] = map.after[HalfEdgeMap::twin(g)];
      joining.push_back(y);
      previous = y;
    }
    left[b] = previous;
    if (joining.empty()) {
      // The edge from a to b was a chord and is now on the contour.
      for (const unsigned int x : {a, b})
        if (--chords[x] == 0 && x != first && x != second) ready.push_back(x);
      return;
    }
    for (const unsigned int y : joining) {
      const unsigned int last = y == joining.back() ? b : NONE;
      unsigned int h = map.out[y];
      for (unsigned int i = map.degree[y]; i > 0; --i, h = map.after[h]) {
        const unsigned int z = map.target[h];
        if (!onContour[z] || z == left[y] || z == last) continue;
        ++chords[y];
        ++chords[z];
      }
      onContour[y] = 1;
    }
    for (const unsigned int y : joining)
      if (chords[y] == 0) ready.push_back(y);
  }

  const HalfEdgeMap& map;
  const unsigned int n;
  const unsigned int first, second;
  std::vector<char> onContour;
  std::vector<unsigned int> chords;
  // Along the contour from first to second: each node's left neighbour and
  // the half-edge to its right neighbour.
  std::vector<unsigned int> left, rightEdge;
  std::vector<unsigned int> ready, joining;
};

} // namespace

// Each node joins above its run of contour nodes, the run's inner nodes moved
// right by one and its last node and all to its right by two, so that the
// contour keeps slopes of +1 and -1; the moves are kept as each node's x
// offset from its left neighbour on the contour, or from the node that covers
// it, and added up once all have joined.
std::vector<GridPoint> shiftDrawing(const HalfEdgeMap& map, unsigned int outer) {
  const unsigned int n = map.nodeCount();
  const CanonicalOrder order = CanonicalOrdering(map, outer).run();
  std::vector<long> dx(n, 0), y(n, 0);
  std::vector<unsigned int> right(n, NONE), covered(n, NONE);
  const unsigned int v1 = order.nodes[0], v2 = order.nodes[1], v3 = order.nodes[2];
  right[v1] = v3;
  right[v3] = v2;
  dx[v3] = 1;
  dx[v2] = 1;
  y[v3] = 1;
  for (unsigned int k = 3; k < n; ++k) {
    const unsigned int v = order.nodes[k], p = order.low[v], q = order.high[v];
    const unsigned int inner = right[p];
    ++dx[inner];
    ++dx[q];
    long width = 0;
    unsigned int last = p;
    for (unsigned int x = inner; x != q; x = right[x]) {
      width += dx[x];
      last = x;
    }
    width += dx[q];
    dx[v] = (width + y[q] - y[p]) / 2;
    y[v] = (width + y[p] + y[q]) / 2;
    dx[q] = width - dx[v];
    if (inner != q) {
      dx[inner] -= dx[v];
      covered[v] = inner;
      right[last] = NONE;
    }
    right[p] = v;
    right[v] = q;
  }

  std::vector<GridPoint> positions(n);
  std::vector<unsigned int> stack{v1};
  while (!stack.empty()) {
    const unsigned int v = stack.back();
    stack.pop_back();
    for (const unsigned int child : {right[v], covered[v]}) {
      if (child == NONE) continue;
      positions[child] = {positions[v].x + dx[child], y[child]};
      stack.push_back(child);
    }
  }
  return positions;
}

} // namespace vmr::drawing
