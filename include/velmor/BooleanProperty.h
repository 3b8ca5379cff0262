/// \file
/// A property holding a boolean per node and per edge: selections, marks.
#ifndef VELMOR_BOOLEANPROPERTY_H
#define VELMOR_BOOLEANPROPERTY_H

#include <string>

#include <velmor/AbstractProperty.h>
#include <velmor/PropertyTypes.h>

namespace vmr {

class Graph;

extern template class AbstractProperty<BooleanType, BooleanType, PropertyInterface>;

/// Every element reads false until set.
class BooleanProperty : public AbstractProperty<BooleanType, BooleanType, PropertyInterface> {
public:
  explicit BooleanProperty(Graph* graph, const std::string& name = "")
      : AbstractProperty(graph, name) {}

  BooleanProperty& operator=(BooleanProperty& prop) {
    AbstractProperty::operator=(prop);
    return *this;
  }

  /// "bool".
  std::string typeName() const override;
  PropertyInterface* prototype(Graph* graph, const std::string& name) const override;
};

} // namespace vmr

#endif
