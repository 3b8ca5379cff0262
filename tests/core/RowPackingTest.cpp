/*
 * Checks vmr::packInRows, which gives boxes their lower left corners, an order and the extent
 * around them all. Corners are looked up by a box's index in the input, whatever its place in the
 * order. The parameterized cases check general rules, the last test exact extents and corners for
 * unit squares.
 */
#include <velmor/RowPacking.h>

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Size2 = vmr::Vector<double, 2>;

struct PackingCase {
  std::string name;
  std::vector<Size2> sizes;
};

void PrintTo(const PackingCase& c, std::ostream* os) {
  *os << c.name;
}

std::vector<Size2> oneLargeManySmall() {
  std::vector<Size2> sizes(40, Size2(0.25, 0.25));
  // Neither first nor last in the input, so it must move to the front of the order while its
  // corner stays at index 17.
  sizes[17] = Size2(6, 5);
  return sizes;
}

class RowPackingOf : public testing::TestWithParam<PackingCase> {};

// Every box inside the extent, no two overlapping, the largest in the top
// left corner.
TEST_P(RowPackingOf, BoxesApartInsideTheExtentTheLargestFirst) {
  const std::vector<Size2>& sizes = GetParam().sizes;
  const vmr::RowPacking p = vmr::packInRows(sizes);
  // Fatal, since the loop indexes corners by the boxes' indices.
  ASSERT_EQ(p.corners.size(), sizes.size());
  for (size_t i = 0; i < sizes.size(); ++i) {
    const Size2 &c = p.corners[i], &s = sizes[i];
    EXPECT_GE(c.x(), 0) << "box " << i;
    EXPECT_GE(c.y(), 0) << "box " << i;
    EXPECT_LE(c.x() + s.width(), p.extent.x()) << "box " << i;
    EXPECT_LE(c.y() + s.height(), p.extent.y()) << "box " << i;
    for (size_t j = 0; j < i; ++j) {
      const Size2 &d = p.corners[j], &t = sizes[j];
      // Boxes that merely touch count as apart, hence <= and not <.
      const bool apart = c.x() + s.width() <= d.x() || d.x() + t.width() <= c.x() ||
                         c.y() + s.height() <= d.y() || d.y() + t.height() <= c.y();
      EXPECT_TRUE(apart) << "boxes " << j << " and " << i;
    }
  }
  // Size here is the longer side, not the area: 0.5 by 9 outranks 4 by 4. On a tie max_element
  // gives the first, so in ThinAndFlat box 0 must lead, not box 1.
  const auto side = [](const Size2& s) { return std::max(s.width(), s.height()); };
  const size_t largest =
      size_t(std::max_element(sizes.begin(), sizes.end(),
                              [&](const Size2& a, const Size2& b) { return side(a) < side(b); }) -
             sizes.begin());
  // y grows upwards, so the top is the extent's height less the box's own.
  EXPECT_EQ(p.corners[largest], Size2(0, p.extent.y() - sizes[largest].height()));
  EXPECT_EQ(p.order.front(), largest);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RowPackingOf,
    testing::Values(PackingCase{"One", {{3, 2}}}, PackingCase{"Mixed", {{1, 1}, {5, 4}, {2, 3}}},
                    PackingCase{"ThinAndFlat", {{0.5, 9}, {9, 0.5}, {1, 1}, {4, 4}}},
                    PackingCase{"OneLargeManySmall", oneLargeManySmall()}),
    [](const testing::TestParamInfo<PackingCase>& i) { return i.param.name; });

TEST(RowPacking, EqualSquaresMakeASquareOrAWiderBoxAndNothingTakesNoRoom) {
  const vmr::RowPacking nine = vmr::packInRows(std::vector<Size2>(9, Size2(1, 1)));
  EXPECT_EQ(nine.extent, Size2(3, 3));
  // Rows fill from the top: box 0 is upper left, box 8 lower right.
  EXPECT_EQ(nine.corners[0], Size2(0, 2));
  EXPECT_EQ(nine.corners[8], Size2(2, 0));
  EXPECT_EQ(vmr::packInRows(std::vector<Size2>(2, Size2(1, 1))).extent, Size2(2, 1));
  EXPECT_EQ(vmr::packInRows(std::vector<Size2>(3, Size2(1, 1))).extent, Size2(2, 2));
  EXPECT_EQ(vmr::packInRows({}).extent, Size2(0, 0));
}

} // namespace
