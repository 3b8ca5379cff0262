// Triangle meshes of any size, from a few thousand faces to tens of millions,
// produced vertex by vertex and face by face so that a writer can stream them
// (bench/make-mesh) or a test can keep them (the agreement with CGAL):
//
// - disk: a height field over the unit disk, a grid of cells inside the
//   circle with its points jittered and each cell cut by a diagonal chosen at
//   random, lifted by a smooth bump; one border;
// - holes: the same disk with three round holes;
// - sphere: an icosahedron whose faces are cut into n x n triangles, pushed
//   onto a lumpy sphere; closed, genus 0.
//
// Faces are counter-clockwise seen from their front (the disk's +z, the
// sphere's outside); every vertex belongs to a face. The jitter and the
// diagonals come from a hash of the point and the seed, so the mesh is the
// same everywhere and each vertex can be made again when the faces need it.
#ifndef VELMOR_BENCH_MESH_SHAPES_H
#define VELMOR_BENCH_MESH_SHAPES_H

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

namespace meshgen {

enum class Shape { DISK, HOLES, SPHERE };

inline Shape shapeFromName(const std::string& name) {
  if (name == "disk") return Shape::DISK;
  if (name == "holes") return Shape::HOLES;
  if (name == "sphere") return Shape::SPHERE;
  throw std::invalid_argument("unknown shape: " + name + " (disk, holes, sphere)");
}

struct MeshSize {
  std::size_t vertices = 0;
  std::size_t faces = 0;
};

// Uniform in [-0.5, 0.5), from a point of the grid and the seed.
inline double hashedOffset(std::int64_t i, std::int64_t j, std::uint32_t seed, unsigned salt) {
  std::uint64_t h = std::uint64_t(i) * 0x9E3779B97F4A7C15ULL ^
                    std::uint64_t(j) * 0xC2B2AE3D27D4EB4FULL ^ (std::uint64_t(seed) << 32 | salt);
  h ^= h >> 33;
  h *= 0xFF51AFD7ED558CCDULL;
  h ^= h >> 33;
  h *= 0xC4CEB9FE1A85EC53ULL;
  h ^= h >> 33;
  return double(h >> 11) / 9007199254740992.0 - 0.5;
}

// The disk of unit radius as cells of side 1 / radius: a cell is in when
// its centre is inside the circle and outside the holes.
class DiskGrid {
public:
  DiskGrid(std::size_t faces, bool holes, std::uint32_t seed) : seed(seed) {
    if (holes) holeCircles = {{{0.45, 0.0, 0.2}, {-0.35, 0.4, 0.15}, {-0.3, -0.45, 0.17}}};
    double kept = 1;
    for (const Circle& c : holeCircles)
      kept -= c.r * c.r;
    radius = std::max(4.0, std::sqrt(double(faces) / 2 / std::numbers::pi / kept));
    half = std::int64_t(std::ceil(radius)) + 1;
    rowStart.assign(std::size_t(2 * half + 2), 0);
    for (std::int64_t j = -half; j <= half; ++j) {
      std::size_t used = 0;
      for (std::int64_t i = -half; i <= half; ++i)
        used += vertexUsed(i, j);
      rowStart[row(j) + 1] = rowStart[row(j)] + used;
    }
    for (std::int64_t j = -half; j < half; ++j)
      for (std::int64_t i = -half; i < half; ++i)
        size.faces += 2 * cellIn(i, j);
    size.vertices = rowStart.back();
  }

  template <class Sink> void vertices(Sink& sink) const {
    for (std::int64_t j = -half; j <= half; ++j)
      for (std::int64_t i = -half; i <= half; ++i)
        if (vertexUsed(i, j)) {
          const double x = (double(i) + 0.4 * hashedOffset(i, j, seed, 1)) / radius;
          const double y = (double(j) + 0.4 * hashedOffset(i, j, seed, 2)) / radius;
          sink.vertex(x, y, height(x, y));
        }
  }

