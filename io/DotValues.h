// What DOT's reader and writer share: its ids and its points. Internal to
// velmor-io.
#ifndef VELMOR_IO_DOTVALUES_H
#define VELMOR_IO_DOTVALUES_H

#include <optional>
#include <string_view>
#include <utility>

#include "GraphDocument.h"

namespace vmr::io::detail {

// A character of an id written without quotes.
inline bool isDotIdChar(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
         c >= 0x80;
}

// A node's width or height, given in inches, in points; Graphviz's default
// (DrawingUnits.h) when it gives none that Graphviz would take.
double nodeWidth(const DocumentNode& n);
double nodeHeight(const DocumentNode& n);

// "x,y" or "x,y,z", each optionally followed by '!', which sets pinned.
std::optional<std::pair<double, double>> parseDotPoint(std::string_view pos, bool& pinned);

} // namespace vmr::io::detail

#endif
