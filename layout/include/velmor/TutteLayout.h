/// \file
/// The barycentric (Tutte) layout as a function: the two layout plug-ins, the
/// command-line tool and other programs call it with the options they need.
///
/// \code
///  vmr::TutteLayoutOptions options;
///  options.border = vmr::Border::CIRCLE;
///  const vmr::TutteLayoutOutcome outcome =
///      vmr::tutteLayout(graph, initial, fixed, nullptr, result, options);
///  if (!outcome.done) std::cerr << outcome.error << '\n';
/// \endcode
///
/// Every free node ends at the weighted barycentre of its neighbours, the fixed
/// nodes where the border option puts them. For a planar 3-connected graph
/// whose fixed nodes are its outer face on a convex polygon (the circle
/// border), the drawing has no crossing and every face is convex.
#ifndef VELMOR_TUTTELAYOUT_H
#define VELMOR_TUTTELAYOUT_H

#include <cstddef>
#include <string>
#include <vector>

#include <velmor/Graph.h>

namespace vmr {

class BooleanProperty;
class LayoutProperty;
class PluginProgress;
class SizeProperty;

/// Which nodes stay where the border option puts them.
enum class FixedNodes {
  /// The ends of the outer contour of the initial drawing; the marks are
  /// written into the fixed-node property, replacing what it held.
  OUTER_CONTOUR,
  /// The nodes the fixed-node property marks, as given.
  GIVEN
};

/// Where the fixed nodes go.
enum class Border {
  /// The fixed nodes keep their initial positions.
  KEEP,
  /// The contour's nodes on a circle, in contour order, counter-clockwise
  /// from the bottom, spaced as their distances along the contour of the
  /// initial drawing (evenly when it has no length); the circle has the
  /// centre of the drawing's bounding box and its longer side as diameter.
  /// Only with FixedNodes::OUTER_CONTOUR.
  CIRCLE
};

/// How the free nodes reach their barycentres.
enum class Solver {
  /// Relaxation sweeps over colour classes until no node moves by more than
  /// 0.001 in x or y in a check sweep, or 2,000,000 sweeps have run.
  SWEEPS,
  /// The linear system solved by a sparse factorisation; free nodes that no
  /// fixed node determines keep their initial positions.
  DIRECT
};

/// How Solver::DIRECT solves the system.
enum class ExactSolver {
  /// Multigrid under mpirun, for systems whose weights are symmetric and not
  /// negative, when the solve takes P ranks, two or more, and the system has
  /// at least 200,000 / P unknowns and 20,000 (1,000,000 / P and 250,000
  /// when the order of its nodes scatters their neighbours); the
  /// factorisation otherwise, and always in one process.
  AUTO,
  /// Conjugate gradients preconditioned by algebraic multigrid (PETSc and
  /// hypre) for systems whose weights are symmetric and not negative; any
  /// other system, or one on which the iteration does not converge, is
  /// factorised.
  MULTIGRID,
  /// The sparse factorisation, Cholesky or LU.
  DIRECT
};

/// The solver named "auto", "multigrid" or "direct" in solver; false, leaving
/// it, for any other name.
bool exactSolverNamed(const std::string& name, ExactSolver& solver);

/// The choices of one layout; the defaults are the "Barycenter" plug-in's.
struct TutteLayoutOptions {
  FixedNodes fixedNodes = FixedNodes::OUTER_CONTOUR; ///< Which nodes are fixed.
  Border border = Border::KEEP;                      ///< Where the fixed nodes go.
  Solver solver = Solver::SWEEPS;                    ///< How the free nodes are placed.
  ExactSolver exactSolver = ExactSolver::AUTO;       ///< How Solver::DIRECT solves.
  /// Threads of the parallel steps; 0 is the OpenMP runtime's default.
  unsigned int threads = 0;
  /// Who lays out, before the phase in progress comments and before errors.
  std::string name = "Barycenter";
};

/// What a layout did.
struct TutteLayoutOutcome {
  /// False when nothing was written into the result; error says why.
  bool done = false;
  /// Why nothing was written; empty when done.
  std::string error;
  /// Relaxation sweeps run, check sweeps not counted; 0 for the direct solve.
  std::size_t sweeps = 0;
  /// Whether the direct solve's answer came from multigrid.
  bool multigrid = false;
  /// The contour's nodes, each once, in contour order; empty with given fixed
  /// nodes or when no contour was found.
  std::vector<node> border;
};

/// Lays out graph from initial into result (every node at (x, y, 0)).
///
/// With the outer contour, the graph's edge orders are set after initial when
/// they do not form a planar map, and the contour edges are turned into a
/// directed cycle.
///
/// \param graph the graph to lay out; loops and parallel edges are allowed.
/// \param initial the starting drawing, read only.
/// \param fixed the fixed nodes: read with FixedNodes::GIVEN, overwritten
///        with the contour's nodes with FixedNodes::OUTER_CONTOUR.
/// \param weights width the weight of an edge seen from its source, height
///        from its target; null takes the graph's "weights", created with
///        (1, 1, 0) on every edge when missing.
/// \param result where the positions go; untouched when the outcome is not
///        done.
/// \param options which nodes are fixed, where they go, the solver, the
///        threads and the name in messages.
/// \param progress when given, handed to the colouring; the direct solve
///        reports its phases to it and stops when told to, leaving every node
///        at its initial position.
/// \return whether the layout was written, why not, the sweeps run and the
///         contour's nodes.
/// \pre graph, initial, fixed and result belong to the same graph;
///      Border::CIRCLE only with FixedNodes::OUTER_CONTOUR.
/// \complexity The set-up is O(N + E) after the colouring; each sweep is
///             O(N + E).
TutteLayoutOutcome tutteLayout(Graph* graph, LayoutProperty* initial, BooleanProperty* fixed,
                               SizeProperty* weights, LayoutProperty* result,
                               const TutteLayoutOptions& options = {},
                               PluginProgress* progress = nullptr);

/// Under mpirun with more than one rank, starts MPI on every rank, which a
/// program calls first thing: a rank other than 0 then takes part in the
/// multigrid solves of rank 0 until rank 0 exits, and true tells it to end.
/// False on rank 0, which runs the program, and without mpirun, where
/// nothing is started.
bool joinSolveRanks();

} // namespace vmr

#endif
