#include <velmor/PlanarityTest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <utility>
#include <vector>

#include <velmor/Graph.h>

namespace vmr {

namespace {

template <typename T> std::vector<unsigned int> denseIndex(const std::vector<T>& elements) {
  unsigned int maxId = 0;
  for (const T elt : elements)
    maxId = std::max(maxId, elt.id);
  std::vector<unsigned int> index(elements.empty() ? 0 : maxId + 1);
  for (unsigned int i = 0; i < elements.size(); ++i)
    index[elements[i].id] = i;
  return index;
}

// The rotation system: every node's block of slots holds the darts leaving
// it in the node's cyclic order. Dart 2i leaves the source of edge i, dart
// 2i + 1 its target; for a loop, the first occurrence is dart 2i.
struct Rotation {
  std::vector<unsigned int> dartAtSlot;
  std::vector<unsigned int> slotOfDart;
  std::vector<unsigned int> nodeOfSlot;
  std::vector<unsigned int> blockStart; // one per node, and the end

  explicit Rotation(const Graph* graph) {
    const std::vector<node>& nodes = graph->nodeVector();
    const std::vector<edge>& edges = graph->edgeVector();
    const std::vector<unsigned int> edgeIndex = denseIndex(edges);
    std::vector<bool> loopSeen(edges.size(), false);
    slotOfDart.resize(2 * edges.size());
    dartAtSlot.reserve(2 * edges.size());
    nodeOfSlot.reserve(2 * edges.size());
    blockStart.reserve(nodes.size() + 1);
    for (unsigned int v = 0; v < nodes.size(); ++v) {
      blockStart.push_back(dartAtSlot.size());
      Iterator<edge>* incident = graph->incidentEdges(nodes[v]);
      while (incident->hasNext()) {
        const edge e = incident->next();
        const unsigned int i = edgeIndex[e.id];
        const std::pair<node, node>& ends = graph->endsOf(e);
        bool fromTarget = ends.second == nodes[v];
        if (ends.first == ends.second) {
          fromTarget = loopSeen[i];
          loopSeen[i] = true;
        }
        const unsigned int dart = 2 * i + (fromTarget ? 1 : 0);
        slotOfDart[dart] = dartAtSlot.size();
        dartAtSlot.push_back(dart);
        nodeOfSlot.push_back(v);
      }
      delete incident;
    }
    blockStart.push_back(dartAtSlot.size());
  }

  unsigned int faceSuccessor(const unsigned int dart) const {
    const unsigned int slot = slotOfDart[dart ^ 1];
    const unsigned int v = nodeOfSlot[slot];
    return dartAtSlot[slot + 1 == blockStart[v + 1] ? blockStart[v] : slot + 1];
  }

  // The successors are found first, each on its own, so that tracing a
  // face follows one array instead of a chain of four lookups per step.
  unsigned int faceCount() const {
    std::vector<unsigned int> successor(slotOfDart.size());
    for (unsigned int d = 0; d < successor.size(); ++d)
      successor[d] = faceSuccessor(d);
    unsigned int faces = 0;
    std::vector<char> traced(slotOfDart.size(), 0);
    for (unsigned int start = 0; start < traced.size(); ++start) {
      if (traced[start]) continue;
      ++faces;
      for (unsigned int d = start; !traced[d]; d = successor[d])
        traced[d] = 1;
    }
    return faces;
  }
};

unsigned int findRoot(std::vector<unsigned int>& up, unsigned int v) {
  while (up[v] != v)
    v = up[v] = up[up[v]];
  return v;
}

unsigned int componentCount(const Graph* graph) {
  const std::vector<node>& nodes = graph->nodeVector();
  const std::vector<unsigned int> nodeIndex = denseIndex(nodes);
  std::vector<unsigned int> up(nodes.size());
  std::iota(up.begin(), up.end(), 0u);
  unsigned int components = nodes.size();
  for (const edge e : graph->edgeVector()) {
    const std::pair<node, node>& ends = graph->endsOf(e);
    const unsigned int a = findRoot(up, nodeIndex[ends.first.id]);
    const unsigned int b = findRoot(up, nodeIndex[ends.second.id]);
    if (a == b) continue;
    up[a] = b;
    --components;
  }
  return components;
}

unsigned int isolatedNodeCount(const Graph* graph) {
  unsigned int isolated = 0;
  for (const node n : graph->nodeVector())
    if (graph->degree(n) == 0) ++isolated;
  return isolated;
}

} // namespace

bool PlanarityTest::isPlanarEmbedding(const Graph* graph) {
  // Each component satisfies V - E + F = 2 - 2g with genus g >= 0, so the
  // sums over all components reach 2C only when every genus is 0.
  const int64_t v = graph->nodeCount();
  const int64_t e = graph->edgeCount();
  const int64_t f = Rotation(graph).faceCount() + isolatedNodeCount(graph);
  return v - e + f == 2 * int64_t(componentCount(graph));
}

} // namespace vmr
