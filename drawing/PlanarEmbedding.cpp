#include "drawing/PlanarEmbedding.h"

#include <algorithm>
#include <climits>
#include <cstddef>

namespace vmr::drawing {

namespace {

constexpr unsigned int NONE = UINT_MAX;

using EdgeList = std::vector<std::pair<unsigned int, unsigned int>>;

// A run of return edges, from its lowest (low) to its highest (high), linked
// through ref; both NONE when empty.
struct Interval {
  unsigned int low = NONE;
  unsigned int high = NONE;
  bool empty() const { return low == NONE && high == NONE; }
};

// Return edges that must lie on one side (left) and those that must lie on
// the other (right).
struct ConflictPair {
  Interval left;
  Interval right;
};

// The left-right test: a depth-first search orients the edges and finds their
// low points; a second one, with each node's edges in order of nesting depth,
// keeps the constraints on the sides of the back edges in a stack of conflict
// pairs and fails when two must lie on one side and on the other; the sides,
// resolved along the links between edges, give each node's order, which a
// third search assembles.
class LeftRight {
public:
  LeftRight(unsigned int nodeCount, const EdgeList& edges)
      : n(nodeCount), m(unsigned(edges.size())), edges(edges) {}

  std::optional<Rotation> run() {
    if (n >= 3 && m > 3 * n - 6) return std::nullopt;
    buildAdjacency();
    orient();
    sortOutEdges([this](unsigned int k) { return nesting[k]; }, 2 * n + 2);
    if (!test()) return std::nullopt;
    return rotation();
  }

private:
  void buildAdjacency() {
    adjStart.assign(n + 1, 0);
    for (auto [u, v] : edges) {
      ++adjStart[u + 1];
      ++adjStart[v + 1];
    }
    for (unsigned int v = 0; v < n; ++v)
      adjStart[v + 1] += adjStart[v];
    adjEdge.resize(2 * std::size_t(m));
    std::vector<unsigned int> fill(adjStart.begin(), adjStart.end() - 1);
    for (unsigned int k = 0; k < m; ++k) {
      adjEdge[fill[edges[k].first]++] = k;
      adjEdge[fill[edges[k].second]++] = k;
    }
  }

  unsigned int other(unsigned int k, unsigned int v) const {
    return edges[k].first == v ? edges[k].second : edges[k].first;
  }

  // Every edge from the end the search meets it at, tree edges down and back
  // edges up; the low points of each edge, the heights of the two lowest
  // nodes its subtree returns to.
  void orient() {
    height.assign(n, NONE);
    parentEdge.assign(n, NONE);
    from.assign(m, NONE);
    to.assign(m, NONE);
    lowpt.assign(m, 0);
    lowpt2.assign(m, 0);
    nesting.assign(m, 0);
    std::vector<unsigned int> next(adjStart.begin(), adjStart.end() - 1);
    std::vector<unsigned int> path;
    for (unsigned int root = 0; root < n; ++root) {
      if (height[root] != NONE) continue;
      height[root] = 0;
      roots.push_back(root);
      path.push_back(root);
      while (!path.empty()) {
        const unsigned int v = path.back();
        if (next[v] == adjStart[v + 1]) {
          path.pop_back();
          if (parentEdge[v] != NONE) finishEdge(parentEdge[v]);
          continue;
        }
        const unsigned int k = adjEdge[next[v]++];
        if (from[k] != NONE) continue;
        const unsigned int w = other(k, v);
        from[k] = v;
        to[k] = w;
        lowpt[k] = lowpt2[k] = height[v];
        if (height[w] == NONE) {
          parentEdge[w] = k;
          height[w] = height[v] + 1;
          path.push_back(w);
          continue;
        }
        lowpt[k] = height[w];
        finishEdge(k);
      }
    }
  }

  // Edge k's low points are final: its nesting depth, and its part in the
  // low points of the tree edge into its source.
  void finishEdge(unsigned int k) {
    const unsigned int v = from[k];
    nesting[k] = 2 * lowpt[k] + (lowpt2[k] < height[v] ? 1 : 0);
    const unsigned int e = parentEdge[v];
    if (e == NONE) return;
    if (lowpt[k] < lowpt[e]) {
      lowpt2[e] = std::min(lowpt[e], lowpt2[k]);
      lowpt[e] = lowpt[k];
    } else if (lowpt[k] > lowpt[e]) {
      lowpt2[e] = std::min(lowpt2[e], lowpt[k]);
    } else {
      lowpt2[e] = std::min(lowpt2[e], lowpt2[k]);
    }
  }

