/// \file
/// The barycentric system of a weighted graph given as arrays, solved in
/// double precision: what a caller that holds its own graph and positions
/// (a mesh's parameterisation, a program's own arrays) calls instead of
/// building a graph store.
///
/// \code
///  vmr::WeightedNeighbours g;  // node i's neighbours and their weights
///  std::vector<double> xy(2 * n);  // fixed nodes' positions filled in
///  vmr::BarycentricSolveOutcome out = vmr::solveBarycentric(g, fixed, xy);
/// \endcode
#ifndef VELMOR_BARYCENTRICSOLVE_H
#define VELMOR_BARYCENTRICSOLVE_H

#include <cstdint>
#include <string>
#include <vector>

#include <velmor/TutteLayout.h>

namespace vmr {

class PluginProgress;

/// A weighted graph by node: node i's neighbours are
/// neighbours[start[i]] .. neighbours[start[i + 1] - 1], weights[k] the
/// weight of neighbours[k] seen from i (which may differ from the weight of i
/// seen from it, and may be negative). A neighbour may appear more than once,
/// its weights then adding up.
struct WeightedNeighbours {
  std::vector<std::uint32_t> start{0};
  std::vector<std::uint32_t> neighbours;
  std::vector<double> weights;

  std::size_t nodeCount() const { return start.size() - 1; }
};

/// How the system is solved.
struct BarycentricSolveOptions {
  ExactSolver solver = ExactSolver::AUTO; ///< Factorisation, or multigrid under mpirun.
  unsigned int threads = 0;               ///< 0 is the OpenMP runtime's default.
  std::string name = "Tutte layout";      ///< Who solves, before errors.
};

/// What the solve did.
struct BarycentricSolveOutcome {
  /// False when nothing was written; error says why.
  bool done = false;
  std::string error;
  /// Whether nothing was written for want of memory.
  bool outOfMemory = false;
  /// Factorisation or multigrid.
  Method method = Method::NONE;
  /// On how many ranks, in how many iterations, and why that method.
  DirectSolveFacts solve;
  /// Free nodes solved for; the others no fixed node determines kept their
  /// positions.
  std::size_t unknowns = 0;
};

/// Puts every free node (fixed[i] false) that a chain of non-zero weights
/// leads from to a fixed node at the weighted barycentre of its neighbours,
/// in double precision.
/// \param graph the weights.
/// \param fixed whether each node is fixed.
/// \param xy x then y of each node, two values per node: read for the fixed
///        nodes, written for the free ones the fixed nodes determine.
/// \param options the solver and threads.
/// \param progress when given, told the phases; stopping it leaves xy as it was.
/// \complexity that of the factorisation, about O(N^1.5) on planar graphs.
BarycentricSolveOutcome solveBarycentric(const WeightedNeighbours& graph,
                                         const std::vector<bool>& fixed, std::vector<double>& xy,
                                         const BarycentricSolveOptions& options = {},
                                         PluginProgress* progress = nullptr);

} // namespace vmr

#endif
