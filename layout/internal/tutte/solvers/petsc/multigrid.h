// Conjugate gradients preconditioned by BoomerAMG on the matrix of rank 0,
// its rows spread over the first ranks of those mpirun started.
#ifndef VELMOR_TUTTE_SOLVERS_PETSC_MULTIGRID_H
#define VELMOR_TUTTE_SOLVERS_PETSC_MULTIGRID_H

#include <optional>
#include <string>
#include <vector>

#include <petscksp.h>

#include "tutte/solvers/petsc/rowdistribution.h"
#include "tutte/solvers/systemsolver.h"

namespace vmr::tutte {

// Rank 0 drives it, and tells the other ranks to take each step with it.
class Multigrid final : public SystemSolver {
public:
  // The team matters on rank 0 only, which tells it to the others.
  explicit Multigrid(int ranks = 1) : team(ranks) {}

  ~Multigrid() override;
  Multigrid(const Multigrid&) = delete;
  Multigrid& operator=(const Multigrid&) = delete;

  bool setUp(CompressedRows& a, std::string& error) override;
  bool solve(const std::vector<double>& rhs, std::vector<double>& solution,
             std::string& error) override;
  std::size_t iterations() const override { return iterationsDone; }

  // The collective steps; only rank 0 passes the system, which set-up
  // empties once distributed.
  PetscErrorCode setUpOn(CompressedRows* a);
  PetscErrorCode solveColumns(const std::vector<double>* rhs, std::vector<double>* solution);

private:
  // The ranks of the solve; null on the others.
  MPI_Comm comm = MPI_COMM_NULL;
  Mat matrix = nullptr;
  Vec x = nullptr, b = nullptr;
  KSP ksp = nullptr;
  std::optional<RowDistribution> distribution;
  // The ranks of comm.
  int team;
  bool converged = false;
  // Over both columns of the last solve.
  std::size_t iterationsDone = 0;
};

} // namespace vmr::tutte

#endif
