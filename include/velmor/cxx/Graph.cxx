// Property lookup by name and type; included at the end of Graph.h.
#include <velmor/PropertyInterface.h>

namespace vmr {

template <typename T> T* Graph::getProperty(const std::string& name) {
  if (hasProperty(name)) {
    PropertyInterface* prop = propertyNamed(name);
    return prop == nullptr ? nullptr : dynamic_cast<T*>(prop);
  }
  return getLocalProperty<T>(name);
}

template <typename T> T* Graph::getLocalProperty(const std::string& name) {
  if (hasLocalProperty(name)) {
    PropertyInterface* prop = propertyNamed(name);
    return prop == nullptr ? nullptr : dynamic_cast<T*>(prop);
  }
  // A throwing constructor releases the allocation; nothing is registered.
  T* prop = new T(this, name);
  registerLocalProperty(name, prop);
  return prop;
}

} // namespace vmr
