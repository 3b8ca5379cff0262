/// \file
/// The shape of a table of file formats: one row a format, saying what names
/// it, how its files are told and what reads and writes it. The graph
/// formats (vmr::io::graphFormats) and the mesh formats
/// (vmr::mesh::meshFormats) are two such tables; the lookups, the messages
/// and the help that list formats are made from them, so that a format is
/// added by its reader, its writer and a row.
///
/// \code
///  const vmr::io::GraphFormat* f = vmr::io::formatOfFile(vmr::io::graphFormats(), "g.gv");
///  std::string names = vmr::io::nameList(vmr::io::graphFormats()); // "gml, graphml, dot or json"
/// \endcode
#ifndef VELMOR_IO_FILEFORMAT_H
#define VELMOR_IO_FILEFORMAT_H

#include <cstddef>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vmr::io {

/// What names a format, all in lower case but the title.
struct FormatNames {
  /// In messages and for --from / --to: "graphml".
  std::string_view name;
  /// Other names --from / --to take: "xml".
  std::span<const std::string_view> aliases;
  /// The file-name extensions, without the dot, that say a file is of the
  /// format.
  std::span<const std::string_view> extensions;
  /// As the format calls itself: "GraphML".
  std::string_view title;
  /// The kinds of file of the format that are read, for help texts:
  /// "networkx node-link, Cytoscape.js"; empty when there is one kind.
  std::string_view variants;
};

/// Where a text's content starts, as a format's sniffing looks at it: past a
/// byte-order mark, white space and comments, the first word (letters,
/// digits and '_') and what follows it.
struct TextStart {
  std::string_view text;
  /// The first byte of content; text.size() for a text of blanks only.
  std::size_t at = 0;
  /// The word at `at`; empty when it starts with another character or a
  /// digit.
  std::string_view word;
  /// The first byte of content after the word.
  std::size_t afterWord = 0;
};

/// One row of a table of formats.
template <class Id, class Reader, class Writer> struct FileFormat {
  Id id;
  FormatNames names;
  /// Whether a text is of the format, from its start; tried in the table's
  /// order. Null when files of the format are told by their name only.
  bool (*sniff)(const TextStart& start);
  Reader read;
  Writer write;
};

/// The name is the format's name or one of its aliases, in any case.
bool isNameOf(const FormatNames& names, std::string_view name);
/// The file name's extension is one of the format's, in any case; a name
/// starting with its only dot has no extension.
bool isFileOf(const FormatNames& names, std::string_view fileName);
/// "a, b or c"; "a" alone; empty for none.
std::string joined(const std::vector<std::string>& words, std::string_view last);
/// "graphml".
std::string nameOf(const FormatNames& names);
/// "GraphML".
std::string titleOf(const FormatNames& names);
/// ".graphml / .xml".
std::string extensionsOf(const FormatNames& names);
/// The title with its kinds of file: "JSON (networkx node-link, Cytoscape.js)".
std::string titleWithVariants(const FormatNames& names);

/// The row of that id; throws std::invalid_argument when the table has
/// none.
template <class Row> const Row& formatWithId(std::span<const Row> table, decltype(Row::id) id) {
  for (const Row& row : table)
    if (row.id == id) return row;
  throw std::invalid_argument("no such format in the table");
}

/// The row named name (or one of its aliases), in any case; null for none.
template <class Row> const Row* formatNamed(std::span<const Row> table, std::string_view name) {
  for (const Row& row : table)
    if (isNameOf(row.names, name)) return &row;
  return nullptr;
}

/// The row whose extension fileName has; null for none.
template <class Row>
const Row* formatOfFile(std::span<const Row> table, std::string_view fileName) {
  for (const Row& row : table)
    if (isFileOf(row.names, fileName)) return &row;
  return nullptr;
}

/// The row's id; none for no row.
template <class Row> std::optional<decltype(Row::id)> idOf(const Row* row) {
  return row != nullptr ? std::optional(row->id) : std::nullopt;
}

/// A word for each row (nameOf, titleOf, ...), in the table's order, as a
/// list: "a, b or c".
template <class Row>
std::string listOf(std::span<const Row> table, std::string (*word)(const FormatNames&),
                   std::string_view last = "or") {
  std::vector<std::string> words;
  words.reserve(table.size());
  for (const Row& row : table)
    words.push_back(word(row.names));
  return joined(words, last);
}

/// The formats' names for messages: "gml, graphml, dot or json".
template <class Row> std::string nameList(std::span<const Row> table) {
  return listOf(table, nameOf);
}

/// The formats' extensions for messages, a format's own apart by " / ":
/// ".off, .obj or .ply", ".gml, .graphml / .xml, .dot / .gv or .json".
template <class Row> std::string extensionList(std::span<const Row> table) {
  return listOf(table, extensionsOf);
}

/// The formats' titles for help texts, with the kinds of file they read:
/// "GML, GraphML, DOT or JSON (networkx node-link, Cytoscape.js)".
template <class Row> std::string titleList(std::span<const Row> table) {
  return listOf(table, titleWithVariants);
}

} // namespace vmr::io

#endif
