// Small meshes built in code: flat disks, rings, closed solids and tori.
#ifndef VELMOR_TESTS_MESHSAMPLES_H
#define VELMOR_TESTS_MESHSAMPLES_H

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include <velmor/mesh/Mesh.h>

namespace samples {

using vmr::mesh::Index;
using vmr::mesh::Mesh;

inline void addPoint(Mesh& m, double x, double y, double z) {
  m.points.insert(m.points.end(), {x, y, z});
}

// n x n unit squares in the xy-plane, vertex (i, j) at (i, j, 0) numbered
// j * (n + 1) + i, each square two triangles counter-clockwise seen from +z
// (clockwise when flipped).
inline Mesh grid(Index n, bool flipped = false) {
  Mesh m;
  for (Index j = 0; j <= n; ++j)
    for (Index i = 0; i <= n; ++i)
      addPoint(m, i, j, 0);
  const auto add = [&](Index a, Index b, Index c) {
    if (flipped)
      m.addFace({a, c, b});
    else
      m.addFace({a, b, c});
  };
  for (Index j = 0; j < n; ++j)
    for (Index i = 0; i < n; ++i) {
      const Index v = j * (n + 1) + i;
      add(v, v + 1, v + n + 2);
      add(v, v + n + 2, v + n + 1);
    }
  return m;
}

// The flat ring between outer vertices on a circle of radius 10 (numbered
// first, counter-clockwise) and inner ones on a circle of radius 1, faces
// counter-clockwise seen from +z.
inline Mesh ring(Index outer, Index inner) {
  Mesh m;
  const double turn = 2 * std::numbers::pi;
  for (Index k = 0; k < outer; ++k)
    addPoint(m, 10 * std::cos(turn * k / outer), 10 * std::sin(turn * k / outer), 0);
  // Half a step on, so that no inner vertex shares an outer one's angle.
  for (Index k = 0; k < inner; ++k)
    addPoint(m, std::cos(turn * (k + 0.5) / inner), std::sin(turn * (k + 0.5) / inner), 0);
  Index o = 0, i = 0;
  while (o < outer || i < inner) {
    const double nextOuter = double(o + 1) / outer, nextInner = (i + 1.5) / inner;
    if (i == inner || (o < outer && nextOuter < nextInner)) {
      m.addFace({o, (o + 1) % outer, outer + i % inner});
      ++o;
    } else {
      m.addFace({outer + (i + 1) % inner, outer + i % inner, o % outer});
      ++i;
    }
  }
  return m;
}

// The convex hull of points in general position (no four on a face's
// plane), each face turned outwards: the faces are the triples with every
// other point strictly on one side.
inline Mesh convexHull(const std::vector<std::array<double, 3>>& points) {
  Mesh m;
  for (const auto& p : points)
    addPoint(m, p[0], p[1], p[2]);
  const Index n = Index(points.size());
  const auto side = [&](Index a, Index b, Index c, Index d) {
    const auto& p = points[a];
    double u[3], v[3], w[3];
    for (int k = 0; k < 3; ++k) {
      u[k] = points[b][k] - p[k];
      v[k] = points[c][k] - p[k];
      w[k] = points[d][k] - p[k];
    }
    return (u[1] * v[2] - u[2] * v[1]) * w[0] + (u[2] * v[0] - u[0] * v[2]) * w[1] +
           (u[0] * v[1] - u[1] * v[0]) * w[2];
  };
  for (Index a = 0; a < n; ++a)
    for (Index b = a + 1; b < n; ++b)
      for (Index c = b + 1; c < n; ++c) {
        int below = 0, above = 0;
        for (Index d = 0; d < n; ++d) {
          if (d == a || d == b || d == c) continue;
          const double s = side(a, b, c, d);
          below += s < -1e-9;
          above += s > 1e-9;
        }
        if (above == 0 && below == int(n) - 3) m.addFace({a, b, c});
        if (below == 0 && above == int(n) - 3) m.addFace({a, c, b});
      }
  return m;
}

inline Mesh tetrahedron() {
  return convexHull({{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}}});
}

inline Mesh octahedron() {
  return convexHull({{{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}}});
}

inline Mesh icosahedron() {
  const double g = std::numbers::phi;
  std::vector<std::array<double, 3>> points;
  for (const double a : {-1.0, 1.0})
    for (const double b : {-g, g}) {
      points.push_back({0, a, b});
      points.push_back({a, b, 0});
      points.push_back({b, 0, a});
    }
  return convexHull(points);
}

// Two triangles on the same three vertices, back to back: the smallest
// closed surface.
inline Mesh pillow() {
  Mesh m;
  addPoint(m, 0, 0, 0);
  addPoint(m, 1, 0, 0);
  addPoint(m, 0, 1, 0);
  m.addFace({0, 1, 2});
  m.addFace({0, 2, 1});
  return m;
}

// A torus of n x k vertices around the z-axis, vertex (i, j) numbered
// i * k + j, each square two triangles turned outwards.
inline Mesh torus(Index n, Index k) {
  Mesh m;
  const double turn = 2 * std::numbers::pi;
  for (Index i = 0; i < n; ++i)
    for (Index j = 0; j < k; ++j) {
      const double u = turn * i / n, v = turn * j / k;
      addPoint(m, (3 + std::cos(v)) * std::cos(u), (3 + std::cos(v)) * std::sin(u), std::sin(v));
    }
  for (Index i = 0; i < n; ++i)
    for (Index j = 0; j < k; ++j) {
      const Index a = i * k + j, b = ((i + 1) % n) * k + j, c = ((i + 1) % n) * k + (j + 1) % k,
                  d = i * k + (j + 1) % k;
      m.addFace({a, b, c});
      m.addFace({a, c, d});
    }
  return m;
}

// m with its last face taken out.
inline Mesh withoutLastFace(Mesh m) {
  m.faceStart.pop_back();
  m.corners.resize(m.faceStart.back());
  return m;
}

// b's vertices and faces after a's.
inline Mesh joined(Mesh a, const Mesh& b) {
  const Index offset = Index(a.vertexCount()), base = a.faceStart.back();
  a.points.insert(a.points.end(), b.points.begin(), b.points.end());
  for (const Index c : b.corners)
    a.corners.push_back(c + offset);
  for (std::size_t f = 1; f < b.faceStart.size(); ++f)
    a.faceStart.push_back(b.faceStart[f] + base);
  return a;
}

} // namespace samples

#endif
