/// \file
/// The graph store: nodes, edges, sub-graphs, cyclic edge orders and the
/// properties registered on a graph.
#ifndef VELMOR_GRAPH_H
#define VELMOR_GRAPH_H

#include <string>
#include <utility>
#include <vector>

#include <velmor/GraphElements.h>
#include <velmor/GraphEvent.h>
#include <velmor/Iterator.h>
#include <velmor/Observable.h>

namespace vmr {

class DataSet;
class PluginProgress;
class PropertyInterface;

/// A root graph owns its sub-graphs and every property registered on it or
/// on them. Loops and parallel edges are allowed. Every iterator returned is
/// a new object that the caller deletes; it is valid until the graph changes.
/// Listeners receive a GraphEvent for each change, a deletion before the
/// element goes.
class Graph : public Observable {
public:
  ~Graph() override;

  Graph(const Graph&) = delete;
  Graph& operator=(const Graph&) = delete;

  /// The parent of a sub-graph; null for a root graph.
  virtual Graph* parentGraph() const;
  /// True when g lies strictly below this graph.
  virtual bool isAncestorOf(const Graph* g) const;
  /// The sub-graph, at any depth below this graph, whose getId() is id; null
  /// when there is none.
  virtual Graph* descendantById(unsigned int id) const;
  /// Swaps the source and target of e, in every graph that holds it.
  virtual void reverseEdge(const edge e);

  ///@{
  /// In the order of allNodes() / allEdges().
  virtual const std::vector<node>& nodeVector() const;
  virtual const std::vector<edge>& edgeVector() const;
  ///@}
  virtual Iterator<node>* allNodes() const;
  /// The other end of each incident edge, in the order of incidentEdges(n).
  virtual Iterator<node>* adjacentNodes(const node n) const;
  virtual Iterator<edge>* allEdges() const;
  /// Both directions, in n's cyclic (counter-clockwise) order; a loop
  /// appears twice.
  virtual Iterator<edge>* incidentEdges(const node n) const;
  /// What incidentEdges(n) yields, without an iterator: for walks over every
  /// node. Empty for a node the graph does not hold.
  const std::vector<edge>& incidentEdgeVector(const node n) const;
  /// Where e stands in incidentEdgeVector(n), its first occurrence for a
  /// loop; UINT_MAX when e is not around n in this graph.
  /// \complexity O(1).
  unsigned int placeAround(const edge e, const node n) const;
  ///@{
  /// The elements this graph holds.
  /// \complexity O(1).
  virtual unsigned int nodeCount() const;
  virtual unsigned int edgeCount() const;
  ///@}
  /// The number of edges incidentEdges(n) yields: a loop counts twice.
  /// \complexity O(1).
  virtual unsigned int degree(const node n) const;
  virtual node sourceOf(const edge e) const;
  virtual const std::pair<node, node>& endsOf(const edge e) const;
  /// For a loop, n itself.
  virtual node otherEnd(const edge e, const node n) const;
  /// \complexity O(1).
  virtual bool containsNode(const node n) const;
  /// \complexity O(1).
  virtual bool containsEdge(const edge e) const;

  /// The graph takes p. Returns false, and leaves p to the caller, when a
  /// local property of that name already exists.
  virtual bool registerLocalProperty(const std::string& name, PropertyInterface* p);
  /// The local property of that name, else the nearest ancestor's; null when
  /// none is visible.
  /// \complexity Linear in the properties of this graph and its ancestors.
  virtual PropertyInterface* propertyNamed(const std::string& name) const;
  virtual bool hasProperty(const std::string& name) const;
  virtual bool hasLocalProperty(const std::string& name) const;

  /// Unique among the graphs of the process; indexes per-graph caches.
  unsigned int getId() const { return id; }
  const std::string& getName() const { return graphName; }
  /// The graph at the top of this one's lineage; itself for a root graph.
  Graph* getRoot() const;

  ///@{
  /// A node or edge created on a sub-graph is created in every ancestor too.
  /// \complexity O(1) amortised on each graph from the root down to this one.
  node addNode();
  edge addEdge(const node source, const node target);
  ///@}
  ///@{
  /// On a sub-graph: adds an element of the parent graph (an edge brings its
  /// ends along).
  void addNode(const node n);
  void addEdge(const edge e);
  ///@}
  ///@{
  /// Removes n's edges first. On a root graph the element ceases to exist;
  /// on a sub-graph it leaves that sub-graph and those below it.
  /// \complexity O(1) on each graph that loses the element, apart from the
  ///             cyclic orders of the removed edges' ends and one erase per
  ///             property.
  void delNode(const node n);
  void delEdge(const edge e);
  ///@}
  ///@{
  /// The ends of e as the graph holds them after any reversal.
  node source(const edge e) const;
  node target(const edge e) const;
  ///@}

