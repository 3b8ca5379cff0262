#include "tutte/solvers/sparsesolver.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>

#include <velmor/ThreadPolicy.h>

#include <cholmod.h>
#include <umfpack.h>

namespace vmr::tutte {

namespace {

// Below this many unknowns more threads than one do not pay: they take as
// long as one, or longer.
constexpr int BLAS_THREADS_FROM = 500000;

// The most threads the BLAS was loaded for (sparsesolver.h), which it must
// not be asked to exceed: it would map another buffer for each.
int mostBlasThreads = MAX_BLAS_THREADS;

int blasThreads(int unknowns) {
  return unknowns < BLAS_THREADS_FROM ? 1 : mostBlasThreads;
}

// A BLAS that runs on the OpenMP runtime takes its thread count from the
// runtime's default, capped for each step. CHOLMOD's own parallel loops name
// 4 threads, which no default count changes: on a machine busy with other
// work a factorisation on one thread, a parallel region for every
// supernode, would spend most of its time waiting for threads that share
// their cores if the cap left those regions active.
using vmr::ThreadCap;

bool allFinite(const std::vector<double>& x, std::string& error) {
  if (std::all_of(x.begin(), x.end(), [](double v) { return std::isfinite(v); })) return true;
  error = "the solution is not finite: the system is singular or its values are too large";
  return false;
}

// UMFPACK's 64-bit entry points: the LU factors of a mesh of millions of
// nodes hold more entries than a 32-bit index reaches, and the wider indices
// cost no measurable time on smaller ones. CHOLMOD keeps 32-bit ones, whose
// Cholesky factors hold half as many entries and whose 64-bit factorisation
// is measurably slower.
using Index = SuiteSparse_long;

// The pattern of a matrix by rows, in UMFPACK's 64-bit indices.
struct WidePattern {
  std::vector<Index> rowStart;
  std::vector<Index> columns;

  explicit WidePattern(const CompressedRows& a)
      : rowStart(a.rowStart.begin(), a.rowStart.end()),
        columns(a.columns.begin(), a.columns.end()) {}
};

// The symmetric matrix a as CHOLMOD reads it, without a copy: the rows of a
// are its columns, of which the lower triangle is read.
cholmod_sparse lowerTriangle(const CompressedRows& a) {
  cholmod_sparse view;
  view.nrow = view.ncol = size_t(a.size());
  view.nzmax = a.values.size();
  view.p = const_cast<int*>(a.rowStart.data());
  view.i = const_cast<int*>(a.columns.data());
  view.x = const_cast<double*>(a.values.data());
  view.nz = view.z = nullptr;
  view.stype = -1;
  view.itype = CHOLMOD_INT;
  view.xtype = CHOLMOD_REAL;
  view.dtype = CHOLMOD_DOUBLE;
  view.sorted = 1;
  view.packed = 1;
  return view;
}

// The BLAS maps a work buffer for the calling thread at its first call, and
// under a limit on the address space that a factorisation has filled
// retries that mapping for ever. A supernodal factorisation of a 1 x 1
// matrix makes it map the buffer while there is room, which later calls
// reuse; false when that fails.
bool takeBlasBuffer() {
  cholmod_common common;
  cholmod_start(&common);
  common.print = 0;
  common.supernodal = CHOLMOD_SUPERNODAL;
  const CompressedRows one{{0, 1}, {0}, {1.0}};
  cholmod_sparse view = lowerTriangle(one);
  cholmod_factor* factor = cholmod_analyze(&view, &common);
  if (factor != nullptr) cholmod_factorize(&view, factor, &common);
  const bool done = factor != nullptr && common.status == CHOLMOD_OK;
  if (factor != nullptr) cholmod_free_factor(&factor, &common);
  cholmod_finish(&common);
  return done;
}

// Why a factorisation of a, whose every unknown a chain of non-zero
// weights ties to a fixed node, finds it singular: its values span more
// orders of magnitude than double precision tells apart, as weights of very
// different sizes make them, or else values that cancel out, as negative
// weights can.
std::string singular(const CompressedRows& a) {
  double smallest = HUGE_VAL, largest = 0;
  for (const double v : a.values)
    if (v != 0) {
      smallest = std::min(smallest, std::fabs(v));
      largest = std::max(largest, std::fabs(v));
    }
  if (largest > 0 && largest / smallest * DBL_EPSILON > 1) {
    char orders[32];
    std::snprintf(orders, sizeof orders, "%.0f", std::log10(largest / smallest));
    return std::string("the system is badly scaled: its weights span ") + orders +
           " orders of magnitude, more than double precision tells apart, so some positions "
           "are not determined";
  }
  return "the system is singular: some positions are not determined";
}

class Cholesky final : public SystemSolver {
public:
  Cholesky() {
    cholmod_start(&common);
    // Failures are reported to the user by the run, not printed here.
    common.print = 0;
    // AMD alone: the default also tries METIS, which on planar meshes costs
    // more time than the fill it saves, most of the factorisation's.
    common.nmethods = 1;
    common.method[0].ordering = CHOLMOD_AMD;
  }
  ~Cholesky() override {
    if (factor != nullptr) cholmod_free_factor(&factor, &common);
    cholmod_finish(&common);
  }

