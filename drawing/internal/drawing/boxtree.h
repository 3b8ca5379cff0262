// A static R-tree of boxes in flat arrays: the boxes sorted along a Hilbert
// curve through their centres, then packed 16 to a node, level by level.
// Boxes near one another on the curve are near one another in the plane, so
// the boxes that meet a box are found in a few nodes, and asking for the
// boxes in the order of the tree's own places visits the same nodes one
// question after the other, from the caches.
#ifndef VELMOR_DRAWING_BOXTREE_H
#define VELMOR_DRAWING_BOXTREE_H

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include <velmor/ParallelWalk.h>

namespace vmr::drawing {

struct FloatBox {
  float x0, y0, x1, y1;

  // Nothing, which meets no box and grows into any.
  static FloatBox none() {
    constexpr float inf = std::numeric_limits<float>::infinity();
    return {inf, inf, -inf, -inf};
  }

  // The box around (ax, ay) and (bx, by), its sides rounded outwards to
  // floats, so that it holds the segment between them.
  static FloatBox around(double ax, double ay, double bx, double by) {
    return {below(std::min(ax, bx)), below(std::min(ay, by)), above(std::max(ax, bx)),
            above(std::max(ay, by))};
  }

  // Closed boxes: touching is meeting.
  bool meets(const FloatBox& o) const {
    return x0 <= o.x1 && o.x0 <= x1 && y0 <= o.y1 && o.y0 <= y1;
  }

  void expand(const FloatBox& o) {
    x0 = std::min(x0, o.x0);
    y0 = std::min(y0, o.y0);
    x1 = std::max(x1, o.x1);
    y1 = std::max(y1, o.y1);
  }

private:
  static float below(double v) {
    const float f = float(v);
    return double(f) > v ? std::nextafter(f, -std::numeric_limits<float>::infinity()) : f;
  }
  static float above(double v) {
    const float f = float(v);
    return double(f) < v ? std::nextafter(f, std::numeric_limits<float>::infinity()) : f;
  }
};

// The place of (x, y) along the Hilbert curve through the 2^16 by 2^16 grid.
inline std::uint32_t hilbertPlace(std::uint32_t x, std::uint32_t y) {
  constexpr std::uint32_t last = (1u << 16) - 1;
  std::uint32_t place = 0;
  for (std::uint32_t s = 1u << 15; s > 0; s >>= 1) {
    const std::uint32_t rx = (x & s) != 0, ry = (y & s) != 0;
    place += s * s * ((3 * rx) ^ ry);
    if (ry == 0) {
      if (rx == 1) {
        x = last - x;
        y = last - y;
      }
      std::swap(x, y);
    }
  }
  return place;
}

class BoxTree {
public:
  static constexpr unsigned int FANOUT_BITS = 4;
  static constexpr std::size_t FANOUT = std::size_t(1) << FANOUT_BITS;

  BoxTree() = default;

  // A tree of the boxes boxOf(id) of the ids, over the threads of the
  // runtime's default team; the ids are let go before the tree is filled.
  template <typename BoxOf> BoxTree(std::vector<unsigned int> ids, const BoxOf& boxOf);

  std::size_t size() const { return ids.size(); }
  bool empty() const { return ids.empty(); }
  // The id and box at a place of the tree, 0 to size() - 1.
  unsigned int idAt(std::size_t place) const { return ids[place]; }
  FloatBox boxAt(std::size_t place) const { return levels[0].at(place); }

  // Calls visit(place) for every place from `from` on whose box meets box.
  template <typename Visit>
  void visitMeeting(const FloatBox& box, std::size_t from, Visit&& visit) const {
    visitNodesMeeting(0, box, from, visit);
  }

  // The places in groups of FANOUT, neighbours along the curve.
  std::size_t groups() const { return levels.size() > 1 ? levels[1].size : 0; }
  // Calls visit(place, other) for every place of the group and every other
  // place after it whose boxes meet: over all groups, every such pair once.
  // Asking for the group's pairs at once walks the tree once for them all.
  template <typename Visit> void visitMeetingPairs(std::size_t group, Visit&& visit) const;

private:
  // The boxes of one level, side by side, so that the sides of a node's
  // FANOUT children are compared at once; padded with boxes that meet none
  // to a whole number of nodes.
  struct Level {
    std::size_t size;
    vmr::FlatArray<float> x0, y0, x1, y1;

