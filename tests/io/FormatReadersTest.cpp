// What each reader makes of the files the usual tools write.
#include <cmath>
#include <filesystem>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velmor/io/InputText.h>

#include "IoTestSupport.h"
#include "XmlEvents.h"

namespace vmr::io {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using testing::findAttribute;
using testing::fixturePath;
using testing::readFile;
using testing::readText;

// Copies the attributes' names in their order, duplicates included, so an ElementsAre check on the
// result fixes both order and count. Lists nested in an attribute's children are not entered;
// tests that want those names pass the children themselves.
std::vector<std::string> names(const std::vector<Attribute>& attributes) {
  std::vector<std::string> all;
  for (const Attribute& a : attributes)
    all.push_back(a.name);
  return all;
}

// networkx and igraph read a weight that is not a number as an attribute
// like any other: the edge weighs 1, the value is kept as written and the
// document counts it for a warning.
TEST(Readers, KeepAWeightThatIsNotANumberAsAnAttribute) {
  // Each row holds the same two-edge graph: the first edge's weight is a word or a boolean, the
  // second's is 2. The last column is the text the kept attribute must have, so JSON's bare false
  // becomes the string "false".
  const struct {
    Format format;
    const char* text;
    const char* value;
  } cases[] = {
      {Format::GML,
       "graph [ node [ id 1 ] node [ id 2 ] edge [ source 1 target 2 weight \"A\" ] "
       "edge [ source 2 target 1 weight 2 ] ]",
       "A"},
      {Format::JSON,
       R"({"nodes": [{"id": 1}, {"id": 2}], "links": [{"source": 1, "target": 2,
           "weight": false}, {"source": 2, "target": 1, "weight": 2}]})",
       "false"},
      {Format::GraphML,
       R"(<graphml><key id="w" for="edge" attr.name="weight" attr.type="double"/><graph>
          <node id="1"/><node id="2"/><edge source="1" target="2"><data key="w">A</data></edge>
          <edge source="2" target="1"><data key="w">2</data></edge></graph></graphml>)",
       "A"},
      {Format::DOT, "graph { 1 -- 2 [weight=heavy]; 2 -- 1 [weight=2] }", "heavy"},
  };
  for (const auto& c : cases) {
    // The rows share one set of checks, so the trace is what tells a failure's format.
    SCOPED_TRACE(formatName(c.format));
    const GraphDocument d = readText(c.text, c.format);
    // An ASSERT, since the lines below index both edges and would read past the end if one were
    // lost.
    ASSERT_EQ(d.edges.size(), 2u);
    // The weight stays unset instead of being filled with 1, which keeps "no usable weight" apart
    // from a written 1.
    EXPECT_FALSE(d.edges[0].weight.has_value());
    const Attribute* kept = findAttribute(d.edges[0].attributes, "weight");
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->value, c.value);
    EXPECT_EQ(d.edges[1].weight, 2.0);
    // One of the two edges has a bad weight, so the count is 1; the edge weighing 2 must not add
    // to it.
    EXPECT_EQ(d.weightsNotNumbers, 1u);
  }
}

// ---- GML

TEST(GmlReader, ReadsWhatNetworkxWrites) {
  // The sample mixes number spellings, such as 1.E-07 with no digit after the point and signed or
  // upper-case INF and NAN, with a label made of decimal character references.
  const GraphDocument d = readText(R"(graph [
  directed 1
  name "g"
  node [
    id 0
    label "a&#34;&#38;&#233;&#10;b"
    x 0.0
    y 10.5
    big "4294967296"
  ]
  node [
    id 1
    label "b"
    x 1.E-07
    y +INF
    z NAN
    z -INF
  ]
  edge [
    source 0
    target 1
    weight 2
  ]
]
)",
                                   Format::GML);
  EXPECT_TRUE(d.directed);
  ASSERT_EQ(d.nodes.size(), 2u);
  EXPECT_EQ(d.nodes[0].id, "0");
  EXPECT_TRUE(d.nodes[0].numericId);
  // The references &#34;, &#38;, &#233; and &#10; become a quote, an ampersand, é as the UTF-8
  // bytes C3 A9, and a newline. The decoded ampersand must not start a new reference with the text
  // after it.
  EXPECT_EQ(d.nodes[0].label, "a\"&\xC3\xA9\nb");
  EXPECT_EQ(d.nodes[0].x, 0.0);
  EXPECT_EQ(d.nodes[0].y, 10.5);
  const Attribute* big = findAttribute(d.nodes[0].attributes, "big");
  ASSERT_NE(big, nullptr);
  // The quotes decide the type: 4294967296 is 2 to the 32nd, one more than 32 unsigned bits hold,
  // and it must stay a string with its digits unchanged.
  EXPECT_EQ(big->type, AttributeType::String);
  EXPECT_EQ(big->value, "4294967296");
  EXPECT_EQ(d.nodes[1].x, 1e-7);
  EXPECT_EQ(d.nodes[1].y, INFINITY);
  // Repeated keys are kept, in order.
  EXPECT_THAT(names(d.nodes[1].attributes), ElementsAre("z", "z"));
  // An unquoted NAN counts as a real number, not as a word, while the value of the second z keeps
  // the spelling of the file.
  EXPECT_EQ(d.nodes[1].attributes[0].type, AttributeType::Real);
  EXPECT_EQ(d.nodes[1].attributes[1].value, "-INF");
  ASSERT_EQ(d.edges.size(), 1u);
  EXPECT_EQ(d.edges[0].weight, 2.0);
  // The directed key went into its own field, so name is what remains among the graph's
  // attributes.
  EXPECT_THAT(names(d.graphAttributes), ElementsAre("name"));
}

