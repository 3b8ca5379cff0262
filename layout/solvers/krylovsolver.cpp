#include "tutte/solvers/krylovsolver.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include <velmor/ThreadPolicy.h>

#include "tutte/solvers/aggregation.h"

namespace vmr::tutte {

namespace {

// The iterations stop when each column's residual b - A x is this fraction
// of its b: on meshes of a million vertices a tighter bound no longer moves
// the answer, which is then as close to the exact one as the
// factorisation's. A V-cycle gains about a digit, so that the bound takes
// a few dozen iterations at any size; far more means they stall.
constexpr double RELATIVE_RESIDUAL = 1e-14;
constexpr int MOST_ITERATIONS = 150;
// The recursive residual drifts from the true one; when the true one is
// more than this many times the bound, the iterations start again from
// where they are, at most RESTARTS times.
constexpr double DRIFT = 10;
constexpr int RESTARTS = 2;
// Rows from which a pass over the vectors is shared by threads, and the
// rows of each block of a dot product, whose blocks add up in order so that
// any number of threads gives the same bits.
constexpr long PARALLEL_ROWS = 8192;
constexpr long DOT_BLOCK = 4096;
// The passes over the matrices are bound by the memory's bandwidth: more
// threads than these gain little, and on a machine busy with other work
// each of the many short parallel steps of a V-cycle would wait for
// threads that share their cores.
constexpr int MOST_THREADS = 4;

using Pair = std::array<double, 2>;

constexpr Pair ONE{1, 1};

Pair minus(Pair v) {
  return {-v[0], -v[1]};
}

class KrylovSolver final : public SystemSolver {
public:
  explicit KrylovSolver(bool symmetric) : symmetric(symmetric) {}

  bool setUp(CompressedRows& a, std::string& error) override {
    n = size_t(a.size());
    const vmr::ThreadCap cap(MOST_THREADS);
    hierarchy.emplace(a);
    if (!hierarchy->usable()) {
      error = "the multigrid hierarchy cannot be built: the system is singular or its weights "
              "are not fit for it";
      return false;
    }
    for (ColumnPair* v : {&b, &x, &r, &z, &p, &q, &s, &t, &rHat})
      v->assign(2 * n, 0.0);
    partial.assign(2 * size_t((long(n) + DOT_BLOCK - 1) / DOT_BLOCK), 0.0);
    return true;
  }

  bool solve(const std::vector<double>& rhs, std::vector<double>& solution,
             std::string& error) override {
    const vmr::ThreadCap cap(MOST_THREADS);
    for (size_t i = 0; i < n; ++i) {
      b[2 * i] = rhs[i];
      b[2 * i + 1] = rhs[n + i];
    }
    const Pair bb = dot(b, b);
    for (size_t c = 0; c < 2; ++c)
      bound[c] = RELATIVE_RESIDUAL * std::sqrt(bb[c]);
    std::fill(x.begin(), x.end(), 0.0);
    steps = 0;
    bool converged = false;
    for (int attempt = 0; attempt <= RESTARTS && !converged; ++attempt) {
      residual(x, r);
      converged = withinBound(r, 1);
      if (converged) break;
      if (!(symmetric ? conjugateGradients() : biconjugateGradients())) break;
      residual(x, r);
      converged = withinBound(r, DRIFT);
    }
    if (!converged) {
      error = "the iterations did not converge";
      return false;
    }
    solution.resize(2 * n);
    for (size_t i = 0; i < n; ++i) {
      solution[i] = x[2 * i];
      solution[n + i] = x[2 * i + 1];
    }
    return true;
  }

  std::size_t iterations() const override { return steps; }

private:
  // Conjugate gradients from x, r its residual; false when the iterations
  // do not reach the bound or a value is not finite.
  bool conjugateGradients() {
    hierarchy->precondition(r, z);
    p = z;
    Pair rz = dot(r, z);
    for (int it = 0; it < MOST_ITERATIONS; ++it) {
      countStep();
      multiply(hierarchy->matrix(), p, q);
      const Pair pq = dot(p, q);
      Pair alpha{};
      for (size_t c = 0; c < 2; ++c)
        alpha[c] = active(c) ? rz[c] / pq[c] : 0.0;
      combine(x, ONE, x, alpha, p);
      combine(r, ONE, r, minus(alpha), q);
      if (!finite(alpha)) return false;
      if (withinBound(r, 1)) return true;
      hierarchy->precondition(r, z);
      const Pair next = dot(r, z);
      Pair beta{};
      for (size_t c = 0; c < 2; ++c)
        beta[c] = active(c) ? next[c] / rz[c] : 0.0;
      combine(p, ONE, z, beta, p);
      rz = next;
    }
    return false;
  }

