// DOT, read and written by Graphviz's cgraph library.
#ifndef VELMOR_IO_DOTFORMAT_H
#define VELMOR_IO_DOTFORMAT_H

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "GraphDocument.h"

namespace vmr::io {

// The first graph of the text. Positions from pos="x,y" in points, y up; a
// trailing '!' (pinned) is stripped and marks the node fixed unless it has a
// fixed attribute of its own. Node and edge attributes with a value are kept
// as strings; subgraphs and clusters are flattened into the graph. DOT
// creates the nodes an edge names, so an edge never lacks its ends. Throws
// FormatError with cgraph's message.
//
// cgraph keeps global state: do not read or write DOT from two threads at
// once.
GraphDocument readDot(std::string_view text, const std::string& fileName);

// pos="x,y" in points and the graph's bb="llx,lly,urx,ury" around the
// positioned nodes' centres; each cluster's bb around its nodes at their
// sizes and its label's lp, as dot places them; fixed marks as
// fixed="true" / "false". Returns what a user should know of what DOT could
// not hold (U+0000 in a value, written as U+FFFD), a line each; throws
// std::invalid_argument for an id that holds U+0000.
std::vector<std::string> writeDot(std::ostream& out, const GraphDocument& document);

} // namespace vmr::io

#endif
