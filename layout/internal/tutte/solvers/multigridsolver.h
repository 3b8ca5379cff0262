// The multigrid solve of the barycentric system (conjugate gradients with
// algebraic multigrid, on PETSc and hypre), and the ranks of a run under
// mpirun. PETSc lives in a library of its own, loaded on first use and kept
// until the process exits: nothing starts MPI until a solve needs it.
#ifndef VELMOR_TUTTE_MULTIGRIDSOLVER_H
#define VELMOR_TUTTE_MULTIGRIDSOLVER_H

#include <memory>
#include <string>

#include "tutte/solvers/systemsolver.h"

namespace vmr::tutte {

// Conjugate gradients preconditioned by algebraic multigrid, for a symmetric
// positive definite matrix, on the first team ranks of those mpirun started
// (rank 0 alone without mpirun), driven from rank 0. It sends each rank its
// rows and empties the matrix before it builds the hierarchy, so that rank 0
// does not hold the system and its own part of the solve at once; null, with error set, when PETSc
// cannot be loaded or started.
std::unique_ptr<SystemSolver> multigridSolver(int team, std::string& error);

// The ranks mpirun started once joinRanks() has started them, else 1.
int solveRanks();

// The ranks a solve would take now: 1 without mpirun, else
// VELMOR_SOLVE_RANKS when set, or one per core that no other work holds, at
// least rank 0 and at most solveRanks().
int solveTeam();

// Under mpirun with more than one rank, starts MPI on every rank; a rank
// other than 0 then takes part in rank 0's solves until rank 0 exits, and
// true tells it that its work is done. False on rank 0 and without mpirun.
bool joinRanks();

} // namespace vmr::tutte

#endif
