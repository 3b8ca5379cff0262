/*
 * Keeps the exact solvers in one table, where each row joins a test of whether a system suits the
 * solver, a function that makes it, and its texts. The tests share one signature and tell through
 * reason why they accept or, in some cases, refuse. The public functions at the end read the table
 * through exactSolverNames, which puts "auto" before the rows, so that lists, help and lookup by
 * name agree.
 */
#include "tutte/solvers/solvertable.h"

#include <velmor/ExactSolvers.h>

#include <array>

#include "tutte/solvers/krylovsolver.h"
#include "tutte/solvers/multigridsolver.h"
#include "tutte/solvers/solverchoice.h"
#include "tutte/solvers/sparsesolver.h"

namespace vmr::tutte {

namespace {

using vmr::ExactSolver;
using vmr::SolverReason;

// Reason is written for refusals too, except when another solver was asked for by name. The order
// of the tests decides which reason wins: "auto" on one rank gives ONE_RANK even for an
// unsymmetric system. Multigrid asked for by name skips the tests of ranks and size, but not that
// of symmetry.
bool multigridFits(const BarycentricSystem& s, ExactSolver choice, int team, SolverReason& reason) {
  if (choice == ExactSolver::DIRECT || choice == ExactSolver::ITERATIVE) return false;
  // On one rank "auto" never takes multigrid, whatever the weights.
  if (choice == ExactSolver::AUTO && team < 2)
    reason = SolverReason::ONE_RANK;
  else if (!s.symmetricNonNegative)
    reason = SolverReason::NOT_SYMMETRIC;
  else if (choice == ExactSolver::MULTIGRID)
    reason = SolverReason::ASKED;
  else
    reason = multigridPays(s.matrix, team) ? SolverReason::LARGE_ENOUGH : SolverReason::TOO_SMALL;
  return reason == SolverReason::ASKED || reason == SolverReason::LARGE_ENOUGH;
}

std::unique_ptr<SystemSolver> makeMultigrid(BarycentricSystem&, int team, std::string& error) {
  return multigridSolver(team, error);
}

// A refusal leaves reason as the caller passed it, unless the iterations were asked for by name
// and the signs rule them out.
bool iterativeFits(const BarycentricSystem& s, ExactSolver choice, int, SolverReason& reason) {
  if (choice != ExactSolver::AUTO && choice != ExactSolver::ITERATIVE) return false;
  // Comes before the test of the signs, which a small system under "auto" thus never needs.
  if (choice == ExactSolver::AUTO && s.solved.size() < ITERATIVE_FROM) return false;
  if (!signsFitAggregation(s.matrix)) {
    if (choice == ExactSolver::ITERATIVE) reason = SolverReason::NEGATIVE_WEIGHTS;
    return false;
  }
  reason = choice == ExactSolver::ITERATIVE ? SolverReason::ASKED : SolverReason::MANY_UNKNOWNS;
  return true;
}

// The iterations, like multigrid, solve the system as assembled.
std::unique_ptr<SystemSolver> makeIterative(BarycentricSystem& s, int, std::string&) {
  return krylovSolver(s.symmetricNonNegative);
}

// Accepts every system, and writes reason only when asked for by name, so that a reason set
// earlier in the same variable stays.
bool factorisationFits(const BarycentricSystem&, ExactSolver choice, int, SolverReason& reason) {
  if (choice == ExactSolver::DIRECT) reason = SolverReason::ASKED;
  return true;
}

// Multigrid solves the system as assembled, the factorisation scaled.
std::unique_ptr<SystemSolver> makeFactorisation(BarycentricSystem& s, int, std::string& error) {
  scaleForFactorisation(s);
  return sparseSolver(s.symmetricNonNegative, error);
}

// The factorisation stands last because its test refuses nothing: in a search for the first fit, a
// row after it would never be reached.
const std::array<SolverRow, 3> SOLVERS{
    {{ExactSolver::MULTIGRID, "multigrid",
      "by conjugate gradients with algebraic multigrid (PETSc and hypre), on the ranks of "
      "mpirun, for systems whose weights are symmetric and not negative; any other system, or "
      "one on which the iterations do not converge, is factorised",
      vmr::Method::MULTIGRID, multigridFits, makeMultigrid, "multigrid set-up",
      "conjugate gradients", true},
     {ExactSolver::ITERATIVE, "iterative",
      "by conjugate gradients (symmetric weights) or BiCGStab (any other), preconditioned by "
      "smoothed-aggregation multigrid, in this process, for systems whose weights are not "
      "negative, until a tighter residual no longer moves the answer; any other system, or one on "
      "which the iterations do not converge, is factorised",
      vmr::Method::ITERATIVE, iterativeFits, makeIterative, "multigrid hierarchy", "iterations",
      false},
     {ExactSolver::DIRECT, "direct", "by a sparse factorisation", vmr::Method::FACTORISATION,
      factorisationFits, makeFactorisation, "ordering and factorisation", "solve", false}}};

// n with a comma between thousands, as the help texts write numbers.
std::string inThousands(size_t n) {
  const std::string digits = std::to_string(n);
  std::string written;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes before a digit when a multiple of three digits remains: 1234567 gets one at i =
    // 1 (6 left) and i = 4 (3 left), giving 1,234,567. The test i > 0 keeps 123456 from starting
    // with a comma.
    if (i > 0 && (digits.size() - i) % 3 == 0) written.push_back(',');
    written.push_back(digits[i]);
  }
  return written;
}

// "auto"'s rule in words, from the thresholds it applies.
std::string autoHelp() {
  return "by multigrid under mpirun where it is the faster: when the solve takes P ranks, two "
         "or more, and the system has at least " +
         inThousands(MULTIGRID_FROM_TIMES_RANKS) + " / P unknowns and " +
         inThousands(MULTIGRID_FROM) + " (" + inThousands(SCATTERED_MULTIGRID_FROM_TIMES_RANKS) +
         " / P and " + inThousands(SCATTERED_MULTIGRID_FROM) +
         " when its nodes come in a scattered order); otherwise, and always in one process, "
         "iteratively (as \"iterative\") when the system has at least " +
         inThousands(ITERATIVE_FROM) +
         " unknowns and no weight is negative, and by the factorisation for any other system";
}

} // namespace

