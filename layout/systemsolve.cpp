#include "tutte/systemsolve.h"

#include <memory>
#include <utility>

#include <velmor/PluginProgress.h>

#include "tutte/multigridsolver.h"
#include "tutte/solverchoice.h"
#include "tutte/sparsesolver.h"

namespace {

using vmr::ExactSolver;
using vmr::PluginProgress;

// The phases of the direct solve that report progress, in order.
enum Step { FACTORISATION, SOLVE, STEPS };

// Reports the phase about to start; false when the caller asked to stop.
bool goOn(PluginProgress* progress, const std::string& name, int step, const std::string& phase) {
  if (progress == nullptr) return true;
  progress->setComment(name + ": " + phase);
  return progress->progress(step, STEPS) == vmr::VMR_CONTINUE;
}

// Multigrid on team ranks: what was asked for, or what "auto" finds faster.
bool multigridFits(const BarycentricSystem& s, ExactSolver choice, int team) {
  if (!s.symmetricNonNegative || choice == ExactSolver::DIRECT) return false;
  return choice == ExactSolver::MULTIGRID || multigridPays(s.matrix, team);
}

// Factorises, then solves x and y; false with problem set when it cannot.
// A stop asked for before the solve leaves solution empty.
bool solveWith(SparseSolver& solver, const BarycentricSystem& s, const std::string& name,
               PluginProgress* progress, std::vector<double>& solution, std::string& problem) {
  return solver.factorise(s.matrix, problem) &&
         (!goOn(progress, name, SOLVE, "solve") || solver.solve(s.rhs, solution, problem));
}

// The system as assembled by multigrid on team ranks, which takes its matrix
// over; false when the solver cannot be had or its iterations do not
// converge, and then, when multigrid was asked for and cannot be loaded,
// with error set. A stop asked for before the solve leaves solution empty.
bool solveByMultigrid(BarycentricSystem& s, int team, ExactSolver choice, const std::string& name,
                      PluginProgress* progress, std::vector<double>& solution, std::string& error) {
  std::string problem;
  const std::unique_ptr<MultigridSolver> multigrid = multigridSolver(team, problem);
  if (multigrid == nullptr) {
    if (choice == ExactSolver::MULTIGRID) error = problem;
    return false;
  }
  return multigrid->setUp(std::move(s.matrix), problem) &&
         (!goOn(progress, name, SOLVE, "solve") || multigrid->solve(s.rhs, solution, problem));
}

} // namespace

bool solveSystem(BarycentricSystem& system, const std::function<BarycentricSystem()>& assembleAgain,
                 ExactSolver choice, const std::string& name, PluginProgress* progress,
                 SystemSolve& solve) {
  if (!system.solved.empty() && goOn(progress, name, FACTORISATION, "ordering and factorisation")) {
    const int team = solveTeam();
    bool multigrid = false;
    if (multigridFits(system, choice, team)) {
      multigrid =
          solveByMultigrid(system, team, choice, name, progress, solve.solution, solve.error);
      if (!solve.error.empty()) return false;
      // Iterations that do not converge leave the system to the
      // factorisation, whose answer is exact; multigrid took the matrix.
      if (!multigrid) system = assembleAgain();
    }
    solve.method = multigrid ? vmr::Method::MULTIGRID : vmr::Method::FACTORISATION;
    if (!multigrid) {
      scaleForFactorisation(system);
      std::string problem;
      if (!solveWith(*sparseSolver(system.symmetricNonNegative), system, name, progress,
                     solve.solution, problem)) {
        solve.error = problem;
        return false;
      }
    }
  }
  goOn(progress, name, STEPS, "done");
  return true;
}
