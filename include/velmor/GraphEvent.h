/// \file
/// Changes to a graph's elements, as its listeners see them.
#ifndef VELMOR_GRAPHEVENT_H
#define VELMOR_GRAPHEVENT_H

#include <velmor/GraphElements.h>
#include <velmor/Observable.h>

namespace vmr {

class Graph;

/// A deletion is reported before the element is removed, so listeners can
/// still read its property values.
class GraphEvent : public Event {
public:
  enum GraphEventType {
    VMR_ADD_NODE = 0,
    VMR_DEL_NODE = 1,
    VMR_ADD_EDGE = 2,
    VMR_DEL_EDGE = 3,
    VMR_REVERSE_EDGE = 4,
  };

  GraphEvent(const Graph& graph, GraphEventType type, node n);
  GraphEvent(const Graph& graph, GraphEventType type, edge e);

  Graph* getGraph() const;
  GraphEventType getType() const { return type; }
  node getNode() const { return n; }
  edge getEdge() const { return e; }

private:
  GraphEventType type;
  node n;
  edge e;
};

} // namespace vmr

#endif
