// The bytes of an input, read once into one buffer that the readers parse in
// place.
//
//   vmr::io::InputText text = vmr::io::InputText::fromFile("g.graphml",
//                                                          vmr::io::Format::GraphML);
//   vmr::io::GraphDocument doc = vmr::io::readDocument(text, *text.format(), "g.graphml");
//   text.release(); // the document holds what it needs
#ifndef VELMOR_IO_INPUTTEXT_H
#define VELMOR_IO_INPUTTEXT_H

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "GraphFormats.h"

namespace vmr::io {

class InputText {
public:
  // A regular file (standard input redirected from one included) is read
  // at its size, a pipe in growing chunks, each piece checked as it comes:
  // a NUL byte, a start that is not the format's (any graph format's when
  // none is named) or a token longer than the format takes is refused at
  // once, with a FormatError. A start that no format's is ends the reading
  // early, with format() empty. Throws std::system_error naming what could
  // not be read, std::errc::not_enough_memory when the text cannot be held.
  static InputText fromFile(const std::string& path, std::optional<Format> format);
  // name: standard input's in messages.
  static InputText fromStandardInput(std::optional<Format> format,
                                     const std::string& name = "standard input");

  // The format named, else the one the text's start tells; empty when it
  // tells none.
  std::optional<Format> format() const { return told; }

  // NUL bytes beyond view(), which a parser may read: simdjson reads this
  // far past the end of its text.
  static constexpr std::size_t padding = 64;

  std::string_view view() const { return {bytes.get(), length}; }
  // Writable, for parsers that change the text in place; followed by
  // padding NUL bytes beyond view().
  char* data() { return bytes.get(); }
  std::size_t size() const { return length; }
  void release();

private:
  static InputText fromDescriptor(int fd, const std::string& name, std::optional<Format> format);
  void grow(std::size_t capacity, const std::string& name);

  struct Free {
    void operator()(char* p) const;
  };
  std::unique_ptr<char, Free> bytes;
  std::size_t length = 0;
  std::optional<Format> told;
};

// readDocument on the input's bytes, where the format's reader can take them
// in place (JSON) without a copy; the text may change. The checks made while
// reading are not made again when format is the text's format().
GraphDocument readDocument(InputText& text, Format format, const std::string& fileName);

} // namespace vmr::io

#endif
