// A document written in a format and read back holds what it held: ids,
// labels, positions, weights, fixed marks and the other attributes.
#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "IoTestSupport.h"

namespace vmr::io {
namespace {

using testing::findAttribute;
using testing::findNode;
using testing::nodeAt;
using testing::readText;
using testing::writeText;

// The value is stored as text whatever the type, so "0.125" stays a string marked Real and the
// tests can compare values character by character. The last member, the list of child attributes,
// is left empty.
Attribute scalar(const std::string& name, const std::string& value, AttributeType type) {
  return {name, value, type, {}};
}

// Integer ids, so that every format, GML included, keeps them as they are;
// a loop, two parallel edges and an edge with a weight per direction.
GraphDocument sampleDocument(bool directed) {
  GraphDocument d;
  d.directed = directed;
  // The label gathers what the formats have to escape: an ampersand, quotes, angle brackets, a
  // letter outside ASCII and a line end. An x of 0.0 is a position that was given, so a writer
  // that takes zero for missing fails here.
  DocumentNode n10{"10", true, "Alpha & \"Omega\" <Ω>\nsecond line", 0.0, 10.5, true, {},
                   {},   false};
  n10.attributes.push_back(scalar("color", "red", AttributeType::String));
  // No label at all, which must come back as nullopt and not as an empty text. The y of 1e-7 has
  // to survive being written as a decimal number.
  DocumentNode n20{"20", true, std::nullopt, -3.25, 1e-7, false, {}, {}, false};
  n20.attributes.push_back(scalar("rank", "7", AttributeType::Integer));
  n20.attributes.push_back(scalar("score", "0.125", AttributeType::Real));
  // The three nodes cover the three states of the fixed mark: true, false and not set. A reader
  // that turns an unset mark into false fails on this node.
  DocumentNode n30{"30", true, "été", 123456.789, -0.5, std::nullopt, {}, {}, false};
  d.nodes = {n10, n20, n30};

  // The nodes are already in the document at this point: nodeAt looks an id up in d and gives the
  // index that the edge stores, so filling d.nodes after the edges would leave nothing to find.
  DocumentEdge ab;
  ab.id = "e1";
  ab.source = nodeAt(d, "10");
  ab.target = nodeAt(d, "20");
  ab.weight = 2.5;
  ab.attributes.push_back(scalar("kind", "strong", AttributeType::String));
  // A weight for each direction and no common weight. The edge after it has no weight of any kind,
  // so a writer that puts in a default of 1 is noticed.
  DocumentEdge bc;
  bc.source = nodeAt(d, "20");
  bc.target = nodeAt(d, "30");
  bc.sourceWeight = 1.5;
  bc.targetWeight = 3;
  DocumentEdge ca;
  ca.source = nodeAt(d, "30");
  ca.target = nodeAt(d, "10");
  DocumentEdge loop;
  loop.source = nodeAt(d, "10");
  loop.target = nodeAt(d, "10");
  // The copy keeps the ends and the kind attribute. Its id is cleared so that "e1" names one edge,
  // which the search at the end of the round trip relies on, and its weight of 4 against 2.5 lets
  // the sort tell the two apart.
  DocumentEdge parallel = ab;
  parallel.id.reset();
  parallel.weight = 4;
  d.edges = {ab, bc, ca, loop, parallel};
  return d;
}

// One run of the parameterized tests. The name becomes part of the test's name, so it must be
// unique among the cases and made of letters and digits, as GoogleTest requires.
struct RoundTripCase {
  const char* name;
  Format format;
  bool directed;
};

// Each TEST_P on this fixture runs once for each case listed in the instantiation below, so a new
// format needs just a new case there.
class RoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(RoundTrip, KeepsTheGraphAndItsAttributes) {
  const GraphDocument original = sampleDocument(GetParam().directed);
  const Format format = GetParam().format;
  const std::string text = writeText(original, format);
  // Puts the written text into the message of any failure that follows, which shows at once
  // whether the writer or the reader lost the value.
  SCOPED_TRACE(text);
  const GraphDocument back = readText(text, format);

  EXPECT_EQ(back.directed, original.directed);
  // An assertion that ends the test, because the loop indexes both lists with the same i. Nodes
  // are compared by position, so their order has to survive as well.
  ASSERT_EQ(back.nodes.size(), original.nodes.size());
  for (std::size_t i = 0; i < original.nodes.size(); ++i) {
    const DocumentNode& o = original.nodes[i];
    const DocumentNode& b = back.nodes[i];
    EXPECT_EQ(b.id, o.id);
    EXPECT_EQ(b.label, o.label) << o.id;
    // Exact comparison with no tolerance: the writer must give enough digits for 123456.789 or
    // 1e-7 to be read as the very same double. Both sides are optional, so a position that went
    // missing fails too.
    EXPECT_EQ(b.x, o.x) << o.id;
    EXPECT_EQ(b.y, o.y) << o.id;
    EXPECT_EQ(b.fixed, o.fixed) << o.id;
    if (format == Format::JSON || format == Format::GML) {
      EXPECT_TRUE(b.numericId) << o.id;
    }
    // Looked up by name, so neither the order of the attributes nor extra ones added by a format
    // make the test fail.
    for (const Attribute& a : o.attributes) {
      const Attribute* kept = findAttribute(b.attributes, a.name);
      ASSERT_NE(kept, nullptr) << o.id << " " << a.name;
      if (format == Format::DOT) {
        // DOT holds every value as a string.
        EXPECT_EQ(kept->type, AttributeType::String);
      } else {
        EXPECT_EQ(kept->type, a.type) << a.name;
      }
      EXPECT_EQ(kept->value, a.value);
    }
  }