TEST(GmlReader, ReadsWhatYedWrites) {
  const GraphDocument d = readText(readFile(fixturePath("yed.gml")), Format::GML);
  EXPECT_TRUE(d.directed);
  ASSERT_EQ(d.nodes.size(), 2u);
  EXPECT_EQ(d.nodes[0].label, "two\nlines");
  EXPECT_EQ(d.nodes[0].x, 81.0);
  EXPECT_EQ(d.nodes[0].y, 70.0);
  EXPECT_EQ(d.nodes[1].y, 70.0);
  // A GML list becomes one attribute whose entries are its children. x and y have moved to the
  // node's position, so the names checked below are those left over, in file order.
  const Attribute* graphics = findAttribute(d.nodes[0].attributes, "graphics");
  ASSERT_NE(graphics, nullptr);
  EXPECT_THAT(names(graphics->children), ElementsAre("w", "h", "type"));
  // The position is taken out of a graphics list that held nothing else.
  EXPECT_EQ(findAttribute(d.nodes[1].attributes, "graphics"), nullptr);
  const Attribute* edgeGraphics = findAttribute(d.edges[0].attributes, "graphics");
  ASSERT_NE(edgeGraphics, nullptr);
  // Guards the index 1 below. That second child is itself a list holding the same key twice, so
  // nesting and repeated keys must both survive inside an edge's graphics.
  ASSERT_EQ(edgeGraphics->children.size(), 2u);
  EXPECT_THAT(names(edgeGraphics->children[1].children), ElementsAre("point", "point"));
}

TEST(GmlReader, ReadsWhatGephiWrites) {
  const GraphDocument d = readText(readFile(fixturePath("gephi.gml")), Format::GML);
  ASSERT_EQ(d.nodes.size(), 2u);
  EXPECT_EQ(d.nodes[0].id, "n1");
  // The id n1 is no number, so the flag is off here, whereas the ids 0 and 1 in the networkx
  // sample turn it on.
  EXPECT_FALSE(d.nodes[0].numericId);
  EXPECT_EQ(d.nodes[0].label, "Caf\xC3\xA9 & bar");
  EXPECT_EQ(d.nodes[0].x, -12.5);
  EXPECT_EQ(d.nodes[0].y, 30.0);
  EXPECT_EQ(d.nodes[1].x, 40.0);
  ASSERT_EQ(d.edges.size(), 1u);
  // An edge stores the indices of its ends, not their ids, so the id is fetched through the node
  // list; at() throws on a bad index instead of reading past the end.
  EXPECT_EQ(d.nodes.at(d.edges[0].source).id, "n1");
  EXPECT_EQ(d.nodes.at(d.edges[0].target).id, "n2");
  EXPECT_EQ(d.edges[0].id, "0");
  EXPECT_EQ(d.edges[0].weight, 3.0);
  // The edge's id and weight have fields of their own and must not be listed a second time as
  // attributes.
  EXPECT_TRUE(d.edges[0].attributes.empty());
}

TEST(GmlReader, DecodesBackslashEscapesAndJoinsContinuedLines) {
  // After C++ has undone its own escapes, the reader sees backslash-quote, a doubled backslash, a
  // backslash with the letter n, three references, and a backslash right before a line break.
  const GraphDocument d = readText("graph [ node [ id 1 label \"say \\\"hi\\\" C:\\\\x \\n"
                                   " &eacute;&#x41;&unknown; abc\\\ndef\" ] ]",
                                   Format::GML);
  // Backslash-quote and the doubled backslash are decoded, but backslash-n stays two characters
  // and the unknown reference stays as written. The backslash before the line break vanishes with
  // it, joining abc and def. The literal is split after \xA9 because the A that follows would
  // otherwise be taken as another hex digit of that escape.
  EXPECT_EQ(d.nodes[0].label, "say \"hi\" C:\\x \\n \xC3\xA9"
                              "A&unknown; abcdef");
}

TEST(GmlReader, PrefersGraphicsToTopLevelPositionsAndWeightToValue) {
  const GraphDocument d = readText(R"(graph [
    node [ id 1 x 5 y 6 graphics [ x 1 y 2 ] ]
    node [ id 2 x 7 y 8 fixed 1 ]
    edge [ source 1 target 2 value 9 weight 3 source_weight 4 ]
  ])",
                                   Format::GML);
  // Node 1 has both positions: graphics gives 1 and 2, and the losing top-level 5 and 6 are not
  // dropped but stay as the attributes x and y, as checked below.
  EXPECT_EQ(d.nodes[0].x, 1.0);
  EXPECT_EQ(d.nodes[0].y, 2.0);
  EXPECT_THAT(names(d.nodes[0].attributes), ElementsAre("x", "y"));
  // Without a graphics list the top-level pair is the position.
  EXPECT_EQ(d.nodes[1].x, 7.0);
  EXPECT_EQ(d.nodes[1].fixed, true);
  EXPECT_EQ(d.edges[0].weight, 3.0);
  // source_weight fills just its own side; the target weight must stay unset, not copy the 4 or
  // the edge's weight of 3.
  EXPECT_EQ(d.edges[0].sourceWeight, 4.0);
  EXPECT_FALSE(d.edges[0].targetWeight.has_value());
  // With a weight of 3 present, the 9 under value is an ordinary attribute. The JSON test further
  // down shows value serving as the weight when no weight is given.
  EXPECT_THAT(names(d.edges[0].attributes), ElementsAre("value"));
}

// ---- GraphML

