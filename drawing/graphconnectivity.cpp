/*
 * Decides whether a graph is planar and how well connected its weakest component is, by the
 * cheapest route that answers. The graph's own edge orders are tried first as a plane map. If they
 * fail, a Boost copy without loops and parallels is tested for planarity, and an embedding found
 * there is turned into rotations, so both planar routes read connectivity from faces. Only a
 * non-planar graph is searched for cut vertices directly.
 */
#include "drawing/graphconnectivity.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/biconnected_components.hpp>
#include <boost/graph/boyer_myrvold_planar_test.hpp>
#include <boost/graph/connected_components.hpp>
#include <boost/graph/filtered_graph.hpp>

#include <velmor/ParallelWalk.h>
#include <velmor/drawing/DrawingReport.h>

#include <velmor/drawing/PlaneMap.h>
#include <velmor/drawing/SeparatingFaces.h>

namespace vmr::drawing {

namespace {

using Simple =
    boost::adjacency_list<boost::vecS, boost::vecS, boost::undirectedS, boost::no_property,
                          boost::property<boost::edge_index_t, std::size_t>>;
using SimpleNode = boost::graph_traits<Simple>::vertex_descriptor;
using SimpleEdge = boost::graph_traits<Simple>::edge_descriptor;
using Embedding = std::vector<std::vector<SimpleEdge>>;

// The graph without loops, each two neighbours joined once, its nodes by
// their place in nodeVector(): what connectivity and planarity depend on.
Simple simpleGraphOf(const Graph* graph) {
  const FlatArray<unsigned int> place = denseIndex(graph->nodeVector());
  std::vector<std::pair<unsigned int, unsigned int>> pairs;
  pairs.reserve(graph->edgeCount());
  for (const edge e : graph->edgeVector()) {
    const std::pair<node, node>& ends = graph->endsOf(e);
    const unsigned int a = place[ends.first.id], b = place[ends.second.id];
    // Ordering the ends makes parallel edges equal whichever way they run: 5-2 and 2-5 both become
    // (2, 5), which the sort brings together for unique to drop.
    if (a != b) pairs.emplace_back(std::min(a, b), std::max(a, b));
  }
  std::sort(pairs.begin(), pairs.end());
  pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
  Simple g(graph->nodeCount());
  // The edge index must run from 0 without gaps, since rotationsOf uses it as an array position.
  for (size_t k = 0; k < pairs.size(); ++k)
    boost::add_edge(pairs[k].first, pairs[k].second, k, g);
  return g;
}

// Each node's edges in the embedding's order, which may turn either way:
// the faces, and so the connectivity, are those of its mirror image too.
Rotations rotationsOf(const Simple& g, const Embedding& embedding) {
  Rotations r;
  // Running sums of the degrees: degrees 2, 3, 1 give offsets 0, 2, 5, 6.
  r.offsets.assign(embedding.size() + 1, 0);
  for (size_t v = 0; v < embedding.size(); ++v)
    r.offsets[v + 1] = r.offsets[v] + unsigned(embedding[v].size());
  r.head.resize(r.offsets.back());
  r.mate.assign(r.offsets.back(), NO_DART);
  // An edge turns up once at each end. The first incidence waits here under the edge's index, and
  // the second links the two as mates; without loops in g, none stays NO_DART.
  std::vector<unsigned int> firstEnd(boost::num_edges(g), NO_DART);
  for (unsigned int v = 0; v < embedding.size(); ++v)
    for (unsigned int k = 0; k < embedding[v].size(); ++k) {
      const SimpleEdge e = embedding[v][k];
      const unsigned int at = r.offsets[v] + k;
      // Either end of an undirected edge may be its source, so the head is whichever end is not v.
      r.head[at] = unsigned(boost::source(e, g) == v ? boost::target(e, g) : boost::source(e, g));
      unsigned int& first = firstEnd[boost::get(boost::edge_index, g, e)];
      if (first == NO_DART) {
        first = at;
      } else {
        r.mate[at] = first;
        r.mate[first] = at;
      }
    }
  return r;
}

// The nodes of one component but one.
struct AllBut {
  // Borrowed, so the vector must outlive every graph filtered with this.
  const std::vector<int>* component = nullptr;
  int kept = 0;
  SimpleNode left = 0;
  bool operator()(SimpleNode v) const { return v != left && (*component)[v] == kept; }
};

// Whether component c, 2-connected, stays so whichever node is taken out.
bool threeConnected(const Simple& g, const std::vector<int>& component, int c) {
  std::vector<SimpleNode> cuts;
  for (SimpleNode v = 0; v < boost::num_vertices(g); ++v) {
    if (component[v] != c) continue;
    const boost::filtered_graph<Simple, boost::keep_all, AllBut> rest(g, boost::keep_all(),
                                                                      AllBut{&component, c, v});
    // A cut vertex of what remains forms a separating pair with v. In the cycle 0-1-2-3, taking
    // out 0 leaves the path 1-2-3, which 2 cuts.
    boost::articulation_points(rest, std::back_inserter(cuts));
    if (!cuts.empty()) return false;
  }
  return true;
}

// From the blocks: a cut vertex or a lone edge gives 1, and a component of
// four nodes or more without one 2 or, tested, 3.
unsigned int connectivityWithoutEmbedding(const Simple& g) {
  const size_t n = boost::num_vertices(g);
  std::vector<int> component(n);
  const int components = boost::connected_components(g, component.data());
  std::vector<size_t> nodes(size_t(components), 0);
  for (size_t v = 0; v < n; ++v)
    ++nodes[size_t(component[v])];
  std::vector<bool> cut(size_t(components), false);
  std::vector<SimpleNode> cuts;
  boost::articulation_points(g, std::back_inserter(cuts));
  for (const SimpleNode v : cuts)
    cut[size_t(component[v])] = true;
  // Each node taken out costs a pass over the whole graph, not just its component.
  const size_t testWork = n + boost::num_edges(g);
  // Shared by all components and never reduced: once over the limit, every later component that
  // would need the test counts 2 untested.
  size_t work = 0;
  unsigned int least = 0;
  for (int c = 0; c < components; ++c) {
    const size_t k = nodes[size_t(c)];
    if (k < 2) continue;
    unsigned int connectivity = 2;
    if (k == 2 || cut[size_t(c)])
      connectivity = 1;
    else if (k == 3 ||
             ((work += k * testWork) <= NON_PLANAR_TEST_WORK && threeConnected(g, component, c)))
      connectivity = 3;
    // 0 means no component counted yet, so it must not enter the minimum.
    least = least == 0 ? connectivity : std::min(least, connectivity);
  }
  return least;
}

} // namespace

GraphStructure graphStructure(const Graph* graph) {
  if (const PlaneMap ordered = planeMap(rotationsOf(graph, denseIndex(graph->nodeVector())));
      ordered.planar())
    return {true, leastConnectivity(ordered)};
  // Failed orders do not prove the graph non-planar, so past this size the answer stays unknown.
  if (graph->edgeCount() > PLANARITY_TEST_EDGES) return {std::nullopt, 0};
  const Simple g = simpleGraphOf(graph);
  Embedding embedding(boost::num_vertices(g));
  if (boost::boyer_myrvold_planarity_test(boost::boyer_myrvold_params::graph = g,
                                          boost::boyer_myrvold_params::embedding =
                                              embedding.data()))
    return {true, leastConnectivity(planeMap(rotationsOf(g, embedding)))};
  return {false, connectivityWithoutEmbedding(g)};
}

} // namespace vmr::drawing
