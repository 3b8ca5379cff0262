/*
 * Describes one graph change for listeners: the sending graph, the kind of change and the node or
 * edge concerned, whichever the constructor was given.
 */
#include <velmor/GraphEvent.h>

#include <velmor/Graph.h>

namespace vmr {

GraphEvent::GraphEvent(const Graph& graph, GraphEventType type, node n)
    : Event(graph), type(type), n(n) {}

GraphEvent::GraphEvent(const Graph& graph, GraphEventType type, edge e)
    : Event(graph), type(type), e(e) {}

Graph* GraphEvent::getGraph() const {
  return static_cast<Graph*>(sender());
}

} // namespace vmr