TEST(GraphmlReader, ReadsWhatNetworkxWrites) {
  // Data elements refer to keys by id, not by name. The keys stand in falling order, and d0 and d2
  // share the name x, so node a finds its x through d0 and node b through d2.
  const GraphDocument d = readText(R"(<?xml version='1.0' encoding='utf-8'?>
<graphml xmlns="http://graphml.graphdrawing.org/xmlns">
  <key id="d3" for="edge" attr.name="weight" attr.type="double" />
  <key id="d2" for="node" attr.name="x" attr.type="long" />
  <key id="d1" for="node" attr.name="y" attr.type="double" />
  <key id="d0" for="node" attr.name="x" attr.type="double" />
  <graph edgedefault="undirected">
    <node id="a">
      <data key="d0">0.5</data>
      <data key="d1">10.5</data>
    </node>
    <node id="b">
      <data key="d2">3</data>
      <data key="d1">-1</data>
    </node>
    <edge source="a" target="b">
      <data key="d3">2.5</data>
    </edge>
  </graph>
</graphml>)",
                                   Format::GraphML);
  EXPECT_FALSE(d.directed);
  ASSERT_EQ(d.nodes.size(), 2u);
  EXPECT_EQ(d.nodes[0].x, 0.5);
  EXPECT_EQ(d.nodes[0].y, 10.5);
  // x declared twice, as double and as long: both are x.
  EXPECT_EQ(d.nodes[1].x, 3.0);
  EXPECT_EQ(d.nodes[1].y, -1.0);
  // The x of type long was used up as the position and may not also appear as an attribute.
  EXPECT_TRUE(d.nodes[1].attributes.empty());
  EXPECT_EQ(d.edges[0].weight, 2.5);
}

TEST(GraphmlReader, AppliesDefaultsAndDirections) {
  // The color key is declared for all, so its default red reaches nodes and edges, and the graph,
  // node b and the second edge override defaults with data of their own. The keys p, q and f have
  // no default.
  const GraphDocument d = readText(R"(<graphml>
  <key id="c" for="all" attr.name="color" attr.type="string"><default>red</default></key>
  <key id="w" for="edge" attr.name="weight" attr.type="double"><default>1.5</default></key>
  <key id="p" for="node" attr.name="xpos" attr.type="float"/>
  <key id="q" for="node" attr.name="ypos" attr.type="float"/>
  <key id="f" for="node" attr.name="fixed" attr.type="boolean"/>
  <graph id="g" edgedefault="directed">
    <data key="c">blue</data>
    <node id="a"><data key="p">1</data><data key="q">2</data><data key="f">true</data></node>
    <node id="b"><data key="c">green</data></node>
    <edge source="a" target="b" directed="false"/>
    <edge source="b" target="a"><data key="w">4</data></edge>
  </graph>
</graphml>)",
                                   Format::GraphML);
  EXPECT_TRUE(d.directed);
  EXPECT_EQ(d.name, "g");
  ASSERT_EQ(d.graphAttributes.size(), 1u);
  // The graph's own data wins over the default, and the default is not added beside it: the list
  // has a single entry.
  EXPECT_EQ(d.graphAttributes[0].value, "blue");
  // The names xpos and ypos are taken as the position, just like x and y.
  EXPECT_EQ(d.nodes[0].x, 1.0);
  EXPECT_EQ(d.nodes[0].y, 2.0);
  EXPECT_EQ(d.nodes[0].fixed, true);
  EXPECT_EQ(findAttribute(d.nodes[0].attributes, "color")->value, "red");
  EXPECT_EQ(findAttribute(d.nodes[1].attributes, "color")->value, "green");
  // A key without a default leaves nothing behind on a node that has no data for it.
  EXPECT_FALSE(d.nodes[1].x.has_value());
  // The first edge carries its own directed="false" against the graph's default. The second says
  // nothing, so its flag must stay unset, not be filled in from the graph.
  EXPECT_EQ(d.edges[0].directed, false);
  // This edge has no data at all, so its weight is the key's default; the second edge's 4 replaces
  // that default.
  EXPECT_EQ(d.edges[0].weight, 1.5);
  EXPECT_EQ(findAttribute(d.edges[0].attributes, "color")->value, "red");
  EXPECT_FALSE(d.edges[1].directed.has_value());
  EXPECT_EQ(d.edges[1].weight, 4.0);
}

// yEd's groups: a graph nested in a node, whose nodes and edges networkx
// and igraph read as the graph's own; the group is kept as a subgraph.
// The ends of edges are kept by id until all nodes are in: ids of every
// length, short and long enough to fill the store's blocks one after
// another, one longer than a block, each end must come back as written.
TEST(GraphmlReader, FindsTheEndsOfEdgesWhateverTheLengthOfTheIds) {
  // An id is its number followed by that many letters n, as in 1n, 2nn and so on up to 300 and its
  // 300 letters. The leading number keeps the ids distinct, so a mixed-up end cannot match by
  // accident.
  std::vector<std::string> ids;
  for (std::size_t length = 1; length <= 300; ++length)
    ids.push_back(std::to_string(length) + std::string(length, 'n'));
  ids.push_back(std::string(10000, 'z'));
  std::string text = R"(<graphml xmlns="http://graphml.graphdrawing.org/xmlns"><graph>)";
  for (const std::string& id : ids)
    text += "<node id=\"" + id + "\"/>";
  // There are 301 ids and so 903 edges. Sources run through the ids three times while targets jump
  // by seven: edge 300 goes from the 10000-letter id at index 300 to index 2101 % 301 = 295.
  for (std::size_t k = 0; k < 3 * ids.size(); ++k)
    text += "<edge source=\"" + ids[k % ids.size()] + "\" target=\"" +
            ids[(7 * k + 1) % ids.size()] + "\"/>";
  text += "</graph></graphml>";
  const GraphDocument d = readText(text, Format::GraphML);
  ASSERT_EQ(d.nodes.size(), ids.size());
  ASSERT_EQ(d.edges.size(), 3 * ids.size());
  for (std::size_t k = 0; k < d.edges.size(); ++k) {
    // Nodes are numbered in document order, so the expected index is the same expression that
    // built the text.
    EXPECT_EQ(d.edges[k].source, k % ids.size()) << k;
    EXPECT_EQ(d.edges[k].target, (7 * k + 1) % ids.size()) << k;
  }
}

