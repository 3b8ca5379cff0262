/// \file
/// The value store behind every typed property: one value per node and one
/// per edge of a graph, each side with its own default.
///
/// Tnode and Tedge are value-type traits (PropertyTypes.h); Tprop is the
/// interface the property offers to the framework, PropertyInterface or
/// NumericProperty. A concrete property derives from an instantiation and
/// supplies typeName() and prototype():
///
/// \code
///  class BooleanProperty : public AbstractProperty<BooleanType, BooleanType> { ... };
///  BooleanProperty selection(graph);
///  selection.setNodeValue(n, true);   // observers see a before/after pair
///  selection.getNodeValue(m);         // false, the default, for any other node
/// \endcode
///
/// Every write of one element's value goes through the virtual setNodeValue /
/// setEdgeValue, so that an override sees every write; bulk writes go through
/// setAllNodeValue / setAllEdgeValue. Changing a default, reading from a byte
/// stream and construction notify nobody.
///
/// Values of pointer-stored types (positions, sizes, bends) are handed out as
/// references into the containers: valid until the property changes.
///
/// Constructing a concrete property registers nothing on the graph: one
/// created by Graph::getProperty belongs to the graph, any other to whoever
/// constructed it. Its prototype() is a new property of its class with the
/// type's defaults, registered nowhere and owned by the caller.
#ifndef VELMOR_ABSTRACTPROPERTY_H
#define VELMOR_ABSTRACTPROPERTY_H

#include <iosfwd>
#include <string>

#include <velmor/DataMem.h>
#include <velmor/GraphElements.h>
#include <velmor/Iterator.h>
#include <velmor/MutableContainer.h>
#include <velmor/PropertyInterface.h>
#include <velmor/StoredType.h>

namespace vmr {

class Graph;

template <class Tnode, class Tedge, class Tprop = PropertyInterface>
class AbstractProperty : public Tprop {
public:
  using NodeValue = typename StoredType<typename Tnode::RealType>::ReturnedConstValue;
  using EdgeValue = typename StoredType<typename Tedge::RealType>::ReturnedConstValue;

  /// Computes the values of meta nodes and meta edges for this kind of
  /// property; the only kind of calculator the property accepts.
  class MetaValueCalculator : public PropertyInterface::MetaValueCalculator {
  public:
    /// Sets prop's value of the meta node n from the graphs sg and mg.
    virtual void computeMetaValue(AbstractProperty* prop, node n, Graph* sg, Graph* mg) = 0;
    /// Sets prop's value of the meta edge e from the edges that itE delivers
    /// and the graph mg.
    virtual void computeMetaValue(AbstractProperty* prop, edge e, Iterator<edge>* itE,
                                  Graph* mg) = 0;
  };

  /// Every node and edge reads the traits' default; no calculator. Neither
  /// the graph nor the calculator is ever released by the property.
  AbstractProperty(Graph* sg, const std::string& n);
  ~AbstractProperty() override = default;

  typename Tnode::RealType getNodeDefaultValue() const { return nodeDefaultValue; }
  typename Tedge::RealType getEdgeDefaultValue() const { return edgeDefaultValue; }
  /// Any id is answered, with the default for ids that hold no value; no
  /// membership check.
  NodeValue getNodeValue(const node n) const { return nodeProperties.get(n.id); }
  EdgeValue getEdgeValue(const edge e) const { return edgeProperties.get(e.id); }

  /// Resets the element to the default, notifying like setNodeValue.
  void erase(const node n) override;
  void erase(const edge e) override;

  /// Copies source's value in property to destination. False, with nothing
  /// changed, when property is null or not of this same kind, or when
  /// ifNotDefault is set and source holds no value of its own.
  bool copy(const node destination, const node source, PropertyInterface* property,
            bool ifNotDefault = false) override;
  bool copy(const edge destination, const edge source, PropertyInterface* property,
            bool ifNotDefault = false) override;
  /// Assigns property to this one (operator=); does nothing when property is
  /// null or not of this same kind.
  void copy(PropertyInterface* property) override;

  /// Text forms. A setter returns false, with nothing changed and nobody
  /// notified, when the text does not parse; otherwise it forwards to the
  /// typed setter of the same name.
  std::string getNodeStringValue(const node n) const override;
  std::string getEdgeStringValue(const edge e) const override;
  bool setNodeStringValue(const node n, const std::string& inV) override;
  bool setEdgeStringValue(const edge e, const std::string& inV) override;
  std::string getNodeDefaultStringValue() const override;
  std::string getEdgeDefaultStringValue() const override;
  bool setNodeDefaultStringValue(const std::string& inV) override;
  bool setAllNodeStringValue(const std::string& inV) override;
  bool setAllNodeStringValue(const std::string& inV, const Graph* graph) override;
  bool setStringValueToGraphNodes(const std::string& inV, const Graph* graph) override;
  bool setEdgeDefaultStringValue(const std::string& inV) override;
  bool setAllEdgeStringValue(const std::string& inV) override;
  bool setAllEdgeStringValue(const std::string& inV, const Graph* graph) override;
  bool setStringValueToGraphEdges(const std::string& inV, const Graph* graph) override;

