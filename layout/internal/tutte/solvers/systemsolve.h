// The solve of a barycentric system as assembled, by the method that the
// choice and the ranks of the run make the faster: multigrid on a team of
// ranks, or the sparse factorisation, which also takes over a system on
// which multigrid does not converge. The graph-store layout and the solve of
// arrays both come through here.
#ifndef VELMOR_TUTTE_SYSTEMSOLVE_H
#define VELMOR_TUTTE_SYSTEMSOLVE_H

#include <functional>
#include <string>
#include <vector>

#include <velmor/TutteLayout.h>

#include "tutte/solvers/barycentricsystem.h"

namespace vmr {
class PluginProgress;
}

namespace vmr::tutte {

// Where a solve stands.
struct SystemSolve {
  // The method that solved, NONE when nothing was.
  vmr::Method method = vmr::Method::NONE;
  // On how many ranks, in how many iterations, and why that method.
  vmr::DirectSolveFacts facts;
  // Why there is no solution; empty when there is one or a stop
  // was asked for.
  std::string error;
  // Whether there is none for want of memory.
  bool outOfMemory = false;
  // The values of the unknowns, x then y, each times system.unknownScale to
  // give a position; empty when there are no unknowns or a stop was asked
  // for.
  std::vector<double> solution;
};

// Solves system, which it may scale, take the matrix of, or replace with
// assembleAgain() when multigrid gives up; the phases are reported to
// progress, when given, as name's, which a stop at any of them ends. False
// when the solve failed, error then set.
bool solveSystem(BarycentricSystem& system, const std::function<BarycentricSystem()>& assembleAgain,
                 vmr::ExactSolver choice, const std::string& name, vmr::PluginProgress* progress,
                 SystemSolve& solve);

} // namespace vmr::tutte

#endif