  // cgraph writes edges node by node: compare the edges in one order.
  const auto sorted = [](const GraphDocument& d) {
    std::vector<const DocumentEdge*> edges;
    for (const DocumentEdge& e : d.edges)
      edges.push_back(&e);
    // Ends are compared by id, and a missing weight counts as 0. In the sample this gives five
    // different keys, such as (10, 20, 2.5) and (10, 20, 4) for the parallel edges, so std::sort,
    // which doesn't keep the order of equal elements, still pairs the edges in one way.
    const auto key = [&](const DocumentEdge* e) {
      return std::tuple(d.nodes[e->source].id, d.nodes[e->target].id, e->weight.value_or(0));
    };
    std::sort(edges.begin(), edges.end(),
              [&](const DocumentEdge* a, const DocumentEdge* b) { return key(a) < key(b); });
    return edges;
  };
  const std::vector<const DocumentEdge*> originalEdges = sorted(original), backEdges = sorted(back);
  ASSERT_EQ(backEdges.size(), originalEdges.size());
  for (std::size_t i = 0; i < originalEdges.size(); ++i) {
    const DocumentEdge& o = *originalEdges[i];
    const DocumentEdge& b = *backEdges[i];
    // The ids are compared rather than the indices, which belong to two separate node lists.
    // Source and target are checked separately, so an undirected edge must not come back turned
    // round.
    EXPECT_EQ(back.nodes[b.source].id, original.nodes[o.source].id) << i;
    EXPECT_EQ(back.nodes[b.target].id, original.nodes[o.target].id) << i;
    // Optional against optional: an edge that had no id or weight must come back without one, not
    // with one that the writer made up.
    EXPECT_EQ(b.id, o.id) << i;
    EXPECT_EQ(b.weight, o.weight) << i;
    EXPECT_EQ(b.sourceWeight, o.sourceWeight) << i;
    EXPECT_EQ(b.targetWeight, o.targetWeight) << i;
  }
  // The id finds the edge in the reader's own order, without the sort. If "e1" were missing, the
  // assertion below would stop the test before the iterator is used.
  const auto first = std::find_if(back.edges.begin(), back.edges.end(),
                                  [](const DocumentEdge& e) { return e.id == "e1"; });
  ASSERT_NE(first, back.edges.end());
  const Attribute* kind = findAttribute(first->attributes, "kind");
  ASSERT_NE(kind, nullptr);
  EXPECT_EQ(kind->value, "strong");
}

// Serves both TEST_P tests of this fixture, giving eight runs each: four formats, undirected and
// directed. The last argument turns a case into the end of its test name, as in
// Formats/RoundTrip.KeepsTheGraphAndItsAttributes/DirectedGML.
INSTANTIATE_TEST_SUITE_P(Formats, RoundTrip,
                         ::testing::Values(RoundTripCase{"GML", Format::GML, false},
                                           RoundTripCase{"GraphML", Format::GraphML, false},
                                           RoundTripCase{"DOT", Format::DOT, false},
                                           RoundTripCase{"JSON", Format::JSON, false},
                                           RoundTripCase{"DirectedGML", Format::GML, true},
                                           RoundTripCase{"DirectedGraphML", Format::GraphML, true},
                                           RoundTripCase{"DirectedDOT", Format::DOT, true},
                                           RoundTripCase{"DirectedJSON", Format::JSON, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Weights are the user's data: one that is not finite is kept by every
// format, for the layout to refuse, never written as what the reader
// refuses or reads as another number.
TEST_P(RoundTrip, KeepsWeightsThatAreNotFinite) {
  GraphDocument d;
  d.nodes.resize(2);
  d.nodes[0].id = "1";
  d.nodes[1].id = "2";
  // Three parallel edges, one for each weight that is not finite; HUGE_VAL is infinity where
  // doubles follow IEEE 754.
  const double weights[] = {std::nan(""), HUGE_VAL, -HUGE_VAL};
  for (const double w : weights) {
    DocumentEdge e;
    e.source = 0;
    e.target = 1;
    e.weight = w;
    d.edges.push_back(e);
  }
  const std::string text = writeText(d, GetParam().format);
  SCOPED_TRACE(text);
  const GraphDocument back = readText(text, GetParam().format);
  ASSERT_EQ(back.edges.size(), 3u);
  std::vector<std::string> read;
  // The weights are compared as text because NaN is not equal even to itself and would also break
  // the ordering that std::sort needs. A weight that was dropped shows up as "none". Sorted as
  // characters, the minus sign comes before the letters, hence "-inf", "inf", "nan".
  for (const DocumentEdge& e : back.edges)
    read.push_back(e.weight ? std::to_string(*e.weight) : "none");
  std::sort(read.begin(), read.end());
  EXPECT_THAT(read, ::testing::ElementsAre("-inf", "inf", "nan"));
}

TEST(RoundTripJson, KeepsCoordinatesThatAreNotFinite) {
  GraphDocument d;
  DocumentNode& n = d.nodes.emplace_back();
  n.id = "a";
  n.x = std::nan("");
  n.y = -HUGE_VAL;
  const std::string text = writeText(d, Format::JSON);
  // The exact text is checked besides the round trip: the JSON standard has no such numbers, and
  // these are the names Python's json module uses for them.
  EXPECT_THAT(text, ::testing::HasSubstr("\"x\": NaN,\n      \"y\": -Infinity\n"));
  const GraphDocument back = readText(text, Format::JSON);
  ASSERT_EQ(back.nodes.size(), 1u);
  // isnan is needed since an EXPECT_EQ with NaN would fail even when the value is kept. Infinity
  // compares equal to itself, so y needs no such care.
  EXPECT_TRUE(back.nodes[0].x && std::isnan(*back.nodes[0].x));
  EXPECT_EQ(back.nodes[0].y, -HUGE_VAL);
}

TEST(RoundTripJson, KeepsTheTypeOfIds) {
  // The link names its source by the number 3 and its target by the string "4", so the type has to
  // be kept at both ends of an edge as well as at the nodes.
  const GraphDocument d = readText(R"({"nodes": [{"id": 3}, {"id": "4"}, {"id": 2.5}],
                                       "links": [{"source": 3, "target": "4"}]})",
                                   Format::JSON);
  const std::string text = writeText(d, Format::JSON);
  // The line end right after the 3 is part of the check: it rules out 3.0, which would also begin
  // with these characters.
  EXPECT_THAT(text, ::testing::HasSubstr("\"id\": 3\n"));
  EXPECT_THAT(text, ::testing::HasSubstr(R"("id": "4")"));
  EXPECT_THAT(text, ::testing::HasSubstr(R"("id": 2.5)"));
  EXPECT_THAT(text, ::testing::HasSubstr(R"("source": 3,)"));
  EXPECT_THAT(text, ::testing::HasSubstr(R"("target": "4")"));
  const GraphDocument back = readText(text, Format::JSON);
  EXPECT_TRUE(back.nodes[0].numericId);
  EXPECT_FALSE(back.nodes[1].numericId);
}

// A number, a string and an array that read alike are three ids, as in
// networkx, whose JSON writer also gives numbers that are not finite as NaN
// and Infinity; edges name each by its own type.
TEST(RoundTripJson, IdsOfEachTypeAreNodesOfTheirOwn) {
  const GraphDocument d = readText(R"({"nodes": [{"id": 3}, {"id": "3"}, {"id": [3]},
      {"id": "[3]"}, {"id": NaN}, {"id": -Infinity}],
      "links": [{"source": "3", "target": 3}, {"source": [3], "target": "[3]"},
                {"source": NaN, "target": -Infinity}]})",
                                   Format::JSON);
  ASSERT_EQ(d.nodes.size(), 6u);
  // Node indices in the order of the input: 3 is 0, "3" is 1, [3] is 2, "[3]" is 3, NaN is 4 and
  // -Infinity is 5. The first link runs from "3" to 3 and so must be {1, 0}; a lookup by text
  // alone would give the same node for both ends.
  const std::pair<std::uint32_t, std::uint32_t> ends[] = {{1, 0}, {2, 3}, {4, 5}};
  ASSERT_EQ(d.edges.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(d.edges[i].source, ends[i].first) << i;
    EXPECT_EQ(d.edges[i].target, ends[i].second) << i;
  }
  const std::string text = writeText(d, Format::JSON);
  for (const char* written : {"\"source\": \"3\",\n      \"target\": 3\n",
                              "\"source\": [3],\n      \"target\": \"[3]\"\n", "\"id\": NaN\n",
                              "\"source\": NaN,\n      \"target\": -Infinity\n"})
    EXPECT_THAT(text, ::testing::HasSubstr(written));
  // What was written is read and written once more and must give the same text, so saving a file
  // repeatedly does not make it drift.
  EXPECT_EQ(writeText(readText(text, Format::JSON), Format::JSON), text);
}

