// The typed property template; included at the end of AbstractProperty.h.
#include <cstdlib>
#include <istream>
#include <ostream>
#include <typeinfo>
#include <vector>

#include <velmor/Diagnostics.h>
#include <velmor/ForEach.h>
#include <velmor/Graph.h>
#include <velmor/GraphIterator.h>

namespace vmr {

// Helpers shared by the node and edge sides, which differ only in the
// container, the default field and the element type they work on.
namespace property_detail {

// Parses inV with the traits' text conversion and, on success only, hands
// the value to apply.
template <typename Traits, typename Apply> bool parseThen(const std::string& inV, Apply apply) {
  // Starts from the traits' default so that fromString has a complete value to fill. Because v is
  // a local, the reference that apply receives never points into the container it is about to
  // change.
  typename Traits::RealType v = Traits::defaultValue();
  // A failed parse returns before apply runs, so the string setters below leave the property
  // untouched and send no notification when they return false.
  if (!Traits::fromString(v, inV)) return false;
  apply(v);
  return true;
}

// Three-way result for sorting: -1, 0 or 1, using only < and == of the type. For the sizes (1,2,0)
// and (1,3,0) the first components tie and 2 < 3 gives -1. A pair that is neither less nor equal,
// such as a double NaN against any number, gives 1.
template <typename T> int compareValues(const T& a, const T& b) {
  if (a < b) return -1;
  return a == b ? 0 : 1;
}

// Switches the default of values to v while every element keeps the value
// it reads: those that read the old default store it as their own, those
// that stored v become default-valued. Written straight to the container,
// after collecting, so that the default changes once.
template <typename T, typename Element>
void keepValuesAcrossDefault(MutableContainer<T>& values, T& defaultValue, const T& v,
                             const std::vector<Element>& elements) {
  // An unchanged default needs no work, and returning here also means that old and v differ below,
  // so an element can land in only one of the two lists.
  if (v == defaultValue) return;
  // A copy, because defaultValue is overwritten before old is written back to the elements in
  // heldOld.
  const T old = defaultValue;
  // Example with default 0 and elements 1, 2, 3 reading 0, 5, 7, switched to default 5: heldOld is
  // {1} and heldNew is {2}. Afterwards 1 stores 0 as its own value, 2 reads 5 as the default, and
  // 3 is not touched and still reads 7.
  std::vector<Element> heldOld, heldNew;
  for (const Element e : elements) {
    // For types stored on the heap this is a reference into the container, so it is used only
    // within this pass, which changes nothing.
    typename StoredType<T>::ReturnedConstValue value = values.get(e.id);
    if (value == old)
      heldOld.push_back(e);
    else if (value == v)
      heldNew.push_back(e);
  }
  // The field and the container's default must stay equal: the getters and erase read the field,
  // while lookups of unset elements go to the container. Both therefore change together, before
  // the held elements are rewritten.
  defaultValue = v;
  values.setDefault(v);
  for (const Element e : heldOld)
    values.set(e.id, old);
  // These elements already read v. Setting them again under the new default turns them from
  // elements with a value of their own into default-valued ones.
  for (const Element e : heldNew)
    values.set(e.id, v);
}

// Into a temporary first, so that a short stream leaves the default as it
// was.
template <typename Traits>
bool readDefault(std::istream& iss, MutableContainer<typename Traits::RealType>& values,
                 typename Traits::RealType& defaultValue) {
  // The value is read completely before anything is changed; on failure both the field and the
  // container keep their contents.
  typename Traits::RealType v = Traits::defaultValue();
  if (!Traits::readb(iss, v)) return false;
  defaultValue = v;
  // Resets every element to the new default, so a loader has to read the default before the
  // individual values; the other order would lose them. No observer is notified on this path.
  values.setAll(defaultValue);
  return true;
}

// Reads one element's value straight into the container, without the notifications that
// setNodeValue and setEdgeValue send. On a failed read the element keeps its value.
template <typename Traits>
bool readValue(std::istream& iss, MutableContainer<typename Traits::RealType>& values,
               unsigned int id) {
  typename Traits::RealType v = Traits::defaultValue();
  if (!Traits::readb(iss, v)) return false;
  values.set(id, v);
  return true;
}

// Null means that the element is default-valued; otherwise the result is a new object which the
// caller has to delete.
template <typename T>
DataMem* nonDefaultDataMem(const MutableContainer<T>& values, unsigned int id) {
  bool notDefault = false;
  // The const reference fits both storage families: it extends the life of the copy returned for
  // in-place types and binds directly to the stored object for heap types.
  const T& value = values.get(id, notDefault);
  return notDefault ? new TypedValueContainer<T>(value) : nullptr;
}

// Counts by walking the iterator to its end, so the time grows with the number of elements and the
// iterator has nothing left to give afterwards.
template <typename T> unsigned int countAndDelete(Iterator<T>* it) {
  unsigned int count = 0;
  T element;
  forEach (element, it) {
    ++count;
  }
  return count;
}

} // namespace property_detail

// The inherited members are assigned in the body through this->, since they belong to a base that
// depends on the template parameter and cannot be initialised by name in the list. Both containers
// are then filled from the default fields, which establishes the rule that field and container
// default agree. sg may be null; operator= then adopts the graph of its source.
template <class Tnode, class Tedge, class Tprop>
AbstractProperty<Tnode, Tedge, Tprop>::AbstractProperty(Graph* sg, const std::string& n)
    : nodeDefaultValue(Tnode::defaultValue()), edgeDefaultValue(Tedge::defaultValue()) {
  this->graph = sg;
  this->name = n;
  nodeProperties.setAll(nodeDefaultValue);
  edgeProperties.setAll(edgeDefaultValue);
  this->metaValueCalculator = nullptr;
}

// Puts the element back to the current default through setNodeValue, so observers are told as for
// any other change.
template <class Tnode, class Tedge, class Tprop>
void AbstractProperty<Tnode, Tedge, Tprop>::erase(const node n) {
  setNodeValue(n, nodeDefaultValue);
}

template <class Tnode, class Tedge, class Tprop>
void AbstractProperty<Tnode, Tedge, Tprop>::erase(const edge e) {
  setEdgeValue(e, edgeDefaultValue);
}

// Copies one node's value from property, which must be of this same class. The result is false,
// with nothing written, when property is null or of another class, or when ifNotDefault is set and
// the source only reads its default.
template <class Tnode, class Tedge, class Tprop>
bool AbstractProperty<Tnode, Tedge, Tprop>::copy(const node destination, const node source,
                                                 PropertyInterface* property, bool ifNotDefault) {
  // dynamic_cast gives null for a null pointer as well as for a foreign class, so one test covers
  // both.
  auto* other = dynamic_cast<AbstractProperty*>(property);
  if (other == nullptr) return false;
  bool notDefault = false;
  // A copy, since the source may be this very property.
  const typename Tnode::RealType value = other->nodeProperties.get(source.id, notDefault);
  // Without ifNotDefault a default is copied like any value: if the source reads its default 3 and
  // this property's default is 0, destination becomes 3.
  if (ifNotDefault && !notDefault) return false;
  setNodeValue(destination, value);
  return true;
}

// Edge counterpart of the node copy, with the same conditions for returning false.
template <class Tnode, class Tedge, class Tprop>
bool AbstractProperty<Tnode, Tedge, Tprop>::copy(const edge destination, const edge source,
                                                 PropertyInterface* property, bool ifNotDefault) {
  auto* other = dynamic_cast<AbstractProperty*>(property);
  if (other == nullptr) return false;
  bool notDefault = false;
  // Held by value for the same reason as on the node side: setting destination may change the
  // container that the source value lives in.
  const typename Tedge::RealType value = other->edgeProperties.get(source.id, notDefault);
  if (ifNotDefault && !notDefault) return false;
  setEdgeValue(destination, value);
  return true;
}

// Copies a whole property through operator=. A null pointer or a property of another class is
// ignored without any report.
template <class Tnode, class Tedge, class Tprop>
void AbstractProperty<Tnode, Tedge, Tprop>::copy(PropertyInterface* property) {
  auto* other = dynamic_cast<AbstractProperty*>(property);
  if (other != nullptr) *this = *other;
}

// An element without a value of its own yields the text of the default.
template <class Tnode, class Tedge, class Tprop>
std::string AbstractProperty<Tnode, Tedge, Tprop>::getNodeStringValue(const node n) const {
  return Tnode::toString(getNodeValue(n));
}

template <class Tnode, class Tedge, class Tprop>
std::string AbstractProperty<Tnode, Tedge, Tprop>::getEdgeStringValue(const edge e) const {
  return Tedge::toString(getEdgeValue(e));
}

// Returns whether inV could be parsed. The new value goes through setNodeValue, so observers see
// an ordinary change.
template <class Tnode, class Tedge, class Tprop>
bool AbstractProperty<Tnode, Tedge, Tprop>::setNodeStringValue(const node n,
                                                               const std::string& inV) {
  return property_detail::parseThen<Tnode>(inV, [&](NodeValue v) { setNodeValue(n, v); });
}

template <class Tnode, class Tedge, class Tprop>
bool AbstractProperty<Tnode, Tedge, Tprop>::setEdgeStringValue(const edge e,
                                                               const std::string& inV) {
  return property_detail::parseThen<Tedge>(inV, [&](EdgeValue v) { setEdgeValue(e, v); });
}

template <class Tnode, class Tedge, class Tprop>
std::string AbstractProperty<Tnode, Tedge, Tprop>::getNodeDefaultStringValue() const {
  return Tnode::toString(nodeDefaultValue);
}

template <class Tnode, class Tedge, class Tprop>
std::string AbstractProperty<Tnode, Tedge, Tprop>::getEdgeDefaultStringValue() const {
  return Tedge::toString(edgeDefaultValue);
}

// Changes the default only: nodes of the graph keep the values they read, unlike
// setAllNodeStringValue, which replaces them.
template <class Tnode, class Tedge, class Tprop>
bool AbstractProperty<Tnode, Tedge, Tprop>::setNodeDefaultStringValue(const std::string& inV) {
  return property_detail::parseThen<Tnode>(inV, [&](NodeValue v) { setNodeDefaultValue(v); });
}

// Replaces the default and discards every individual node value, provided that inV parses.
template <class Tnode, class Tedge, class Tprop>
bool AbstractProperty<Tnode, Tedge, Tprop>::setAllNodeStringValue(const std::string& inV) {
  return property_detail::parseThen<Tnode>(inV, [&](NodeValue v) { setAllNodeValue(v); });
}

template <class Tnode, class Tedge, class Tprop>
bool AbstractProperty<Tnode, Tedge, Tprop>::setAllNodeStringValue(const std::string& inV,
                                                                  const Graph* g) {
  return setStringValueToGraphNodes(inV, g);
}

// The result reports the parse alone. When g is neither this property's graph nor one of its
// descendants, no node is set and the result is still true.
template <class Tnode, class Tedge, class Tprop>
bool AbstractProperty<Tnode, Tedge, Tprop>::setStringValueToGraphNodes(const std::string& inV,
                                                                       const Graph* g) {
  return property_detail::parseThen<Tnode>(inV, [&](NodeValue v) { setValueToGraphNodes(v, g); });
}

// As for nodes, the edges of the graph keep the values they read; only the default moves.
template <class Tnode, class Tedge, class Tprop>
bool AbstractProperty<Tnode, Tedge, Tprop>::setEdgeDefaultStringValue(const std::string& inV) {
  return property_detail::parseThen<Tedge>(inV, [&](EdgeValue v) { setEdgeDefaultValue(v); });
}

template <class Tnode, class Tedge, class Tprop>
bool AbstractProperty<Tnode, Tedge, Tprop>::setAllEdgeStringValue(const std::string& inV) {
  return property_detail::parseThen<Tedge>(inV, [&](EdgeValue v) { setAllEdgeValue(v); });
}

template <class Tnode, class Tedge, class Tprop>
bool AbstractProperty<Tnode, Tedge, Tprop>::setAllEdgeStringValue(const std::string& inV,
                                                                  const Graph* g) {
  return setStringValueToGraphEdges(inV, g);
}

template <class Tnode, class Tedge, class Tprop>
bool AbstractProperty<Tnode, Tedge, Tprop>::setStringValueToGraphEdges(const std::string& inV,
                                                                       const Graph* g) {
  return property_detail::parseThen<Tedge>(inV, [&](EdgeValue v) { setValueToGraphEdges(v, g); });
}

// The DataMem getters return a newly allocated object on each call, and the caller has to delete
// it.
template <class Tnode, class Tedge, class Tprop>
DataMem* AbstractProperty<Tnode, Tedge, Tprop>::getNodeDefaultDataMemValue() const {
  return new TypedValueContainer<typename Tnode::RealType>(nodeDefaultValue);
}

template <class Tnode, class Tedge, class Tprop>
DataMem* AbstractProperty<Tnode, Tedge, Tprop>::getEdgeDefaultDataMemValue() const {
  return new TypedValueContainer<typename Tedge::RealType>(edgeDefaultValue);
}

// The value must wrap exactly this property's node type. Null or another type leaves the property
// as it was, without a report; the other DataMem setters behave alike.
template <class Tnode, class Tedge, class Tprop>
void AbstractProperty<Tnode, Tedge, Tprop>::setAllNodeDataMemValue(const DataMem* value) {
  auto* typed = dynamic_cast<const TypedValueContainer<typename Tnode::RealType>*>(value);
  if (typed != nullptr) setAllNodeValue(typed->value);
}

template <class Tnode, class Tedge, class Tprop>
void AbstractProperty<Tnode, Tedge, Tprop>::setAllEdgeDataMemValue(const DataMem* value) {
  auto* typed = dynamic_cast<const TypedValueContainer<typename Tedge::RealType>*>(value);
  if (typed != nullptr) setAllEdgeValue(typed->value);
}

template <class Tnode, class Tedge, class Tprop>
DataMem* AbstractProperty<Tnode, Tedge, Tprop>::getNodeDataMemValue(const node n) const {
  return new TypedValueContainer<typename Tnode::RealType>(getNodeValue(n));
}

template <class Tnode, class Tedge, class Tprop>
DataMem* AbstractProperty<Tnode, Tedge, Tprop>::getEdgeDataMemValue(const edge e) const {
  return new TypedValueContainer<typename Tedge::RealType>(getEdgeValue(e));
}

// Unlike getNodeDataMemValue this returns null for a default-valued node, which lets a caller skip
// such nodes.
template <class Tnode, class Tedge, class Tprop>
DataMem* AbstractProperty<Tnode, Tedge, Tprop>::getNonDefaultDataMemValue(const node n) const {
  return property_detail::nonDefaultDataMem(nodeProperties, n.id);
}

template <class Tnode, class Tedge, class Tprop>
DataMem* AbstractProperty<Tnode, Tedge, Tprop>::getNonDefaultDataMemValue(const edge e) const {
  return property_detail::nonDefaultDataMem(edgeProperties, e.id);
}

template <class Tnode, class Tedge, class Tprop>
void AbstractProperty<Tnode, Tedge, Tprop>::setNodeDataMemValue(const node n,
                                                                const DataMem* value) {
  auto* typed = dynamic_cast<const TypedValueContainer<typename Tnode::RealType>*>(value);
  if (typed != nullptr) setNodeValue(n, typed->value);
}

template <class Tnode, class Tedge, class Tprop>
void AbstractProperty<Tnode, Tedge, Tprop>::setEdgeDataMemValue(const edge e,
                                                                const DataMem* value) {
  auto* typed = dynamic_cast<const TypedValueContainer<typename Tedge::RealType>*>(value);
  if (typed != nullptr) setEdgeValue(e, typed->value);
}

// Lists the nodes whose value differs from the default. The caller receives a new iterator; a null
// g stands for the property's own graph.
template <class Tnode, class Tedge, class Tprop>
Iterator<node>*
AbstractProperty<Tnode, Tedge, Tprop>::getNonDefaultValuatedNodes(const Graph* g) const {
  Iterator<node>* it =
      new UINTIterator<node>(nodeProperties.findAllValues(nodeDefaultValue, false));
  // A property with no name has its ids passed through a GraphEltIterator even for its own graph.
  if (this->name.empty()) return new GraphEltIterator<node>(g == nullptr ? this->graph : g, it);
  // For a named property on its own graph the container's ids are returned directly, without the
  // per-graph wrapper that another g needs.
  if (g == nullptr || g == this->graph) return it;
  return new GraphEltIterator<node>(g, it);
}

template <class Tnode, class Tedge, class Tprop>
unsigned int
AbstractProperty<Tnode, Tedge, Tprop>::numberOfNonDefaultValuatedNodes(const Graph* g) const {
  // A null g takes the container's own count and builds no iterator. Passing the property's graph
  // explicitly goes the long way, through the same iterator that getNonDefaultValuatedNodes
  // returns.
  if (g == nullptr) return nodeProperties.numberOfNonDefaultValues();
  return property_detail::countAndDelete(getNonDefaultValuatedNodes(g));
}

template <class Tnode, class Tedge, class Tprop>
Iterator<edge>*
AbstractProperty<Tnode, Tedge, Tprop>::getNonDefaultValuatedEdges(const Graph* g) const {
  Iterator<edge>* it =
      new UINTIterator<edge>(edgeProperties.findAllValues(edgeDefaultValue, false));
  if (this->name.empty()) return new GraphEltIterator<edge>(g == nullptr ? this->graph : g, it);
  if (g == nullptr || g == this->graph) return it;
  return new GraphEltIterator<edge>(g, it);
}

template <class Tnode, class Tedge, class Tprop>
unsigned int
AbstractProperty<Tnode, Tedge, Tprop>::numberOfNonDefaultValuatedEdges(const Graph* g) const {
  // Same shortcut as for nodes: only a null g avoids walking the edges.
  if (g == nullptr) return edgeProperties.numberOfNonDefaultValues();
  return property_detail::countAndDelete(getNonDefaultValuatedEdges(g));
}

template <class Tnode, class Tedge, class Tprop>
unsigned int AbstractProperty<Tnode, Tedge, Tprop>::nodeValueSize() const {
  return Tnode::valueSize();
}

// Binary counterpart of readNodeDefaultValue; both use the same traits, so the two must stay in
// step on the format.
template <class Tnode, class Tedge, class Tprop>
void AbstractProperty<Tnode, Tedge, Tprop>::writeNodeDefaultValue(std::ostream& oss) const {
  Tnode::writeb(oss, nodeDefaultValue);
}

// Writes whatever the node reads, including the default; leaving out default-valued nodes is up to
// the caller.
template <class Tnode, class Tedge, class Tprop>
void AbstractProperty<Tnode, Tedge, Tprop>::writeNodeValue(std::ostream& oss, node n) const {
  Tnode::writeb(oss, getNodeValue(n));
}

// Has to come before the readNodeValue calls of a load, as it resets all nodes.
template <class Tnode, class Tedge, class Tprop>
bool AbstractProperty<Tnode, Tedge, Tprop>::readNodeDefaultValue(std::istream& iss) {
  return property_detail::readDefault<Tnode>(iss, nodeProperties, nodeDefaultValue);
}

template <class Tnode, class Tedge, class Tprop>
bool AbstractProperty<Tnode, Tedge, Tprop>::readNodeValue(std::istream& iss, node n) {
  return property_detail::readValue<Tnode>(iss, nodeProperties, n.id);
}

template <class Tnode, class Tedge, class Tprop>
unsigned int AbstractProperty<Tnode, Tedge, Tprop>::edgeValueSize() const {
  return Tedge::valueSize();
}

template <class Tnode, class Tedge, class Tprop>
void AbstractProperty<Tnode, Tedge, Tprop>::writeEdgeDefaultValue(std::ostream& oss) const {
  Tedge::writeb(oss, edgeDefaultValue);
}

template <class Tnode, class Tedge, class Tprop>
void AbstractProperty<Tnode, Tedge, Tprop>::writeEdgeValue(std::ostream& oss, edge e) const {
  Tedge::writeb(oss, getEdgeValue(e));
}

// Has to come before the readEdgeValue calls of a load, as it resets all edges.
template <class Tnode, class Tedge, class Tprop>
bool AbstractProperty<Tnode, Tedge, Tprop>::readEdgeDefaultValue(std::istream& iss) {
  return property_detail::readDefault<Tedge>(iss, edgeProperties, edgeDefaultValue);
}

template <class Tnode, class Tedge, class Tprop>
bool AbstractProperty<Tnode, Tedge, Tprop>::readEdgeValue(std::istream& iss, edge e) {
  return property_detail::readValue<Tedge>(iss, edgeProperties, e.id);
}

// setMetaValueCalculator admits only calculators of this class, so the
// downcasts below are exact.
template <class Tnode, class Tedge, class Tprop>
void AbstractProperty<Tnode, Tedge, Tprop>::computeMetaValue(node n, Graph* sg, Graph* mg) {
  // Without a calculator the meta node simply keeps the value it has.
  if (this->metaValueCalculator != nullptr)
    static_cast<MetaValueCalculator*>(this->metaValueCalculator)->computeMetaValue(this, n, sg, mg);
}

template <class Tnode, class Tedge, class Tprop>
void AbstractProperty<Tnode, Tedge, Tprop>::computeMetaValue(edge e, Iterator<edge>* itE,
                                                             Graph* mg) {
  if (this->metaValueCalculator != nullptr)
    static_cast<MetaValueCalculator*>(this->metaValueCalculator)
        ->computeMetaValue(this, e, itE, mg);
}

// Installs the calculator used by both computeMetaValue overloads; null removes it. The previous
// calculator is not freed here.
template <class Tnode, class Tedge, class Tprop>
void AbstractProperty<Tnode, Tedge, Tprop>::setMetaValueCalculator(
    PropertyInterface::MetaValueCalculator* mvCalc) {
  // The check is made once here because computeMetaValue casts without checking, and a calculator
  // of another class would make that cast undefined behaviour.
  if (mvCalc != nullptr && dynamic_cast<MetaValueCalculator*>(mvCalc) == nullptr) {
    warning() << "Warning : " << __PRETTY_FUNCTION__ << " ... invalid conversion of "
              << typeid(mvCalc).name() << "into " << typeid(MetaValueCalculator*).name()
              << std::endl;
    // Ends the program rather than returning, so a wrong calculator is never installed.
    std::abort();
  }
  this->metaValueCalculator = mvCalc;
}

// Orders two nodes by their values, not by their ids; equal values give 0 even for different
// nodes.
template <class Tnode, class Tedge, class Tprop>
int AbstractProperty<Tnode, Tedge, Tprop>::compare(const node n1, const node n2) const {
  return property_detail::compareValues<typename Tnode::RealType>(getNodeValue(n1),
                                                                  getNodeValue(n2));
}

template <class Tnode, class Tedge, class Tprop>
int AbstractProperty<Tnode, Tedge, Tprop>::compare(const edge e1, const edge e2) const {
  return property_detail::compareValues<typename Tedge::RealType>(getEdgeValue(e1),
                                                                  getEdgeValue(e2));
}

// Finds the nodes holding v by one of two routes: a lookup in the container for the property's own
// graph, or an iterator over sg that is given the container and v. A null sg means the own graph.
template <class Tnode, class Tedge, class Tprop>
Iterator<node>* AbstractProperty<Tnode, Tedge, Tprop>::getNodesEqualTo(NodeValue v,
                                                                       const Graph* sg) const {
  if (sg == nullptr) sg = this->graph;
  if (sg == this->graph) {
    // Null for the default, which the container does not store.
    IteratorValue* stored = nodeProperties.findAllValues(v, true);
    // With default 0, asking for 5 returns here, while asking for 0 gets null from the container
    // and falls through to the iterator over the graph.
    if (stored != nullptr) return new UINTIterator<node>(stored);
  }
  return new SGraphNodeIterator<typename Tnode::RealType>(sg, nodeProperties, v);
}

template <class Tnode, class Tedge, class Tprop>
Iterator<edge>* AbstractProperty<Tnode, Tedge, Tprop>::getEdgesEqualTo(EdgeValue v,
                                                                       const Graph* sg) const {
  if (sg == nullptr) sg = this->graph;
  if (sg == this->graph) {
    IteratorValue* stored = edgeProperties.findAllValues(v, true);
    // As for nodes, a null result here means v is the default, and the graph iterator below takes
    // over.
    if (stored != nullptr) return new UINTIterator<edge>(stored);
  }
  return new SGraphEdgeIterator<typename Tedge::RealType>(sg, edgeProperties, v);
}

// The one path for changing a single node with notification; erase, copy and the string and
// DataMem setters end here.
template <class Tnode, class Tedge, class Tprop>
void AbstractProperty<Tnode, Tedge, Tprop>::setNodeValue(const node n, NodeValue v) {
  // Sent before the write, so an observer can still read the old value; the call after the write
  // lets it read the new one.
  this->notifyBeforeSetNodeValue(n);
  nodeProperties.set(n.id, v);
  this->notifyAfterSetNodeValue(n);
}

template <class Tnode, class Tedge, class Tprop>
void AbstractProperty<Tnode, Tedge, Tprop>::setEdgeValue(const edge e, EdgeValue v) {
  this->notifyBeforeSetEdgeValue(e);
  edgeProperties.set(e.id, v);
  this->notifyAfterSetEdgeValue(e);
}

// The container is reset from the field, never from v: v may refer to one of
// the values that the reset frees.
template <class Tnode, class Tedge, class Tprop>
void AbstractProperty<Tnode, Tedge, Tprop>::setAllNodeValue(NodeValue v) {
  // One notification pair covers the whole reset; no per-node notifications are sent.
  this->notifyBeforeSetAllNodeValue();
  // Last use of v. From here on the field holds its own copy, which stays valid while the
  // container drops its values.
  nodeDefaultValue = v;
  nodeProperties.setAll(nodeDefaultValue);
  this->notifyAfterSetAllNodeValue();
}

// v is copied first: it may refer to a value that the switch frees.
template <class Tnode, class Tedge, class Tprop>
void AbstractProperty<Tnode, Tedge, Tprop>::setNodeDefaultValue(NodeValue v) {
  // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
  const typename Tnode::RealType newDefault = v;
  // Needs a non-null graph, since its node list tells which nodes must keep their values. No
  // notification is sent: what those nodes read does not change.
  property_detail::keepValuesAcrossDefault(nodeProperties, nodeDefaultValue, newDefault,
                                           this->graph->nodeVector());
}

template <class Tnode, class Tedge, class Tprop>
void AbstractProperty<Tnode, Tedge, Tprop>::setAllNodeValue(NodeValue v, const Graph* g) {
  setValueToGraphNodes(v, g);
}

template <class Tnode, class Tedge, class Tprop>
void AbstractProperty<Tnode, Tedge, Tprop>::setValueToGraphNodes(NodeValue v, const Graph* g) {
  // Only the property's own graph and its descendants are accepted; any other graph is ignored.
  if (g != this->graph && !this->graph->isAncestorOf(g)) return;
  // Sets the nodes one by one, each with its notifications, and leaves the default as it is,
  // unlike setAllNodeValue without a graph.
  for (const node n : g->nodeVector())
    setNodeValue(n, v);
}

// v is copied first: it may refer to a value that the switch frees.
template <class Tnode, class Tedge, class Tprop>
void AbstractProperty<Tnode, Tedge, Tprop>::setEdgeDefaultValue(EdgeValue v) {
  // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
  const typename Tedge::RealType newDefault = v;
  property_detail::keepValuesAcrossDefault(edgeProperties, edgeDefaultValue, newDefault,
                                           this->graph->edgeVector());
}

template <class Tnode, class Tedge, class Tprop>
void AbstractProperty<Tnode, Tedge, Tprop>::setAllEdgeValue(EdgeValue v) {
  this->notifyBeforeSetAllEdgeValue();
  // Same order as for nodes: the field takes its copy before the container is reset from it.
  edgeDefaultValue = v;
  edgeProperties.setAll(edgeDefaultValue);
  this->notifyAfterSetAllEdgeValue();
}

template <class Tnode, class Tedge, class Tprop>
void AbstractProperty<Tnode, Tedge, Tprop>::setAllEdgeValue(EdgeValue v, const Graph* g) {
  setValueToGraphEdges(v, g);
}

template <class Tnode, class Tedge, class Tprop>
void AbstractProperty<Tnode, Tedge, Tprop>::setValueToGraphEdges(EdgeValue v, const Graph* g) {
  if (g != this->graph && !this->graph->isAncestorOf(g)) return;
  for (const edge e : g->edgeVector())
    setEdgeValue(e, v);
}

// Copies values, not the name. On a shared graph the result mirrors prop, defaults included; on
// different graphs only the elements common to both are copied and this property keeps its own
// defaults.
template <class Tnode, class Tedge, class Tprop>
AbstractProperty<Tnode, Tedge, Tprop>&
AbstractProperty<Tnode, Tedge, Tprop>::operator=(AbstractProperty& prop) {
  // Without this test the resets below would wipe the very values that are about to be copied.
  if (&prop == this) return *this;
  // A property not yet tied to a graph takes over that of prop, which leads into the full copy
  // below.
  if (this->graph == nullptr) this->graph = prop.graph;
  if (this->graph == prop.graph) {
    // The defaults go first because setAllNodeValue drops individual values. If prop has default 0
    // and node 4 at 7, all nodes become 0 here and the loop then needs to set only node 4.
    setAllNodeValue(prop.getNodeDefaultValue());
    setAllEdgeValue(prop.getEdgeDefaultValue());
    node n;
    forEach (n, prop.getNonDefaultValuatedNodes(nullptr)) {
      setNodeValue(n, prop.getNodeValue(n));
    }
    edge e;
    forEach (e, prop.getNonDefaultValuatedEdges(nullptr)) {
      setEdgeValue(e, prop.getEdgeValue(e));
    }
  } else if (prop.graph != nullptr) {
    // With nodes {1,2,3} here and {2,3,4} in prop.graph, 2 and 3 are copied and 1 keeps its value.
    // Nodes that read prop's default are copied too, since the two defaults may differ.
    for (const node n : this->graph->nodeVector())
      if (prop.graph->containsNode(n)) setNodeValue(n, prop.getNodeValue(n));
    for (const edge e : this->graph->edgeVector())
      if (prop.graph->containsEdge(e)) setEdgeValue(e, prop.getEdgeValue(e));
  }
  // Called last, when the values are in place, and also when prop has no graph and nothing was
  // copied.
  clone_handler(prop);
  return *this;
}

// Nothing to do at this level, as operator= has already transferred the values itself.
template <class Tnode, class Tedge, class Tprop>
void AbstractProperty<Tnode, Tedge, Tprop>::clone_handler(AbstractProperty&) {}

} // namespace vmr
