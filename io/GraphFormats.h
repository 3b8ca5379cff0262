/// \file
/// Reading and writing graph files: GML, GraphML, DOT and JSON (networkx
/// node-link and Cytoscape.js).
///
/// \code
///  std::ifstream in(path, std::ios::binary);
///  std::optional<vmr::io::Format> f = vmr::io::formatFromExtension(path);
///  vmr::io::GraphDocument doc = f ? vmr::io::readDocument(in, *f, path)
///                                 : vmr::io::readDocument(in, path);
///  vmr::io::writeDocument(std::cout, doc, vmr::io::Format::DOT);
/// \endcode
///
/// Every reader throws FormatError on bad input (an empty or binary file, a
/// syntax error, a duplicate node id, an edge to a missing node, a coordinate
/// that is not a number, ...), never anything worse.
#ifndef VELMOR_IO_GRAPHFORMATS_H
#define VELMOR_IO_GRAPHFORMATS_H

#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "FileFormat.h"
#include "FormatError.h"
#include "GraphDocument.h"

namespace vmr::io {

/// The graph file formats read and written.
enum class Format { GML, GraphML, DOT, JSON };

/// Reads the whole text of a file; fileName names it in messages only.
using GraphReader = GraphDocument (*)(std::string_view text, const std::string& fileName);
/// Writes a document; warnings, when given, receives what was left out or
/// changed.
using GraphWriter = void (*)(std::ostream& out, const GraphDocument& document,
                             std::vector<std::string>* warnings);
using GraphFormat = FileFormat<Format, GraphReader, GraphWriter>;

/// Every graph format, one row each, in the order messages list them and
/// sniffing tries them.
std::span<const GraphFormat> graphFormats();
/// The row of format.
const GraphFormat& graphFormat(Format format);

/// The format's name in messages and for --from / --to.
/// \return "gml", "graphml", "dot" or "json".
const char* formatName(Format format);
/// The inverse of formatName, ignoring case; the aliases "gv" and "xml" are
/// accepted too.
std::optional<Format> formatFromName(std::string_view name);
/// From the file's extension, ignoring case: .gml, .graphml / .xml,
/// .gv / .dot, .json.
std::optional<Format> formatFromExtension(std::string_view fileName);
/// From the text itself, for standard input: '{' (or '[') JSON, '<' GraphML
/// (an XML declaration or comment included), "graph {" / "digraph" /
/// "strict" DOT, "graph [" GML, also after other GML keys such as Creator.
/// White space, a byte-order mark and comments (# lines, // lines, /* */)
/// before them are skipped.
std::optional<Format> sniffFormat(std::string_view text);

/// Reads the whole text as one graph of that format. The document holds no
/// reference to the text.
/// \param text the whole file.
/// \param format the file's format.
/// \param fileName names the input in error messages only.
/// \return the graph as the file holds it.
/// \throws FormatError on bad input.
/// \throws FormatError as well for a token longer than the format takes (256
/// KiB in DOT, whose parser takes time quadratic in the length of a token; 64
/// MiB in the others), and for a text whose first MiB does not start a file
/// of the format.
/// \complexity Linear in the text.
GraphDocument readDocument(std::string_view text, Format format, const std::string& fileName);
/// The same, the format sniffed from the text; throws FormatError when it
/// cannot be told.
GraphDocument readDocument(std::string_view text, const std::string& fileName);
///@{
/// The same from the whole stream.
GraphDocument readDocument(std::istream& in, Format format, const std::string& fileName);
GraphDocument readDocument(std::istream& in, const std::string& fileName);
///@}

/// Writes document in that format, straight into out. Attributes the format
/// cannot hold (a nested list outside GML and JSON, a name GML does not allow
/// as a key) are left out, and so are edges whose ends are not nodes of the
/// document.
/// \param out receives the file's bytes.
/// \param document what to write.
/// \param format the format to write it in.
/// \param warnings when given, receives one line for each thing a user should
/// hear of that was left out or changed on the way.
/// \throws std::invalid_argument when a GraphML id or attribute name holds a
/// character XML 1.0 cannot hold.
/// \complexity Linear in the size of the document.
void writeDocument(std::ostream& out, const GraphDocument& document, Format format,
                   std::vector<std::string>* warnings = nullptr);

} // namespace vmr::io

#endif