// A format of text ids cannot keep JSON's 3 and "3" apart: GML numbers the
// nodes afresh, DOT and GraphML refuse rather than make them one node.
TEST(RoundTripJson, IdsOfOneTextStayApartOrAreRefusedInOtherFormats) {
  const GraphDocument d = readText(R"({"nodes": [{"id": 3}, {"id": "3"}, {"id": 4}],
      "links": [{"source": 3, "target": "3"}, {"source": "3", "target": 4}]})",
                                   Format::JSON);
  // The new numbers themselves are not checked, just the shape: three nodes, and a path in which
  // the first edge ends where the second begins, at the node that was "3". Its ends must differ,
  // or 3 and "3" have been merged into a loop.
  const GraphDocument gml = readText(writeText(d, Format::GML), Format::GML);
  ASSERT_EQ(gml.nodes.size(), 3u);
  ASSERT_EQ(gml.edges.size(), 2u);
  EXPECT_EQ(gml.edges[0].target, gml.edges[1].source);
  EXPECT_NE(gml.edges[0].source, gml.edges[0].target);
  // Each format is expected to throw. If the write returns, ADD_FAILURE marks the test as failed
  // and names the format, and the loop goes on to the next one. The message must quote the string
  // id and not the number, so that the user can tell the two apart.
  for (const auto& [format, name] : {std::pair{Format::DOT, "DOT"}, {Format::GraphML, "GraphML"}}) {
    std::ostringstream out;
    try {
      writeDocument(out, d, format);
      ADD_FAILURE() << name;
    } catch (const std::invalid_argument& e) {
      EXPECT_EQ(e.what(), "cannot write " + std::string(name) +
                              ": node ids 3 and \"3\" would be one id in " + name);
    }
  }
}

TEST(RoundTripJson, KeepsIdsBeyondSixtyFourBitsAndTupleIdsExact) {
  // The first id is 2^64 and the second 2^64 + 1. As doubles they would be the same number, and
  // neither fits a 64-bit integer, so the nodes stay apart only if the digits are kept as text.
  // The third, -2^65, does the same for negative ids.
  const GraphDocument d = readText(R"({"nodes": [{"id": 18446744073709551616},
      {"id": 18446744073709551617}, {"id": -36893488147419103232}, {"id": [0, [1, "a"]]},
      {"id": [0, 1], "pos": [1.5, -2]}, {"id": 7, "pos": [1, 2, 3]}],
      "links": [{"source": 18446744073709551616, "target": [0, 1]},
                {"source": [0, [1, "a"]], "target": -36893488147419103232}]})",
                                   Format::JSON);
  ASSERT_EQ(d.nodes.size(), 6u);
  EXPECT_EQ(d.nodes[1].id, "18446744073709551617");
  // A pos of two numbers is taken as x and y. The next node has a pos of three, which must leave
  // the position unset rather than use the first two.
  EXPECT_EQ(d.nodes[4].x, 1.5);
  EXPECT_EQ(d.nodes[4].y, -2.0);
  EXPECT_FALSE(d.nodes[5].x.has_value()) << "a pos of three numbers is no position";
  const std::string text = writeText(d, Format::JSON);
  // Array ids are written without spaces, both at the node and at the ends of links, while the
  // position is spelled as real numbers: the -2 that was read comes out as -2.0.
  for (const char* written :
       {"\"id\": 18446744073709551616\n", "\"id\": -36893488147419103232\n",
        "\"id\": [0,[1,\"a\"]]\n", "\"pos\": [1.5, -2.0]", "\"source\": 18446744073709551616,",
        "\"target\": [0,1]\n", "\"source\": [0,[1,\"a\"]],"})
    EXPECT_THAT(text, ::testing::HasSubstr(written));
  const GraphDocument back = readText(text, Format::JSON);
  ASSERT_EQ(back.nodes.size(), 6u);
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(back.nodes[i].id, d.nodes[i].id);
    // Comparing the id's text alone would not show whether an array had come back as a string that
    // looks like one; listId is compared for that.
    EXPECT_EQ(back.nodes[i].listId, d.nodes[i].listId);
  }
  EXPECT_EQ(writeText(back, Format::JSON), text);
  // GML gets the nested array [0, [1, "a"]] in Python's tuple form, with its quotes escaped as
  // entities because the label is itself a quoted string.
  EXPECT_THAT(writeText(d, Format::GML),
              ::testing::HasSubstr("label \"(0, (1, &quot;a&quot;))\"\n"))
      << "an array id as the tuple networkx reads back";
}

