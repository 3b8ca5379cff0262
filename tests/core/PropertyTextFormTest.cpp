/*
 * Checks how property values become text and bytes and come back: number format, accepted and
 * refused texts, binary sizes and exact bits. Table-driven tests build properties through stored
 * factories and use PropertyInterface, while typed tests repeat the round trips for four property
 * types with values from PropertySamples. PropertyLog records events, which shows whether a change
 * was announced or silent. The last tests cover meta-value calculators, including the abort when
 * one belongs to another property class.
 */
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iostream>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velmor/Diagnostics.h>

#include "PropertySamples.h"

using namespace vmr;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

// One number and the text expected for it. The name becomes the suffix of the test name.
struct DoubleTextCase {
  std::string name;
  double value;
  std::string text;
};

class DoubleTextTest : public ::testing::TestWithParam<DoubleTextCase> {};

TEST_P(DoubleTextTest, ShowsSixSignificantDigitsInTheFormTheStreamPicks) {
  PathGraph g;
  DoubleProperty prop(g.graph.get(), "p");
  prop.setNodeValue(g.nodes[0], GetParam().value);
  // Sets the default for edges. Edge 1 is never set on its own, so its text below is read through
  // that default.
  prop.setAllEdgeValue(GetParam().value);
  EXPECT_EQ(prop.getNodeStringValue(g.nodes[0]), GetParam().text);
  EXPECT_EQ(prop.getEdgeStringValue(g.edges[1]), GetParam().text);
  EXPECT_EQ(prop.getEdgeDefaultStringValue(), GetParam().text);
}

// With six significant digits, a decimal exponent of 6 or more switches to scientific form, so 1e6
// becomes "1e+06". 2/3 is rounded to "0.666667".
INSTANTIATE_TEST_SUITE_P(Values, DoubleTextTest,
                         ::testing::Values(DoubleTextCase{"tenth", 0.1, "0.1"},
                                           DoubleTextCase{"million", 1e6, "1e+06"},
                                           DoubleTextCase{"twoThirds", 2.0 / 3, "0.666667"},
                                           DoubleTextCase{"negative", -2.5, "-2.5"},
                                           DoubleTextCase{"zero", 0, "0"}),
                         [](const auto& info) { return info.param.name; });

TEST(DoubleTextTest, MoreThanSixDigitsDoNotSurviveTheTextRoundTrip) {
  PathGraph g;
  DoubleProperty prop(g.graph.get(), "p");
  prop.setNodeValue(g.nodes[0], 2.0 / 3);
  ASSERT_TRUE(prop.setNodeStringValue(g.nodes[1], prop.getNodeStringValue(g.nodes[0])));
  // An exact comparison works here because the parsed text and the literal are the same decimal
  // and give the same nearest double.
  EXPECT_EQ(prop.getNodeValue(g.nodes[1]), 0.666667);
  EXPECT_NE(prop.getNodeValue(g.nodes[1]), prop.getNodeValue(g.nodes[0]));
}

// Whatever the text form writes reads back as the value it shows, the
// words for infinities and not-a-numbers included.
TEST(DoubleTextTest, EveryTextItWritesReadsBack) {
  using limits = std::numeric_limits<double>;
  // The list aims at the edges of the range. The largest double is written as 1.79769e+308,
  // slightly below its real value, so it still reads as finite. The smallest denormal is written
  // as 4.94066e-324 and must not be refused for being tiny.
  for (const double v :
       {0.1, -0.0, 1e300, -2.5e-300, limits::denorm_min(), limits::max(), limits::infinity(),
        -limits::infinity(), limits::quiet_NaN(), -limits::quiet_NaN()}) {
    PathGraph g;
    DoubleProperty prop(g.graph.get(), "p");
    prop.setNodeValue(g.nodes[0], v);
    const std::string text = prop.getNodeStringValue(g.nodes[0]);
    SCOPED_TRACE(text);
    ASSERT_TRUE(prop.setNodeStringValue(g.nodes[1], text));
    const double shown = prop.getNodeValue(g.nodes[0]), read = prop.getNodeValue(g.nodes[1]);
    // A NaN never equals itself, and -0.0 equals 0.0, so the values are compared by text, by isnan
    // and by sign bit instead of with ==.
    EXPECT_EQ(prop.getNodeStringValue(g.nodes[1]), text);
    EXPECT_EQ(std::isnan(read), std::isnan(shown));
    EXPECT_EQ(std::signbit(read), std::signbit(shown));
  }
}

