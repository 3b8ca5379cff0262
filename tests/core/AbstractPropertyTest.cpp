/*
 * Pins down the behaviour of AbstractProperty through its concrete property classes: stored values
 * against defaults, copies, notifications, searches, comparison and sorting. The typed suite runs
 * one set of bodies for every listed property type with sample values, while the later suites use
 * mostly DoubleProperty, where exact numbers can be traced. Most tests work on a PathGraph, a path
 * of four nodes and three edges whose sub-graph holds nodes 0 and 1 and edge 0. Listeners are
 * attached after the preparing writes, so a log shows only the calls under test.
 */
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PropertySamples.h"

using namespace vmr;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

namespace {

// One body for every property type: values of nodes and edges, defaults,
// bulk writes, erasure, copies, type-erased values and searches.
template <typename Property> class TypedPropertyTest : public ::testing::Test {
protected:
  using Samples = PropertySamples<Property>;
  using NodeType = std::remove_cvref_t<decltype(Samples::node(0))>;
  using EdgeType = std::remove_cvref_t<decltype(Samples::edge(0))>;

  // The property is built on this graph, so g has to be declared first; it is also destroyed after
  // the property.
  PathGraph g;
  Property prop{g.graph.get(), "p"};
  // Taken before a test writes anything, so that later checks can compare with the original
  // default even after it has been changed.
  const NodeType defaultNode = prop.getNodeDefaultValue();
  const EdgeType defaultEdge = prop.getEdgeDefaultValue();
};

// Each TYPED_TEST below is instantiated once per listed type. The fixture is then a dependent base
// class, which is why the bodies reach its members through this-> and its types through
// TestFixture.
TYPED_TEST_SUITE(TypedPropertyTest, AllPropertyTypes, PropertyTypeNames);

TYPED_TEST(TypedPropertyTest, ANewPropertyReadsTheDefaultForAnyIdAndHoldsNothing) {
  // Id 1000 belongs to no element of the graph: a read does not require the id to exist and falls
  // back to the default.
  for (unsigned int id : {0u, 3u, 1000u}) {
    EXPECT_EQ(this->prop.getNodeValue(node(id)), this->defaultNode);
    EXPECT_EQ(this->prop.getEdgeValue(edge(id)), this->defaultEdge);
  }
  EXPECT_THAT(drain(this->prop.getNonDefaultValuatedNodes()), IsEmpty());
  EXPECT_EQ(this->prop.numberOfNonDefaultValuatedEdges(), 0u);
  EXPECT_EQ(this->prop.getMetaValueCalculator(), nullptr);
}

TYPED_TEST(TypedPropertyTest, SetValuesAreReadBackAndListedAsNonDefault) {
  const node n = this->g.nodes[2];
  const edge e = this->g.edges[1];
  this->prop.setNodeValue(n, TestFixture::Samples::node(0));
  this->prop.setEdgeValue(e, TestFixture::Samples::edge(0));
  EXPECT_EQ(this->prop.getNodeValue(n), TestFixture::Samples::node(0));
  EXPECT_EQ(this->prop.getNodeValue(this->g.nodes[1]), this->defaultNode);
  EXPECT_EQ(this->prop.getEdgeValue(e), TestFixture::Samples::edge(0));
  EXPECT_THAT(drain(this->prop.getNonDefaultValuatedNodes()), ElementsAre(n));
  EXPECT_THAT(drain(this->prop.getNonDefaultValuatedEdges()), ElementsAre(e));

  // Erasing removes the stored value, so the node reads the default again and leaves the
  // non-default list.
  this->prop.erase(n);
  EXPECT_EQ(this->prop.getNodeValue(n), this->defaultNode);
  EXPECT_THAT(drain(this->prop.getNonDefaultValuatedNodes()), IsEmpty());
}

TYPED_TEST(TypedPropertyTest, SetAllChangesTheDefaultAlsoForElementsAddedLater) {
  // Stored first to show that setAllNodeValue overrides individual values too, instead of changing
  // only what unset nodes read.
  this->prop.setNodeValue(this->g.nodes[0], TestFixture::Samples::node(0));
  this->prop.setAllNodeValue(TestFixture::Samples::node(1));
  this->prop.setAllEdgeValue(TestFixture::Samples::edge(1));
  // Added after the bulk write, so its value can come only from the new default.
  const node added = this->g.graph->addNode();
  EXPECT_EQ(this->prop.getNodeDefaultValue(), TestFixture::Samples::node(1));
  EXPECT_EQ(this->prop.getNodeValue(this->g.nodes[0]), TestFixture::Samples::node(1));
  EXPECT_EQ(this->prop.getNodeValue(added), TestFixture::Samples::node(1));
  EXPECT_EQ(this->prop.getEdgeValue(this->g.edges[2]), TestFixture::Samples::edge(1));
  EXPECT_EQ(this->prop.numberOfNonDefaultValuatedNodes(nullptr), 0u);
}

// Unlike setAllNodeValue, setNodeDefaultValue must not alter what existing elements read. Elements
// that relied on the old default get it stored as their own value, and elements whose stored value
// equals the new default stop counting as non-default.
TYPED_TEST(TypedPropertyTest, ChangingTheDefaultKeepsEveryVisibleValue) {
  const node holdsNew = this->g.nodes[1];
  const edge edgeHoldsNew = this->g.edges[1];
  this->prop.setNodeValue(holdsNew, TestFixture::Samples::node(0));
  this->prop.setEdgeValue(edgeHoldsNew, TestFixture::Samples::edge(0));

  this->prop.setNodeDefaultValue(TestFixture::Samples::node(0));
  this->prop.setEdgeDefaultValue(TestFixture::Samples::edge(0));

  EXPECT_EQ(this->prop.getNodeDefaultValue(), TestFixture::Samples::node(0));
  EXPECT_EQ(this->prop.getNodeValue(holdsNew), TestFixture::Samples::node(0));
  EXPECT_EQ(this->prop.getEdgeValue(edgeHoldsNew), TestFixture::Samples::edge(0));
  for (const node n : {this->g.nodes[0], this->g.nodes[2], this->g.nodes[3]})
    EXPECT_EQ(this->prop.getNodeValue(n), this->defaultNode);
  // The nodes that read the old default now hold it; the one that held the
  // new default no longer holds a value of its own.
  EXPECT_THAT(drain(this->prop.getNonDefaultValuatedNodes()),
              UnorderedElementsAre(this->g.nodes[0], this->g.nodes[2], this->g.nodes[3]));
  // Of the three edges, edge 1 held the new default and drops out; the other two now store the old
  // one.
  EXPECT_EQ(this->prop.numberOfNonDefaultValuatedEdges(this->g.graph.get()), 2u);
}

TYPED_TEST(TypedPropertyTest, CopyHandsOverValuesBetweenPropertiesOfOneKind) {
  TypeParam source(this->g.graph.get(), "source");
  source.setNodeValue(this->g.nodes[0], TestFixture::Samples::node(0));
  source.setEdgeValue(this->g.edges[0], TestFixture::Samples::edge(0));
  // The arguments are destination, source, source property, and whether to copy only a value that
  // is not the source's default. The source elements hold their own values here, so the copy
  // succeeds even with the flag set.
  EXPECT_TRUE(this->prop.copy(this->g.nodes[3], this->g.nodes[0], &source, true));
  EXPECT_TRUE(this->prop.copy(this->g.edges[2], this->g.edges[0], &source, true));
  EXPECT_EQ(this->prop.getNodeValue(this->g.nodes[3]), TestFixture::Samples::node(0));
  EXPECT_EQ(this->prop.getEdgeValue(this->g.edges[2]), TestFixture::Samples::edge(0));

  // Copying the whole property replaces the earlier contents: node 3, filled above, is default
  // again and only the source's node 0 remains.
  this->prop.copy(&source);
  EXPECT_THAT(drain(this->prop.getNonDefaultValuatedNodes()), ElementsAre(this->g.nodes[0]));
}

TYPED_TEST(TypedPropertyTest, TypeErasedValuesCarryCopiesOfTheValue) {
  using NodeHolder = TypedValueContainer<typename TestFixture::NodeType>;
  using EdgeHolder = TypedValueContainer<typename TestFixture::EdgeType>;
  const node n = this->g.nodes[1];
  const NodeHolder nodeValue(TestFixture::Samples::node(0));
  // The container lives on the stack, so the property has to take the value out of it and must not
  // keep or delete the pointer.
  this->prop.setNodeDataMemValue(n, &nodeValue);
  EXPECT_EQ(this->prop.getNodeValue(n), TestFixture::Samples::node(0));

  // The getters return a new container that the caller has to delete, hence the unique_ptr around
  // each result.
  std::unique_ptr<DataMem> read(this->prop.getNodeDataMemValue(n));
  EXPECT_EQ(dynamic_cast<NodeHolder&>(*read).value, TestFixture::Samples::node(0));
  std::unique_ptr<DataMem> own(this->prop.getNonDefaultDataMemValue(n));
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(dynamic_cast<NodeHolder&>(*own).value, TestFixture::Samples::node(0));
  // Null means that the element has no value of its own, which lets a caller tell a default from a
  // stored value without comparing.
  EXPECT_EQ(this->prop.getNonDefaultDataMemValue(this->g.nodes[0]), nullptr);
  EXPECT_EQ(this->prop.getNonDefaultDataMemValue(this->g.edges[0]), nullptr);

  const EdgeHolder edgeValue(TestFixture::Samples::edge(1));
  // The type-erased form of setAllEdgeValue: it changes the edge default, which is read back
  // below.
  this->prop.setAllEdgeDataMemValue(&edgeValue);
  std::unique_ptr<DataMem> edgeDefault(this->prop.getEdgeDefaultDataMemValue());
  EXPECT_EQ(dynamic_cast<EdgeHolder&>(*edgeDefault).value, TestFixture::Samples::edge(1));
}

TYPED_TEST(TypedPropertyTest, DataMemOfAnotherTypeOrNullChangesNothing) {
  PropertyLog log;
  this->prop.addListener(&log);
  // This body only works for property types whose node and edge values are not std::string,
  // because a matching container would be accepted and written.
  const TypedValueContainer<std::string> text("(1,2,3)");
  this->prop.setNodeDataMemValue(this->g.nodes[0], &text);
  this->prop.setEdgeDataMemValue(this->g.edges[0], &text);
  this->prop.setAllNodeDataMemValue(&text);
  this->prop.setAllEdgeDataMemValue(nullptr);
  this->prop.setNodeDataMemValue(this->g.nodes[0], nullptr);
  // The type check has to come before the notifications: a refused value must not even announce a
  // change.
  EXPECT_THAT(log.lines, IsEmpty());
  EXPECT_EQ(this->prop.numberOfNonDefaultValuatedNodes(), 0u);
  EXPECT_EQ(this->prop.getNodeDefaultValue(), this->defaultNode);
  EXPECT_EQ(this->prop.getEdgeDefaultValue(), this->defaultEdge);
}

TYPED_TEST(TypedPropertyTest, EqualValuesAreFoundForTheDefaultAndForAStoredValue) {
  this->prop.setNodeValue(this->g.nodes[1], TestFixture::Samples::node(0));
  this->prop.setNodeValue(this->g.nodes[3], TestFixture::Samples::node(0));
  EXPECT_THAT(drain(this->prop.getNodesEqualTo(TestFixture::Samples::node(0))),
              ElementsAre(this->g.nodes[1], this->g.nodes[3]));
  // Asking for the default finds the nodes without a stored value, here 0 and 2.
  EXPECT_THAT(drain(this->prop.getNodesEqualTo(this->defaultNode)),
              ElementsAre(this->g.nodes[0], this->g.nodes[2]));
  // Nodes 1 and 3 hold the sample, but only node 1 is in the sub-graph.
  EXPECT_THAT(drain(this->prop.getNodesEqualTo(TestFixture::Samples::node(0), this->g.sub)),
              ElementsAre(this->g.nodes[1]));
  EXPECT_THAT(drain(this->prop.getEdgesEqualTo(this->defaultEdge, this->g.sub)),
              ElementsAre(this->g.edges[0]));
}

TYPED_TEST(TypedPropertyTest, ComparingEqualValuesGivesZero) {
  this->prop.setNodeValue(this->g.nodes[0], TestFixture::Samples::node(0));
  this->prop.setNodeValue(this->g.nodes[1], TestFixture::Samples::node(0));
  EXPECT_EQ(this->prop.compare(this->g.nodes[0], this->g.nodes[1]), 0);
  // Neither edge was written, so this compares two defaults.
  EXPECT_EQ(this->prop.compare(this->g.edges[0], this->g.edges[1]), 0);
  // Node 2 still reads the default, so the sample value has to differ from the default for each
  // property type.
  EXPECT_NE(this->prop.compare(this->g.nodes[0], this->g.nodes[2]), 0);
}

// Notifications: what a listener sees for each kind of write.
struct NotificationCase {
  // Becomes part of the generated test name, so it must be unique in the table and made of
  // letters, digits or underscores.
  std::string name;
  // Runs on a property on the path where node 1 already holds 4 and all else reads 0.
  std::function<void(DoubleProperty&, PathGraph&)> write;
  // The complete log in call order; an empty list means that the write must be silent.
  std::vector<std::string> seen;
};

class NotificationTest : public ::testing::TestWithParam<NotificationCase> {};

// The value 4 on node 1 is written before the listener is attached and so stays out of the log.
// The cases that rewrite, erase or copy node 1 depend on it.
TEST_P(NotificationTest, ListenerSeesExactlyTheBracketsOfTheWrite) {
  PathGraph g;
  DoubleProperty prop(g.graph.get(), "p");
  prop.setNodeValue(g.nodes[1], 4);
  PropertyLog log;
  prop.addListener(&log);
  GetParam().write(prop, g);
  EXPECT_EQ(log.lines, GetParam().seen);
}

// Gives the binary form that writeb produces, so that the read cases below parse what the type
// itself wrote.
std::string streamOf(double v) {
  std::ostringstream oss;
  DoubleType::writeb(oss, v);
  return oss.str();
}

// Some results are easy to break. Writing an unchanged value still notifies. Changing a default is
// silent, although it may store the old default on elements. A bulk write limited to a sub-graph
// notifies once per element, not with the pair for all nodes or edges.
INSTANTIATE_TEST_SUITE_P(
    Writes, NotificationTest,
    ::testing::Values(
        NotificationCase{"setNodeValue",
                         [](DoubleProperty& p, PathGraph& g) { p.setNodeValue(g.nodes[2], 1); },
                         {"before node 2", "after node 2"}},
        NotificationCase{"setNodeValueUnchanged",
                         [](DoubleProperty& p, PathGraph& g) { p.setNodeValue(g.nodes[1], 4); },
                         {"before node 1", "after node 1"}},
        NotificationCase{"setEdgeValue",
                         [](DoubleProperty& p, PathGraph& g) { p.setEdgeValue(g.edges[0], 1); },
                         {"before edge 0", "after edge 0"}},
        NotificationCase{"setAllNodeValue",
                         [](DoubleProperty& p, PathGraph&) { p.setAllNodeValue(2); },
                         {"before all nodes", "after all nodes"}},
        NotificationCase{"setAllEdgeValue",
                         [](DoubleProperty& p, PathGraph&) { p.setAllEdgeValue(2); },
                         {"before all edges", "after all edges"}},
        NotificationCase{"setNodeDefaultValue",
                         [](DoubleProperty& p, PathGraph&) { p.setNodeDefaultValue(4); },
                         {}},
        NotificationCase{"setEdgeDefaultValue",
                         [](DoubleProperty& p, PathGraph&) { p.setEdgeDefaultValue(4); },
                         {}},
        NotificationCase{"setValueToGraphNodes",
                         [](DoubleProperty& p, PathGraph& g) { p.setValueToGraphNodes(7, g.sub); },
                         {"before node 0", "after node 0", "before node 1", "after node 1"}},
        NotificationCase{"setAllEdgeValueOnSubGraph",
                         [](DoubleProperty& p, PathGraph& g) { p.setAllEdgeValue(7, g.sub); },
                         {"before edge 0", "after edge 0"}},
        NotificationCase{"erase",
                         [](DoubleProperty& p, PathGraph& g) { p.erase(g.nodes[1]); },
                         {"before node 1", "after node 1"}},
        NotificationCase{
            "copyElement",
            [](DoubleProperty& p, PathGraph& g) { p.copy(g.nodes[3], g.nodes[1], &p, false); },
            {"before node 3", "after node 3"}},
        NotificationCase{"assignOnSameGraph",
                         [](DoubleProperty& p, PathGraph& g) {
                           // Assigning on one graph first resets all nodes and all edges to the
                           // other's defaults, then writes its stored values one by one. Here that
                           // is node 0 alone, so the log ends with a single node pair.
                           DoubleProperty other(g.graph.get(), "other");
                           other.setNodeValue(g.nodes[0], 3);
                           p = other;
                         },
                         {"before all nodes", "after all nodes", "before all edges",
                          "after all edges", "before node 0", "after node 0"}},
        NotificationCase{"readNodeValue",
                         [](DoubleProperty& p, PathGraph& g) {
                           // Reading from a stream stores the value without telling listeners.
                           std::istringstream iss(streamOf(9));
                           p.readNodeValue(iss, g.nodes[0]);
                         },
                         {}},
        NotificationCase{"readNodeDefaultValue",
                         [](DoubleProperty& p, PathGraph&) {
                           std::istringstream iss(streamOf(9));
                           p.readNodeDefaultValue(iss);
                         },
                         {}}),
    [](const auto& info) { return info.param.name; });

class DoublePropertyTest : public ::testing::Test {
protected:
  PathGraph g;
  DoubleProperty prop{g.graph.get(), "p"};
};

TEST_F(DoublePropertyTest, ChangingTheDefaultToItsValueChangesNothing) {
  // With the default already 0, setting it to 0 must not store 0 on the other three nodes; the
  // list would then hold all four.
  prop.setNodeValue(g.nodes[0], 5);
  prop.setNodeDefaultValue(0);
  EXPECT_THAT(drain(prop.getNonDefaultValuatedNodes()), ElementsAre(g.nodes[0]));
  EXPECT_EQ(prop.getNodeValue(g.nodes[1]), 0);
}

// Three nodes that read the old default, the new default and a third value.
TEST_F(DoublePropertyTest, ChangingTheDefaultMovesNodesInAndOutOfTheNonDefaultList) {
  // The nodes now read 0, 5, 7, 0. When the default becomes 5, nodes 0 and 3 must store the old 0,
  // node 1 gives up its stored 5, and node 2 keeps 7.
  prop.setNodeValue(g.nodes[1], 5);
  prop.setNodeValue(g.nodes[2], 7);
  prop.setNodeDefaultValue(5);
  EXPECT_EQ(prop.getNodeValue(g.nodes[0]), 0);
  EXPECT_EQ(prop.getNodeValue(g.nodes[1]), 5);
  EXPECT_EQ(prop.getNodeValue(g.nodes[2]), 7);
  EXPECT_EQ(prop.getNodeValue(g.nodes[3]), 0);
  EXPECT_THAT(drain(prop.getNonDefaultValuatedNodes()),
              UnorderedElementsAre(g.nodes[0], g.nodes[2], g.nodes[3]));
  EXPECT_EQ(prop.numberOfNonDefaultValuatedNodes(), 3u) << "the count follows the list";
}

// Nodes far apart keep the values sparse: the count follows the list there too.
TEST(SparseDefaultTest, ANodeHoldingTheNewDefaultNoLongerCountsAsNonDefault) {
  std::unique_ptr<Graph> root(newGraph());
  std::vector<node> nodes;
  for (int i = 0; i < 30; ++i)
    nodes.push_back(root->addNode());
  Graph* ends = root->addSubGraph("ends");
  ends->addNode(nodes.front());
  ends->addNode(nodes.back());
  // Built on the sub-graph so that a default change visits two nodes. On root, the other 28 nodes
  // would each get the old default stored and the values would no longer be sparse.
  DoubleProperty prop(ends, "p");
  prop.setNodeValue(nodes.front(), 5);
  prop.setNodeValue(nodes.back(), 7);
  // The first node holds 5, the new default, and drops out; the last keeps 7. That leaves one
  // non-default node, and the count has to agree with the list.
  prop.setNodeDefaultValue(5);
  EXPECT_EQ(prop.numberOfNonDefaultValuatedNodes(), 1u);
  EXPECT_THAT(drain(prop.getNonDefaultValuatedNodes()), ElementsAre(nodes.back()));
  EXPECT_EQ(prop.getNodeValue(nodes.front()), 5);
}

// Only the nodes of the property's graph are visited: an id outside it keeps
// a stored value, and reads the new default when it has none.
TEST_F(DoublePropertyTest, ChangingTheDefaultOfASubGraphPropertyVisitsOnlyItsNodes) {
  DoubleProperty onSub(g.sub, "onSub");
  onSub.setNodeValue(g.nodes[2], 7);
  onSub.setNodeDefaultValue(5);
  // Node 0 is in the sub-graph and keeps the old default 0 as its own value. Node 2 lies outside
  // but has a stored 7. Node 3 lies outside without a value, so it follows the new default.
  EXPECT_EQ(onSub.getNodeValue(g.nodes[0]), 0);
  EXPECT_EQ(onSub.getNodeValue(g.nodes[2]), 7);
  EXPECT_EQ(onSub.getNodeValue(g.nodes[3]), 5);
}

struct CopyCase {
  std::string name;
  // False leaves the source node reading the source's default, 9.
  bool sourceHoldsValue;
  // Passed as the last argument of copy: if true, a default-valued source is not copied.
  bool ifNotDefault;
  bool copied;
  // The destination node starts at 1, so 1 here means that it was left alone.
  double destinationAfter;
};

class CopyTest : public ::testing::TestWithParam<CopyCase> {};

// Source value 3, source default 9 and destination value 1 are all different, so the result shows
// where the value came from. Without the flag a default-valued source writes 9 as an ordinary
// value; with it, copy returns false and the 1 stays.
TEST_P(CopyTest, CopiesAValueOrTheSourcesDefaultUnlessAskedForOwnValuesOnly) {
  const CopyCase& c = GetParam();
  PathGraph g;
  DoubleProperty source(g.graph.get(), "source");
  source.setAllNodeValue(9);
  if (c.sourceHoldsValue) source.setNodeValue(g.nodes[0], 3);
  DoubleProperty destination(g.graph.get(), "destination");
  destination.setNodeValue(g.nodes[1], 1);
  EXPECT_EQ(destination.copy(g.nodes[1], g.nodes[0], &source, c.ifNotDefault), c.copied);
  EXPECT_EQ(destination.getNodeValue(g.nodes[1]), c.destinationAfter);
}

INSTANTIATE_TEST_SUITE_P(Sources, CopyTest,
                         ::testing::Values(CopyCase{"ownValue", true, false, true, 3},
                                           CopyCase{"ownValueIfNotDefault", true, true, true, 3},
                                           CopyCase{"defaultValue", false, false, true, 9},
                                           CopyCase{"defaultValueIfNotDefault", false, true, false,
                                                    1}),
                         [](const auto& info) { return info.param.name; });

TEST_F(DoublePropertyTest, CopyFromNullOrAnotherKindOfPropertyIsRefused) {
  prop.setNodeValue(g.nodes[1], 1);
  prop.setEdgeValue(g.edges[1], 1);
  BooleanProperty marks(g.graph.get(), "marks");
  marks.setAllNodeValue(true);
  marks.setAllEdgeValue(true);
  PropertyLog log;
  prop.addListener(&log);
  // Copying a single element reports a refusal by returning false. The whole-property form is
  // judged by its effects: values, default and log must be unchanged.
  EXPECT_FALSE(prop.copy(g.nodes[1], g.nodes[0], nullptr, false));
  EXPECT_FALSE(prop.copy(g.nodes[1], g.nodes[0], &marks, false));
  EXPECT_FALSE(prop.copy(g.edges[1], g.edges[0], &marks, false));
  prop.copy(&marks);
  prop.copy(nullptr);
  EXPECT_EQ(prop.getNodeValue(g.nodes[1]), 1);
  EXPECT_EQ(prop.getEdgeValue(g.edges[1]), 1);
  EXPECT_EQ(prop.getNodeDefaultValue(), 0);
  EXPECT_THAT(log.lines, IsEmpty());
}

TEST_F(DoublePropertyTest, AssigningAPropertyToItselfChangesNothing) {
  prop.setAllNodeValue(2);
  prop.setNodeValue(g.nodes[0], 3);
  PropertyLog log;
  prop.addListener(&log);
  // Through this reference the assignment uses the base class operator, with the same object on
  // both sides.
  AbstractProperty<DoubleType, DoubleType, NumericProperty>& self = prop;
  // Assigning on one graph resets all values to the default before writing the stored ones, so
  // without a check for the same object the 3 on node 0 could be lost. The empty log shows that
  // nothing was reset and rewritten.
  self = prop;
  prop.copy(&prop);
  EXPECT_EQ(prop.getNodeDefaultValue(), 2);
  EXPECT_EQ(prop.getNodeValue(g.nodes[0]), 3);
  EXPECT_THAT(log.lines, IsEmpty());
}

TEST_F(DoublePropertyTest, AssigningOnTheSameGraphTakesDefaultsAndValues) {
  DoubleProperty other(g.graph.get(), "other");
  other.setAllNodeValue(6);
  other.setAllEdgeValue(8);
  other.setNodeValue(g.nodes[2], 1);
  // Node 0 has no value of its own in other, so this 3 must give way to other's default, 6.
  prop.setNodeValue(g.nodes[0], 3);
  prop = other;
  EXPECT_EQ(prop.getNodeDefaultValue(), 6);
  EXPECT_EQ(prop.getEdgeDefaultValue(), 8);
  EXPECT_EQ(prop.getNodeValue(g.nodes[0]), 6);
  EXPECT_EQ(prop.getNodeValue(g.nodes[2]), 1);
  EXPECT_THAT(drain(prop.getNonDefaultValuatedNodes()), ElementsAre(g.nodes[2]));
}

// Across graphs only the elements of both graphs are copied, default-valued
// ones included, and this property's defaults stay.
TEST_F(DoublePropertyTest, AssigningAcrossGraphsCopiesTheSharedElementsOnly) {
  DoubleProperty onSub(g.sub, "onSub");
  onSub.setAllNodeValue(9);
  onSub.setAllEdgeValue(9);
  onSub.setNodeValue(g.nodes[0], 3);
  // Node 1 is in both graphs and default-valued in onSub, so its 6 is overwritten with 9. Node 2
  // is not in the sub-graph and keeps its 4.
  prop.setNodeValue(g.nodes[1], 6);
  prop.setNodeValue(g.nodes[2], 4);
  prop = onSub;
  EXPECT_EQ(prop.getNodeDefaultValue(), 0);
  EXPECT_EQ(prop.getNodeValue(g.nodes[0]), 3);
  EXPECT_EQ(prop.getNodeValue(g.nodes[1]), 9);
  EXPECT_EQ(prop.getNodeValue(g.nodes[2]), 4);
  EXPECT_EQ(prop.getNodeValue(g.nodes[3]), 0);
  EXPECT_EQ(prop.getEdgeValue(g.edges[0]), 9);
  EXPECT_EQ(prop.getEdgeValue(g.edges[1]), 0);
}

TEST_F(DoublePropertyTest, AssigningToAPropertyWithoutGraphAdoptsTheOthersGraph) {
  // Without a graph of its own there are no shared elements to copy, so the assignment takes over
  // the source's graph along with its values.
  DoubleProperty detached(nullptr, "detached");
  prop.setNodeValue(g.nodes[3], 2);
  detached = prop;
  EXPECT_EQ(detached.getGraph(), g.graph.get());
  EXPECT_EQ(detached.getNodeValue(g.nodes[3]), 2);
}

// The subclass's own state travels through clone_handler.
TEST(AssignmentTest, ClonesTheSubclassStateThroughTheHandler) {
  struct Tagged : public DoubleProperty {
    using DoubleProperty::DoubleProperty;
    // The parameter has the base type, so the cast relies on the source being a Tagged too, as
    // both properties are here.
    void clone_handler(AbstractProperty& prop) override { tag = static_cast<Tagged&>(prop).tag; }
    std::string tag;
  };
  PathGraph g;
  Tagged a(g.graph.get(), "a"), b(g.graph.get(), "b");
  b.tag = "from b";
  // Copying the whole property has to call the handler on the destination with the source as
  // argument; otherwise tag would stay empty.
  a.copy(&b);
  EXPECT_EQ(a.tag, "from b");
}

// A non-default value is answered from the stored entries, without looking
// at the graph; the default needs the walk.
TEST_F(DoublePropertyTest, EqualToAStoredValueListsStoredIdsWithoutConsultingTheGraph) {
  // Id 100 is not in the graph, yet the property accepts a value for it. This is what tells a
  // search of the stored entries from a walk over the graph.
  const node stray(100);
  prop.setNodeValue(stray, 5);
  prop.setNodeValue(g.nodes[0], 5);
  EXPECT_THAT(idsOf(prop.getNodesEqualTo(5)), UnorderedElementsAre(0u, 100u));
  // The default has no stored entries to search, so the graph's nodes are walked and the stray id
  // cannot appear.
  EXPECT_THAT(idsOf(prop.getNodesEqualTo(0)), ElementsAre(1u, 2u, 3u));
  // With a graph given, the stored entries are filtered by it: 100 and everything else outside the
  // sub-graph is left out.
  EXPECT_THAT(idsOf(prop.getNodesEqualTo(5, g.sub)), ElementsAre(0u));
  // NaN equals nothing, itself included, so the search is empty.
  EXPECT_THAT(idsOf(prop.getNodesEqualTo(std::nan(""))), IsEmpty());
}

TEST_F(DoublePropertyTest, AnUnnamedPropertyListsOnlyElementsOfItsGraph) {
  // Has no name, unlike prop. The same writes then give different lists: the named property
  // returns every stored id, while the unnamed one checks each against its own graph and drops
  // node 100 and edge 50.
  DoubleProperty unnamed(g.graph.get());
  const node stray(100);
  for (DoubleProperty* p : {&prop, &unnamed}) {
    p->setNodeValue(stray, 5);
    p->setNodeValue(g.nodes[3], 5);
    p->setEdgeValue(edge(50), 1);
  }
  EXPECT_THAT(idsOf(prop.getNonDefaultValuatedNodes(nullptr)), UnorderedElementsAre(3u, 100u));
  EXPECT_THAT(idsOf(unnamed.getNonDefaultValuatedNodes(nullptr)), ElementsAre(3u));
  EXPECT_THAT(idsOf(unnamed.getNonDefaultValuatedEdges(nullptr)), IsEmpty());
  EXPECT_EQ(unnamed.numberOfNonDefaultValuatedNodes(g.graph.get()), 1u);
  // A named property filters only for another graph.
  EXPECT_THAT(idsOf(prop.getNonDefaultValuatedNodes(g.sub)), IsEmpty());
  // Without a graph argument the count includes the stray id, as the list of the named property
  // does.
  EXPECT_EQ(prop.numberOfNonDefaultValuatedNodes(nullptr), 2u);
}

TEST_F(DoublePropertyTest, ValuesForAGraphReachItsNodesOnlyAndNeverAnUnrelatedGraph) {
  std::unique_ptr<Graph> unrelated(newGraph());
  // Values are addressed by id, so without a check that the graphs are related this node's value
  // could land on the node of prop's graph with the same id.
  unrelated->addNode();
  PropertyLog log;
  prop.addListener(&log);
  prop.setValueToGraphNodes(7, unrelated.get());
  prop.setAllNodeValue(7, unrelated.get());
  prop.setValueToGraphEdges(7, unrelated.get());
  EXPECT_THAT(log.lines, IsEmpty());
  EXPECT_EQ(prop.numberOfNonDefaultValuatedNodes(), 0u);

  // With a graph given, setAllNodeValue writes to that graph's nodes and leaves the default at 0;
  // without one it would replace the default.
  prop.setAllNodeValue(7, g.sub);
  EXPECT_EQ(prop.getNodeDefaultValue(), 0);
  EXPECT_THAT(idsOf(prop.getNodesEqualTo(7)), ElementsAre(0u, 1u));
}

struct CompareCase {
  std::string name;
  double first;
  double second;
  // The exact result of compare: -1, 0 or 1, not just its sign.
  int expected;
};

class CompareTest : public ::testing::TestWithParam<CompareCase> {};

// The same pair goes to two nodes and two edges, so both overloads of compare must agree.
TEST_P(CompareTest, OrdersTwoElementsByValue) {
  const CompareCase& c = GetParam();
  PathGraph g;
  DoubleProperty prop(g.graph.get(), "p");
  prop.setNodeValue(g.nodes[0], c.first);
  prop.setNodeValue(g.nodes[1], c.second);
  prop.setEdgeValue(g.edges[0], c.first);
  prop.setEdgeValue(g.edges[1], c.second);
  EXPECT_EQ(prop.compare(g.nodes[0], g.nodes[1]), c.expected);
  EXPECT_EQ(prop.compare(g.edges[0], g.edges[1]), c.expected);
}

// NaN is neither less than nor equal to a number, and compare answers 1 in that case. Swapping the
// arguments therefore does not flip the sign when one of them is NaN.
INSTANTIATE_TEST_SUITE_P(Doubles, CompareTest,
                         ::testing::Values(CompareCase{"less", 1, 2, -1},
                                           CompareCase{"equal", 2, 2, 0},
                                           CompareCase{"greater", 3, 2, 1},
                                           CompareCase{"nanFirst", NAN, 2, 1},
                                           CompareCase{"nanSecond", 2, NAN, 1}),
                         [](const auto& info) { return info.param.name; });

TEST(CompareOtherTypesTest, BooleansPutFalseFirstAndPositionsCompareLexicographically) {
  PathGraph g;
  BooleanProperty marks(g.graph.get(), "marks");
  marks.setNodeValue(g.nodes[1], true);
  EXPECT_EQ(marks.compare(g.nodes[0], g.nodes[1]), -1);
  EXPECT_EQ(marks.compare(g.nodes[1], g.nodes[0]), 1);

  LayoutProperty layout(g.graph.get(), "layout");
  // The first coordinate decides: 1 is less than 2, although the 5 that follows is greater than 0.
  layout.setNodeValue(g.nodes[0], Coord(1, 5, 0));
  layout.setNodeValue(g.nodes[1], Coord(2, 0, 0));
  layout.setEdgeValue(g.edges[0], {Coord(1, 1)});
  // Both bend lists start with the same point, so the longer one is the greater.
  layout.setEdgeValue(g.edges[1], {Coord(1, 1), Coord(0, 0)});
  EXPECT_EQ(layout.compare(g.nodes[0], g.nodes[1]), -1);
  EXPECT_EQ(layout.compare(g.edges[1], g.edges[0]), 1);
}

// Stores every call, so that the forwarding can be checked.
class RecordingCalculator : public DoubleProperty::MetaValueCalculator {
public:
  void computeMetaValue(AbstractProperty<DoubleType, DoubleType, NumericProperty>* prop, node n,
                        Graph*, Graph* mg) override {
    // 42 is a marker that can come only from this calculator, since the test never sets it.
    prop->setNodeValue(n, 42);
    metaGraph = mg;
  }
  void computeMetaValue(AbstractProperty<DoubleType, DoubleType, NumericProperty>* prop, edge e,
                        Iterator<edge>* itE, Graph*) override {
    // Using up the iterator turns the number of edges it delivers into the value, which shows that
    // the caller's iterator was passed on.
    prop->setEdgeValue(e, static_cast<double>(drain(itE).size()));
  }
  // Filled by the node overload only; null until it has been called.
  Graph* metaGraph = nullptr;
};

TEST_F(DoublePropertyTest, MetaValuesComeFromTheCalculatorWhenOneIsSet) {
  // With no calculator set, the call must leave the value at its default.
  prop.computeMetaValue(g.nodes[0], g.sub, g.graph.get());
  EXPECT_EQ(prop.getNodeValue(g.nodes[0]), 0);

  RecordingCalculator calculator;
  prop.setMetaValueCalculator(&calculator);
  EXPECT_EQ(prop.getMetaValueCalculator(), &calculator);
  prop.computeMetaValue(g.nodes[0], g.sub, g.graph.get());
  prop.computeMetaValue(g.edges[2], g.graph->allEdges(), g.graph.get());
  EXPECT_EQ(prop.getNodeValue(g.nodes[0]), 42);
  EXPECT_EQ(calculator.metaGraph, g.graph.get());
  // allEdges delivers the three edges of the path, so the calculator stores 3.
  EXPECT_EQ(prop.getEdgeValue(g.edges[2]), 3);
}

// Values 3, 1, NaN, 2 on the path 0 - 1 - 2 - 3.
class SortedTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The NaN sits between ordinary numbers, so a comparison that mishandles it would disturb its
    // neighbours as well.
    const double values[] = {3, 1, std::nan(""), 2};
    for (int i = 0; i < 4; ++i)
      prop.setNodeValue(g.nodes[i], values[i]);
    // Edges 0 and 2 tie at 5 while edge 1 keeps the default 0, which makes the order of ties
    // visible.
    prop.setEdgeValue(g.edges[0], 5);
    prop.setEdgeValue(g.edges[2], 5);
  }
  // Reduces a sorted list of nodes or edges to its ids without changing the order.
  std::vector<unsigned int> ids(const auto& elements) {
    std::vector<unsigned int> out;
    for (const auto element : elements)
      out.push_back(element.id);
    return out;
  }
  PathGraph g;
  DoubleProperty prop{g.graph.get(), "p"};
};

