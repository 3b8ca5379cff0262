/// \file
/// Changes to a property's values, as its listeners see them.
#ifndef VELMOR_PROPERTYEVENT_H
#define VELMOR_PROPERTYEVENT_H

#include <velmor/GraphElements.h>
#include <velmor/Observable.h>

namespace vmr {

class PropertyInterface;

/// Each write is bracketed by a before and an after event: one pair per
/// element for a single write, one pair for a write of every element.
class PropertyEvent : public Event {
public:
  enum PropertyEventType {
    VMR_BEFORE_SET_NODE_VALUE = 0,
    VMR_AFTER_SET_NODE_VALUE,
    VMR_BEFORE_SET_ALL_NODE_VALUE,
    VMR_AFTER_SET_ALL_NODE_VALUE,
    VMR_BEFORE_SET_EDGE_VALUE,
    VMR_AFTER_SET_EDGE_VALUE,
    VMR_BEFORE_SET_ALL_EDGE_VALUE,
    VMR_AFTER_SET_ALL_EDGE_VALUE,
  };

  PropertyEvent(const PropertyInterface& property, PropertyEventType type, node n = node(),
                edge e = edge());

  PropertyInterface* getProperty() const;
  PropertyEventType getType() const { return type; }
  node getNode() const { return n; }
  edge getEdge() const { return e; }

private:
  PropertyEventType type;
  node n;
  edge e;
};

} // namespace vmr

#endif
