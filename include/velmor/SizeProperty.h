/// \file
/// A property holding a size (width, height, depth) per node and per edge.
#ifndef VELMOR_SIZEPROPERTY_H
#define VELMOR_SIZEPROPERTY_H

#include <string>

#include <velmor/AbstractProperty.h>
#include <velmor/PropertyTypes.h>
#include <velmor/Vector.h>

namespace vmr {

class Graph;

extern template class AbstractProperty<SizeType, SizeType, PropertyInterface>;

/// Every element reads (1,1,0) until set. Values are handed out as references
/// into the property, valid until it changes.
class SizeProperty : public AbstractProperty<SizeType, SizeType, PropertyInterface> {
public:
  explicit SizeProperty(Graph* graph, const std::string& name = "")
      : AbstractProperty(graph, name) {}

  SizeProperty& operator=(SizeProperty& prop) {
    AbstractProperty::operator=(prop);
    return *this;
  }

  /// "size".
  std::string typeName() const override;
  PropertyInterface* prototype(Graph* graph, const std::string& name) const override;
};

} // namespace vmr

#endif
