// From a document to the graph store and back.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velmor/BooleanProperty.h>
#include <velmor/LayoutProperty.h>
#include <velmor/NodePositions.h>
#include <velmor/SizeProperty.h>

#include "IoTestSupport.h"
#include <velmor/io/GraphConversion.h>

namespace vmr::io {
namespace {

using testing::findAttribute;
using testing::readText;

// The order matters more than the ids, because the tests address nodes and edges by their index
// here. Edge 0 has one weight for both directions, edge 1 only a source weight, edge 2 only a
// target weight and edge 3 none. Edge 3 is parallel to edge 0, and edge 4 is a loop at the third
// node whose graphics hold a fill and a bend. Inserting an element in the middle shifts the
// expectations that follow it.
const char* const triangle = R"(graph [
  node [ id 1 label "one" graphics [ x 0.1 y 0.0 ] color "red" ]
  node [ id 2 graphics [ x 10.0 y 0.0 ] ]
  node [ id 3 graphics [ x 5.0 y 8.0 ] ]
  edge [ source 1 target 2 weight 2.5 ]
  edge [ source 2 target 3 source_weight 4 ]
  edge [ source 3 target 1 target_weight 0.5 ]
  edge [ source 1 target 2 ]
  edge [ source 3 target 3 graphics [ fill "#000000" Line [ point [ x 1 y 2 ] ] ] ]
])";

TEST(BuildGraph, MakesOneElementPerDocumentElement) {
  const GraphDocument d = readText(triangle, Format::GML);
  const BuiltGraph built = buildGraph(d);
  Graph& g = *built.graph;
  // The counts are asserted, not just expected, because the loops below index the mapping up to
  // them.
  ASSERT_EQ(g.nodeCount(), 3u);
  ASSERT_EQ(g.edgeCount(), 5u);
  ASSERT_EQ(built.mapping.nodes.size(), 3u);
  ASSERT_EQ(built.mapping.edges.size(), 5u);
  for (std::size_t i = 0; i < 3; ++i)
    EXPECT_EQ(built.mapping.indexOf(built.mapping.nodes[i]), i);
  // Edge ends are compared by way of the mapping: the graph's node handle is turned back into a
  // document index and must equal the index the document stores. That index is a place in the node
  // list, not an id, so edge 0, written as source 1 and target 2, has source 0 and target 1.
  for (std::size_t i = 0; i < 5; ++i) {
    const edge e = built.mapping.edges[i];
    EXPECT_EQ(built.mapping.indexOf(e), i);
    EXPECT_EQ(built.mapping.indexOf(g.source(e)), d.edges[i].source);
    EXPECT_EQ(built.mapping.indexOf(g.target(e)), d.edges[i].target);
  }
  // The parallel edge and the loop are kept.
  EXPECT_EQ(g.source(built.mapping.edges[4]), g.target(built.mapping.edges[4]));
}

TEST(BuildGraph, PutsPositionsIntoViewLayout) {
  const BuiltGraph built = buildGraph(readText(triangle, Format::GML));
  EXPECT_TRUE(built.allNodesPositioned);
  LayoutProperty* layout = built.graph->getProperty<LayoutProperty>("viewLayout");
  // The viewLayout property holds single precision while built.positions keeps doubles, so the
  // same 0.1 is expected as 0.1f here and as plain 0.1 in the positions below.
  EXPECT_EQ(layout->getNodeValue(built.mapping.nodes[0]), Coord(0.1f, 0.0f, 0.0f));
  EXPECT_EQ(layout->getNodeValue(built.mapping.nodes[2]), Coord(5.0f, 8.0f, 0.0f));
  EXPECT_EQ(built.positions[built.mapping.nodes[0]], Vec2d(0.1, 0.0));

  // One complete node and three that count as unplaced: the second has no y, the third an infinite
  // y, and the fourth a y that is finite as a double but beyond the range of a float, about
  // 3.4e38.
  const BuiltGraph partial =
      buildGraph(readText("graph [ node [ id 1 x 1 y 2 ] node [ id 2 x 3 ] node [ id 3 x 1 y "
                          "+INF ] node [ id 4 x 1 y 1e300 ] ]",
                          Format::GML));
  EXPECT_FALSE(partial.allNodesPositioned);
  LayoutProperty* partialLayout = partial.graph->getProperty<LayoutProperty>("viewLayout");
  EXPECT_EQ(partialLayout->getNodeValue(partial.mapping.nodes[0]), Coord(1.0f, 2.0f, 0.0f));
  // An unplaced node gets the origin as a whole. The second node's x of 3 is dropped too, and not
  // combined with a zero y.
  for (std::size_t i = 1; i < 4; ++i)
    EXPECT_EQ(partialLayout->getNodeValue(partial.mapping.nodes[i]), Coord(0.0f, 0.0f, 0.0f)) << i;
  EXPECT_EQ(partial.positions[partial.mapping.nodes[1]], Vec2d(0.0, 0.0));
}

