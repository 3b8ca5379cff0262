// Which kind of file the tool takes a name for, and the README's table of
// formats, both from the tables of formats.
#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velmor/io/GraphFormats.h>
#include <velmor/mesh/MeshFiles.h>

#include "FileKinds.h"

namespace {

using vmr::tools::FileKind;

// One row of the test below: input is the file name as typed, from the format named for it, empty
// when none was. The name becomes part of the test's name, so it must be unique and hold only
// letters, digits or underscores.
struct KindCase {
  const char* name;
  const char* input;
  const char* from;
  FileKind kind;
};

class InputKind : public testing::TestWithParam<KindCase> {};

// A format named by from decides first, then the extension, and what neither settles counts as a
// graph.
TEST_P(InputKind, ComesFromTheTables) {
  EXPECT_EQ(vmr::tools::inputKind(GetParam().input, GetParam().from), GetParam().kind);
}

// "g.GV" and "bunny.Ply" pin that case does not matter, and "a.b/" that a dot in a directory
// starts no extension. In "dir/.off" the leading dot belongs to the name, so the file falls back
// to GRAPH just as "g.txt" and "-" do.
INSTANTIATE_TEST_SUITE_P(
    Cases, InputKind,
    testing::Values(KindCase{"GraphExtension", "a/g.GV", "", FileKind::GRAPH},
                    KindCase{"MeshExtension", "a.b/bunny.Ply", "", FileKind::MESH},
                    KindCase{"OtherExtensionIsSniffedAsAGraph", "g.txt", "", FileKind::GRAPH},
                    KindCase{"StandardInput", "-", "", FileKind::GRAPH},
                    KindCase{"FromNamesAMesh", "-", "OBJ", FileKind::MESH},
                    KindCase{"FromOverridesTheExtension", "bunny.off", "xml", FileKind::GRAPH},
                    KindCase{"HiddenFileHasNoExtension", "dir/.off", "", FileKind::GRAPH}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DrawingFormats, TheExtensionOfTheFileNamesTheDrawing) {
  using vmr::tools::DrawingKind;
  // The empty optionals are spelled out with their type because a braced list in a range-for needs
  // every pair to be of one type. The last three rows expect no drawing: the dot is in the
  // directory, leads the name, or is missing.
  for (const auto& [file, kind] : {std::pair{"out/drawing.HTML", std::optional(DrawingKind::HTML)},
                                   std::pair{"drawing.htm", std::optional(DrawingKind::HTML)},
                                   std::pair{"a.b/picture.Png", std::optional(DrawingKind::PNG)},
                                   std::pair{"picture.svg", std::optional(DrawingKind::SVG)},
                                   std::pair{"drawing.svg/graph.gml", std::optional<DrawingKind>()},
                                   std::pair{"dir/.html", std::optional<DrawingKind>()},
                                   std::pair{"html", std::optional<DrawingKind>()}}) {
    const vmr::tools::DrawingFormat* row = vmr::tools::drawingOfFile(file);
    // No matching row comes back as a null pointer, turned into nullopt here so that the rows
    // without a drawing compare like the others.
    EXPECT_EQ(row != nullptr ? std::optional(row->kind) : std::nullopt, kind) << file;
  }
}

// Each name and extension leads to one format only, across both tables:
// one that two rows claimed would silently never reach the second.
TEST(FormatTables, EveryNameAndExtensionLeadsBackToItsOwnRow) {
  // Both sets outlive the two calls of check, so a word taken by a graph format fails when a mesh
  // format claims it again. Names and extensions are kept apart because a format may use one word
  // for both.
  std::set<std::string> names, extensions;
  const auto check = [&](const auto& table, FileKind kind) {
    for (const auto& row : table) {
      // Addresses are compared, not contents: the lookup has to return the row inside the table,
      // not an equal one elsewhere.
      EXPECT_EQ(vmr::io::formatNamed(table, row.names.name), &row);
      EXPECT_EQ(vmr::tools::kindNamed(row.names.name), kind);
      // emplace reports false for a word already in the set, which is how a duplicate shows.
      EXPECT_TRUE(names.emplace(row.names.name).second) << row.names.name;
      for (const std::string_view alias : row.names.aliases) {
        EXPECT_EQ(vmr::io::formatNamed(table, alias), &row);
        EXPECT_TRUE(names.emplace(alias).second) << alias;
      }
      EXPECT_FALSE(row.names.extensions.empty()) << row.names.name;
      for (const std::string_view extension : row.names.extensions) {
        // The dot in "dir.x" makes a lookup that cuts at the first dot fail.
        const std::string file = "dir.x/file." + std::string(extension);
        EXPECT_EQ(vmr::io::formatOfFile(table, file), &row);
        EXPECT_EQ(vmr::tools::kindOfFile(file), kind);
        EXPECT_TRUE(extensions.emplace(extension).second) << extension;
      }
    }
  };
  check(vmr::io::graphFormats(), FileKind::GRAPH);
  check(vmr::mesh::meshFormats(), FileKind::MESH);
  // A word in neither table gives nullopt, with no fallback to a graph as in inputKind.
  EXPECT_EQ(vmr::tools::kindNamed("stl"), std::nullopt);
  EXPECT_EQ(vmr::tools::kindOfFile("model.stl"), std::nullopt);
}

// The texts are compared whole, so adding, renaming or moving a row means changing them here too.
TEST(FormatTables, MessagesListTheFormatsInTableOrder) {
  EXPECT_EQ(vmr::tools::formatNames(FileKind::GRAPH), "gml, graphml, dot or json");
  EXPECT_EQ(vmr::tools::formatTitles(FileKind::MESH), "OFF, OBJ or PLY");
  EXPECT_EQ(vmr::tools::everyFormatName(), "gml, graphml, dot or json; off, obj or ply");
  EXPECT_EQ(vmr::io::extensionList(vmr::io::graphFormats()),
            ".gml, .graphml / .xml, .dot / .gv or .json");
}

// The words {graphml, xml} with the prefix "." give `.graphml`, `.xml` with the backquotes; an
// empty list gives an empty string.
std::string quotedList(std::span<const std::string_view> words, std::string_view prefix) {
  std::string text;
  for (const std::string_view word : words)
    text.append(text.empty() ? "" : ", ").append("`").append(prefix).append(word).append("`");
  return text;
}

// Builds one Markdown line per row in table order. The README has to match it to the character,
// spaces included.
template <class Table> std::string tableRows(const Table& table, std::string_view kind) {
  std::string rows;
  for (const auto& row : table) {
    const std::string_view name = row.names.name;
    // The span points at the local name, which lets a single word go through quotedList without
    // building a container.
    std::string names = quotedList(std::span(&name, 1), "");
    if (!row.names.aliases.empty()) names += ", " + quotedList(row.names.aliases, "");
    rows += "| " + vmr::io::titleWithVariants(row.names) + " | " + std::string(kind) + " | " +
            names + " | " + quotedList(row.names.extensions, ".") + " | " +
            (row.sniff != nullptr ? "yes" : "no") + " |\n";
  }
  return rows;
}

// The rows of the README's table after the marker "<!-- name:", past its
// heading and rule; empty when there is no such marker.
std::string readmeTable(const std::string& name) {
  // An unreadable README leaves lines empty, and the search then ends in the empty result below.
  std::ifstream in(std::string(VELMOR_SOURCE_DIR) + "/README.md");
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  const auto marker = std::find_if(lines.begin(), lines.end(), [&](const std::string& line) {
    return line.find("<!-- " + name + ":") != std::string::npos;
  });
  // A missing marker gives distance 0. At 3 or less the file ends before a first row, and marker +
  // 3 would not point at a line.
  if (std::distance(marker, lines.end()) <= 3) return "";
  std::string rows;
  // With the marker on line m, the heading is m + 1, the rule m + 2 and the first row m + 3. Text
  // before the first bar is dropped, and the first line without a bar ends the table.
  for (auto row = marker + 3; row < lines.end() && row->find('|') != std::string::npos; ++row)
    rows += row->substr(row->find('|')) + "\n";
  return rows;
}

// The README's tables of formats and drawings are checked here rather than
// generated: the manual stays a file written by hand, and a format added to
// a table fails this test until the manual tells of it, with the table to
// paste.
TEST(FormatTables, TheReadmeListsEveryFormatAsTheTablesHoldIt) {
  // Graph rows come before mesh rows, and the README has to keep that order.
  const std::string expected =
      tableRows(vmr::io::graphFormats(), "graph") + tableRows(vmr::mesh::meshFormats(), "mesh");
  EXPECT_EQ(readmeTable("formats"), expected)
      << "README.md's table of formats, after <!-- formats: ... -->, should read:\n"
      << expected;
}

TEST(FormatTables, TheReadmeListsEveryDrawingAsTheTableHoldsIt) {
  std::string expected;
  for (const vmr::tools::DrawingFormat& row : vmr::tools::drawingFormats())
    expected += "| " + std::string(row.title) + " | `" + std::string(row.option) + "` | " +
                quotedList(row.extensions, ".") + " |\n";
  EXPECT_EQ(readmeTable("drawings"), expected)
      << "README.md's table of drawings, after <!-- drawings: ... -->, should read:\n"
      << expected;
}

} // namespace
