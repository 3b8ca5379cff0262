#include <velmor/PropertyInterface.h>

#include <velmor/Graph.h>
#include <velmor/PropertyEvent.h>

namespace vmr {

// A registered property deleted by its user leaves its graph's list, so the
// graph never deletes it a second time.
PropertyInterface::~PropertyInterface() {
  Graph::forgetProperty(this);
}

// Most properties have no listener: for them no event is built at all.
void PropertyInterface::notifyBeforeSetNodeValue(const node n) {
  if (hasListeners()) sendEvent(PropertyEvent(*this, PropertyEvent::VMR_BEFORE_SET_NODE_VALUE, n));
}

void PropertyInterface::notifyAfterSetNodeValue(const node n) {
  if (hasListeners()) sendEvent(PropertyEvent(*this, PropertyEvent::VMR_AFTER_SET_NODE_VALUE, n));
}

void PropertyInterface::notifyBeforeSetEdgeValue(const edge e) {
  if (hasListeners())
    sendEvent(PropertyEvent(*this, PropertyEvent::VMR_BEFORE_SET_EDGE_VALUE, node(), e));
}

void PropertyInterface::notifyAfterSetEdgeValue(const edge e) {
  if (hasListeners())
    sendEvent(PropertyEvent(*this, PropertyEvent::VMR_AFTER_SET_EDGE_VALUE, node(), e));
}

void PropertyInterface::notifyBeforeSetAllNodeValue() {
  if (hasListeners()) sendEvent(PropertyEvent(*this, PropertyEvent::VMR_BEFORE_SET_ALL_NODE_VALUE));
}

void PropertyInterface::notifyAfterSetAllNodeValue() {
  if (hasListeners()) sendEvent(PropertyEvent(*this, PropertyEvent::VMR_AFTER_SET_ALL_NODE_VALUE));
}

void PropertyInterface::notifyBeforeSetAllEdgeValue() {
  if (hasListeners()) sendEvent(PropertyEvent(*this, PropertyEvent::VMR_BEFORE_SET_ALL_EDGE_VALUE));
}

void PropertyInterface::notifyAfterSetAllEdgeValue() {
  if (hasListeners()) sendEvent(PropertyEvent(*this, PropertyEvent::VMR_AFTER_SET_ALL_EDGE_VALUE));
}

} // namespace vmr
