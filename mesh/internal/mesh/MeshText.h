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

#include <velmor/io/FormatError.h>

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
/// whole. A line handed out is valid until the next call. A line that holds
/// a NUL byte, or runs on for more than longestLine bytes, is refused with
/// a FormatError naming path, before more of the stream is read.
class TextLines {
public:
  /// The longest line taken: a bound on what a stream that never ends a
  /// line makes the reader hold.
  static constexpr std::size_t longestLine = std::size_t(1) << 26;

  TextLines(std::istream& in, const std::string& path) : in(in), path(path) {}

  /// The next line without its '\n'; false at the end of the text.
  bool next(std::string_view& line) {
    for (std::size_t searched = at;;) {
      const std::size_t end = text.find('\n', searched);
      if (end != std::string::npos) return handOut(line, end, end + 1);
      // The line so far, before more is read: a file of NUL bytes is
      // refused at its first block.
      if (text.find('\0', searched) != std::string::npos)
        throw io::FormatError(path, count + 1, "not a text file (NUL byte)");
      if (text.size() - at > longestLine)
        throw io::FormatError(path, count + 1,
                              "a line longer than " + std::to_string(longestLine) +
                                  " bytes is refused");
      searched = text.size();
      const std::size_t kept = at;
      if (!fill()) break;
      searched -= kept;
    }
    if (at == text.size()) return false;
    return handOut(line, text.size(), text.size());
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
  bool handOut(std::string_view& line, std::size_t end, std::size_t next) {
    line = std::string_view(text).substr(at, end - at);
    ++count;
    if (line.find('\0') != std::string_view::npos)
      throw io::FormatError(path, count, "not a text file (NUL byte)");
    at = next;
    return true;
  }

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
  const std::string& path;
  std::string text;
  std::size_t at = 0;
  unsigned int count = 0;
};

} // namespace vmr::mesh

#endif
