// The multigrid solve on PETSc and hypre, in a library of its own that the
// exact solve loads on first use (multigridsolver.cpp): what links it never
// links MPI, and a plug-in that uses it can still be unloaded. MPI cannot be
// started again once finished, so the library stays loaded, starts MPI and
// PETSc once, and finishes them when the process exits.
//
// Under mpirun rank 0 holds the whole system; the other ranks wait in
// serve() for its commands, and each collective step below runs on every
// rank, the matrix and the right-hand sides coming from rank 0.
#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include <dlfcn.h>
#include <omp.h>
#include <unistd.h>

#include <petscksp.h>

#include "tutte/runthreads.h"
#include "tutte/sparsesolver.h"

namespace {

// Conjugate gradients stop when the residual b - A x is this fraction of b:
// on the 1M-node grid and triangulation the answer is then within 1e-7 of
// the drawing's extent of the direct solve's.
constexpr PetscReal RELATIVE_RESIDUAL = 1e-10;
constexpr PetscInt MOST_ITERATIONS = 500;
// How long a waiting rank sleeps between looks at whether rank 0 has sent
// its next command: rank 0 may read a file for minutes meanwhile.
constexpr long WAIT_NANOSECONDS = 1000000;

enum Command : int { STOP, SET_UP, SOLVE, FREE };

struct World {
  bool started = false;
  bool failed = false;
  int rank = 0;
  int size = 1;
};

World world;

// Sends command from rank 0 to the others, or receives it there. The wait is
// a poll with sleeps, so that waiting ranks leave their cores to others.
int exchange(int command) {
  MPI_Request request;
  MPI_Ibcast(&command, 1, MPI_INT, 0, PETSC_COMM_WORLD, &request);
  int done = 0;
  MPI_Test(&request, &done, MPI_STATUS_IGNORE);
  while (done == 0) {
    const timespec pause{0, WAIT_NANOSECONDS};
    nanosleep(&pause, nullptr);
    MPI_Test(&request, &done, MPI_STATUS_IGNORE);
  }
  return command;
}

void finish() {
  if (world.rank == 0 && world.size > 1) exchange(STOP);
  PetscFinalize();
}

// A BLAS that runs threads of its own in every rank would oversubscribe the
// cores the ranks share; the ranks that only solve need no other thread.
void fewerThreadsPerRank() {
  using SetThreads = void (*)(int);
  if (auto* set = reinterpret_cast<SetThreads>(dlsym(RTLD_DEFAULT, "openblas_set_num_threads")))
    set(1);
  if (world.rank != 0) omp_set_num_threads(1);
}

bool start() {
  if (world.started || world.failed) return world.started;
  // OpenMPI's waits spin unless told to yield, and ranks sharing a machine
  // with other work then slow each other to a crawl.
  setenv("OMPI_MCA_mpi_yield_when_idle", "1", 0);
  // The process's own signal handlers stay; errors are returned, not printed.
  PetscOptionsSetValue(nullptr, "-no_signal_handler", nullptr);
  if (PetscInitializeNoArguments() != 0) {
    world.failed = true;
    return false;
  }
  PetscPushErrorHandler(PetscReturnErrorHandler, nullptr);
  MPI_Comm_rank(PETSC_COMM_WORLD, &world.rank);
  MPI_Comm_size(PETSC_COMM_WORLD, &world.size);
  if (world.size > 1) fewerThreadsPerRank();
  world.started = true;
  std::atexit(finish);
  return true;
}

// hypre's loops run on the OpenMP runtime, and gain little from it on these
// matrices while they lose many times over on a busy machine: while an
// instance lives the runtime's default is one thread.
class OneThread {
public:
  OneThread() : saved(omp_get_max_threads()) { omp_set_num_threads(1); }
  ~OneThread() { omp_set_num_threads(saved); }
  OneThread(const OneThread&) = delete;
  OneThread& operator=(const OneThread&) = delete;

private:
  int saved;
};

// The rows of the matrix that each rank holds, as counts and offsets by rank.
struct Spread {
  std::vector<int> counts;
  std::vector<int> offsets;

