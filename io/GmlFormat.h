// GML: nested "key value" lists, as networkx, yEd and Gephi write them.
#ifndef VELMOR_IO_GMLFORMAT_H
#define VELMOR_IO_GMLFORMAT_H

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "GraphDocument.h"

namespace vmr::io {

// Positions from graphics [ x y ], else the node's own x / y; weights from
// weight, else value. Strings may span lines and use entities (&quot;,
// &#233;, &eacute;) or backslash escapes (\", \\, and a backslash at the end
// of a line, which joins it to the next). display_label is the label, and
// a label that repeats the id none. Throws FormatError.
GraphDocument readGml(std::string_view text, const std::string& fileName);

// Integer ids (the original ids when they all are integers, else 0 .. n-1
// with the original id in label), a unique label on every node (its own,
// else its name; its name and its own in display_label when labels would
// repeat), positions as graphics [ x y ] in plain
// decimals, ASCII only with &quot; &amp; &#NNN; escapes, each string on one
// line. A character networkx would not read back from its reference (a
// control character but tab, line feed and carriage return; a noncharacter)
// is written as U+FFFD; returns the warning that tells how many, when any
// was.
std::vector<std::string> writeGml(std::ostream& out, const GraphDocument& document);

} // namespace vmr::io

#endif