TEST(GraphmlReader, ReadsNestedGraphsAsGroups) {
  // The first edge names b.2 before that node is declared, so its end can be settled only later.
  // In document order the nodes are a 0, b 1, b.1 2, b.2 3 and b.2.1 4.
  const GraphDocument d = readText(R"(<graphml><graph>
    <node id="a"/>
    <edge source="b.2" target="a"/>
    <node id="b"><graph id="b:"><node id="b.1"/><node id="b.2"><graph id="b.2:"><node
      id="b.2.1"/></graph></node><edge source="b.1" target="b.2"/></graph></node>
    <edge source="a" target="b"/>
    <edge source="a" target="b.1"/>
  </graph></graphml>)",
                                   Format::GraphML);
  ASSERT_EQ(d.nodes.size(), 5u);
  ASSERT_EQ(d.edges.size(), 4u);
  EXPECT_EQ(d.nodes.at(d.edges[0].source).id, "b.2");
  ASSERT_EQ(d.subgraphs.size(), 1u);
  const DocumentSubgraph& b = d.subgraphs[0];
  EXPECT_EQ(b.name, "b:");
  EXPECT_EQ(b.groupNode, 1u);
  // A group lists the nodes at every depth below it: b.2.1, index 4, belongs to the inner graph
  // and still appears here as well as in the inner group.
  EXPECT_EQ(b.nodes, (std::vector<std::size_t>{2, 3, 4}));
  // Edge 1 is the one written inside b's graph. Edge 3 ends at b.1 but stands in the outer graph,
  // so it is not the group's.
  EXPECT_EQ(b.edges, (std::vector<std::size_t>{1}));
  ASSERT_EQ(b.subgraphs.size(), 1u);
  EXPECT_EQ(b.subgraphs[0].groupNode, 3u);
  EXPECT_EQ(b.subgraphs[0].nodes, (std::vector<std::size_t>{4}));
}

TEST(GraphmlReader, ReadsGraphsNestedAnyNumberOfTimes) {
  // Each round opens a graph and a node inside the node before it, and the second loop closes them
  // in reverse. With top that makes 20001 nodes, and the edge joins the outermost to the
  // innermost.
  std::string text = "<graphml><graph><node id=\"top\">";
  for (int i = 0; i < 20000; ++i)
    text.append("<graph><node id=\"n").append(std::to_string(i)).append("\">");
  for (int i = 0; i < 20000; ++i)
    text += "</node></graph>";
  text += "</node><edge source=\"top\" target=\"n19999\"/></graph></graphml>";
  const GraphDocument d = readText(text, Format::GraphML);
  ASSERT_EQ(d.nodes.size(), 20001u);
  ASSERT_EQ(d.edges.size(), 1u);
  // Groups deeper than a reader nests lists are kept in the deepest one.
  std::size_t depth = 0;
  // Walks down the first subgraph of each level, counting the level before testing for the end, so
  // a lone group gives depth 1.
  for (const DocumentSubgraph* s = &d.subgraphs.at(0);; s = &s->subgraphs[0]) {
    ++depth;
    if (s->subgraphs.empty()) break;
  }
  EXPECT_EQ(depth, 512u);
}

TEST(GraphmlReader, TakesTheCentreOfYedShapesWithYUp) {
  // yEd stores a box's corner and size with y growing down, while a node here holds the centre
  // with y growing up, which is why the y values below are negative.
  const GraphDocument d = readText(readFile(fixturePath("yed.graphml")), Format::GraphML);
  EXPECT_TRUE(d.directed);
  ASSERT_EQ(d.nodes.size(), 2u);
  EXPECT_EQ(d.nodes[0].x, 120.0);
  EXPECT_EQ(d.nodes[0].y, -65.0);
  EXPECT_TRUE(d.nodes[0].yedGraphics);
  EXPECT_EQ(d.nodes[0].label, "Start");
  EXPECT_EQ(findAttribute(d.nodes[0].attributes, "description")->value, "first");
  EXPECT_EQ(d.nodes[1].x, 0.0);
  EXPECT_EQ(d.nodes[1].y, -200.0);
  EXPECT_EQ(d.edges[0].weight, 1.5);
  EXPECT_EQ(d.edges[0].id, "e0");
  ASSERT_EQ(d.edges[0].attributes.size(), 1u);
  // The edge's graphics are kept as a single attribute of type Markup whose value is the XML text
  // itself, so the check looks for a tag in a string.
  EXPECT_EQ(d.edges[0].attributes[0].type, AttributeType::Markup);
  EXPECT_THAT(d.edges[0].attributes[0].value, ::testing::HasSubstr("<y:PolyLineEdge>"));
}