TEST_F(SortedTest, NodesSortByValueWithNanAfterEveryNumberWhenAscending) {
  EXPECT_THAT(ids(prop.getSortedNodes()), ElementsAre(1u, 3u, 0u, 2u));
  // Descending puts NaN first, ahead of 3, 2 and 1.
  EXPECT_THAT(ids(prop.getSortedNodes(nullptr, false)), ElementsAre(2u, 0u, 3u, 1u));
  // Only nodes 0 and 1 take part, with values 3 and 1.
  EXPECT_THAT(ids(prop.getSortedNodes(g.sub)), ElementsAre(1u, 0u));
}

TEST_F(SortedTest, EdgesSortByOwnValueOrByTheirEndsKeepingTiesInGraphOrder) {
  EXPECT_THAT(ids(prop.getSortedEdges()), ElementsAre(1u, 0u, 2u));
  // Equal edges keep graph order here too: 0 comes before 2, whereas reversing the ascending
  // result would give 2, 0, 1.
  EXPECT_THAT(ids(prop.getSortedEdges(nullptr, false)), ElementsAre(0u, 2u, 1u));
  // Sources 3, 1, NaN; targets 1, NaN, 2.
  EXPECT_THAT(ids(prop.getSortedEdgesBySourceValue()), ElementsAre(1u, 0u, 2u));
  // The targets read 1, NaN and 2, so edge 1 goes last.
  EXPECT_THAT(ids(prop.getSortedEdgesByTargetValue()), ElementsAre(0u, 2u, 1u));
  // Replaces the NaN and gives edges 0 and 2 the same source value, so that their targets, 1 and
  // 2, have to decide between them.
  prop.setNodeValue(g.nodes[2], 3);
  // (3, 1), (1, 3), (3, 2).
  EXPECT_THAT(ids(prop.getSortedEdgesByExtremitiesValues()), ElementsAre(1u, 0u, 2u));
  EXPECT_THAT(ids(prop.getSortedEdgesByExtremitiesValues(nullptr, false)), ElementsAre(2u, 0u, 1u));
}

