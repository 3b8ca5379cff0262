#include "mesh/triangleweights.h"

#include <cmath>
#include <cstdint>

#include <omp.h>

namespace vmr::mesh {
namespace {

struct Vector3 {
  double x, y, z;
};

Vector3 minus(const double* a, const double* b) {
  return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}
double dot(const Vector3& a, const Vector3& b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}
double crossLength(const Vector3& a, const Vector3& b) {
  return std::hypot(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}
double length(const Vector3& a) {
  return std::hypot(a.x, a.y, a.z);
}

// Where each corner's two entries go: corner c of the triangles writes
// neighbours[slot[c]] (the next corner) and neighbours[slot[c] + 1] (the
// previous one); vertices' lists in the triangles' order.
std::vector<std::uint32_t> layOutLists(const SolveTriangles& t, WeightedNeighbours& g) {
  const std::size_t n = t.vertexCount();
  g.start.assign(n + 1, 0);
  for (const Index v : t.corners)
    g.start[v + 1] += 2;
  for (std::size_t v = 0; v < n; ++v)
    g.start[v + 1] += g.start[v];
  std::vector<std::uint32_t> next(g.start.begin(), g.start.end() - 1), slot(t.corners.size());
  for (std::size_t c = 0; c < t.corners.size(); ++c) {
    slot[c] = next[t.corners[c]];
    next[t.corners[c]] += 2;
  }
  g.neighbours.resize(g.start[n]);
  g.weights.resize(g.start[n]);
  return slot;
}

// The weights of one triangle's corners, towards the next corner and the
// previous one, corner by corner.
struct CornerWeights {
  double next[3];
  double previous[3];
};

CornerWeights weighTriangle(const double* p[3], Weights kind) {
  CornerWeights w{};
  Vector3 toNext[3], toPrevious[3];
  for (int i = 0; i < 3; ++i) {
    toNext[i] = minus(p[(i + 1) % 3], p[i]);
    toPrevious[i] = minus(p[(i + 2) % 3], p[i]);
  }
  const double area2 = crossLength(toNext[0], toPrevious[0]);
  for (int i = 0; i < 3; ++i)
    switch (kind) {
    case Weights::UNIFORM:
    case Weights::GIVEN:
      w.next[i] = w.previous[i] = 0.5;
      break;
    case Weights::MEAN_VALUE: {
      // tan(a/2) = |u x v| / (|u| |v| + u . v), exact to rounding for any
      // angle below pi.
      const double lu = length(toNext[i]), lv = length(toPrevious[i]);
      const double tanHalf = area2 / (lu * lv + dot(toNext[i], toPrevious[i]));
      w.next[i] = tanHalf / lu;
      w.previous[i] = tanHalf / lv;
      break;
    }
    case Weights::COTANGENT: {
      // The edge to the next corner faces the previous corner's angle.
      const int facingNext = (i + 2) % 3, facingPrevious = (i + 1) % 3;
      w.next[i] = dot(toNext[facingNext], toPrevious[facingNext]) / area2 / 2;
      w.previous[i] = dot(toNext[facingPrevious], toPrevious[facingPrevious]) / area2 / 2;
      break;
    }
    }
  return w;
}

} // namespace

WeightedNeighbours triangleWeights(const SolveTriangles& t, Weights kind, unsigned int threads) {
  WeightedNeighbours g;
  const std::vector<std::uint32_t> slot = layOutLists(t, g);
  const auto triangles = std::int64_t(t.triangleCount());
  const int team = threads > 0 ? int(threads) : omp_get_max_threads();
#pragma omp parallel for num_threads(team) schedule(static)
  for (std::int64_t f = 0; f < triangles; ++f) {
    const Index* c = t.corners.data() + 3 * f;
    const double* p[3] = {&t.points[3 * std::size_t(c[0])], &t.points[3 * std::size_t(c[1])],
                          &t.points[3 * std::size_t(c[2])]};
    CornerWeights w = weighTriangle(p, kind);
    if (std::size_t(f) >= t.faceTriangles && kind != Weights::UNIFORM &&
        crossLength(minus(p[1], p[0]), minus(p[2], p[0])) == 0)
      w = CornerWeights{};
    for (int i = 0; i < 3; ++i) {
      const std::uint32_t s = slot[3 * std::size_t(f) + std::size_t(i)];
      g.neighbours[s] = c[(i + 1) % 3];
      g.weights[s] = w.next[i];
      g.neighbours[s + 1] = c[(i + 2) % 3];
      g.weights[s + 1] = w.previous[i];
    }
  }
  return g;
}

} // namespace vmr::mesh