// Integers beyond 64 bits, in JSON and as GML writes them bare, come back to
// the digit in both formats; JSON's own numbers as they were written.
TEST(RoundTrip, KeepsIntegersOfAnySizeAndNumbersAsWritten) {
  // Each value is one that parsing to a number would change: the long integers lose digits as
  // doubles, -0 becomes 0 as an integer, and 1.50E+2 would be printed as 150. Two of the integers
  // sit inside a list and an object to cover nested values.
  const GraphDocument json = readText(R"({"nodes": [{"id": 1, "big": 123456789012345678901234567890,
      "neg": -18446744073709551617, "zero": -0, "e": 1.50E+2,
      "list": [18446744073709551616, {"deep": -99999999999999999999}]}], "links": []})",
                                      Format::JSON);
  const std::string text = writeText(json, Format::JSON);
  for (const char* written : {"\"big\": 123456789012345678901234567890,",
                              "\"neg\": -18446744073709551617,", "\"zero\": -0,", "\"e\": 1.50E+2,",
                              "      18446744073709551616,\n", "\"deep\": -99999999999999999999\n"})
    EXPECT_THAT(text, ::testing::HasSubstr(written));
  EXPECT_EQ(writeText(readText(text, Format::JSON), Format::JSON), text);
  // The line end after the digits and the lack of quotes show that GML gets a bare number of any
  // size, at the node and in a nested list alike.
  const std::string gml = writeText(json, Format::GML);
  EXPECT_THAT(gml, ::testing::HasSubstr("    big 123456789012345678901234567890\n"));
  EXPECT_THAT(gml, ::testing::HasSubstr("      deep -99999999999999999999\n"));

  // The number is 2^70, once bare and once in quotes: the quoted one must stay a string in both
  // formats, although its digits are the same.
  const GraphDocument fromGml =
      readText("graph [\n node [ id 1 big 1180591620717411303424 quoted \"1180591620717411303424\" "
               "plus +0042 ]\n]\n",
               Format::GML);
  EXPECT_THAT(writeText(fromGml, Format::GML),
              ::testing::HasSubstr("    big 1180591620717411303424\n    quoted "
                                   "\"1180591620717411303424\"\n    plus +0042\n"));
  // JSON allows neither a leading plus nor leading zeros, so +0042 is written as 42 there, while
  // GML above keeps it as it was spelled.
  EXPECT_THAT(writeText(fromGml, Format::JSON),
              ::testing::HasSubstr("\"big\": 1180591620717411303424,\n      \"quoted\": "
                                   "\"1180591620717411303424\",\n      \"plus\": 42"));
}

// networkx writes and reads NaN and Infinity, which null would lose.
TEST(RoundTripJson, WritesValuesThatAreNotFiniteAsPythonDoes) {
  // The input uses GML's spelling of these values and the output must use JSON's, so copying the
  // text of the value across would not do. The finite 1.5 shows that ordinary numbers are left as
  // they are.
  const GraphDocument d =
      readText("graph [ node [ id 0 score NAN big +INF low -INF ok 1.5 ] ]", Format::GML);
  const std::string text = writeText(d, Format::JSON);
  for (const char* written :
       {"\"score\": NaN", "\"big\": Infinity", "\"low\": -Infinity", "\"ok\": 1.5"})
    EXPECT_THAT(text, ::testing::HasSubstr(written));
  const GraphDocument back = readText(text, Format::JSON);
  // Infinity must be read back as a number; had it become a string, the type here would be String.
  EXPECT_EQ(findAttribute(back.nodes[0].attributes, "big")->type, AttributeType::Real);
}

TEST(RoundTripJson, KeepsTheLayoutOfTheFile) {
  // Cytoscape's layout nests the fields in data and position objects under elements. Members the
  // graph itself has no use for, such as classes and zoom, are included to see that they survive.
  const std::string cytoscape = R"({"elements": {
      "nodes": [{"data": {"id": "a", "weight": 3}, "position": {"x": 1, "y": 2}, "classes": "hub"},
                {"data": {"id": "b"}, "position": {"x": 3.5, "y": -4}}],
      "edges": [{"data": {"id": "ab", "source": "a", "target": "b", "weight": 2}}]},
      "zoom": 2})";
  const GraphDocument d = readText(cytoscape, Format::JSON);
  const GraphDocument back = readText(writeText(d, Format::JSON), Format::JSON);
  EXPECT_EQ(back.jsonStyle, JsonStyle::Cytoscape);
  ASSERT_EQ(back.nodes.size(), 2u);
  EXPECT_EQ(back.nodes[1].x, 3.5);
  EXPECT_EQ(back.nodes[1].y, 4) << "read with y up";
  EXPECT_EQ(back.edges[0].weight, 2);
  EXPECT_EQ(back.edges[0].id, "ab");
  const std::string again = writeText(back, Format::JSON);
  // Cytoscape's y grows downwards, so the sign is turned on reading and turned again on writing:
  // -4 in the file is 4 in the document and -4.0 in the file again. Leaving out either step would
  // mirror the drawing on each save.
  EXPECT_THAT(again, ::testing::HasSubstr("\"y\": -4.0"));
  EXPECT_THAT(again, ::testing::HasSubstr(R"("classes": "hub")"));
  EXPECT_THAT(again, ::testing::HasSubstr(R"("zoom": 2)"));

  // Without elements this is plain node-link data that calls its list edges instead of links. That
  // key must be kept even when the list is empty and no edge can show which name was used.
  const GraphDocument edges = readText(R"({"nodes": [{"id": 1}], "edges": []})", Format::JSON);
  EXPECT_THAT(writeText(edges, Format::JSON), ::testing::HasSubstr(R"("edges": [])"));
}

TEST(RoundTripGml, NonIntegerIdsBecomeIndicesWithTheIdInTheLabel) {
  GraphDocument d;
  // Neither id is an integer, so GML cannot use them as they are. The first node has no label and
  // the second has one, which leads to the two different places for the id checked below.
  d.nodes = {{"a", false, std::nullopt, 1.0, 2.0, std::nullopt, {}, {}, false},
             {"b", false, "Bee", 3.0, 4.0, std::nullopt, {}, {}, false}};
  d.edges.push_back({});
  d.edges[0].source = nodeAt(d, "a");
  d.edges[0].target = nodeAt(d, "b");
  const GraphDocument back = readText(writeText(d, Format::GML), Format::GML);
  ASSERT_EQ(back.nodes.size(), 2u);
  EXPECT_EQ(back.nodes[0].id, "0");
  EXPECT_EQ(back.nodes[0].label, "a");
  EXPECT_EQ(back.nodes[1].id, "1");
  // A label of its own stays the label; the id is kept beside it.
  EXPECT_EQ(back.nodes[1].label, "Bee");
  const Attribute* name = findAttribute(back.nodes[1].attributes, "name");
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->value, "b");
  // The edge follows its nodes to their new numbers: a to b is now 0 to 1. at() throws on an index
  // out of range, where operator[] would read past the end.
  EXPECT_EQ(back.nodes.at(back.edges[0].source).id, "0");
  EXPECT_EQ(back.nodes.at(back.edges[0].target).id, "1");
}

