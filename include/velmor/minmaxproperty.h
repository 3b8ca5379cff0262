/// \file
/// A typed property that knows the minimum and maximum of its node values and
/// of its edge values over any graph, computed on demand and cached per graph.
///
/// \code
///  DoubleProperty colours(graph);          // a MinMaxProperty underneath
///  ...
///  double k = colours.getNodeMax(graph);   // walks the graph once
///  k = colours.getNodeMax(graph);          // answered from the cache
/// \endcode
///
/// The cache stays valid by listening to the graphs it holds entries for:
/// adding a node (edge) drops every node (edge) entry, deleting an element
/// drops the entry of its graph when the element held one of its extremes.
/// Value writes through the setters do not reach the cache: a caller that
/// changes values after a query recomputes with computeMinMaxNode/Edge.
#ifndef VELMOR_MINMAXPROPERTY_H
#define VELMOR_MINMAXPROPERTY_H

#include <string>
#include <unordered_map>
#include <utility>

#include <velmor/AbstractProperty.h>

namespace vmr {

class Event;
class Graph;

template <typename Tnode, typename Tedge, typename Tprop>
class MinMaxProperty : public AbstractProperty<Tnode, Tedge, Tprop> {
public:
  using NodeRealType = typename Tnode::RealType;
  using EdgeRealType = typename Tedge::RealType;

  /// The bounds start the running extremes of a walk: nodeMin is where the
  /// running maximum starts, nodeMax where the running minimum starts, and
  /// likewise for edges. So a walk that sees no node caches
  /// (nodeMin, nodeMin).
  MinMaxProperty(Graph* graph, const std::string& name, NodeRealType nodeMin, NodeRealType nodeMax,
                 EdgeRealType edgeMin, EdgeRealType edgeMax);
  /// The observer machinery detaches the property from the graphs it listens
  /// to, so no listener is removed here.
  ~MinMaxProperty() override = default;

  /// From the cache when it holds graph's entry, else computed and cached.
  /// A null graph is the property's graph.
  NodeRealType getNodeMin(const Graph* graph = nullptr);
  NodeRealType getNodeMax(const Graph* graph = nullptr);
  EdgeRealType getEdgeMin(const Graph* graph = nullptr);
  EdgeRealType getEdgeMax(const Graph* graph = nullptr);

  /// Walks graph (unless every element holds the default), caches the pair
  /// (min, max) and returns it. The property starts listening to graph when
  /// it held no entry for it on either side.
  std::pair<NodeRealType, NodeRealType> computeMinMaxNode(const Graph* graph = nullptr);
  std::pair<EdgeRealType, EdgeRealType> computeMinMaxEdge(const Graph* graph = nullptr);

  /// Drop every node (edge) entry, and stop listening to each graph that is
  /// left without an entry: the property's own graph unless
  /// needGraphListener is set, the others when they still exist below it.
  void removeListenersAndClearNodeMap();
  void removeListenersAndClearEdgeMap();

  void treatEvent(const Event& ev) override;

protected:
  std::unordered_map<unsigned int, std::pair<NodeRealType, NodeRealType>> minMaxNode;
  std::unordered_map<unsigned int, std::pair<EdgeRealType, EdgeRealType>> minMaxEdge;
  NodeRealType _nodeMin;
  NodeRealType _nodeMax;
  EdgeRealType _edgeMin;
  EdgeRealType _edgeMax;
  /// Set by a concrete property that listens to its own graph for reasons of
  /// its own: the cache then never removes that listener.
  bool needGraphListener = false;

private:
  /// Stops listening to g, unless g is the property's graph and
  /// needGraphListener is set.
  void stopListening(const Graph* g);
  /// Drops every entry of cleared; a graph left without an entry in other
  /// too is no longer listened to.
  template <typename Cleared, typename Other>
  void removeListenersAndClear(Cleared& cleared, const Other& other);
  /// After the deletion of element from graph, whose value is value: drops
  /// graph's entry in extremes when value is one of its extremes.
  template <typename Extremes, typename Other, typename T>
  void dropIfExtreme(const Graph* graph, Extremes& extremes, const Other& other, const T& value);
};

} // namespace vmr

#include <velmor/cxx/minmaxproperty.cxx>

#endif
