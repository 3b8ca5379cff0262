// Direct solvers for the barycentric system: a sparse Cholesky factorisation
// with a fill-reducing ordering when the matrix should be symmetric positive
// definite, a sparse LU otherwise. One factorisation serves both
// right-hand sides.
#ifndef VELMOR_TUTTE_SPARSESOLVER_H
#define VELMOR_TUTTE_SPARSESOLVER_H

#include <memory>
#include <string>
#include <vector>

#include "tutte/solvers/barycentricsystem.h"

namespace vmr::tutte {

class SparseSolver {
public:
  virtual ~SparseSolver() = default;

  // Orders and factorises a, which must outlive the solver. False, with
  // error set for the user, when it cannot, or when a is singular as far as
  // double precision tells.
  virtual bool factorise(const CompressedRows& a, std::string& error) = 0;
  // The solutions of a x = b for the columns of b (a.size() values each,
  // back to back), in x. False, with error set, when it cannot or a value
  // is not finite.
  virtual bool solve(const std::vector<double>& b, std::vector<double>& x, std::string& error) = 0;
};

// Cholesky (CHOLMOD) for a symmetric matrix of non-negative weights, LU
// (UMFPACK) for any other, and for such a matrix that the Cholesky
// factorisation finds not positive definite.
std::unique_ptr<SparseSolver> sparseSolver(bool symmetricNonNegative);

} // namespace vmr::tutte

#endif
