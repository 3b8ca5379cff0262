// The text of a file as the readers take it: read whole, checked, and
// placed by line for messages. Internal to velmor-io.
#ifndef VELMOR_IO_SOURCETEXT_H
#define VELMOR_IO_SOURCETEXT_H

#include <cstddef>
#include <string>
#include <string_view>

namespace vmr::io::detail {

// Readers refuse lists nested deeper than this rather than recurse without
// bound on hostile input.
constexpr unsigned int maxNesting = 512;

// The text without a UTF-8 byte-order mark. Throws FormatError for a text
// that is empty or white space only, holds a NUL byte or is not UTF-8.
std::string_view checkedText(std::string_view text, const std::string& fileName);

// How often needle occurs in text, without overlaps.
std::size_t occurrences(std::string_view text, std::string_view needle);

// 1-based line of the byte at offset.
unsigned int lineAt(std::string_view text, std::size_t offset);

// lineAt for offsets that mostly grow, as a parser meets them: counts on
// from the last offset asked for, so that a whole file costs one pass.
class LineCounter {
public:
  explicit LineCounter(std::string_view text) : text(text) {}
  unsigned int lineAt(std::size_t offset);

private:
  std::string_view text;
  std::size_t counted = 0;
  unsigned int line = 1;
};

// The id or value for a message: quoted, control characters escaped, long
// texts shortened.
std::string quoted(std::string_view text);

} // namespace vmr::io::detail

#endif
