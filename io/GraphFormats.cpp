/*
 * Picks the reader or writer for a graph file, by a name, a file extension or the text itself, and
 * hands the work to that format's own functions. The reading overloads meet in readText, which
 * switches on the format; those called without a format first pass the text through
 * detail::checkedText and sniffFormat. skipBlanks serves both the sniffing and the line number in
 * the "unknown format" message. Nothing here keeps state between calls.
 */
#include "GraphFormats.h"

#include <algorithm>
#include <istream>

#include "DotFormat.h"
#include "FormatSupport.h"
#include "GmlFormat.h"
#include "GraphmlFormat.h"
#include "JsonFormat.h"

namespace vmr::io {
namespace {

// Changes ASCII letters by hand: std::tolower would depend on the locale and is undefined for a
// negative char, which a UTF-8 byte may be.
std::string lowerCase(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  });
  return lower;
}

bool isWordChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// Skips white space and the comments of the formats: # lines, // lines and
// /* */ blocks.
std::size_t skipBlanks(std::string_view text, std::size_t i) {
  while (i < text.size()) {
    const char c = text[i];
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v') {
      ++i;
    } else if (c == '#' || text.substr(i, 2) == "//") {
      while (i < text.size() && text[i] != '\n')
        ++i;
    } else if (text.substr(i, 2) == "/*") {
      const std::size_t end = text.find("*/", i + 2);
      // A block that is not closed swallows the rest, so the caller gets text.size(), as it does
      // for text of nothing but blanks.
      i = end == std::string_view::npos ? text.size() : end + 2;
    } else {
      break;
    }
  }
  return i;
}

GraphDocument readText(std::string_view text, Format format, const std::string& fileName) {
  switch (format) {
  case Format::GML:
    return readGml(text, fileName);
  case Format::GraphML:
    return readGraphml(text, fileName);
  case Format::DOT:
    return readDot(text, fileName);
  case Format::JSON:
    return readJson(text, fileName);
  }
  throw FormatError(fileName, 0, "unknown format");
}

} // namespace

const char* formatName(Format format) {
  switch (format) {
  case Format::GML:
    return "gml";
  case Format::GraphML:
    return "graphml";
  case Format::DOT:
    return "dot";
  case Format::JSON:
    return "json";
  }
  return "";
}

std::optional<Format> formatFromName(std::string_view name) {
  const std::string lower = lowerCase(name);
  if (lower == "gml") return Format::GML;
  if (lower == "graphml" || lower == "xml") return Format::GraphML;
  if (lower == "dot" || lower == "gv") return Format::DOT;
  if (lower == "json") return Format::JSON;
  return std::nullopt;
}

std::optional<Format> formatFromExtension(std::string_view fileName) {
  const std::size_t slash = fileName.find_last_of('/');
  const std::string_view base =
      slash == std::string_view::npos ? fileName : fileName.substr(slash + 1);
  const std::size_t dot = base.rfind('.');
  // A leading dot marks a hidden file, not an extension: ".json" gives nothing, while
  // "dir.gv/a.GML" gives GML, since the directory is cut off first.
  if (dot == std::string_view::npos || dot == 0) return std::nullopt;
  return formatFromName(base.substr(dot + 1));
}

// Decides on the first word where it can and searches the text only when that word is some other
// key. The search wants "graph" as a whole word with '[' after it: "subgraph [" fails on the 'b'
// before it and "graphics [" on the 'i' after it.
std::optional<Format> sniffFormat(std::string_view text) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::size_t i = skipBlanks(text, 0);
  if (i == text.size()) return std::nullopt;
  if (text[i] == '{' || text[i] == '[') return Format::JSON;
  if (text[i] == '<') return Format::GraphML;
  std::size_t end = i;
  while (end < text.size() && isWordChar(text[end]))
    ++end;
  if (end == i || (text[i] >= '0' && text[i] <= '9')) return std::nullopt;
  const std::string_view word = text.substr(i, end - i);
  const std::string lower = lowerCase(word);
  if (lower == "strict" || lower == "digraph") return Format::DOT;
  const std::size_t next = skipBlanks(text, end);
  if (next == text.size()) return std::nullopt;
  // DOT's keywords ignore case and GML's key does not, so "Graph [" counts as DOT, and so does a
  // name after the word, as in graph G {.
  if (lower == "graph") return word == "graph" && text[next] == '[' ? Format::GML : Format::DOT;
  // Any other GML file starts with a key and its value (Creator "yFiles")
  // and holds a graph [ ... ] further on.
  for (std::size_t at = text.find("graph", end); at != std::string_view::npos;
       at = text.find("graph", at + 1))
    if (!isWordChar(text[at - 1]) && skipBlanks(text, at + 5) < text.size() &&
        text[skipBlanks(text, at + 5)] == '[')
      return Format::GML;
  return std::nullopt;
}

GraphDocument readDocument(std::string_view text, Format format, const std::string& fileName) {
  return readText(text, format, fileName);
}

GraphDocument readDocument(std::istream& in, Format format, const std::string& fileName) {
  return readText(detail::readAll(in), format, fileName);
}

GraphDocument readDocument(std::istream& in, const std::string& fileName) {
  return readDocument(std::string_view(detail::readAll(in)), fileName);
}

GraphDocument readDocument(std::string_view text, const std::string& fileName) {
  // Checked before sniffing, and the same view is used for the sniffing, the line number and the
  // reading, so their offsets agree.
  const std::string_view checked = detail::checkedText(text, fileName);
  const std::optional<Format> format = sniffFormat(checked);
  if (!format)
    throw FormatError(fileName, detail::lineAt(checked, skipBlanks(checked, 0)),
                      "unknown format: not GML, GraphML, DOT or JSON");
  return readText(checked, *format, fileName);
}

void writeDocument(std::ostream& out, const GraphDocument& document, Format format,
                   std::vector<std::string>* warnings) {
  switch (format) {
  case Format::GML:
    writeGml(out, document);
    break;
  case Format::GraphML: {
    std::vector<std::string> lines = writeGraphml(out, document);
    // Appended, so lines the caller already holds stay; GraphML's writer is the one that returns
    // some.
    if (warnings != nullptr) warnings->insert(warnings->end(), lines.begin(), lines.end());
    break;
  }
  case Format::DOT:
    writeDot(out, document);
    break;
  case Format::JSON:
    writeJson(out, document);
    break;
  }
}

} // namespace vmr::io
