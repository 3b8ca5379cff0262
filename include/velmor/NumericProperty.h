/// \file
/// A property whose values can be read as doubles, whatever their own type.
#ifndef VELMOR_NUMERICPROPERTY_H
#define VELMOR_NUMERICPROPERTY_H

#include <vector>

#include <velmor/GraphElements.h>
#include <velmor/PropertyInterface.h>

namespace vmr {

class Graph;

/// The extremes are taken over the elements of graph, the property's own
/// graph when graph is null.
class NumericProperty : public PropertyInterface {
public:
  virtual double getNodeDoubleValue(const node n) const = 0;
  virtual double getNodeDoubleDefaultValue() const = 0;
  virtual double getNodeDoubleMin(const Graph* graph = nullptr) = 0;
  virtual double getNodeDoubleMax(const Graph* graph = nullptr) = 0;
  virtual double getEdgeDoubleValue(const edge e) const = 0;
  virtual double getEdgeDoubleDefaultValue() const = 0;
  virtual double getEdgeDoubleMin(const Graph* graph = nullptr) = 0;
  virtual double getEdgeDoubleMax(const Graph* graph = nullptr) = 0;

  /// The nodes or edges of sg (the property's graph when sg is null) ordered
  /// by a key taken from the double values: an element's own value, the value
  /// of its source or target, or the pair (source value, target value),
  /// compared lexicographically. Elements with equal keys keep the order of
  /// the graph; NaN keys come after every number in ascending order and
  /// before them in descending order.
  virtual std::vector<node> getSortedNodes(const Graph* sg = nullptr,
                                           bool ascendingOrder = true) const;
  virtual std::vector<edge> getSortedEdges(const Graph* sg = nullptr,
                                           bool ascendingOrder = true) const;
  virtual std::vector<edge> getSortedEdgesBySourceValue(const Graph* sg = nullptr,
                                                        bool ascendingOrder = true) const;
  virtual std::vector<edge> getSortedEdgesByTargetValue(const Graph* sg = nullptr,
                                                        bool ascendingOrder = true) const;
  virtual std::vector<edge> getSortedEdgesByExtremitiesValues(const Graph* sg = nullptr,
                                                              bool ascendingOrder = true) const;

protected:
  NumericProperty() = default;
};

} // namespace vmr

#endif