  /// A new empty sub-graph of this graph, owned by it.
  Graph* addSubGraph(const std::string& name = "");
  const std::vector<Graph*>& subGraphs() const;

  /// Sets the counter-clockwise order of n's incident edges. A new edge goes
  /// to the end of both ends' orders.
  /// \param n a node of this graph.
  /// \param order the new cyclic order of n's edges.
  /// \pre order is a permutation of what incidentEdges(n) yields; otherwise
  ///      nothing changes and a line goes to error().
  void setEdgeOrder(const node n, const std::vector<edge>& order);

  /// The names of the properties registered on this graph itself.
  std::vector<std::string> localPropertyNames() const;

  /// The property named name, seen from this graph, as a T; created as a
  /// local property when no property of that name is visible. Null when the
  /// visible one is not a T.
  template <typename T> T* getProperty(const std::string& name);
  /// The same, among this graph's own properties only.
  template <typename T> T* getLocalProperty(const std::string& name);

  /// Runs the property algorithm registered under that name on this graph.
  /// \param algorithm the name the plug-in is registered under.
  /// \param result the property the algorithm writes.
  /// \param errorMessage why the run did not happen or failed.
  /// \param progress told of the run's steps; may stop it.
  /// \param parameters the algorithm's parameters; see LayoutAlgorithm for
  ///        what a missing set means to a layout.
  /// \return false, with errorMessage filled, when the name is unknown, the
  ///         result's type does not fit the algorithm, or the algorithm
  ///         refuses or fails.
  bool applyPropertyAlgorithm(const std::string& algorithm, PropertyInterface* result,
                              std::string& errorMessage, PluginProgress* progress = nullptr,
                              DataSet* parameters = nullptr);

private:
  friend Graph* newGraph();
  friend class PropertyInterface;
  Graph(Graph* parent, const std::string& name);

  /// Called when a property is destroyed: drops it from the graph it is
  /// registered on, if any.
  static void forgetProperty(const PropertyInterface* p);

  void notifyNode(GraphEvent::GraphEventType type, const node n);
  void notifyEdge(GraphEvent::GraphEventType type, const edge e);
  /// Adds a new element to the root, then to each graph down to this one.
  void createInLineage(const node n);
  void createInLineage(const edge e);
  void attachNode(const node n);
  void attachEdge(const edge e);
  void detachNode(const node n);
  void detachEdge(const edge e);
  /// Removes the element from the sub-graphs below that hold it, then from
  /// this graph, each sending its event before the element goes.
  void removeNode(const node n);
  void removeEdge(const edge e);
  /// Every property of this graph and of the graphs below it.
  void eraseFromProperties(const node n);
  void eraseFromProperties(const edge e);
  void notifyReversed(const edge e);
  /// Sets the places of the edges around n after its order.
  void placeEdgesAround(const node n);
  PropertyInterface* localProperty(const std::string& name) const;

  Graph* parent;
  Graph* root;
  std::string graphName;
  unsigned int id;
  /// Filled on the root only: the ends of every edge ever created, indexed by
  /// edge id, and the number of node ids handed out. Ids are never reused.
  std::vector<std::pair<node, node>> edgeEnds;
  unsigned int nodeIdCount = 0;

  std::vector<Graph*> subgraphs;
  /// Deleting an element moves the last one into its place, so that every
  /// update is O(1) apart from the cyclic orders of the deleted edge's ends.
  std::vector<node> nodes;
  std::vector<unsigned int> nodePosition; ///< node id -> index in nodes, or UINT_MAX
  std::vector<edge> edges;
  std::vector<unsigned int> edgePosition;   ///< edge id -> index in edges, or UINT_MAX
  std::vector<std::vector<edge>> incidence; ///< node id -> cyclic order of its edges
  /// Edge id -> its places in the orders of its two ends: first around the
  /// end of lower id, then around the other (a loop: both occurrences, in
  /// order). Keyed by id rather than by source so that reversing an edge
  /// leaves them true.
  std::vector<std::pair<unsigned int, unsigned int>> places;
  std::vector<std::pair<std::string, PropertyInterface*>> properties;
};

/// A new empty root graph, owned by the caller: deleting it frees its
/// sub-graphs and properties.
Graph* newGraph();

} // namespace vmr

#include <velmor/cxx/Graph.cxx>

#endif
