/// \file
/// A property holding a double per node and per edge, with cached extremes.
#ifndef VELMOR_DOUBLEPROPERTY_H
#define VELMOR_DOUBLEPROPERTY_H

#include <string>

#include <velmor/AbstractProperty.h>
#include <velmor/NumericProperty.h>
#include <velmor/PropertyTypes.h>
#include <velmor/minmaxproperty.h>

namespace vmr {

class Graph;

extern template class AbstractProperty<DoubleType, DoubleType, NumericProperty>;
extern template class MinMaxProperty<DoubleType, DoubleType, NumericProperty>;

/// Every element reads 0 until set. The extremes come from the cache of
/// MinMaxProperty: a value set after a query is not seen by the next query
/// unless an element of the graph was added or an extreme one deleted in
/// between.
class DoubleProperty : public MinMaxProperty<DoubleType, DoubleType, NumericProperty> {
public:
  explicit DoubleProperty(Graph* graph, const std::string& name = "");

  DoubleProperty& operator=(DoubleProperty& prop) {
    AbstractProperty::operator=(prop);
    return *this;
  }

  /// "double".
  std::string typeName() const override;
  PropertyInterface* prototype(Graph* graph, const std::string& name) const override;

  double getNodeDoubleValue(const node n) const override { return getNodeValue(n); }
  double getNodeDoubleDefaultValue() const override { return getNodeDefaultValue(); }
  double getNodeDoubleMin(const Graph* graph = nullptr) override { return getNodeMin(graph); }
  double getNodeDoubleMax(const Graph* graph = nullptr) override { return getNodeMax(graph); }
  double getEdgeDoubleValue(const edge e) const override { return getEdgeValue(e); }
  double getEdgeDoubleDefaultValue() const override { return getEdgeDefaultValue(); }
  double getEdgeDoubleMin(const Graph* graph = nullptr) override { return getEdgeMin(graph); }
  double getEdgeDoubleMax(const Graph* graph = nullptr) override { return getEdgeMax(graph); }
};

} // namespace vmr

#endif
