#include "tutte/solvers/systemsolve.h"

#include <memory>
#include <span>
#include <utility>

#include <velmor/ContourProblems.h>
#include <velmor/PluginProgress.h>

#include "tutte/solvers/multigridsolver.h"
#include "tutte/solvers/solvertable.h"

namespace vmr::tutte {

namespace {

using vmr::ExactSolver;
using vmr::PluginProgress;
using vmr::SolverReason;

// The phases of the direct solve that report progress, in order.
enum Step { SET_UP, SOLVE, STEPS };

// Reports the phase about to start; false when the caller asked to stop.
bool goOn(PluginProgress* progress, const std::string& name, int step, const std::string& phase) {
  if (progress == nullptr) return true;
  progress->setComment(name + ": " + phase);
  return progress->progress(step, STEPS) == vmr::VMR_CONTINUE;
}

// The step of row as the progress names it: "multigrid set-up on 4 ranks".
std::string stepOf(const SolverRow& row, const char* step, int team) {
  return row.onRanks ? std::string(step) + " on " + vmr::counted(size_t(team), "rank", "ranks")
                     : std::string(step);
}

// Sets row's solver up for s, then solves x and y; false with problem set
// when it cannot, with made telling whether the solver could be had and
// outOfMemory whether memory ran out. A stop asked for leaves solution empty.
bool solveBy(const SolverRow& row, BarycentricSystem& s, int team, const std::string& name,
             PluginProgress* progress, SystemSolve& solve, std::string& problem, bool& made,
             bool& outOfMemory) {
  made = false;
  outOfMemory = false;
  if (!goOn(progress, name, SET_UP, stepOf(row, row.setUpStep, team))) return true;
  const std::unique_ptr<SystemSolver> solver = row.make(s, team, problem);
  made = solver != nullptr;
  if (!made) return false;
  if (!solver->setUp(s.matrix, problem)) {
    outOfMemory = solver->outOfMemory();
    return false;
  }
  if (!goOn(progress, name, SOLVE, stepOf(row, row.solveStep, team))) return true;
  const bool solved = solver->solve(s.rhs, solve.solution, problem);
  solve.facts.iterations = solver->iterations();
  outOfMemory = !solved && solver->outOfMemory();
  return solved;
}

} // namespace

bool solveSystem(BarycentricSystem& system, const std::function<BarycentricSystem()>& assembleAgain,
                 ExactSolver choice, const std::string& name, PluginProgress* progress,
                 SystemSolve& solve) {
  solve.facts.launchedRanks = vmr::launchedRanks();
  if (!system.solved.empty()) {
    const int team = solveTeam();
    solve.facts.unknowns = system.solved.size();
    solve.facts.team = team;
    const std::span<const SolverRow> rows = solverTable();
    for (size_t r = 0; r < rows.size(); ++r) {
      const SolverRow& row = rows[r];
      const bool last = r + 1 == rows.size();
      if (!row.fits(system, choice, team, solve.facts.reason) && !last) continue;
      std::string problem;
      bool made = false;
      bool outOfMemory = false;
      solve.method = row.method;
      solve.facts.ranks = row.onRanks ? team : 1;
      if (solveBy(row, system, team, name, progress, solve, problem, made, outOfMemory)) break;
      // The last solver's failure, or a solver asked for by name that
      // cannot be had, ends the solve; iterations that do not converge
      // leave the system to the next solver, on the system as assembled,
      // since the solver may have taken it over.
      if (last || (!made && choice == row.solver)) {
        solve.error = problem;
        solve.outOfMemory = outOfMemory;
        return false;
      }
      solve.facts.reason = made ? SolverReason::NOT_CONVERGED : SolverReason::UNAVAILABLE;
      if (made) system = assembleAgain();
    }
  }
  goOn(progress, name, STEPS, "done");
  return true;
}

} // namespace vmr::tutte