  // Every node's outgoing edges by increasing key, a whole number below
  // keyCount, by counting: linear where a comparison sort is not.
  template <typename Key> void sortOutEdges(Key key, unsigned int keyCount) {
    std::vector<unsigned int> byKey(std::size_t(keyCount) + 1, 0);
    for (unsigned int k = 0; k < m; ++k)
      ++byKey[key(k) + 1];
    for (unsigned int i = 0; i < keyCount; ++i)
      byKey[i + 1] += byKey[i];
    std::vector<unsigned int> sorted(m);
    for (unsigned int k = 0; k < m; ++k)
      sorted[byKey[key(k)]++] = k;
    outStart.assign(n + 1, 0);
    for (unsigned int k = 0; k < m; ++k)
      ++outStart[from[k] + 1];
    for (unsigned int v = 0; v < n; ++v)
      outStart[v + 1] += outStart[v];
    out.resize(m);
    std::vector<unsigned int> fill(outStart.begin(), outStart.end() - 1);
    for (const unsigned int k : sorted)
      out[fill[from[k]]++] = k;
  }

  bool conflicting(const Interval& i, unsigned int b) const {
    return !i.empty() && lowpt[i.high] > lowpt[b];
  }

  unsigned int lowest(const ConflictPair& p) const {
    if (p.left.empty()) return lowpt[p.right.low];
    if (p.right.empty()) return lowpt[p.left.low];
    return std::min(lowpt[p.left.low], lowpt[p.right.low]);
  }

  // The oriented search tree walked again, each node's outgoing edges in
  // their sorted order: visit(k) for every edge, before the walk goes down
  // it when it is a tree edge, and leave(v) once v's edges are all done;
  // either stops the walk by returning false.
  template <typename Visit, typename Leave> bool walk(Visit visit, Leave leave) {
    std::vector<unsigned int> next(outStart.begin(), outStart.end() - 1);
    std::vector<unsigned int> path;
    for (const unsigned int root : roots) {
      path.push_back(root);
      while (!path.empty()) {
        const unsigned int v = path.back();
        if (next[v] == outStart[v + 1]) {
          path.pop_back();
          if (!leave(v)) return false;
          continue;
        }
        const unsigned int k = out[next[v]++];
        if (!visit(k)) return false;
        if (k == parentEdge[to[k]]) path.push_back(to[k]);
      }
    }
    return true;
  }

  bool test() {
    ref.assign(m, NONE);
    side.assign(m, 1);
    lowptEdge.assign(m, NONE);
    stackBottom.assign(m, 0);
    return walk(
        [this](unsigned int k) {
          stackBottom[k] = unsigned(conflicts.size());
          if (k == parentEdge[to[k]]) return true;
          lowptEdge[k] = k;
          conflicts.push_back({{}, {k, k}});
          return constrain(k);
        },
        [this](unsigned int v) {
          const unsigned int e = parentEdge[v];
          if (e == NONE) return true;
          removeBackEdges(e);
          return constrain(e);
        });
  }

  // The constraints of edge k, all of whose subtree has been tested, on the
  // edges out of its source before it.
  bool constrain(unsigned int k) {
    const unsigned int v = from[k];
    if (lowpt[k] >= height[v]) return true;
    const unsigned int e = parentEdge[v];
    if (k == out[outStart[v]]) {
      lowptEdge[e] = lowptEdge[k];
      return true;
    }
    return addConstraints(k, e);
  }

  bool addConstraints(unsigned int k, unsigned int e) {
    ConflictPair p;
    // The return edges of k go to one side.
    do {
      ConflictPair q = conflicts.back();
      conflicts.pop_back();
      if (!q.left.empty()) std::swap(q.left, q.right);
      if (!q.left.empty()) return false;
      if (lowpt[q.right.low] > lowpt[e]) {
        if (p.right.empty())
          p.right.high = q.right.high;
        else
          ref[p.right.low] = q.right.high;
        p.right.low = q.right.low;
      } else {
        ref[q.right.low] = lowptEdge[e];
      }
    } while (conflicts.size() != stackBottom[k]);
    // The return edges of the earlier edges out of v that conflict with
    // them go to the other.
    while (!conflicts.empty() &&
           (conflicting(conflicts.back().left, k) || conflicting(conflicts.back().right, k))) {
      ConflictPair q = conflicts.back();
      conflicts.pop_back();
      if (conflicting(q.right, k)) std::swap(q.left, q.right);
      if (conflicting(q.right, k)) return false;
      if (p.right.low != NONE) ref[p.right.low] = q.right.high;
      if (q.right.low != NONE) p.right.low = q.right.low;
      if (p.left.empty())
        p.left.high = q.left.high;
      else
        ref[p.left.low] = q.left.high;
      p.left.low = q.left.low;
    }
    if (!p.left.empty() || !p.right.empty()) conflicts.push_back(p);
    return true;
  }