TEST(RoundTripGml, KeepsNestedListsAndTheGraphicsBesideThePosition) {
  const std::string yed = "graph [\n\tnode [ id 1 graphics [ x 81.0 y 70.0 w 30.0 h 30.0 "
                          "type \"ellipse\" ] ]\n\tnode [ id 2 ]\n\tedge [ source 1 target 2 "
                          "graphics [ fill \"#000000\" ] ]\n]\n";
  const GraphDocument d = readText(yed, Format::GML);
  const GraphDocument back = readText(writeText(d, Format::GML), Format::GML);
  EXPECT_EQ(back.nodes[0].x, 81);
  EXPECT_EQ(back.nodes[0].y, 70);
  const Attribute* graphics = findAttribute(back.nodes[0].attributes, "graphics");
  ASSERT_NE(graphics, nullptr);
  // Five entries went in and three are left: x and y were taken out as the node's position,
  // leaving w, h and type. Were they kept here as well, the position would be held twice and the
  // copies could disagree once a node moves.
  ASSERT_EQ(graphics->children.size(), 3u);
  EXPECT_EQ(graphics->children[0].name, "w");
  EXPECT_EQ(graphics->children[2].value, "ellipse");
  // A node without graphics must not get a position such as 0, 0 from the round trip.
  EXPECT_FALSE(back.nodes[1].x.has_value());
  ASSERT_NE(findAttribute(back.edges[0].attributes, "graphics"), nullptr);
}

// Gephi and d3 weigh edges by value; networkx writes whole weights as
// integers: GML and JSON write each weight back under its name and in its
// form.
TEST(RoundTrip, KeepsTheNameAndTheFormOfWeights) {
  // Each case has three edges with one weight each, and for each the line that the writer must
  // give back. The weights 2.0 and 4 differ in form, so printing them all as reals or all as
  // integers fails.
  const struct {
    Format format;
    const char* text;
    const char* written[3];
  } cases[] = {
      {Format::GML,
       "graph [ node [ id 1 ] edge [ source 1 target 1 value 3 ] edge [ source 1 target 1 "
       "weight 2.0 ] edge [ source 1 target 1 weight 4 ] ]",
       {"    value 3\n", "    weight 2.0\n", "    weight 4\n"}},
      {Format::JSON,
       R"({"nodes": [{"id": 1}], "links": [{"source": 1, "target": 1, "value": 3},
           {"source": 1, "target": 1, "weight": 2.0}, {"source": 1, "target": 1, "weight": 4}]})",
       {"\"value\": 3\n", "\"weight\": 2.0\n", "\"weight\": 4\n"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(formatName(c.format));
    const GraphDocument d = readText(c.text, c.format);
    // The edge has no weight key, just value, and this must be read as its weight.
    EXPECT_EQ(d.edges[0].weight, 3.0);
    const std::string text = writeText(d, c.format);
    for (const char* written : c.written)
      EXPECT_THAT(text, ::testing::HasSubstr(written));
    // An edge whose weight came from value must not also be given a weight member in JSON, or the
    // file would state the same number twice.
    EXPECT_THAT(text, ::testing::Not(::testing::HasSubstr("\"weight\": 3")));
  }
}

// GML writes a list as its key repeated, as networkx does: JSON gets the
// list, not its first element.
TEST(RoundTripJson, TakesGmlsRepeatedKeysAsOneList) {
  // The repeats of tags are split by kind, so the reader has to gather them over the whole node
  // and not just from neighbouring lines. Its last element is a number, which must not be quoted
  // along with the others.
  const GraphDocument d = readText(
      R"(graph [ tag "g" tag "h" node [ id 0 tags "a" kind "x" tags "b" tags 3 ] ])", Format::GML);
  const std::string json = writeText(d, Format::JSON);
  EXPECT_THAT(json, ::testing::HasSubstr(R"("tags": [
        "a",
        "b",
        3
      ],
      "kind": "x")"));
  // The same holds for keys of the graph itself, here outside any node and therefore indented
  // less.
  EXPECT_THAT(json, ::testing::HasSubstr(R"("tag": [
      "g",
      "h"
    ])"));
}

// networkx's node-link data of a GML graph keeps the position in the
// node's graphics object: read from there, and written back there once.
TEST(RoundTripJson, KeepsThePositionInTheGraphicsObject) {
  const GraphDocument d =
      readText(R"({"nodes": [{"id": 0, "graphics": {"x": 81.0, "y": 70.0, "w": 30.0}}],
                   "links": []})",
               Format::JSON);
  ASSERT_EQ(d.nodes.size(), 1u);
  EXPECT_EQ(d.nodes[0].x, 81.0);
  EXPECT_EQ(d.nodes[0].y, 70.0);
  // Just x is changed, so the output shows both things: the new 5.0 replaces the 81.0 in the
  // graphics object, and the untouched 70.0 and 30.0 stay beside it.
  GraphDocument moved = d;
  moved.nodes[0].x = 5.0;
  const std::string json = writeText(moved, Format::JSON);
  EXPECT_THAT(json, ::testing::HasSubstr(R"("graphics": {
        "x": 5.0,
        "y": 70.0,
        "w": 30.0
      })"));
  EXPECT_EQ(readText(json, Format::JSON).nodes[0].x, 5.0);
  // The text runs on to the bracket that closes the node, which proves that no second x and y
  // follow the graphics.
  EXPECT_THAT(
      writeText(moved, Format::GML),
      ::testing::HasSubstr("    graphics [\n      x 5.0\n      y 70.0\n      w 30.0\n    ]\n"
                           "  ]\n"));
}

// networkx names nodes by their GML labels, which must be unique: repeated
// labels are written beside each node's name, and come back as labels.
TEST(RoundTripGml, RepeatedLabelsComeBackBesideUniqueNames) {
  // Nodes 1 and 2 share the label x, and the label of node 3 is the name of node 2, so it clashes
  // too once node 2 is written under its own name. The fourth has markup for a label, and the last
  // has none.
  const GraphDocument d = readText(R"(digraph { 1 [label="x"]; 2 [label="x"]; 3 [label="2"];
      a [label=<<b>a</b>>]; 4; 1 -> 2; 3 -> 4 })",
                                   Format::DOT);
  const std::string text = writeText(d, Format::GML);
  EXPECT_THAT(text, ::testing::HasSubstr("label \"1\"\n    display_label \"x\"\n"));
  EXPECT_THAT(text, ::testing::HasSubstr("label \"a\"\n    display_label \"<b>a</b>\""));
  const GraphDocument back = readText(text, Format::GML);
  ASSERT_EQ(back.nodes.size(), 5u);
  // In the order of the DOT text. The last one is nullopt: GML gives the node a label made from
  // its id, and the reader must not take that for a label the user had set.
  const OptionalText labels[] = {"x", "x", "2", "<b>a</b>", std::nullopt};
  for (std::size_t i = 0; i < 5; ++i)
    EXPECT_EQ(back.nodes[i].label, labels[i]) << i;
  // The id "a" is not an integer, so GML puts a number in its place and the id itself survives as
  // the name attribute.
  EXPECT_EQ(findAttribute(back.nodes[3].attributes, "name")->value, "a");
  EXPECT_EQ(writeText(back, Format::GML), text);
}

