/// \file
/// Boxes set side by side in rows, as the drawings of a graph's components
/// are, so that none lies on another.
#ifndef VELMOR_ROWPACKING_H
#define VELMOR_ROWPACKING_H

#include <cstddef>
#include <vector>

#include <velmor/Vector.h>

namespace vmr {

/// Where packInRows put each box.
struct RowPacking {
  /// Each box's lower-left corner, in the order of the sizes given.
  std::vector<Vector<double, 2>> corners;
  /// The boxes in the order they were placed, the largest first.
  std::vector<std::size_t> order;
  /// The width and height of the whole: every box lies in
  /// [0, width] x [0, height].
  Vector<double, 2> extent;
};

/// Packs boxes of the given widths and heights in rows: the boxes by their
/// longer side, the largest first (ties in the order given), left to right,
/// each at the top of its row, the rows from the top down. A row takes
/// boxes until it is as wide as the side of a square of the boxes' whole
/// area, or as the widest box, so that the packing is about as wide as it
/// is high, or wider: two equal boxes side by side, three as two and one.
/// Boxes may touch but never overlap: the room between them is the
/// caller's, inside the sizes.
/// \complexity O(n log n) for n boxes.
RowPacking packInRows(const std::vector<Vector<double, 2>>& sizes);

} // namespace vmr

#endif
