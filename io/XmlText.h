// The characters XML 1.0 cannot hold, even as a reference, for the writers
// of GraphML and SVG. Internal to velmor-io.
#ifndef VELMOR_IO_XMLTEXT_H
#define VELMOR_IO_XMLTEXT_H

#include <cstddef>
#include <string>
#include <string_view>

#include "Utf8.h"

namespace vmr::io::detail {

// A character that XML 1.0 cannot hold: a control character but tab, line
// feed and carriage return; U+FFFE and U+FFFF.
struct Forbidden {
  char32_t codePoint = 0;
  std::size_t length = 0; // in UTF-8 bytes; 0 for a character XML holds
};

inline Forbidden forbiddenAt(std::string_view text, std::size_t i) {
  const unsigned char c = static_cast<unsigned char>(text[i]);
  if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') return {c, 1};
  if (c == 0xEF && i + 2 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0xBF &&
      (static_cast<unsigned char>(text[i + 2]) & 0xFE) == 0xBE)
    return {static_cast<unsigned char>(text[i + 2]) == 0xBE ? 0xFFFEu : 0xFFFFu, 3};
  return {};
}

// text with each character XML 1.0 cannot hold written as U+FFFD, which
// adds to replaced.
inline std::string xmlHeld(std::string_view text, std::size_t& replaced) {
  std::string held;
  held.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const Forbidden forbidden = forbiddenAt(text, i);
    if (forbidden.length == 0) {
      held += text[i++];
      continue;
    }
    held += replacementCharacter;
    ++replaced;
    i += forbidden.length;
  }
  return held;
}

} // namespace vmr::io::detail

#endif