  // Leaving the tree edge e = (u, v): the back edges to u end here; e takes
  // the side of its highest return edge.
  void removeBackEdges(unsigned int e) {
    const unsigned int u = from[e];
    while (!conflicts.empty() && lowest(conflicts.back()) == height[u]) {
      if (conflicts.back().left.low != NONE) side[conflicts.back().left.low] = -1;
      conflicts.pop_back();
    }
    if (!conflicts.empty()) {
      ConflictPair& p = conflicts.back();
      trim(p.left, p.right.low, u);
      trim(p.right, p.left.low, u);
    }
    if (lowpt[e] < height[u]) {
      const unsigned int high = conflicts.back().left.high, low = conflicts.back().right.high;
      ref[e] = high != NONE && (low == NONE || lowpt[high] > lowpt[low]) ? high : low;
    }
  }

  // Drops the back edges to u from the top of i; an interval that empties
  // follows the other's lowest edge.
  void trim(Interval& i, unsigned int otherLow, unsigned int u) {
    while (i.high != NONE && to[i.high] == u)
      i.high = ref[i.high];
    if (i.high == NONE && i.low != NONE) {
      ref[i.low] = otherLow;
      side[i.low] = -1;
      i.low = NONE;
    }
  }

  // The side of edge k relative to the plane, resolved along its links and
  // kept, so that every link is followed once.
  int sign(unsigned int k) {
    chain.clear();
    for (unsigned int x = k; ref[x] != NONE; x = ref[x])
      chain.push_back(x);
    for (auto x = chain.rbegin(); x != chain.rend(); ++x) {
      side[*x] = static_cast<signed char>(side[*x] * side[ref[*x]]);
      ref[*x] = NONE;
    }
    return side[k];
  }

  // The edges out of each node by their signed nesting depth, then the
  // edges into it put in place by a third search: a tree edge first, a back
  // edge beside the tree edge it returns along, on its side.
  Rotation rotation() {
    const auto shift = int(2 * n + 2);
    std::vector<int> key(m);
    for (unsigned int k = 0; k < m; ++k)
      key[k] = sign(k) * int(nesting[k]) + shift;
    sortOutEdges([&key](unsigned int k) { return unsigned(key[k]); }, unsigned(2 * shift + 1));

    // Half-edge 2k is edge k at from[k], 2k + 1 at to[k]; each node's
    // half-edges form a cycle through after and before.
    after.assign(2 * std::size_t(m), NONE);
    before.assign(2 * std::size_t(m), NONE);
    first.assign(n, NONE);
    for (unsigned int v = 0; v < n; ++v)
      for (unsigned int i = outStart[v]; i < outStart[v + 1]; ++i)
        if (first[v] == NONE)
          makeFirst(v, 2 * out[i]);
        else
          insertAfter(before[first[v]], 2 * out[i]);

    std::vector<unsigned int> leftRef(n, NONE), rightRef(n, NONE);
    walk(
        [&](unsigned int k) {
          const unsigned int w = to[k];
          if (k == parentEdge[w]) {
            if (first[w] == NONE) {
              makeFirst(w, 2 * k + 1);
            } else {
              insertAfter(before[first[w]], 2 * k + 1);
              first[w] = 2 * k + 1;
            }
            leftRef[from[k]] = rightRef[from[k]] = 2 * k;
          } else if (side[k] == 1) {
            insertAfter(rightRef[w], 2 * k + 1);
          } else {
            insertAfter(before[leftRef[w]], 2 * k + 1);
            leftRef[w] = 2 * k + 1;
          }
          return true;
        },
        [](unsigned int) { return true; });

    Rotation r;
    r.start.assign(n + 1, 0);
    r.edges.reserve(2 * std::size_t(m));
    for (unsigned int v = 0; v < n; ++v) {
      if (first[v] != NONE) {
        unsigned int h = first[v];
        do {
          r.edges.push_back(h / 2);
          h = after[h];
        } while (h != first[v]);
      }
      r.start[v + 1] = unsigned(r.edges.size());
    }
    return r;
  }

  void makeFirst(unsigned int v, unsigned int h) {
    first[v] = h;
    after[h] = before[h] = h;
  }

  void insertAfter(unsigned int at, unsigned int h) {
    after[h] = after[at];
    before[h] = at;
    before[after[at]] = h;
    after[at] = h;
  }

  const unsigned int n;
  const unsigned int m;
  const EdgeList& edges;

  std::vector<unsigned int> adjStart, adjEdge;

  std::vector<unsigned int> roots;
  std::vector<unsigned int> height, parentEdge;
  std::vector<unsigned int> from, to;
  std::vector<unsigned int> lowpt, lowpt2, nesting;

  std::vector<unsigned int> outStart, out;

  std::vector<ConflictPair> conflicts;
  std::vector<unsigned int> ref, lowptEdge, stackBottom;
  std::vector<signed char> side;
  std::vector<unsigned int> chain;

  std::vector<unsigned int> after, before, first;
};

} // namespace

std::optional<Rotation>
planarEmbedding(unsigned int nodeCount,
                const std::vector<std::pair<unsigned int, unsigned int>>& edges) {
  return LeftRight(nodeCount, edges).run();
}

} // namespace vmr::drawing
