/*
 * Gathers text in one fixed buffer and passes it to the stream when the next piece might not fit
 * or flush is called.
 */
#include "TextOutput.h"

#include <charconv>
#include <ostream>

#include "NumberText.h"

namespace vmr::io {

TextOutput::TextOutput(std::ostream& out)
    : out(out), buffer(std::make_unique_for_overwrite<char[]>(capacity)) {}

TextOutput& TextOutput::putLarge(std::string_view text) {
  flush();
  if (text.size() >= capacity) {
    out.write(text.data(), std::streamsize(text.size()));
    return *this;
  }
  // The buffer is now empty and the text shorter than it, so this copies and cannot come back
  // here.
  return *this << text;
}

TextOutput& TextOutput::operator<<(std::size_t value) {
  if (capacity - used < 24) flush();
  used = std::size_t(std::to_chars(buffer.get() + used, buffer.get() + capacity, value).ptr -
                     buffer.get());
  return *this;
}

void TextOutput::real(double value) {
  if (capacity - used < 64) flush();
  used += detail::formatReal(value, buffer.get() + used);
}

void TextOutput::flush() {
  out.write(buffer.get(), std::streamsize(used));
  used = 0;
}

} // namespace vmr::io