  template <class Sink> void faces(Sink& sink) const {
    std::vector<std::uint32_t> below(std::size_t(2 * half + 1)), above(below.size());
    indexRow(-half, below);
    for (std::int64_t j = -half; j < half; ++j) {
      indexRow(j + 1, above);
      for (std::int64_t i = -half; i < half; ++i) {
        if (!cellIn(i, j)) continue;
        const std::size_t c = std::size_t(i + half);
        const std::uint32_t a = below[c], b = below[c + 1], d = above[c], e = above[c + 1];
        if (hashedOffset(i, j, seed, 3) < 0) {
          sink.face(a, b, e);
          sink.face(a, e, d);
        } else {
          sink.face(a, b, d);
          sink.face(b, e, d);
        }
      }
      std::swap(below, above);
    }
  }

  MeshSize size;

private:
  struct Circle {
    double x, y, r;
  };

  std::size_t row(std::int64_t j) const { return std::size_t(j + half); }

  // The circle's centre is off the grid's points, so that the border is not
  // symmetric and its length takes any value.
  bool cellIn(std::int64_t i, std::int64_t j) const {
    const double x = (double(i) + 0.19) / radius, y = (double(j) + 0.33) / radius;
    if (x * x + y * y >= 1) return false;
    return std::none_of(holeCircles.begin(), holeCircles.end(), [&](const Circle& c) {
      return (x - c.x) * (x - c.x) + (y - c.y) * (y - c.y) < c.r * c.r;
    });
  }

  bool vertexUsed(std::int64_t i, std::int64_t j) const {
    return cellIn(i - 1, j - 1) || cellIn(i, j - 1) || cellIn(i - 1, j) || cellIn(i, j);
  }

  void indexRow(std::int64_t j, std::vector<std::uint32_t>& index) const {
    std::uint32_t next = std::uint32_t(rowStart[row(j)]);
    for (std::int64_t i = -half; i <= half; ++i)
      index[std::size_t(i + half)] = vertexUsed(i, j) ? next++ : 0;
  }

  static double height(double x, double y) {
    return 0.3 * std::sin(2.1 * x + 0.3) * std::cos(1.7 * y) + 0.2 * (x * x - y * y);
  }

  std::uint32_t seed;
  std::vector<Circle> holeCircles;
  double radius = 0;
  std::int64_t half = 0;
  std::vector<std::size_t> rowStart;
};

// The icosahedron's 20 faces cut into n x n triangles each: vertex ids are
// the 12 corners, then each of the 30 edges' n - 1 inner points from its
// lower corner, then each face's inner points row by row.
class LumpySphere {
public:
  explicit LumpySphere(std::size_t faces)
      : n(std::max<std::size_t>(1, std::size_t(std::lround(std::sqrt(double(faces) / 20))))) {
    const double phi = (1 + std::sqrt(5.0)) / 2;
    for (const double s : {-1.0, 1.0})
      for (const double t : {-1.0, 1.0}) {
        corners.push_back({0, s, t * phi});
        corners.push_back({s, t * phi, 0});
        corners.push_back({t * phi, 0, s});
      }
    findFaces();
    size.vertices = 10 * n * n + 2;
    size.faces = 20 * n * n;
  }

  template <class Sink> void vertices(Sink& sink) const {
    for (const Point& c : corners)
      emit(sink, c);
    for (const std::array<std::uint32_t, 2>& e : edges)
      for (std::size_t t = 1; t < n; ++t)
        emit(sink, mix(corners[e[0]], corners[e[1]], double(t) / double(n)));
    for (const std::array<std::uint32_t, 3>& f : triangles)
      for (std::size_t j = 1; j + 1 < n; ++j)
        for (std::size_t i = 1; i + j < n; ++i)
          emit(sink, point(f, i, j));
  }

  template <class Sink> void faces(Sink& sink) const {
    for (std::size_t f = 0; f < triangles.size(); ++f)
      for (std::size_t j = 0; j < n; ++j)
        for (std::size_t i = 0; i + j < n; ++i) {
          sink.face(id(f, i, j), id(f, i + 1, j), id(f, i, j + 1));
          if (i + j + 1 < n) sink.face(id(f, i + 1, j), id(f, i + 1, j + 1), id(f, i, j + 1));
        }
  }

  MeshSize size;

private:
  struct Point {
    double x, y, z;
  };

