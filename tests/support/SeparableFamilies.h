// Plane drawings of graphs that are not 3-connected, as users bring them:
// trees, cycles, cut vertices, separation pairs and chains of degree 2, each
// with its connectivity and the number of its inner faces that leave the
// Tutte drawing no room. Every outer face is strictly convex or a tree's.
#ifndef VELMOR_TEST_SEPARABLEFAMILIES_H
#define VELMOR_TEST_SEPARABLEFAMILIES_H

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "LayoutFamilies.h"

namespace fixtures {

struct Separable {
  std::string name;
  std::function<Sketch()> sketch;
  // The least over its components of its vertex connectivity and 3.
  unsigned int connectivity;
  // Inner faces that pass a node twice or share nodes with another inner
  // face but as the sides of one edge.
  size_t facesToComplete;
};

inline void PrintTo(const Separable& s, std::ostream* os) {
  *os << s.name;
}

// k rim nodes on a circle about centre, the first at angle turn, added to s.
inline std::vector<int> rimOf(Sketch& s, vmr::Coord centre, float radius, int k, double turn = 0) {
  std::vector<int> rim;
  for (int i = 0; i < k; ++i) {
    const double a = turn + 2 * M_PI * i / k;
    rim.push_back(
        s.add(centre + vmr::Coord(float(radius * std::cos(a)), float(radius * std::sin(a)), 0)));
  }
  return rim;
}

// A wheel of k rim nodes about a hub at the origin, rim node i at angle
// 2 pi i / k; the rim, then the hub.
inline std::vector<int> centredWheel(Sketch& s, int k, float radius) {
  std::vector<int> rim = rimOf(s, vmr::Coord(0, 0, 0), radius, k);
  rim.push_back(s.wheel(rim, vmr::Coord(0, 0, 0)));
  return rim;
}

inline void chain(Sketch& s, const std::vector<int>& nodes) {
  for (size_t i = 0; i + 1 < nodes.size(); ++i)
    s.edges.emplace_back(nodes[i], nodes[i + 1]);
}

// Eight nodes on a circle, each joined to the next, and with chord the
// first to the fifth.
inline Sketch cycleOfEight(bool chord) {
  Sketch s;
  std::vector<int> rim = rimOf(s, vmr::Coord(0, 0, 0), 5, 8);
  if (chord) s.edges.emplace_back(rim[0], rim[4]);
  rim.push_back(rim[0]);
  chain(s, rim);
  return s;
}

inline const std::vector<Separable>& separableFamilies() {
  static const std::vector<Separable> all = {
      {"Wheel",
       [] {
         Sketch s;
         centredWheel(s, 7, 10);
         return s;
       },
       3, 0},
      {"BowTie",
       [] {
         Sketch s;
         const int shared = s.add(vmr::Coord(0, 0, 0));
         const int a = s.add(vmr::Coord(-3, 2, 0)), b = s.add(vmr::Coord(-3, -2, 0));
         const int c = s.add(vmr::Coord(3, -2, 0)), d = s.add(vmr::Coord(3, 2, 0));
         chain(s, {shared, a, b, shared, c, d, shared});
         return s;
       },
       1, 0},
      // Sharing rim node 0 of the first, on its outer face.
      {"TwoWheelsSideBySide",
       [] {
         Sketch s;
         const std::vector<int> first = centredWheel(s, 7, 10);
         std::vector<int> rim{first[0]};
         for (int j = 1; j < 7; ++j) {
           const double a = M_PI + 2 * M_PI * j / 7;
           rim.push_back(
               s.add(vmr::Coord(float(20 + 10 * std::cos(a)), float(10 * std::sin(a)), 0)));
         }
         s.wheel(rim, vmr::Coord(20, 0, 0));
         return s;
       },
       1, 0},
      // The second's rim passes the first's hub and lies in the face of its
      // rim nodes 0 and 1: drawn without completion, it shrinks onto the hub.
      {"WheelInAFaceOfAWheel",
       [] {
         Sketch s;
         const std::vector<int> first = centredWheel(s, 7, 10);
         const double bisector = M_PI / 7;
         const vmr::Coord centre(float(5 * std::cos(bisector)), float(5 * std::sin(bisector)), 0);
         std::vector<int> rim{first[7]};
         for (int j = 0; j < 6; ++j) {
           const double a = bisector + (-100 + 40 * j) * M_PI / 180;
           rim.push_back(
               s.add(centre + vmr::Coord(float(1.5 * std::cos(a)), float(1.5 * std::sin(a)), 0)));
         }
         s.wheel(rim, centre + vmr::Coord(0.2f, 0.1f, 0));
         return s;
       },
       1, 1},
      {"Path",
       [] {
         Sketch s;
         for (int i = 0; i < 5; ++i)
           s.add(vmr::Coord(float(i), float(i % 2), 0));
         chain(s, {0, 1, 2, 3, 4});
         return s;
       },
       1, 0},
      {"Star",
       [] {
         Sketch s;
         const int hub = s.add(vmr::Coord(0, 0, 0));
         for (const int leaf : rimOf(s, vmr::Coord(0, 0, 0), 4, 6, 0.2))
           s.edges.emplace_back(hub, leaf);
         return s;
       },
       1, 0},
      {"Tree",
       [] {
         Sketch s;
         const vmr::Coord at[] = {{0, 0, 0},   {-4, -2, 0}, {0, -2, 0}, {4, -2, 0},
                                  {-5, -4, 0}, {-3, -4, 0}, {4, -4, 0}};
         for (const vmr::Coord& p : at)
           s.add(p);
         s.edges = {{0, 1}, {0, 2}, {0, 3}, {1, 4}, {1, 5}, {3, 6}};
         return s;
       },
       1, 0},
      {"Cycle", [] { return cycleOfEight(false); }, 2, 0},
      {"CycleWithAChord", [] { return cycleOfEight(true); }, 2, 0},
      // A triangle and a node inside joined to two of its corners: drawn
      // without completion, on the edge between them.
      {"KFourLessAnEdge",
       [] {
         Sketch s;
         const int a = s.add(vmr::Coord(0, 0, 0)), b = s.add(vmr::Coord(6, 0, 0));
         const int c = s.add(vmr::Coord(3, 5, 0)), d = s.add(vmr::Coord(3, 1.5f, 0));
         chain(s, {a, b, c, a, d, c});
         return s;
       },
       2, 2},
      // Three paths between s and t, two of them inside the square they
      // make with the third: drawn without completion, along st.
      {"SeriesParallel",
       [] {
         Sketch s;
         const int from = s.add(vmr::Coord(0, 0, 0)), a = s.add(vmr::Coord(4, -4, 0));
         const int to = s.add(vmr::Coord(8, 0, 0)), b = s.add(vmr::Coord(4, 4, 0));
         const int c = s.add(vmr::Coord(4, 1.5f, 0)), d = s.add(vmr::Coord(2.5f, -1.2f, 0));
         const int e = s.add(vmr::Coord(5.5f, -1.2f, 0));
         chain(s, {from, a, to, b, from, c, to});
         chain(s, {from, d, e, to});
         return s;
       },
       2, 3},
      // A wheel of four in the face of the hub and rim nodes 0 and 1 of a
      // wheel of six, sharing their edge: drawn without completion, on it.
      {"TriangulationsAtASeparationPair",
       [] {
         Sketch s;
         const std::vector<int> first = centredWheel(s, 6, 10);
         const int hub = first[6], corner = first[0];
         const int q = s.add(vmr::Coord(7, 1.2f, 0)), p = s.add(vmr::Coord(3, 1.2f, 0));
         const int z = s.add(vmr::Coord(5, 0.6f, 0));
         chain(s, {corner, q, p, hub});
         for (const int rim : {hub, corner, q, p})
           s.edges.emplace_back(z, rim);
         return s;
       },
       2, 3},
      // A path of three nodes between rim nodes 0 and 1 of a wheel, in the
      // face they make with the hub: drawn without completion, on the rim.
      {"ChainInAFace",
       [] {
         Sketch s;
         const std::vector<int> first = centredWheel(s, 6, 10);
         const vmr::Coord r0 = s.positions[size_t(first[0])], r1 = s.positions[size_t(first[1])];
         std::vector<int> path{first[0]};
         for (int j = 1; j < 4; ++j) {
           const float t = float(j) / 4, in = 1.5f * float(std::sin(M_PI * t));
           path.push_back(s.add(r0 * (1 - t) + r1 * t - vmr::Coord(0.866f * in, 0.5f * in, 0)));
         }
         path.push_back(first[1]);
         chain(s, path);
         return s;
       },
       2, 2},
  };
  return all;
}

inline const Separable& separableFamily(const std::string& name) {
  const std::vector<Separable>& all = separableFamilies();
  return *std::find_if(all.begin(), all.end(), [&](const Separable& f) { return f.name == name; });
}

} // namespace fixtures

#endif
