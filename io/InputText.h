// The bytes of an input, read once into one buffer that the readers parse in
// place.
//
//   vmr::io::InputText text = vmr::io::InputText::fromFile("g.graphml");
//   vmr::io::GraphDocument doc = vmr::io::readDocument(text, vmr::io::Format::GraphML,
//                                                      "g.graphml");
//   text.release(); // the document holds what it needs
#ifndef VELMOR_IO_INPUTTEXT_H
#define VELMOR_IO_INPUTTEXT_H

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "GraphFormats.h"

namespace vmr::io {

class InputText {
public:
  // A regular file (standard input redirected from one included) is read
  // at its size in one go; a pipe in growing chunks. Throws
  // std::system_error naming what could not be read.
  static InputText fromFile(const std::string& path);
  static InputText fromStandardInput();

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
  static InputText fromDescriptor(int fd, const std::string& name);

  struct Free {
    void operator()(char* p) const;
  };
  std::unique_ptr<char, Free> bytes;
  std::size_t length = 0;
};

// readDocument on the input's bytes, where the format's reader can take them
// in place (JSON) without a copy; the text may change.
GraphDocument readDocument(InputText& text, Format format, const std::string& fileName);

} // namespace vmr::io

#endif
