#include "tutte/solvers/barycentricsystem.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <utility>

#include <velmor/BarycentricSolve.h>

#include "tutte/flat/denseindex.h"

namespace vmr::tutte {

namespace {

// The records of the layout's flat arrays, read in double precision, and
// the positions by dense index.
struct ArrayRecords {
  const FlatGraph& a;
  const vmr::FlatArray<vmr::Vec2d>& at;

  template <typename F> void forEachNeighbour(unsigned int i, F&& f) const {
    const int o = a.cpunode[i], d = a.cpugraph[o];
    for (int j = 1; j <= d; ++j)
      f(unsigned(a.cpugraph[o + j]), double(a.cpuweights[o + j]));
  }
  double x(unsigned int n) const { return at[n].x(); }
  double y(unsigned int n) const { return at[n].y(); }
};

// The records of a weighted graph given as arrays, positions x then y.
struct NeighbourRecords {
  const vmr::WeightedNeighbours& g;
  const std::vector<double>& xy;

  template <typename F> void forEachNeighbour(unsigned int i, F&& f) const {
    for (std::uint32_t e = g.start[i]; e < g.start[i + 1]; ++e)
      f(unsigned(g.neighbours[e]), g.weights[e]);
  }
  double x(unsigned int n) const { return xy[2 * size_t(n)]; }
  double y(unsigned int n) const { return xy[2 * size_t(n) + 1]; }
};

// The sum of node i's weights, in double precision.
template <typename Records> double weightSum(const Records& r, unsigned int i) {
  double sum = 0;
  r.forEachNeighbour(i, [&](unsigned int, double w) { sum += w; });
  return sum;
}

// Free nodes with a non-zero weight sum: the nodes that may be unknowns.
template <typename Records>
std::vector<bool> candidates(const Records& a, const std::vector<bool>& fixed) {
  std::vector<bool> c(fixed.size());
  for (unsigned int i = 0; i < fixed.size(); ++i)
    c[i] = !fixed[i] && weightSum(a, i) != 0;
  return c;
}

// For every node j, the candidates whose position depends on j's (an edge
// to j of non-zero weight in their record), by compressed lists.
struct Dependents {
  std::vector<unsigned int> start;
  std::vector<unsigned int> nodes;
};

template <typename Records>
Dependents dependents(const Records& a, const std::vector<bool>& candidate) {
  const unsigned int n = unsigned(candidate.size());
  Dependents deps;
  deps.start.assign(n + 1, 0);
  auto forEachDependency = [&](auto&& f) {
    for (unsigned int i = 0; i < n; ++i) {
      if (!candidate[i]) continue;
      a.forEachNeighbour(i, [&](unsigned int k, double w) {
        if (k != i && w != 0) f(i, k);
      });
    }
  };
  forEachDependency([&](unsigned int, unsigned int k) { ++deps.start[k + 1]; });
  for (unsigned int k = 0; k < n; ++k)
    deps.start[k + 1] += deps.start[k];
  deps.nodes.resize(deps.start[n]);
  std::vector<unsigned int> next(deps.start.begin(), deps.start.end() - 1);
  forEachDependency([&](unsigned int i, unsigned int k) { deps.nodes[next[k]++] = i; });
  return deps;
}

// The unknown number of every node, NO_INDEX for the nodes that keep their
// positions: a search from the fixed nodes back along the dependencies.
template <typename Records>
std::vector<unsigned int> numberUnknowns(const Records& a, const std::vector<bool>& fixed,
                                         std::vector<unsigned int>& solved) {
  const std::vector<bool> candidate = candidates(a, fixed);
  const Dependents deps = dependents(a, candidate);
  std::vector<bool> reached(fixed.begin(), fixed.end());
  std::vector<unsigned int> queue;
  for (unsigned int i = 0; i < fixed.size(); ++i)
    if (fixed[i]) queue.push_back(i);
  for (size_t q = 0; q < queue.size(); ++q)
    for (unsigned int e = deps.start[queue[q]]; e < deps.start[queue[q] + 1]; ++e) {
      const unsigned int i = deps.nodes[e];
      if (reached[i]) continue;
      reached[i] = true;
      queue.push_back(i);
    }
  std::vector<unsigned int> unknown(fixed.size(), NO_INDEX);
  for (unsigned int i = 0; i < fixed.size(); ++i)
    if (reached[i] && !fixed[i]) {
      unknown[i] = unsigned(solved.size());
      solved.push_back(i);
    }
  return unknown;
}

// The blocks whose weights span more than this are solved where they lie,
// only scaled.
constexpr double MOST_WEIGHT_RATIO_MOVED = 1e6;

// The root of k's block, halving the path to it.
unsigned int blockRoot(std::vector<unsigned int>& parent, unsigned int k) {
  while (parent[k] != k)
    k = parent[k] = parent[parent[k]];
  return k;
}

// The blocks of unknowns joined by the matrix's entries, either way, and
// each one's frame: about the mean of the fixed positions its rows take,
// weighted as they take them, in units of their spread (a power of two,
// which scales exactly). Each row sums to the weights of its fixed
// neighbours, so that moving and scaling those positions moves and scales
// the unknowns' alike: each block is solved in its frame, and the
// right-hand sides, w_ij p_j summed over each row's fixed neighbours j, are
// taken in it.
template <typename Records>
void solveInFrames(const Records& a, const std::vector<unsigned int>& unknown,
                   BarycentricSystem& s) {
  const CompressedRows& rows = s.matrix;
  const auto m = unsigned(rows.size());
  std::vector<unsigned int> parent(m);
  for (unsigned int k = 0; k < m; ++k)
    parent[k] = k;
  for (unsigned int k = 0; k < m; ++k)
    for (int e = rows.rowStart[k]; e < rows.rowStart[k + 1]; ++e) {
      const unsigned int r = blockRoot(parent, k);
      const unsigned int c = blockRoot(parent, unsigned(rows.columns[size_t(e)]));
      if (r != c) parent[std::max(r, c)] = std::min(r, c);
    }
  s.frameOf.assign(m, 0);
  s.frames.clear();
  for (unsigned int k = 0; k < m; ++k) {
    const unsigned int root = blockRoot(parent, k);
    if (root == k) {
      s.frameOf[k] = unsigned(s.frames.size());
      s.frames.emplace_back();
    } else {
      s.frameOf[k] = s.frameOf[root];
    }
  }
  // Calls f(frame, weight, x, y) for every fixed neighbour of every row.
  const auto forEachFixed = [&](auto&& f) {
    for (unsigned int k = 0; k < m; ++k) {
      const unsigned int i = s.solved[k];
      a.forEachNeighbour(i, [&](unsigned int n, double w) {
        if (n != i && unknown[n] == NO_INDEX) f(k, w, a.x(n), a.y(n));
      });
    }
  };
  // Moved, a block's rows carry the rounding of their diagonals times the
  // move: harmless where the weights are of one magnitude, not where a
  // heavy edge swallows the light ones in a diagonal's sum.
  std::vector<std::array<double, 2>> range(s.frames.size(), {HUGE_VAL, 0});
  for (unsigned int k = 0; k < m; ++k)
    a.forEachNeighbour(s.solved[k], [&](unsigned int, double w) {
      std::array<double, 2>& r = range[s.frameOf[k]];
      if (w != 0) r = {std::min(r[0], std::abs(w)), std::max(r[1], std::abs(w))};
    });
  std::vector<std::array<double, 3>> sums(s.frames.size(), {0, 0, 0});
  forEachFixed([&](unsigned int k, double w, double x, double y) {
    std::array<double, 3>& sum = sums[s.frameOf[k]];
    sum[0] += w * x;
    sum[1] += w * y;
    sum[2] += w;
  });
  std::vector<double> spread(s.frames.size(), 0.0);
  for (size_t f = 0; f < s.frames.size(); ++f) {
    const double x = sums[f][0] / sums[f][2], y = sums[f][1] / sums[f][2];
    const bool wellScaled = range[f][1] <= MOST_WEIGHT_RATIO_MOVED * range[f][0];
    if (std::isfinite(x) && std::isfinite(y) && wellScaled) s.frames[f] = {x, y, 1};
  }
  forEachFixed([&](unsigned int k, double, double x, double y) {
    const BarycentricSystem::Frame& f = s.frames[s.frameOf[k]];
    double& far = spread[s.frameOf[k]];
    far = std::max({far, std::abs(x - f.x), std::abs(y - f.y)});
  });
  for (size_t f = 0; f < s.frames.size(); ++f)
    if (spread[f] > 0 && std::isfinite(spread[f]))
      s.frames[f].scale = std::exp2(std::ceil(std::log2(spread[f])));
  s.rhs.assign(2 * size_t(m), 0.0);
  forEachFixed([&](unsigned int k, double w, double x, double y) {
    const BarycentricSystem::Frame& f = s.frames[s.frameOf[k]];
    s.rhs[k] += w * ((x - f.x) / f.scale);
    s.rhs[m + k] += w * ((y - f.y) / f.scale);
  });
}

// Row k: s_i on the diagonal less the weights of i's loops, -w_ij for every
// unknown neighbour j (parallel edges summed); the right-hand sides are the
// frames' (solveInFrames). True when no weight of an unknown is negative.
template <typename Records>
bool assemble(const Records& a, const std::vector<unsigned int>& unknown, BarycentricSystem& s) {
  bool nonNegative = true;
  const size_t m = s.solved.size();
  CompressedRows& rows = s.matrix;
  rows.rowStart.assign(1, 0);
  std::vector<std::pair<int, double>> row;
  for (size_t k = 0; k < m; ++k) {
    const unsigned int i = s.solved[k];
    double diagonal = 0;
    row.clear();
    a.forEachNeighbour(i, [&](unsigned int n, double w) {
      nonNegative = nonNegative && w >= 0;
      diagonal += w;
      if (n == i)
        diagonal -= w;
      else if (unknown[n] != NO_INDEX)
        row.emplace_back(int(unknown[n]), -w);
    });
    row.emplace_back(int(k), diagonal);
    std::sort(row.begin(), row.end(),
              [](const auto& p, const auto& q) { return p.first < q.first; });
    for (const auto& [column, value] : row) {
      if (int(rows.columns.size()) > rows.rowStart.back() && rows.columns.back() == column)
        rows.values.back() += value;
      else {
        rows.columns.push_back(column);
        rows.values.push_back(value);
      }
    }
    rows.rowStart.push_back(int(rows.columns.size()));
  }
  return nonNegative;
}

// Whether every off-diagonal entry equals its mirror.
bool isSymmetric(const CompressedRows& rows) {
  for (int r = 0; r < rows.size(); ++r)
    for (int e = rows.rowStart[r]; e < rows.rowStart[r + 1]; ++e) {
      const int c = rows.columns[e];
      if (c == r) continue;
      const auto first = rows.columns.begin() + rows.rowStart[c],
                 last = rows.columns.begin() + rows.rowStart[c + 1];
      const auto mirror = std::lower_bound(first, last, r);
      if (mirror == last || *mirror != r ||
          rows.values[size_t(mirror - rows.columns.begin())] != rows.values[e])
        return false;
    }
  return true;
}

// 1 / v, or 1 when v cannot scale anything.
double inverseOr1(double v) {
  return v > 0 && std::isfinite(v) ? 1 / v : 1;
}

template <typename Records>
BarycentricSystem systemOf(const Records& records, const std::vector<bool>& fixed) {
  BarycentricSystem s;
  const std::vector<unsigned int> unknown = numberUnknowns(records, fixed, s.solved);
  s.symmetricNonNegative = assemble(records, unknown, s) && isSymmetric(s.matrix);
  solveInFrames(records, unknown, s);
  s.unknownScale.assign(s.solved.size(), 1.0);
  return s;
}

} // namespace

BarycentricSystem barycentricSystem(const FlatGraph& a, const vmr::FlatArray<vmr::Vec2d>& at,
                                    const std::vector<bool>& fixed) {
  return systemOf(ArrayRecords{a, at}, fixed);
}

BarycentricSystem barycentricSystem(const vmr::WeightedNeighbours& graph,
                                    const std::vector<double>& xy, const std::vector<bool>& fixed) {
  return systemOf(NeighbourRecords{graph, xy}, fixed);
}

// Weights of 1e-45 or 3e38 on one node make pivots that differ by far more
// than double precision resolves, so that a sound system would look
// singular: the rows are scaled to entries about 1. A symmetric system is
// scaled on both sides by the square roots of its diagonal, D A D, to stay
// symmetric with a unit diagonal; any other by the largest entry of each row.
void scaleForFactorisation(BarycentricSystem& s) {
  CompressedRows& rows = s.matrix;
  const int m = rows.size();
  std::vector<double> rowScale(size_t(m), 1.0);
  for (int r = 0; r < m; ++r) {
    double size = 0;
    for (int e = rows.rowStart[r]; e < rows.rowStart[r + 1]; ++e)
      if (!s.symmetricNonNegative)
        size = std::max(size, std::abs(rows.values[e]));
      else if (rows.columns[e] == r)
        size = std::sqrt(rows.values[e]);
    rowScale[size_t(r)] = inverseOr1(size);
  }
  if (s.symmetricNonNegative) s.unknownScale = rowScale;
  for (int r = 0; r < m; ++r) {
    for (int e = rows.rowStart[r]; e < rows.rowStart[r + 1]; ++e)
      rows.values[e] *= rowScale[size_t(r)] * s.unknownScale[size_t(rows.columns[e])];
    s.rhs[size_t(r)] *= rowScale[size_t(r)];
    s.rhs[size_t(m) + size_t(r)] *= rowScale[size_t(r)];
  }
}

} // namespace vmr::tutte
