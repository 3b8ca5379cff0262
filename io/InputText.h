// The bytes of an input, read once into one buffer that the readers parse in
// place.
//
//   vmr::io::InputText text = vmr::io::InputText::fromFile("g.graphml");
//   vmr::io::GraphDocument doc = vmr::io::readDocument(text.view(), vmr::io::Format::GraphML,
//                                                      "g.graphml");
//   text.release(); // the document holds what it needs
#ifndef VELMOR_IO_INPUTTEXT_H
#define VELMOR_IO_INPUTTEXT_H

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace vmr::io {

class InputText {
public:
  // A regular file (standard input redirected from one included) is read
  // at its size in one go; a pipe in growing chunks. Throws
  // std::system_error naming what could not be read.
  static InputText fromFile(const std::string& path);
  static InputText fromStandardInput();

  std::string_view view() const { return {bytes.get(), length}; }
  // Writable, for parsers that terminate strings in place; followed by one
  // NUL byte beyond view().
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

} // namespace vmr::io

#endif
