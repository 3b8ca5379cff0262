// What the JSON reader and writer agree on. Internal to velmor-io.
#ifndef VELMOR_IO_JSONCONVENTIONS_H
#define VELMOR_IO_JSONCONVENTIONS_H

#include <string>
#include <string_view>

#include "GraphDocument.h"

namespace vmr::io::detail {

// Cytoscape.js elements carry fields of their own beside "data" and
// "position" (classes, selected, locked, ...); they are kept together in one
// list attribute of this name, which writers of other formats leave out.
constexpr std::string_view jsonElementFields = "_element";

// The y axis of Cytoscape.js points down.
inline double flippedY(double y) {
  return 0.0 - y;
}

// The value as JSON on one line, without spaces: an array id's text.
std::string compactJson(const Attribute& a);

} // namespace vmr::io::detail

#endif