  /// Values as TypedValueContainer<RealType>. A setter given anything else
  /// (null included) changes nothing.
  DataMem* getNodeDefaultDataMemValue() const override;
  DataMem* getEdgeDefaultDataMemValue() const override;
  void setAllNodeDataMemValue(const DataMem* value) override;
  void setAllEdgeDataMemValue(const DataMem* value) override;
  DataMem* getNodeDataMemValue(const node n) const override;
  DataMem* getEdgeDataMemValue(const edge e) const override;
  /// Null when the element holds no value of its own.
  DataMem* getNonDefaultDataMemValue(const node n) const override;
  DataMem* getNonDefaultDataMemValue(const edge e) const override;
  void setNodeDataMemValue(const node n, const DataMem* value) override;
  void setEdgeDataMemValue(const edge e, const DataMem* value) override;

  /// The elements holding a value of their own, in the containers' order.
  /// They are filtered by membership in g when g is another graph than the
  /// property's, and always (in g, or in the property's graph when g is
  /// null) for an unnamed property, whose stored ids may have outlived
  /// their elements. The iterator is valid until the property changes.
  Iterator<node>* getNonDefaultValuatedNodes(const Graph* g = nullptr) const override;
  /// With g null, the containers' count; otherwise the elements of the
  /// iterator above, counted.
  unsigned int numberOfNonDefaultValuatedNodes(const Graph* g = nullptr) const override;
  Iterator<edge>* getNonDefaultValuatedEdges(const Graph* g = nullptr) const override;
  unsigned int numberOfNonDefaultValuatedEdges(const Graph* g = nullptr) const override;

  /// Binary forms: each value as the traits' raw bytes, an element without a
  /// value of its own as the default's. Reading a default resets every
  /// element to it; a failed read returns false and changes nothing. Reads
  /// notify nobody.
  unsigned int nodeValueSize() const override;
  void writeNodeDefaultValue(std::ostream& oss) const override;
  void writeNodeValue(std::ostream& oss, node n) const override;
  bool readNodeDefaultValue(std::istream& iss) override;
  bool readNodeValue(std::istream& iss, node n) override;
  unsigned int edgeValueSize() const override;
  void writeEdgeDefaultValue(std::ostream& oss) const override;
  void writeEdgeValue(std::ostream& oss, edge e) const override;
  bool readEdgeDefaultValue(std::istream& iss) override;
  bool readEdgeValue(std::istream& iss, edge e) override;

  /// Forwarded to the calculator, if one is set.
  void computeMetaValue(node n, Graph* sg, Graph* mg) override;
  void computeMetaValue(edge e, Iterator<edge>* itE, Graph* mg) override;
  /// mvCalc must be null (no calculator) or one of this property's
  /// MetaValueCalculator class: anything else is a programming error that
  /// writes a warning and aborts the process. A previous calculator is not
  /// deleted.
  void setMetaValueCalculator(PropertyInterface::MetaValueCalculator* mvCalc) override;

  /// -1 when the first value is less than the second, 0 when they are equal,
  /// 1 otherwise (NaN included).
  int compare(const node n1, const node n2) const override;
  int compare(const edge e1, const edge e2) const override;

  /// The elements of sg (the property's graph when null) whose value equals
  /// v. On the property's own graph, for a value other than the default, the
  /// stored entries equal to v, without a membership check; otherwise a walk
  /// over sg. The iterator is valid until the property changes.
  virtual Iterator<node>* getNodesEqualTo(NodeValue v, const Graph* sg = nullptr) const;
  virtual Iterator<edge>* getEdgesEqualTo(EdgeValue v, const Graph* sg = nullptr) const;

  /// Notifies before and after the write, even when the value does not
  /// change; no membership check.
  virtual void setNodeValue(const node n, NodeValue v);
  virtual void setEdgeValue(const edge e, EdgeValue v);
  /// Every node, and every node added later, reads v, which becomes the
  /// default: one container reset and one before/after pair.
  virtual void setAllNodeValue(NodeValue v);
  /// Changes the default only: every node of the property's graph keeps the
  /// value it reads, those that read the old default now holding it as their
  /// own. Nobody is notified.
  virtual void setNodeDefaultValue(NodeValue v);
  /// The same as setValueToGraphNodes(v, graph).
  virtual void setAllNodeValue(NodeValue v, const Graph* graph);
  /// setNodeValue(n, v) for each node of graph, which must be the property's
  /// graph or lie below it (otherwise nothing changes); the default stays.
  virtual void setValueToGraphNodes(NodeValue v, const Graph* graph);
  virtual void setEdgeDefaultValue(EdgeValue v);
  virtual void setAllEdgeValue(EdgeValue v);
  virtual void setAllEdgeValue(EdgeValue v, const Graph* graph);
  virtual void setValueToGraphEdges(EdgeValue v, const Graph* graph);
  /// On the same graph, prop's defaults and values; across graphs, prop's
  /// values of the elements in both graphs, this property's defaults kept.
  /// A property without a graph adopts prop's. Then clone_handler(prop).
  virtual AbstractProperty& operator=(AbstractProperty& prop);
  /// Where a subclass copies its own state on assignment; nothing here.
  virtual void clone_handler(AbstractProperty& prop);

protected:
  MutableContainer<typename Tnode::RealType> nodeProperties;
  MutableContainer<typename Tedge::RealType> edgeProperties;
  typename Tnode::RealType nodeDefaultValue;
  typename Tedge::RealType edgeDefaultValue;
};

} // namespace vmr

#include <velmor/cxx/AbstractProperty.cxx>

#endif
