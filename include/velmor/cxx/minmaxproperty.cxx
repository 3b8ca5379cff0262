// The min/max cache; included at the end of minmaxproperty.h.
#include <velmor/ForEach.h>
#include <velmor/Graph.h>
#include <velmor/GraphEvent.h>

namespace vmr {

namespace minmax_detail {

// The pair (min, max) of the values of the elements that it yields. The
// running maximum starts at maxStart and the running minimum at minStart; a
// value that compares with nothing (NaN) moves neither. When the minimum
// ends above the maximum (no element seen, or none comparable), both are the
// maximum.
template <typename T, typename Element>
std::pair<T, T> walkExtremes(Iterator<Element>* it, const MutableContainer<T>& values,
                             const T& maxStart, const T& minStart) {
  // The maximum starts at the low bound and the minimum at the high one, so that the first
  // ordinary value replaces both. With bounds 0 and 100 and values 7 then 3, the pair goes from
  // (100, 0) to (7, 7) to (3, 7).
  T maxV = maxStart;
  T minV = minStart;
  Element element;
  forEach (element, it) {
    const T tmp = values.get(element.id);
    // The two tests are independent on purpose: one value may move both extremes. With an else
    // between them, the values 3 then 7 would only ever raise the maximum, and the result would be
    // (7, 7) instead of (3, 7).
    if (tmp > maxV) maxV = tmp;
    if (tmp < minV) minV = tmp;
  }
  if (minV > maxV) minV = maxV;
  return {minV, maxV};
}

} // namespace minmax_detail

// Only stores the bounds. Both caches start empty, and the cache registers no listener until a
// first computation.
template <typename Tnode, typename Tedge, typename Tprop>
MinMaxProperty<Tnode, Tedge, Tprop>::MinMaxProperty(Graph* graph, const std::string& name,
                                                    NodeRealType nodeMin, NodeRealType nodeMax,
                                                    EdgeRealType edgeMin, EdgeRealType edgeMax)
    : AbstractProperty<Tnode, Tedge, Tprop>(graph, name), _nodeMin(nodeMin), _nodeMax(nodeMax),
      _edgeMin(edgeMin), _edgeMax(edgeMax) {}

// The cache is keyed by graph id, so a null graph is replaced before getId() is called. A miss
// computes and stores both extremes, so a getNodeMax() that follows on the same graph needs no
// second walk.
template <typename Tnode, typename Tedge, typename Tprop>
typename Tnode::RealType MinMaxProperty<Tnode, Tedge, Tprop>::getNodeMin(const Graph* graph) {
  if (graph == nullptr) graph = this->graph;
  auto it = minMaxNode.find(graph->getId());
  return it != minMaxNode.end() ? it->second.first : computeMinMaxNode(graph).first;
}

template <typename Tnode, typename Tedge, typename Tprop>
typename Tnode::RealType MinMaxProperty<Tnode, Tedge, Tprop>::getNodeMax(const Graph* graph) {
  if (graph == nullptr) graph = this->graph;
  auto it = minMaxNode.find(graph->getId());
  // The outer second is the cached pair, the inner one its maximum.
  return it != minMaxNode.end() ? it->second.second : computeMinMaxNode(graph).second;
}

template <typename Tnode, typename Tedge, typename Tprop>
typename Tedge::RealType MinMaxProperty<Tnode, Tedge, Tprop>::getEdgeMin(const Graph* graph) {
  if (graph == nullptr) graph = this->graph;
  auto it = minMaxEdge.find(graph->getId());
  // Edge entries live in their own map: a cached node range for this graph does not spare the edge
  // walk.
  return it != minMaxEdge.end() ? it->second.first : computeMinMaxEdge(graph).first;
}

template <typename Tnode, typename Tedge, typename Tprop>
typename Tedge::RealType MinMaxProperty<Tnode, Tedge, Tprop>::getEdgeMax(const Graph* graph) {
  if (graph == nullptr) graph = this->graph;
  auto it = minMaxEdge.find(graph->getId());
  return it != minMaxEdge.end() ? it->second.second : computeMinMaxEdge(graph).second;
}

// While every node holds the default, the default is both extremes of any
// graph, and no walk is needed.
template <typename Tnode, typename Tedge, typename Tprop>
std::pair<typename Tnode::RealType, typename Tnode::RealType>
MinMaxProperty<Tnode, Tedge, Tprop>::computeMinMaxNode(const Graph* graph) {
  if (graph == nullptr) graph = this->graph;
  std::pair<NodeRealType, NodeRealType> minMax(this->nodeDefaultValue, this->nodeDefaultValue);
  // The count covers the whole property, not just graph: a single non-default node anywhere makes
  // every graph be walked, even one whose nodes all hold the default. An empty graph therefore
  // gets the default twice without a walk, and _nodeMin twice with one.
  if (this->nodeProperties.numberOfNonDefaultValues() != 0)
    minMax =
        minmax_detail::walkExtremes(graph->allNodes(), this->nodeProperties, _nodeMin, _nodeMax);
  const unsigned int sgi = graph->getId();
  // One registration serves both maps, so an entry in either means that the property already
  // listens. The test must come before the assignment below, which would itself create the entry
  // and make the test fail.
  if (!minMaxNode.contains(sgi) && !minMaxEdge.contains(sgi)) graph->addListener(this);
  // Overwrites an existing entry, which is what lets a direct call refresh a range after values
  // have changed.
  return minMaxNode[sgi] = minMax;
}

template <typename Tnode, typename Tedge, typename Tprop>
std::pair<typename Tedge::RealType, typename Tedge::RealType>
MinMaxProperty<Tnode, Tedge, Tprop>::computeMinMaxEdge(const Graph* graph) {
  if (graph == nullptr) graph = this->graph;
  std::pair<EdgeRealType, EdgeRealType> minMax(this->edgeDefaultValue, this->edgeDefaultValue);
  if (this->edgeProperties.numberOfNonDefaultValues() != 0)
    minMax =
        minmax_detail::walkExtremes(graph->allEdges(), this->edgeProperties, _edgeMin, _edgeMax);
  const unsigned int sgi = graph->getId();
  // As on the node side, this has to run before the edge entry is stored, or a graph seen for the
  // first time would get no listener and its entry would never be dropped.
  if (!minMaxNode.contains(sgi) && !minMaxEdge.contains(sgi)) graph->addListener(this);
  return minMaxEdge[sgi] = minMax;
}

template <typename Tnode, typename Tedge, typename Tprop>
void MinMaxProperty<Tnode, Tedge, Tprop>::stopListening(const Graph* g) {
  // With needGraphListener set, the property's own graph keeps its listener while other graphs
  // still lose theirs.
  if (g != this->graph || !needGraphListener) g->removeListener(this);
}

// A graph that no longer exists below the property's graph cannot be
// reached, and needs no removal: its destruction detached the property.
template <typename Tnode, typename Tedge, typename Tprop>
template <typename Cleared, typename Other>
void MinMaxProperty<Tnode, Tedge, Tprop>::removeListenersAndClear(Cleared& cleared,
                                                                  const Other& other) {
  for (const auto& entry : cleared) {
    const unsigned int gi = entry.first;
    // The remaining entry in the other map still depends on this graph's events, so the listener
    // has to stay.
    if (other.contains(gi)) continue;
    // The maps hold ids rather than pointers, so a graph deleted since it was cached is looked up,
    // not dereferenced.
    const Graph* g = gi == this->graph->getId() ? this->graph : this->graph->descendantById(gi);
    if (g != nullptr) stopListening(g);
  }
  // Cleared in one go after the loop, since erasing entries inside it would invalidate the
  // iteration.
  cleared.clear();
}

template <typename Tnode, typename Tedge, typename Tprop>
void MinMaxProperty<Tnode, Tedge, Tprop>::removeListenersAndClearNodeMap() {
  removeListenersAndClear(minMaxNode, minMaxEdge);
}

template <typename Tnode, typename Tedge, typename Tprop>
void MinMaxProperty<Tnode, Tedge, Tprop>::removeListenersAndClearEdgeMap() {
  removeListenersAndClear(minMaxEdge, minMaxNode);
}

template <typename Tnode, typename Tedge, typename Tprop>
template <typename Extremes, typename Other, typename T>
void MinMaxProperty<Tnode, Tedge, Tprop>::dropIfExtreme(const Graph* graph, Extremes& extremes,
                                                        const Other& other, const T& value) {
  const unsigned int sgi = graph->getId();
  auto it = extremes.find(sgi);
  if (it == extremes.end()) return;
  // A value strictly inside the range leaves both extremes where they are.
  if (!(value == it->second.first) && !(value == it->second.second)) return;
  extremes.erase(it);
  // The erased iterator is no longer usable here, so the id saved above serves for the lookup. The
  // listener goes only when neither map holds the graph.
  if (!other.contains(sgi)) stopListening(graph);
}

template <typename Tnode, typename Tedge, typename Tprop>
void MinMaxProperty<Tnode, Tedge, Tprop>::treatEvent(const Event& ev) {
  const auto* graphEvent = dynamic_cast<const GraphEvent*>(&ev);
  if (graphEvent == nullptr) return;
  const Graph* graph = graphEvent->getGraph();
  switch (graphEvent->getType()) {
  case GraphEvent::VMR_ADD_NODE:
    // Edge entries stay, because a new node changes no edge value.
    removeListenersAndClearNodeMap();
    break;
  case GraphEvent::VMR_ADD_EDGE:
    removeListenersAndClearEdgeMap();
    break;
  case GraphEvent::VMR_DEL_NODE:
    // The value is read while the event is handled, so the event must arrive before the deleted
    // node's value is reset; otherwise the comparison with the cached extremes would use the wrong
    // value.
    dropIfExtreme(graph, minMaxNode, minMaxEdge, this->getNodeValue(graphEvent->getNode()));
    break;
  case GraphEvent::VMR_DEL_EDGE:
    // Same timing need as for nodes, with the maps swapped: the edge entry may go, and a node
    // entry keeps the listener.
    dropIfExtreme(graph, minMaxEdge, minMaxNode, this->getEdgeValue(graphEvent->getEdge()));
    break;
  // Other graph events leave both caches untouched.
  default:
    break;
  }
}

} // namespace vmr