// networkx and igraph keep a position as the node's own x and y, or
// networkx's pos as two pos keys; their readers find it only there.
TEST(RoundTripGml, WritesThePositionBackWhereItStood) {
  // In each pair the first text goes inside the node and the second must appear in the output. A
  // graphics list that has no x and y does not attract the position, as the fourth case shows, and
  // a position given in both places is written to both.
  const struct {
    const char* node;
    const char* written;
  } cases[] = {
      {"x 1.5 y -2", "    x 1.5\n    y -2.0\n"},
      {"pos 1.5 pos -2", "    pos 1.5\n    pos -2.0\n"},
      {"graphics [ x 1.5 y -2 w 3 ]", "    graphics [\n      x 1.5\n      y -2.0\n      w 3\n"},
      {"graphics [ w 3 ] x 1.5 y -2", "    x 1.5\n    y -2.0\n"},
      {"graphics [ x 1.5 y -2 ] x 1.5 y -2",
       "    graphics [\n      x 1.5\n      y -2.0\n    ]\n    x 1.5\n    y -2.0\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.node);
    const GraphDocument d =
        readText(std::string("graph [ node [ id 1 ") + c.node + " ] ]", Format::GML);
    ASSERT_EQ(d.nodes.size(), 1u);
    EXPECT_EQ(d.nodes[0].x, 1.5);
    EXPECT_EQ(d.nodes[0].y, -2.0);
    const std::string text = writeText(d, Format::GML);
    EXPECT_THAT(text, ::testing::HasSubstr(c.written));
    // Reading the output must find the position in the same place again, or the second text would
    // differ from the first.
    EXPECT_EQ(writeText(readText(text, Format::GML), Format::GML), text);
  }
}

// networkx refuses a string continued on the next line, and igraph keeps
// the backslash and the line end of one.
TEST(GmlWriter, WritesEachStringOnOneLineInAscii) {
  GraphDocument d;
  // Each round adds 17 bytes, as é takes two in UTF-8, so the label comes to 2040 bytes. That is
  // long enough to tempt a writer to wrap it, and each round holds quotes, a letter outside ASCII
  // and a backslash.
  std::string label;
  for (int i = 0; i < 120; ++i)
    label += "long \"label\" é\\ ";
  d.nodes = {{"0", true, label, 1.0, 2.0, std::nullopt, {}, {}, false}};
  const std::string text = writeText(d, Format::GML);
  std::istringstream lines(text);
  bool labelLine = false;
  for (std::string line; std::getline(lines, line);) {
    EXPECT_NE(line.back(), '\\') << line;
    // True for a line that both opens the label and ends in a quote, so the whole string stands on
    // that one line. The flag is carried over the loop because the other lines don't match.
    labelLine = labelLine || (line.find("label \"") != std::string::npos && line.back() == '"');
    // Works whether char is signed or not: a byte of a UTF-8 sequence is negative in one case and
    // above 0x7F in the other, and fails either way. Tabs and other control characters fail as
    // well.
    for (char c : line)
      EXPECT_TRUE(c >= 0x20 && c < 0x7F) << line;
  }
  EXPECT_TRUE(labelLine) << text;
  // Characters are written by code point and not by byte: é is 233, one entity for its two bytes,
  // and the backslash is 92.
  EXPECT_THAT(text, ::testing::HasSubstr("&quot;label&quot; &#233;&#92;"));
  EXPECT_EQ(readText(text, Format::GML).nodes[0].label, label);
}

TEST(GmlWriter, WritesPlainDecimals) {
  GraphDocument d;
  // The values lie where the usual shortest printing of a double changes to an exponent, at 1e-7
  // and -1e20. The whole numbers must still end in .0, so that they read as reals.
  d.nodes = {{"0", true, std::nullopt, 1e-7, 2.0, std::nullopt, {}, {}, false},
             {"1", true, std::nullopt, 0.5, -1e20, std::nullopt, {}, {}, false}};
  const std::string text = writeText(d, Format::GML);
  EXPECT_THAT(text, ::testing::HasSubstr("x 0.0000001\n"));
  EXPECT_THAT(text, ::testing::HasSubstr("y 2.0\n"));
  EXPECT_THAT(text, ::testing::HasSubstr("x 0.5\n"));
  EXPECT_THAT(text, ::testing::HasSubstr("y -100000000000000000000.0\n"));
  // A digit followed by e or E would be an exponent. The check covers the whole text, so it also
  // catches numbers that are not tested one by one above.
  EXPECT_THAT(text, ::testing::Not(::testing::ContainsRegex("[0-9][eE]")));
}

TEST(GraphmlWriter, DeclaresPositionsAsDoubleKeysNamedXAndY) {
  GraphDocument d;
  d.nodes = {{"a", false, std::nullopt, 1.5, 2.0, std::nullopt, {}, {}, false}};
  const std::string text = writeText(d, Format::GraphML);
  // Besides the type, this fixes the numbering of the keys: x is d0 and y is d1, and the data
  // element further down must refer to the same d0.
  EXPECT_THAT(
      text, ::testing::HasSubstr(R"(<key id="d0" for="node" attr.name="x" attr.type="double" />)"));
  EXPECT_THAT(
      text, ::testing::HasSubstr(R"(<key id="d1" for="node" attr.name="y" attr.type="double" />)"));
  EXPECT_THAT(text, ::testing::HasSubstr(R"(<data key="d0">1.5</data>)"));
}

// The search goes on one character after each match, so overlapping matches count too: "aa" is
// found twice in "aaa".
std::size_t occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    ++count;
  return count;
}

