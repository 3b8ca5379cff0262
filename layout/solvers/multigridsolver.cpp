#include "tutte/solvers/multigridsolver.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include <dlfcn.h>

#include <velmor/PluginLister.h>
#include <velmor/TutteLayout.h>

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

// Installed and built beside the core library, whose folder it is looked up
// in, so that the tool, the plug-ins and the Python module all find it.
std::string libraryPath() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&vmr::PluginLister::registrationCount), &info) == 0 ||
      info.dli_fname == nullptr)
    return "libvelmor-petsc.so";
  const std::string core = info.dli_fname;
  return core.substr(0, core.find_last_of('/') + 1) + "libvelmor-petsc.so";
}

template <typename F> bool find(void* handle, const char* name, F& f) {
  f = reinterpret_cast<F>(dlsym(handle, name));
  return f != nullptr;
}

// Loaded once, never unloaded: MPI cannot start again in the same process.
const PetscLibrary* petscLibrary(std::string& error) {
  static std::string problem;
  static const PetscLibrary* library = []() -> const PetscLibrary* {
    void* handle = dlopen(libraryPath().c_str(), RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
    static PetscLibrary l;
    if (handle == nullptr) {
      problem = std::string("the multigrid solver cannot be loaded: ") + dlerror();
      return nullptr;
    }
    if (!find(handle, "velmorPetscStart", l.start) || !find(handle, "velmorPetscRanks", l.ranks) ||
        !find(handle, "velmorPetscRank", l.rank) || !find(handle, "velmorPetscTeam", l.team) ||
        !find(handle, "velmorMultigridSolver", l.solver) ||
        !find(handle, "velmorPetscServe", l.serve)) {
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

bool joinRanks() {
  if (vmr::launchedRanks() <= 1) return false;
  std::string error;
  const PetscLibrary* library = petscLibrary(error);
  if (library == nullptr || !library->start() || library->rank() == 0) return false;
  library->serve();
  return true;
}

} // namespace vmr::tutte

namespace vmr {

int launchedRanks() {
  for (const char* name : {"OMPI_COMM_WORLD_SIZE", "PMI_SIZE"})
    if (const char* value = std::getenv(name)) return std::max(1, std::atoi(value));
  return 1;
}

} // namespace vmr