// One table of texts for every property type, through the interface the
// framework uses: parsed or refused, and what the value reads afterwards.
struct ParseCase {
  std::string name;
  // Builds the property for the graph it is given. Storing a function lets the table exist before
  // any graph does, and the caller owns the result.
  std::function<PropertyInterface*(Graph*)> make;
  // Picks the edge setter. It matters most for layouts, where a node holds one point and an edge a
  // list of bends.
  bool onEdge;
  std::string text;
  bool parsed;
  // The text read after the attempt. For a refused text this is the type's default, since nothing
  // was set before.
  std::string shownAfter;
};

// Wraps the constructor of one property type in a common function type, so that a single table can
// mix all of them.
template <typename Property> std::function<PropertyInterface*(Graph*)> maker() {
  return [](Graph* g) { return new Property(g, "p"); };
}

class ParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseTest, AcceptsTheTextOrRefusesItWithoutTouchingAnything) {
  const ParseCase& c = GetParam();
  PathGraph g;
  // Declared after the graph, so the property is destroyed while its graph still exists.
  std::unique_ptr<PropertyInterface> prop(c.make(g.graph.get()));
  PropertyLog log;
  prop->addListener(&log);
  if (c.onEdge) {
    EXPECT_EQ(prop->setEdgeStringValue(g.edges[1], c.text), c.parsed);
    EXPECT_EQ(prop->getEdgeStringValue(g.edges[1]), c.shownAfter);
  } else {
    EXPECT_EQ(prop->setNodeStringValue(g.nodes[1], c.text), c.parsed);
    EXPECT_EQ(prop->getNodeStringValue(g.nodes[1]), c.shownAfter);
  }
  // An accepted text sends one event before and one after the change, even when the value stays
  // the same, as in "boolFalse". A refused text sends none.
  EXPECT_EQ(log.lines.size(), c.parsed ? 2u : 0u);
}

