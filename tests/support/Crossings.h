// Checks that a straight-line drawing is a plane drawing: no two edges meet
// except at a shared end, and no two nodes share a spot.
#ifndef VELMOR_TEST_CROSSINGS_H
#define VELMOR_TEST_CROSSINGS_H

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <velmor/Vector.h>

namespace vmr::test {

struct Point {
  double x, y;
};

inline double orientation(Point a, Point b, Point c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// c lies on the closed segment ab, given that a, b, c are collinear.
inline bool onSegment(Point a, Point b, Point c) {
  return std::min(a.x, b.x) <= c.x && c.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= c.y &&
         c.y <= std::max(a.y, b.y);
}

// Closed segments ab and cd share a point.
inline bool segmentsMeet(Point a, Point b, Point c, Point d) {
  const double o1 = orientation(a, b, c), o2 = orientation(a, b, d);
  const double o3 = orientation(c, d, a), o4 = orientation(c, d, b);
  if (((o1 > 0 && o2 < 0) || (o1 < 0 && o2 > 0)) && ((o3 > 0 && o4 < 0) || (o3 < 0 && o4 > 0)))
    return true;
  return (o1 == 0 && onSegment(a, b, c)) || (o2 == 0 && onSegment(a, b, d)) ||
         (o3 == 0 && onSegment(c, d, a)) || (o4 == 0 && onSegment(c, d, b));
}

// Human-readable faults of the drawing, at most `limit` of them: two nodes
// on one spot, two edges without a common end that meet, two edges with a
// common end that overlap. Loops and repeated edges are skipped.
inline std::vector<std::string>
planeDrawingFaults(const std::vector<Vec2f>& positions,
                   std::vector<std::pair<unsigned int, unsigned int>> edges, size_t limit = 5) {
  std::vector<std::string> faults;
  auto at = [&](unsigned int n) { return Point{positions[n].x(), positions[n].y()}; };
  auto name = [](std::pair<unsigned int, unsigned int> e) {
    return std::to_string(e.first) + "-" + std::to_string(e.second);
  };

  std::vector<unsigned int> order(positions.size());
  for (unsigned int i = 0; i < order.size(); ++i)
    order[i] = i;
  auto key = [&](unsigned int n) { return std::pair(positions[n].x(), positions[n].y()); };
  std::sort(order.begin(), order.end(), [&](auto a, auto b) { return key(a) < key(b); });
  for (size_t i = 1; i < order.size() && faults.size() < limit; ++i)
    if (key(order[i - 1]) == key(order[i]))
      faults.push_back("nodes " + std::to_string(order[i - 1]) + " and " +
                       std::to_string(order[i]) + " share a position");

  for (auto& e : edges)
    e = std::minmax(e.first, e.second);
  std::sort(edges.begin(), edges.end());
  edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
  std::erase_if(edges, [](auto e) { return e.first == e.second; });

  for (size_t i = 0; i < edges.size() && faults.size() < limit; ++i) {
    const auto [a, b] = edges[i];
    for (size_t j = i + 1; j < edges.size() && faults.size() < limit; ++j) {
      const auto [c, d] = edges[j];
      const bool shared = a == c || a == d || b == c || b == d;
      if (!shared) {
        if (segmentsMeet(at(a), at(b), at(c), at(d)))
          faults.push_back("edges " + name(edges[i]) + " and " + name(edges[j]) + " cross");
        continue;
      }
      // Common end p: the edges overlap when the far ends lie on one ray from p.
      const unsigned int p = (a == c || a == d) ? a : b;
      const unsigned int q = p == a ? b : a, r = p == c ? d : c;
      const Point P = at(p), Q = at(q), R = at(r);
      const bool sameRay =
          orientation(P, Q, R) == 0 && (Q.x - P.x) * (R.x - P.x) + (Q.y - P.y) * (R.y - P.y) > 0;
      if (sameRay)
        faults.push_back("edges " + name(edges[i]) + " and " + name(edges[j]) + " overlap");
    }
  }
  return faults;
}

} // namespace vmr::test

#endif