// yFiles 2 gives a node's box as a RectD: read where it stands, and moved
// there when the node moves.
TEST(GraphmlReader, TakesTheCentreOfYfilesRectangles) {
  const GraphDocument d = readText(
      R"(<graphml xmlns:y="http://www.yworks.com/xml/graphml"><key id="g" for="node"
      yfiles.type="nodegraphics"/><graph><node id="n0"><data key="g"><y:ShapeNode><y:RectD
      x="10.0" y="20.0" width="30.0" height="40.0"/><y:NodeLabel>A</y:NodeLabel></y:ShapeNode>
      </data></node></graph></graphml>)",
      Format::GraphML);
  ASSERT_EQ(d.nodes.size(), 1u);
  // The centre is corner plus half the size: x is 10 + 30 / 2 = 25, and y is 20 + 40 / 2 = 40,
  // negated to turn it upward.
  EXPECT_EQ(d.nodes[0].x, 25.0);
  EXPECT_EQ(d.nodes[0].y, -40.0);
  EXPECT_EQ(d.nodes[0].label, "A");
  GraphDocument moved = d;
  // Only x changes. Writing must turn the centre back into a corner, 100 - 30 / 2 = 85, and leave
  // y, the size and even the line break inside the tag as they were.
  moved.nodes[0].x = 100.0;
  const std::string text = testing::writeText(moved, Format::GraphML);
  EXPECT_THAT(text, ::testing::HasSubstr(R"(<y:RectD
      x="85.0" y="20.0" width="30.0" height="40.0"/>)"));
  // Reading the written text again must give the centre that was set, so reader and writer agree
  // on the conversion.
  EXPECT_EQ(readText(text, Format::GraphML).nodes[0].x, 100.0);
}

TEST(GraphmlReader, ReadsReferencesCdataAndCommentsAsXmlMeansThem) {
  // A DOCTYPE is passed over.
  const GraphDocument d = readText(R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE graphml SYSTEM "http://www.graphdrawing.org/dtds/graphml.dtd">
<graphml xmlns:y="http://example.org/y?a=1&amp;b=2">
  <key id="n" for="node" attr.name="note &lt;1&gt;" attr.type="string"/>
  <key id="l" for="node" attr.name="label" attr.type="string"/>
  <graph edgedefault="undirected">
    <node id="a&amp;b&#233;"><data key="n"><![CDATA[<x> & y]]> <!-- c --> z&#10;</data>
      <data key="l">   </data></node>
    <node id="c"><?pi x?><data key="n">&lt;&#x263A;&gt;</data></node>
    <node id="d"><data key="n"><!-- c --></data><data key="l"></data></node>
    <edge source="a&amp;bé" target="c"/>
  </graph>
</graphml>)",
                                   Format::GraphML);
  ASSERT_EQ(d.nodes.size(), 3u);
  // The node writes é as a reference and the edge writes it as a plain character. Both must decode
  // to the same id, or the edge would not find its source.
  EXPECT_EQ(d.nodes[0].id, "a&b\u00e9");
  EXPECT_EQ(d.namespaces[0].value, "http://example.org/y?a=1&b=2");
  // The label went to its own field, which leaves the note. Its value comes from three runs of
  // text: the CDATA part, the spaces on both sides of the dropped comment, and z with the newline
  // from &#10;.
  ASSERT_EQ(d.nodes[0].attributes.size(), 1u);
  EXPECT_EQ(d.nodes[0].attributes[0].name, "note <1>");
  // A value without elements keeps all its text, white space only too, as
  // networkx reads it; CDATA is kept whole.
  EXPECT_EQ(d.nodes[0].attributes[0].value, "<x> & y  z\n");
  EXPECT_EQ(d.nodes[0].label, "   ");
  EXPECT_EQ(d.nodes[1].attributes[0].value, "<\u263a>");
  // A comment alone is no value, as networkx reads it; empty data is "".
  EXPECT_TRUE(d.nodes[2].attributes.empty());
  EXPECT_EQ(d.nodes[2].label, "");
  ASSERT_EQ(d.edges.size(), 1u);
  EXPECT_EQ(d.nodes.at(d.edges[0].source).id, "a&b\u00e9");
}

// The parser takes the text in pieces: markup copied from the text must come
// out whole wherever a piece ends in it.
// The bytes of text in UTF-16 with its byte-order mark, in either order.
std::string utf16(std::u16string_view text, bool bigEndian) {
  // The byte-order mark must agree with the order used for the units below, as it is what tells a
  // reader which way round they are.
  std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (const char16_t unit : text) {
    // Each 16-bit unit is split by itself: U+20AC gives 20 AC or AC 20. A character beyond 16 bits
    // is already two units, whose own order does not change.
    const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
    bytes += bigEndian ? std::string{high, low} : std::string{low, high};
  }
  return bytes;
}

// A GraphML file in UTF-16 or ISO-8859-1 whose node a has label as its
// label, node b the id second on line 4.
std::u16string encodedSample(std::u16string_view declared, std::u16string_view label,
                             std::u16string_view second) {
  return u"<?xml version=\"1.0\" encoding=\"" + std::u16string(declared) +
         u"\"?>\n<graphml><key id=\"l\" for=\"node\" attr.name=\"label\" "
         u"attr.type=\"string\"/>\n<graph edgedefault=\"undirected\"><node id=\"a\"><data "
         u"key=\"l\">" +
         std::u16string(label) + u"</data></node>\n<node id=\"" + std::u16string(second) +
         u"\"/><edge source=\"a\" target=\"b\"/></graph></graphml>\n";
}

// One byte a code unit, for ISO-8859-1.
std::string latin1(std::u16string_view text) {
  // Narrowing keeps the code only up to U+00FF: é, E9, becomes one byte E9, whereas the euro sign
  // would lose its upper half.
  return std::string(text.begin(), text.end());
}