// Blanks around a value are accepted, but other leftovers are not: "2.5 " parses, "1 2" and
// "1.5abc" do not. A number must also fit its storage: 1e400 is beyond a double, and 1e39 fits a
// double but not the float of a point component, whose limit is about 3.4e38. In points the words
// are "inf" and "nan" with at most one sign, and a plus sign is not written back. Refused rows
// show the default, which for the size of a node is (1,1,0).
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseTest,
    ::testing::Values(
        ParseCase{"doublePlain", maker<DoubleProperty>(), false, "1.5", true, "1.5"},
        ParseCase{"doubleBlankFirst", maker<DoubleProperty>(), false, " 2.5", true, "2.5"},
        ParseCase{"doubleExponent", maker<DoubleProperty>(), false, "1e3", true, "1000"},
        ParseCase{"doubleBlankAfter", maker<DoubleProperty>(), false, "2.5 ", true, "2.5"},
        ParseCase{"doubleThenText", maker<DoubleProperty>(), false, "1.5abc", false, "0"},
        ParseCase{"doubleHexadecimal", maker<DoubleProperty>(), false, "0x10", false, "0"},
        ParseCase{"doubleTwoNumbers", maker<DoubleProperty>(), false, "1 2", false, "0"},
        ParseCase{"doubleTwoSigns", maker<DoubleProperty>(), false, "--1", false, "0"},
        ParseCase{"doubleSignAlone", maker<DoubleProperty>(), false, "-", false, "0"},
        ParseCase{"doubleOtherWord", maker<DoubleProperty>(), false, "infinite", false, "0"},
        ParseCase{"doubleTooLarge", maker<DoubleProperty>(), false, "1e400", false, "0"},
        ParseCase{"doubleWord", maker<DoubleProperty>(), false, "abc", false, "0"},
        ParseCase{"doubleEmpty", maker<DoubleProperty>(), true, "", false, "0"},
        ParseCase{"boolTrue", maker<BooleanProperty>(), false, "true", true, "true"},
        ParseCase{"boolFalse", maker<BooleanProperty>(), true, "false", true, "false"},
        ParseCase{"boolBlanks", maker<BooleanProperty>(), false, " true ", true, "true"},
        ParseCase{"boolCapital", maker<BooleanProperty>(), false, "True", false, "false"},
        ParseCase{"boolDigit", maker<BooleanProperty>(), false, "1", false, "false"},
        ParseCase{"boolLonger", maker<BooleanProperty>(), false, "truex", false, "false"},
        ParseCase{"boolTwoWords", maker<BooleanProperty>(), false, "true false", false, "false"},
        ParseCase{"pointPlain", maker<LayoutProperty>(), false, "(1,2,3)", true, "(1,2,3)"},
        ParseCase{"pointBlanks", maker<LayoutProperty>(), false, " ( 1 , 2.5 , -3 ) ", true,
                  "(1,2.5,-3)"},
        ParseCase{"pointTwoComponents", maker<LayoutProperty>(), false, "(1,2)", false, "(0,0,0)"},
        ParseCase{"pointFourComponents", maker<LayoutProperty>(), false, "(1,2,3,4)", false,
                  "(0,0,0)"},
        ParseCase{"pointNoParentheses", maker<LayoutProperty>(), false, "1,2,3", false, "(0,0,0)"},
        ParseCase{"pointTrailingText", maker<LayoutProperty>(), false, "(1,2,3) x", false,
                  "(0,0,0)"},
        ParseCase{"pointInfinity", maker<LayoutProperty>(), false, "(inf,0,0)", true, "(inf,0,0)"},
        ParseCase{"pointEveryWord", maker<LayoutProperty>(), false, "( -inf , nan , -nan )", true,
                  "(-inf,nan,-nan)"},
        ParseCase{"pointSignedWords", maker<LayoutProperty>(), false, "(+inf,+nan,1)", true,
                  "(inf,nan,1)"},
        ParseCase{"pointOtherWord", maker<LayoutProperty>(), false, "(infinity,0,0)", false,
                  "(0,0,0)"},
        ParseCase{"pointTwoSigns", maker<LayoutProperty>(), false, "(--inf,0,0)", false, "(0,0,0)"},
        ParseCase{"pointBeyondAFloat", maker<LayoutProperty>(), false, "(1e39,0,0)", false,
                  "(0,0,0)"},
        ParseCase{"bendsTwo", maker<LayoutProperty>(), true, "((1,2,0), (3,4,0))", true,
                  "((1,2,0),(3,4,0))"},
        ParseCase{"bendsNone", maker<LayoutProperty>(), true, " ( ) ", true, "()"},
        ParseCase{"bendsUnclosed", maker<LayoutProperty>(), true, "((1,2,0)", false, "()"},
        ParseCase{"bendsTrailingComma", maker<LayoutProperty>(), true, "((1,2,0),)", false, "()"},
        ParseCase{"bendsOnePointOnly", maker<LayoutProperty>(), true, "(1,2,0)", false, "()"},
        ParseCase{"sizePlain", maker<SizeProperty>(), true, "(2,3,4)", true, "(2,3,4)"},
        ParseCase{"sizeWord", maker<SizeProperty>(), false, "big", false, "(1,1,0)"},
        ParseCase{"sizeNotANumber", maker<SizeProperty>(), true, "(nan,inf,-inf)", true,
                  "(nan,inf,-inf)"},
        ParseCase{"bendsInfinite", maker<LayoutProperty>(), true, "((inf,0,0),(0,-inf,0))", true,
                  "((inf,0,0),(0,-inf,0))"}),
    [](const auto& info) { return info.param.name; });