  static Point mix(const Point& a, const Point& b, double t) {
    return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), a.z + t * (b.z - a.z)};
  }

  // Point (i, j) of face f: i steps towards its second corner, j towards
  // its third.
  Point point(const std::array<std::uint32_t, 3>& f, std::size_t i, std::size_t j) const {
    const Point &a = corners[f[0]], &b = corners[f[1]], &c = corners[f[2]];
    const double s = double(i) / double(n), t = double(j) / double(n);
    return {a.x + s * (b.x - a.x) + t * (c.x - a.x), a.y + s * (b.y - a.y) + t * (c.y - a.y),
            a.z + s * (b.z - a.z) + t * (c.z - a.z)};
  }

  template <class Sink> static void emit(Sink& sink, const Point& p) {
    const double length = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
    const double x = p.x / length, y = p.y / length, z = p.z / length;
    const double r = 1 + 0.12 * std::sin(3 * x + 0.5) * std::sin(2 * y + 1) * std::cos(2.5 * z);
    sink.vertex(r * x, r * y, r * z);
  }

  // The faces are the triples of corners at the edge length 2 from each
  // other, turned to face outwards; the edges are their sides.
  void findFaces() {
    const auto near = [&](std::uint32_t a, std::uint32_t b) {
      const Point &p = corners[a], &q = corners[b];
      const double d =
          (p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y) + (p.z - q.z) * (p.z - q.z);
      return std::abs(d - 4) < 1e-9;
    };
    for (std::uint32_t a = 0; a < 12; ++a)
      for (std::uint32_t b = a + 1; b < 12; ++b) {
        if (!near(a, b)) continue;
        edges.push_back({a, b});
        for (std::uint32_t c = b + 1; c < 12; ++c)
          if (near(a, c) && near(b, c)) triangles.push_back(outwards(a, b, c));
      }
  }

  std::array<std::uint32_t, 3> outwards(std::uint32_t a, std::uint32_t b, std::uint32_t c) const {
    const Point &p = corners[a], &q = corners[b], &r = corners[c];
    const Point u{q.x - p.x, q.y - p.y, q.z - p.z}, v{r.x - p.x, r.y - p.y, r.z - p.z};
    const Point normal{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
    const double out =
        normal.x * (p.x + q.x + r.x) + normal.y * (p.y + q.y + r.y) + normal.z * (p.z + q.z + r.z);
    return out > 0 ? std::array{a, b, c} : std::array{a, c, b};
  }

  // The id of the point t steps from corner p towards corner q.
  std::uint32_t edgePoint(std::uint32_t p, std::uint32_t q, std::size_t t) const {
    if (t == 0) return p;
    if (t == n) return q;
    const std::array<std::uint32_t, 2> key{std::min(p, q), std::max(p, q)};
    const std::size_t e = std::size_t(std::find(edges.begin(), edges.end(), key) - edges.begin());
    return std::uint32_t(12 + e * (n - 1) + (p < q ? t : n - t) - 1);
  }

  std::uint32_t id(std::size_t f, std::size_t i, std::size_t j) const {
    const std::array<std::uint32_t, 3>& c = triangles[f];
    if (j == 0) return edgePoint(c[0], c[1], i);
    if (i == 0) return edgePoint(c[0], c[2], j);
    if (i + j == n) return edgePoint(c[1], c[2], j);
    // Rows 1 .. j - 1 hold n - 2, n - 3, ... inner points.
    const std::size_t before = (j - 1) * (n - 2) - (j - 1) * (j - 2) / 2;
    return std::uint32_t(12 + 30 * (n - 1) + f * (n - 1) * (n - 2) / 2 + before + i - 1);
  }

  std::size_t n;
  std::vector<Point> corners;
  std::vector<std::array<std::uint32_t, 2>> edges;
  std::vector<std::array<std::uint32_t, 3>> triangles;
};

// Produces the mesh of shape with about the given number of faces into sink
// (sink.vertex(x, y, z) for every vertex, then sink.face(a, b, c)), after
// telling sink.size(MeshSize) how many of each there will be.
template <class Sink>
void generate(Shape shape, std::size_t faces, std::uint32_t seed, Sink& sink) {
  const auto run = [&](const auto& mesh) {
    sink.size(mesh.size);
    mesh.vertices(sink);
    mesh.faces(sink);
  };
  if (shape == Shape::SPHERE)
    run(LumpySphere(faces));
  else
    run(DiskGrid(faces, shape == Shape::HOLES, seed));
}

} // namespace meshgen

#endif
