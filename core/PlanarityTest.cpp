#include <velmor/PlanarityTest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include <velmor/Graph.h>

#include <velmor/ParallelWalk.h>

namespace vmr {

namespace {

// The faces of the rotation system. Dart 2i leaves the source of edge i,
// dart 2i + 1 its target; for a loop, the first occurrence in its node's
// order is dart 2i. The face traced along a dart d that arrives at node v
// leaves v by the dart that follows d's reverse in v's cyclic order.
class Faces {
public:
  // Every node sets the successors of the darts arriving at it, in
  // parallel: a loop's two occurrences lie in one node's order, so the flag
  // that tells them apart is only ever touched by one thread.
  explicit Faces(const Graph* graph) : darts(2 * size_t(graph->edgeCount())) {
    const std::vector<node>& nodes = graph->nodeVector();
    const FlatArray<unsigned int> edgeIndex = denseIndex(graph->edgeVector());
    FlatArray<unsigned char> loopSeen = filledArray<unsigned char>(graph->edgeCount(), 0);
    successor = FlatArray<unsigned int>(darts);
    const long count = long(nodes.size());
#pragma omp parallel if (size_t(count) >= PARALLEL_WALK_FROM)
    {
      std::vector<unsigned int> around;
#pragma omp for schedule(dynamic, 1024)
      for (long v = 0; v < count; ++v) {
        around.clear();
        for (const edge e : graph->incidentEdgeVector(nodes[v])) {
          const unsigned int i = edgeIndex[e.id];
          const std::pair<node, node>& ends = graph->endsOf(e);
          bool fromTarget = ends.second == nodes[v];
          if (ends.first == ends.second) {
            fromTarget = loopSeen[i] != 0;
            loopSeen[i] = 1;
          }
          around.push_back(2 * i + (fromTarget ? 1 : 0));
        }
        for (size_t k = 0; k < around.size(); ++k)
          successor[around[k] ^ 1] = around[k + 1 == around.size() ? 0 : k + 1];
      }
    }
  }

  // The faces are the cycles of the successor permutation. Each thread walks
  // from the darts of its share, claiming every dart it passes; a walk ends
  // at a dart already claimed. When that dart is the walk's own start, the
  // walk traced a whole face. Otherwise the walk before it claimed that
  // dart's predecessor, so the dart is where another walk began: the walks
  // that did not close link up, run after run, into the remaining faces,
  // which are counted once all threads are done.
  unsigned int count() const {
    // claim[d]: 1 + the dart where the walk that claimed d began; 0 while free.
    FlatArray<unsigned int> claim = filledArray<unsigned int>(darts, 0);
    auto claimFor = [&claim](const unsigned int d, const unsigned int mark) {
      unsigned int seen = 0;
      std::atomic_ref<unsigned int>(claim[d]).compare_exchange_strong(seen, mark,
                                                                      std::memory_order_relaxed);
      return seen;
    };
    // Each walk that did not close: where it began, where the next one began.
    std::vector<std::pair<unsigned int, unsigned int>> openRuns;
    unsigned int faces = 0;
    const long dartCount = long(darts);
#pragma omp parallel if (darts >= PARALLEL_WALK_FROM) reduction(+ : faces)
    {
      std::vector<std::pair<unsigned int, unsigned int>> open;
#pragma omp for schedule(static) nowait
      for (long start = 0; start < dartCount; ++start) {
        const unsigned int mark = unsigned(start) + 1;
        if (claimFor(unsigned(start), mark) != 0) continue;
        unsigned int d = successor[start], seen;
        while ((seen = claimFor(d, mark)) == 0)
          d = successor[d];
        if (seen == mark)
          ++faces;
        else
          open.emplace_back(unsigned(start), seen - 1);
      }
#pragma omp critical
      openRuns.insert(openRuns.end(), open.begin(), open.end());
    }
    std::unordered_map<unsigned int, unsigned int> nextRun(openRuns.begin(), openRuns.end());
    while (!nextRun.empty()) {
      ++faces;
      for (auto run = nextRun.begin(); run != nextRun.end();) {
        const unsigned int next = run->second;
        nextRun.erase(run);
        run = nextRun.find(next);
      }
    }
    return faces;
  }

private:
  size_t darts;
  FlatArray<unsigned int> successor;
};

// The roots of a forest whose links always point to a smaller index, so that
// threads can join trees at once: a link is set only on a node that is still
// a root, and shortcuts only ever skip to an ancestor.
class ConcurrentForest {
public:
  explicit ConcurrentForest(size_t size) : up(size) {
    const long count = long(size);
#pragma omp parallel for if (size >= PARALLEL_WALK_FROM)
    for (long v = 0; v < count; ++v)
      up[v] = unsigned(v);
  }

  unsigned int root(unsigned int v) {
    for (;;) {
      unsigned int parent = link(v).load(std::memory_order_relaxed);
      if (parent == v) return v;
      const unsigned int grandparent = link(parent).load(std::memory_order_relaxed);
      if (grandparent != parent)
        link(v).compare_exchange_weak(parent, grandparent, std::memory_order_relaxed);
      v = grandparent;
    }
  }

  void join(unsigned int a, unsigned int b) {
    for (;;) {
      a = root(a);
      b = root(b);
      if (a == b) return;
      if (a < b) std::swap(a, b);
      unsigned int expected = a;
      if (link(a).compare_exchange_strong(expected, b, std::memory_order_relaxed)) return;
    }
  }

  bool isRoot(unsigned int v) const {
    return up[v] == v;
  }

private:
  std::atomic_ref<unsigned int> link(unsigned int v) {
    return std::atomic_ref<unsigned int>(up[v]);
  }

  FlatArray<unsigned int> up;
};

unsigned int componentCount(const Graph* graph) {
  const std::vector<node>& nodes = graph->nodeVector();
  const std::vector<edge>& edges = graph->edgeVector();
  const FlatArray<unsigned int> nodeIndex = denseIndex(nodes);
  ConcurrentForest forest(nodes.size());
  const long edgeCount = long(edges.size());
#pragma omp parallel for if (size_t(edgeCount) >= PARALLEL_WALK_FROM)
  for (long i = 0; i < edgeCount; ++i) {
    const std::pair<node, node>& ends = graph->endsOf(edges[i]);
    forest.join(nodeIndex[ends.first.id], nodeIndex[ends.second.id]);
  }
  const long nodeCount = long(nodes.size());
  unsigned int components = 0;
#pragma omp parallel for reduction(+ : components) if (size_t(nodeCount) >= PARALLEL_WALK_FROM)
  for (long v = 0; v < nodeCount; ++v)
    components += forest.isRoot(unsigned(v)) ? 1 : 0;
  return components;
}

unsigned int isolatedNodeCount(const Graph* graph) {
  const std::vector<node>& nodes = graph->nodeVector();
  const long count = long(nodes.size());
  unsigned int isolated = 0;
#pragma omp parallel for reduction(+ : isolated) if (size_t(count) >= PARALLEL_WALK_FROM)
  for (long v = 0; v < count; ++v)
    isolated += graph->degree(nodes[v]) == 0 ? 1 : 0;
  return isolated;
}

} // namespace

bool PlanarityTest::isPlanarEmbedding(const Graph* graph) {
  // Each component satisfies V - E + F = 2 - 2g with genus g >= 0, so the
  // sums over all components reach 2C only when every genus is 0.
  const int64_t v = graph->nodeCount();
  const int64_t e = graph->edgeCount();
  const int64_t f = Faces(graph).count() + isolatedNodeCount(graph);
  return v - e + f == 2 * int64_t(componentCount(graph));
}

} // namespace vmr
