// JSON graphs: networkx's node-link form ("nodes" with "links" or "edges")
// and Cytoscape.js's "elements".
#ifndef VELMOR_IO_JSONFORMAT_H
#define VELMOR_IO_JSONFORMAT_H

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

#include "GraphDocument.h"

namespace vmr::io {

// Node-link: nodes[].id (a string or a number, kept as such; nodes without
// any id are numbered by position, as d3 does), .x, .y, .label, .fixed;
// links[].source, .target, .weight (else .value). Cytoscape.js: elements
// (an object of "nodes" and "edges", or one array), each with "data" and a
// node's "position". Comments are allowed. Throws FormatError.
GraphDocument readJson(std::string_view text, const std::string& fileName);
// The same, parsed where the text stands rather than in a copy: text may be
// changed (comments are blanked), and is followed by detail::jsonPadding
// bytes that may be read, as InputText holds it.
GraphDocument readJson(char* text, std::size_t size, const std::string& fileName);

// In the layout the document's jsonStyle names; numeric ids are written as
// numbers, coordinates and weights as JSON numbers, or when not finite as
// Python's json module writes them (NaN, Infinity, -Infinity).
void writeJson(std::ostream& out, const GraphDocument& document);

} // namespace vmr::io

#endif
