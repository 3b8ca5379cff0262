/*
 * Builds a multigrid preconditioner from a sparse matrix and applies it to two interleaved columns
 * at once, row i's pair sitting at 2i and 2i + 1. The constructor groups strongly coupled rows
 * into aggregates, derives interpolation and restriction from them, and multiplies out a smaller
 * matrix, level after level, until a dense LU can take the last. precondition then runs one
 * V-cycle: residuals go down, corrections come back up. The levels own the work vectors, so one
 * hierarchy serves one call at a time, and only after a construction that reached its end with ok
 * true.
 */
#include "tutte/solvers/aggregation.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <utility>

namespace vmr::tutte {

namespace {

// Rows from which a pass over a matrix or a vector is shared by threads.
constexpr int PARALLEL_ROWS = 8192;
// Neighbour j is strong for i when a_ij^2 > STRONG^2 |a_ii a_jj|.
constexpr double STRONG = 0.08;
// The coarsest level, solved by a dense LU, has at most this many rows.
constexpr int COARSEST = 500;
// A level that keeps more than this fraction of its rows is not coarsening.
constexpr double STALLED = 0.9;
// The interpolation's Jacobi step, over the bound on the spectral radius of
// D^-1 A; and the smoother's.
constexpr double INTERPOLATION_DAMPING = 4.0 / 3.0;
// Must stay below 2: the eigenvalues of D^-1 A are at most the radius bound, so on a symmetric
// positive definite matrix each error component is multiplied by a factor between 1 - 4/3 = -1/3
// and 1, and none grows.
constexpr double SMOOTHER_DAMPING = 4.0 / 3.0;

// The diagonal entry of each row, 0 where there is none.
std::vector<double> diagonal(const SparseRows& a) {
  std::vector<double> d(size_t(a.rows()), 0.0);
  // Repeated entries on the diagonal add up, as they do in the matrix products.
  for (int i = 0; i < a.rows(); ++i)
    for (int e = a.rowStart[size_t(i)]; e < a.rowStart[size_t(i) + 1]; ++e)
      if (a.columns[size_t(e)] == i) d[size_t(i)] += a.values[size_t(e)];
  return d;
}

// Gershgorin's bound on the spectral radius of D^-1 A.
double radiusBound(const SparseRows& a, const std::vector<double>& d) {
  double most = 0;
  // The diagonal entry counts in the sum, so a row 4, -1, -1, -1, -1 gives 8 / 4 = 2. The division
  // needs positive diagonals, which coarsen() checks before it calls this.
  for (int i = 0; i < a.rows(); ++i) {
    double sum = 0;
    for (int e = a.rowStart[size_t(i)]; e < a.rowStart[size_t(i) + 1]; ++e)
      sum += std::abs(a.values[size_t(e)]);
    most = std::max(most, sum / d[size_t(i)]);
  }
  return most;
}

bool strong(const SparseRows& a, const std::vector<double>& d, int i, int e) {
  const int j = a.columns[size_t(e)];
  const double v = a.values[size_t(e)];
  return j != i && v * v > STRONG * STRONG * std::abs(d[size_t(i)] * d[size_t(j)]);
}

// The aggregate of each row, and their number: a row whose strong
// neighbours are all free starts one with them; a row left over joins the
// aggregate of a strong neighbour that the first pass placed, or, with none,
// starts one with its free strong neighbours.
int aggregate(const SparseRows& a, const std::vector<double>& d, std::vector<int>& of) {
  const int n = a.rows();
  of.assign(size_t(n), -1);
  int count = 0;
  for (int i = 0; i < n; ++i) {
    if (of[size_t(i)] >= 0) continue;
    bool free = true;
    // A row with no strong neighbour passes this test too and becomes an aggregate of its own.
    for (int e = a.rowStart[size_t(i)]; e < a.rowStart[size_t(i) + 1] && free; ++e)
      free = !strong(a, d, i, e) || of[size_t(a.columns[size_t(e)])] < 0;
    if (!free) continue;
    of[size_t(i)] = count;
    for (int e = a.rowStart[size_t(i)]; e < a.rowStart[size_t(i) + 1]; ++e)
      if (strong(a, d, i, e)) of[size_t(a.columns[size_t(e)])] = count;
    ++count;
  }
  // The second pass looks up neighbours in this copy, not in the array it changes. Otherwise a row
  // that has just joined would draw in its own neighbours, and an aggregate could grow into a long
  // chain.
  const std::vector<int> first = of;
  for (int i = 0; i < n; ++i) {
    if (of[size_t(i)] >= 0) continue;
    for (int e = a.rowStart[size_t(i)]; e < a.rowStart[size_t(i) + 1]; ++e)
      if (strong(a, d, i, e) && first[size_t(a.columns[size_t(e)])] >= 0) {
        of[size_t(i)] = first[size_t(a.columns[size_t(e)])];
        break;
      }
    if (of[size_t(i)] >= 0) continue;
    of[size_t(i)] = count;
    for (int e = a.rowStart[size_t(i)]; e < a.rowStart[size_t(i) + 1]; ++e)
      if (strong(a, d, i, e) && of[size_t(a.columns[size_t(e)])] < 0)
        of[size_t(a.columns[size_t(e)])] = count;
    ++count;
  }
  return count;
}

// P = (I - w D^-1 A) P0, P0 the aggregates' indicator.
SparseRows interpolation(const SparseRows& a, const std::vector<double>& d,
                         const std::vector<int>& of, int aggregates, double w) {
  const int n = a.rows();
  // Row i has at most its entries in a and its own aggregate: filled in
  // place at a.rowStart[i] + i, then packed.
  std::vector<int> wideColumns(a.columns.size() + size_t(n));
  std::vector<double> wideValues(wideColumns.size());
  std::vector<int> count(static_cast<size_t>(n));
#pragma omp parallel for schedule(static) if (n >= PARALLEL_ROWS)
  for (int i = 0; i < n; ++i) {
    // Each row gets one slot more than its entries, so threads never write to the same place. If
    // rows 0 and 1 have 3 and 2 entries, row 0 owns slots 0 to 3, row 1 slots 4 to 6, and row 2
    // starts at 5 + 2 = 7.
    const size_t from = size_t(a.rowStart[size_t(i)]) + size_t(i);
    int k = 0;
    const auto add = [&](int column, double value) {
      // Several neighbours often share an aggregate, so their contributions merge into one entry;
      // a linear search will do because k never exceeds the row's entries plus one.
      for (int m = 0; m < k; ++m)
        if (wideColumns[from + size_t(m)] == column) {
          wideValues[from + size_t(m)] += value;
          return;
        }
      wideColumns[from + size_t(k)] = column;
      wideValues[from + size_t(k)] = value;
      ++k;
    };
    add(of[size_t(i)], 1.0);
    // For a row 4, -1, -1, -1, -1 and radius 2, w is 2/3 and scale -1/6: the row's own aggregate
    // gets 1 - 4/6 = 1/3 and each neighbour's gets 1/6. The weights add up to 1, as they do for
    // any row whose entries sum to zero, so a constant is interpolated exactly.
    const double scale = -w / d[size_t(i)];
    for (int e = a.rowStart[size_t(i)]; e < a.rowStart[size_t(i) + 1]; ++e)
      add(of[size_t(a.columns[size_t(e)])], scale * a.values[size_t(e)]);
    count[size_t(i)] = k;
  }
  SparseRows p;
  p.columnCount = aggregates;
  p.rowStart.resize(size_t(n) + 1);
  for (int i = 0; i < n; ++i)
    p.rowStart[size_t(i) + 1] = p.rowStart[size_t(i)] + count[size_t(i)];
  p.columns.resize(size_t(p.rowStart.back()));
  p.values.resize(p.columns.size());
#pragma omp parallel for schedule(static) if (n >= PARALLEL_ROWS)
  for (int i = 0; i < n; ++i) {
    const size_t from = size_t(a.rowStart[size_t(i)]) + size_t(i);
    const size_t to = size_t(p.rowStart[size_t(i)]);
    std::copy_n(wideColumns.begin() + long(from), count[size_t(i)], p.columns.begin() + long(to));
    std::copy_n(wideValues.begin() + long(from), count[size_t(i)], p.values.begin() + long(to));
  }
  return p;
}

SparseRows transpose(const SparseRows& a) {
  SparseRows t;
  t.columnCount = a.rows();
  t.rowStart.assign(size_t(a.columnCount) + 1, 0);
  // Counts go one slot late, so that the running sum below turns them into row starts.
  for (const int j : a.columns)
    ++t.rowStart[size_t(j) + 1];
  for (size_t j = 0; j < size_t(a.columnCount); ++j)
    t.rowStart[j + 1] += t.rowStart[j];
  t.columns.resize(a.columns.size());
  t.values.resize(a.values.size());
  // The write positions advance in a copy, which leaves the row starts intact. Rows are visited in
  // ascending order, so the columns of each transposed row come out sorted.
  std::vector<int> next(t.rowStart.begin(), t.rowStart.end() - 1);
  for (int i = 0; i < a.rows(); ++i)
    for (int e = a.rowStart[size_t(i)]; e < a.rowStart[size_t(i) + 1]; ++e) {
      const size_t at = size_t(next[size_t(a.columns[size_t(e)])]++);
      t.columns[at] = i;
      t.values[at] = a.values[size_t(e)];
    }
  return t;
}

// a b, row by row, each row's columns in the order they are met.
SparseRows product(const SparseRows& a, const SparseRows& b) {
  const int n = a.rows();
  SparseRows c;
  c.columnCount = b.columnCount;
  c.rowStart.assign(size_t(n) + 1, 0);
#pragma omp parallel if (n >= PARALLEL_ROWS)
  {
    // Marking a column with the row number means nothing has to be cleared between rows. This pass
    // only counts, because the second needs every row's start before threads can fill rows
    // independently.
    std::vector<int> seen(size_t(b.columnCount), -1);
#pragma omp for schedule(static)
    for (int i = 0; i < n; ++i) {
      int k = 0;
      for (int e = a.rowStart[size_t(i)]; e < a.rowStart[size_t(i) + 1]; ++e) {
        const int m = a.columns[size_t(e)];
        for (int f = b.rowStart[size_t(m)]; f < b.rowStart[size_t(m) + 1]; ++f)
          if (seen[size_t(b.columns[size_t(f)])] != i) {
            seen[size_t(b.columns[size_t(f)])] = i;
            ++k;
          }
      }
      c.rowStart[size_t(i) + 1] = k;
    }
  }
  for (size_t i = 0; i < size_t(n); ++i)
    c.rowStart[i + 1] += c.rowStart[i];
  c.columns.resize(size_t(c.rowStart.back()));
  c.values.resize(c.columns.size());
#pragma omp parallel if (n >= PARALLEL_ROWS)
  {
    // Where each column went in the row in hand: before the row's start
    // when it is not there yet, since a thread takes its rows in order.
    std::vector<int> at(size_t(b.columnCount), -1);
#pragma omp for schedule(static)
    for (int i = 0; i < n; ++i) {
      // If this row starts at 10, a column whose recorded place is 7 belongs to an earlier row and
      // gets a new slot, while one at 12 is already in this row and is added to.
      const int start = c.rowStart[size_t(i)];
      int next = start;
      for (int e = a.rowStart[size_t(i)]; e < a.rowStart[size_t(i) + 1]; ++e) {
        const int m = a.columns[size_t(e)];
        const double v = a.values[size_t(e)];
        for (int f = b.rowStart[size_t(m)]; f < b.rowStart[size_t(m) + 1]; ++f) {
          const int j = b.columns[size_t(f)];
          if (at[size_t(j)] < start) {
            at[size_t(j)] = next;
            c.columns[size_t(next)] = j;
            c.values[size_t(next++)] = v * b.values[size_t(f)];
          } else {
            c.values[size_t(at[size_t(j)])] += v * b.values[size_t(f)];
          }
        }
      }
    }
  }
  return c;
}

SparseRows fromCompressed(CompressedRows& a) {
  SparseRows s;
  s.columnCount = a.size();
  s.rowStart = std::move(a.rowStart);
  s.columns = std::move(a.columns);
  s.values = std::move(a.values);
  // Moved-from vectors are left in an unspecified state, so the caller's matrix is reset to a
  // fresh one; its contents are gone after this.
  a = CompressedRows();
  return s;
}

// y = b - a x.
void residual(const SparseRows& a, const ColumnPair& b, const ColumnPair& x, ColumnPair& y) {
  const int n = a.rows();
#pragma omp parallel for schedule(static) if (n >= PARALLEL_ROWS)
  // The result must not share storage with x, since other rows, perhaps on other threads, still
  // read x while this one is written.
  for (int i = 0; i < n; ++i) {
    double s0 = b[2 * size_t(i)], s1 = b[2 * size_t(i) + 1];
    for (int e = a.rowStart[size_t(i)]; e < a.rowStart[size_t(i) + 1]; ++e) {
      const size_t j = size_t(a.columns[size_t(e)]);
      s0 -= a.values[size_t(e)] * x[2 * j];
      s1 -= a.values[size_t(e)] * x[2 * j + 1];
    }
    y[2 * size_t(i)] = s0;
    y[2 * size_t(i) + 1] = s1;
  }
}

// y += a x, or y = a x when adding is false.
void accumulate(const SparseRows& a, const ColumnPair& x, ColumnPair& y, bool adding) {
  const int n = a.rows();
#pragma omp parallel for schedule(static) if (n >= PARALLEL_ROWS)
  for (int i = 0; i < n; ++i) {
    // Without adding, the old contents are never read, so stale values from an earlier cycle do no
    // harm.
    double s0 = adding ? y[2 * size_t(i)] : 0.0;
    double s1 = adding ? y[2 * size_t(i) + 1] : 0.0;
    for (int e = a.rowStart[size_t(i)]; e < a.rowStart[size_t(i) + 1]; ++e) {
      const size_t j = size_t(a.columns[size_t(e)]);
      s0 += a.values[size_t(e)] * x[2 * j];
      s1 += a.values[size_t(e)] * x[2 * j + 1];
    }
    y[2 * size_t(i)] = s0;
    y[2 * size_t(i) + 1] = s1;
  }
}

// x = x + s t, s one value per row.
void smooth(const std::vector<double>& s, const ColumnPair& t, ColumnPair& x) {
  const long n = long(s.size());
#pragma omp parallel for schedule(static) if (n >= PARALLEL_ROWS)
  for (long i = 0; i < n; ++i) {
    x[2 * size_t(i)] += s[size_t(i)] * t[2 * size_t(i)];
    x[2 * size_t(i) + 1] += s[size_t(i)] * t[2 * size_t(i) + 1];
  }
}

} // namespace

// The result must already have two values per row of the matrix, as nothing here resizes it, and
// must be a different vector from x.
void multiply(const SparseRows& a, const ColumnPair& x, ColumnPair& y) {
  accumulate(a, x, y, false);
}

AggregationHierarchy::AggregationHierarchy(CompressedRows& a) {
  levels.emplace_back();
  levels.back().a = fromCompressed(a);
  // A matrix of at most 500 rows skips the loop and is solved directly on a single level.
  while (levels.back().a.rows() > COARSEST) {
    // The coarse matrix is built outside the list because adding a level may move the existing
    // ones, which would invalidate the reference coarsen() works on.
    SparseRows coarse;
    // This exit comes before the work vectors are sized and the LU is made, so the hierarchy
    // cannot run a cycle.
    if (!coarsen(levels.back(), coarse)) return;
    levels.emplace_back();
    levels.back().a = std::move(coarse);
  }
  for (Level& l : levels) {
    const size_t n = size_t(l.a.rows());
    l.b.assign(2 * n, 0.0);
    l.x.assign(2 * n, 0.0);
    l.t.assign(2 * n, 0.0);
  }
  ok = factoriseCoarsest();
}

bool AggregationHierarchy::coarsen(Level& fine, SparseRows& coarse) {
  const SparseRows& a = fine.a;
  const std::vector<double> d = diagonal(a);
  // Written so that a NaN fails as well. The radius bound, the smoother and the interpolation all
  // divide by these entries.
  if (!std::all_of(d.begin(), d.end(), [](double v) { return v > 0; })) return false;
  const double radius = radiusBound(a, d);
  fine.smoothing.resize(d.size());
  for (size_t i = 0; i < d.size(); ++i)
    fine.smoothing[i] = SMOOTHER_DAMPING / (radius * d[i]);
  std::vector<int> of;
  const int aggregates = aggregate(a, d, of);
  // From 1000 rows, 900 aggregates still pass and 901 do not. Besides avoiding levels that cost
  // much and gain little, this makes every level smaller than the last, so the constructor's loop
  // ends.
  if (aggregates == 0 || double(aggregates) > STALLED * a.rows()) return false;
  fine.p = interpolation(a, d, of, aggregates, INTERPOLATION_DAMPING / radius);
  // Restriction is the transpose of interpolation, so a symmetric matrix stays symmetric on the
  // coarser level, apart from rounding.
  fine.r = transpose(fine.p);
  coarse = product(fine.r, product(a, fine.p));
  return true;
}

bool AggregationHierarchy::factoriseCoarsest() {
  const SparseRows& a = levels.back().a;
  const int n = a.rows();
  lu.assign(size_t(n) * size_t(n), 0.0);
  pivots.resize(size_t(n));
  double largest = 0;
  for (int i = 0; i < n; ++i)
    for (int e = a.rowStart[size_t(i)]; e < a.rowStart[size_t(i) + 1]; ++e) {
      lu[size_t(i) * size_t(n) + size_t(a.columns[size_t(e)])] += a.values[size_t(e)];
      largest = std::max(largest, std::abs(a.values[size_t(e)]));
    }
  const auto at = [&](int r, int c) -> double& { return lu[size_t(r) * size_t(n) + size_t(c)]; };
  for (int k = 0; k < n; ++k) {
    int best = k;
    for (int r = k + 1; r < n; ++r)
      if (std::abs(at(r, k)) > std::abs(at(best, k))) best = r;
    pivots[size_t(k)] = best;
    // The limit scales with the matrix: for 500 rows it is about 1.1e-13 of the largest entry. The
    // negated test also rejects a NaN pivot and an all-zero matrix, where both sides are 0.
    if (!(std::abs(at(best, k)) > n * DBL_EPSILON * largest)) return false;
    // Whole rows are swapped, including the multipliers already stored left of column k. That lets
    // solveCoarsest() apply all the swaps first and then substitute.
    if (best != k)
      for (int c = 0; c < n; ++c)
        std::swap(at(k, c), at(best, c));
    const double inverse = 1.0 / at(k, k);
    for (int r = k + 1; r < n; ++r) {
      const double f = at(r, k) * inverse;
      // The multiplier takes the place of the entry it eliminates; the lower factor's diagonal of
      // ones is implied and not stored.
      at(r, k) = f;
      if (f == 0) continue;
      for (int c = k + 1; c < n; ++c)
        at(r, c) -= f * at(k, c);
    }
  }
  return true;
}

void AggregationHierarchy::solveCoarsest(ColumnPair& x) const {
  const int n = int(pivots.size());
  const auto at = [&](int r, int c) { return lu[size_t(r) * size_t(n) + size_t(c)]; };
  // The swaps must run in the order the factorisation made them, since a later one may move a row
  // that an earlier one has moved.
  for (int k = 0; k < n; ++k) {
    const size_t p = size_t(pivots[size_t(k)]);
    std::swap(x[2 * size_t(k)], x[2 * p]);
    std::swap(x[2 * size_t(k) + 1], x[2 * p + 1]);
  }
  // There is no division here because the lower factor has ones on its diagonal.
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < r; ++c) {
      x[2 * size_t(r)] -= at(r, c) * x[2 * size_t(c)];
      x[2 * size_t(r) + 1] -= at(r, c) * x[2 * size_t(c) + 1];
    }
  // Going upwards, each row needs only unknowns below it, which are already final.
  for (int r = n - 1; r >= 0; --r) {
    for (int c = r + 1; c < n; ++c) {
      x[2 * size_t(r)] -= at(r, c) * x[2 * size_t(c)];
      x[2 * size_t(r) + 1] -= at(r, c) * x[2 * size_t(c) + 1];
    }
    x[2 * size_t(r)] /= at(r, r);
    x[2 * size_t(r) + 1] /= at(r, r);
  }
}

