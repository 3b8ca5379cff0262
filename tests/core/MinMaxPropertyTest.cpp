/*
 * Checks how a numeric property finds, caches and drops the smallest and largest value of a
 * graph's nodes and edges. The tests share one trick: after a query has filled the cache, a value
 * is written that would change the answer, so the next query shows whether the old entry was used
 * or a new one computed. Entries are dropped by graph events, which the property hears only while
 * it is registered as a listener. The parameterised part therefore builds a table of cached
 * entries and changes, and checks whether the registration outlives each change.
 */
#include <cfloat>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velmor/GraphEvent.h>
#include <velmor/PropertyEvent.h>

#include "PropertySamples.h"

using namespace vmr;

namespace {

// A concrete property that listens to its own graph for reasons of its own.
class ListeningDoubleProperty : public DoubleProperty {
public:
  ListeningDoubleProperty(Graph* g, const std::string& n) : DoubleProperty(g, n) {
    // Asks the property to stay registered with its own graph even when no cached entry is left to
    // watch over.
    needGraphListener = true;
  }
};

// The path 0 - 1 - 2 - 3 plus an isolated node 4, the sub-graph holding
// nodes 0, 1 and 4 with edge 0. Node values 1, 5, 3, default, 9; edge values
// 2, 7, default. Extremes: root nodes (0, 9), sub nodes (1, 9), root edges
// (0, 7), sub edges (2, 2).
class MinMaxFixture {
protected:
  // Relies on g being declared before maxNode. The node is created in the root first, because a
  // sub-graph can only take a node its parent has.
  MinMaxFixture() : maxNode(g.graph->addNode()) { g.sub->addNode(maxNode); }

  // Leaves node 3 and edge 2 untouched, which is what puts the default 0 among the root's values.
  void fill(DoubleProperty& prop) {
    const double values[] = {1, 5, 3};
    for (int i = 0; i < 3; ++i)
      prop.setNodeValue(g.nodes[i], values[i]);
    prop.setNodeValue(maxNode, 9);
    prop.setEdgeValue(g.edges[0], 2);
    prop.setEdgeValue(g.edges[1], 7);
  }

