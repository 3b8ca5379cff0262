// The white space of XML, which readers and writers of GraphML skip around
// values. Internal to velmor-io.
#ifndef VELMOR_IO_XMLSPACE_H
#define VELMOR_IO_XMLSPACE_H

#include <string_view>

namespace vmr::io::detail {

inline bool isXmlSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// text without the white space around it.
inline std::string_view trimmedXml(std::string_view text) {
  while (!text.empty() && isXmlSpace(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && isXmlSpace(text.back()))
    text.remove_suffix(1);
  return text;
}

} // namespace vmr::io::detail

#endif