  // BiCGStab, preconditioned on the right, from x, r its residual.
  bool biconjugateGradients() {
    rHat = r;
    std::fill(p.begin(), p.end(), 0.0);
    std::fill(q.begin(), q.end(), 0.0);
    Pair rho{1, 1}, alpha{1, 1}, omega{1, 1};
    for (int it = 0; it < MOST_ITERATIONS; ++it) {
      countStep();
      const Pair next = dot(rHat, r);
      Pair beta{};
      for (size_t c = 0; c < 2; ++c)
        beta[c] = active(c) ? next[c] / rho[c] * (alpha[c] / omega[c]) : 0.0;
      rho = next;
      // p = r + beta (p - omega q), q holding A M^-1 p of the last step.
      combine(p, ONE, p, minus(omega), q);
      combine(p, ONE, r, beta, p);
      hierarchy->precondition(p, z);
      multiply(hierarchy->matrix(), z, q);
      const Pair rq = dot(rHat, q);
      for (size_t c = 0; c < 2; ++c)
        alpha[c] = active(c) ? rho[c] / rq[c] : 0.0;
      combine(s, ONE, r, minus(alpha), q);
      combine(x, ONE, x, alpha, z);
      if (!finite(alpha) || !finite(beta)) return false;
      if (withinBound(s, 1)) {
        r = s;
        return true;
      }
      hierarchy->precondition(s, z);
      multiply(hierarchy->matrix(), z, t);
      const Pair ts = dot(t, s), tt = dot(t, t);
      for (size_t c = 0; c < 2; ++c)
        omega[c] = active(c) ? ts[c] / tt[c] : 0.0;
      combine(x, ONE, x, omega, z);
      combine(r, ONE, s, minus(omega), t);
      if (!finite(omega)) return false;
      if (withinBound(r, 1)) return true;
    }
    return false;
  }

  // out = f[c] u + g[c] v, column by column; out may be u or v.
  void combine(ColumnPair& out, Pair f, const ColumnPair& u, Pair g, const ColumnPair& v) {
    const long m = long(n);
#pragma omp parallel for schedule(static) if (m >= PARALLEL_ROWS)
    for (long i = 0; i < m; ++i)
      for (size_t c = 0; c < 2; ++c) {
        const size_t k = 2 * size_t(i) + c;
        out[k] = f[c] * u[k] + g[c] * v[k];
      }
  }

  Pair dot(const ColumnPair& u, const ColumnPair& v) {
    const long blocks = long(partial.size() / 2);
    const long m = long(n);
#pragma omp parallel for schedule(static) if (m >= PARALLEL_ROWS)
    for (long k = 0; k < blocks; ++k) {
      double s0 = 0, s1 = 0;
      for (long i = k * DOT_BLOCK; i < std::min(m, (k + 1) * DOT_BLOCK); ++i) {
        s0 += u[2 * size_t(i)] * v[2 * size_t(i)];
        s1 += u[2 * size_t(i) + 1] * v[2 * size_t(i) + 1];
      }
      partial[2 * size_t(k)] = s0;
      partial[2 * size_t(k) + 1] = s1;
    }
    Pair sum{};
    for (size_t k = 0; k < size_t(blocks); ++k) {
      sum[0] += partial[2 * k];
      sum[1] += partial[2 * k + 1];
    }
    return sum;
  }

  void residual(const ColumnPair& at, ColumnPair& out) {
    multiply(hierarchy->matrix(), at, out);
    combine(out, ONE, b, minus(ONE), out);
  }

  // Whether each column of res is within slack times its bound, and which
  // columns go on.
  bool withinBound(const ColumnPair& res, double slack) {
    const Pair rr = dot(res, res);
    for (size_t c = 0; c < 2; ++c)
      going[c] = !(std::sqrt(rr[c]) <= slack * bound[c]);
    return !going[0] && !going[1];
  }

  bool active(size_t c) const {
    return going[c];
  }

  void countStep() {
    steps += size_t(going[0]) + size_t(going[1]);
  }

  static bool finite(const Pair& v) {
    return std::isfinite(v[0]) && std::isfinite(v[1]);
  }

  bool symmetric;
  size_t n = 0;
  std::optional<AggregationHierarchy> hierarchy;
  ColumnPair b, x, r, z, p, q, s, t, rHat;
  std::vector<double> partial;
  Pair bound{};
  std::array<bool, 2> going{true, true};
  // The iterations of the last solve, each column's added up.
  std::size_t steps = 0;
};

} // namespace

bool signsFitAggregation(const CompressedRows& a) {
  for (int i = 0; i < a.size(); ++i) {
    bool diagonal = false;
    for (int e = a.rowStart[size_t(i)]; e < a.rowStart[size_t(i) + 1]; ++e) {
      const double v = a.values[size_t(e)];
      if (a.columns[size_t(e)] == i)
        diagonal = v > 0;
      else if (!(v <= 0))
        return false;
    }
    if (!diagonal) return false;
  }
  return true;
}

std::unique_ptr<SystemSolver> krylovSolver(bool symmetric) {
  return std::make_unique<KrylovSolver>(symmetric);
}

} // namespace vmr::tutte
