/*
 * Measures, writes and reads single UTF-8 sequences. utf8Length does the strict checking, and
 * nextCodePoint takes its step from it; both read text[i] at once, so i must be below the text's
 * size.
 */
#include "Utf8.h"

#include <algorithm>

namespace vmr::io::detail {

std::size_t utf8Length(std::string_view text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char c = byte(i);
  if (c < 0x80) return 1;
  std::size_t n;
  // The range of the second byte, which some leads narrow: after 0xE0 less than 0xA0 would be
  // overlong, after 0xED more than 0x9F a surrogate, and after 0xF4 more than 0x8F past U+10FFFF.
  unsigned char low = 0x80, high = 0xBF;
  if (c >= 0xC2 && c <= 0xDF)
    n = 2;
  else if (c >= 0xE0 && c <= 0xEF) {
    n = 3;
    if (c == 0xE0) low = 0xA0;
    if (c == 0xED) high = 0x9F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4;
    if (c == 0xF0) low = 0x90;
    if (c == 0xF4) high = 0x8F;
  } else
    return 0;
  if (i + n > text.size()) return 0;
  if (byte(i + 1) < low || byte(i + 1) > high) return 0;
  for (std::size_t k = 2; k < n; ++k)
    if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
  return n;
}

void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

char32_t nextCodePoint(std::string_view text, std::size_t& i) {
  // An invalid byte counts as one and is returned as its own value, so i moves on in every case.
  const std::size_t n = std::max<std::size_t>(1, utf8Length(text, i));
  char32_t c = static_cast<unsigned char>(text[i]);
  if (n > 1) {
    // Keeps the payload bits of the lead: for E2 82 AC, n is 3 and the mask 0x0F, giving 2, then
    // 0x82, then 0x20AC.
    c &= 0x7F >> n;
    for (std::size_t k = 1; k < n; ++k)
      c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
  }
  i += n;
  return c;
}

std::string replacedWarning(std::string_view what, std::size_t replaced) {
  return std::string(what) + ": " + std::to_string(replaced) + " of them written as U+FFFD";
}

} // namespace vmr::io::detail
