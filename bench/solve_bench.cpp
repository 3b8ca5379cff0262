// bench-solve FAMILY NODES SOLVER [--check]: the exact solve's steps on one
// generated graph, timed once each, on the ranks it runs on:
//
//   bench-solve delaunay 1000000 direct
//   mpirun -np 4 bench-solve delaunay 1000000 multigrid
//
// SOLVER is direct (CHOLMOD, or UMFPACK), multigrid (conjugate gradients
// with BoomerAMG on PETSc and hypre, on the ranks a layout would take under
// mpirun: VELMOR_SOLVE_RANKS, else the free cores) or auto (the layout's
// choice between the two). Rank 0 prints one line: the solver, the ranks
// started and those solving, the unknowns, the time of the assembly (the
// dense index, the flat arrays and the system, scaled for the
// factorisation), of the set-up (ordering and factorisation, or the
// distribution and the multigrid hierarchy) and of the solve of x and y, and
// its own peak memory, and what it was before the set-up; the other ranks
// print their peak memory when they end. --check also solves by the
// factorisation and prints the largest difference as a fraction of the
// drawing's extent.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <sys/resource.h>

#include <velmor/BooleanProperty.h>
#include <velmor/LayoutProperty.h>
#include <velmor/NodePositions.h>
#include <velmor/SizeProperty.h>
#include <velmor/TutteLayout.h>

#include "support.h"
#include "tutte/contour/contour.h"
#include "tutte/solvers/exactinput.h"
#include "tutte/solvers/multigridsolver.h"
#include "tutte/solvers/solverchoice.h"
#include "tutte/solvers/sparsesolver.h"

using namespace vmr::tutte;

namespace {

using benchsupport::Clock;
using benchsupport::secondsSince;

double peakMiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return double(usage.ru_maxrss) / 1024;
}

struct Printer {
  // Every rank's peak memory as it ends, rank 0's with its line.
  ~Printer() {
    if (worker) std::fprintf(stderr, "worker peak %.0f MiB\n", peakMiB());
  }
  bool worker = false;
};

Printer printer;

// The largest difference of x or y between the positions of the solution a
// of s and the positions b, over the extent of a's.
double difference(const BarycentricSystem& s, const std::vector<double>& a,
                  const std::vector<double>& b) {
  const size_t m = s.solved.size();
  double low = INFINITY, high = -INFINITY, worst = 0;
  for (size_t k = 0; k < 2 * m; ++k) {
    const double p = s.unknownScale[k % m] * a[k];
    low = std::min(low, p);
    high = std::max(high, p);
    worst = std::max(worst, std::abs(p - b[k]));
  }
  return worst / (high - low);
}

} // namespace

int main(int argc, char** argv) {
  if (vmr::joinSolveRanks()) {
    printer.worker = true;
    return 0;
  }
  if (argc < 4) {
    std::fprintf(stderr, "usage: bench-solve FAMILY NODES direct|multigrid|auto [--check]\n");
    return 2;
  }
  const std::string family = argv[1];
  const bool check = argc > 4 && std::string(argv[4]) == "--check";
  std::unique_ptr<vmr::Graph> g =
      benchsupport::weightedGraph(family, unsigned(std::stoul(argv[2])));
  vmr::LayoutProperty* l = g->getProperty<vmr::LayoutProperty>("viewLayout");
  vmr::BooleanProperty* sel = g->getProperty<vmr::BooleanProperty>("viewSelection");
  fixOuterContour(g.get(), l, sel);

  Clock::time_point start = Clock::now();
  ExactInput input(g.get(), vmr::NodePositions(g.get(), *l), sel,
                   g->getProperty<vmr::SizeProperty>("weights"));
  BarycentricSystem& system = input.system;
  const int team = solveTeam();
  std::string solverName = argv[3];
  if (solverName == "auto")
    solverName =
        system.symmetricNonNegative && multigridPays(system.matrix, team) ? "multigrid" : "direct";
  // Multigrid solves the system as assembled, as the layout gives it.
  const bool multigrid = solverName == "multigrid";
  if (!multigrid) scaleForFactorisation(system);
  const double assembly = secondsSince(start);
  const double assembled = peakMiB();
  std::string problem;
  std::unique_ptr<SystemSolver> direct;
  std::unique_ptr<SystemSolver> iterative;
  if (multigrid)
    iterative = multigridSolver(team, problem);
  else
    direct = sparseSolver(system.symmetricNonNegative, problem);
  start = Clock::now();
  if (multigrid ? iterative == nullptr || !iterative->setUp(system.matrix, problem)
                : direct == nullptr || !direct->setUp(system.matrix, problem)) {
    std::fprintf(stderr, "%s\n", problem.c_str());
    return 1;
  }
  const double setUp = secondsSince(start);
  start = Clock::now();
  std::vector<double> solution;
  if (!(multigrid ? iterative->solve(system.rhs, solution, problem)
                  : direct->solve(system.rhs, solution, problem))) {
    std::fprintf(stderr, "%s\n", problem.c_str());
    return 1;
  }
  const double solve = secondsSince(start);
  iterative.reset();
  direct.reset();
  std::printf("%s %s %s ranks %d team %d unknowns %zu assembly %.3f s set-up %.3f s solve %.3f s "
              "total %.3f s rank-0 peak %.0f MiB (%.0f before the set-up)",
              family.c_str(), argv[2], solverName.c_str(), solveRanks(), multigrid ? team : 1,
              system.solved.size(), assembly, setUp, solve, assembly + setUp + solve, peakMiB(),
              assembled);
  if (check && multigrid) {
    // Multigrid took the matrix over.
    system = input.assembledSystem(sel);
    scaleForFactorisation(system);
    direct = sparseSolver(system.symmetricNonNegative, problem);
    std::vector<double> exact;
    if (direct == nullptr || !direct->setUp(system.matrix, problem) ||
        !direct->solve(system.rhs, exact, problem)) {
      std::fprintf(stderr, "%s\n", problem.c_str());
      return 1;
    }
    std::printf(" difference %.2e of the extent", difference(system, exact, solution));
  }
  std::printf("\n");
  return 0;
}
