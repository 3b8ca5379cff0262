// Direct solvers for the barycentric system: a sparse Cholesky factorisation
// with a fill-reducing ordering when the matrix should be symmetric positive
// definite, a sparse LU otherwise. One factorisation serves both
// right-hand sides.
#ifndef VELMOR_TUTTE_SPARSESOLVER_H
#define VELMOR_TUTTE_SPARSESOLVER_H

#include <memory>

#include "tutte/solvers/barycentricsystem.h"
#include "tutte/solvers/systemsolver.h"

namespace vmr::tutte {

// Cholesky (CHOLMOD) for a symmetric matrix of non-negative weights, LU
// (UMFPACK) for any other, and for such a matrix that the Cholesky
// factorisation finds not positive definite. It reads the matrix it is set
// up for until it is destroyed.
std::unique_ptr<SystemSolver> sparseSolver(bool symmetricNonNegative);

} // namespace vmr::tutte

#endif
