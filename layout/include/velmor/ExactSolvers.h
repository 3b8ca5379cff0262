/// @file
/// The choices of how Solver::DIRECT solves the system, by name: the one
/// list from which the exact plug-in's "solver" parameter, the tool's
/// --solver, Python's method and the manual take their words and help.
#ifndef VELMOR_EXACTSOLVERS_H
#define VELMOR_EXACTSOLVERS_H

#include <string>
#include <vector>

#include <velmor/TutteLayout.h>

namespace vmr {

/// One choice of ExactSolver: its name and what it does, in words.
struct ExactSolverName {
  ExactSolver solver;
  std::string name;
  std::string help;
};

/// "auto" first, then each solver in the order "auto" tries it.
const std::vector<ExactSolverName>& exactSolverNames();

/// The choices' names, between separator: "auto, multigrid, direct".
std::string exactSolverList(const std::string& separator);

/// The choices' names quoted, as a message lists them: "\"auto\",
/// \"multigrid\" or \"direct\"".
std::string exactSolverChoices();

/// The choices as a help text: each name quoted, with what it does.
std::string exactSolverHelp();

} // namespace vmr

#endif