class DoubleTextSettersTest : public ::testing::Test {
protected:
  // The value is set before the listener is added, so the log starts empty and holds just what the
  // test itself causes.
  void SetUp() override {
    prop.setNodeValue(g.nodes[1], 4);
    prop.addListener(&log);
  }
  // The graph must stay ahead of the property, because members are initialised in declaration
  // order and the property is built from the graph.
  PathGraph g;
  DoubleProperty prop{g.graph.get(), "p"};
  PropertyLog log;
};

TEST_F(DoubleTextSettersTest, UnparsableTextChangesNoValueNoDefaultAndNotifiesNobody) {
  // The same bad text goes through all ten text setters: single elements, defaults, all elements,
  // and the elements of a sub-graph in both spellings.
  const std::string bad = "not a number";
  EXPECT_FALSE(prop.setNodeStringValue(g.nodes[0], bad));
  EXPECT_FALSE(prop.setEdgeStringValue(g.edges[0], bad));
  EXPECT_FALSE(prop.setNodeDefaultStringValue(bad));
  EXPECT_FALSE(prop.setEdgeDefaultStringValue(bad));
  EXPECT_FALSE(prop.setAllNodeStringValue(bad));
  EXPECT_FALSE(prop.setAllEdgeStringValue(bad));
  EXPECT_FALSE(prop.setAllNodeStringValue(bad, g.sub));
  EXPECT_FALSE(prop.setAllEdgeStringValue(bad, g.sub));
  EXPECT_FALSE(prop.setStringValueToGraphNodes(bad, g.sub));
  EXPECT_FALSE(prop.setStringValueToGraphEdges(bad, g.sub));
  EXPECT_THAT(log.lines, IsEmpty());
  EXPECT_EQ(prop.getNodeDefaultValue(), 0);
  EXPECT_EQ(prop.getEdgeDefaultValue(), 0);
  // Node 1 still holds the 4 from SetUp and no other node has gained a value.
  EXPECT_THAT(drain(prop.getNonDefaultValuatedNodes()), ElementsAre(g.nodes[1]));
  EXPECT_EQ(prop.numberOfNonDefaultValuatedEdges(), 0u);
}

TEST_F(DoubleTextSettersTest, SettingAllFromTextChangesTheDefaultWithOnePairOfEvents) {
  EXPECT_TRUE(prop.setAllNodeStringValue("7"));
  EXPECT_TRUE(prop.setAllEdgeStringValue("8"));
  EXPECT_EQ(prop.getNodeDefaultStringValue(), "7");
  // Node 1 had its own value of 4, which setting all replaces too.
  EXPECT_EQ(prop.getNodeValue(g.nodes[1]), 7);
  EXPECT_EQ(prop.getEdgeValue(g.edges[2]), 8);
  // One pair of events covers the whole call, not a pair for each of the four nodes or three
  // edges.
  EXPECT_THAT(log.lines, ElementsAre("before all nodes", "after all nodes", "before all edges",
                                     "after all edges"));
}

TEST_F(DoubleTextSettersTest, DefaultFromTextKeepsVisibleValuesAndNotifiesNobody) {
  // Node 1 already shows 4 and the other nodes show the old default 0. Changing the default must
  // alter neither, so those others have to go on reading 0 against a default of 4. As no visible
  // value changes, no event is due.
  EXPECT_TRUE(prop.setNodeDefaultStringValue("4"));
  EXPECT_TRUE(prop.setEdgeDefaultStringValue("2"));
  EXPECT_EQ(prop.getNodeDefaultValue(), 4);
  EXPECT_EQ(prop.getNodeValue(g.nodes[0]), 0);
  EXPECT_EQ(prop.getNodeValue(g.nodes[1]), 4);
  EXPECT_EQ(prop.getEdgeValue(g.edges[0]), 0);
  EXPECT_THAT(log.lines, IsEmpty());
}

