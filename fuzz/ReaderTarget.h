// What every reader's fuzz target checks on one input: the reader either
// returns a document or throws FormatError, and a document it returns can be
// built into a graph and written in every format, except that GraphML and DOT
// refuse (std::invalid_argument) an id or name they cannot hold. Anything else
// (another exception, a crash, a sanitizer report, a leak) is a fault.
#ifndef VELMOR_FUZZ_READERTARGET_H
#define VELMOR_FUZZ_READERTARGET_H

#include <cstddef>
#include <cstdint>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>

#include <velmor/io/GraphConversion.h>
#include <velmor/io/GraphFormats.h>

namespace vmr::fuzz {

// Reads data as the given format, or sniffs it when none is given.
inline void readAndWrite(const uint8_t* data, size_t size, std::optional<io::Format> format) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  io::GraphDocument document;
  try {
    document = format ? io::readDocument(in, *format, "input") : io::readDocument(in, "input");
  } catch (const io::FormatError&) {
    return;
  }
  io::buildGraph(document);
  for (const io::GraphFormat& out : io::graphFormats()) {
    std::ostringstream text;
    try {
      io::writeDocument(text, document, out.id);
    } catch (const std::invalid_argument&) {
      if (out.id != io::Format::GraphML && out.id != io::Format::DOT) throw;
    }
  }
}

} // namespace vmr::fuzz

#endif