// XML's readers take UTF-16 with a byte-order mark and the encodings a
// declaration names, as igraph and older yEd write them: read as UTF-8,
// from a stream and from a file alike, with the lines as they were.
TEST(GraphmlReader, ReadsUtf16AndDeclaredEncodings) {
  // Covers a character of two UTF-8 bytes, one of three, and one of four that needs a surrogate
  // pair in UTF-16. ISO-8859-1 has neither of the last two, hence the shorter label beside it.
  const std::u16string wide = u"caf\u00e9 \u20ac \U0001F600";
  const std::u16string narrow = u"caf\u00e9";
  using Bytes = std::string (*)(std::u16string_view);
  // Both UTF-16 rows declare plain UTF-16, which names no byte order, so the mark alone tells them
  // apart.
  const struct {
    const char* name;
    Bytes bytes;
    std::u16string_view declared, label;
    const char* utf8;
  } cases[] = {
      {"UTF-16LE", [](std::u16string_view t) { return utf16(t, false); }, u"UTF-16", wide,
       "caf\u00e9 \u20ac \U0001F600"},
      {"UTF-16BE", [](std::u16string_view t) { return utf16(t, true); }, u"UTF-16", wide,
       "caf\u00e9 \u20ac \U0001F600"},
      {"ISO-8859-1", latin1, u"ISO-8859-1", narrow, "caf\u00e9"},
  };
  const fs::path file = fs::path(::testing::TempDir()) / "velmor-encoded.graphml";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string good = c.bytes(encodedSample(c.declared, c.label, u"b"));
    testing::writeFile(file, good);
    // No format is passed, so the one checked next has to be found from the file, encoded as it
    // is.
    InputText text = InputText::fromFile(file.string(), std::nullopt);
    ASSERT_EQ(text.format(), Format::GraphML);
    // The same bytes go through both ways of reading, from memory and from the opened file, and
    // must give the same document.
    for (const GraphDocument& d :
         {readText(good, Format::GraphML), readDocument(text, Format::GraphML, "f")}) {
      ASSERT_EQ(d.nodes.size(), 2u);
      EXPECT_EQ(d.nodes[0].label, c.utf8);
      EXPECT_EQ(d.edges.size(), 1u);
    }
    try {
      // Giving the second node the id a makes a duplicate, which has to be refused. The error
      // serves as a probe: its line must count the lines of the file as encoded.
      readText(c.bytes(encodedSample(c.declared, c.label, u"a")), Format::GraphML);
      ADD_FAILURE() << "the second node a was read";
    } catch (const FormatError& e) {
      EXPECT_EQ(e.line(), 4u) << e.what();
    }
  }
  fs::remove(file);
}

TEST(GraphmlReader, KeepsGraphicsMarkupWholeWhereverAPieceOfTheTextEnds) {
  const std::string head = "<graphml xmlns:y=\"http://www.yworks.com/xml/graphml\">"
                           "<key for=\"node\" id=\"g\" yfiles.type=\"nodegraphics\"/><graph>\n";
  // Markup chosen to trip a plain search for tags: a > inside a comment and an attribute, a double
  // quote within single quotes, a CDATA section containing </data>, and a processing instruction.
  const std::string markup =
      "<y:ShapeNode>\n <!-- > --><y:Geometry height=\"2.0\" width=\"4.0\" x=\"1\" y=\"2.5\"/>"
      "<y:Fill color=\"a>b\" c='&amp;\"'/><y:NodeLabel>L&amp;x<![CDATA[</data>]]><y:Model/>\n "
      "</y:NodeLabel><?pi ?></y:ShapeNode>";
  const std::string node = "<node id=\"n&amp;1\"\n><data key=\"g\" >" + markup + "</data\n></node>";
  const std::size_t piece = detail::XmlParser::piece;
  // For each k a space-filled comment brings the text before the node to piece - k bytes; the 7
  // subtracted is the length of the comment's own delimiters. The first piece then ends k bytes
  // into the node, from just before it to just after it. The piece must be longer than head,
  // delimiters and node together, or the unsigned count of spaces would wrap.
  for (std::size_t k = 0; k <= node.size(); ++k) {
    // A comment fills the text up to k bytes before the piece's end.
    const std::string text = head + "<!--" + std::string(piece - head.size() - 7 - k, ' ') + "-->" +
                             node + "</graph></graphml>\n";
    const GraphDocument d = readText(text, Format::GraphML);
    ASSERT_EQ(d.nodes.size(), 1u);
    const DocumentNode& n = d.nodes[0];
    EXPECT_EQ(n.id, "n&1");
    ASSERT_EQ(n.attributes.size(), 1u);
    // Compared byte for byte, since the value is the source markup itself and not a rebuilt form.
    // The message gives k, the cut to reproduce.
    ASSERT_EQ(n.attributes[0].value, markup) << "the piece ends " << k << " bytes into the node";
    // The centre of the box: 1 + 4 / 2 = 3 across, and 2.5 + 2 / 2 = 3.5 down, negated.
    EXPECT_EQ(n.x, 3.0);
    EXPECT_EQ(n.y, -3.5);
    // The label joins the text and the CDATA part, where </data> is mere text, and drops the white
    // space around the Model element.
    EXPECT_EQ(n.label, "L&x</data>");
  }
}

// ---- DOT

