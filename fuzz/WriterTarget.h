// What every writer's fuzz target checks on one input, read in its format:
// the writer either refuses the document (std::invalid_argument, for an id
// its format cannot hold) or writes a text that its own reader takes back
// with every node and edge, and whose document, written and read again,
// gives the same text each time. A reader's refusal of the text, a node or
// edge lost or gained, a text that changes when written again, a crash, a
// sanitizer report or a leak is a fault.
#ifndef VELMOR_FUZZ_WRITERTARGET_H
#define VELMOR_FUZZ_WRITERTARGET_H

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>

#include <velmor/io/GraphFormats.h>

namespace vmr::fuzz {

// The document in format, or none when the writer refuses it.
inline std::optional<std::string> written(const io::GraphDocument& document, io::Format format) {
  std::ostringstream text;
  try {
    io::writeDocument(text, document, format);
  } catch (const std::invalid_argument&) {
    return std::nullopt;
  }
  return std::move(text).str();
}

[[noreturn]] inline void fault(const char* what, const std::string& text) {
  std::fprintf(stderr, "%s; the text written:\n%s\n", what, text.c_str());
  std::abort();
}

// The document of text, which the writer wrote: its reader must take it.
inline io::GraphDocument readBack(const std::string& text, io::Format format) {
  std::istringstream in(text);
  try {
    return io::readDocument(in, format, "written");
  } catch (const io::FormatError& e) {
    fault(e.what(), text);
  }
}

inline std::size_t edgesBetweenNodes(const io::GraphDocument& d) {
  std::size_t edges = 0;
  for (const io::DocumentEdge& e : d.edges)
    edges += e.source < d.nodes.size() && e.target < d.nodes.size();
  return edges;
}

inline void writeAndReadBack(const uint8_t* data, size_t size, io::Format format) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  io::GraphDocument document;
  try {
    document = io::readDocument(in, format, "input");
  } catch (const io::FormatError&) {
    return;
  }
  const std::optional<std::string> first = written(document, format);
  if (!first) return;
  const io::GraphDocument back = readBack(*first, format);
  if (back.nodes.size() != document.nodes.size()) fault("the nodes changed in number", *first);
  if (back.edges.size() != edgesBetweenNodes(document))
    fault("the edges changed in number", *first);
  // The first text may hold less than the input did (what the writer
  // leaves out or puts in its own form); the document it gives stays as it
  // is.
  const std::optional<std::string> second = written(back, format);
  if (!second) fault("the writer refused what it wrote", *first);
  if (written(readBack(*second, format), format) != second)
    fault("the text changed when written again", *second);
}

} // namespace vmr::fuzz

#endif
