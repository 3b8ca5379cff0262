/// \file
/// The buffer that the file writers put their text through.
#ifndef VELMOR_IO_TEXTOUTPUT_H
#define VELMOR_IO_TEXTOUTPUT_H

#include <algorithm>
#include <cstddef>
#include <iosfwd>
#include <memory>
#include <string_view>

namespace vmr::io {

/// A writer's text gathered in a buffer of its own and handed to the stream
/// in large pieces, since writers put millions of small ones. flush() at the
/// end; the destructor does not.
class TextOutput {
public:
  explicit TextOutput(std::ostream& out);
  TextOutput(const TextOutput&) = delete;
  TextOutput& operator=(const TextOutput&) = delete;

  TextOutput& operator<<(std::string_view text) {
    if (text.size() > capacity - used) return putLarge(text);
    std::copy(text.begin(), text.end(), buffer.get() + used);
    used += text.size();
    return *this;
  }
  TextOutput& operator<<(char c) {
    if (used == capacity) flush();
    buffer[used++] = c;
    return *this;
  }
  TextOutput& operator<<(std::size_t value);
  // Room for n more characters (at most the buffer's 1 MiB), to be written
  // from the pointer returned; took(end) keeps what was written up to end.
  char* room(std::size_t n) {
    if (n > capacity - used) flush();
    return buffer.get() + used;
  }
  void took(const char* end) { used = std::size_t(end - buffer.get()); }
  /// A finite value with the fewest digits that read back to it.
  void real(double value);
  void flush();

private:
  static constexpr std::size_t capacity = std::size_t(1) << 20;
  TextOutput& putLarge(std::string_view text);

  std::ostream& out;
  std::unique_ptr<char[]> buffer;
  std::size_t used = 0;
};

} // namespace vmr::io

#endif
