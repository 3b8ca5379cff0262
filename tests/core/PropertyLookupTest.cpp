/*
 * Checks that looking up a property by name returns the visible one, creates a local one when
 * there is none, and gives null when the name belongs to another property type. The typed suite
 * repeats its tests for the boolean, double, layout and size properties, and the plain tests cover
 * mixed types and direct construction. Every test builds its own PathGraph, a root with one
 * sub-graph, so no name carries over.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PropertySamples.h"

using namespace vmr;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Finding or creating a property by name, for every property type.
template <typename Property> class LookupTest : public ::testing::Test {
protected:
  PathGraph g;
};

TYPED_TEST_SUITE(LookupTest, AllPropertyTypes, PropertyTypeNames);

TYPED_TEST(LookupTest, TheFirstLookupCreatesALocalPropertyAndTheSecondReturnsIt) {
  // The fixture is a template, so its members need "this->" and the member template needs the
  // "template" keyword to parse.
  TypeParam* created = this->g.graph->template getProperty<TypeParam>("values");
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(created->getName(), "values");
  EXPECT_EQ(created->getGraph(), this->g.graph.get());
  EXPECT_THAT(this->g.graph->localPropertyNames(), ElementsAre("values"));
  EXPECT_EQ(this->g.graph->template getProperty<TypeParam>("values"), created);
  EXPECT_EQ(this->g.graph->template getLocalProperty<TypeParam>("values"), created);
  EXPECT_EQ(this->g.graph->propertyNamed("values"), created);
}

TYPED_TEST(LookupTest, ASubGraphSeesTheInheritedPropertyAndCreatesNothing) {
  TypeParam* inherited = this->g.graph->template getProperty<TypeParam>("values");
  inherited->setNodeValue(this->g.nodes[0], PropertySamples<TypeParam>::node(0));
  // getProperty also searches the graphs above, so the sub-graph gets the root's object.
  EXPECT_EQ(this->g.sub->template getProperty<TypeParam>("values"), inherited);
  EXPECT_THAT(this->g.sub->localPropertyNames(), IsEmpty());
}

TYPED_TEST(LookupTest, ALocalLookupBelowAnInheritedPropertyCreatesALocalOne) {
  TypeParam* inherited = this->g.graph->template getProperty<TypeParam>("values");
  TypeParam* local = this->g.sub->template getLocalProperty<TypeParam>("values");
  ASSERT_NE(local, nullptr);
  EXPECT_NE(local, inherited);
  EXPECT_EQ(local->getGraph(), this->g.sub);
  // The new local property now hides the inherited one in the sub-graph, while the root keeps
  // returning its own.
  EXPECT_EQ(this->g.sub->template getProperty<TypeParam>("values"), local);
  EXPECT_EQ(this->g.graph->template getProperty<TypeParam>("values"), inherited);
}

// The graph owns what a lookup created: destroying the graph frees it, which
// the sanitizer build checks.
TYPED_TEST(LookupTest, ACreatedPropertyReadsTheTypesDefaultsAndHasNoCalculator) {
  // A property without a graph supplies the type's defaults for comparison.
  TypeParam fresh(nullptr);
  TypeParam* created = this->g.graph->template getProperty<TypeParam>("values");
  for (const node n : this->g.nodes)
    EXPECT_EQ(created->getNodeValue(n), fresh.getNodeDefaultValue());
  for (const edge e : this->g.edges)
    EXPECT_EQ(created->getEdgeValue(e), fresh.getEdgeDefaultValue());
  EXPECT_EQ(created->getMetaValueCalculator(), nullptr);
}

TEST(LookupTypeTest, APropertyOfAnotherTypeGivesNullAndLeavesTheGraphUnchanged) {
  PathGraph g;
  BooleanProperty* marks = g.graph->getProperty<BooleanProperty>("viewSelection");
  // A name taken by another type gives null, whether the lookup is general, local or from the
  // sub-graph. No second property of that name is made.
  EXPECT_EQ(g.graph->getProperty<LayoutProperty>("viewSelection"), nullptr);
  EXPECT_EQ(g.graph->getLocalProperty<DoubleProperty>("viewSelection"), nullptr);
  EXPECT_EQ(g.sub->getProperty<SizeProperty>("viewSelection"), nullptr);
  EXPECT_THAT(g.graph->localPropertyNames(), ElementsAre("viewSelection"));
  EXPECT_THAT(g.sub->localPropertyNames(), IsEmpty());
  EXPECT_EQ(g.graph->propertyNamed("viewSelection"), marks);
}

TEST(LookupTypeTest, ABooleanPropertyCreatedByLookupReadsFalse) {
  PathGraph g;
  BooleanProperty* marks = g.sub->getProperty<BooleanProperty>("viewSelection");
  EXPECT_EQ(marks->getGraph(), g.sub);
  EXPECT_FALSE(marks->getNodeValue(g.nodes[0]));
  EXPECT_FALSE(marks->getEdgeValue(g.edges[0]));
  EXPECT_EQ(marks->getNodeDefaultValue(), BooleanType::defaultValue());
  EXPECT_EQ(marks->getEdgeDefaultValue(), BooleanType::defaultValue());
  // Inheritance runs downwards: what the sub-graph created is invisible to the root.
  EXPECT_FALSE(g.graph->hasProperty("viewSelection"));
}

TEST(LookupTypeTest, AConstructedPropertyNamedOrNotIsNotRegistered) {
  PathGraph g;
  LayoutProperty unnamed(g.graph.get());
  // The name given to the constructor does not enter the property in the graph. The object stays a
  // local of the test.
  DoubleProperty named(g.graph.get(), "weights");
  EXPECT_THAT(g.graph->localPropertyNames(), IsEmpty());
  EXPECT_FALSE(g.graph->hasProperty(""));
}

} // namespace