TEST_F(SortedTest, NumericGettersReadTheValuesAsDoubles) {
  // Calls go through the base class, as in code that does not know the concrete value type.
  NumericProperty& numeric = prop;
  EXPECT_EQ(numeric.getNodeDoubleValue(g.nodes[0]), 3);
  EXPECT_EQ(numeric.getEdgeDoubleValue(g.edges[0]), 5);
  EXPECT_EQ(numeric.getNodeDoubleDefaultValue(), 0);
  EXPECT_EQ(numeric.getEdgeDoubleDefaultValue(), 0);
  // Node 2 holds NaN, which must not become the maximum or hide the 3.
  EXPECT_EQ(numeric.getNodeDoubleMax(), 3);
  EXPECT_EQ(numeric.getNodeDoubleMin(g.sub), 1);
  // Edge 1 has no stored value, and its default 0 still counts towards the minimum.
  EXPECT_EQ(numeric.getEdgeDoubleMin(), 0);
  EXPECT_EQ(numeric.getEdgeDoubleMax(g.sub), 5);
}

TEST(PrototypeTest, GivesAnEmptyPropertyOfTheSameClassThatTheCallerOwns) {
  PathGraph g;
  LayoutProperty layout(g.graph.get(), "layout");
  // Makes the original's default differ from Coord(), so the check below can show that the
  // prototype does not inherit it.
  layout.setAllNodeValue(Coord(1, 1));
  // The new property is handed to the caller and not registered in the sub-graph, which
  // hasProperty confirms below; the unique_ptr therefore deletes it.
  std::unique_ptr<PropertyInterface> made(layout.prototype(g.sub, "copy"));
  auto* typed = dynamic_cast<LayoutProperty*>(made.get());
  ASSERT_NE(typed, nullptr);
  EXPECT_EQ(typed->getGraph(), g.sub);
  EXPECT_EQ(typed->getName(), "copy");
  EXPECT_EQ(typed->getNodeValue(g.nodes[0]), Coord());
  EXPECT_FALSE(g.sub->hasProperty("copy"));
  EXPECT_EQ(typed->typeName(), "layout");
}

} // namespace
