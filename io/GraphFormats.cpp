/*
 * Chooses how a graph file is read or written by looking up one row of a table of four formats, by
 * id, name, file extension or the text itself. To tell a format from text, the start of the text
 * is reduced once to its first word and the offsets around it, and the rows' predicates judge that
 * in table order. Every readDocument passes its input through an InputCheck before a row's reader
 * sees it. The overloads without a format take the one the check reports and throw FormatError
 * when there is none.
 */
#include "GraphFormats.h"

#include <algorithm>
#include <array>
#include <istream>

#include "DotFormat.h"
#include "GmlFormat.h"
#include "GraphmlFormat.h"
#include "InputCheck.h"
#include "JsonFormat.h"
#include "SourceText.h"

namespace vmr::io {
namespace {

bool isWordChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Skips white space and the comments of the formats: # lines, // lines and
// /* */ blocks.
std::size_t skipBlanks(std::string_view text, std::size_t i) {
  // Loops because white space and comments may alternate in any number. The result is an offset
  // into text, equal to text.size() when nothing else follows, so callers test it before indexing.
  while (i < text.size()) {
    if (isBlank(text[i])) {
      ++i;
    } else if (text[i] == '#' || text.substr(i, 2) == "//") {
      while (i < text.size() && text[i] != '\n')
        ++i;
    } else if (text.substr(i, 2) == "/*") {
      const std::size_t end = text.find("*/", i + 2);
      i = end == std::string_view::npos ? text.size() : end + 2;
    } else {
      break;
    }
  }
  return i;
}

TextStart startOf(std::string_view text) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  TextStart start{.text = text, .at = skipBlanks(text, 0), .word = {}, .afterWord = 0};
  std::size_t end = start.at;
  while (end < text.size() && isWordChar(text[end]))
    ++end;
  // A text that opens with a digit or punctuation leaves word empty, which makes every test on the
  // first word fail.
  if (end > start.at && !(text[start.at] >= '0' && text[start.at] <= '9'))
    start.word = text.substr(start.at, end - start.at);
  start.afterWord = skipBlanks(text, end);
  return start;
}

// The first word is keyword, in any case.
bool startsWith(const TextStart& s, std::string_view keyword) {
  // Only the word from the text is folded to lower case, so keyword must be given in lower case.
  // Both ranges have an end, so the lengths must agree too: "graphs" does not match "graph".
  return std::equal(s.word.begin(), s.word.end(), keyword.begin(), keyword.end(),
                    [](char a, char b) { return (a >= 'A' && a <= 'Z' ? a - 'A' + 'a' : a) == b; });
}

bool hasContentAfterWord(const TextStart& s) {
  // Callers rely on this before they read s.text[s.afterWord].
  return !s.word.empty() && s.afterWord < s.text.size();
}

// A key, then a value: a number, a string or a list.
bool startsGmlPair(const TextStart& s) {
  if (!hasContentAfterWord(s)) return false;
  const char c = s.text[s.afterWord];
  return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == '"' || c == '[';
}

// "graph [", or another key first (Creator "yFiles") and a graph [ ... ]
// further on.
bool looksLikeGml(const TextStart& s) {
  if (!startsGmlPair(s)) return false;
  // GML's key counts in lower case only: "Graph [" is refused here and taken by looksLikeDot,
  // whose last condition mirrors this one.
  if (startsWith(s, "graph")) return s.word == "graph" && s.text[s.afterWord] == '[';
  const std::string_view text = s.text;
  // The search starts after a word that is not empty, so at is at least 1 and text[at - 1] exists.
  // "subgraph [" is passed over for the letter before the match, and "graphics [" because an "i"
  // and not a bracket follows it.
  for (std::size_t at = text.find("graph", s.at + s.word.size()); at != std::string_view::npos;
       at = text.find("graph", at + 1))
    if (!isWordChar(text[at - 1]) && skipBlanks(text, at + 5) < text.size() &&
        text[skipBlanks(text, at + 5)] == '[')
      return true;
  return false;
}

// An XML declaration, a comment or the root element.
bool looksLikeGraphml(const TextStart& s) {
  return s.at < s.text.size() && s.text[s.at] == '<';
}

// "strict", "digraph" or "graph" in any case, but GML's "graph [".
bool looksLikeDot(const TextStart& s) {
  if (startsWith(s, "strict") || startsWith(s, "digraph")) return true;
  return hasContentAfterWord(s) && startsWith(s, "graph") &&
         !(s.word == "graph" && s.text[s.afterWord] == '[');
}

bool looksLikeJson(const TextStart& s) {
  return s.at < s.text.size() && (s.text[s.at] == '{' || s.text[s.at] == '[');
}

// A writer that returns its warnings, as the table of formats calls it.
template <std::vector<std::string> (*write)(std::ostream&, const GraphDocument&)>
void writeTelling(std::ostream& out, const GraphDocument& document,
                  std::vector<std::string>* warnings) {
  // The writer is a template argument, so each instance is a plain function that fits the table's
  // writer pointer. Lines are appended, which keeps warnings the caller already holds.
  std::vector<std::string> lines = write(out, document);
  if (warnings != nullptr) warnings->insert(warnings->end(), lines.begin(), lines.end());
}

void writeJsonFile(std::ostream& out, const GraphDocument& document, std::vector<std::string>*) {
  writeJson(out, document);
}

GraphDocument readJsonText(std::string_view text, const std::string& fileName) {
  return readJson(text, fileName);
}

// The text as the format its start tells, which the check has told when it
// could.
GraphDocument readSniffed(std::string_view text, const detail::InputCheck& check,
                          const std::string& fileName) {
  const std::string_view checked = detail::checkedText(text, fileName);
  // The error names the line of the first character that is neither blank nor in a comment, as
  // that is where the format should have shown itself.
  if (!check.format())
    throw FormatError(fileName, detail::lineAt(checked, skipBlanks(checked, 0)),
                      "unknown format: not " + listOf(graphFormats(), titleOf));
  return graphFormat(*check.format()).read(checked, fileName);
}

constexpr std::array<std::string_view, 1> gmlNames{"gml"};
constexpr std::array<std::string_view, 1> graphmlAliases{"xml"};
constexpr std::array<std::string_view, 2> graphmlExtensions{"graphml", "xml"};
constexpr std::array<std::string_view, 1> dotAliases{"gv"};
constexpr std::array<std::string_view, 2> dotExtensions{"dot", "gv"};
constexpr std::array<std::string_view, 1> jsonNames{"json"};

// The order of the rows matters to sniffFormat, which returns the first one that matches.
const std::array<GraphFormat, 4> table{{
    {Format::GML,
     {.name = "gml", .aliases = {}, .extensions = gmlNames, .title = "GML", .variants = {}},
     looksLikeGml,
     readGml,
     writeTelling<writeGml>},
    {Format::GraphML,
     {.name = "graphml",
      .aliases = graphmlAliases,
      .extensions = graphmlExtensions,
      .title = "GraphML",
      .variants = {}},
     looksLikeGraphml,
     readGraphml,
     writeTelling<writeGraphml>},
    {Format::DOT,
     {.name = "dot",
      .aliases = dotAliases,
      .extensions = dotExtensions,
      .title = "DOT",
      .variants = {}},
     looksLikeDot,
     readDot,
     writeTelling<writeDot>},
    {Format::JSON,
     {.name = "json",
      .aliases = {},
      .extensions = jsonNames,
      .title = "JSON",
      .variants = "networkx node-link, Cytoscape.js"},
     looksLikeJson,
     readJsonText,
     writeJsonFile},
}};

} // namespace

