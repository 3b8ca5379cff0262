/*
 * Gives the exact solve a multigrid solver and the rank counts of an mpirun launch without linking
 * MPI. Calls go through a table of function pointers that the first use fills from a shared
 * library and later calls share. Processes not launched on several ranks get their counts without
 * loading it. The counts stay at 1 until joinRanks() or multigridSolver() has started MPI.
 */
#include "tutte/solvers/multigridsolver.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include <velmor/TutteLayout.h>

#include "tutte/solvers/solverlibrary.h"

namespace vmr::tutte {

namespace {

// The entry points of the PETSc library (petsc/mpiworld.cpp and
// petsc/multigrid.cpp).
struct PetscLibrary {
  bool (*start)() = nullptr;
  int (*ranks)() = nullptr;
  int (*rank)() = nullptr;
  int (*team)() = nullptr;
  SystemSolver* (*solver)(int) = nullptr;
  void (*serve)() = nullptr;
};

// Loaded once, never unloaded: MPI cannot start again in the same process.
const PetscLibrary* petscLibrary(std::string& error) {
  static std::string problem;
  // The initialiser runs once, so a failed load is not tried again: later calls return null with
  // the message kept in problem.
  static const PetscLibrary* library = []() -> const PetscLibrary* {
    void* handle = dlopen(solverLibraryPath("libvelmor-petsc.so").c_str(),
                          RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
    static PetscLibrary l;
    if (handle == nullptr) {
      problem = std::string("the multigrid solver cannot be loaded: ") + dlerror();
      return nullptr;
    }
    if (!findEntry(handle, "velmorPetscStart", l.start) ||
        !findEntry(handle, "velmorPetscRanks", l.ranks) ||
        !findEntry(handle, "velmorPetscRank", l.rank) ||
        !findEntry(handle, "velmorPetscTeam", l.team) ||
        !findEntry(handle, "velmorMultigridSolver", l.solver) ||
        !findEntry(handle, "velmorPetscServe", l.serve)) {
      problem = "the multigrid solver's library is incomplete";
      return nullptr;
    }
    return &l;
  }();
  error = problem;
  return library;
}

// A count of ranks from the library under mpirun; 1 without mpirun, where
// nothing needs the library, or when it cannot be loaded.
int askUnderMpirun(int (*PetscLibrary::*entry)()) {
  if (vmr::launchedRanks() <= 1) return 1;
  std::string error;
  const PetscLibrary* library = petscLibrary(error);
  return library != nullptr ? (library->*entry)() : 1;
}

} // namespace

std::unique_ptr<SystemSolver> multigridSolver(int team, std::string& error) {
  const PetscLibrary* library = petscLibrary(error);
  if (library == nullptr) return nullptr;
  // The library hands over a bare pointer, owned here from now on; it clamps team to between 1 and
  // the launched ranks.
  std::unique_ptr<SystemSolver> solver(library->solver(team));
  if (solver == nullptr) error = "MPI and PETSc cannot be started";
  return solver;
}

int solveRanks() {
  return askUnderMpirun(&PetscLibrary::ranks);
}

int solveTeam() {
  return askUnderMpirun(&PetscLibrary::team);
}

// Blocks on ranks other than 0 until rank 0 says stop, then returns true.
bool joinRanks() {
  if (vmr::launchedRanks() <= 1) return false;
  std::string error;
  const PetscLibrary* library = petscLibrary(error);
  // start() must come before rank(), which reads 0 on every process until MPI runs.
  if (library == nullptr || !library->start() || library->rank() == 0) return false;
  library->serve();
  return true;
}

} // namespace vmr::tutte

namespace vmr {

int launchedRanks() {
  // The first variable that is set decides; text that is no number reads as 0 and becomes 1.
  for (const char* name : {"OMPI_COMM_WORLD_SIZE", "PMI_SIZE"})
    if (const char* value = std::getenv(name)) return std::max(1, std::atoi(value));
  return 1;
}

} // namespace vmr
