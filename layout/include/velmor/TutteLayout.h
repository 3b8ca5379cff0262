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
/// Every free node ends at the weighted barycentre of its neighbours, among
/// them the nodes the completion adds for the solve, the fixed nodes where
/// the border option puts them. For a planar 3-connected graph whose fixed
/// nodes are its outer face on a convex polygon (the circle border), the
/// drawing has no crossing and every face is convex; with the completion
/// (TutteLayoutOptions::complete), a planar graph of any connectivity whose
/// outer faces lie on strictly convex polygons is drawn without crossings.
///
/// The drawing comes in and goes out as a LayoutProperty, the framework's
/// floats, or as NodePositions, which keep the fixed nodes' positions and
/// the direct solve's answer in double precision.
#ifndef VELMOR_TUTTELAYOUT_H
#define VELMOR_TUTTELAYOUT_H

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <velmor/ContourProblems.h>
#include <velmor/Graph.h>
#include <velmor/OuterContour.h>

namespace vmr {

class BooleanProperty;
class LayoutProperty;
class NodePositions;
class PluginProgress;
class SizeProperty;

/// Which nodes stay where the border option puts them.
enum class FixedNodes {
  /// The ends of the outer contour of the initial drawing, the contour of
  /// each connected component; the marks are written into the fixed-node
  /// property, replacing what it held.
  OUTER_CONTOUR,
  /// The nodes the fixed-node property marks, as given.
  GIVEN
};

/// Where the fixed nodes go.
enum class Border {
  /// The fixed nodes keep their initial positions.
  KEEP,
  /// Each component's contour nodes on a circle of its own, in contour
  /// order, counter-clockwise from the bottom, spaced as Spacing says. So
  /// that the drawing keeps its scale, a circle is as wide as the longer
  /// side of its component's bounding box in the initial drawing, or, for a
  /// component drawn on one point, as a square grid of its n nodes a unit
  /// apart (the square root of n); the component's other nodes start moved
  /// and scaled with it. The circles are packed in rows, the largest first,
  /// at least a tenth of the smaller diameter apart, about the centre of the
  /// components' bounding box: one component's circle is centred on its
  /// box, the box's longer side its diameter. The nodes without edges to
  /// others are set in a row below the circles. Only with FixedNodes::OUTER_CONTOUR.
  CIRCLE
};

/// How Border::CIRCLE spaces a contour's nodes around its circle.
enum class Spacing {
  /// Evenly: the nodes are the corners of a regular polygon.
  EVEN,
  /// As their distances along the contour of the initial drawing, in three
  /// dimensions (evenly when the contour's length is 0 or not finite).
  LENGTH
};

/// How the free nodes reach their barycentres.
enum class Solver {
  /// The method that reaches the solution soonest on this machine and run:
  /// the direct solve (multigrid under mpirun when it pays, else the
  /// factorisation), or the sweeps to the tolerance where the
  /// factorisation cannot be had.
  AUTO,
  /// Relaxation sweeps over colour classes, stopped as SweepsStop says.
  SWEEPS,
  /// The linear system solved by a sparse factorisation or by multigrid, as
  /// ExactSolver says; free nodes that no fixed node determines keep their
  /// initial positions.
  DIRECT
};

/// When Solver::SWEEPS stops.
enum class SweepsStop {
  /// When the distance to the solution that the sweeps' rate of convergence
  /// gives is at most the tolerance, as a fraction of the drawing's extent,
  /// or after 2,000,000 sweeps.
  TOLERANCE,
  /// As the "Barycenter" plug-in stops: when no node moves by more than
  /// 0.001 in x or y in a check sweep, or after 2,000,000 sweeps, whatever
  /// the drawing's size.
  STILL
};

/// How Solver::DIRECT solves the system.
enum class ExactSolver {
  /// Multigrid under mpirun where it is the faster, for systems whose
  /// weights are symmetric and not negative; otherwise ITERATIVE for large
  /// systems whose weights are not negative, and the factorisation for any
  /// other. exactSolverNames() gives the rule in words.
  AUTO,
  /// Conjugate gradients preconditioned by algebraic multigrid (PETSc and
  /// hypre) for systems whose weights are symmetric and not negative; any
  /// other system, or one on which the iteration does not converge, is
  /// factorised.
  MULTIGRID,
  /// Conjugate gradients or BiCGStab preconditioned by smoothed-aggregation
  /// multigrid, in this process, for systems whose weights are not
  /// negative; any other system, or one on which the iterations do not
  /// converge, is factorised.
  ITERATIVE,
  /// The sparse factorisation, Cholesky or LU.
  DIRECT
};

/// The solver of that name in exactSolverNames() (<velmor/ExactSolvers.h>)
/// in solver; false, leaving it, for any other name.
bool exactSolverNamed(const std::string& name, ExactSolver& solver);

/// The choices of one layout. The defaults give the solution of every
/// planar graph; the plug-ins set their own.
struct TutteLayoutOptions {
  FixedNodes fixedNodes = FixedNodes::OUTER_CONTOUR; ///< Which nodes are fixed.
  Border border = Border::KEEP;                      ///< Where the fixed nodes go.
  Spacing spacing = Spacing::EVEN;                   ///< Spacing on a circle border.
  /// The edge orders the outer contour is walked by.
  EdgeOrders edgeOrders = EdgeOrders::GRAPH;
  Solver solver = Solver::AUTO;                  ///< How the free nodes are placed.
  SweepsStop sweepsStop = SweepsStop::TOLERANCE; ///< When the sweeps stop.
  /// The distance to the solution at which the sweeps may stop, as a
  /// fraction of the longer side of the drawing's bounding box.
  double tolerance = 1e-4;
  ExactSolver exactSolver = ExactSolver::AUTO; ///< How Solver::DIRECT solves.
  /// Whether a planar component that is not 3-connected is completed for
  /// the solve: each inner face that passes a node twice, or shares nodes
  /// with another inner face other than the ends of one edge between them,
  /// gets a ring of nodes inside, one per corner, and a centre, which the
  /// solve places and the result leaves out (see
  /// TutteLayoutOutcome::completion). With the outer face on a strictly
  /// convex border, the drawing then has no crossing and no two nodes on
  /// one spot. A 3-connected graph, or edge orders that are not planar
  /// (loops aside), are solved as they are.
  bool complete = true;
  /// Whether the outcome estimates the distance to the solution when the
  /// sweeps ran, which costs up to a few hundred sweeps more.
  bool estimateDistance = true;
  /// Threads of the parallel steps; 0 is the OpenMP runtime's default.
  unsigned int threads = 0;
  /// Who lays out, before the phase in progress comments; errors come
  /// without it, for the caller to name itself.
  std::string name = "Barycenter";
};

/// How the free nodes were placed.
enum class Method {
  /// No free node needed placing.
  NONE,
  /// Relaxation sweeps.
  SWEEPS,
  /// The sparse factorisation.
  FACTORISATION,
  /// Multigrid, on the ranks of mpirun.
  MULTIGRID,
  /// Krylov iterations preconditioned by multigrid, in this process.
  ITERATIVE
};

/// "none", "sweeps", "factorisation", "multigrid" or "iterations".
const char* methodName(Method method);

/// Why the direct solve took the method it took.
enum class SolverReason {
  /// No system was solved.
  NONE,
  /// The solver was asked for by name.
  ASKED,
  /// "auto" does not take multigrid when the solve would take one rank: in
  /// one process, or under mpirun when no other core is free.
  ONE_RANK,
  /// "auto" factorises a system too small for its team of ranks to pay.
  TOO_SMALL,
  /// "auto" gives multigrid a system large enough for its team of ranks.
  LARGE_ENOUGH,
  /// Multigrid does not take weights that differ by direction or are
  /// negative.
  NOT_SYMMETRIC,
  /// The iterations of multigrid, or of ExactSolver::ITERATIVE, did not
  /// converge, and the factorisation took over.
  NOT_CONVERGED,
  /// Multigrid could not be had (PETSc not loaded or not started), and the
  /// factorisation took over.
  UNAVAILABLE,
  /// "auto" iterates a system of many unknowns whose weights are not
  /// negative (ExactSolver::ITERATIVE).
  MANY_UNKNOWNS,
  /// ExactSolver::ITERATIVE takes no negative weight: the factorisation
  /// took the system.
  NEGATIVE_WEIGHTS
};

/// The reason as a report's key: "asked", "one-rank", "too-small", ...
const char* solverReasonKey(SolverReason reason);

/// What the direct solve did, for the report of a run.
struct DirectSolveFacts {
  /// The unknowns of the system; 0 when no direct solve ran.
  std::size_t unknowns = 0;
  /// The ranks the method that solved ran on: multigrid's team, 1 for the
  /// factorisation.
  int ranks = 1;
  /// The ranks a multigrid solve takes, or would have taken, which "auto"
  /// weighs: VELMOR_SOLVE_RANKS, else one per free core; 1 without mpirun.
  int team = 1;
  /// The ranks mpirun started the program on; 1 without mpirun.
  int launchedRanks = 1;
  /// Conjugate gradients' iterations, x and y together; 0 for the
  /// factorisation.
  std::size_t iterations = 0;
  /// Why the method that solved was taken.
  SolverReason reason = SolverReason::NONE;
};

/// Why the solve took its method, in words for a user: "as asked",
/// "19505 unknowns, too few for 4 ranks to pay", ...
std::string solverReasonInWords(const DirectSolveFacts& solve);

/// What the sweeps' distance from the solution, as a fraction of the
/// drawing's size, tells a user: "the sweeps stopped about 0.24 of the
/// drawing's size from the solution", or, when the distance is not finite,
/// that they stopped where they no longer came closer.
std::string sweepsDistanceInWords(double distance);

/// What the completion of components that are not 3-connected added for the
/// solve and took away again.
struct Completion {
  /// Components completed.
  std::size_t components = 0;
  /// Faces given nodes inside.
  std::size_t faces = 0;
  /// Nodes added.
  std::size_t nodes = 0;
  /// Edges added.
  std::size_t edges = 0;
};

/// What a layout did.
struct TutteLayoutOutcome {
  /// False when nothing was written into the result; error says why.
  bool done = false;
  /// Why nothing was written; empty when done.
  std::string error;
  /// Whether nothing was written for want of memory.
  bool outOfMemory = false;
  /// How the free nodes were placed.
  Method method = Method::NONE;
  /// What the direct solve did, when it ran.
  DirectSolveFacts solve;
  /// Relaxation sweeps run, check sweeps not counted; 0 for the direct solve.
  std::size_t sweeps = 0;
  /// Whether the progress stopped the run before its end: the sweeps' result
  /// is where they had got to, the direct solve's the initial drawing.
  bool stopped = false;
  /// Why the colouring of the sweeps failed, when it did: the sweeps then
  /// relaxed node after node. Empty otherwise.
  std::string colouringError;
  /// The distance of the result from the solution, as a fraction of the
  /// longer side of its bounding box: the largest over the free nodes,
  /// estimated from the sweeps' rate of convergence when they ran (empty
  /// without options.estimateDistance), and otherwise the rounding of the
  /// direct solve's answer to the result's precision (0 in double
  /// precision).
  std::optional<double> distance;
  /// Each component's contour nodes, each once, in contour order, the
  /// component of the lowest node first; empty with given fixed nodes or
  /// when no contour was found.
  std::vector<std::vector<node>> borders;
  /// What the contour walk met.
  ContourProblems contour;
  /// What the completion added.
  Completion completion;
};

/// Whether (x, y) can start a layout: both numbers within the range of
/// floats, in which the contour walk and the sweeps read the drawing.
bool usableStart(double x, double y);

/// Whether an edge can weigh weight in a layout: a number within the range
/// of floats, in which the graph store keeps weights. Any other weight makes
/// every barycentre it enters meaningless.
bool usableWeight(double weight);

/// Why a node cannot start a layout, in the words of the tool and the Python
/// module, for the caller to add its remedy to: "node \"a\" has no
/// position".
std::string positionProblem(const std::string& node);

/// As above, for a node at (x, y), which is not usableStart: "node \"a\"
/// has a position that is not a finite number", or "... a position beyond
/// the float range".
std::string positionProblem(const std::string& node, double x, double y);

/// Why an edge, as the caller names it ("edge 3", "edge \"a\" -> \"b\""),
/// cannot weigh weight, which is not usableWeight: "edge 3 has a weight that
/// is not a finite number", or "... a weight beyond the float range".
std::string weightProblem(const std::string& edge, double weight);

/// Lays out graph from initial into result (every node at (x, y, 0)).
///
/// With the outer contour, the graph's edge orders are set after initial when
/// they do not form a planar map, and the contour edges are turned into a
/// directed cycle; with given fixed nodes and options.complete, the orders
/// are set so too, and no edge is turned.
///
/// \param graph the graph to lay out; loops and parallel edges are allowed.
/// \param initial the starting drawing, read only.
/// \param fixed the fixed nodes: read with FixedNodes::GIVEN, overwritten
///        with the contour's nodes with FixedNodes::OUTER_CONTOUR.
/// \param weights width the weight of an edge seen from its source, height
///        from its target; null takes the graph's "weights", created with
///        (1, 1, 0) on every edge when missing. A weight that is not
///        usableWeight fails the layout, the error naming the edge by its id.
/// \param result where the positions go; untouched when the outcome is not
///        done.
/// \param options which nodes are fixed, where they go, the solver, the
///        threads and the name in messages.
/// \param progress when given, handed to the colouring; the sweeps report
///        the sweeps run to it between stretches of a few dozen, and the
///        direct solve its phases, and each stops when its answer is not
///        VMR_CONTINUE, the sweeps leaving the nodes where they got to, the
///        direct solve every node at its initial position.
/// \return whether the layout was written, why not, the sweeps run and the
///         contour's nodes.
/// \pre graph, initial, fixed and result belong to the same graph;
///      Border::CIRCLE only with FixedNodes::OUTER_CONTOUR.
/// \complexity The set-up is O(N + E) after the colouring, the completion's
///             search too; each sweep is O(N + E).
TutteLayoutOutcome tutteLayout(Graph* graph, LayoutProperty* initial, BooleanProperty* fixed,
                               SizeProperty* weights, LayoutProperty* result,
                               const TutteLayoutOptions& options = {},
                               PluginProgress* progress = nullptr);

/// As above, in double precision from the initial drawing to the result:
/// the fixed nodes keep initial's positions and the direct solve's answer
/// arrives unrounded, where a LayoutProperty would round both to floats. The
/// contour walk, the edge orders and the sweeps see the drawing rounded to
/// floats; the sweeps' answer is theirs, in single precision.
/// \param graph as above.
/// \param initial the starting drawing, every node of graph at its x and y;
///        a node whose position is not usableStart fails the layout, the
///        error naming the node by its id.
/// \param fixed as above.
/// \param weights as above.
/// \param result where the positions go, room for every node of graph;
///        untouched when the outcome is not done.
/// \param options as above.
/// \param progress as above.
/// \pre as above.
TutteLayoutOutcome tutteLayout(Graph* graph, const NodePositions& initial, BooleanProperty* fixed,
                               SizeProperty* weights, NodePositions& result,
                               const TutteLayoutOptions& options = {},
                               PluginProgress* progress = nullptr);

/// Under mpirun with more than one rank, starts MPI on every rank, which a
/// program calls first thing: a rank other than 0 then takes part in the
/// multigrid solves of rank 0 until rank 0 exits, and true tells it to end.
/// False on rank 0, which runs the program, and without mpirun, where
/// nothing is started.
bool joinSolveRanks();

/// The ranks mpirun started this program on, from the environment it gives
/// them; 1 without mpirun.
int launchedRanks();

} // namespace vmr

#endif
