/*
 * Fills certain inner faces of a plane graph with new nodes and edges, working on a copy so that
 * the given graph keeps its structure. completedGraph has facesToComplete pick the faces, then
 * copies the graph and adds one ring to the copy for each face. What ties the steps together is a
 * node's place in nodeVector(): face corners are stored as places, and componentOf and copies are
 * indexed by them. The positions in result have to be filled in before copyBack carries those of
 * the original nodes over.
 */
#include "tutte/completion/completion.h"

#include <algorithm>
#include <cmath>

#include <velmor/drawing/PlaneMap.h>
#include <velmor/drawing/SeparatingFaces.h>

namespace vmr::tutte {

namespace {

// Per component, its outer face: the face on the right of the first step
// of its walk, which the walk follows.
std::vector<unsigned int> outerFaces(const Graph* graph, const FlatArray<unsigned int>& place,
                                     const PlaneMap& map, const ContourWalks& walks) {
  // A component without a walk, or whose first step has no kept dart, stays at NO_DART.
  std::vector<unsigned int> outer(map.componentCount(), NO_DART);
  for (size_t k = 0; k < walks.count(); ++k) {
    if (walks.begin(k) == walks.end(k)) continue;
    const ContourStep& first = *walks.begin(k);
    const unsigned int v = place[first.from.id];
    const unsigned int d = map.keptDart(v, graph->placeAround(first.e, first.from));
    if (d != NO_DART) outer[map.componentOf[v]] = map.faceOf[d];
  }
  return outer;
}

// Per component, the mean of its edges' weights both ways; 1 where that is
// not a positive number, which no barycentre could take.
std::vector<float> meanWeights(const Graph* graph, const FlatArray<unsigned int>& place,
                               const FacesToComplete& faces, const SizeProperty* weights) {
  struct Sum {
    double weight = 0;
    double edges = 0;
  };
  std::vector<Sum> sums(faces.components);
  for (const edge e : graph->edgeVector()) {
    Sum& sum = sums[faces.componentOf[place[graph->source(e).id]]];
    const Size& w = weights->getEdgeValue(e);
    sum.weight += (double(w.width()) + w.height()) / 2;
    ++sum.edges;
  }
  std::vector<float> mean(sums.size(), 1);
  for (size_t c = 0; c < sums.size(); ++c) {
    // A component without edges gives 0 / 0, a NaN that fails the test below and leaves the mean
    // at 1. Edges weighing (2, 4) and (1, 1) count as 3 and 1, so their mean is 2.
    const float m = float(sums[c].weight / sums[c].edges);
    if (m > 0 && std::isfinite(m)) mean[c] = m;
  }
  return mean;
}

// The original graph, node for node and edge for edge, with its start,
// marks and weights.
std::unique_ptr<CompletedGraph> copyOf(const Graph* graph, const FlatArray<unsigned int>& place,
                                       const NodePositions& start, const BooleanProperty* fixed,
                                       const SizeProperty* weights) {
  auto c = std::make_unique<CompletedGraph>();
  c->original = graph;
  c->graph.reset(newGraph());
  Graph* g = c->graph.get();
  c->fixed = std::make_unique<BooleanProperty>(g);
  c->weights = std::make_unique<SizeProperty>(g);
  const std::vector<node>& nodes = graph->nodeVector();
  for (const node n : nodes) {
    c->copies.push_back(g->addNode());
    c->fixed->setNodeValue(c->copies.back(), fixed->getNodeValue(n));
  }
  c->start = NodePositions(g);
  for (size_t i = 0; i < nodes.size(); ++i)
    c->start[c->copies[i]] = start[nodes[i]];
  const std::vector<edge>& edges = graph->edgeVector();
  std::vector<edge> copied;
  copied.reserve(edges.size());
  for (const edge e : edges) {
    copied.push_back(
        g->addEdge(c->copies[place[graph->source(e).id]], c->copies[place[graph->target(e).id]]));
    c->weights->setEdgeValue(copied.back(), weights->getEdgeValue(e));
  }
  // The edges were added in edgeVector() order, which need not be their order around a node, so
  // each node's rotation is rebuilt by translating its incident edges one by one.
  const FlatArray<unsigned int> edgePlace = denseIndex(edges);
  std::vector<edge> order;
  for (size_t i = 0; i < nodes.size(); ++i) {
    order.clear();
    for (const edge e : graph->incidentEdgeVector(nodes[i]))
      order.push_back(copied[edgePlace[e.id]]);
    g->setEdgeOrder(c->copies[i], order);
  }
  return c;
}

// Face k's ring, k_i joined to w_i, w_(i+1), k_(i+1) and the centre, which
// starts at the mean of the corners, each k_i halfway from w_i to it.
void addRing(const FacesToComplete& faces, size_t k, float weight, CompletedGraph& c) {
  // A triangle gains 4 nodes and 12 edges. The new nodes get no value in fixed and so keep that
  // property's default.
  Graph* g = c.graph.get();
  const unsigned int* w = faces.corners.data() + faces.begins[k];
  const unsigned int m = faces.begins[k + 1] - faces.begins[k];
  Vec2d centre;
  // Corners (0, 0), (4, 0), (4, 4) and (0, 4) put the centre at (2, 2) and the first ring node at
  // (1, 1). A node the face passes twice counts twice in the mean.
  for (unsigned int i = 0; i < m; ++i)
    centre += c.start[c.copies[w[i]]] / double(m);
  const node hub = g->addNode();
  c.start.set(hub, centre);
  std::vector<node> ring(m);
  for (unsigned int i = 0; i < m; ++i) {
    ring[i] = g->addNode();
    c.start.set(ring[i], (c.start[c.copies[w[i]]] + centre) / 2.0);
  }
  const Size both(weight, weight, 0);
  // All ring nodes must exist before this loop, since each is joined to the one after it. Every
  // edge is added from its k_i only, so none is made twice; the last index wraps to 0.
  for (unsigned int i = 0; i < m; ++i) {
    const unsigned int after = i + 1 == m ? 0 : i + 1;
    for (const node to : {c.copies[w[i]], c.copies[w[after]], ring[after], hub})
      c.weights->setEdgeValue(g->addEdge(ring[i], to), both);
  }
  c.added.nodes += m + 1;
  c.added.edges += 4 * size_t(m);
}

} // namespace

// Corners follow the order of the face's darts, which addRing relies on to join neighbouring
// corners. When the map is not planar, componentOf and components are left unfilled, so a caller
// has to test count() before using them.
FacesToComplete facesToComplete(const Graph* graph, const FlatArray<unsigned int>& place,
                                const ContourWalks& walks) {
  const PlaneMap map = planeMap(rotationsOf(graph, place));
  FacesToComplete faces;
  if (!map.planar()) return faces;
  const std::vector<bool> separating =
      separatingInnerFaces(map, outerFaces(graph, place, map, walks));
  for (unsigned int f = 0; f < map.faceCount(); ++f) {
    // With two corners the ring would join the same two nodes twice, and with one it would be a
    // loop.
    if (!separating[f] || map.faceOffsets[f + 1] - map.faceOffsets[f] < 3) continue;
    for (unsigned int p = map.faceOffsets[f]; p < map.faceOffsets[f + 1]; ++p)
      faces.corners.push_back(map.tail[map.faceDarts[p]]);
    // This is the end of the face's corners and the beginning of the next one's: addRing reads
    // from begins[k] up to begins[k + 1].
    faces.begins.push_back(unsigned(faces.corners.size()));
    faces.component.push_back(map.componentOfFace(f));
  }
  faces.componentOf = map.componentOf;
  faces.components = map.componentCount();
  return faces;
}

// Ring nodes are left out, having no original. The original's nodeVector() must still be in the
// order it had when copied, because copies[i] is matched to its i-th node.
void CompletedGraph::copyBack(NodePositions& into) const {
  const std::vector<node>& nodes = original->nodeVector();
  for (size_t i = 0; i < nodes.size(); ++i)
    into[nodes[i]] = result[copies[i]];
}

// Returns null when there is no face to complete, before anything is copied; the caller then has
// only the original graph to work with.
std::unique_ptr<CompletedGraph> completedGraph(const Graph* graph, const NodePositions& start,
                                               const BooleanProperty* fixed,
                                               const SizeProperty* weights,
                                               const ContourWalks& walks) {
  const FlatArray<unsigned int> place = denseIndex(graph->nodeVector());
  const FacesToComplete faces = facesToComplete(graph, place, walks);
  if (faces.count() == 0) return nullptr;
  std::unique_ptr<CompletedGraph> c = copyOf(graph, place, start, fixed, weights);
  const std::vector<float> weight = meanWeights(graph, place, faces, weights);
  // A flag per component, so that one with several completed faces is counted once in
  // added.components.
  std::vector<bool> completed(weight.size(), false);
  for (size_t k = 0; k < faces.count(); ++k) {
    addRing(faces, k, weight[faces.component[k]], *c);
    completed[faces.component[k]] = true;
  }
  // Made only after the last ring, when the graph already holds all the added nodes.
  c->result = NodePositions(c->graph.get());
  c->added.faces = faces.count();
  c->added.components = size_t(std::count(completed.begin(), completed.end(), true));
  return c;
}

} // namespace vmr::tutte
