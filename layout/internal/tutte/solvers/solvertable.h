// The solvers of the barycentric system, one row each: the choice that asks
// for it, when it fits a system, and how to make it. "auto" tries them in
// order; the last one fits every system.
#ifndef VELMOR_TUTTE_SOLVERS_SOLVERTABLE_H
#define VELMOR_TUTTE_SOLVERS_SOLVERTABLE_H

#include <memory>
#include <span>
#include <string>

#include <velmor/TutteLayout.h>

#include "tutte/solvers/barycentricsystem.h"
#include "tutte/solvers/systemsolver.h"

namespace vmr::tutte {

struct SolverRow {
  // The choice that asks for this solver, and its name for the user.
  vmr::ExactSolver solver;
  const char* name;
  // What it does, for the help texts.
  const char* help;
  // What the outcome reports when it solved.
  vmr::Method method;
  // Whether it takes system s when choice asks for it, or "auto" on team
  // ranks; reason receives why when the answer decides the method.
  bool (*fits)(const BarycentricSystem& s, vmr::ExactSolver choice, int team,
               vmr::SolverReason& reason);
  // The solver for s on team ranks, once it made s ready for it; null, with
  // error set, when it cannot be had.
  std::unique_ptr<SystemSolver> (*make)(BarycentricSystem& s, int team, std::string& error);
  // The steps the progress names while it sets up and while it solves.
  const char* setUpStep;
  const char* solveStep;
  // Whether it runs on the team's ranks, which the steps then name.
  bool onRanks;
};

std::span<const SolverRow> solverTable();

} // namespace vmr::tutte

#endif
