/*
 * Solves for the positions of the free nodes of a graph given as plain arrays. The arrays are
 * checked first, since the system is built by indexing them unchecked; then the system is built
 * and solved, and the solution is written over the free nodes' coordinates. xy is both input and
 * output: it is read while the system is built and changes only after a successful solve.
 */
#include <velmor/BarycentricSolve.h>
#include <velmor/ThreadPolicy.h>

#include <algorithm>

#include "tutte/solvers/barycentricsystem.h"
#include "tutte/solvers/systemsolve.h"

namespace vmr {

using namespace tutte;

namespace {

// Why the arrays do not describe a graph with positions, empty when they do.
std::string arraysProblem(const WeightedNeighbours& graph, const std::vector<bool>& fixed,
                          const std::vector<double>& xy) {
  const size_t n = graph.nodeCount();
  // The test for empty comes first because front() and back() need an element. Starts 0, 2, 3 with
  // three neighbours pass; 0, 3, 2 do not.
  if (graph.start.empty() || graph.start.front() != 0 ||
      !std::is_sorted(graph.start.begin(), graph.start.end()) ||
      graph.start.back() != graph.neighbours.size())
    return "the neighbours' starts do not run from 0 to the number of neighbours";
  if (graph.weights.size() != graph.neighbours.size())
    return "there are not as many weights as neighbours";
  if (std::any_of(graph.neighbours.begin(), graph.neighbours.end(),
                  [n](std::uint32_t k) { return k >= n; }))
    return "a neighbour is not a node";
  if (fixed.size() != n) return "there is not one fixed mark per node";
  if (xy.size() != 2 * n) return "there are not two coordinates per node";
  return {};
}

} // namespace

BarycentricSolveOutcome solveBarycentric(const WeightedNeighbours& graph,
                                         const std::vector<bool>& fixed, std::vector<double>& xy,
                                         const BarycentricSolveOptions& options,
                                         PluginProgress* progress) {
  BarycentricSolveOutcome outcome;
  if (const std::string problem = arraysProblem(graph, fixed, xy); !problem.empty()) {
    outcome.error = options.name + ": " + problem;
    return outcome;
  }
  const unsigned int nodes = unsigned(graph.nodeCount());
  const RunThreads threads(options.threads, nodes, nodes / SET_UP_NODES_PER_THREAD);
  BarycentricSystem system = barycentricSystem(graph, xy, fixed);
  SystemSolve solve;
  // The callback can build the system again from the same arrays, captured by reference, so xy
  // must not change before solveSystem returns.
  const bool solved = solveSystem(
      system, [&] { return barycentricSystem(graph, xy, fixed); }, options.solver, options.name,
      progress, solve);
  // Copied before the check for failure, so that a failed solve reports its method and facts too.
  outcome.method = solve.method;
  outcome.solve = solve.facts;
  if (!solved) {
    outcome.error = options.name + ": " + solve.error;
    outcome.outOfMemory = solve.outOfMemory;
    return outcome;
  }
  const size_t m = system.solved.size();
  // Bounded by the solution, not by the unknowns: an empty solution leaves xy untouched. With
  // solved holding 1 and 4, k = 1 writes xy[8] and xy[9].
  for (size_t k = 0; k < solve.solution.size() / 2; ++k) {
    const size_t i = system.solved[k];
    const auto [x, y] = unknownPosition(system, solve.solution, k);
    xy[2 * i] = x;
    xy[2 * i + 1] = y;
  }
  outcome.unknowns = m;
  outcome.done = true;
  return outcome;
}

} // namespace vmr
