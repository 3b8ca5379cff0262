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

#include <petscksp.h>

#include <velmor/ThreadPolicy.h>

#include "tutte/solvers/multigridsolver.h"
#include "tutte/solvers/rowstretches.h"

namespace vmr::tutte {

namespace {

// Conjugate gradients stop when the residual b - A x is this fraction of b:
// small enough that the answer agrees with the direct solve's well within
// the tolerance the tests demand of the drawing's extent.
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
// matrices while they lose many times over on a busy machine: its steps run
// under a cap of one thread.
constexpr int HYPRE_THREADS = 1;

// The rows of the matrix that each rank holds, as counts and offsets by rank.
struct Spread {
  std::vector<int> counts;
  std::vector<int> offsets;

  explicit Spread(std::vector<int> c) : counts(std::move(c)), offsets(counts.size(), 0) {
    std::partial_sum(counts.begin(), counts.end() - 1, offsets.begin() + 1);
  }
};

// The part of each of the n rows by a partition of the matrix's graph
// (PT-Scotch), so that each rank holds a compact piece of the drawing, on
// one rank. The graph is the matrix's structure less its diagonal, which the
// partition takes over: start and neighbours allocated by PetscMalloc.
PetscErrorCode partitionGraph(int n, PetscInt* start, PetscInt* neighbours, int parts,
                              std::vector<int>& part) {
  Mat adjacency = nullptr;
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

// Drops the diagonal from the rows of a matrix's structure in place.
void dropDiagonal(int n, PetscInt* start, PetscInt* columns) {
  PetscInt k = 0;
  for (int r = 0; r < n; ++r) {
    const PetscInt first = start[r], last = start[r + 1];
    start[r] = k;
    for (PetscInt e = first; e < last; ++e)
      if (columns[e] != r) columns[k++] = columns[e];
  }
  start[n] = k;
}

// The rows of a in breadth-first order over its graph, each component from
// its first row. Rows close in the drawing then come close in the order,
// whatever order the file gave the nodes in, so that multigrid walks each
// rank's rows and the coarse levels built on them with few cache misses: in
// the file's order, nodes that came shuffled make the hierarchy's set-up
// several times as slow.
std::vector<int> breadthFirst(const CompressedRows& a) {
  const size_t n = size_t(a.size());
  std::vector<int> rows;
  rows.reserve(n);
  std::vector<bool> seen(n, false);
  for (size_t first = 0; first < n; ++first) {
    if (seen[first]) continue;
    seen[first] = true;
    rows.push_back(int(first));
    for (size_t k = rows.size() - 1; k < rows.size(); ++k) {
      const size_t r = size_t(rows[k]);
      for (int e = a.rowStart[r]; e < a.rowStart[r + 1]; ++e) {
        const size_t c = size_t(a.columns[size_t(e)]);
        if (!seen[c]) {
          seen[c] = true;
          rows.push_back(int(c));
        }
      }
    }
  }
  return rows;
}

// What a message of the set-up carries.
enum Tag : int {
  PARTITION,
  STRUCTURE_ROWS,
  STRUCTURE_COLUMNS,
  PARTS,
  DIAGONAL_BLOCK,
  OFF_DIAGONAL_BLOCK,
  ROW_LENGTHS,
  COLUMNS,
  VALUES
};

// Rank 1's side of the partition for rank 0, when rank 0 asks for one
// (numberRows below): it receives the matrix's structure and sends back the
// part of each row, by PT-Scotch, by stretches where the partition fails.
// Rank 0 holds the whole system already, and rank 1 nothing yet, so the
// partition's graph and PT-Scotch's own copies of it do not add to the most
// that rank 0 holds.
PetscErrorCode partitionForRank0(int n, int parts, MPI_Comm comm) {
  int wanted = 0;
  MPI_Recv(&wanted, 1, MPI_INT, 0, PARTITION, comm, MPI_STATUS_IGNORE);
  if (wanted == 0) return 0;
  PetscInt *start = nullptr, *columns = nullptr;
  PetscCall(PetscMalloc1(n + 1, &start));
  MPI_Recv(start, n + 1, MPIU_INT, 0, STRUCTURE_ROWS, comm, MPI_STATUS_IGNORE);
  PetscCall(PetscMalloc1(start[n], &columns));
  MPI_Recv(columns, int(start[n]), MPIU_INT, 0, STRUCTURE_COLUMNS, comm, MPI_STATUS_IGNORE);
  dropDiagonal(n, start, columns);
  std::vector<int> part;
  if (partitionGraph(n, start, columns, parts, part) != 0) part = stretches(n, parts);
  MPI_Send(part.data(), n, MPI_INT, 0, PARTS, comm);
  return 0;
}

// The ranks that take part in a solve, rank 0 first: VELMOR_SOLVE_RANKS
// when set, else one per core that no other work holds, at least one. Every
// iteration waits for the slowest rank, and a rank that waits for its turn
// on a core makes the whole solve slower than it is on fewer ranks.
int ranksThatPay() {
  if (const char* given = std::getenv("VELMOR_SOLVE_RANKS"); given != nullptr && *given != 0)
    return std::clamp(std::atoi(given), 1, world.size);
  return int(vmr::threadsThatPay(unsigned(world.size), vmr::machineCores()));
}

// Rows of the renumbered matrix, rank 0 sending them to a rank, in
// stretches of at most ROWS_PER_CHUNK so that no rank holds a copy of a
// whole part beside the matrix PETSc makes of it: each row's length, then
// the columns and values of all the rows, each row's in increasing order.
constexpr int ROWS_PER_CHUNK = 16384;

struct Chunk {
  std::vector<PetscInt> lengths;
  std::vector<PetscInt> columns;
  std::vector<PetscScalar> values;
};

// Conjugate gradients preconditioned by BoomerAMG on the matrix of rank 0,
// rows renumbered so that each rank's part is one stretch.
class Multigrid final : public SystemSolver {
public:
  // The team matters on rank 0 only, which tells it to the others.
  explicit Multigrid(int ranks = 1) : team(ranks) {}

  ~Multigrid() override {
    if (world.rank == 0 && world.size > 1 && matrix != nullptr) exchange(FREE);
    KSPDestroy(&ksp);
    VecDestroy(&x);
    VecDestroy(&b);
    MatDestroy(&matrix);
    if (comm != MPI_COMM_NULL) MPI_Comm_free(&comm);
  }
  Multigrid(const Multigrid&) = delete;
  Multigrid& operator=(const Multigrid&) = delete;

  bool setUp(CompressedRows& a, std::string& error) override {
    if (world.size > 1) exchange(SET_UP);
    const vmr::ThreadCap cap(HYPRE_THREADS);
    if (setUpOn(&a) == 0) return true;
    error = "the multigrid set-up failed";
    return false;
  }

  bool solve(const std::vector<double>& rhs, std::vector<double>& solution,
             std::string& error) override {
    if (world.size > 1) exchange(SOLVE);
    solution.assign(rhs.size(), 0.0);
    const vmr::ThreadCap cap(HYPRE_THREADS);
    if (solveColumns(&rhs, &solution) != 0) {
      error = "the multigrid solve failed";
      return false;
    }
    if (!converged) error = "conjugate gradients did not converge";
    return converged;
  }

  // The collective steps; only rank 0 passes the system, which set-up
  // empties once distributed.
  PetscErrorCode setUpOn(CompressedRows* a) {
    int header[2] = {a != nullptr ? a->size() : 0, world.rank == 0 ? team : 0};
    MPI_Bcast(header, 2, MPI_INT, 0, PETSC_COMM_WORLD);
    const int n = header[0];
    team = header[1];
    MPI_Comm_split(PETSC_COMM_WORLD, world.rank < team ? 0 : MPI_UNDEFINED, world.rank, &comm);
    if (comm == MPI_COMM_NULL) return 0;
    PetscCall(distribute(a, n));
    if (a != nullptr) *a = CompressedRows();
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
  // The team's matrix, each rank's rows sent from rank 0 in chunks: beside
  // the system rank 0 holds a chunk and the matrix of its own rows, not a
  // renumbered copy of the whole.
  PetscErrorCode distribute(const CompressedRows* a, int n) {
    std::vector<int> counts(static_cast<size_t>(team), 0);
    std::vector<int> newIndex;
    if (world.rank == 0)
      newIndex = numberRows(*a, counts);
    else if (world.rank == 1)
      PetscCall(partitionForRank0(n, team, comm));
    MPI_Bcast(counts.data(), team, MPI_INT, 0, comm);
    spread = std::make_unique<Spread>(counts);
    const int rows = counts[size_t(world.rank)];
    PetscCall(MatCreate(comm, &matrix));
    PetscCall(MatSetSizes(matrix, rows, rows, n, n));
    PetscCall(MatSetType(matrix, MATMPIAIJ));
    PetscCall(preallocate(a, newIndex));
    Chunk chunk;
    if (world.rank == 0) {
      for (int p = 1; p < team; ++p)
        for (int first = spread->offsets[size_t(p)]; first < end(p); first += ROWS_PER_CHUNK) {
          collectRows(*a, newIndex, first, std::min(first + ROWS_PER_CHUNK, end(p)), chunk);
          MPI_Send(chunk.lengths.data(), int(chunk.lengths.size()), MPIU_INT, p, ROW_LENGTHS, comm);
          MPI_Send(chunk.columns.data(), int(chunk.columns.size()), MPIU_INT, p, COLUMNS, comm);
          MPI_Send(chunk.values.data(), int(chunk.values.size()), MPIU_SCALAR, p, VALUES, comm);
        }
      for (int first = 0; first < end(0); first += ROWS_PER_CHUNK) {
        collectRows(*a, newIndex, first, std::min(first + ROWS_PER_CHUNK, end(0)), chunk);
        PetscCall(insertRows(chunk, first));
      }
    } else {
      for (int first = spread->offsets[size_t(world.rank)]; first < end(world.rank);
           first += ROWS_PER_CHUNK) {
        chunk.lengths.resize(size_t(std::min(ROWS_PER_CHUNK, end(world.rank) - first)));
        MPI_Recv(chunk.lengths.data(), int(chunk.lengths.size()), MPIU_INT, 0, ROW_LENGTHS, comm,
                 MPI_STATUS_IGNORE);
        chunk.columns.resize(
            size_t(std::accumulate(chunk.lengths.begin(), chunk.lengths.end(), 0)));
        chunk.values.resize(chunk.columns.size());
        MPI_Recv(chunk.columns.data(), int(chunk.columns.size()), MPIU_INT, 0, COLUMNS, comm,
                 MPI_STATUS_IGNORE);
        MPI_Recv(chunk.values.data(), int(chunk.values.size()), MPIU_SCALAR, 0, VALUES, comm,
                 MPI_STATUS_IGNORE);
        PetscCall(insertRows(chunk, first));
      }
    }
    PetscCall(MatAssemblyBegin(matrix, MAT_FINAL_ASSEMBLY));
    PetscCall(MatAssemblyEnd(matrix, MAT_FINAL_ASSEMBLY));
    return 0;
  }

  // The row after rank p's last.
  int end(int p) const { return spread->offsets[size_t(p)] + spread->counts[size_t(p)]; }

  // Each row's new number, on rank 0, so that each rank's rows are one
  // stretch, a compact piece of the drawing, in an order that keeps
  // neighbours close; counts receives the rows of each rank. Rows in their
  // own order unless it is scattered: then rank 1 partitions the matrix's
  // graph while rank 0 orders the rows breadth-first.
  std::vector<int> numberRows(const CompressedRows& a, std::vector<int>& counts) {
    const int n = a.size();
    // Rows in an order compact enough need neither a partition nor a new
    // order, which cost a large share of the solve on a few ranks.
    const bool keep = stretchesAreCompact(a, std::max(team, 2));
    if (team > 1) {
      const int wanted = keep ? 0 : 1;
      MPI_Send(&wanted, 1, MPI_INT, 1, PARTITION, comm);
      if (!keep) {
        MPI_Send(a.rowStart.data(), n + 1, MPI_INT, 1, STRUCTURE_ROWS, comm);
        MPI_Send(a.columns.data(), int(a.columns.size()), MPI_INT, 1, STRUCTURE_COLUMNS, comm);
      }
    }
    std::vector<int> rows;
    if (keep) {
      rows.resize(size_t(n));
      std::iota(rows.begin(), rows.end(), 0);
    } else {
      rows = breadthFirst(a);
    }
    std::vector<int> part;
    if (keep || team == 1) {
      part = stretches(n, team);
    } else {
      part.resize(size_t(n));
      MPI_Recv(part.data(), n, MPI_INT, 1, PARTS, comm, MPI_STATUS_IGNORE);
    }
    return numberByParts(part, rows, counts);
  }

  // Numbers rows part by part, each part in the order of rows: order[k] is
  // the row that becomes row k. Counts receives the rows of each part;
  // returns each row's new number.
  std::vector<int> numberByParts(const std::vector<int>& part, const std::vector<int>& rows,
                                 std::vector<int>& counts) {
    for (const int p : part)
      ++counts[size_t(p)];
    std::vector<int> next(counts.size(), 0);
    std::partial_sum(counts.begin(), counts.end() - 1, next.begin() + 1);
    order.resize(rows.size());
    std::vector<int> newIndex(rows.size());
    for (const int r : rows) {
      const int k = next[size_t(part[size_t(r)])]++;
      order[size_t(k)] = r;
      newIndex[size_t(r)] = k;
    }
    return newIndex;
  }

  // PETSc's room for each rank's rows: the entries of each row in the
  // columns of the rank's own rows, and beyond, from rank 0.
  PetscErrorCode preallocate(const CompressedRows* a, const std::vector<int>& newIndex) {
    std::vector<PetscInt> inside, outside;
    if (world.rank == 0) {
      // Rank 0's own last, to keep.
      for (int p = team - 1; p >= 0; --p) {
        countBlocks(*a, newIndex, p, inside, outside);
        if (p == 0) break;
        MPI_Send(inside.data(), int(inside.size()), MPIU_INT, p, DIAGONAL_BLOCK, comm);
        MPI_Send(outside.data(), int(outside.size()), MPIU_INT, p, OFF_DIAGONAL_BLOCK, comm);
      }
    } else {
      inside.resize(size_t(spread->counts[size_t(world.rank)]));
      outside.resize(inside.size());
      MPI_Recv(inside.data(), int(inside.size()), MPIU_INT, 0, DIAGONAL_BLOCK, comm,
               MPI_STATUS_IGNORE);
      MPI_Recv(outside.data(), int(outside.size()), MPIU_INT, 0, OFF_DIAGONAL_BLOCK, comm,
               MPI_STATUS_IGNORE);
    }
    PetscCall(MatMPIAIJSetPreallocation(matrix, 0, inside.data(), 0, outside.data()));
    return 0;
  }

  // For each row of rank p, its entries in the columns of p's rows and the
  // others.
  void countBlocks(const CompressedRows& a, const std::vector<int>& newIndex, int p,
                   std::vector<PetscInt>& inside, std::vector<PetscInt>& outside) const {
    const int first = spread->offsets[size_t(p)], last = end(p);
    inside.assign(size_t(last - first), 0);
    outside.assign(inside.size(), 0);
    for (int k = first; k < last; ++k) {
      const int r = order[size_t(k)];
      for (int e = a.rowStart[size_t(r)]; e < a.rowStart[size_t(r) + 1]; ++e) {
        const int c = newIndex[size_t(a.columns[size_t(e)])];
        ++(c >= first && c < last ? inside : outside)[size_t(k - first)];
      }
    }
  }

  // Rows first .. last - 1 of the renumbered matrix into chunk, whose
  // capacity stays.
  void collectRows(const CompressedRows& a, const std::vector<int>& newIndex, int first, int last,
                   Chunk& chunk) const {
    chunk.lengths.clear();
    chunk.columns.clear();
    chunk.values.clear();
    std::vector<std::pair<PetscInt, PetscScalar>> row;
    for (int k = first; k < last; ++k) {
      const int r = order[size_t(k)];
      row.clear();
      for (int e = a.rowStart[size_t(r)]; e < a.rowStart[size_t(r) + 1]; ++e)
        row.emplace_back(newIndex[size_t(a.columns[size_t(e)])], a.values[size_t(e)]);
      std::sort(row.begin(), row.end());
      for (const auto& [column, value] : row) {
        chunk.columns.push_back(column);
        chunk.values.push_back(value);
      }
      chunk.lengths.push_back(PetscInt(row.size()));
    }
  }

  // Chunk's rows into the matrix, the first being row first.
  PetscErrorCode insertRows(const Chunk& chunk, int first) {
    size_t at = 0;
    for (size_t i = 0; i < chunk.lengths.size(); ++i) {
      const PetscInt row = first + PetscInt(i);
      PetscCall(MatSetValues(matrix, 1, &row, chunk.lengths[i], chunk.columns.data() + at,
                             chunk.values.data() + at, INSERT_VALUES));
      at += size_t(chunk.lengths[i]);
    }
    return 0;
  }

  // The ranks of the solve; null on the others.
  MPI_Comm comm = MPI_COMM_NULL;
  Mat matrix = nullptr;
  Vec x = nullptr, b = nullptr;
  KSP ksp = nullptr;
  std::unique_ptr<Spread> spread;
  std::vector<int> order;
  // The ranks of comm.
  int team;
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

// The ranks a solve would take now.
__attribute__((visibility("default"))) int velmorPetscTeam() {
  return world.started ? ranksThatPay() : 1;
}

// A solver that rank 0 drives on team ranks; null when PETSc cannot start.
__attribute__((visibility("default"))) SystemSolver* velmorMultigridSolver(int team) {
  return start() ? new Multigrid(std::clamp(team, 1, world.size)) : nullptr;
}

// On a rank other than 0: takes part in every solve rank 0 starts, until it
// says stop.
__attribute__((visibility("default"))) void velmorPetscServe() {
  if (!start() || world.rank == 0) return;
  std::unique_ptr<Multigrid> solver;
  for (int command = exchange(STOP); command != STOP; command = exchange(STOP)) {
    if (command == SET_UP) {
      solver = std::make_unique<Multigrid>();
      solver->setUpOn(nullptr);
    } else if (command == SOLVE && solver != nullptr) {
      solver->solveColumns(nullptr, nullptr);
    } else if (command == FREE) {
      solver.reset();
    }
  }
}
}

} // namespace vmr::tutte
