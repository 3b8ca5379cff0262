#include <vector>

#include <gtest/gtest.h>

#include "tutte/sweeps/sweeps.h"

using namespace vmr::tutte;

namespace {

// Every class split into `members` blocks: the blocks cover the class in
// order, none longer than another by more than one position, the longer
// ones first; and the writer of each packed node is the part whose block
// holds it, which the partners of a team are computed from.
TEST(SweepBlocks, TheBlocksTileEachClassAndTheWriterOwnsItsBlock) {
  const std::vector<unsigned int> bounds = {0, 0, 1, 6, 21, 37, 1037};
  const sweeps::Ranges classes{bounds};
  for (const unsigned int members : {1u, 2u, 3u, 7u, 15u, 16u, 40u}) {
    const std::vector<unsigned int> writer = sweeps::writersOf(classes, members);
    ASSERT_EQ(writer.size(), bounds.back());
    for (size_t c = 0; c < classes.count(); ++c) {
      const unsigned int size = classes.size(c);
      unsigned int next = 0;
      for (unsigned int part = 0; part < members; ++part) {
        const sweeps::Block b = sweeps::blockOf(size, members, part);
        ASSERT_EQ(b.begin, next) << "class " << c << ", part " << part << " of " << members;
        const unsigned int length = b.end - b.begin;
        EXPECT_TRUE(length == size / members || length == size / members + 1);
        EXPECT_LE(length, part == 0 ? size
                                    : sweeps::blockOf(size, members, part - 1).end -
                                          sweeps::blockOf(size, members, part - 1).begin);
        for (unsigned int at = b.begin; at < b.end; ++at)
          EXPECT_EQ(writer[classes.node(c, at)], part);
        next = b.end;
      }
      EXPECT_EQ(next, size);
      EXPECT_EQ(sweeps::blockOf(size, members, members).end, 0u);
    }
  }
}

} // namespace
