// The multigrid solve on PETSc and hypre, in a library of its own that the
// exact solve loads on first use (multigridsolver.cpp): what links it never
// links MPI, and a plug-in that uses it can still be unloaded. MPI cannot be
// started again once finished, so the library stays loaded, starts MPI and
// PETSc once, and finishes them when the process exits.
//
// Under mpirun rank 0 holds the whole system; the other ranks wait in
// velmorPetscServe() for its commands, and each collective step of the solve
// runs on every rank, the matrix and the right-hand sides coming from rank 0.
// A rank that fails in a step, or stops answering, ends every rank
// (rankwatch.cpp).
#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <memory>

#include <dlfcn.h>
#include <omp.h>

#include <petscsys.h>

#include <velmor/ThreadPolicy.h>

#include "tutte/solvers/petsc/mpiworld.h"
#include "tutte/solvers/petsc/multigrid.h"
#include "tutte/solvers/petsc/rankwatch.h"

namespace vmr::tutte {

namespace {

// How long a waiting rank sleeps between looks at whether rank 0 has sent
// its next command: rank 0 may read a file for minutes meanwhile.
constexpr long WAIT_NANOSECONDS = 1000000;

World theWorld;
// Whether MPI was started here, and is to be finished here, not by PETSc.
bool startedMpi = false;

void finish() {
  if (theWorld.rank == 0 && theWorld.size > 1) exchange(Command::STOP);
  stopRankWatch();
  PetscFinalize();
  if (startedMpi) MPI_Finalize();
}

// A BLAS that runs threads of its own in every rank would oversubscribe the
// cores the ranks share; the ranks that only solve need no other thread.
void fewerThreadsPerRank() {
  using SetThreads = void (*)(int);
  if (auto* set = reinterpret_cast<SetThreads>(dlsym(RTLD_DEFAULT, "openblas_set_num_threads")))
    set(1);
  if (theWorld.rank != 0) omp_set_num_threads(1);
}

// The ranks that take part in a solve, rank 0 first: VELMOR_SOLVE_RANKS
// when set, else one per core that no other work holds, at least one. Every
// iteration waits for the slowest rank, and a rank that waits for its turn
// on a core makes the whole solve slower than it is on fewer ranks.
int ranksThatPay() {
  if (const char* given = std::getenv("VELMOR_SOLVE_RANKS"); given != nullptr && *given != 0)
    return std::clamp(std::atoi(given), 1, theWorld.size);
  return int(vmr::threadsThatPay(unsigned(theWorld.size), vmr::machineCores()));
}

} // namespace

const World& world() {
  return theWorld;
}

bool startWorld() {
  if (theWorld.started || theWorld.failed) return theWorld.started;
  // OpenMPI's waits spin unless told to yield, and ranks sharing a machine
  // with other work then slow each other to a crawl.
  setenv("OMPI_MCA_mpi_yield_when_idle", "1", 0);
  // The heartbeats of the ranks run on a thread of their own beside the
  // solve's MPI calls.
  int initialised = 0;
  MPI_Initialized(&initialised);
  if (initialised == 0) {
    int provided = 0;
    if (MPI_Init_thread(nullptr, nullptr, MPI_THREAD_MULTIPLE, &provided) != MPI_SUCCESS) {
      theWorld.failed = true;
      return false;
    }
    startedMpi = true;
  }
  // The process's own signal handlers stay; errors are returned, not printed.
  PetscOptionsSetValue(nullptr, "-no_signal_handler", nullptr);
  if (PetscInitializeNoArguments() != 0) {
    theWorld.failed = true;
    return false;
  }
  PetscPushErrorHandler(PetscReturnErrorHandler, nullptr);
  MPI_Comm_rank(PETSC_COMM_WORLD, &theWorld.rank);
  MPI_Comm_size(PETSC_COMM_WORLD, &theWorld.size);
  if (theWorld.size > 1) fewerThreadsPerRank();
  startRankWatch(MPI_COMM_WORLD);
  theWorld.started = true;
  std::atexit(finish);
  return true;
}

// The wait is a poll with sleeps, so that waiting ranks leave their cores to
// others.
Command exchange(Command command) {
  int sent = static_cast<int>(command);
  MPI_Request request;
  MPI_Ibcast(&sent, 1, MPI_INT, 0, PETSC_COMM_WORLD, &request);
  int done = 0;
  MPI_Test(&request, &done, MPI_STATUS_IGNORE);
  while (done == 0) {
    const timespec pause{0, WAIT_NANOSECONDS};
    nanosleep(&pause, nullptr);
    MPI_Test(&request, &done, MPI_STATUS_IGNORE);
  }
  return static_cast<Command>(sent);
}

extern "C" {

// Starts MPI and PETSc on the first call; false when they cannot start.
__attribute__((visibility("default"))) bool velmorPetscStart() {
  return startWorld();
}

__attribute__((visibility("default"))) int velmorPetscRanks() {
  return theWorld.started ? theWorld.size : 1;
}

__attribute__((visibility("default"))) int velmorPetscRank() {
  return theWorld.rank;
}

// The ranks a solve would take now.
__attribute__((visibility("default"))) int velmorPetscTeam() {
  return theWorld.started ? ranksThatPay() : 1;
}

// On a rank other than 0: takes part in every solve rank 0 starts, until it
// says stop.
__attribute__((visibility("default"))) void velmorPetscServe() {
  if (!startWorld() || theWorld.rank == 0) return;
  std::unique_ptr<Multigrid> solver;
  for (Command command = exchange(Command::STOP); command != Command::STOP;
       command = exchange(Command::STOP)) {
    if (command == Command::SET_UP) {
      solver = std::make_unique<Multigrid>();
      onEveryRank(RankStep::SET_UP, theWorld.size, [&] { return solver->setUpOn(nullptr); });
    } else if (command == Command::SOLVE && solver != nullptr) {
      onEveryRank(RankStep::SOLVE, theWorld.size,
                  [&] { return solver->solveColumns(nullptr, nullptr); });
    } else if (command == Command::FREE) {
      solver.reset();
    }
  }
}
}

} // namespace vmr::tutte