std::span<const SolverRow> solverTable() {
  return SOLVERS;
}

} // namespace vmr::tutte

namespace vmr {

const std::vector<ExactSolverName>& exactSolverNames() {
  // Built once, at the first call, so the reference returned stays valid for later callers. "auto"
  // is added by hand, having no row in the table.
  static const std::vector<ExactSolverName> names = [] {
    std::vector<ExactSolverName> all{{ExactSolver::AUTO, "auto", tutte::autoHelp()}};
    for (const tutte::SolverRow& row : tutte::solverTable())
      all.push_back({row.solver, row.name, row.help});
    return all;
  }();
  return names;
}

// With ", " as separator this gives: auto, multigrid, iterative, direct.
std::string exactSolverList(const std::string& separator) {
  std::string list;
  for (const ExactSolverName& choice : exactSolverNames()) {
    if (!list.empty()) list.append(separator);
    list.append(choice.name);
  }
  return list;
}

std::string exactSolverChoices() {
  const std::vector<ExactSolverName>& names = exactSolverNames();
  std::string list;
  for (size_t k = 0; k < names.size(); ++k) {
    // The last name gets " or " in place of the comma: "auto", "multigrid", "iterative" or
    // "direct".
    if (k > 0) list.append(k + 1 == names.size() ? " or " : ", ");
    list.append("\"").append(names[k].name).append("\"");
  }
  return list;
}

std::string exactSolverHelp() {
  std::string help;
  for (const ExactSolverName& choice : exactSolverNames()) {
    if (!help.empty()) help.append("; ");
    help.append("\"").append(choice.name).append("\" ").append(choice.help);
  }
  return help;
}

// The match is exact, case included; for an unknown name solver keeps its value, so callers must
// look at the result first.
bool exactSolverNamed(const std::string& name, ExactSolver& solver) {
  for (const ExactSolverName& choice : exactSolverNames())
    if (name == choice.name) {
      solver = choice.solver;
      return true;
    }
  return false;
}

} // namespace vmr