TEST(BuildGraph, SetsWeightsPerDirection) {
  const BuiltGraph built = buildGraph(readText(triangle, Format::GML));
  ASSERT_TRUE(built.graph->hasProperty("weights"));
  SizeProperty* weights = built.graph->getProperty<SizeProperty>("weights");
  const auto weight = [&](std::size_t i) { return weights->getEdgeValue(built.mapping.edges[i]); };
  // The first component is the weight seen from the source, the second the one seen from the
  // target. A single weight fills both, and a direction without a weight counts 1, so
  // source_weight 4 alone gives (4, 1) and target_weight 0.5 alone gives (1, 0.5).
  EXPECT_EQ(weight(0), Size(2.5f, 2.5f, 0.0f));
  EXPECT_EQ(weight(1), Size(4.0f, 1.0f, 0.0f));
  EXPECT_EQ(weight(2), Size(1.0f, 0.5f, 0.0f));
  EXPECT_EQ(weight(3), Size(1.0f, 1.0f, 0.0f));

  // With both a common and a directional weight, the directional one wins on its own side and the
  // common one fills the other: weight 3 and target_weight 5 give (3, 5).
  GraphDocument both = readText(
      "graph [ node [ id 1 ] node [ id 2 ] edge [ source 1 target 2 weight 3 target_weight 5 ] ]",
      Format::GML);
  const BuiltGraph fallback = buildGraph(both);
  EXPECT_EQ(
      fallback.graph->getProperty<SizeProperty>("weights")->getEdgeValue(fallback.mapping.edges[0]),
      Size(3.0f, 5.0f, 0.0f));
}

TEST(BuildGraph, CreatesNoWeightsWithoutAnyWeight) {
  const BuiltGraph built = buildGraph(
      readText("graph [ node [ id 1 ] node [ id 2 ] edge [ source 1 target 2 ] ]", Format::GML));
  // The property is left out altogether when no edge has a weight. One weighted edge is enough to
  // create it, and the unweighted edges then hold 1, as edge 3 of the triangle does.
  EXPECT_FALSE(built.graph->hasProperty("weights"));
  EXPECT_FALSE(built.allNodesPositioned);
}

TEST(UpdateDocument, WritesTheLayoutBackAndKeepsTheRest) {
  GraphDocument d = readText(triangle, Format::GML);
  const BuiltGraph built = buildGraph(d);
  // The result is a property of its own, apart from viewLayout, so updateDocument has to take the
  // coordinates from its argument. Node 0 gets the float its document value 0.1 turns into, which
  // counts as not moved; the other two nodes change in at least one coordinate.
  LayoutProperty result(built.graph.get());
  BooleanProperty fixed(built.graph.get());
  result.setNodeValue(built.mapping.nodes[0], Coord(0.1f, 0.0f, 0.0f));
  result.setNodeValue(built.mapping.nodes[1], Coord(0.3f, -7.25f, 0.0f));
  result.setNodeValue(built.mapping.nodes[2], Coord(5.0f, 1e-3f, 0.0f));
  fixed.setNodeValue(built.mapping.nodes[1], true);
  updateDocument(d, *built.graph, built.mapping, result, &fixed);

  // Unmoved coordinates keep the document's digits; moved ones get the
  // shortest decimal of their single-precision value.
  EXPECT_EQ(d.nodes[0].x, 0.1);
  // Widened to a double, 0.3f would be about 0.300000012. The document must hold the double
  // nearest to the decimal 0.3 instead.
  EXPECT_EQ(d.nodes[1].x, 0.3);
  EXPECT_EQ(d.nodes[1].y, -7.25);
  EXPECT_EQ(d.nodes[2].y, 0.001);
  // With a property passed, the marks come from it for unmarked nodes as well: node 0 gets false
  // and node 1 true.
  EXPECT_EQ(d.nodes[0].fixed, false);
  EXPECT_EQ(d.nodes[1].fixed, true);
  EXPECT_EQ(d.nodes[0].id, "1");
  EXPECT_EQ(d.nodes[0].label, "one");
  EXPECT_EQ(findAttribute(d.nodes[0].attributes, "color")->value, "red");
  EXPECT_EQ(d.edges[0].weight, 2.5);
  // The loop's bends were drawn for the old positions.
  const Attribute* graphics = findAttribute(d.edges[4].attributes, "graphics");
  ASSERT_NE(graphics, nullptr);
  // The Line child with the bend is gone while its sibling fill stays, so bends are removed from
  // inside the graphics and not along with them.
  ASSERT_EQ(graphics->children.size(), 1u);
  EXPECT_EQ(graphics->children[0].name, "fill");

  const std::string gml = testing::writeText(d, Format::GML);
  // The line break belongs to the expected text: it shows that no further digits follow 0.3.
  EXPECT_THAT(gml, ::testing::HasSubstr("x 0.3\n"));
  EXPECT_THAT(gml, ::testing::HasSubstr("fixed 1\n"));
}

