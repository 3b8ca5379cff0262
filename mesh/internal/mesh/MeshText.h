// What the text mesh readers share: the file's lines a block at a time,
// the words of a line, and numbers read exactly.
#ifndef VELMOR_MESH_MESHTEXT_H
#define VELMOR_MESH_MESHTEXT_H

#include <charconv>
#include <cstddef>
#include <istream>
#include <string>
#include <string_view>
#include <system_error>

namespace vmr::mesh {

inline bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

/// The next word of rest, which loses it and the blanks before it; empty
/// when rest holds nothing but blanks.
inline std::string_view nextWord(std::string_view& rest) {
  std::size_t begin = 0;
  while (begin < rest.size() && isBlank(rest[begin]))
    ++begin;
  std::size_t end = begin;
  while (end < rest.size() && !isBlank(rest[end]))
    ++end;
  const std::string_view word = rest.substr(begin, end - begin);
  rest.remove_prefix(end);
  return word;
}

inline std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isBlank(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back()))
    text.remove_suffix(1);
  return text;
}

/// Whether word is a number of Number's type and nothing else, an optional
/// '+' included; a double to the nearest, as the text says.
template <typename Number> bool parseWhole(std::string_view word, Number& value) {
  if (word.size() > 1 && word[0] == '+' && word[1] != '-') word.remove_prefix(1);
  const std::from_chars_result r = std::from_chars(word.data(), word.data() + word.size(), value);
  return r.ec == std::errc() && r.ptr == word.data() + word.size() && !word.empty();
}

/// A stream's lines, read a block at a time so that the text is never held
/// whole. A line handed out is valid until the next call.
class TextLines {
public:
  explicit TextLines(std::istream& in) : in(in) {}

  /// The next line without its '\n'; false at the end of the text.
  bool next(std::string_view& line) {
    for (;;) {
      const std::size_t end = text.find('\n', at);
      if (end != std::string::npos) {
        line = std::string_view(text).substr(at, end - at);
        at = end + 1;
        ++count;
        return true;
      }
      if (!fill()) break;
    }
    if (at == text.size()) return false;
    line = std::string_view(text).substr(at);
    at = text.size();
    ++count;
    return true;
  }

  /// The number of the last line handed out, from 1.
  unsigned int lineNumber() const { return count; }

  /// Every byte after the last line handed out, for a format whose text
  /// header is followed by binary data.
  std::string_view rest() {
    while (fill()) {
    }
    return std::string_view(text).substr(at);
  }

private:
  // Drops the lines handed out and appends the next block; false at the
  // end of the stream.
  bool fill() {
    text.erase(0, at);
    at = 0;
    const std::size_t kept = text.size();
    text.resize(kept + block);
    in.read(text.data() + kept, std::streamsize(block));
    text.resize(kept + std::size_t(in.gcount()));
    return text.size() > kept;
  }

  static constexpr std::size_t block = std::size_t(1) << 20;
  std::istream& in;
  std::string text;
  std::size_t at = 0;
  unsigned int count = 0;
};

} // namespace vmr::mesh

#endif