TEST_F(DoubleTextSettersTest, AllValuesOfAGraphFromTextIsTheSameAsValuesToGraph) {
  // A second property with the same starting value takes the other spelling of the calls. It has
  // no listener, so the log speaks for the first property alone.
  DoubleProperty twin(g.graph.get(), "twin");
  twin.setNodeValue(g.nodes[1], 4);
  EXPECT_TRUE(prop.setAllNodeStringValue("5", g.sub));
  EXPECT_TRUE(prop.setAllEdgeStringValue("6", g.sub));
  EXPECT_TRUE(twin.setStringValueToGraphNodes("5", g.sub));
  EXPECT_TRUE(twin.setStringValueToGraphEdges("6", g.sub));
  for (const node n : g.nodes)
    EXPECT_EQ(prop.getNodeValue(n), twin.getNodeValue(n));
  for (const edge e : g.edges)
    EXPECT_EQ(prop.getEdgeValue(e), twin.getEdgeValue(e));
  // Restricting the call to a sub-graph leaves the default alone.
  EXPECT_EQ(prop.getNodeDefaultValue(), 0);
  // The sub-graph holds nodes 0 and 1 and edge 0. That makes three elements with two events each,
  // so six lines.
  EXPECT_THAT(log.lines, ElementsAre("before node 0", "after node 0", "before node 1",
                                     "after node 1", "before edge 0", "after edge 0"));
}

// Text and bytes of every property type bring back the value they came from.
template <typename Property> class RoundTripTest : public ::testing::Test {
protected:
  using Samples = PropertySamples<Property>;
  // Declared before both properties, which take its address when they are initialised.
  PathGraph g;
  Property from{g.graph.get(), "from"};
  Property to{g.graph.get(), "to"};
};

TYPED_TEST_SUITE(RoundTripTest, AllPropertyTypes, PropertyTypeNames);

TYPED_TEST(RoundTripTest, TextOfAValueParsesBackToIt) {
  const node n = this->g.nodes[2];
  const edge e = this->g.edges[2];
  // These samples have few enough digits to survive six-digit text exactly, for example -2.25 or
  // (-1,0.5,0), so equality can be demanded afterwards.
  this->from.setNodeValue(n, TestFixture::Samples::node(1));
  this->from.setEdgeValue(e, TestFixture::Samples::edge(0));
  ASSERT_TRUE(this->to.setNodeStringValue(n, this->from.getNodeStringValue(n)));
  ASSERT_TRUE(this->to.setEdgeStringValue(e, this->from.getEdgeStringValue(e)));
  ASSERT_TRUE(this->to.setNodeDefaultStringValue(this->from.getNodeStringValue(n)));
  EXPECT_EQ(this->to.getNodeValue(n), TestFixture::Samples::node(1));
  EXPECT_EQ(this->to.getEdgeValue(e), TestFixture::Samples::edge(0));
  EXPECT_EQ(this->to.getNodeDefaultValue(), TestFixture::Samples::node(1));
}

