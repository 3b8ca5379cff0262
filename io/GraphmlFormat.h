// GraphML, as networkx and yEd write it.
#ifndef VELMOR_IO_GRAPHMLFORMAT_H
#define VELMOR_IO_GRAPHMLFORMAT_H

#include <ostream>
#include <string>
#include <string_view>

#include "io/GraphDocument.h"

namespace vmr::io {

// Data are matched to keys by id and named by the key's attr.name; keys'
// <default> values apply to the elements without data of their own.
// Positions from keys named x / y (else xpos / ypos), else from yEd's
// ShapeNode geometry (its upper-left corner and size, turned into the
// centre); weights from a key named weight or "Edge Weight". The first graph
// is read; graphs nested in nodes are skipped, with the edges that reach
// into them. Throws FormatError.
GraphDocument readGraphml(std::string_view text, const std::string& fileName);

// One key per element kind, name and type (x and y: attr.type="double").
void writeGraphml(std::ostream& out, const GraphDocument& document);

} // namespace vmr::io

#endif
