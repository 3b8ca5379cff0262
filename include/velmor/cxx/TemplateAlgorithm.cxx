// The result of a property algorithm; included at the end of TemplateAlgorithm.h.
// Instantiating the constructor needs Property to be a complete class.
#include <velmor/PluginContext.h>

namespace vmr {

template <class Property>
TemplateAlgorithm<Property>::TemplateAlgorithm(const PluginContext* context)
    : PropertyAlgorithm(context), result(nullptr) {
  const PropertyContext* propertyContext = dynamic_cast<const PropertyContext*>(context);
  if (propertyContext != nullptr) result = dynamic_cast<Property*>(propertyContext->propertyResult);
}

} // namespace vmr