TYPED_TEST(RoundTripTest, BytesOfValuesAndDefaultsReadBackIntoAnotherProperty) {
  const node n = this->g.nodes[1];
  const edge e = this->g.edges[0];
  // Must come before the single edge value, which setting all edges would overwrite.
  this->from.setAllEdgeValue(TestFixture::Samples::edge(1));
  this->from.setNodeValue(n, TestFixture::Samples::node(0));
  this->from.setEdgeValue(e, TestFixture::Samples::edge(0));
  std::stringstream bytes;
  // The values follow each other in the stream with nothing to identify them, so the reads below
  // have to use this same order.
  this->from.writeEdgeDefaultValue(bytes);
  this->from.writeNodeValue(bytes, n);
  this->from.writeEdgeValue(bytes, e);
  this->from.writeNodeDefaultValue(bytes);
  PropertyLog log;
  // Attached before the reads to show that loading from bytes notifies nobody, unlike setting from
  // text.
  this->to.addListener(&log);
  ASSERT_TRUE(this->to.readEdgeDefaultValue(bytes));
  ASSERT_TRUE(this->to.readNodeValue(bytes, n));
  ASSERT_TRUE(this->to.readEdgeValue(bytes, e));
  EXPECT_EQ(this->to.getEdgeDefaultValue(), TestFixture::Samples::edge(1));
  EXPECT_EQ(this->to.getNodeValue(n), TestFixture::Samples::node(0));
  EXPECT_EQ(this->to.getEdgeValue(e), TestFixture::Samples::edge(0));
  // Edge 2 was not read on its own and shows the default that was just loaded.
  EXPECT_EQ(this->to.getEdgeValue(this->g.edges[2]), TestFixture::Samples::edge(1));
  // Reading a default resets every element to it, dropping what was read.
  ASSERT_TRUE(this->to.readNodeDefaultValue(bytes));
  // The default of the source was never changed, so node 1 falls back from its sample value to the
  // type's default.
  EXPECT_EQ(this->to.getNodeValue(n), this->from.getNodeDefaultValue());
  EXPECT_EQ(this->to.numberOfNonDefaultValuatedNodes(), 0u);
  EXPECT_THAT(log.lines, IsEmpty());
}

// The written data must hold at least one byte, as pop_back on an empty string is undefined.
std::string oneByteShort(const std::ostringstream& written) {
  std::string bytes = written.str();
  bytes.pop_back();
  return bytes;
}

TYPED_TEST(RoundTripTest, AShortStreamFailsAndKeepsDefaultsAndValues) {
  const node n = this->g.nodes[0];
  this->to.setNodeValue(n, TestFixture::Samples::node(0));
  // Plain auto makes a copy, so the later comparison is against the old value and not against the
  // property itself.
  const auto nodeDefaultBefore = this->to.getNodeDefaultValue();
  const auto edgeDefaultBefore = this->to.getEdgeDefaultValue();
  this->from.setAllNodeValue(TestFixture::Samples::node(1));
  this->from.setAllEdgeValue(TestFixture::Samples::edge(0));
  std::ostringstream nodeBytes, edgeBytes;
  this->from.writeNodeDefaultValue(nodeBytes);
  this->from.writeEdgeDefaultValue(edgeBytes);
  // Each read gets its own stream, because a failed read leaves a stream unusable for the next. A
  // node default and a node value have the same byte form, so both can be cut from the same bytes.
  // A point of 12 bytes becomes 11: two components are complete and must still not be stored.
  std::istringstream shortDefault(oneByteShort(nodeBytes)), shortValue(oneByteShort(nodeBytes)),
      shortEdgeDefault(oneByteShort(edgeBytes));
  EXPECT_FALSE(this->to.readNodeDefaultValue(shortDefault));
  EXPECT_FALSE(this->to.readNodeValue(shortValue, this->g.nodes[2]));
  EXPECT_FALSE(this->to.readEdgeDefaultValue(shortEdgeDefault));
  EXPECT_EQ(this->to.getNodeDefaultValue(), nodeDefaultBefore);
  EXPECT_EQ(this->to.getEdgeDefaultValue(), edgeDefaultBefore);
  EXPECT_EQ(this->to.getNodeValue(n), TestFixture::Samples::node(0));
  EXPECT_EQ(this->to.getNodeValue(this->g.nodes[2]), nodeDefaultBefore);
  // The failed read into node 2 must not mark it as holding its own value.
  EXPECT_THAT(drain(this->to.getNonDefaultValuatedNodes()), ElementsAre(n));
}

// A property type with the byte counts expected for one node value and one edge value, where 0
// means that the size varies.
struct ValueSizeCase {
  std::string name;
  std::function<PropertyInterface*(Graph*)> make;
  unsigned int nodeSize;
  unsigned int edgeSize;
};

