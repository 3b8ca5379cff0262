// Planar graphs with straight-line drawings, from a thousand nodes to
// millions, for the benchmarks, the tests and bench/make-graph:
//
// - triangulatedGrid: a side x side grid of unit squares, each cut by the
//   same diagonal, interior points moved at random;
// - randomTriangulation: the Delaunay triangulation of random points in a
//   disc, inside a regular polygon that is its convex outer face;
// - wheel: a rim on a circle and a hub off its centre;
// - star: the wheel without its rim;
// - shuffled: any of them with its nodes numbered at random.
//
// Every drawing is planar and, but for the star's, its outer face is
// convex, so a barycentric layout with the outer face fixed draws it
// without crossings. The random
// numbers come from std::mt19937, whose output the standard fixes, and are
// mapped to reals by hand, so a seed gives the same graph everywhere.
#ifndef VELMOR_TEST_GENERATORS_H
#define VELMOR_TEST_GENERATORS_H

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <velmor/Graph.h>
#include <velmor/LayoutProperty.h>

namespace graphgen {

struct Point {
  double x = 0, y = 0;
};

struct PlanarDrawing {
  std::vector<Point> positions;
  std::vector<std::pair<unsigned int, unsigned int>> edges;
  // The nodes of the outer face, counter-clockwise.
  std::vector<unsigned int> outerFace;
};

class Random {
public:
  explicit Random(uint32_t seed) : engine(seed) {}
  // Uniform in [0, 1).
  double unit() { return double(engine()) / 4294967296.0; }
  // Uniform in [-amplitude, amplitude).
  double symmetric(double amplitude) { return amplitude * (2 * unit() - 1); }

private:
  std::mt19937 engine;
};

// Nodes i * side + j at (j, i), each square (i, j) cut from (i, j) to
// (i + 1, j + 1). Interior points move by up to jitter in x and in y; below
// 0.2 no triangle folds over. With jitter 0 every interior node already sits
// at the barycentre of its six neighbours, exactly in floating point too.
inline PlanarDrawing triangulatedGrid(unsigned int side, double jitter, uint32_t seed) {
  if (side < 2) throw std::invalid_argument("a grid needs a side of at least 2");
  if (!(jitter >= 0 && jitter < 0.2)) throw std::invalid_argument("the jitter must be in [0, 0.2)");
  Random random(seed);
  PlanarDrawing d;
  auto id = [side](unsigned int i, unsigned int j) { return i * side + j; };
  for (unsigned int i = 0; i < side; ++i)
    for (unsigned int j = 0; j < side; ++j) {
      const bool inner = i > 0 && j > 0 && i + 1 < side && j + 1 < side;
      const double dx = inner ? random.symmetric(jitter) : 0,
                   dy = inner ? random.symmetric(jitter) : 0;
      d.positions.push_back({j + dx, i + dy});
      if (j + 1 < side) d.edges.emplace_back(id(i, j), id(i, j + 1));
      if (i + 1 < side) d.edges.emplace_back(id(i, j), id(i + 1, j));
      if (i + 1 < side && j + 1 < side) d.edges.emplace_back(id(i, j), id(i + 1, j + 1));
    }
  for (unsigned int j = 0; j + 1 < side; ++j)
    d.outerFace.push_back(id(0, j));
  for (unsigned int i = 0; i + 1 < side; ++i)
    d.outerFace.push_back(id(i, side - 1));
  for (unsigned int j = side - 1; j > 0; --j)
    d.outerFace.push_back(id(side - 1, j));
  for (unsigned int i = side - 1; i > 0; --i)
    d.outerFace.push_back(id(i, 0));
  return d;
}

// nodes - 1 nodes on a circle of radius 1000, each joined to a hub (the
// last node) off the centre and, when rim, to the next around the circle.
inline PlanarDrawing spokes(unsigned int nodes, bool rim) {
  const unsigned int around = nodes - 1;
  PlanarDrawing d;
  for (unsigned int i = 0; i < around; ++i) {
    const double a = 2 * std::numbers::pi * i / around;
    d.positions.push_back({1000 * std::cos(a), 1000 * std::sin(a)});
    if (rim) d.edges.emplace_back(i, (i + 1) % around);
    d.edges.emplace_back(i, around);
    d.outerFace.push_back(i);
  }
  d.positions.push_back({310, -170});
  if (!rim) d.outerFace.push_back(around);
  return d;
}

// A rim of nodes - 1 nodes on a circle and a hub off its centre, joined to
// every rim node.
inline PlanarDrawing wheel(unsigned int nodes) {
  if (nodes < 4) throw std::invalid_argument("a wheel needs at least 4 nodes");
  return spokes(nodes, true);
}

// The wheel without its rim: every node is on the outer face, the hub once
// between each two leaves.
inline PlanarDrawing star(unsigned int nodes) {
  if (nodes < 2) throw std::invalid_argument("a star needs at least 2 nodes");
  return spokes(nodes, false);
}

namespace detail {

// Twice the signed area of abc: positive when a, b, c turn counter-clockwise.
inline double orientation(const Point& a, const Point& b, const Point& c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Positive when d lies inside the circle through the counter-clockwise a, b, c.
inline double inCircle(const Point& a, const Point& b, const Point& c, const Point& d) {
  const double adx = a.x - d.x, ady = a.y - d.y;
  const double bdx = b.x - d.x, bdy = b.y - d.y;
  const double cdx = c.x - d.x, cdy = c.y - d.y;
  return (adx * adx + ady * ady) * (bdx * cdy - cdx * bdy) +
         (bdx * bdx + bdy * bdy) * (cdx * ady - adx * cdy) +
         (cdx * cdx + cdy * cdy) * (adx * bdy - bdx * ady);
}

// A triangulation grown by inserting points one at a time, kept Delaunay by
// edge flips. Triangle t has the counter-clockwise corners v[t][0..2] and, for
// each corner i, the triangle across the edge opposite it in n[t][i] (NONE on
// the outer face).
class Delaunay {
public:
  static constexpr unsigned int NONE = UINT32_MAX;

  // The fan from corner 0 of the convex polygon made of the first `corners`
  // points, counter-clockwise.
  Delaunay(const std::vector<Point>& points, unsigned int corners) : p(points) {
    for (unsigned int i = 1; i + 1 < corners; ++i) {
      const unsigned int t = i - 1;
      v.push_back({0, i, i + 1});
      n.push_back({NONE, i + 2 < corners ? t + 1 : NONE, i > 1 ? t - 1 : NONE});
    }
  }

  // Inserts point q, which must lie strictly inside the polygon; false, with
  // nothing changed, when it falls on an edge.
  bool insert(unsigned int q, Random& random) {
    const unsigned int t = locate(p[q], random);
    for (int i = 0; i < 3; ++i)
      if (orientation(p[v[t][(i + 1) % 3]], p[v[t][(i + 2) % 3]], p[q]) == 0) return false;
    const auto [a, b, c] = v[t];
    const auto [na, nb, nc] = n[t];
    const unsigned int t1 = unsigned(v.size()), t2 = t1 + 1;
    v[t] = {a, b, q};
    n[t] = {t1, t2, nc};
    v.push_back({b, c, q});
    n.push_back({t2, t, na});
    v.push_back({c, a, q});
    n.push_back({t, t1, nb});
    repoint(na, t, t1);
    repoint(nb, t, t2);
    last = t;
    stack.assign({{t, 2}, {t1, 2}, {t2, 2}});
    while (!stack.empty()) {
      const auto [s, i] = stack.back();
      stack.pop_back();
      legalize(s, i);
    }
    return true;
  }

  // Every edge once, the smaller end first, sorted.
  std::vector<std::pair<unsigned int, unsigned int>> edges() const {
    std::vector<std::pair<unsigned int, unsigned int>> out;
    for (unsigned int t = 0; t < v.size(); ++t)
      for (int i = 0; i < 3; ++i) {
        const unsigned int a = v[t][(i + 1) % 3], b = v[t][(i + 2) % 3];
        if (n[t][i] == NONE || a < b) out.emplace_back(std::min(a, b), std::max(a, b));
      }
    std::sort(out.begin(), out.end());
    return out;
  }

private:
  // A walk from the last triangle made, across an edge that has q on its
  // outer side, the first edge tried chosen at random so that the walk
  // cannot cycle.
  unsigned int locate(const Point& q, Random& random) {
    unsigned int t = last;
    for (;;) {
      const int first = int(random.unit() * 3);
      bool moved = false;
      for (int k = 0; k < 3 && !moved; ++k) {
        const int i = (first + k) % 3;
        if (orientation(p[v[t][(i + 1) % 3]], p[v[t][(i + 2) % 3]], q) < 0) {
          if (n[t][i] == NONE) throw std::logic_error("a point outside the polygon");
          t = n[t][i];
          moved = true;
        }
      }
      if (!moved) return t;
    }
  }

  void repoint(unsigned int t, unsigned int from, unsigned int to) {
    if (t == NONE) return;
    for (unsigned int& m : n[t])
      if (m == from) m = to;
  }

  // Corner i of t is the point just inserted; flips the edge opposite it
  // when the triangle beyond has its far corner inside t's circle.
  void legalize(unsigned int t, int i) {
    const unsigned int u = n[t][i];
    if (u == NONE) return;
    int j = 0;
    while (n[u][j] != t)
      ++j;
    const unsigned int q = v[t][i], x = v[t][(i + 1) % 3], y = v[t][(i + 2) % 3];
    const unsigned int far = v[u][j];
    if (inCircle(p[q], p[x], p[y], p[far]) <= 0) return;
    const unsigned int A = n[u][(j + 1) % 3], B = n[u][(j + 2) % 3];
    const unsigned int C = n[t][(i + 2) % 3], D = n[t][(i + 1) % 3];
    v[t] = {q, x, far};
    n[t] = {A, u, C};
    v[u] = {q, far, y};
    n[u] = {B, D, t};
    repoint(A, u, t);
    repoint(D, t, u);
    stack.push_back({t, 0});
    stack.push_back({u, 0});
  }

  const std::vector<Point>& p;
  std::vector<std::array<unsigned int, 3>> v;
  std::vector<std::array<unsigned int, 3>> n;
  std::vector<std::pair<unsigned int, int>> stack;
  unsigned int last = 0;
};

} // namespace detail

// About 3.5 sqrt(nodes) corners of a regular polygon of radius 1000 (the
// outer face), then random points in a disc well inside it, inserted in
// strips across the disc so that consecutive nodes lie close together.
inline PlanarDrawing randomTriangulation(unsigned int nodes, uint32_t seed) {
  if (nodes < 4) throw std::invalid_argument("a triangulation needs at least 4 nodes");
  Random random(seed);
  const unsigned int corners =
      std::clamp(unsigned(std::lround(3.5 * std::sqrt(double(nodes)))), 3u, nodes - 1);
  const double radius = 1000;
  PlanarDrawing d;
  for (unsigned int i = 0; i < corners; ++i) {
    const double a = 2 * std::numbers::pi * i / corners;
    d.positions.push_back({radius * std::cos(a), radius * std::sin(a)});
    d.outerFace.push_back(i);
  }
  // Inside the circle inscribed in the polygon, with a margin.
  const double inner = 0.99 * radius * std::cos(std::numbers::pi / corners);
  std::vector<Point> points;
  while (points.size() < nodes - corners) {
    const Point q{random.symmetric(inner), random.symmetric(inner)};
    if (q.x * q.x + q.y * q.y < inner * inner) points.push_back(q);
  }
  const unsigned int strips = std::max(1u, unsigned(std::sqrt(double(points.size())) / 2));
  auto strip = [&](const Point& q) {
    return std::min(strips - 1, unsigned((q.y + inner) / (2 * inner) * strips));
  };
  std::sort(points.begin(), points.end(), [&](const Point& a, const Point& b) {
    const unsigned int sa = strip(a), sb = strip(b);
    if (sa != sb) return sa < sb;
    return sa % 2 == 0 ? a.x < b.x : a.x > b.x;
  });
  d.positions.insert(d.positions.end(), points.begin(), points.end());

  detail::Delaunay triangulation(d.positions, corners);
  std::vector<bool> dropped(d.positions.size(), false);
  for (unsigned int q = corners; q < d.positions.size(); ++q)
    dropped[q] = !triangulation.insert(q, random);
  d.edges = triangulation.edges();
  if (std::find(dropped.begin(), dropped.end(), true) != dropped.end())
    throw std::logic_error("a random point fell on an edge; try another seed");
  return d;
}

// The drawing with its nodes numbered in a random order, as a file written
// from a set of random points or from a hash table numbers them: neighbours
// in the drawing no longer come close in the order.
inline PlanarDrawing shuffled(const PlanarDrawing& d, uint32_t seed) {
  Random random(seed);
  std::vector<unsigned int> number(d.positions.size());
  for (unsigned int i = 0; i < number.size(); ++i) {
    const auto j = unsigned(random.unit() * (i + 1));
    number[i] = number[j];
    number[j] = i;
  }
  PlanarDrawing s;
  s.positions.resize(d.positions.size());
  for (size_t i = 0; i < number.size(); ++i)
    s.positions[number[i]] = d.positions[i];
  for (const auto& [a, b] : d.edges)
    s.edges.emplace_back(number[a], number[b]);
  for (const unsigned int n : d.outerFace)
    s.outerFace.push_back(number[n]);
  return s;
}

using Edges = std::vector<std::pair<unsigned int, unsigned int>>;

// The cycle through nodes first .. first + n - 1 in order.
inline Edges cycle(unsigned int n, unsigned int first = 0) {
  Edges e;
  for (unsigned int i = 0; i < n; ++i)
    e.emplace_back(first + i, first + (i + 1) % n);
  return e;
}

// Every two of nodes first .. first + n - 1 joined.
inline Edges complete(unsigned int n, unsigned int first = 0) {
  Edges e;
  for (unsigned int i = 0; i < n; ++i)
    for (unsigned int j = i + 1; j < n; ++j)
      e.emplace_back(first + i, first + j);
  return e;
}

inline Edges joined(Edges a, const Edges& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The families by name, for command lines: "grid" (jittered by 0.15),
// "grid-at-rest" (not jittered), "delaunay", "shuffled-delaunay", "wheel",
// "star"; nodes is rounded to the nearest square for the grids.
inline PlanarDrawing generate(const std::string& family, unsigned int nodes, uint32_t seed) {
  const unsigned int side = std::max(2u, unsigned(std::lround(std::sqrt(double(nodes)))));
  if (family == "grid") return triangulatedGrid(side, 0.15, seed);
  if (family == "grid-at-rest") return triangulatedGrid(side, 0, seed);
  if (family == "delaunay") return randomTriangulation(nodes, seed);
  if (family == "shuffled-delaunay") return shuffled(randomTriangulation(nodes, seed), seed);
  if (family == "wheel") return wheel(nodes);
  if (family == "star") return star(nodes);
  throw std::invalid_argument("unknown family \"" + family +
                              "\" (grid, grid-at-rest, delaunay, shuffled-delaunay, wheel, star)");
}

inline const std::vector<std::string>& families() {
  static const std::vector<std::string> names{
      "grid", "grid-at-rest", "delaunay", "shuffled-delaunay", "wheel", "star"};
  return names;
}

// The drawing as a graph: one node per position, in order, its position in
// "viewLayout" at z = 0, and one edge per pair, in order. The edge orders
// are left as the edges came, as when a graph is read from a file.
inline std::unique_ptr<vmr::Graph> toGraph(const PlanarDrawing& d) {
  std::unique_ptr<vmr::Graph> g(vmr::newGraph());
  vmr::LayoutProperty* layout = g->getProperty<vmr::LayoutProperty>("viewLayout");
  std::vector<vmr::node> nodes;
  nodes.reserve(d.positions.size());
  for (const Point& p : d.positions) {
    nodes.push_back(g->addNode());
    layout->setNodeValue(nodes.back(), vmr::Coord(float(p.x), float(p.y), 0.f));
  }
  for (const auto& [a, b] : d.edges)
    g->addEdge(nodes[a], nodes[b]);
  return g;
}

} // namespace graphgen

#endif
