#include "StringSequence.h"

#include <algorithm>
#include <cstring>

namespace vmr::io::detail {

namespace {

// Blocks grow with what is held, from a size a small file does not notice
// to one whose last block's unused room a big file does not.
constexpr std::size_t smallestBlock = std::size_t(1) << 12;
constexpr std::size_t largestBlock = std::size_t(1) << 20;

} // namespace

void StringSequence::push_back(std::string_view s) {
  // The length in 7-bit groups, lowest first, the last without the high bit.
  unsigned char length[(sizeof(std::size_t) * 8 + 6) / 7];
  std::size_t lengthBytes = 0;
  for (std::size_t v = s.size();; v >>= 7) {
    length[lengthBytes++] = static_cast<unsigned char>((v & 0x7f) | (v >= 0x80 ? 0x80 : 0));
    if (v < 0x80) break;
  }
  const std::size_t needed = lengthBytes + s.size();
  if (blocks.empty() || blocks.back().capacity - blocks.back().size < needed) {
    const std::size_t capacity = std::max(needed, std::clamp(held, smallestBlock, largestBlock));
    blocks.push_back({std::make_unique_for_overwrite<char[]>(capacity), 0, capacity});
  }
  Block& b = blocks.back();
  std::memcpy(b.bytes.get() + b.size, length, lengthBytes);
  if (!s.empty()) std::memcpy(b.bytes.get() + b.size + lengthBytes, s.data(), s.size());
  b.size += needed;
  held += needed;
}

std::string_view StringSequence::Reader::next() {
  if (at == sequence.blocks[block].size) {
    ++block;
    at = 0;
  }
  const char* const bytes = sequence.blocks[block].bytes.get();
  std::size_t length = 0;
  for (unsigned int shift = 0;; shift += 7) {
    const auto byte = static_cast<unsigned char>(bytes[at++]);
    length |= std::size_t(byte & 0x7f) << shift;
    if (byte < 0x80) break;
  }
  const std::string_view s(bytes + at, length);
  at += length;
  return s;
}

} // namespace vmr::io::detail
