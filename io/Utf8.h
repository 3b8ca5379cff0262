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

} // namespace vmr::io::detail

#endif