class ValueSizeTest : public ::testing::TestWithParam<ValueSizeCase> {};

// Bends vary in length and report no fixed size.
TEST_P(ValueSizeTest, IsTheNumberOfBytesWrittenForOneValue) {
  PathGraph g;
  std::unique_ptr<PropertyInterface> prop(GetParam().make(g.graph.get()));
  EXPECT_EQ(prop->nodeValueSize(), GetParam().nodeSize);
  EXPECT_EQ(prop->edgeValueSize(), GetParam().edgeSize);
  std::ostringstream nodeBytes, edgeBytes;
  // Nothing has been set, so the bytes measured are those of the default values.
  prop->writeNodeValue(nodeBytes, g.nodes[0]);
  prop->writeEdgeDefaultValue(edgeBytes);
  EXPECT_EQ(nodeBytes.str().size(), GetParam().nodeSize);
  // With a varying size there is no number to compare the written bytes with.
  if (GetParam().edgeSize != 0) {
    EXPECT_EQ(edgeBytes.str().size(), GetParam().edgeSize);
  }
}

// A double takes 8 bytes and a boolean 1. Points and sizes are three floats of 4 bytes, so 12.
// Layout edges hold bends and report 0.
INSTANTIATE_TEST_SUITE_P(Types, ValueSizeTest,
                         ::testing::Values(ValueSizeCase{"double", maker<DoubleProperty>(), 8, 8},
                                           ValueSizeCase{"bool", maker<BooleanProperty>(), 1, 1},
                                           ValueSizeCase{"layout", maker<LayoutProperty>(), 12, 0},
                                           ValueSizeCase{"size", maker<SizeProperty>(), 12, 12}),
                         [](const auto& info) { return info.param.name; });

// Copies the bytes because reading a double through an integer pointer would break the aliasing
// rules. Comparing bits also works for NaN and tells 0.0 from -0.0.
std::uint64_t bitsOf(double v) {
  std::uint64_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  return bits;
}

TEST(BinaryFormTest, ADoubleReadBackHasTheExactBitsWritten) {
  PathGraph g;
  DoubleProperty from(g.graph.get(), "from"), to(g.graph.get(), "to");
  double quietNanWithPayload;
  // All exponent bits and the top fraction bit are set, which makes a quiet NaN, and the low bits
  // 0x123 are the payload that has to survive.
  const std::uint64_t nanBits = 0x7ff8000000000123ULL;
  std::memcpy(&quietNanWithPayload, &nanBits, sizeof nanBits);
  // The value 2/3 loses digits in text form but must come back whole from bytes.
  const double values[] = {2.0 / 3, 0.1, -1e-300, quietNanWithPayload};
  for (const double v : values) {
    from.setNodeValue(g.nodes[0], v);
    std::stringstream bytes;
    from.writeNodeValue(bytes, g.nodes[0]);
    EXPECT_EQ(bytes.str().size(), 8u);
    ASSERT_TRUE(to.readNodeValue(bytes, g.nodes[0]));
    EXPECT_EQ(bitsOf(to.getNodeValue(g.nodes[0])), bitsOf(v));
  }
}

TEST(BinaryFormTest, ABooleanIsOneByteZeroOrOneAndAnyOtherByteReadsTrue) {
  PathGraph g;
  BooleanProperty marks(g.graph.get(), "marks");
  // Node 0 keeps the default false, so the two nodes give both byte values.
  marks.setNodeValue(g.nodes[1], true);
  std::ostringstream bytes;
  marks.writeNodeValue(bytes, g.nodes[0]);
  marks.writeNodeValue(bytes, g.nodes[1]);
  // The length is given because a string built from the literal alone would end at the leading
  // zero byte.
  EXPECT_EQ(bytes.str(), std::string("\0\1", 2));
  // Byte 2 is never written for a boolean, but reading it succeeds and gives true.
  std::istringstream stray(std::string("\2", 1));
  ASSERT_TRUE(marks.readNodeValue(stray, g.nodes[2]));
  EXPECT_TRUE(marks.getNodeValue(g.nodes[2]));
}

