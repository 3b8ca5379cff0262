// Strings kept one after another and read back in the order they came.
// Internal to velmor-io.
#ifndef VELMOR_IO_STRINGSEQUENCE_H
#define VELMOR_IO_STRINGSEQUENCE_H

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace vmr::io::detail {

// Each string is held as its length and its bytes, in blocks that never
// move: the sequence grows without copying what it holds, and keeps no
// offsets beside it.
class StringSequence {
public:
  void push_back(std::string_view s);
  bool empty() const { return blocks.empty(); }

  // The strings from the first, one at each next(); valid while the
  // sequence is unchanged.
  class Reader {
  public:
    explicit Reader(const StringSequence& sequence) : sequence(sequence) {}
    // \pre a string is left to read.
    std::string_view next();

  private:
    const StringSequence& sequence;
    std::size_t block = 0;
    std::size_t at = 0;
  };

private:
  struct Block {
    std::unique_ptr<char[]> bytes;
    std::size_t size = 0;
    std::size_t capacity = 0;
  };
  std::vector<Block> blocks;
  std::size_t held = 0;
};

} // namespace vmr::io::detail

#endif
