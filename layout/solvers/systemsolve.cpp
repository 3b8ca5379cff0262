#include "tutte/solvers/systemsolve.h"

#include <memory>
#include <span>
#include <utility>

#include <velmor/PluginProgress.h>

#include "tutte/solvers/multigridsolver.h"
#include "tutte/solvers/solvertable.h"

namespace vmr::tutte {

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

// Sets row's solver up for s, then solves x and y; false with problem set
// when it cannot, with made telling whether the solver could be had and
// outOfMemory whether memory ran out. A stop asked for before the solve
// leaves solution empty.
bool solveBy(const SolverRow& row, BarycentricSystem& s, int team, const std::string& name,
             PluginProgress* progress, std::vector<double>& solution, std::string& problem,
             bool& made, bool& outOfMemory) {
  const std::unique_ptr<SystemSolver> solver = row.make(s, team, problem);
  made = solver != nullptr;
  const bool solved =
      made && solver->setUp(s.matrix, problem) &&
      (!goOn(progress, name, SOLVE, "solve") || solver->solve(s.rhs, solution, problem));
  outOfMemory = !solved && made && solver->outOfMemory();
  return solved;
}

} // namespace

bool solveSystem(BarycentricSystem& system, const std::function<BarycentricSystem()>& assembleAgain,
                 ExactSolver choice, const std::string& name, PluginProgress* progress,
                 SystemSolve& solve) {
  if (!system.solved.empty() && goOn(progress, name, FACTORISATION, "ordering and factorisation")) {
    const int team = solveTeam();
    const std::span<const SolverRow> rows = solverTable();
    for (size_t r = 0; r < rows.size(); ++r) {
      const SolverRow& row = rows[r];
      const bool last = r + 1 == rows.size();
      if (!last && !row.fits(system, choice, team)) continue;
      std::string problem;
      bool made = false;
      bool outOfMemory = false;
      solve.method = row.method;
      if (solveBy(row, system, team, name, progress, solve.solution, problem, made, outOfMemory))
        break;
      // The last solver's failure, or a solver asked for by name that
      // cannot be had, ends the solve; iterations that do not converge
      // leave the system to the next solver, on the system as assembled,
      // since the solver may have taken it over.
      if (last || (!made && choice == row.solver)) {
        solve.error = problem;
        solve.outOfMemory = outOfMemory;
        return false;
      }
      if (made) system = assembleAgain();
    }
  }
  goOn(progress, name, STEPS, "done");
  return true;
}

} // namespace vmr::tutte
