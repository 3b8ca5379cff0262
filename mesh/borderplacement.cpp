#include "mesh/borderplacement.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vmr::mesh {
namespace {

double distance(const Mesh& mesh, Index a, Index b) {
  const double* p = &mesh.points[3 * std::size_t(a)];
  const double* q = &mesh.points[3 * std::size_t(b)];
  return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
}

constexpr double SQUARE[5][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}};

// The point at fraction f of the square's perimeter from (0, 0).
void alongPerimeter(double f, double* uv) {
  const double at = 4 * f;
  const int side = std::min(int(at), 3);
  const double t = at - side;
  for (int d = 0; d < 2; ++d)
    uv[d] = SQUARE[side][d] + t * (SQUARE[side + 1][d] - SQUARE[side][d]);
}

// The loop position of the vertex nearest each quarter of the perimeter
// after the first, a tie going to the later vertex, which is the earlier one
// walking the loop the other way round: the corners do not depend on the
// direction the loop was walked in.
std::size_t nearestTo(const std::vector<double>& fractions, double quarter) {
  std::size_t best = 0;
  for (std::size_t k = 1; k + 1 < fractions.size(); ++k)
    if (std::abs(4 * fractions[k] - quarter) <= std::abs(4 * fractions[best] - quarter)) best = k;
  return best;
}

} // namespace

std::vector<double> loopFractions(const Mesh& mesh, const std::vector<Index>& loop,
                                  Spacing spacing) {
  const std::size_t n = loop.size();
  std::vector<double> f(n + 1, 0.0);
  for (std::size_t k = 0; k < n; ++k)
    f[k + 1] = f[k] + (spacing == Spacing::LENGTH ? distance(mesh, loop[k], loop[(k + 1) % n]) : 1);
  const double total = f[n];
  const bool even = !(total > 0 && std::isfinite(total));
  for (std::size_t k = 0; k <= n; ++k)
    f[k] = even ? double(k) / double(n) : f[k] / total;
  f[n] = 1;
  return f;
}

std::vector<double> onCircle(const std::vector<double>& fractions) {
  std::vector<double> uv;
  for (std::size_t k = 0; k + 1 < fractions.size(); ++k) {
    const double angle = 2 * std::numbers::pi * fractions[k];
    uv.insert(uv.end(), {std::cos(angle), std::sin(angle)});
  }
  return uv;
}

std::vector<double> onSquare(const std::vector<double>& fractions,
                             const std::vector<std::size_t>& corners) {
  const std::size_t n = fractions.size() - 1;
  std::vector<double> uv(2 * n);
  if (n < 4) {
    for (std::size_t k = 0; k < n; ++k)
      alongPerimeter(fractions[k], &uv[2 * k]);
    return uv;
  }
  if (corners.empty()) {
    // Every vertex at its fraction of the perimeter, and the vertex nearest
    // each corner moved onto it: the sides keep the border's own spacing.
    for (std::size_t k = 0; k < n; ++k)
      alongPerimeter(fractions[k], &uv[2 * k]);
    for (int s = 1; s < 4; ++s) {
      const std::size_t k = nearestTo(fractions, s);
      uv[2 * k] = SQUARE[s][0];
      uv[2 * k + 1] = SQUARE[s][1];
    }
    return uv;
  }
  std::vector<std::size_t> at = corners;
  at.push_back(n);
  for (std::size_t s = 0; s < 4; ++s) {
    const double from = fractions[at[s]], span = fractions[at[s + 1]] - from;
    const std::size_t steps = at[s + 1] - at[s];
    for (std::size_t k = at[s]; k < at[s + 1]; ++k) {
      const double t = span > 0 ? (fractions[k] - from) / span : double(k - at[s]) / double(steps);
      for (std::size_t d = 0; d < 2; ++d)
        uv[2 * k + d] = SQUARE[s][d] + t * (SQUARE[s + 1][d] - SQUARE[s][d]);
    }
  }
  return uv;
}

} // namespace vmr::mesh
