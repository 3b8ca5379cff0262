// The concrete property classes.
#include <cfloat>

#include <velmor/BooleanProperty.h>
#include <velmor/DoubleProperty.h>
#include <velmor/LayoutProperty.h>
#include <velmor/SizeProperty.h>

namespace vmr {

std::string BooleanProperty::typeName() const {
  return "bool";
}

PropertyInterface* BooleanProperty::prototype(Graph* g, const std::string& n) const {
  return new BooleanProperty(g, n);
}

// The running maximum starts at the lowest double and the running minimum
// at the highest, so that any value seen replaces them.
DoubleProperty::DoubleProperty(Graph* g, const std::string& n)
    : MinMaxProperty(g, n, -DBL_MAX, DBL_MAX, -DBL_MAX, DBL_MAX) {}

std::string DoubleProperty::typeName() const {
  return "double";
}

PropertyInterface* DoubleProperty::prototype(Graph* g, const std::string& n) const {
  return new DoubleProperty(g, n);
}

std::string LayoutProperty::typeName() const {
  return "layout";
}

PropertyInterface* LayoutProperty::prototype(Graph* g, const std::string& n) const {
  return new LayoutProperty(g, n);
}

std::string SizeProperty::typeName() const {
  return "size";
}

PropertyInterface* SizeProperty::prototype(Graph* g, const std::string& n) const {
  return new SizeProperty(g, n);
}

} // namespace vmr
