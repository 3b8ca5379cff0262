// What the property suites share: a small graph, a listener that writes down
// every property event, and non-default values of each property type.
#ifndef VELMOR_TESTS_PROPERTYSAMPLES_H
#define VELMOR_TESTS_PROPERTYSAMPLES_H

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <velmor/BooleanProperty.h>
#include <velmor/DoubleProperty.h>
#include <velmor/ForEach.h>
#include <velmor/Graph.h>
#include <velmor/LayoutProperty.h>
#include <velmor/PropertyEvent.h>
#include <velmor/SizeProperty.h>

#include "Drain.h"

template <typename T> std::vector<unsigned int> idsOf(vmr::Iterator<T>* it) {
  std::vector<unsigned int> ids;
  for (const T element : drain(it))
    ids.push_back(element.id);
  return ids;
}

// Each property event as one line: "before node 3", "after all edges", ...
class PropertyLog : public vmr::Observable {
public:
  void treatEvent(const vmr::Event& event) override {
    const auto* pe = dynamic_cast<const vmr::PropertyEvent*>(&event);
    if (pe == nullptr) return;
    // In the order of PropertyEvent::PropertyEventType.
    static const char* const kinds[] = {"before node ",     "after node ",    "before all nodes",
                                        "after all nodes",  "before edge ",   "after edge ",
                                        "before all edges", "after all edges"};
    std::string line = kinds[pe->getType()];
    if (line.back() == ' ')
      line += std::to_string(pe->getNode().isValid() ? pe->getNode().id : pe->getEdge().id);
    lines.push_back(line);
  }
  std::vector<std::string> lines;
};

// A root graph with the path 0 - 1 - 2 - 3 (edges 0, 1, 2) and a sub-graph
// holding nodes 0 and 1 with edge 0.
struct PathGraph {
  PathGraph() : graph(vmr::newGraph()) {
    for (int i = 0; i < 4; ++i)
      nodes.push_back(graph->addNode());
    for (int i = 0; i < 3; ++i)
      edges.push_back(graph->addEdge(nodes[i], nodes[i + 1]));
    sub = graph->addSubGraph("left");
    sub->addEdge(edges[0]);
  }
  std::unique_ptr<vmr::Graph> graph;
  vmr::Graph* sub;
  std::vector<vmr::node> nodes;
  std::vector<vmr::edge> edges;
};

// Two distinct non-default values for nodes and for edges of each property
// type; a boolean has only one, so both samples are true there.
template <typename Property> struct PropertySamples;

template <> struct PropertySamples<vmr::BooleanProperty> {
  static bool node(int) { return true; }
  static bool edge(int) { return true; }
};

template <> struct PropertySamples<vmr::DoubleProperty> {
  static double node(int k) { return k == 0 ? 1.5 : -2.25; }
  static double edge(int k) { return k == 0 ? 8.0 : 1e9; }
};

template <> struct PropertySamples<vmr::LayoutProperty> {
  static vmr::Coord node(int k) { return k == 0 ? vmr::Coord(1, 2, 3) : vmr::Coord(-1, 0.5, 0); }
  static std::vector<vmr::Coord> edge(int k) {
    if (k == 0) return {vmr::Coord(1, 2), vmr::Coord(3, 4)};
    return {vmr::Coord(0, 0, 1)};
  }
};

template <> struct PropertySamples<vmr::SizeProperty> {
  static vmr::Size node(int k) { return k == 0 ? vmr::Size(2, 3, 4) : vmr::Size(0.5, 0.5, 0); }
  static vmr::Size edge(int k) { return k == 0 ? vmr::Size(5, 6, 7) : vmr::Size(1, 1, 1); }
};

using AllPropertyTypes = ::testing::Types<vmr::BooleanProperty, vmr::DoubleProperty,
                                          vmr::LayoutProperty, vmr::SizeProperty>;

class PropertyTypeNames {
public:
  template <typename T> static std::string GetName(int) { return T(nullptr).typeName(); }
};

#endif