  PathGraph g;
  const node maxNode;
};

class MinMaxTest : public MinMaxFixture, public ::testing::Test {
protected:
  // The graph lives in a base class and colours is a member, so both exist by the time this body
  // runs.
  MinMaxTest() { fill(colours); }
  DoubleProperty colours{g.graph.get(), "colours"};
};

TEST_F(MinMaxTest, ExtremesOfTheNodesAndEdgesOfEachGraph) {
  EXPECT_EQ(colours.getNodeMin(), 0);
  EXPECT_EQ(colours.getNodeMax(g.graph.get()), 9);
  // Node 3 with its default 0 is not in the sub-graph, so the minimum there is node 0's value 1.
  EXPECT_EQ(colours.getNodeMin(g.sub), 1);
  EXPECT_EQ(colours.getNodeMax(g.sub), 9);
  EXPECT_EQ(colours.getEdgeMin(), 0);
  EXPECT_EQ(colours.getEdgeMax(), 7);
  EXPECT_EQ(colours.getEdgeMin(g.sub), 2);
  EXPECT_EQ(colours.getEdgeMax(g.sub), 2);
}

TEST_F(MinMaxTest, ANanValueMovesNeitherExtreme) {
  // The sub-graph's values are now 1, 5 and NaN. Comparisons with NaN are false, so only 1 and 5
  // count.
  colours.setNodeValue(maxNode, std::nan(""));
  EXPECT_EQ(colours.computeMinMaxNode(g.sub), std::make_pair(1.0, 5.0));
}

// A value written after the query is not seen: the answer comes from the
// cache, until a recomputation.
TEST_F(MinMaxTest, ASecondQueryIsAnsweredFromTheCacheWithoutWalking) {
  ASSERT_EQ(colours.getNodeMax(), 9);
  ASSERT_EQ(colours.getEdgeMin(), 0);
  colours.setNodeValue(g.nodes[3], 100);
  colours.setEdgeValue(g.edges[2], -1);
  EXPECT_EQ(colours.getNodeMax(), 9);
  // The query for the maximum stored both extremes; a new walk would give 1, because node 3 now
  // holds 100.
  EXPECT_EQ(colours.getNodeMin(), 0);
  EXPECT_EQ(colours.getEdgeMin(), 0);
  // Walks again regardless of the cache and replaces the entry, as the next query shows.
  EXPECT_EQ(colours.computeMinMaxNode(), std::make_pair(1.0, 100.0));
  EXPECT_EQ(colours.getNodeMax(), 100);
  EXPECT_EQ(colours.computeMinMaxEdge(), std::make_pair(-1.0, 7.0));
}

TEST_F(MinMaxTest, AllDefaultValuesGiveTheDefaultForAnyGraphEvenAnEmptyOne) {
  DoubleProperty plain(g.graph.get(), "plain");
  // Changes the default itself, so no element differs from it and the answer is known without
  // looking at the graph.
  plain.setAllNodeValue(4);
  plain.setAllEdgeValue(-2);
  Graph* empty = g.graph->addSubGraph("empty");
  // An actual walk over no nodes would give -DBL_MAX, as the next test shows.
  EXPECT_EQ(plain.getNodeMax(empty), 4);
  EXPECT_EQ(plain.getNodeMin(empty), 4);
  EXPECT_EQ(plain.getNodeMax(g.sub), 4);
  EXPECT_EQ(plain.getEdgeMin(), -2);
  // The listener is registered on this short path too, since the entry can become wrong as soon as
  // the graph or the values change.
  EXPECT_TRUE(empty->hasListener(&plain));
}

TEST_F(MinMaxTest, AGraphWithoutNodesGivesTheStartOfTheRunningMaximumTwice) {
  Graph* empty = g.graph->addSubGraph("empty");
  // With nothing to compare, both halves get the same value; the minimum is not DBL_MAX.
  EXPECT_EQ(colours.computeMinMaxNode(empty), std::make_pair(-DBL_MAX, -DBL_MAX));
  EXPECT_EQ(colours.computeMinMaxEdge(empty), std::make_pair(-DBL_MAX, -DBL_MAX));
  EXPECT_EQ(colours.getNodeMin(empty), -DBL_MAX);
}

// Every node of the graph counts, also those that hold the default.
TEST_F(MinMaxTest, ADefaultValuedNodeCanBeTheMinimumOrTheMaximum) {
  DoubleProperty negative(g.graph.get(), "negative");
  negative.setNodeValue(g.nodes[0], -4);
  negative.setNodeValue(g.nodes[1], -2);
  // Nodes 2, 3 and 4 hold the default 0, which is larger than -4 and -2.
  EXPECT_EQ(negative.getNodeMax(), 0);
  EXPECT_EQ(negative.getNodeMin(), -4);
  EXPECT_EQ(colours.getNodeMin(), 0);
}

TEST_F(MinMaxTest, AddingANodeToAnyListenedGraphDropsTheNodeEntriesOfEveryGraph) {
  ASSERT_EQ(colours.getNodeMax(g.sub), 9);
  ASSERT_EQ(colours.getNodeMax(), 9);
  ASSERT_EQ(colours.getEdgeMax(), 7);
  colours.setNodeValue(g.nodes[0], 50);
  colours.setEdgeValue(g.edges[2], 70);
  // Added to the root only, yet the sub-graph's node entry goes as well. The edge entry stays at 7
  // although 70 has been written.
  g.graph->addNode();
  EXPECT_EQ(colours.getNodeMax(g.sub), 50);
  EXPECT_EQ(colours.getNodeMax(), 50);
  EXPECT_EQ(colours.getEdgeMax(), 7);
}

TEST_F(MinMaxTest, AddingAnEdgeDropsTheEdgeEntriesOnly) {
  ASSERT_EQ(colours.getNodeMax(), 9);
  ASSERT_EQ(colours.getEdgeMax(g.sub), 2);
  colours.setNodeValue(g.nodes[0], 50);
  colours.setEdgeValue(g.edges[0], 70);
  // The sub-graph does not get this edge but still loses its edge entry: 70 replaces 2. The node
  // maximum stays at the cached 9.
  g.graph->addEdge(g.nodes[3], g.nodes[0]);
  EXPECT_EQ(colours.getEdgeMax(g.sub), 70);
  EXPECT_EQ(colours.getNodeMax(), 9);
}

TEST_F(MinMaxTest, DeletingAnInnerNodeKeepsTheEntryAndDeletingAnExtremeDropsIt) {
  ASSERT_EQ(colours.getNodeMax(), 9);
  // Acts as a marker: 50 becomes visible only once the entry is dropped.
  colours.setNodeValue(g.nodes[0], 50);
  // Node 2 holds 3, strictly between the cached 0 and 9, so removing it cannot change either
  // extreme.
  g.graph->delNode(g.nodes[2]);
  EXPECT_EQ(colours.getNodeMax(), 9);
  g.graph->delNode(maxNode);
  EXPECT_EQ(colours.getNodeMax(), 50);
}

TEST_F(MinMaxTest, DeletingAnExtremeEdgeDropsTheEdgeEntry) {
  ASSERT_EQ(colours.getEdgeMax(), 7);
  // The value at the moment of deletion is what is compared: 6 lies inside the cached range 0 to
  // 7, so the entry survives.
  colours.setEdgeValue(g.edges[0], 6);
  g.graph->delEdge(g.edges[0]);
  EXPECT_EQ(colours.getEdgeMax(), 7);
  g.graph->delEdge(g.edges[1]);
  // Only edge 2 is left, with its default 0.
  EXPECT_EQ(colours.getEdgeMax(), 0);
}

// The listener is added with the first entry of a graph, not again when an
// entry is recomputed: removed from outside, it stays removed.
TEST_F(MinMaxTest, ComputingAddsTheListenerOnlyForTheFirstEntryOfAGraph) {
  EXPECT_FALSE(g.sub->hasListener(&colours));
  colours.getNodeMax(g.sub);
  colours.getEdgeMax(g.sub);
  // Node and edge entries share one registration, so an event is not delivered twice.
  EXPECT_EQ(g.sub->countListeners(), 1u);
  g.sub->removeListener(&colours);
  // Entries for this graph already exist, so computing again only refreshes them.
  colours.computeMinMaxNode(g.sub);
  colours.computeMinMaxEdge(g.sub);
  EXPECT_FALSE(g.sub->hasListener(&colours));
}

TEST_F(MinMaxTest, ClearingDropsAnEntryOfAGraphOutsideTheHierarchyWithoutRemovingTheListener) {
  std::unique_ptr<Graph> outside(newGraph());
  const node n = outside->addNode();
  colours.setNodeValue(n, 30);
  ASSERT_EQ(colours.getNodeMax(outside.get()), 30);
  colours.setNodeValue(n, 40);
  colours.removeListenersAndClearNodeMap();
  // Clearing reaches listeners in the property's own hierarchy only. The entry itself is gone,
  // since the next query finds 40 instead of 30.
  EXPECT_TRUE(outside->hasListener(&colours));
  EXPECT_EQ(colours.getNodeMax(outside.get()), 40);
}

TEST_F(MinMaxTest, EventsOtherThanGraphChangesAreIgnored) {
  ASSERT_EQ(colours.getNodeMax(), 9);
  colours.setNodeValue(g.nodes[0], 50);
  // Handed straight to the handler, so the result does not depend on who is registered. Neither a
  // value change nor a reversal alters which elements a graph has, and the entry is kept.
  colours.treatEvent(PropertyEvent(colours, PropertyEvent::VMR_AFTER_SET_NODE_VALUE, g.nodes[0]));
  colours.treatEvent(GraphEvent(*g.graph, GraphEvent::VMR_REVERSE_EDGE, g.edges[0]));
  EXPECT_EQ(colours.getNodeMax(), 9);
}

// Whether the property still listens to a graph after a change, depending
// on which of its entries were cached and on needGraphListener.
struct ListenerCase {
  std::string name;
  bool onSubGraph;
  bool needGraphListener;
  bool cacheNodes;
  bool cacheEdges;
  // Receives the fixture's graphs, the graph under test and the node with value 9.
  std::function<void(PathGraph&, Graph*, node maxNode)> change;
  bool listening;
};

class ListenerRuleTest : public MinMaxFixture, public ::testing::TestWithParam<ListenerCase> {
protected:
  // The parameter is already available in the constructor, so the kind of property can be chosen
  // before it is filled.
  ListenerRuleTest() {
    if (GetParam().needGraphListener)
      subject.reset(new ListeningDoubleProperty(g.graph.get(), "subject"));
    else
      subject.reset(new DoubleProperty(g.graph.get(), "subject"));
    fill(*subject);
  }
  std::unique_ptr<DoubleProperty> subject;
};

TEST_P(ListenerRuleTest, ListensExactlyWhileAnEntryRemainsOrItsOwnGraphNeedsIt) {
  const ListenerCase& c = GetParam();
  Graph* graph = c.onSubGraph ? g.sub : g.graph.get();
  if (c.cacheNodes) subject->getNodeMax(graph);
  if (c.cacheEdges) subject->getEdgeMax(graph);
  // Every case caches at least one entry, and that must have registered the listener; otherwise a
  // later absence would prove nothing.
  ASSERT_TRUE(graph->hasListener(subject.get()));
  c.change(g, graph, maxNode);
  EXPECT_EQ(graph->hasListener(subject.get()), c.listening);
}

void deleteMaxNode(PathGraph&, Graph* graph, node maxNode) {
  // Works on both graphs, since 9 is the maximum in each. The node is isolated, so no edge is
  // deleted along with it.
  graph->delNode(maxNode);
}
// Node 1 (value 5) lies strictly inside both graphs' ranges.
void deleteInnerNode(PathGraph& g, Graph* graph, node) {
  graph->delNode(g.nodes[1]);
}
void addNode(PathGraph&, Graph* graph, node) {
  graph->addNode();
}
void addEdge(PathGraph& g, Graph* graph, node) {
  graph->addEdge(g.nodes[0], g.nodes[1]);
}
// Edge 1 (value 7) is the root's maximum, edge 0 the sub-graph's only edge.
void deleteMaxEdge(PathGraph& g, Graph* graph, node) {
  graph->delEdge(graph == g.sub ? g.edges[0] : g.edges[1]);
}

ListenerCase onBoth(ListenerCase c, bool onSubGraph, bool listening) {
  // The suffix keeps the generated test names distinct, which the framework requires.
  c.name += onSubGraph ? "OnSubGraph" : "OnRoot";
  c.onSubGraph = onSubGraph;
  c.listening = listening;
  return c;
}

// Each rule on the root and on the sub-graph; they differ only where the
// property's own graph keeps its listener.
std::vector<ListenerCase> listenerCases() {
  // The first two flags are fillers that are set later. In the first rule only the node entry
  // exists and deleting the 9 drops it, so the listener goes. In the second the edge entry remains
  // and keeps the listener.
  const ListenerCase rules[] = {
      {"NodesOnlyDeleteMaxNode", false, false, true, false, deleteMaxNode, false},
      {"NodesAndEdgesDeleteMaxNode", false, false, true, true, deleteMaxNode, true},
      {"NodesOnlyDeleteInnerNode", false, false, true, false, deleteInnerNode, true},
      {"NodesOnlyAddNode", false, false, true, false, addNode, false},
      {"NodesAndEdgesAddNode", false, false, true, true, addNode, true},
      {"EdgesOnlyAddNode", false, false, false, true, addNode, true},
      {"EdgesOnlyAddEdge", false, false, false, true, addEdge, false},
      {"EdgesOnlyDeleteMaxEdge", false, false, false, true, deleteMaxEdge, false},
      {"NodesAndEdgesDeleteMaxEdge", false, false, true, true, deleteMaxEdge, true},
  };
  std::vector<ListenerCase> cases;
  for (const ListenerCase& c : rules) {
    cases.push_back(onBoth(c, false, c.listening));
    cases.push_back(onBoth(c, true, c.listening));
    // Only a rule that ends without a listener can show the effect of the flag; in the others the
    // listener stays anyway.
    if (!c.listening) {
      ListenerCase needed = c;
      needed.name = "NeedGraphListener" + c.name;
      needed.needGraphListener = true;
      // The flag protects the registration on the property's own graph, the root. On the sub-graph
      // the listener still goes with the last entry.
      cases.push_back(onBoth(needed, false, true));
      cases.push_back(onBoth(needed, true, false));
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Rules, ListenerRuleTest, ::testing::ValuesIn(listenerCases()),
                         [](const auto& info) { return info.param.name; });

} // namespace
