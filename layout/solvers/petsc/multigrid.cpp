#include <algorithm>
#include <string>
#include <vector>

#include <petscksp.h>

#include <velmor/ThreadPolicy.h>

#include "tutte/solvers/petsc/mpiworld.h"
#include "tutte/solvers/petsc/multigrid.h"
#include "tutte/solvers/petsc/rankwatch.h"

namespace vmr::tutte {

namespace {

// Conjugate gradients stop when the residual b - A x is this fraction of b:
// small enough that the answer agrees with the direct solve's well within
// the tolerance the tests demand of the drawing's extent.
constexpr PetscReal RELATIVE_RESIDUAL = 1e-10;
constexpr PetscInt MOST_ITERATIONS = 500;

// hypre's loops run on the OpenMP runtime, and gain little from it on these
// matrices while they lose many times over on a busy machine: its steps run
// under a cap of one thread.
constexpr int HYPRE_THREADS = 1;

} // namespace

Multigrid::~Multigrid() {
  if (world().rank == 0 && world().size > 1 && matrix != nullptr) exchange(Command::FREE);
  KSPDestroy(&ksp);
  VecDestroy(&x);
  VecDestroy(&b);
  MatDestroy(&matrix);
  if (comm != MPI_COMM_NULL) MPI_Comm_free(&comm);
}

bool Multigrid::setUp(CompressedRows& a, std::string& error) {
  if (world().size > 1) exchange(Command::SET_UP);
  const vmr::ThreadCap cap(HYPRE_THREADS);
  if (onEveryRank(RankStep::SET_UP, world().size, [&] { return setUpOn(&a); }) == 0) return true;
  error = "the multigrid set-up failed";
  return false;
}

bool Multigrid::solve(const std::vector<double>& rhs, std::vector<double>& solution,
                      std::string& error) {
  if (world().size > 1) exchange(Command::SOLVE);
  solution.assign(rhs.size(), 0.0);
  const vmr::ThreadCap cap(HYPRE_THREADS);
  if (onEveryRank(RankStep::SOLVE, world().size, [&] { return solveColumns(&rhs, &solution); }) !=
      0) {
    error = "the multigrid solve failed";
    return false;
  }
  if (!converged) error = "conjugate gradients did not converge";
  return converged;
}

PetscErrorCode Multigrid::setUpOn(CompressedRows* a) {
  const int rank = world().rank;
  int header[2] = {a != nullptr ? a->size() : 0, rank == 0 ? team : 0};
  MPI_Bcast(header, 2, MPI_INT, 0, PETSC_COMM_WORLD);
  const int n = header[0];
  team = header[1];
  MPI_Comm_split(PETSC_COMM_WORLD, rank < team ? 0 : MPI_UNDEFINED, rank, &comm);
  if (comm == MPI_COMM_NULL) return 0;
  distribution.emplace(comm, team);
  PetscCall(distribution->distribute(a, n, matrix));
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

PetscErrorCode Multigrid::solveColumns(const std::vector<double>* rhs,
                                       std::vector<double>* solution) {
  if (comm == MPI_COMM_NULL) return 0;
  const size_t n = size_t(distribution->rows());
  std::vector<double> column(world().rank == 0 ? n : 0);
  converged = true;
  iterationsDone = 0;
  for (size_t c = 0; c < 2; ++c) {
    PetscCall(distribution->scatter(world().rank == 0 ? rhs->data() + c * n : nullptr, column, b));
    PetscCall(KSPSolve(ksp, b, x));
    KSPConvergedReason reason = KSP_CONVERGED_ITERATING;
    PetscCall(KSPGetConvergedReason(ksp, &reason));
    converged = converged && reason > 0;
    PetscInt taken = 0;
    PetscCall(KSPGetIterationNumber(ksp, &taken));
    iterationsDone += size_t(taken);
    PetscCall(
        distribution->gather(x, column, world().rank == 0 ? solution->data() + c * n : nullptr));
  }
  return 0;
}

extern "C" {

// A solver that rank 0 drives on team ranks; null when PETSc cannot start.
__attribute__((visibility("default"))) SystemSolver* velmorMultigridSolver(int team) {
  return startWorld() ? new Multigrid(std::clamp(team, 1, world().size)) : nullptr;
}
}

} // namespace vmr::tutte