TEST(UpdateDocument, DropsDotEdgeRoutesAndLeavesFixedMarksWithoutAProperty) {
  GraphDocument d = readText(
      "graph { a [pos=\"1,2\", fixed=true]; b [pos=\"3,4\"]; a -- b [pos=\"1,2 3,4 5,6 7,8\", "
      "lp=\"2,3\", color=red] }",
      Format::DOT);
  const BuiltGraph built = buildGraph(d);
  LayoutProperty* layout = built.graph->getProperty<LayoutProperty>("viewLayout");
  // The layout passed below is the viewLayout that buildGraph filled, with only b moved, so a
  // keeps its place.
  layout->setNodeValue(built.mapping.nodes[1], Coord(30.0f, 40.0f, 0.0f));
  updateDocument(d, *built.graph, built.mapping, *layout);
  // No fixed property is passed this time, so the mark read from the document stays.
  EXPECT_EQ(d.nodes[0].fixed, true);
  EXPECT_EQ(d.nodes[1].x, 30.0);
  // Both pos and lp are gone, since the route and the label's place belonged to the old positions;
  // color, which does not depend on them, is what remains.
  ASSERT_EQ(d.edges[0].attributes.size(), 1u);
  EXPECT_EQ(d.edges[0].attributes[0].name, "color");
  // The bounding box is computed from the new positions: a stays at (1, 2) and b is now at (30,
  // 40).
  EXPECT_THAT(testing::writeText(d, Format::DOT), ::testing::HasSubstr("bb=\"1.0,2.0,30.0,40.0\""));
}

// By document index, with the graph gone, the same file as through the
// graph: positions, fixed marks, and the routes dropped.
TEST(UpdateDocument, ByIndexWritesWhatTheGraphWould) {
  const std::string dot = "graph { a [pos=\"1,2\", fixed=true]; b [pos=\"3,4\"]; a -- b "
                          "[pos=\"1,2 3,4 5,6 7,8\", lp=\"2,3\", color=red] }";
  // Two equal documents are read, one updated through the graph and one by index, so that any
  // difference in the written text comes from the update.
  GraphDocument throughGraph = readText(dot, Format::DOT);
  GraphDocument byIndex = readText(dot, Format::DOT);
  const BuiltGraph built = buildGraph(throughGraph);
  NodePositions result = built.positions;
  // A third has no finite decimal form, so the two texts agree only if both ways write it with the
  // same digits.
  result[built.mapping.nodes[1]] = Vec2d(1.0 / 3, -2.5);
  BooleanProperty fixed(built.graph.get());
  fixed.setNodeValue(built.mapping.nodes[1], true);
  updateDocument(throughGraph, *built.graph, built.mapping, result, &fixed);
  const std::vector<Vec2d> positions{result[built.mapping.nodes[0]], Vec2d(1.0 / 3, -2.5)};
  // Positions and marks are in the order of the document's nodes. The marks reverse what the
  // document says, a being fixed there, so a mark that was merely kept would show.
  updateDocument(byIndex, positions, {false, true});
  EXPECT_EQ(testing::writeText(byIndex, Format::DOT),
            testing::writeText(throughGraph, Format::DOT));
  EXPECT_EQ(byIndex.nodes[0].fixed, false);
  EXPECT_EQ(byIndex.edges[0].attributes.size(), 1u);
}

// A kept coordinate keeps the document's value, a moved one is written to
// the last bit, whatever a float would make of either.
TEST(UpdateDocument, WritesDoublePositionsAsTheyAre) {
  GraphDocument d = readText(triangle, Format::GML);
  const BuiltGraph built = buildGraph(d);
  NodePositions result = built.positions;
  // 2e-310 is a subnormal double far below the smallest float, so a detour through single
  // precision would turn it into 0.
  result[built.mapping.nodes[1]] = Vec2d(1.0 / 3, 2e-310);
  BooleanProperty fixed(built.graph.get());
  fixed.setNodeValue(built.mapping.nodes[0], true);
  updateDocument(d, *built.graph, built.mapping, result, &fixed);
  EXPECT_EQ(d.nodes[0].x, 0.1);
  EXPECT_EQ(d.nodes[0].fixed, true);
  EXPECT_EQ(d.nodes[1].fixed, false);
  // Reading the written text back shows that its digits, and not just the values in memory, give
  // the same doubles.
  const GraphDocument back = readText(testing::writeText(d, Format::GML), Format::GML);
  EXPECT_EQ(back.nodes[0].x, 0.1);
  EXPECT_EQ(back.nodes[1].x, 1.0 / 3);
  EXPECT_EQ(back.nodes[1].y, 2e-310);
  EXPECT_EQ(back.nodes[2].y, 8.0);
}

} // namespace
} // namespace vmr::io