std::span<const GraphFormat> graphFormats() {
  return table;
}

const GraphFormat& graphFormat(Format format) {
  return formatWithId(graphFormats(), format);
}

const char* formatName(Format format) {
  // A C string is safe to hand out because the names are string literals, which end in a null
  // character and last as long as the program.
  return graphFormat(format).names.name.data();
}

std::optional<Format> formatFromName(std::string_view name) {
  return idOf(formatNamed(graphFormats(), name));
}

std::optional<Format> formatFromExtension(std::string_view fileName) {
  return idOf(formatOfFile(graphFormats(), fileName));
}

std::optional<Format> sniffFormat(std::string_view text) {
  const TextStart start = startOf(text);
  // An empty text, or one of blanks and comments alone, matches no row and gives nullopt.
  for (const GraphFormat& row : table)
    if (row.sniff != nullptr && row.sniff(start)) return row.id;
  return std::nullopt;
}

GraphDocument readDocument(std::string_view text, Format format, const std::string& fileName) {
  detail::InputCheck check(format, fileName);
  check.check(text, true);
  // The decoded text belongs to check and text becomes a view of it, so check has to stay alive
  // until the reader returns.
  if (const std::string* decoded = check.decodedText()) text = *decoded;
  return graphFormat(format).read(text, fileName);
}

GraphDocument readDocument(std::istream& in, Format format, const std::string& fileName) {
  detail::InputCheck check(format, fileName);
  const std::string text = detail::readChecked(in, check);
  return graphFormat(format).read(text, fileName);
}

GraphDocument readDocument(std::istream& in, const std::string& fileName) {
  detail::InputCheck check(std::nullopt, fileName);
  // The reader gets a view of this string, which therefore stays a local until the document is
  // built.
  const std::string text = detail::readChecked(in, check);
  return readSniffed(text, check, fileName);
}

GraphDocument readDocument(std::string_view text, const std::string& fileName) {
  // Without a format to start from, the same check object goes on to readSniffed, which asks it
  // for the format it found.
  detail::InputCheck check(std::nullopt, fileName);
  check.check(text, true);
  if (const std::string* decoded = check.decodedText()) text = *decoded;
  return readSniffed(text, check, fileName);
}

void writeDocument(std::ostream& out, const GraphDocument& document, Format format,
                   std::vector<std::string>* warnings) {
  graphFormat(format).write(out, document, warnings);
}

} // namespace vmr::io