TEST(DotReader, ReadsPositionsInPointsAndStripsThePin) {
  // The drawing's bb and the default label \N are there to be left out: neither may show up as a
  // graph attribute or as a node's label.
  const GraphDocument d = readText(R"(/* neato output */
digraph G {
  graph [bb="0,0,100,50"];
  node [label="\N"];
  a [pos="27,18!", width=0.75];
  subgraph cluster_0 { b [pos="99.5,-4.25", label="Bee"]; }
  a -> b [weight=2, pos="e,1,2 3,4 5,6 7,8"];
  b -> c;
}
)",
                                   Format::DOT);
  EXPECT_TRUE(d.directed);
  EXPECT_EQ(d.name, "G");
  EXPECT_TRUE(d.graphAttributes.empty());
  ASSERT_EQ(d.nodes.size(), 3u);
  EXPECT_EQ(d.nodes[0].x, 27.0);
  EXPECT_EQ(d.nodes[0].y, 18.0);
  // The ! after 27,18 sets the flag and is not part of the number; b, without it, has the flag
  // unset, not false.
  EXPECT_EQ(d.nodes[0].fixed, true);
  EXPECT_FALSE(d.nodes[0].label.has_value());
  EXPECT_EQ(findAttribute(d.nodes[0].attributes, "width")->value, "0.75");
  EXPECT_EQ(d.nodes[1].x, 99.5);
  // DOT's y already grows up, so unlike yEd's it keeps its sign.
  EXPECT_EQ(d.nodes[1].y, -4.25);
  EXPECT_EQ(d.nodes[1].label, "Bee");
  EXPECT_FALSE(d.nodes[1].fixed.has_value());
  // DOT creates the nodes its edges name.
  EXPECT_EQ(d.nodes[2].id, "c");
  EXPECT_FALSE(d.nodes[2].x.has_value());
  ASSERT_EQ(d.edges.size(), 2u);
  EXPECT_EQ(d.edges[0].weight, 2.0);
  // On an edge pos describes a curve, so it stays an attribute with its full text.
  EXPECT_EQ(findAttribute(d.edges[0].attributes, "pos")->value, "e,1,2 3,4 5,6 7,8");
}

TEST(DotReader, ReadsOneGraphAfterAnother) {
  // cgraph's scanner keeps state between reads: a graph left half-read
  // would leak into the next file.
  EXPECT_EQ(readText("graph { a } graph { z }", Format::DOT).nodes[0].id, "a");
  // The order of these reads is the test: the first leaves a second graph unread, the third fails
  // halfway, and the read after each must see its own text alone.
  EXPECT_EQ(readText("graph { b }", Format::DOT).nodes[0].id, "b");
  EXPECT_THROW(readText("graph { c -- }", Format::DOT), FormatError);
  EXPECT_EQ(readText("graph { d }", Format::DOT).nodes[0].id, "d");
}

// Every edge between the same two nodes sits in one of cgraph's sets,
// which its own counts walk by recursion: a million of them used to run out
// of stack.
TEST(DotReader, ReadsAMillionParallelEdges) {
  // The first edge stands outside the loop, which therefore starts at 1: a million edges from a to
  // b, plus one back, make 1000001.
  std::string text = "digraph {\n a -> b [weight=3]\n";
  for (int i = 1; i < 1000000; ++i)
    text += " a -> b\n";
  text += " b -> a\n}\n";
  const GraphDocument d = readText(text, Format::DOT);
  ASSERT_EQ(d.nodes.size(), 2u);
  ASSERT_EQ(d.edges.size(), 1000001u);
  EXPECT_EQ(d.edges.front().weight, 3.0);
  // The lone edge from b to a was written last and must come last, with its ends not swapped.
  EXPECT_EQ(d.edges.back().source, 1u);
  EXPECT_EQ(d.edges.back().target, 0u);
}

// ---- JSON

// A text the parser gave up on leaves the rest of it in cgraph's scanner,
// which the next text must not read.
TEST(DotReader, ReadsAfterATextItCouldNotParse) {
  // The quote after source opens a string that never closes, so the scanner reaches the end of the
  // text in the middle of a token.
  const std::string broken = "//\xEF\xBB\xBFmment\n  graph\xEF\xBB\xBFsource\": 3,";
  EXPECT_THROW(readText(broken, Format::DOT), FormatError);
  EXPECT_EQ(readText("graph {\n  a;\n}\n", Format::DOT).nodes.size(), 1u);
}

TEST(JsonReader, ReadsNodeLinkData) {
  // Ids of both kinds appear, "a" and the number 7, and the links refer to each in its own JSON
  // type.
  const GraphDocument d = readText(R"({"directed": true, "multigraph": true,
    "graph": {"name": "g"},
    "nodes": [{"id": "a", "x": 0.0, "y": 10.5, "color": "red"}, {"id": 7, "x": 1, "y": -2, "fixed": true}],
    "links": [{"source": "a", "target": 7, "weight": 2.5, "key": 0}, {"source": 7, "target": "a", "value": 3}]})",
                                   Format::JSON);
  EXPECT_TRUE(d.directed);
  EXPECT_TRUE(d.multigraph);
  // The style records that the edges stood under links, as opposed to edges or Cytoscape's
  // elements.
  EXPECT_EQ(d.jsonStyle, JsonStyle::NodeLinkLinks);
  EXPECT_THAT(names(d.graphAttributes), ElementsAre("name"));
  ASSERT_EQ(d.nodes.size(), 2u);
  EXPECT_FALSE(d.nodes[0].numericId);
  EXPECT_EQ(d.nodes[0].y, 10.5);
  EXPECT_THAT(names(d.nodes[0].attributes), ElementsAre("color"));
  // Ids are held as text, with the flag below remembering that this one was a number.
  EXPECT_EQ(d.nodes[1].id, "7");
  EXPECT_TRUE(d.nodes[1].numericId);
  EXPECT_EQ(d.nodes[1].fixed, true);
  EXPECT_EQ(d.edges[0].weight, 2.5);
  EXPECT_THAT(names(d.edges[0].attributes), ElementsAre("key"));
  // The second link has no weight, so its value of 3 is used instead.
  EXPECT_EQ(d.edges[1].weight, 3.0);
}

