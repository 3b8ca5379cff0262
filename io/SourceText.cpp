/*
 * Checks a file's text before parsing, and finds lines and words for messages about it.
 * checkedText returns a view into the caller's buffer, so that buffer must outlive it, and offsets
 * count from after a byte-order mark.
 */
#include "SourceText.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "FormatError.h"
#include "Utf8.h"

namespace vmr::io::detail {
namespace {

bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

} // namespace

std::string_view checkedText(std::string_view text, const std::string& fileName) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  if (std::all_of(text.begin(), text.end(), isSpace)) throw FormatError(fileName, 0, "empty file");
  for (std::size_t i = 0; i < text.size();) {
    // Eight bytes at a time while they are ASCII and none is NUL, as most
    // of a graph file is.
    while (i + 8 <= text.size()) {
      std::uint64_t word;
      std::memcpy(&word, text.data() + i, 8);
      constexpr std::uint64_t ones = 0x0101010101010101, highs = 0x8080808080808080;
      // The first test finds bytes of 0x80 and up, the second a zero byte: 0x00 less 1 borrows and
      // sets its high bit, while 0x41 gives 0x40. After the break one character is checked by
      // itself, then whole words are tried again.
      if ((word & highs) != 0 || ((word - ones) & ~word & highs) != 0) break;
      i += 8;
    }
    if (i == text.size()) break;
    if (text[i] == '\0') throw FormatError(fileName, lineAt(text, i), "not a text file (NUL byte)");
    const std::size_t n = utf8Length(text, i);
    if (n == 0) throw FormatError(fileName, lineAt(text, i), "not a text file (invalid UTF-8)");
    i += n;
  }
  return text;
}

// The search goes on behind each match, so "aaa" holds "aa" once.
std::size_t occurrences(std::string_view text, std::string_view needle) {
  std::size_t n = 0;
  for (std::size_t at = text.find(needle); at != std::string_view::npos;
       at = text.find(needle, at + needle.size()))
    ++n;
  return n;
}

unsigned int lineAt(std::string_view text, std::size_t offset) {
  // A newline belongs to the line it ends, as only those before offset are counted.
  offset = std::min(offset, text.size());
  return 1 + static_cast<unsigned int>(std::count(text.begin(), text.begin() + offset, '\n'));
}

unsigned int LineCounter::lineAt(std::size_t offset) {
  offset = std::min(offset, text.size());
  // An offset before the last one starts the count again from the top.
  if (offset < counted) {
    counted = 0;
    line = 1;
  }
  line +=
      static_cast<unsigned int>(std::count(text.begin() + counted, text.begin() + offset, '\n'));
  counted = offset;
  return line;
}

std::string quoted(std::string_view text) {
  constexpr std::size_t longest = 60;
  std::string out = "\"";
  for (std::size_t i = 0; i < text.size() && i < longest; ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20 || c == 0x7F) {
      static const char hex[] = "0123456789abcdef";
      out += "\\x";
      out += hex[c >> 4];
      out += hex[c & 15];
    } else
      out += static_cast<char>(c);
  }
  if (text.size() > longest) {
    // Do not leave half a UTF-8 sequence before the ellipsis.
    while (out.size() > 1 && (static_cast<unsigned char>(out.back()) & 0xC0) == 0x80)
      out.pop_back();
    // The loop above removed the continuation bytes, so their lead byte goes too, even if the
    // character was complete.
    if (out.size() > 1 && static_cast<unsigned char>(out.back()) >= 0xC0) out.pop_back();
    out += "...";
  }
  return out + "\"";
}

} // namespace vmr::io::detail