  explicit Spread(std::vector<int> c) : counts(std::move(c)), offsets(counts.size(), 0) {
    std::partial_sum(counts.begin(), counts.end() - 1, offsets.begin() + 1);
  }
};

// The part of each row by a partition of the matrix's graph (PT-Scotch), so
// that each rank holds a compact piece of the drawing; rank 0 alone.
PetscErrorCode partitionRows(const CompressedRows& a, int parts, std::vector<int>& part) {
  const int n = a.size();
  PetscInt *start = nullptr, *neighbours = nullptr;
  PetscCall(PetscMalloc1(n + 1, &start));
  PetscCall(PetscMalloc1(a.columns.size(), &neighbours));
  start[0] = 0;
  for (int r = 0; r < n; ++r) {
    PetscInt k = start[r];
    for (int e = a.rowStart[r]; e < a.rowStart[r + 1]; ++e)
      if (a.columns[e] != r) neighbours[k++] = a.columns[e];
    start[r + 1] = k;
  }
  Mat adjacency = nullptr;
  // The adjacency matrix takes over both arrays.
  PetscCall(MatCreateMPIAdj(PETSC_COMM_SELF, n, n, start, neighbours, nullptr, &adjacency));
  MatPartitioning partitioning = nullptr;
  PetscCall(MatPartitioningCreate(PETSC_COMM_SELF, &partitioning));
  PetscCall(MatPartitioningSetAdjacency(partitioning, adjacency));
  PetscCall(MatPartitioningSetNParts(partitioning, parts));
  PetscCall(MatPartitioningSetType(partitioning, MATPARTITIONINGPTSCOTCH));
  IS parts_of_rows = nullptr;
  PetscCall(MatPartitioningApply(partitioning, &parts_of_rows));
  const PetscInt* values = nullptr;
  PetscCall(ISGetIndices(parts_of_rows, &values));
  part.assign(values, values + n);
  PetscCall(ISRestoreIndices(parts_of_rows, &values));
  PetscCall(ISDestroy(&parts_of_rows));
  PetscCall(MatPartitioningDestroy(&partitioning));
  PetscCall(MatDestroy(&adjacency));
  return 0;
}

// The ranks that take part in a solve, rank 0 first: VELMOR_SOLVE_RANKS
// when set, else one per core that no other work holds, at least one. Every
// iteration waits for the slowest rank, and a rank that waits for its turn
// on a core makes the whole solve slower than it is on fewer ranks.
int teamSize() {
  if (const char* given = std::getenv("VELMOR_SOLVE_RANKS"); given != nullptr && *given != 0)
    return std::clamp(std::atoi(given), 1, world.size);
  const long cores = sysconf(_SC_NPROCESSORS_ONLN);
  const unsigned int machine = runnableOnMachine();
  if (machine == 0 || cores < 1) return world.size;
  const int others = int(machine - std::min(machine, runnableHere()));
  return std::clamp(int(cores) - others, 1, world.size);
}

// Conjugate gradients preconditioned by BoomerAMG on the matrix of rank 0,
// rows renumbered so that each rank's part is one stretch.
class Multigrid final : public SparseSolver {
public:
  ~Multigrid() override {
    if (world.rank == 0 && world.size > 1 && matrix != nullptr) exchange(FREE);
    KSPDestroy(&ksp);
    VecDestroy(&x);
    VecDestroy(&b);
    MatDestroy(&matrix);
    if (comm != MPI_COMM_NULL) MPI_Comm_free(&comm);
  }

  bool factorise(const CompressedRows& a, std::string& error) override {
    if (world.size > 1) exchange(SET_UP);
    const OneThread one;
    if (setUp(&a) == 0) return true;
    error = "the multigrid set-up failed";
    return false;
  }

  bool solve(const std::vector<double>& rhs, std::vector<double>& solution,
             std::string& error) override {
    if (world.size > 1) exchange(SOLVE);
    solution.assign(rhs.size(), 0.0);
    const OneThread one;
    if (solveColumns(&rhs, &solution) != 0) {
      error = "the multigrid solve failed";
      return false;
    }
    if (!converged) error = "conjugate gradients did not converge";
    return converged;
  }