TEST(JsonReader, AcceptsEdgesForLinksAndPythonsNonFiniteNumbers) {
  const GraphDocument d = readText(R"({"nodes": [{"id": 1, "x": NaN, "y": -Infinity, "s": "NaN"}],
    "edges": [{"source": 1, "target": 1, "weight": Infinity}]})",
                                   Format::JSON);
  EXPECT_EQ(d.jsonStyle, JsonStyle::NodeLinkEdges);
  // NaN equals nothing, itself included, so an equality check could not pass here.
  EXPECT_TRUE(std::isnan(*d.nodes[0].x));
  EXPECT_EQ(d.nodes[0].y, -INFINITY);
  // Quotes make the difference: the bare NaN is a number, the quoted one a string.
  EXPECT_EQ(findAttribute(d.nodes[0].attributes, "s")->type, AttributeType::String);
  EXPECT_EQ(d.edges[0].weight, INFINITY);
}

// networkx's reader of yEd's GraphML leaves positions as text.
TEST(JsonReader, ReadsPositionsGivenAsNumericText) {
  const GraphDocument d = readText(R"({"nodes": [{"id": "a", "x": "12.5", "y": " -3"},
      {"id": "b", "x": "1e2", "y": 4}], "links": []})",
                                   Format::JSON);
  // Text that is a number in full counts as a position, with a leading space or an exponent
  // allowed: 1e2 is 100.
  EXPECT_EQ(d.nodes[0].x, 12.5);
  EXPECT_EQ(d.nodes[0].y, -3.0);
  EXPECT_EQ(d.nodes[1].x, 100.0);
  // A position that is no number is an error, unlike a weight, which would be kept as an
  // attribute.
  EXPECT_THROW(
      readText(R"({"nodes": [{"id": "a", "x": "west", "y": 0}], "links": []})", Format::JSON),
      FormatError);
}

TEST(JsonReader, NumbersNodesWithoutIdsByPosition) {
  const GraphDocument d = readText(R"({"nodes": [{"name": "a"}, {"name": "b"}],
                                       "links": [{"source": 0, "target": 1}]})",
                                   Format::JSON);
  ASSERT_EQ(d.nodes.size(), 2u);
  // The missing ids become the nodes' places as text, "0" and "1", and the links' numbers are
  // matched against them.
  EXPECT_EQ(d.nodes[1].id, "1");
  EXPECT_EQ(d.nodes.at(d.edges[0].target).id, "1");
}

// Ends are found by id however the ids run: numbered by their place or not,
// strings, links before the nodes they join.
TEST(JsonReader, FindsTheEndsOfLinksWhateverTheIds) {
  // Turns each edge's indices into the ids of its ends, in edge order, so that the expected pairs
  // can be read straight from the JSON.
  const auto ends = [](const GraphDocument& d) {
    std::vector<std::pair<std::string, std::string>> all;
    for (const DocumentEdge& e : d.edges)
      all.emplace_back(d.nodes[e.source].id, d.nodes[e.target].id);
    return all;
  };
  using Ends = std::vector<std::pair<std::string, std::string>>;
  // Id 0 sits at place 0 and id 3 at place 3, but id 2 is at place 1 and "x" at place 2. Taking a
  // number for a place would send the second link out from "x".
  EXPECT_EQ(ends(readText(R"({"nodes": [{"id": 0}, {"id": 2}, {"id": "x"}, {"id": 3}],
    "links": [{"source": 0, "target": 3}, {"source": 2, "target": "x"}, {"source": 3, "target": 0}]})",
                          Format::JSON)),
            (Ends{{"0", "3"}, {"2", "x"}, {"3", "0"}}));
  // The links come first here, so their ends can be settled only once the nodes have been read.
  EXPECT_EQ(
      ends(readText(R"({"links": [{"source": 1, "target": 0}], "nodes": [{"id": 0}, {"id": 1}]})",
                    Format::JSON)),
      (Ends{{"1", "0"}}));
}

TEST(JsonReader, ReadsCytoscapeElementsInBothForms) {
  // The first form sorts the elements under nodes and edges, the second is one flat list. There b
  // and e carry no group, and what sets the edge apart is the source and target in its data.
  for (
      const char* text :
      {R"({"elements": {"nodes": [{"data": {"id": "a", "label": "A"}, "position": {"x": 1, "y": 2}},
                                   {"data": {"id": "b"}, "position": {"x": 3, "y": 4}}],
                         "edges": [{"data": {"id": "e", "source": "a", "target": "b", "weight": 2}}]}})",
       R"({"elements": [{"group": "nodes", "data": {"id": "a", "label": "A"}, "position": {"x": 1, "y": 2}},
                         {"data": {"id": "b"}, "position": {"x": 3, "y": 4}},
                         {"data": {"id": "e", "source": "a", "target": "b", "weight": 2}}]})"}) {
    const GraphDocument d = readText(text, Format::JSON);
    EXPECT_EQ(d.jsonStyle, JsonStyle::Cytoscape);
    ASSERT_EQ(d.nodes.size(), 2u) << text;
    EXPECT_EQ(d.nodes[0].label, "A");
    EXPECT_EQ(d.nodes[0].x, 1.0);
    EXPECT_EQ(d.nodes[1].y, -4.0) << "Cytoscape.js's y grows down";
    ASSERT_EQ(d.edges.size(), 1u);
    EXPECT_EQ(d.edges[0].id, "e");
    EXPECT_EQ(d.edges[0].weight, 2.0);
  }
}

} // namespace
} // namespace vmr::io
