/*
 * Stores a hierarchy of graphs in which each sub-graph holds part of its parent's nodes and edges.
 * The root hands out the ids and stores the edge ends, while each graph keeps its own element
 * vectors, id-to-index maps, edge orders and properties. Additions run from the root down and
 * removals from the deepest sub-graph up, which keeps each sub-graph within its parent; each graph
 * sends its own event on the way. An edge's index in the orders around its two ends is cached in
 * places, so whatever edits incidence must bring places up to date.
 */
#include <velmor/Graph.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <unordered_map>

#include <velmor/Diagnostics.h>
#include <velmor/PropertyInterface.h>

namespace vmr {

namespace {

// Counts across all hierarchies; atomic, so that graphs created on several threads still get
// distinct ids.
std::atomic<unsigned int> graphIdCount{0};

// Which graph holds each registered property, so that a property deleted by
// its user can leave that graph without reading a graph that may be gone.
// Never destroyed: properties may die during the static destruction of other
// libraries.
struct PropertyRegistry {
  std::mutex mutex;
  std::unordered_map<const PropertyInterface*, Graph*> owner;
};

PropertyRegistry& registry() {
  static PropertyRegistry* instance = new PropertyRegistry;
  return *instance;
}

// The iterators read the live graph through the containers themselves, so
// that they stay memory-safe when the graph changes; what they yield after a
// change is then unspecified.
template <typename T> class ElementIterator : public Iterator<T> {
public:
  explicit ElementIterator(const std::vector<T>& elements) : elements(elements) {}
  // The index is not checked, so hasNext() must have returned true first.
  T next() override { return elements[i++]; }
  bool hasNext() override { return i < elements.size(); }

private:
  const std::vector<T>& elements;
  size_t i = 0;
};

// Looks up incidence[n.id] anew on each call instead of keeping a reference to it, since adding a
// node may resize the outer vector and move the inner ones.
class IncidentEdgeIterator : public Iterator<edge> {
public:
  IncidentEdgeIterator(const std::vector<std::vector<edge>>& incidence, const node n)
      : incidence(incidence), n(n) {}
  edge next() override { return incidence[n.id][i++]; }
  bool hasNext() override { return n.id < incidence.size() && i < incidence[n.id].size(); }

private:
  const std::vector<std::vector<edge>>& incidence;
  const node n;
  size_t i = 0;
};

// Yields one node for each entry in the order around n, so a neighbour joined by two parallel
// edges comes twice, and a loop, listed twice, yields n itself twice.
class AdjacentNodeIterator : public Iterator<node> {
public:
  AdjacentNodeIterator(const Graph& graph, const std::vector<std::vector<edge>>& incidence,
                       const node n)
      : graph(graph), incident(incidence, n), n(n) {}
  node next() override { return graph.otherEnd(incident.next(), n); }
  bool hasNext() override { return incident.hasNext(); }

private:
  const Graph& graph;
  IncidentEdgeIterator incident;
  const node n;
};

// position maps an element id to its index in the element vector, UINT_MAX
// for an element the graph does not hold.
bool holds(const std::vector<unsigned int>& position, const unsigned int id) {
  return id < position.size() && position[id] != UINT_MAX;
}

// The element must not be held yet, or it would be listed twice. Ids in a sub-graph can have gaps,
// which the resize fills with UINT_MAX: adding id 5 to an empty graph gives position six entries,
// with position[5] = 0.
template <typename T>
void append(std::vector<T>& elements, std::vector<unsigned int>& position, const T elt) {
  if (elt.id >= position.size()) position.resize(elt.id + 1, UINT_MAX);
  position[elt.id] = elements.size();
  elements.push_back(elt);
}

// Removes in constant time by moving the last element into the hole, so the element order changes:
// taking 4 out of [4, 7, 9] leaves [9, 7] with position[9] = 0. The element must be held, as its
// position is used unchecked.
template <typename T>
void removeSwappingLast(std::vector<T>& elements, std::vector<unsigned int>& position,
                        const T elt) {
  const unsigned int i = position[elt.id];
  const T last = elements.back();
  elements[i] = last;
  position[last.id] = i;
  elements.pop_back();
  // Must come last: when elt is itself the last element, the assignment to position[last.id] has
  // just marked it as held.
  position[elt.id] = UINT_MAX;
}

// Whether b holds the edges of a, each as often. Quadratic but without
// copies for the few edges most nodes have, by sorted copies otherwise.
bool sameEdges(const std::vector<edge>& a, const std::vector<edge>& b) {
  // Besides being quick, this guards std::is_permutation, which is given no end for b and reads as
  // many elements from it as a has.
  if (a.size() != b.size()) return false;
  if (a.size() <= 32) return std::is_permutation(a.begin(), a.end(), b.begin());
  std::vector<edge> sortedA = a, sortedB = b;
  std::sort(sortedA.begin(), sortedA.end());
  std::sort(sortedB.begin(), sortedB.end());
  return sortedA == sortedB;
}

} // namespace

// Links upwards only; addSubGraph enters the new graph in its parent's list.
Graph::Graph(Graph* parent, const std::string& name)
    : parent(parent), root(parent == nullptr ? this : parent->root), graphName(name),
      id(graphIdCount++) {}

Graph* newGraph() {
  return new Graph(nullptr, "");
}

Graph::~Graph() {
  // Emptied first, so that the sub-graphs' destructors find nothing to
  // unlink from here.
  const std::vector<Graph*> children = std::move(subgraphs);
  subgraphs.clear();
  for (Graph* sg : children)
    delete sg;

  // The list and the registry entries go before the properties do, so a forgetProperty call made
  // during the deletes finds no entry and returns. The lock is released before them too, because
  // forgetProperty takes the same non-recursive mutex.
  const auto owned = std::move(properties);
  properties.clear();
  {
    PropertyRegistry& reg = registry();
    std::lock_guard lock(reg.mutex);
    for (const auto& entry : owned)
      reg.owner.erase(entry.second);
  }
  for (const auto& entry : owned)
    delete entry.second;

  if (parent != nullptr) std::erase(parent->subgraphs, this);
}

Graph* Graph::parentGraph() const {
  return parent;
}

// Starts at g's parent, so a graph is not its own ancestor; null gives false.
bool Graph::isAncestorOf(const Graph* g) const {
  for (const Graph* up = g == nullptr ? nullptr : g->parent; up != nullptr; up = up->parent)
    if (up == this) return true;
  return false;
}

// Searches depth first below this graph, whose own id is not compared; null when no descendant
// matches.
Graph* Graph::descendantById(unsigned int id) const {
  for (Graph* sg : subgraphs) {
    if (sg->id == id) return sg;
    if (Graph* found = sg->descendantById(id)) return found;
  }
  return nullptr;
}

void Graph::reverseEdge(const edge e) {
  if (!containsEdge(e)) {
    error() << "reverseEdge: edge " << e.id << " is not in graph " << id << std::endl;
    return;
  }
  // The ends are stored once, at the root, so the swap holds for the whole hierarchy and the
  // notification starts there even when a sub-graph was asked. The cached places stay valid,
  // because they are keyed by lower and higher end id, not by source and target.
  std::pair<node, node>& ends = root->edgeEnds[e.id];
  std::swap(ends.first, ends.second);
  root->notifyReversed(e);
}

void Graph::notifyReversed(const edge e) {
  notifyEdge(GraphEvent::VMR_REVERSE_EDGE, e);
  // By index: a listener may add sub-graphs.
  for (size_t i = 0; i < subgraphs.size(); ++i)
    if (subgraphs[i]->containsEdge(e)) subgraphs[i]->notifyReversed(e);
}

const std::vector<node>& Graph::nodeVector() const {
  return nodes;
}
const std::vector<edge>& Graph::edgeVector() const {
  return edges;
}

Iterator<node>* Graph::allNodes() const {
  return new ElementIterator<node>(nodes);
}

Iterator<node>* Graph::adjacentNodes(const node n) const {
  return new AdjacentNodeIterator(*this, incidence, n);
}

Iterator<edge>* Graph::allEdges() const {
  return new ElementIterator<edge>(edges);
}

Iterator<edge>* Graph::incidentEdges(const node n) const {
  return new IncidentEdgeIterator(incidence, n);
}

const std::vector<edge>& Graph::incidentEdgeVector(const node n) const {
  // Static because a reference to it is returned; it serves ids beyond the incidence table.
  static const std::vector<edge> none;
  return n.id < incidence.size() ? incidence[n.id] : none;
}

// Index of e in the order around n, or UINT_MAX when this graph lacks e or n is not one of its
// ends. The pair in places has the index around the end of lower id first: for an edge from node 7
// to node 3, first belongs to 3 and second to 7. A loop gives its first occurrence.
unsigned int Graph::placeAround(const edge e, const node n) const {
  if (!containsEdge(e)) return UINT_MAX;
  const std::pair<node, node>& ends = endsOf(e);
  if (ends.first != n && ends.second != n) return UINT_MAX;
  const std::pair<unsigned int, unsigned int>& place = places[e.id];
  return n.id == std::min(ends.first.id, ends.second.id) ? place.first : place.second;
}

// Recomputes the cached indices from the current order around n, in time linear in its degree. For
// an edge that is no loop only n's half of the pair is written, so the half for the other end
// stays valid, and two threads can order the two ends at once.
void Graph::placeEdgesAround(const node n) {
  const std::vector<edge>& order = incidence[n.id];
  for (unsigned int k = 0; k < order.size(); ++k) {
    const std::pair<node, node>& ends = endsOf(order[k]);
    std::pair<unsigned int, unsigned int>& place = places[order[k].id];
    // A loop at indices 1 and 4 whose old pair is {x, y} becomes {y, 1} at the first occurrence
    // and {1, 4} at the second.
    if (ends.first == ends.second)
      // The second occurrence moves the first one's place along.
      place = {place.second, k};
    else if (n.id == std::min(ends.first.id, ends.second.id))
      place.first = k;
    else
      place.second = k;
  }
}

unsigned int Graph::nodeCount() const {
  return nodes.size();
}
unsigned int Graph::edgeCount() const {
  return edges.size();
}

// A loop counts twice, as it stands twice in the order; a node the graph does not hold has degree
// 0.
unsigned int Graph::degree(const node n) const {
  return n.id < incidence.size() ? incidence[n.id].size() : 0;
}

node Graph::sourceOf(const edge e) const {
  return endsOf(e).first;
}

// Answers from the root for whichever graph is asked, so it also knows edges this graph does not
// hold. detachEdge relies on that, as it reads the ends after e has left the edge vector. An id
// out of range gives a pair of default nodes.
const std::pair<node, node>& Graph::endsOf(const edge e) const {
  static const std::pair<node, node> none;
  return e.id < root->edgeEnds.size() ? root->edgeEnds[e.id] : none;
}

// Does not check that n is an end of e; if it is not, the source is returned.
node Graph::otherEnd(const edge e, const node n) const {
  const std::pair<node, node>& ends = endsOf(e);
  return ends.first == n ? ends.second : ends.first;
}

bool Graph::containsNode(const node n) const {
  return holds(nodePosition, n.id);
}
bool Graph::containsEdge(const edge e) const {
  return holds(edgePosition, e.id);
}

// On success the graph owns p and deletes it in its destructor. A property belongs to one graph
// under one name, and a name to one property per graph; null, a taken name or a property
// registered elsewhere or under another name gives false and changes nothing.
bool Graph::registerLocalProperty(const std::string& name, PropertyInterface* p) {
  if (p == nullptr) return false;
  PropertyRegistry& reg = registry();
  std::lock_guard lock(reg.mutex);
  const auto known = reg.owner.find(p);
  if (known != reg.owner.end()) {
    // A property registering itself on construction is registered again by
    // the lookup that created it.
    if (known->second == this && localProperty(name) == p) return true;
    error() << "registerLocalProperty: the property is already registered on graph "
            << known->second->id << std::endl;
    return false;
  }
  if (localProperty(name) != nullptr) return false;
  properties.emplace_back(name, p);
  reg.owner.emplace(p, this);
  return true;
}

// Finds the graph through the registry and compares p only as a pointer, without reading or
// deleting the property. An unregistered pointer is ignored.
void Graph::forgetProperty(const PropertyInterface* p) {
  PropertyRegistry& reg = registry();
  std::lock_guard lock(reg.mutex);
  const auto known = reg.owner.find(p);
  if (known == reg.owner.end()) return;
  std::erase_if(
      known->second->properties,
      [p](const std::pair<std::string, PropertyInterface*>& entry) { return entry.second == p; });
  reg.owner.erase(known);
}

PropertyInterface* Graph::localProperty(const std::string& name) const {
  for (const auto& [propertyName, p] : properties)
    if (propertyName == name) return p;
  return nullptr;
}

// The nearest graph on the way up wins, so a local property hides one of the same name in an
// ancestor.
PropertyInterface* Graph::propertyNamed(const std::string& name) const {
  for (const Graph* g = this; g != nullptr; g = g->parent)
    if (PropertyInterface* p = g->localProperty(name)) return p;
  return nullptr;
}

bool Graph::hasProperty(const std::string& name) const {
  return propertyNamed(name) != nullptr;
}

bool Graph::hasLocalProperty(const std::string& name) const {
  return localProperty(name) != nullptr;
}

Graph* Graph::getRoot() const {
  return root;
}

node Graph::addNode() {
  // Drawn from the root's counter, so the node has the same id in each graph that holds it and no
  // other node of the hierarchy shares it.
  const node n(root->nodeIdCount++);
  createInLineage(n);
  return n;
}

// Both ends must be in this graph, and hence in its ancestors, before anything is stored;
// otherwise an invalid edge is returned and no id is used up.
edge Graph::addEdge(const node source, const node target) {
  for (const node end : {source, target})
    if (!containsNode(end)) {
      error() << "addEdge: node " << end.id << " is not in graph " << id << std::endl;
      return edge();
    }
  // The id is the index its ends are about to get: with five pairs stored, the new edge is 5. The
  // pair must be stored before createInLineage, since attachEdge reads it to find the two orders
  // to extend.
  const edge e(root->edgeEnds.size());
  root->edgeEnds.emplace_back(source, target);
  createInLineage(e);
  return e;
}

// Recurses before attaching, so the root takes the node first and a listener of any graph finds it
// already in the ancestors. Sibling sub-graphs do not receive it.
void Graph::createInLineage(const node n) {
  if (parent != nullptr) parent->createInLineage(n);
  attachNode(n);
  notifyNode(GraphEvent::VMR_ADD_NODE, n);
}

void Graph::createInLineage(const edge e) {
  if (parent != nullptr) parent->createInLineage(e);
  attachEdge(e);
  notifyEdge(GraphEvent::VMR_ADD_EDGE, e);
}

// Takes in a node that the direct parent already holds; one known only further up is refused. A
// node already here is left alone, without an event.
void Graph::addNode(const node n) {
  if (containsNode(n)) return;
  if (parent == nullptr || !parent->containsNode(n)) {
    error() << "addNode: node " << n.id << " is not in the parent of graph " << id << std::endl;
    return;
  }
  attachNode(n);
  notifyNode(GraphEvent::VMR_ADD_NODE, n);
}

void Graph::addEdge(const edge e) {
  if (containsEdge(e)) return;
  if (parent == nullptr || !parent->containsEdge(e)) {
    error() << "addEdge: edge " << e.id << " is not in the parent of graph " << id << std::endl;
    return;
  }
  // A copy, since addNode sends events and a listener that creates an edge may reallocate the
  // stored ends. The nodes go in before the edge because attachEdge indexes incidence by their
  // ids.
  const std::pair<node, node> ends = endsOf(e);
  addNode(ends.first);
  addNode(ends.second);
  attachEdge(e);
  notifyEdge(GraphEvent::VMR_ADD_EDGE, e);
}

void Graph::attachNode(const node n) {
  append(nodes, nodePosition, n);
  // Indexed by node id, not by position: a sub-graph whose first node is 9 gets ten slots, nine of
  // them empty.
  if (n.id >= incidence.size()) incidence.resize(n.id + 1);
}

// Each place is read right after its own push, so a loop, pushed twice into one vector, gets two
// places: 3 and 4 when the order held three entries. The pair is then stored with the end of lower
// id first, as placeAround expects.
void Graph::attachEdge(const edge e) {
  append(edges, edgePosition, e);
  const std::pair<node, node>& ends = endsOf(e);
  std::vector<edge>& atSource = incidence[ends.first.id];
  atSource.push_back(e);
  const unsigned int sourcePlace = atSource.size() - 1;
  std::vector<edge>& atTarget = incidence[ends.second.id];
  atTarget.push_back(e);
  const unsigned int targetPlace = atTarget.size() - 1;
  if (e.id >= places.size()) places.resize(e.id + 1);
  places[e.id] = ends.first.id <= ends.second.id ? std::make_pair(sourcePlace, targetPlace)
                                                 : std::make_pair(targetPlace, sourcePlace);
}

void Graph::detachNode(const node n) {
  removeSwappingLast(nodes, nodePosition, n);
  // Swapping with an empty vector releases the memory, which clear() would not. The node's edges
  // must be detached already, or their other ends would still list them.
  std::vector<edge>().swap(incidence[n.id]);
}

void Graph::detachEdge(const edge e) {
  removeSwappingLast(edges, edgePosition, e);
  const std::pair<node, node>& ends = endsOf(e);
  // Takes out both occurrences of a loop at once, hence the test before the second end is treated.
  // The edges behind the gap move down, so the places around each end are recomputed.
  std::erase(incidence[ends.first.id], e);
  placeEdgesAround(ends.first);
  if (ends.second != ends.first) {
    std::erase(incidence[ends.second.id], e);
    placeEdgesAround(ends.second);
  }
}

// Removes n and its incident edges from this graph and its descendants; ancestors keep them.
void Graph::delNode(const node n) {
  if (!containsNode(n)) {
    error() << "delNode: node " << n.id << " is not in graph " << id << std::endl;
    return;
  }
  removeNode(n);
}

void Graph::delEdge(const edge e) {
  if (!containsEdge(e)) {
    error() << "delEdge: edge " << e.id << " is not in graph " << id << std::endl;
    return;
  }
  removeEdge(e);
}

void Graph::removeNode(const node n) {
  // A copy: each removal edits the order, and a loop occurs in it twice.
  const std::vector<edge> incident = incidence[n.id];
  for (const edge e : incident)
    if (containsEdge(e)) removeEdge(e);
  for (size_t i = 0; i < subgraphs.size(); ++i)
    if (subgraphs[i]->containsNode(n)) subgraphs[i]->removeNode(n);
  // Sent while n is still held and its values still exist, so listeners can look them up; its
  // edges are already gone.
  notifyNode(GraphEvent::VMR_DEL_NODE, n);
  // Only removal from the root ends the element's life. Taken out of a sub-graph, it still exists
  // above and its property values stay.
  if (parent == nullptr) eraseFromProperties(n);
  detachNode(n);
}

void Graph::removeEdge(const edge e) {
  for (size_t i = 0; i < subgraphs.size(); ++i)
    if (subgraphs[i]->containsEdge(e)) subgraphs[i]->removeEdge(e);
  notifyEdge(GraphEvent::VMR_DEL_EDGE, e);
  if (parent == nullptr) eraseFromProperties(e);
  detachEdge(e);
}

// The sub-graphs have already dropped n by now, so containsNode could not tell which of them to
// visit, and each one is asked.
void Graph::eraseFromProperties(const node n) {
  for (const auto& entry : properties)
    entry.second->erase(n);
  for (Graph* sg : subgraphs)
    sg->eraseFromProperties(n);
}

void Graph::eraseFromProperties(const edge e) {
  for (const auto& entry : properties)
    entry.second->erase(e);
  for (Graph* sg : subgraphs)
    sg->eraseFromProperties(e);
}

node Graph::source(const edge e) const {
  return endsOf(e).first;
}
node Graph::target(const edge e) const {
  return endsOf(e).second;
}

// The new graph starts empty and belongs to this one, whose destructor deletes it. No event is
// sent.
Graph* Graph::addSubGraph(const std::string& name) {
  Graph* sg = new Graph(this, name);
  subgraphs.push_back(sg);
  return sg;
}

const std::vector<Graph*>& Graph::subGraphs() const {
  return subgraphs;
}

// Accepts only a rearrangement of the present order, in which a loop must appear twice. Sub-graphs
// keep their own orders. computeEmbedding calls this for different nodes in parallel, so it must
// write nothing beyond n's order and n's places.
void Graph::setEdgeOrder(const node n, const std::vector<edge>& order) {
  if (!containsNode(n)) {
    error() << "setEdgeOrder: node " << n.id << " is not in graph " << id << std::endl;
    return;
  }
  if (!sameEdges(incidence[n.id], order)) {
    error() << "setEdgeOrder: the order given for node " << n.id
            << " is not a permutation of its incident edges in graph " << id << std::endl;
    return;
  }
  incidence[n.id] = order;
  placeEdgesAround(n);
}

std::vector<std::string> Graph::localPropertyNames() const {
  std::vector<std::string> names;
  names.reserve(properties.size());
  for (const auto& entry : properties)
    names.push_back(entry.first);
  return names;
}

void Graph::notifyNode(GraphEvent::GraphEventType type, const node n) {
  sendEvent(GraphEvent(*this, type, n));
}

void Graph::notifyEdge(GraphEvent::GraphEventType type, const edge e) {
  sendEvent(GraphEvent(*this, type, e));
}

} // namespace vmr
