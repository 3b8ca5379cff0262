// Telling the format of a file from its name or its first bytes.
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "IoTestSupport.h"

namespace vmr::io {
namespace {

// One text and the format expected from it. The name becomes part of the test's name, so it must
// be unique and use only letters, digits and underscores.
struct SniffCase {
  const char* name;
  const char* text;
  // No value means that the text fits none of the known formats.
  std::optional<Format> format;
};

class Sniffing : public ::testing::TestWithParam<SniffCase> {};

TEST_P(Sniffing, TellsTheFormatFromTheText) {
  EXPECT_EQ(sniffFormat(GetParam().text), GetParam().format);
}

// DOT and GML can both begin with the word graph, so the bracket after it decides: a brace means
// DOT, a square bracket GML, even on the next line. Comments, blanks and a byte order mark come
// before that decision and must be skipped. The number 42 is valid JSON, but does not open an
// object and so is no graph.
INSTANTIATE_TEST_SUITE_P(
    Texts, Sniffing,
    ::testing::Values(
        SniffCase{"JsonObject", "{\"nodes\": []}", Format::JSON},
        SniffCase{"JsonAfterBlanks", "\n\t  {", Format::JSON},
        SniffCase{"XmlDeclaration", "<?xml version=\"1.0\"?><graphml/>", Format::GraphML},
        SniffCase{"XmlComment", "<!-- made by hand --><graphml/>", Format::GraphML},
        SniffCase{"ByteOrderMark", "\xEF\xBB\xBF<graphml/>", Format::GraphML},
        SniffCase{"DotGraph", "graph {", Format::DOT},
        SniffCase{"DotNamedGraph", "graph G {", Format::DOT},
        SniffCase{"DotDigraph", "digraph{", Format::DOT},
        SniffCase{"DotStrict", "strict graph {", Format::DOT},
        SniffCase{"DotCapitals", "DiGraph {", Format::DOT},
        SniffCase{"DotAfterComments", "// made by neato\n/* a\n b */ # line\ngraph {", Format::DOT},
        SniffCase{"Gml", "graph [", Format::GML},
        SniffCase{"GmlOnNextLine", "graph\n[\n", Format::GML},
        SniffCase{"GmlAfterComment", "# networkx\ngraph [", Format::GML},
        SniffCase{"GmlWithCreator", "Creator \"yFiles\"\nVersion 2.2\ngraph [", Format::GML},
        SniffCase{"Prose", "hello world, this is not a graph", std::nullopt},
        SniffCase{"Number", "42", std::nullopt},
        SniffCase{"OnlyComments", "# nothing\n", std::nullopt},
        SniffCase{"Empty", "", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FormatNames, ComeFromExtensionsAndNames) {
  EXPECT_EQ(formatFromExtension("a/b.gml"), Format::GML);
  // Case does not matter in an extension.
  EXPECT_EQ(formatFromExtension("x.GraphML"), Format::GraphML);
  EXPECT_EQ(formatFromExtension("x.xml"), Format::GraphML);
  EXPECT_EQ(formatFromExtension("x.gv"), Format::DOT);
  // Only the last extension counts, so the tar before it is ignored.
  EXPECT_EQ(formatFromExtension("x.tar.dot"), Format::DOT);
  EXPECT_EQ(formatFromExtension("x.json"), Format::JSON);
  EXPECT_EQ(formatFromExtension("x.txt"), std::nullopt);
  // The dot belongs to the directory here, and the file itself has no extension.
  EXPECT_EQ(formatFromExtension("dir.gml/file"), std::nullopt);
  // A leading dot starts a hidden file's name, not an extension.
  EXPECT_EQ(formatFromExtension(".gml"), std::nullopt);
  // The dash stands for standard input, whose format has to come from the text.
  EXPECT_EQ(formatFromExtension("-"), std::nullopt);
  for (Format f : {Format::GML, Format::GraphML, Format::DOT, Format::JSON})
    EXPECT_EQ(formatFromName(formatName(f)), f);
  EXPECT_EQ(formatFromName("GV"), Format::DOT);
  EXPECT_EQ(formatFromName("svg"), std::nullopt);
}

TEST(ReadDocument, SniffsStandardInput) {
  for (Format f : {Format::GML, Format::GraphML, Format::DOT, Format::JSON}) {
    GraphDocument d;
    // The values are given in member order, so adding or moving a field in DocumentNode means
    // changing this line too.
    d.nodes = {{"1", true, "one", 1.5, -2.0, std::nullopt, {}, {}, false}};
    std::istringstream in(testing::writeText(d, f));
    // No format is passed and the name tells nothing, so each writer's own output has to be
    // recognised by its first bytes.
    const GraphDocument back = readDocument(in, "-");
    ASSERT_EQ(back.nodes.size(), 1u) << formatName(f);
    EXPECT_EQ(back.nodes[0].label, "one");
    EXPECT_EQ(back.nodes[0].y, -2.0);
  }
}

} // namespace
} // namespace vmr::io