  bool setUp(CompressedRows& a, std::string& error) override {
    view = lowerTriangle(a);
    const ThreadCap cap(blasThreads(a.size()));
    factor = cholmod_analyze(&view, &common);
    if (factor == nullptr) return failed(error);
    cholmod_factorize(&view, factor, &common);
    notPositiveDefinite = common.status == CHOLMOD_NOT_POSDEF || factor->minor < factor->n;
    if (notPositiveDefinite) {
      error = "the system is not positive definite";
      return false;
    }
    if (common.status < CHOLMOD_OK) return failed(error);
    if (!(cholmod_rcond(factor, &common) > DBL_EPSILON)) {
      error = singular(a);
      return false;
    }
    return true;
  }

  bool solve(const std::vector<double>& b, std::vector<double>& x, std::string& error) override {
    cholmod_dense rhs;
    rhs.nrow = factor->n;
    rhs.d = factor->n;
    rhs.ncol = b.size() / factor->n;
    rhs.nzmax = b.size();
    rhs.x = const_cast<double*>(b.data());
    rhs.z = nullptr;
    rhs.xtype = CHOLMOD_REAL;
    rhs.dtype = CHOLMOD_DOUBLE;
    const ThreadCap cap(blasThreads(int(factor->n)));
    cholmod_dense* solution = cholmod_solve(CHOLMOD_A, factor, &rhs, &common);
    if (solution == nullptr) return failed(error);
    const double* values = static_cast<const double*>(solution->x);
    x.assign(values, values + b.size());
    cholmod_free_dense(&solution, &common);
    return allFinite(x, error);
  }

  bool outOfMemory() const override { return common.status == CHOLMOD_OUT_OF_MEMORY; }

  // Whether the last setUp() failed for want of positive definiteness.
  bool notPositiveDefinite = false;

private:
  bool failed(std::string& error) const {
    error = common.status == CHOLMOD_OUT_OF_MEMORY
                ? "out of memory in the Cholesky factorisation"
                : "the Cholesky factorisation failed (CHOLMOD status " +
                      std::to_string(common.status) + ")";
    return false;
  }

  cholmod_common common;
  cholmod_sparse view;
  cholmod_factor* factor = nullptr;
};

class LU final : public SystemSolver {
public:
  LU() {
    umfpack_dl_defaults(control);
    control[UMFPACK_PRL] = 0;
    // The barycentric matrix is diagonally dominant, which keeps the
    // factorisation stable without refinement steps; each one would cost a
    // product with the matrix and two more triangular solves.
    control[UMFPACK_IRSTEP] = 0;
  }
  ~LU() override {
    if (symbolic != nullptr) umfpack_dl_free_symbolic(&symbolic);
    if (numeric != nullptr) umfpack_dl_free_numeric(&numeric);
  }

