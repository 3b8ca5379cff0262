#include "tutte/solvers/sparsesolver.h"

#include <cstdlib>
#include <optional>

#include <sys/mman.h>

#include <velmor/ThreadPolicy.h>

#include "tutte/solvers/solverlibrary.h"

namespace vmr::tutte {

namespace {

// What the BLAS maps as it loads, for itself and for each thread it may
// run, with a margin.
constexpr size_t BLAS_BASE_BYTES = size_t(64) << 20;
constexpr size_t BLAS_THREAD_BYTES = size_t(144) << 20;

// The most threads, up to MAX_BLAS_THREADS, for which the address space
// has room for the BLAS's buffers, one for each thread and one for the
// calling thread's calls; 0 when it has none for one. Only a limit on the
// address space makes the reservation fail.
int blasThreadsWithRoom() {
  for (int threads = MAX_BLAS_THREADS; threads > 0; --threads) {
    const size_t bytes = BLAS_BASE_BYTES + size_t(threads + 1) * BLAS_THREAD_BYTES;
    void* room =
        mmap(nullptr, bytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (room == MAP_FAILED) continue;
    munmap(room, bytes);
    return threads;
  }
  return 0;
}

// While an instance lives, the environment variable name holds value; the
// BLAS reads its thread count from the environment as it loads.
class EnvironmentValue {
public:
  EnvironmentValue(const char* variable, const std::string& value) : name(variable) {
    if (const char* old = std::getenv(name)) saved = old;
    setenv(name, value.c_str(), 1);
  }
  ~EnvironmentValue() {
    if (saved)
      setenv(name, saved->c_str(), 1);
    else
      unsetenv(name);
  }
  EnvironmentValue(const EnvironmentValue&) = delete;
  EnvironmentValue& operator=(const EnvironmentValue&) = delete;

private:
  const char* name;
  std::optional<std::string> saved;
};

// The entry points of the factorisation's library
// (factorisation/factorisations.cpp).
struct FactorisationLibrary {
  bool (*start)(int blasThreads) = nullptr;
  SystemSolver* (*make)(bool symmetricNonNegative) = nullptr;
};

// Loaded once, on first use, never unloaded: the BLAS keeps threads and
// buffers of its own.
const FactorisationLibrary* factorisationLibrary(std::string& error) {
  static std::string problem;
  static const FactorisationLibrary* library = []() -> const FactorisationLibrary* {
    static FactorisationLibrary l;
    const int blasThreads = blasThreadsWithRoom();
    if (blasThreads == 0) {
      problem = "the factorisation cannot be loaded: the limit on the address space (ulimit -v) "
                "leaves no room for its BLAS";
      return nullptr;
    }
    const std::string threads = std::to_string(blasThreads);
    // The OpenMP build of the BLAS reads the first, the others' the second.
    const EnvironmentValue openmp("OMP_NUM_THREADS", threads);
    const EnvironmentValue own("OPENBLAS_NUM_THREADS", threads);
    const vmr::ThreadCap cap(blasThreads);
    void* handle = dlopen(solverLibraryPath("libvelmor-factorisation.so").c_str(),
                          RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (handle == nullptr) {
      problem = std::string("the factorisation cannot be loaded: ") + dlerror();
      return nullptr;
    }
    if (!findEntry(handle, "velmorFactorisationStart", l.start) ||
        !findEntry(handle, "velmorSparseSolver", l.make)) {
      problem = "the factorisation's library is incomplete";
      return nullptr;
    }
    if (!l.start(blasThreads)) {
      problem = "the factorisation cannot start: its BLAS has no room for its buffer";
      return nullptr;
    }
    return &l;
  }();
  error = problem;
  return library;
}

} // namespace

std::unique_ptr<SystemSolver> sparseSolver(bool symmetricNonNegative, std::string& error) {
  const FactorisationLibrary* library = factorisationLibrary(error);
  if (library == nullptr) return nullptr;
  return std::unique_ptr<SystemSolver>(library->make(symmetricNonNegative));
}

} // namespace vmr::tutte
