// The graph as flat arrays by dense node index, which the sweeps relax and
// the direct solve turns into its system.
#ifndef VELMOR_TUTTE_FLAT_FLATGRAPH_H
#define VELMOR_TUTTE_FLAT_FLATGRAPH_H

#include <cstddef>
#include <utility>
#include <vector>

#include <velmor/Graph.h>
#include <velmor/ParallelWalk.h>
#include <velmor/SizeProperty.h>

#include "tutte/flat/denseindex.h"

namespace vmr::tutte {

// The graph by dense node index: each node's record offset, the records
// (degree, then neighbour indices), and the weights aligned with the
// records (weight sum, then one weight per neighbour).
struct FlatGraph {
  vmr::FlatArray<int> cpunode;
  vmr::FlatArray<int> cpugraph;
  vmr::FlatArray<float> cpuweights;
};

// Each node's record: its degree and weight sum, then per incident edge the
// neighbour's index and the edge's weight seen from this node (width from
// the source, height from the target). The records are laid out first, in
// the order of allNodes(), so that every node then fills its own in
// parallel; the graph and the properties are only read.
inline FlatGraph buildFlatGraph(const vmr::Graph* graph, const DenseIndex& index,
                                const vmr::SizeProperty* weights) {
  const std::vector<vmr::node>& nodes = graph->nodeVector();
  const size_t N = nodes.size(), E = graph->edgeCount();
  const long count = long(N);
  const bool parallel = N >= vmr::PARALLEL_WALK_FROM;
  FlatGraph a;
  a.cpunode.resize(N);
  a.cpugraph.resize(N + 2 * E);
  a.cpuweights.resize(N + 2 * E);
#pragma omp parallel for if (parallel)
  for (long nid = 0; nid < count; ++nid)
    a.cpunode[nid] = 1 + int(graph->degree(nodes[nid]));
  int gpui = 0;
  for (int& offset : a.cpunode)
    gpui += std::exchange(offset, gpui);

#pragma omp parallel for schedule(dynamic, 1024) if (parallel)
  for (long nid = 0; nid < count; ++nid) {
    const vmr::node n = nodes[nid];
    const int head = a.cpunode[nid];
    int cell = head;
    const std::vector<vmr::edge>& incident = graph->incidentEdgeVector(n);
    a.cpugraph[cell++] = int(incident.size());
    float sum = 0;
    for (const vmr::edge e : incident) {
      // The other end and the source, from one look-up.
      const std::pair<vmr::node, vmr::node>& ends = graph->endsOf(e);
      const vmr::node ni = ends.first == n ? ends.second : ends.first;
      const vmr::Size& w = weights->getEdgeValue(e);
      const float weight = ends.first == n ? w.width() : w.height();
      a.cpuweights[cell] = weight;
      sum += weight;
      a.cpugraph[cell++] = int(index.position[ni.id]);
    }
    a.cpuweights[head] = sum;
  }
  return a;
}

// A free node with no neighbour, or whose weights sum to zero, has no
// barycentre: it keeps its initial position.
inline bool hasBarycentre(const FlatGraph& a, unsigned int i) {
  const int o = a.cpunode[i];
  return a.cpugraph[o] != 0 && a.cpuweights[o] != 0.f;
}

} // namespace vmr::tutte

#endif