  // The collective steps; only rank 0 passes the system.
  PetscErrorCode setUp(const CompressedRows* a) {
    int header[2] = {a != nullptr ? a->size() : 0, world.rank == 0 ? teamSize() : 0};
    MPI_Bcast(header, 2, MPI_INT, 0, PETSC_COMM_WORLD);
    const int n = header[0], team = header[1];
    MPI_Comm_split(PETSC_COMM_WORLD, world.rank < team ? 0 : MPI_UNDEFINED, world.rank, &comm);
    if (comm == MPI_COMM_NULL) return 0;
    std::vector<int> rowStart, columns;
    std::vector<double> values;
    std::vector<int> counts(static_cast<size_t>(team), 0), entries(counts);
    if (world.rank == 0) {
      std::vector<int> part(static_cast<size_t>(n), 0);
      if (team > 1 && partitionRows(*a, team, part) != 0)
        for (int r = 0; r < n; ++r)
          part[size_t(r)] = int(int64_t(r) * team / n);
      renumber(*a, part, counts, entries, rowStart, columns, values);
    }
    MPI_Bcast(counts.data(), team, MPI_INT, 0, comm);
    MPI_Bcast(entries.data(), team, MPI_INT, 0, comm);
    const int rows = counts[size_t(world.rank)], own = entries[size_t(world.rank)];
    spread = std::make_unique<Spread>(counts);
    const Spread byEntries(entries);
    std::vector<int> lengths(static_cast<size_t>(rows)), localColumns(static_cast<size_t>(own));
    std::vector<double> localValues(static_cast<size_t>(own));
    std::vector<int> rowLengths;
    if (world.rank == 0) {
      rowLengths.resize(size_t(n));
      for (int r = 0; r < n; ++r)
        rowLengths[size_t(r)] = rowStart[size_t(r) + 1] - rowStart[size_t(r)];
    }
    MPI_Scatterv(rowLengths.data(), spread->counts.data(), spread->offsets.data(), MPI_INT,
                 lengths.data(), rows, MPI_INT, 0, comm);
    MPI_Scatterv(columns.data(), byEntries.counts.data(), byEntries.offsets.data(), MPI_INT,
                 localColumns.data(), own, MPI_INT, 0, comm);
    MPI_Scatterv(values.data(), byEntries.counts.data(), byEntries.offsets.data(), MPI_DOUBLE,
                 localValues.data(), own, MPI_DOUBLE, 0, comm);
    std::vector<PetscInt> localStart(size_t(rows) + 1, 0);
    std::partial_sum(lengths.begin(), lengths.end(), localStart.begin() + 1);
    PetscCall(MatCreateMPIAIJWithArrays(comm, rows, rows, n, n, localStart.data(),
                                        localColumns.data(), localValues.data(), &matrix));
    PetscCall(MatCreateVecs(matrix, &x, &b));
    PetscCall(KSPCreate(comm, &ksp));
    PetscCall(KSPSetOperators(ksp, matrix, matrix));
    PetscCall(KSPSetType(ksp, KSPCG));
    // The true residual, not the preconditioned one, decides when to stop.
    PetscCall(KSPSetNormType(ksp, KSP_NORM_UNPRECONDITIONED));
    PetscCall(
        KSPSetTolerances(ksp, RELATIVE_RESIDUAL, PETSC_DEFAULT, PETSC_DEFAULT, MOST_ITERATIONS));
    PC pc = nullptr;
    PetscCall(KSPGetPC(ksp, &pc));
    PetscCall(PCSetType(pc, PCHYPRE));
    PetscCall(PCHYPRESetType(pc, "boomeramg"));
    // On planar meshes these coarsen faster and make sparser coarse levels
    // than the defaults, for the same iteration count.
    PetscCall(PetscOptionsSetValue(nullptr, "-velmor_pc_hypre_boomeramg_coarsen_type", "HMIS"));
    PetscCall(PetscOptionsSetValue(nullptr, "-velmor_pc_hypre_boomeramg_interp_type", "ext+i"));
    PetscCall(PetscOptionsSetValue(nullptr, "-velmor_pc_hypre_boomeramg_P_max", "4"));
    PetscCall(KSPSetOptionsPrefix(ksp, "velmor_"));
    PetscCall(KSPSetFromOptions(ksp));
    PetscCall(KSPSetUp(ksp));
    return 0;
  }

