/// \file
/// The abstract property: what the framework knows of any typed property.
#ifndef VELMOR_PROPERTYINTERFACE_H
#define VELMOR_PROPERTYINTERFACE_H

#include <iosfwd>
#include <string>

#include <velmor/DataMem.h>
#include <velmor/GraphElements.h>
#include <velmor/Iterator.h>
#include <velmor/Observable.h>

namespace vmr {

class Graph;

/// The framework calls a property through this table; the typed template
/// implements it for each value type. A property is an observable: every
/// change of a value reaches its listeners as a PropertyEvent.
class PropertyInterface : public Observable {
public:
  /// Computes the values of meta nodes and meta edges; each typed property
  /// defines the operations of its own calculator class.
  class MetaValueCalculator {
  public:
    virtual ~MetaValueCalculator() = default;
  };

  ~PropertyInterface() override;

  virtual void erase(const node n) = 0;
  virtual void erase(const edge e) = 0;

  virtual bool copy(const node destination, const node source, PropertyInterface* property,
                    bool ifNotDefault = false) = 0;
  virtual bool copy(const edge destination, const edge source, PropertyInterface* property,
                    bool ifNotDefault = false) = 0;
  virtual void copy(PropertyInterface* property) = 0;

  /// Left to the concrete class: its type's name, and a new empty property of
  /// the same class.
  virtual std::string typeName() const = 0;
  virtual PropertyInterface* prototype(Graph* graph, const std::string& name) const = 0;

  virtual std::string getNodeStringValue(const node n) const = 0;
  virtual std::string getEdgeStringValue(const edge e) const = 0;
  virtual bool setNodeStringValue(const node n, const std::string& value) = 0;
  virtual bool setEdgeStringValue(const edge e, const std::string& value) = 0;
  virtual std::string getNodeDefaultStringValue() const = 0;
  virtual std::string getEdgeDefaultStringValue() const = 0;
  virtual bool setNodeDefaultStringValue(const std::string& value) = 0;
  virtual bool setAllNodeStringValue(const std::string& value) = 0;
  virtual bool setAllNodeStringValue(const std::string& value, const Graph* graph) = 0;
  virtual bool setStringValueToGraphNodes(const std::string& value, const Graph* graph) = 0;
  virtual bool setEdgeDefaultStringValue(const std::string& value) = 0;
  virtual bool setAllEdgeStringValue(const std::string& value) = 0;
  virtual bool setAllEdgeStringValue(const std::string& value, const Graph* graph) = 0;
  virtual bool setStringValueToGraphEdges(const std::string& value, const Graph* graph) = 0;

  /// Every DataMem* returned belongs to the caller.
  virtual DataMem* getNodeDefaultDataMemValue() const = 0;
  virtual DataMem* getEdgeDefaultDataMemValue() const = 0;
  virtual void setAllNodeDataMemValue(const DataMem* value) = 0;
  virtual void setAllEdgeDataMemValue(const DataMem* value) = 0;
  virtual DataMem* getNodeDataMemValue(const node n) const = 0;
  virtual DataMem* getEdgeDataMemValue(const edge e) const = 0;
  virtual DataMem* getNonDefaultDataMemValue(const node n) const = 0;
  virtual DataMem* getNonDefaultDataMemValue(const edge e) const = 0;
  virtual void setNodeDataMemValue(const node n, const DataMem* value) = 0;
  virtual void setEdgeDataMemValue(const edge e, const DataMem* value) = 0;

  /// The iterators returned belong to the caller.
  virtual Iterator<node>* getNonDefaultValuatedNodes(const Graph* g = nullptr) const = 0;
  virtual unsigned int numberOfNonDefaultValuatedNodes(const Graph* g = nullptr) const = 0;
  virtual Iterator<edge>* getNonDefaultValuatedEdges(const Graph* g = nullptr) const = 0;
  virtual unsigned int numberOfNonDefaultValuatedEdges(const Graph* g = nullptr) const = 0;

  virtual unsigned int nodeValueSize() const = 0;
  virtual void writeNodeDefaultValue(std::ostream& oss) const = 0;
  virtual void writeNodeValue(std::ostream& oss, node n) const = 0;
  virtual bool readNodeDefaultValue(std::istream& iss) = 0;
  virtual bool readNodeValue(std::istream& iss, node n) = 0;
  virtual unsigned int edgeValueSize() const = 0;
  virtual void writeEdgeDefaultValue(std::ostream& oss) const = 0;
  virtual void writeEdgeValue(std::ostream& oss, edge e) const = 0;
  virtual bool readEdgeDefaultValue(std::istream& iss) = 0;
  virtual bool readEdgeValue(std::istream& iss, edge e) = 0;

  virtual void computeMetaValue(node n, Graph* sg, Graph* mg) = 0;
  virtual void computeMetaValue(edge e, Iterator<edge>* itE, Graph* mg) = 0;
  virtual void setMetaValueCalculator(MetaValueCalculator* calculator) = 0;

  virtual int compare(const node n1, const node n2) const = 0;
  virtual int compare(const edge e1, const edge e2) const = 0;

  const std::string& getName() const { return name; }
  Graph* getGraph() const { return graph; }
  MetaValueCalculator* getMetaValueCalculator() const { return metaValueCalculator; }

protected:
  PropertyInterface() = default;

  /// Each sends the PropertyEvent of the same name to the listeners.
  void notifyBeforeSetNodeValue(const node n);
  void notifyAfterSetNodeValue(const node n);
  void notifyBeforeSetEdgeValue(const edge e);
  void notifyAfterSetEdgeValue(const edge e);
  void notifyBeforeSetAllNodeValue();
  void notifyAfterSetAllNodeValue();
  void notifyBeforeSetAllEdgeValue();
  void notifyAfterSetAllEdgeValue();

  std::string name;
  Graph* graph = nullptr;
  MetaValueCalculator* metaValueCalculator = nullptr;
};

} // namespace vmr

#endif
