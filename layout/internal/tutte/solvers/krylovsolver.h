// The iterative solve of the barycentric system as assembled, in this
// process: conjugate gradients for a symmetric matrix, BiCGStab for any
// other, each preconditioned by a V-cycle of smoothed-aggregation multigrid
// and run on x and y at once. It takes systems whose matrix is an
// M-matrix's pattern (positive diagonal, no positive entry off it), the
// barycentric systems of weights that are not negative.
#ifndef VELMOR_TUTTE_SOLVERS_KRYLOVSOLVER_H
#define VELMOR_TUTTE_SOLVERS_KRYLOVSOLVER_H

#include <memory>

#include "tutte/solvers/barycentricsystem.h"
#include "tutte/solvers/systemsolver.h"

namespace vmr::tutte {

// Whether a has a positive diagonal and no positive entry off it.
bool signsFitAggregation(const CompressedRows& a);

// The solver; it takes the matrix it is set up for over.
std::unique_ptr<SystemSolver> krylovSolver(bool symmetric);

} // namespace vmr::tutte

#endif