  bool setUp(CompressedRows& a, std::string& error) override {
    // The rows of a are the columns of its transpose, which is what is
    // factorised; solve() then solves with the transpose of that.
    matrix = &a;
    pattern = std::make_unique<WidePattern>(a);
    const ThreadCap cap(blasThreads(a.size()));
    const Index* starts = pattern->rowStart.data();
    const Index* columns = pattern->columns.data();
    Index status = umfpack_dl_symbolic(a.size(), a.size(), starts, columns, a.values.data(),
                                       &symbolic, control, info);
    if (status == UMFPACK_OK)
      status =
          umfpack_dl_numeric(starts, columns, a.values.data(), symbolic, &numeric, control, info);
    if (status == UMFPACK_WARNING_singular_matrix ||
        (status == UMFPACK_OK && !(info[UMFPACK_RCOND] > DBL_EPSILON))) {
      error = singular(a);
      return false;
    }
    if (status != UMFPACK_OK) return failed(status, error);
    return true;
  }

  bool solve(const std::vector<double>& b, std::vector<double>& x, std::string& error) override {
    const size_t n = size_t(matrix->size());
    const ThreadCap cap(blasThreads(matrix->size()));
    x.assign(b.size(), 0.0);
    for (size_t column = 0; column < b.size(); column += n) {
      const Index status = umfpack_dl_solve(
          UMFPACK_At, pattern->rowStart.data(), pattern->columns.data(), matrix->values.data(),
          x.data() + column, b.data() + column, numeric, control, info);
      if (status != UMFPACK_OK) return failed(status, error);
    }
    return allFinite(x, error);
  }

  bool outOfMemory() const override { return lastStatus == UMFPACK_ERROR_out_of_memory; }

private:
  bool failed(Index status, std::string& error) {
    lastStatus = status;
    error = status == UMFPACK_ERROR_out_of_memory
                ? "out of memory in the LU factorisation"
                : "the LU factorisation failed (UMFPACK status " + std::to_string(status) + ")";
    return false;
  }

  double control[UMFPACK_CONTROL];
  double info[UMFPACK_INFO];
  const CompressedRows* matrix = nullptr;
  std::unique_ptr<WidePattern> pattern;
  void* symbolic = nullptr;
  void* numeric = nullptr;
  Index lastStatus = UMFPACK_OK;
};

// Cholesky, and LU when rounding leaves the matrix short of positive
// definite.
class CholeskyOrLU final : public SystemSolver {
public:
  bool setUp(CompressedRows& a, std::string& error) override {
    if (cholesky.setUp(a, error)) return true;
    if (!cholesky.notPositiveDefinite) return false;
    lu = std::make_unique<LU>();
    return lu->setUp(a, error);
  }

  bool solve(const std::vector<double>& b, std::vector<double>& x, std::string& error) override {
    return lu != nullptr ? lu->solve(b, x, error) : cholesky.solve(b, x, error);
  }

  bool outOfMemory() const override {
    return lu != nullptr ? lu->outOfMemory() : cholesky.outOfMemory();
  }

private:
  Cholesky cholesky;
  std::unique_ptr<LU> lu;
};

} // namespace

extern "C" {

// Readies the library, the BLAS having been loaded for at most blasThreads
// threads; false when the BLAS cannot have its buffer.
__attribute__((visibility("default"))) bool velmorFactorisationStart(int blasThreads) {
  mostBlasThreads = std::clamp(blasThreads, 1, MAX_BLAS_THREADS);
  return takeBlasBuffer();
}

// A factorisation for a matrix of that kind.
__attribute__((visibility("default"))) SystemSolver* velmorSparseSolver(bool symmetricNonNegative) {
  if (symmetricNonNegative) return new CholeskyOrLU();
  return new LU();
}
}

} // namespace vmr::tutte
