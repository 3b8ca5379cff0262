// Direct solvers for the barycentric system: a sparse Cholesky factorisation
// with a fill-reducing ordering when the matrix should be symmetric positive
// definite, a sparse LU otherwise. One factorisation serves both
// right-hand sides.
//
// They run on a BLAS (OpenBLAS), which maps a large work buffer for each
// thread it may run as soon as it is loaded, and retries a mapping that
// fails for ever: under a limit on the address space (ulimit -v) a program
// that linked it would hang before main. So they live in a library of their
// own, libvelmor-factorisation.so, loaded when the first factorisation
// runs, with the BLAS held to as many threads as the address space leaves
// room for, and kept until the process exits.
#ifndef VELMOR_TUTTE_SPARSESOLVER_H
#define VELMOR_TUTTE_SPARSESOLVER_H

#include <memory>
#include <string>

#include "tutte/solvers/barycentricsystem.h"
#include "tutte/solvers/systemsolver.h"

namespace vmr::tutte {

// The most threads the BLAS may use in the supernodal factorisation and
// solve. The supernodes of a planar graph are small: a few threads factorise
// a little faster than one, and many threads far slower, spending their time
// waiting for one another, in the solve of x and y as in the factorisation.
constexpr int MAX_BLAS_THREADS = 4;

// Cholesky (CHOLMOD) for a symmetric matrix of non-negative weights, LU
// (UMFPACK) for any other, and for such a matrix that the Cholesky
// factorisation finds not positive definite. It reads the matrix it is set
// up for until it is destroyed. Null, with error set, when the library
// cannot be loaded.
std::unique_ptr<SystemSolver> sparseSolver(bool symmetricNonNegative, std::string& error);

} // namespace vmr::tutte

#endif
