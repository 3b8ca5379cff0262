// Reading and writing graph files: GML, GraphML, DOT and JSON (networkx
// node-link and Cytoscape.js).
//
//   std::ifstream in(path, std::ios::binary);
//   std::optional<vmr::io::Format> f = vmr::io::formatFromExtension(path);
//   vmr::io::GraphDocument doc = f ? vmr::io::readDocument(in, *f, path)
//                                  : vmr::io::readDocument(in, path);
//   vmr::io::writeDocument(std::cout, doc, vmr::io::Format::DOT);
//
// Every reader throws FormatError on bad input (an empty or binary file, a
// syntax error, a duplicate node id, an edge to a missing node, a coordinate
// that is not a number, ...), never anything worse.
#ifndef VELMOR_IO_GRAPHFORMATS_H
#define VELMOR_IO_GRAPHFORMATS_H

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "FormatError.h"
#include "GraphDocument.h"

namespace vmr::io {

enum class Format { GML, GraphML, DOT, JSON };

// "gml", "graphml", "dot", "json": for messages and for --from / --to.
const char* formatName(Format format);
// The inverse of formatName, ignoring case; "gv" and "xml" are accepted too.
std::optional<Format> formatFromName(std::string_view name);
// From the file's extension, ignoring case: .gml, .graphml / .xml,
// .gv / .dot, .json.
std::optional<Format> formatFromExtension(std::string_view fileName);
// From the text itself, for standard input: '{' (or '[') JSON, '<' GraphML
// (an XML declaration or comment included), "graph {" / "digraph" /
// "strict" DOT, "graph [" GML, also after other GML keys such as Creator.
// White space, a byte-order mark and comments (# lines, // lines, /* */)
// before them are skipped.
std::optional<Format> sniffFormat(std::string_view text);

// Reads the whole text as one graph of that format. fileName only names the
// input in error messages. The document holds no reference to the text.
GraphDocument readDocument(std::string_view text, Format format, const std::string& fileName);
// The same, the format sniffed from the text; throws FormatError when it
// cannot be told.
GraphDocument readDocument(std::string_view text, const std::string& fileName);
// The same from the whole stream.
GraphDocument readDocument(std::istream& in, Format format, const std::string& fileName);
GraphDocument readDocument(std::istream& in, const std::string& fileName);

// Writes document in that format. Attributes the format cannot hold (a
// nested list outside GML and JSON, a name GML does not allow as a key) are
// left out, and so are edges whose ends are not nodes of the document. What
// was left out or changed on the way, where a user should hear of it, goes
// to warnings, one line each, when given.
void writeDocument(std::ostream& out, const GraphDocument& document, Format format,
                   std::vector<std::string>* warnings = nullptr);

} // namespace vmr::io

#endif
