/*
 * Measures how a flat uv layout distorts a 3-D mesh, taking a polygon as the fan of triangles from
 * its first corner. A parallel loop fills per-face areas, signs and angle distortions and adds up
 * both total areas. The serial passes after it need those totals and signs: they list flipped and
 * zero-area faces and compare each face's share of the area. Means are weighted by 3-D area, so
 * small faces count for little.
 */
#include <velmor/mesh/MeshReport.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

namespace vmr::mesh {
namespace {

// How far rounding may take a 2-D cross product from its exact value: a few
// units in the last place of the products it subtracts.
constexpr double CROSS_ROUNDING = 4 * DBL_EPSILON;

// A face's signed area in uv, twice over, summed over the fan from its
// first corner, and the bound on its rounding.
struct SignedArea {
  double twice = 0;
  double rounding = 0;
};

// Counter-clockwise faces come out positive. The unit square (0,0), (1,0), (1,1), (0,1) has two
// fan triangles that add 1 each, so twice is 2.
SignedArea signedArea(const Mesh& mesh, const std::vector<double>& uv, std::size_t f) {
  SignedArea a;
  const Index* c = mesh.faceBegin(f);
  const double u0 = uv[2 * std::size_t(c[0])], v0 = uv[2 * std::size_t(c[0]) + 1];
  for (std::size_t k = 2; k < mesh.faceSize(f); ++k) {
    const double du1 = uv[2 * std::size_t(c[k - 1])] - u0,
                 dv1 = uv[2 * std::size_t(c[k - 1]) + 1] - v0;
    const double du2 = uv[2 * std::size_t(c[k])] - u0, dv2 = uv[2 * std::size_t(c[k]) + 1] - v0;
    a.twice += du1 * dv2 - dv1 * du2;
    a.rounding += CROSS_ROUNDING * (std::abs(du1 * dv2) + std::abs(dv1 * du2));
  }
  return a;
}

double angleBetween(const double* a, const double* b, int dimensions) {
  double dot = 0, aa = 0, bb = 0;
  for (int d = 0; d < dimensions; ++d) {
    dot += a[d] * b[d];
    aa += a[d] * a[d];
    bb += b[d] * b[d];
  }
  // By Lagrange's identity this is the squared length of the cross product, in 2-D as in 3-D.
  // Rounding can take it below 0 for nearly parallel vectors, and the square root would then be
  // NaN.
  const double cross2 = std::max(aa * bb - dot * dot, 0.0);
  // The angle is unsigned, from 0 to pi, so a mirrored triangle shows no angle distortion. A side
  // of no length gives 0.
  return std::atan2(std::sqrt(cross2), dot);
}

// The angle at corner a of the triangle abc, in 3-D or in uv.
double cornerAngle(const double* points, int dimensions, Index a, Index b, Index c) {
  double ab[3], ac[3];
  for (int d = 0; d < dimensions; ++d) {
    ab[d] = points[dimensions * std::size_t(b) + std::size_t(d)] -
            points[dimensions * std::size_t(a) + std::size_t(d)];
    ac[d] = points[dimensions * std::size_t(c) + std::size_t(d)] -
            points[dimensions * std::size_t(a) + std::size_t(d)];
  }
  return angleBetween(ab, ac, dimensions);
}

// max(r, 1 / r) - 1: 0 when the two agree, infinite when one is 0.
double ratioDistortion(double a, double b) {
  // Tested first so that two zeros agree. Otherwise 60 against 30 degrees gives 2 - 1 = 1,
  // whichever comes first.
  if (a == b) return 0;
  if (!(a > 0 && b > 0)) return std::numeric_limits<double>::infinity();
  return std::max(a / b, b / a) - 1;
}

// The worst corner of the face's fan triangles.
double angleDistortion(const Mesh& mesh, const std::vector<double>& uv, std::size_t f) {
  const Index* c = mesh.faceBegin(f);
  double worst = 0;
  for (std::size_t k = 2; k < mesh.faceSize(f); ++k) {
    const Index t[3] = {c[0], c[k - 1], c[k]};
    for (int i = 0; i < 3; ++i) {
      const Index a = t[i], b = t[(i + 1) % 3], d = t[(i + 2) % 3];
      worst = std::max(worst, ratioDistortion(cornerAngle(uv.data(), 2, a, b, d),
                                              cornerAngle(mesh.points.data(), 3, a, b, d)));
    }
  }
  return worst;
}

double area3(const Mesh& mesh, std::size_t f) {
  const Index* c = mesh.faceBegin(f);
  const double* p0 = &mesh.points[3 * std::size_t(c[0])];
  // The cross products are added as vectors before the length is taken, so in a flat concave face
  // the fan triangles that turn the other way subtract instead of adding.
  double n[3] = {0, 0, 0};
  for (std::size_t k = 2; k < mesh.faceSize(f); ++k) {
    const double* p1 = &mesh.points[3 * std::size_t(c[k - 1])];
    const double* p2 = &mesh.points[3 * std::size_t(c[k])];
    const double a[3] = {p1[0] - p0[0], p1[1] - p0[1], p1[2] - p0[2]};
    const double b[3] = {p2[0] - p0[0], p2[1] - p0[1], p2[2] - p0[2]};
    n[0] += a[1] * b[2] - a[2] * b[1];
    n[1] += a[2] * b[0] - a[0] * b[2];
    n[2] += a[0] * b[1] - a[1] * b[0];
  }
  return std::hypot(n[0], n[1], n[2]) / 2;
}

// Whether the loop turns left or goes straight at every vertex, within
// rounding, and turns once around.
bool isConvex(const std::vector<double>& uv, const std::vector<Index>& loop) {
  const std::size_t n = loop.size();
  double turning = 0;
  for (std::size_t k = 0; k < n; ++k) {
    const double* a = &uv[2 * std::size_t(loop[(k + n - 1) % n])];
    const double* b = &uv[2 * std::size_t(loop[k])];
    const double* c = &uv[2 * std::size_t(loop[(k + 1) % n])];
    const double e[2] = {b[0] - a[0], b[1] - a[1]}, g[2] = {c[0] - b[0], c[1] - b[1]};
    const double cross = e[0] * g[1] - e[1] * g[0];
    // Collinear border vertices have a cross product of 0 and pass; a right turn must exceed the
    // rounding bound to fail.
    if (cross < -CROSS_ROUNDING * (std::abs(e[0] * g[1]) + std::abs(e[1] * g[0]))) return false;
    turning += std::atan2(cross, e[0] * g[0] + e[1] * g[1]);
  }
  // Left turns alone are not enough: a pentagram makes only left turns, but they add up to 4 pi. A
  // square's four turns of pi / 2 give the 2 pi wanted, and an empty loop gives 0 and fails.
  return std::abs(turning - 2 * std::numbers::pi) < 1e-6;
}

void summarise(const std::vector<double>& values, const std::vector<double>& weights,
               Distortion& d) {
  double sum = 0, weight = 0;
  for (std::size_t f = 0; f < values.size(); ++f) {
    d.max = std::max(d.max, values[f]);
    // An infinite distortion still reaches the maximum, but would make the mean infinite too, so
    // it is left out of both sums.
    if (std::isfinite(values[f])) {
      sum += weights[f] * values[f];
      weight += weights[f];
    }
  }
  d.mean = weight > 0 ? sum / weight : 0;
}

} // namespace

MeshReport meshReport(const Mesh& mesh, const std::vector<double>& uv,
                      const std::vector<std::vector<Index>>& borders) {
  MeshReport r;
  const std::size_t count = mesh.faceCount();
  const auto faces = std::int64_t(count);
  std::vector<double> areas3(count), areasUv(count);
  std::vector<signed char> sign(count);
  r.faceAngleDistortion.resize(count);
  double total3 = 0, totalUv = 0;
#pragma omp parallel for schedule(static) reduction(+ : total3, totalUv)
  // Each pass writes only its own face's elements, and the totals go through the reduction, so the
  // threads need no lock.
  for (std::int64_t f = 0; f < faces; ++f) {
    const SignedArea a = signedArea(mesh, uv, std::size_t(f));
    // The bound is inclusive, so a face collapsed to one point, 0 against 0, counts as zero area
    // and not as flipped.
    sign[std::size_t(f)] = std::abs(a.twice) <= a.rounding ? 0 : a.twice < 0 ? -1 : 1;
    areasUv[std::size_t(f)] = std::abs(a.twice) / 2;
    areas3[std::size_t(f)] = area3(mesh, std::size_t(f));
    r.faceAngleDistortion[std::size_t(f)] = angleDistortion(mesh, uv, std::size_t(f));
    total3 += areas3[std::size_t(f)];
    totalUv += areasUv[std::size_t(f)];
  }
  // Done serially, since push_back on a shared vector is not thread-safe; both lists come out in
  // ascending face order.
  for (std::size_t f = 0; f < count; ++f)
    if (sign[f] < 0)
      r.flipped.push_back(Index(f));
    else if (sign[f] == 0)
      r.zeroArea.push_back(Index(f));
  r.flippedFaces = r.flipped.size();
  r.zeroAreaFaces = r.zeroArea.size();
  std::vector<double> areaDistortion(count);
  // Compares the face's share of the uv area with its share of the 3-D area, multiplied out so
  // that no total is divided by. With both totals 4, areas of 1 in uv and 2 in 3-D give 4 against
  // 8, a distortion of 1. Scaling the whole layout changes nothing.
  for (std::size_t f = 0; f < count; ++f)
    areaDistortion[f] = ratioDistortion(areasUv[f] * total3, areas3[f] * totalUv);
  summarise(r.faceAngleDistortion, areas3, r.angle);
  summarise(areaDistortion, areas3, r.area);
  r.borderConvex = std::all_of(borders.begin(), borders.end(),
                               [&](const std::vector<Index>& b) { return isConvex(uv, b); });
  return r;
}

} // namespace vmr::mesh