  PetscErrorCode solveColumns(const std::vector<double>* rhs, std::vector<double>* solution) {
    if (comm == MPI_COMM_NULL) return 0;
    const int n = spread->offsets.back() + spread->counts.back();
    std::vector<double> column(world.rank == 0 ? size_t(n) : 0);
    converged = true;
    for (int c = 0; c < 2; ++c) {
      if (world.rank == 0)
        for (int k = 0; k < n; ++k)
          column[size_t(k)] = (*rhs)[size_t(c) * size_t(n) + size_t(order[size_t(k)])];
      PetscScalar* local = nullptr;
      PetscCall(VecGetArray(b, &local));
      MPI_Scatterv(column.data(), spread->counts.data(), spread->offsets.data(), MPI_DOUBLE, local,
                   spread->counts[size_t(world.rank)], MPI_DOUBLE, 0, comm);
      PetscCall(VecRestoreArray(b, &local));
      PetscCall(KSPSolve(ksp, b, x));
      KSPConvergedReason reason = KSP_CONVERGED_ITERATING;
      PetscCall(KSPGetConvergedReason(ksp, &reason));
      converged = converged && reason > 0;
      const PetscScalar* found = nullptr;
      PetscCall(VecGetArrayRead(x, &found));
      MPI_Gatherv(found, spread->counts[size_t(world.rank)], MPI_DOUBLE, column.data(),
                  spread->counts.data(), spread->offsets.data(), MPI_DOUBLE, 0, comm);
      PetscCall(VecRestoreArrayRead(x, &found));
      if (world.rank == 0)
        for (int k = 0; k < n; ++k)
          (*solution)[size_t(c) * size_t(n) + size_t(order[size_t(k)])] = column[size_t(k)];
    }
    return 0;
  }

private:
  // The rows of a in the order of their parts, columns renumbered to match:
  // order[k] is the row of a that becomes row k.
  void renumber(const CompressedRows& a, const std::vector<int>& part, std::vector<int>& counts,
                std::vector<int>& entries, std::vector<int>& rowStart, std::vector<int>& columns,
                std::vector<double>& values) {
    const int n = a.size();
    for (int r = 0; r < n; ++r) {
      ++counts[size_t(part[size_t(r)])];
      entries[size_t(part[size_t(r)])] += a.rowStart[size_t(r) + 1] - a.rowStart[size_t(r)];
    }
    std::vector<int> next(counts.size(), 0);
    std::partial_sum(counts.begin(), counts.end() - 1, next.begin() + 1);
    order.resize(size_t(n));
    std::vector<int> newIndex(static_cast<size_t>(n));
    for (int r = 0; r < n; ++r) {
      const int k = next[size_t(part[size_t(r)])]++;
      order[size_t(k)] = r;
      newIndex[size_t(r)] = k;
    }
    rowStart.assign(1, 0);
    columns.reserve(a.columns.size());
    values.reserve(a.values.size());
    std::vector<std::pair<int, double>> row;
    for (int k = 0; k < n; ++k) {
      const int r = order[size_t(k)];
      row.clear();
      for (int e = a.rowStart[size_t(r)]; e < a.rowStart[size_t(r) + 1]; ++e)
        row.emplace_back(newIndex[size_t(a.columns[size_t(e)])], a.values[size_t(e)]);
      std::sort(row.begin(), row.end());
      for (const auto& [column, value] : row) {
        columns.push_back(column);
        values.push_back(value);
      }
      rowStart.push_back(int(columns.size()));
    }
  }

  // The ranks of the solve; null on the others.
  MPI_Comm comm = MPI_COMM_NULL;
  Mat matrix = nullptr;
  Vec x = nullptr, b = nullptr;
  KSP ksp = nullptr;
  std::unique_ptr<Spread> spread;
  std::vector<int> order;
  bool converged = false;
};

} // namespace

extern "C" {

// Starts MPI and PETSc on the first call; false when they cannot start.
__attribute__((visibility("default"))) bool velmorPetscStart() {
  return start();
}

__attribute__((visibility("default"))) int velmorPetscRanks() {
  return world.started ? world.size : 1;
}

__attribute__((visibility("default"))) int velmorPetscRank() {
  return world.rank;
}

// A solver that rank 0 drives; null when PETSc cannot start.
__attribute__((visibility("default"))) SparseSolver* velmorMultigridSolver() {
  return start() ? new Multigrid : nullptr;
}

// On a rank other than 0: takes part in every solve rank 0 starts, until it
// says stop.
__attribute__((visibility("default"))) void velmorPetscServe() {
  if (!start() || world.rank == 0) return;
  std::unique_ptr<Multigrid> solver;
  for (int command = exchange(STOP); command != STOP; command = exchange(STOP)) {
    if (command == SET_UP) {
      solver = std::make_unique<Multigrid>();
      solver->setUp(nullptr);
    } else if (command == SOLVE && solver != nullptr) {
      solver->solveColumns(nullptr, nullptr);
    } else if (command == FREE) {
      solver.reset();
    }
  }
}
}
