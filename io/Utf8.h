// UTF-8 code points in and out. Internal to velmor-io.
#ifndef VELMOR_IO_UTF8_H
#define VELMOR_IO_UTF8_H

#include <cstddef>
#include <string>
#include <string_view>

namespace vmr::io::detail {

// Length of the UTF-8 sequence starting at text[i], 0 when it is not valid
// (overlong forms, surrogates and code points past U+10FFFF included).
std::size_t utf8Length(std::string_view text, std::size_t i);

void appendUtf8(std::string& out, char32_t codePoint);
// The next code point of a valid UTF-8 text, advancing i.
char32_t nextCodePoint(std::string_view text, std::size_t& i);

// U+FFFD, which writers put for a character their format cannot hold.
inline constexpr std::string_view replacementCharacter = "\xEF\xBF\xBD";

// The warning for characters a format could not hold: "what: 3 of them
// written as U+FFFD".
std::string replacedWarning(std::string_view what, std::size_t replaced);

} // namespace vmr::io::detail

#endif
