// The keys of GML, as its reader reads them and its writer checks them.
// Internal to velmor-io.
#ifndef VELMOR_IO_GMLKEYS_H
#define VELMOR_IO_GMLKEYS_H

namespace vmr::io::detail {

// networkx's reader names each node by its label, which must be unique: a
// file whose labels repeat is written with each node's name as its label
// and the label it had under this key.
inline constexpr const char* gmlDisplayLabel = "display_label";

inline bool isGmlKeyStart(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

inline bool isGmlKeyChar(char c) {
  return isGmlKeyStart(c) || (c >= '0' && c <= '9');
}

} // namespace vmr::io::detail

#endif
