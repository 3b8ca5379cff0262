/*
 * Lays boxes side by side in rows, longest side first, and gives the lower corner of each with the
 * extent of the whole. One pass over the sorted boxes stacks the rows downwards, and a last pass
 * lifts them all to start at y = 0.
 */
#include <velmor/RowPacking.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numeric>

namespace vmr {

namespace {

using Size2 = Vector<double, 2>;

std::vector<std::size_t> largestFirst(const std::vector<Size2>& sizes) {
  std::vector<std::size_t> order(sizes.size());
  std::iota(order.begin(), order.end(), std::size_t(0));
  const auto side = [&](std::size_t k) { return std::max(sizes[k].width(), sizes[k].height()); };
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return side(a) > side(b); });
  return order;
}

// Never less than the widest box: sizes 4 x 1 and 1 x 5 have an area of 9, whose root is 3, so the
// limit is 4.
double rowLimit(const std::vector<Size2>& sizes) {
  double area = 0, widest = 0;
  for (const Size2& s : sizes) {
    area += s.width() * s.height();
    widest = std::max(widest, s.width());
  }
  return std::max(widest, std::sqrt(area));
}

} // namespace

RowPacking packInRows(const std::vector<Size2>& sizes) {
  RowPacking packing;
  packing.corners.resize(sizes.size());
  const double limit = rowLimit(sizes);
  // The rows go down from y = 0, and the whole moves up once its height is
  // known.
  double x = 0, top = 0, rowHeight = 0;
  bool rowEmpty = true;
  packing.order = largestFirst(sizes);
  for (const std::size_t k : packing.order) {
    const Size2& s = sizes[k];
    if (!rowEmpty && x >= limit) {
      top -= rowHeight;
      x = rowHeight = 0;
    }
    // Stored under the input index k, not the place in the order; boxes of one row share their top
    // edge.
    packing.corners[k] = Size2(x, top - s.height());
    x += s.width();
    rowHeight = std::max(rowHeight, s.height());
    rowEmpty = false;
    packing.extent.setX(std::max(packing.extent.x(), x));
  }
  const double height = rowHeight - top;
  for (Size2& corner : packing.corners)
    corner.setY(corner.y() + height);
  packing.extent.setY(height);
  return packing;
}

} // namespace vmr
