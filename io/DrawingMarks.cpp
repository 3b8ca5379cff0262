/*
 * Finds nodes at one position by sorting pairs of position key and node index, then taking each
 * run of equal keys as a group.
 */
#include "DrawingMarks.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace vmr::io {

NodeLists nodesSharingSpots(const std::vector<Vec2f>& positions) {
  // A spot's key is the bits of both coordinates, -0 made +0, as the report
  // tells positions apart.
  const auto bits = [](float v) { return std::bit_cast<std::uint32_t>(v + 0.0f); };
  std::vector<std::pair<std::uint64_t, unsigned int>> spots;
  spots.reserve(positions.size());
  for (unsigned int n = 0; n < positions.size(); ++n) {
    const Vec2f& p = positions[n];
    // Without this test, NaN positions with the same bits would count as one spot.
    if (std::isfinite(p.x()) && std::isfinite(p.y()))
      spots.emplace_back(std::uint64_t(bits(p.x())) << 32 | bits(p.y()), n);
  }
  std::sort(spots.begin(), spots.end());
  std::vector<std::vector<unsigned int>> groups;
  for (std::size_t run = 0, next; run < spots.size(); run = next) {
    for (next = run + 1; next < spots.size() && spots[next].first == spots[run].first; ++next) {
    }
    if (next - run < 2) continue;
    groups.emplace_back();
    for (std::size_t k = run; k < next; ++k)
      groups.back().push_back(spots[k].second);
  }
  // The runs come in key order, so the groups are sorted again by first node: {1, 2}, {0, 3}
  // becomes {0, 3}, {1, 2}.
  std::sort(groups.begin(), groups.end());
  NodeLists lists;
  for (const auto& group : groups)
    lists.add(group);
  return lists;
}

} // namespace vmr::io