// A key's default stays the key's: the elements without data of it hold it
// for the document's readers and are written back without one, while data
// the file gave (the default's value too) stays; a comment alone is no
// value. Other formats write the default on each element.
TEST(RoundTripGraphml, KeepsKeysDefaultsAsTheFileHadThem) {
  // Node a has no data and lives on defaults alone. Node b repeats the default red and has a
  // comment for its size; node c has a colour of its own and a comment for its note, a key without
  // a default.
  const std::string file = R"(<graphml>
  <key id="c" for="all" attr.name="color" attr.type="string"><default>red</default></key>
  <key id="l" for="node" attr.name="label" attr.type="string"><default>L</default></key>
  <key id="x" for="node" attr.name="x" attr.type="double"><default>0</default></key>
  <key id="y" for="node" attr.name="y" attr.type="double"><default>0</default></key>
  <key id="w" for="edge" attr.name="weight" attr.type="double"><default>1.0</default></key>
  <key id="s" for="node" attr.name="size" attr.type="int"><default>3</default></key>
  <key id="n" for="node" attr.name="note" attr.type="string"/>
  <graph edgedefault="undirected">
    <node id="a"/>
    <node id="b"><data key="c">red</data><data key="s"><!-- none --></data></node>
    <node id="c"><data key="c">blue</data><data key="n"><!-- none --></data></node>
    <edge source="a" target="b"/>
    <edge source="b" target="c"><data key="w">1.0</data></edge>
  </graph>
</graphml>)";
  GraphDocument d = readText(file, Format::GraphML);
  ASSERT_EQ(d.nodes.size(), 3u);
  EXPECT_EQ(d.nodes[0].label, "L");
  EXPECT_EQ(d.nodes[0].x, 0.0);
  EXPECT_EQ(findAttribute(d.nodes[0].attributes, "color")->value, "red");
  // The comment in b's size element is no value, so the default 3 applies. For c's note, checked
  // next, there is no default to fall back on, so the attribute is absent rather than empty.
  EXPECT_EQ(findAttribute(d.nodes[1].attributes, "size")->value, "3");
  EXPECT_EQ(findAttribute(d.nodes[2].attributes, "note"), nullptr);
  EXPECT_EQ(d.edges[0].weight, 1.0);
  EXPECT_EQ(findAttribute(d.edges[0].attributes, "color")->value, "red");

  const std::string written = writeText(d, Format::GraphML);
  SCOPED_TRACE(written);
  // The defaults of x and y were given as 0 and come out as 0.0, because positions are written as
  // reals.
  for (const char* given :
       {"<default>red</default>", "<default>L</default>", "<default>0.0</default>",
        "<default>1.0</default>", "<default>3</default>"})
    EXPECT_THAT(written, ::testing::HasSubstr(given));
  EXPECT_THAT(written, ::testing::HasSubstr(R"(<node id="a">
    </node>)"));
  // b's and c's colours, and the second edge's weight, as the file gave them.
  EXPECT_EQ(occurrences(written, ">red</data>"), 1u);
  EXPECT_EQ(occurrences(written, ">blue</data>"), 1u);
  EXPECT_EQ(occurrences(written, ">1.0</data>"), 1u);
  // Three data elements in all: b's red, c's blue and the second edge's 1.0. One more would mean
  // that a default had been copied onto an element.
  EXPECT_EQ(occurrences(written, "<data "), 3u);
  EXPECT_EQ(writeText(readText(written, Format::GraphML), Format::GraphML), written);

  // Another format has no defaults: each element holds the value.
  const GraphDocument json = readText(writeText(d, Format::JSON), Format::JSON);
  EXPECT_EQ(json.nodes[0].label, "L");
  EXPECT_EQ(findAttribute(json.nodes[0].attributes, "color")->value, "red");
  EXPECT_EQ(json.edges[0].weight, 1.0);

  // A value no longer the default is the element's own.
  d.nodes[0].x = 5;
  for (Attribute& a : d.nodes[0].attributes)
    if (a.name == "color") a.value = "green";
  const GraphDocument moved = readText(writeText(d, Format::GraphML), Format::GraphML);
  EXPECT_EQ(moved.nodes[0].x, 5.0);
  EXPECT_EQ(findAttribute(moved.nodes[0].attributes, "color")->value, "green");
  // Moving node a must not alter the key's default, from which node b still takes its x.
  EXPECT_EQ(moved.nodes[1].x, 0.0);
}

TEST(DotWriter, WritesPositionsInPointsAndTheBoundingBox) {
  GraphDocument d;
  d.nodes = {{"a", false, std::nullopt, -1.5, 2.0, std::nullopt, {}, {}, false},
             {"b", false, std::nullopt, 10.0, 20.25, std::nullopt, {}, {}, false}};
  const std::string text = writeText(d, Format::DOT);
  EXPECT_THAT(text, ::testing::HasSubstr(R"(pos="-1.5,2.0")"));
  // The box is the smallest x and y followed by the largest: -1.5 and 2.0 come from a, 10.0 and
  // 20.25 from b. The coordinates are written unscaled.
  EXPECT_THAT(text, ::testing::HasSubstr(R"(bb="-1.5,2.0,10.0,20.25")"));
}

// The subgraphs of a DOT document as text: name(attributes)[nodes|edges]
// and the subgraphs inside it in braces.
std::string edgeText(const GraphDocument& d, const DocumentEdge& e) {
  return d.nodes.at(e.source).id + "--" + d.nodes.at(e.target).id;
}

// Appends to out with a space between elements and none at the ends; an empty list adds nothing,
// which is how "[a|]" comes about for a subgraph without edges.
template <typename List, typename Text> void join(std::string& out, const List& list, Text text) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (i > 0) out += ' ';
    out += text(list[i]);
  }
}

// Calls itself for the subgraphs inside each subgraph, with the text begun so far as the output,
// so that the inner ones land between its braces. The nodes and edges of a subgraph are indices
// into d, which is therefore passed down unchanged.
void describe(const GraphDocument& d, const std::vector<DocumentSubgraph>& subgraphs,
              std::string& out) {
  join(out, subgraphs, [&](const DocumentSubgraph& s) {
    std::string text = s.name;
    text += '(';
    join(text, s.attributes, [](const Attribute& a) { return a.name + "=" + a.value; });
    text += ")[";
    join(text, s.nodes, [&](std::size_t n) { return d.nodes.at(n).id; });
    text += '|';
    join(text, s.edges, [&](std::size_t e) { return edgeText(d, d.edges.at(e)); });
    text += ']';
    if (!s.subgraphs.empty()) {
      text += '{';
      describe(d, s.subgraphs, text);
      text += '}';
    }
    return text;
  });
}

std::string subgraphsOf(const GraphDocument& d) {
  std::string out;
  describe(d, d.subgraphs, out);
  return out;
}

// Sorted because a written file may list its edges in another order. Parallel edges stay as equal
// entries, so an edge lost or doubled still shows.
std::vector<std::string> edgesOf(const GraphDocument& d) {
  std::vector<std::string> edges;
  for (const DocumentEdge& e : d.edges)
    edges.push_back(edgeText(d, e));
  std::sort(edges.begin(), edges.end());
  return edges;
}

// The expected subgraphs are text in the form that subgraphsOf gives. The count covers the whole
// graph, including edges outside any subgraph, which that text doesn't show.
struct SubgraphCase {
  std::string name;
  std::string dot;
  std::string subgraphs;
  std::size_t edges;
};

