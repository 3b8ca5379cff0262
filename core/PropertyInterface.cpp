#include <velmor/PropertyInterface.h>

#include <velmor/Graph.h>
#include <velmor/PropertyEvent.h>

namespace vmr {

// A registered property deleted by its user leaves its graph's list, so the
// graph never deletes it a second time.
PropertyInterface::~PropertyInterface() {
  Graph::forgetProperty(this);
}

void PropertyInterface::notifyBeforeSetNodeValue(const node n) {
  sendEvent(PropertyEvent(*this, PropertyEvent::VMR_BEFORE_SET_NODE_VALUE, n));
}

void PropertyInterface::notifyAfterSetNodeValue(const node n) {
  sendEvent(PropertyEvent(*this, PropertyEvent::VMR_AFTER_SET_NODE_VALUE, n));
}

void PropertyInterface::notifyBeforeSetEdgeValue(const edge e) {
  sendEvent(PropertyEvent(*this, PropertyEvent::VMR_BEFORE_SET_EDGE_VALUE, node(), e));
}

void PropertyInterface::notifyAfterSetEdgeValue(const edge e) {
  sendEvent(PropertyEvent(*this, PropertyEvent::VMR_AFTER_SET_EDGE_VALUE, node(), e));
}

void PropertyInterface::notifyBeforeSetAllNodeValue() {
  sendEvent(PropertyEvent(*this, PropertyEvent::VMR_BEFORE_SET_ALL_NODE_VALUE));
}

void PropertyInterface::notifyAfterSetAllNodeValue() {
  sendEvent(PropertyEvent(*this, PropertyEvent::VMR_AFTER_SET_ALL_NODE_VALUE));
}

void PropertyInterface::notifyBeforeSetAllEdgeValue() {
  sendEvent(PropertyEvent(*this, PropertyEvent::VMR_BEFORE_SET_ALL_EDGE_VALUE));
}

void PropertyInterface::notifyAfterSetAllEdgeValue() {
  sendEvent(PropertyEvent(*this, PropertyEvent::VMR_AFTER_SET_ALL_EDGE_VALUE));
}

} // namespace vmr
