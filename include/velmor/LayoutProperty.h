/// \file
/// A property holding a drawing: a position per node and the bends of each
/// edge.
#ifndef VELMOR_LAYOUTPROPERTY_H
#define VELMOR_LAYOUTPROPERTY_H

#include <string>
#include <vector>

#include <velmor/AbstractProperty.h>
#include <velmor/PropertyTypes.h>
#include <velmor/Vector.h>

namespace vmr {

class Graph;

extern template class AbstractProperty<PointType, LineType, PropertyInterface>;

/// Every node reads (0,0,0) and every edge an empty list of bends until set.
/// Values are handed out as references into the property, valid until it
/// changes.
class LayoutProperty : public AbstractProperty<PointType, LineType, PropertyInterface> {
public:
  explicit LayoutProperty(Graph* graph, const std::string& name = "")
      : AbstractProperty(graph, name) {}

  LayoutProperty& operator=(LayoutProperty& prop) {
    AbstractProperty::operator=(prop);
    return *this;
  }

  /// "layout".
  std::string typeName() const override;
  PropertyInterface* prototype(Graph* graph, const std::string& name) const override;

  /// Orders every node's incident edges in graph counter-clockwise by the
  /// direction in which each edge leaves the node in this layout (y up).
  void computeEmbedding(Graph* graph) const;
  /// Whether n's cyclic order in graph runs counter-clockwise in this layout,
  /// as computeEmbedding would set it up to edges that leave n at one angle;
  /// edges without a direction (loops, edges of length zero) are not judged.
  bool orderFollowsLayout(const Graph* graph, const node n) const;
};

} // namespace vmr

#endif