class DotSubgraphs : public ::testing::TestWithParam<SubgraphCase> {};

// Read, written and read again, a file keeps its subgraphs with their
// attributes, nodes and edges, nested as they were, and every edge once;
// what we write reads back to the same text.
TEST_P(DotSubgraphs, KeepEachEdgeWhereTheFileDeclaredIt) {
  const SubgraphCase& c = GetParam();
  const GraphDocument read = readText(c.dot, Format::DOT);
  // Checked before anything is written, so a mistake of the reader is not blamed on the writer.
  EXPECT_EQ(subgraphsOf(read), c.subgraphs);
  EXPECT_EQ(read.edges.size(), c.edges);
  const std::string written = writeText(read, Format::DOT);
  const GraphDocument back = readText(written, Format::DOT);
  EXPECT_EQ(subgraphsOf(back), c.subgraphs) << written;
  EXPECT_EQ(edgesOf(back), edgesOf(read)) << written;
  // Edges and subgraphs alone would miss a node that was added or lost outside them.
  EXPECT_EQ(back.nodes.size(), read.nodes.size()) << written;
  EXPECT_EQ(writeText(back, Format::DOT), written);
}

// In NestedClusters the outer cluster also lists d and a--d, which stand in inner alone, so
// members of a subgraph belong to the ones around it. Its count is 4: two of a--b, one a--d and
// the b--c outside. The braces of the second case give 4 edges at a and 3 in the cluster, hence 7.
INSTANTIATE_TEST_SUITE_P(
    Files, DotSubgraphs,
    ::testing::Values(
        SubgraphCase{"NestedClusters",
                     R"(graph { subgraph cluster_x { label=X; a -- b; a -- b;
                          subgraph inner { rank=same; a -- d } } b -- c })",
                     "cluster_x(label=X)[a b d|a--b a--b a--d]{inner(rank=same)[a d|a--d]}", 4},
        // Graphviz's a -- {b c} makes a subgraph of nothing of its own, whose
        // edges are those of the graph around it.
        SubgraphCase{"BracesOfAnEdgeStatement",
                     R"(graph { a -- {b c}; {d e} -- a;
                          subgraph cluster_y { color=blue; f -- {g h}; {i -- j} } })",
                     "cluster_y(color=blue)[f g h i j|f--g f--h i--j]", 7},
        SubgraphCase{"ASubgraphDeclaredTwice",
                     R"(graph { subgraph cluster_x { a -- b } c -- d;
                          subgraph cluster_x { style=filled; b -- c } })",
                     "cluster_x(style=filled)[a b c|a--b b--c]", 3},
        SubgraphCase{"EdgesBetweenSubgraphs",
                     R"(digraph { subgraph cluster_a { a } subgraph cluster_b { b }
                          a -> b; subgraph cluster_c { c -> a } })",
                     "cluster_a()[a|] cluster_b()[b|] cluster_c()[a c|c--a]", 2},
        SubgraphCase{"AnAnonymousSubgraphWithAttributes", "graph { { rank=same; a -- b } c -- a }",
                     "(rank=same)[a b|a--b]", 2}),
    [](const auto& info) { return info.param.name; });

TEST(Writers, LeaveOutEdgesWhoseEndsAreNotNodes) {
  GraphDocument d;
  d.nodes = {{"1", true, std::nullopt, 0.0, 0.0, std::nullopt, {}, {}, false}};
  // The first edge is a loop on node 0 and must be kept. The second starts at a real node but ends
  // at index 1, one past the last, so both ends have to be checked before an edge is written.
  d.edges.resize(2);
  d.edges[0].source = d.edges[0].target = 0;
  d.edges[1].source = 0;
  // No node has that index.
  d.edges[1].target = 1;
  // The read must succeed as well: an edge written to a node that isn't declared could be refused,
  // or could bring a second node into being, which the node count would show.
  for (Format f : {Format::GML, Format::GraphML, Format::DOT, Format::JSON}) {
    const GraphDocument back = readText(writeText(d, f), f);
    EXPECT_EQ(back.nodes.size(), 1u) << formatName(f);
    EXPECT_EQ(back.edges.size(), 1u) << formatName(f);
  }
}

// A multigraph is declared when two edges join the same ends: either way
// round when undirected, the same way when directed.
struct ParallelCase {
  // The edges are pairs of node indices, source first, in a graph of three nodes. The last field
  // is what the reader must report after the round trip.
  const char* name;
  bool directed;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> edges;
  bool multigraph;
};

// Kept apart from the other fixtures because its cases vary the edges and the direction, while the
// formats are gone through inside the test.
class WritersDeclareMultigraphs : public ::testing::TestWithParam<ParallelCase> {};

TEST_P(WritersDeclareMultigraphs, WhenTwoEdgesJoinTheSameEnds) {
  const ParallelCase& c = GetParam();
  GraphDocument d;
  d.directed = c.directed;
  for (const char* id : {"0", "1", "2"})
    d.nodes.push_back({id, true, std::nullopt, 0.0, 0.0, std::nullopt, {}, {}, false});
  // The test leaves the document's own multigraph field alone, so a writer has to work the answer
  // out from the edges.
  for (const auto& [source, target] : c.edges) {
    DocumentEdge& e = d.edges.emplace_back();
    e.source = source;
    e.target = target;
  }
  for (Format f : {Format::GML, Format::JSON})
    EXPECT_EQ(readText(writeText(d, f), f).multigraph, c.multigraph) << formatName(f);
}

// The pairs {2, 1} and {1, 2} appear with both directions: undirected they join the same ends and
// make a multigraph, directed they are two different edges. Another edge stands between the two,
// so comparing neighbours in the list is not enough. A single loop does not count as parallel to
// itself.
INSTANTIATE_TEST_SUITE_P(
    Edges, WritersDeclareMultigraphs,
    ::testing::Values(ParallelCase{"Distinct", false, {{0, 1}, {1, 2}, {2, 0}}, false},
                      ParallelCase{"BackAndForthUndirected", false, {{2, 1}, {0, 2}, {1, 2}}, true},
                      ParallelCase{"BackAndForthDirected", true, {{2, 1}, {0, 2}, {1, 2}}, false},
                      ParallelCase{"SameWayDirected", true, {{1, 0}, {0, 2}, {1, 0}}, true},
                      ParallelCase{"TwoLoops", false, {{1, 1}, {0, 1}, {1, 1}}, true},
                      ParallelCase{"OneLoop", false, {{1, 1}, {0, 1}}, false}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace vmr::io
