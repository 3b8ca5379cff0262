// The multigrid solve of the barycentric system (conjugate gradients with
// algebraic multigrid, on PETSc and hypre), and the ranks of a run under
// mpirun. PETSc lives in a library of its own, loaded on first use and kept
// until the process exits: nothing starts MPI until a solve needs it.
#ifndef VELMOR_TUTTE_MULTIGRIDSOLVER_H
#define VELMOR_TUTTE_MULTIGRIDSOLVER_H

#include <memory>
#include <string>

#include "sparsesolver.h"

// The solver for a symmetric positive definite matrix; null, with error set,
// when PETSc cannot be loaded or started. Under mpirun every rank takes part.
std::unique_ptr<SparseSolver> multigridSolver(std::string& error);

// The ranks the solve runs on: those of mpirun once joinRanks() has started
// them, else 1.
int solveRanks();

// Under mpirun with more than one rank, starts MPI on every rank; a rank
// other than 0 then takes part in rank 0's solves until rank 0 exits, and
// true tells it that its work is done. False on rank 0 and without mpirun.
bool joinRanks();

#endif
