// GraphML, as networkx and yEd write it.
#ifndef VELMOR_IO_GRAPHMLFORMAT_H
#define VELMOR_IO_GRAPHMLFORMAT_H

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "GraphDocument.h"

namespace vmr::io {

// Data are matched to keys by id and named by the key's attr.name; keys'
// <default> values apply to the elements without data of their own.
// Positions from keys named x / y (else xpos / ypos), else from yEd's
// ShapeNode geometry or yFiles 2's RectD (its upper-left corner and size, turned into the
// centre); weights from a key named weight or "Edge Weight". The first graph
// is read; the nodes and edges of graphs nested in nodes (yEd's groups) are
// its own, each nested graph a subgraph of the node that holds it. An edge
// to a node no element declares adds the node. Throws FormatError.
GraphDocument readGraphml(std::string_view text, const std::string& fileName);

// One key per element kind and name, of a type that holds all its values
// (x and y: attr.type="double"); groups nested in their nodes. yEd's
// graphics are written back as read, their geometry moved to the
// node's position. Returns what GraphML could not hold, one line each
// (lists, objects and nulls left out; characters XML 1.0 cannot hold
// written as U+FFFD). Throws std::invalid_argument for an id that holds
// such a character.
std::vector<std::string> writeGraphml(std::ostream& out, const GraphDocument& document);

} // namespace vmr::io

#endif
