// The ranks mpirun started, as the multigrid library sees them: MPI and
// PETSc started once, on first use, and finished when the process exits,
// since MPI cannot be started again once finished. Rank 0 drives every solve
// and sends the others a command for each collective step.
#ifndef VELMOR_TUTTE_SOLVERS_PETSC_MPIWORLD_H
#define VELMOR_TUTTE_SOLVERS_PETSC_MPIWORLD_H

namespace vmr::tutte {

struct World {
  bool started = false;
  bool failed = false;
  int rank = 0;
  int size = 1;
};

// What rank 0 tells the waiting ranks to do next.
enum class Command : int { STOP, SET_UP, SOLVE, FREE };

// This process's rank among those mpirun started; rank 0 of 1 until started.
const World& world();

// Starts MPI and PETSc on the first call; false when they cannot start.
bool startWorld();

// Sends command from rank 0 to the others, or receives it there (on every
// rank other than 0, whatever command it passes). The wait leaves the core
// to other work.
Command exchange(Command command);

} // namespace vmr::tutte

#endif