// Expects the right-hand side in the level's b and leaves the approximate solution in its x; b
// stays unchanged, since the second residual needs it again.
void AggregationHierarchy::cycle(size_t level) {
  Level& l = levels[level];
  if (level + 1 == levels.size()) {
    l.x = l.b;
    solveCoarsest(l.x);
    return;
  }
  Level& next = levels[level + 1];
  // The smoother adds to x, which still holds the previous cycle's answer. From zero the residual
  // is b itself, so the first smoothing takes b and saves a pass over the matrix.
  std::fill(l.x.begin(), l.x.end(), 0.0);
  smooth(l.smoothing, l.b, l.x);
  residual(l.a, l.b, l.x, l.t);
  accumulate(l.r, l.t, next.b, false);
  cycle(level + 1);
  accumulate(l.p, next.x, l.x, true);
  // The correction has changed x, so the residual is computed afresh. Smoothing once before and
  // once after with the same weights keeps the cycle symmetric for a symmetric matrix, as
  // conjugate gradients require of a preconditioner.
  residual(l.a, l.b, l.x, l.t);
  smooth(l.smoothing, l.t, l.x);
}

void AggregationHierarchy::precondition(const ColumnPair& r, ColumnPair& z) {
  // The input is copied, not changed, and the cycle starts from zero, so the result depends on r
  // alone and not on earlier calls. The output must already have room for two values per row.
  std::copy(r.begin(), r.end(), levels.front().b.begin());
  cycle(0);
  std::copy(levels.front().x.begin(), levels.front().x.end(), z.begin());
}

} // namespace vmr::tutte