// A calculator of the right class, and one of another property's class.
class DoubleCalculator : public DoubleProperty::MetaValueCalculator {
public:
  // The bodies are empty because these tests depend on the class of the calculator and not on what
  // it computes.
  void computeMetaValue(AbstractProperty<DoubleType, DoubleType, NumericProperty>*, node, Graph*,
                        Graph*) override {}
  void computeMetaValue(AbstractProperty<DoubleType, DoubleType, NumericProperty>*, edge,
                        Iterator<edge>*, Graph*) override {}
};

class BooleanCalculator : public BooleanProperty::MetaValueCalculator {
public:
  void computeMetaValue(AbstractProperty<BooleanType, BooleanType>*, node, Graph*,
                        Graph*) override {}
  void computeMetaValue(AbstractProperty<BooleanType, BooleanType>*, edge, Iterator<edge>*,
                        Graph*) override {}
};

TEST(MetaValueCalculatorTest, NullClearsTheCalculatorWithoutAMessage) {
  std::ostringstream warnings;
  setWarningStream(warnings);
  PathGraph g;
  DoubleProperty prop(g.graph.get(), "p");
  DoubleCalculator calculator;
  // A calculator of the right class goes in first, so that null has something to clear. Neither
  // call may warn.
  prop.setMetaValueCalculator(&calculator);
  prop.setMetaValueCalculator(nullptr);
  // Restored before the local string stream goes out of scope.
  setWarningStream(std::cerr);
  EXPECT_EQ(prop.getMetaValueCalculator(), nullptr);
  EXPECT_EQ(warnings.str(), "");
}

TEST(MetaValueCalculatorDeathTest, ACalculatorOfAnotherClassWarnsAndAborts) {
  // In this style the death statement runs in a freshly started copy of the test program, not in a
  // plain fork of the current process.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  PathGraph g;
  DoubleProperty weights(g.graph.get(), "weights");
  BooleanCalculator forBooleans;
  // The parameter type is the common base class, so the compiler accepts any calculator and the
  // mismatch is found at run time. The call runs in a child process, and its error output must
  // contain this text literally, with the same spacing and mangled names.
  EXPECT_DEATH(weights.setMetaValueCalculator(&forBooleans),
               HasSubstr("Warning : void vmr::AbstractProperty<Tnode, Tedge, "
                         "Tprop>::setMetaValueCalculator(vmr::PropertyInterface::"
                         "MetaValueCalculator*) [with Tnode = vmr::DoubleType; Tedge = "
                         "vmr::DoubleType; Tprop = vmr::NumericProperty] ... invalid conversion "
                         "of PN3vmr17PropertyInterface19MetaValueCalculatorEinto "
                         "PN3vmr16AbstractPropertyINS_10DoubleTypeES1_NS_"
                         "15NumericPropertyEE19MetaValueCalculatorE\n"));

  BooleanProperty marks(g.graph.get(), "marks");
  // An object of the common base class is refused as well: the calculator must be of the
  // property's own calculator class.
  PropertyInterface::MetaValueCalculator plain;
  EXPECT_DEATH(marks.setMetaValueCalculator(&plain),
               HasSubstr("Warning : void vmr::AbstractProperty<Tnode, Tedge, "
                         "Tprop>::setMetaValueCalculator(vmr::PropertyInterface::"
                         "MetaValueCalculator*) [with Tnode = vmr::BooleanType; Tedge = "
                         "vmr::BooleanType; Tprop = vmr::PropertyInterface] ... invalid "
                         "conversion of PN3vmr17PropertyInterface19MetaValueCalculatorEinto "
                         "PN3vmr16AbstractPropertyINS_11BooleanTypeES1_NS_"
                         "17PropertyInterfaceEE19MetaValueCalculatorE\n"));
}

} // namespace