    explicit Level(std::size_t boxes);
    FloatBox at(std::size_t i) const { return {x0[i], y0[i], x1[i], y1[i]}; }
    void set(std::size_t i, const FloatBox& b) {
      x0[i] = b.x0;
      y0[i] = b.y0;
      x1[i] = b.x1;
      y1[i] = b.y1;
    }
  };

  // The ids in the low halves, in the order of their boxes' places along the
  // curve, which the high halves hold.
  template <typename BoxOf>
  static vmr::FlatArray<std::uint64_t> curveOrder(const std::vector<unsigned int>& ids,
                                                  const BoxOf& boxOf);
  void packLevels();
  // Calls visit(index) for every box of that level, from index `from` on,
  // that meets box.
  template <typename Visit>
  void visitNodesMeeting(std::size_t level, const FloatBox& box, std::size_t from,
                         Visit&& visit) const;
  // Whether each of the FANOUT boxes of a level from first on meets box.
  static void meetings(const Level& level, std::size_t first, const FloatBox& box,
                       bool (&meets)[FANOUT]);

  // The leaves first; box i of a level surrounds boxes FANOUT * i to
  // FANOUT * i + FANOUT - 1 of the level below. The last level has one box.
  std::vector<Level> levels;
  vmr::FlatArray<unsigned int> ids;
};

inline BoxTree::Level::Level(std::size_t boxes) : size(boxes) {
  const std::size_t padded = (boxes + FANOUT - 1) / FANOUT * FANOUT;
  for (vmr::FlatArray<float>* side : {&x0, &y0, &x1, &y1})
    side->resize(padded);
  for (std::size_t i = boxes; i < padded; ++i)
    set(i, FloatBox::none());
}

template <typename BoxOf>
vmr::FlatArray<std::uint64_t> BoxTree::curveOrder(const std::vector<unsigned int>& ids,
                                                  const BoxOf& boxOf) {
  const long count = long(ids.size());
  const bool parallel = ids.size() >= vmr::PARALLEL_WALK_FROM;
  float x0 = std::numeric_limits<float>::infinity(), y0 = x0, x1 = -x0, y1 = -x0;
#pragma omp parallel for reduction(min : x0, y0) reduction(max : x1, y1) if (parallel)
  for (long i = 0; i < count; ++i) {
    const FloatBox b = boxOf(ids[i]);
    x0 = std::min(x0, b.x0 / 2 + b.x1 / 2);
    y0 = std::min(y0, b.y0 / 2 + b.y1 / 2);
    x1 = std::max(x1, b.x0 / 2 + b.x1 / 2);
    y1 = std::max(y1, b.y0 / 2 + b.y1 / 2);
  }
  constexpr double cells = 65535;
  const double sx = x1 > x0 ? cells / (double(x1) - x0) : 0;
  const double sy = y1 > y0 ? cells / (double(y1) - y0) : 0;
  // Place along the curve in the high half, index in the low half, sorted
  // by the place in two passes of 16 bits, each stable.
  vmr::FlatArray<std::uint64_t> order(ids.size()), sorted(ids.size());
#pragma omp parallel for if (parallel)
  for (long i = 0; i < count; ++i) {
    const FloatBox b = boxOf(ids[i]);
    const auto cell = [&](double offset) { return std::uint32_t(std::clamp(offset, 0.0, cells)); };
    const std::uint32_t place = hilbertPlace(cell((b.x0 / 2.0 + b.x1 / 2.0 - x0) * sx),
                                             cell((b.y0 / 2.0 + b.y1 / 2.0 - y0) * sy));
    order[i] = std::uint64_t(place) << 32 | ids[i];
  }
  for (const unsigned int shift : {32u, 48u}) {
    std::vector<std::size_t> next(std::size_t(1) << 16, 0);
    for (const std::uint64_t v : order)
      ++next[(v >> shift) & 0xFFFF];
    std::size_t at = 0;
    for (std::size_t& n : next)
      at += std::exchange(n, at);
    for (const std::uint64_t v : order)
      sorted[next[(v >> shift) & 0xFFFF]++] = v;
    order.swap(sorted);
  }
  return order;
}

template <typename BoxOf> BoxTree::BoxTree(std::vector<unsigned int> ids, const BoxOf& boxOf) {
  if (ids.empty()) return;
  const std::size_t count = ids.size();
  const long places = long(count);
  const bool parallel = count >= vmr::PARALLEL_WALK_FROM;
  {
    const vmr::FlatArray<std::uint64_t> order = curveOrder(ids, boxOf);
    ids = std::vector<unsigned int>();
    this->ids.resize(count);
#pragma omp parallel for if (parallel)
    for (long p = 0; p < places; ++p)
      this->ids[p] = unsigned(order[p] & UINT32_MAX);
  }
  // The order is let go before the leaves take its room.
  Level& leaves = levels.emplace_back(count);
#pragma omp parallel for if (parallel)
  for (long p = 0; p < places; ++p)
    leaves.set(std::size_t(p), boxOf(this->ids[p]));
  packLevels();
}

inline void BoxTree::packLevels() {
  // At least one level above the leaves, whose single box is the root.
  std::size_t count = ids.size();
  do {
    count = (count + FANOUT - 1) / FANOUT;
    Level level(count);
    const Level& below = levels.back();
    const long nodes = long(count);
#pragma omp parallel for if (count >= vmr::PARALLEL_WALK_FROM)
    for (long k = 0; k < nodes; ++k) {
      FloatBox b = FloatBox::none();
      for (std::size_t c = std::size_t(k) * FANOUT; c < std::size_t(k + 1) * FANOUT; ++c)
        b.expand(below.at(c));
      level.set(std::size_t(k), b);
    }
    levels.push_back(std::move(level));
  } while (count > 1);
}

inline void BoxTree::meetings(const Level& level, std::size_t first, const FloatBox& box,
                              bool (&meets)[FANOUT]) {
  for (std::size_t c = 0; c < FANOUT; ++c)
    // One test of all four sides, without a branch per side.
    meets[c] = (int(level.x0[first + c] <= box.x1) & int(box.x0 <= level.x1[first + c]) &
                int(level.y0[first + c] <= box.y1) & int(box.y0 <= level.y1[first + c])) != 0;
}

template <typename Visit>
void BoxTree::visitNodesMeeting(std::size_t level, const FloatBox& box, std::size_t from,
                                Visit&& visit) const {
  if (level + 1 >= levels.size()) {
    if (level + 1 == levels.size() && from == 0 && levels[level].at(0).meets(box)) visit(0);
    return;
  }
  if (from >= levels[level].size) return;
  struct Node {
    std::size_t level, index;
  };
  // Each node taken off adds at most FANOUT, one level down: FANOUT - 1 more
  // per level at most. Fewer than 2^32 leaves make at most 9 levels.
  Node stack[(FANOUT - 1) * 9 + 1];
  std::size_t top = 0;
  stack[top++] = {levels.size() - 1, 0};
  while (top > 0) {
    const Node n = stack[--top];
    const std::size_t first = n.index * FANOUT;
    bool meets[FANOUT];
    meetings(levels[n.level - 1], first, box, meets);
    // A child holds FANOUT^(its level - level) boxes of the level asked for:
    // one before those from `from` on holds none of them.
    const std::size_t span = std::size_t(1) << (FANOUT_BITS * (n.level - 1 - level));
    for (std::size_t c = std::max(first, from / span); c < first + FANOUT; ++c) {
      if (!meets[c - first]) continue;
      if (n.level - 1 == level)
        visit(c);
      else
        stack[top++] = {n.level - 1, c};
    }
  }
}

template <typename Visit> void BoxTree::visitMeetingPairs(std::size_t group, Visit&& visit) const {
  const Level& leaves = levels[0];
  const std::size_t first = group * FANOUT, last = std::min(first + FANOUT, ids.size());
  visitNodesMeeting(1, levels[1].at(group), group, [&](std::size_t other) {
    const std::size_t start = other * FANOUT;
    for (std::size_t place = first; place < last; ++place) {
      bool meets[FANOUT];
      meetings(leaves, start, leaves.at(place), meets);
      for (std::size_t c = other == group ? place - first + 1 : 0; c < FANOUT; ++c)
        if (meets[c]) visit(place, start + c);
    }
  });
}

} // namespace vmr::drawing

#endif
