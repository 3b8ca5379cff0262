// The exact plug-in's solvers on matrices built by hand.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tutte/solvers/sparsesolver.h"

using namespace vmr::tutte;

namespace {

// The five-point Laplacian of a side x side grid of unknowns inside a fixed
// border, by rows, its entry (corner, corner) replaced by diagonal.
CompressedRows gridLaplacian(int side, double diagonal) {
  CompressedRows a;
  a.rowStart.push_back(0);
  for (int i = 0; i < side; ++i)
    for (int j = 0; j < side; ++j) {
      const int k = i * side + j;
      auto entry = [&](int column, double value) {
        a.columns.push_back(column);
        a.values.push_back(value);
      };
      if (i > 0) entry(k - side, -1);
      if (j > 0) entry(k - 1, -1);
      entry(k, k == 0 ? diagonal : 4);
      if (j + 1 < side) entry(k + 1, -1);
      if (i + 1 < side) entry(k + side, -1);
      a.rowStart.push_back(int(a.columns.size()));
    }
  return a;
}

// a x for the columns of x, back to back.
std::vector<double> times(const CompressedRows& a, const std::vector<double>& x) {
  const size_t n = size_t(a.size());
  std::vector<double> b(x.size(), 0.0);
  for (size_t column = 0; column < x.size(); column += n)
    for (size_t r = 0; r < n; ++r)
      for (int e = a.rowStart[r]; e < a.rowStart[r + 1]; ++e)
        b[column + r] += a.values[size_t(e)] * x[column + size_t(a.columns[size_t(e)])];
  return b;
}

} // namespace

// Symmetric, no positive entry off the diagonal, yet not positive definite:
// one diagonal entry is negative, as a negative weight towards a fixed node
// makes it. The grid is big enough for the Cholesky factorisation to be
// supernodal, which refuses the matrix; the LU solves it.
TEST(SparseSolver, SymmetricMatrixThatIsNotPositiveDefiniteIsSolvedByLU) {
  const int side = 100;
  CompressedRows a = gridLaplacian(side, -5);
  std::vector<double> expected(2 * size_t(side * side));
  for (size_t k = 0; k < expected.size(); ++k)
    expected[k] = std::sin(double(k));
  std::string error;
  const std::unique_ptr<SystemSolver> solver = sparseSolver(true, error);
  ASSERT_NE(solver, nullptr) << error;
  ASSERT_TRUE(solver->setUp(a, error)) << error;
  std::vector<double> x;
  ASSERT_TRUE(solver->solve(times(a, expected), x, error)) << error;
  ASSERT_EQ(x.size(), expected.size());
  for (size_t k = 0; k < x.size(); ++k)
    ASSERT_NEAR(x[k], expected[k], 1e-9) << "unknown " << k;
}
