/*
 * Describes a property change to listeners, with the property as sender.
 */
#include <velmor/PropertyEvent.h>

#include <velmor/PropertyInterface.h>

namespace vmr {

PropertyEvent::PropertyEvent(const PropertyInterface& property, PropertyEventType type, node n,
                             edge e)
    : Event(property), type(type), n(n), e(e) {}

PropertyInterface* PropertyEvent::getProperty() const {
  // Valid because the constructor accepts only a PropertyInterface as sender.
  return static_cast<PropertyInterface*>(sender());
}

} // namespace vmr
