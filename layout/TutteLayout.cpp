#include <velmor/TutteLayout.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <memory>
#include <numbers>
#include <span>
#include <sstream>
#include <utility>

#include <velmor/BooleanProperty.h>
#include <velmor/LayoutProperty.h>
#include <velmor/NodePositions.h>
#include <velmor/PluginProgress.h>
#include <velmor/SizeProperty.h>
#include <velmor/ThreadPolicy.h>

#include "tutte/completion/completion.h"
#include "tutte/contour/circleborder.h"
#include "tutte/contour/contourorders.h"
#include "tutte/contour/layoutinputs.h"
#include "tutte/solvers/exactinput.h"
#include "tutte/solvers/multigridsolver.h"
#include "tutte/solvers/systemsolve.h"
#include "tutte/sweeps/layoutrun.h"

namespace vmr {

using namespace tutte;

namespace {

// What the caller keeps the result in: the graph store's floats, or
// doubles. The direct solve's answer must fit it, and its rounding to it is
// the answer's distance from the solution.
enum class Precision { SINGLE, DOUBLE };

// The unknowns' positions from the solution of the system, x then y, and
// the most that rounding one to precision moves it; false when one of them
// is not a finite number of that precision, which the result cannot hold.
// The positions stay unrounded: the result takes them in its own precision.
bool positionsOf(const BarycentricSystem& s, const std::vector<double>& solution,
                 Precision precision, FlatArray<Vec2d>& positions, double& rounding) {
  const bool single = precision == Precision::SINGLE;
  const double largest = single ? FLT_MAX : DBL_MAX;
  rounding = 0;
  for (size_t k = 0; k < solution.size() / 2; ++k) {
    const auto [x, y] = unknownPosition(s, solution, k);
    if (!(std::abs(x) <= largest && std::abs(y) <= largest)) return false;
    positions[s.solved[k]] = Vec2d(x, y);
    if (single)
      rounding =
          std::max({rounding, std::abs(double(float(x)) - x), std::abs(double(float(y)) - y)});
  }
  return true;
}

// The longer side of the bounding box of the finite positions; 0 when there
// is none.
double longerSide(std::span<const Vec2d> positions) {
  double x0 = DBL_MAX, y0 = DBL_MAX, x1 = -DBL_MAX, y1 = -DBL_MAX;
  for (const Vec2d& p : positions) {
    if (!std::isfinite(p.x()) || !std::isfinite(p.y())) continue;
    x0 = std::min(x0, p.x());
    x1 = std::max(x1, p.x());
    y0 = std::min(y0, p.y());
    y1 = std::max(y1, p.y());
  }
  return x0 > x1 ? 0 : std::max(x1 - x0, y1 - y0);
}

void writePositions(NodePositions& result, const DenseIndex& index,
                    const FlatArray<Vec2d>& positions) {
  for (size_t i = 0; i < positions.size(); ++i)
    result[index.vMap[i]] = positions[i];
}

void solveDirectly(Graph* graph, const NodePositions& start, const BooleanProperty* fixed,
                   const SizeProperty* weights, NodePositions& result,
                   const TutteLayoutOptions& options, Precision precision, PluginProgress* progress,
                   TutteLayoutOutcome& outcome) {
  ExactInput input(graph, start, fixed, weights);
  BarycentricSystem& system = input.system;
  SystemSolve solve;
  const bool solved = solveSystem(
      system, [&] { return input.assembledSystem(fixed); }, options.exactSolver, options.name,
      progress, solve);
  outcome.method = solve.method;
  outcome.solve = solve.facts;
  if (!solved) {
    outcome.error = solve.error;
    outcome.outOfMemory = solve.outOfMemory;
    return;
  }
  const std::vector<double>& solution = solve.solution;
  // A solve stopped before its end leaves no answer for its unknowns.
  outcome.stopped = solution.empty() && !system.solved.empty();
  // The answer goes over the start, which the system no longer needs: a
  // run stopped before the end leaves every node where it started.
  FlatArray<Vec2d>& positions = input.start;
  double rounding = 0;
  if (!positionsOf(system, solution, precision, positions, rounding)) {
    outcome.error = "some positions lie beyond the range of the layout's coordinates";
    return;
  }
  const double side = longerSide(positions);
  outcome.distance = side > 0 ? rounding / side : 0;
  writePositions(result, input.index, positions);
  outcome.done = true;
}

// The longer side of the bounding box of the fixed nodes in start, where
// the solution lies; of all nodes when none is fixed.
double fixedSide(const Graph* graph, const NodePositions& start, const BooleanProperty* fixed) {
  std::vector<Vec2d> held, all;
  for (const node n : graph->nodeVector())
    (fixed->getNodeValue(n) ? held : all).push_back(start[n]);
  return longerSide(held.empty() ? all : held);
}

// The sweeps from start, stopped as the options say.
void relaxFrom(Graph* graph, const NodePositions& start, const BooleanProperty* fixed,
               const SizeProperty* weights, NodePositions& result,
               const TutteLayoutOptions& options, unsigned int threads, PluginProgress* progress,
               TutteLayoutOutcome& outcome) {
  // The rule's estimate of the distance left may fall short of it by up to
  // a half, so it stops at half the tolerance.
  const StopRule rule =
      options.sweepsStop == SweepsStop::STILL
          ? StopRule()
          : StopRule::within(options.tolerance / 2 * fixedSide(graph, start, fixed));
  const SweepsDone done =
      relaxInto(graph, start, fixed, weights, progress, result, SweepSettings{.threads = threads},
                rule, options.estimateDistance);
  outcome.method = Method::SWEEPS;
  outcome.sweeps = done.sweeps;
  outcome.stopped = done.interrupted;
  outcome.colouringError = done.colouringError;
  if (done.distanceLeft) {
    std::vector<Vec2d> positions;
    for (const node n : graph->nodeVector())
      positions.push_back(result[n]);
    const double side = longerSide(positions);
    // The sweeps judge a node's distance in x or in y; in the plane it may
    // be up to sqrt(2) times that.
    outcome.distance = side > 0 ? std::numbers::sqrt2 * *done.distanceLeft / side : 0;
  }
  outcome.done = true;
}

// The free nodes placed by the method the options choose. "auto" takes the
// direct solve, which on one machine is the faster way to the solution at
// every size and load measured (see docs/performance.md), and the sweeps to
// the tolerance when the direct solve cannot be had.
void place(Graph* graph, const NodePositions& start, const BooleanProperty* fixed,
           const SizeProperty* weights, NodePositions& result, const TutteLayoutOptions& options,
           Precision precision, unsigned int threads, PluginProgress* progress,
           TutteLayoutOutcome& outcome) {
  if (options.solver == Solver::SWEEPS) {
    relaxFrom(graph, start, fixed, weights, result, options, threads, progress, outcome);
    return;
  }
  solveDirectly(graph, start, fixed, weights, result, options, precision, progress, outcome);
  if (outcome.done || options.solver != Solver::AUTO) return;
  TutteLayoutOptions sweeps = options;
  sweeps.sweepsStop = SweepsStop::TOLERANCE;
  outcome.error.clear();
  outcome.outOfMemory = false;
  relaxFrom(graph, start, fixed, weights, result, sweeps, threads, progress, outcome);
}

// Why the first edge whose weights cannot enter the barycentres cannot;
// none when every weight can.
std::optional<std::string> weightsProblem(const Graph* graph, const SizeProperty* weights) {
  for (const edge e : graph->edgeVector()) {
    const Size& w = weights->getEdgeValue(e);
    for (const float side : {w.width(), w.height()})
      if (!usableWeight(side)) return weightProblem("edge " + std::to_string(e.id), side);
  }
  return std::nullopt;
}

// The layout of tutteLayout from initial into result, the contour walked
// in drawing, which holds initial in the graph store's precision and is
// only needed with the outer contour or the completion.
TutteLayoutOutcome layOut(Graph* graph, LayoutProperty* drawing, const NodePositions& initial,
                          BooleanProperty* fixed, SizeProperty* weights, NodePositions& result,
                          const TutteLayoutOptions& options, Precision precision,
                          PluginProgress* progress) {
  TutteLayoutOutcome outcome;
  if (options.fixedNodes == FixedNodes::GIVEN && options.border == Border::CIRCLE) {
    outcome.error = "only the outer contour can be placed on a circle";
    return outcome;
  }
  if (weights == nullptr && (weights = edgeWeights(graph)) == nullptr) {
    outcome.error = layoutinputs::missing("the property \"weights\"", "SizeProperty");
    return outcome;
  }
  if (const std::optional<std::string> problem = weightsProblem(graph, weights)) {
    outcome.error = *problem;
    return outcome;
  }
  // The sweeps pay for a thread per thousand free nodes, the direct solve's
  // walks only for one per many more.
  const unsigned int nodes = graph->nodeCount();
  const RunThreads runThreads(
      options.threads, nodes,
      nodes / (options.solver == Solver::SWEEPS ? MIN_NODES_PER_THREAD : SET_UP_NODES_PER_THREAD));

  const NodePositions* start = &initial;
  NodePositions moved;
  ContourWalks walks;
  if (options.fixedNodes == FixedNodes::OUTER_CONTOUR) {
    ContourFacts facts;
    const std::vector<ContourOrder> orders =
        walkContourOrders(graph, drawing, fixed, options.edgeOrders, facts, walks);
    outcome.contour = facts.problems;
    for (const ContourOrder& order : orders)
      outcome.borders.push_back(order.nodes);
    if (options.border == Border::CIRCLE) {
      moved = initial;
      placeOnCircles(graph, orders, options.spacing, moved);
      start = &moved;
    }
  } else if (options.complete) {
    ContourFacts facts;
    walks = outerFaces(graph, drawing, facts);
  }

  // From here on the solve sees the completed copy of the graph, when a
  // face needs completing; the original nodes' positions come back after.
  const std::unique_ptr<CompletedGraph> completed =
      options.complete ? completedGraph(graph, *start, fixed, weights, walks) : nullptr;
  if (completed == nullptr) {
    place(graph, *start, fixed, weights, result, options, precision, runThreads.available(),
          progress, outcome);
    return outcome;
  }
  outcome.completion = completed->added;
  place(completed->graph.get(), completed->start, completed->fixed.get(), completed->weights.get(),
        completed->result, options, precision, runThreads.available(), progress, outcome);
  if (outcome.done) completed->copyBack(result);
  return outcome;
}

} // namespace

bool joinSolveRanks() {
  return joinRanks();
}

const char* methodName(Method method) {
  switch (method) {
  case Method::NONE:
    break;
  case Method::SWEEPS:
    return "sweeps";
  case Method::FACTORISATION:
    return "factorisation";
  case Method::MULTIGRID:
    return "multigrid";
  case Method::ITERATIVE:
    return "iterations";
  }
  return "none";
}

namespace {

// Each reason's key in a report, in the order of SolverReason.
constexpr std::array<const char*, 10> REASON_KEYS{
    "none",          "asked",         "one-rank",    "too-small",     "large-enough",
    "not-symmetric", "not-converged", "unavailable", "many-unknowns", "negative-weights"};
static_assert(size_t(SolverReason::NEGATIVE_WEIGHTS) + 1 == REASON_KEYS.size());

} // namespace

const char* solverReasonKey(SolverReason reason) {
  return REASON_KEYS[size_t(reason)];
}

std::string solverReasonInWords(const DirectSolveFacts& solve) {
  const std::string unknowns = counted(solve.unknowns, "unknown", "unknowns");
  const std::string ranks = counted(size_t(solve.team), "rank", "ranks");
  switch (solve.reason) {
  case SolverReason::NONE:
    break;
  case SolverReason::ASKED:
    return "as asked";
  case SolverReason::ONE_RANK:
    return "the solve takes one rank";
  case SolverReason::TOO_SMALL:
    return unknowns + ", too few for " + ranks + " to pay";
  case SolverReason::LARGE_ENOUGH:
    return unknowns + ", enough for " + ranks + " to pay";
  case SolverReason::NOT_SYMMETRIC:
    return "weights that differ by direction or are negative";
  case SolverReason::NOT_CONVERGED:
    return "multigrid did not converge";
  case SolverReason::UNAVAILABLE:
    return "multigrid cannot be had";
  case SolverReason::MANY_UNKNOWNS:
    return unknowns + ", enough for the iterations to pay";
  case SolverReason::NEGATIVE_WEIGHTS:
    return "the iterations take no negative weight";
  }
  return "no system was solved";
}

std::string sweepsDistanceInWords(double distance) {
  if (!std::isfinite(distance))
    return "the sweeps stopped where they no longer come closer to the solution";
  std::ostringstream text;
  text.precision(2);
  text << "the sweeps stopped about " << distance << " of the drawing's size from the solution";
  return text.str();
}

TutteLayoutOutcome tutteLayout(Graph* graph, LayoutProperty* initial, BooleanProperty* fixed,
                               SizeProperty* weights, LayoutProperty* result,
                               const TutteLayoutOptions& options, PluginProgress* progress) {
  const NodePositions start(graph, *initial);
  NodePositions laid(graph);
  TutteLayoutOutcome outcome =
      layOut(graph, initial, start, fixed, weights, laid, options, Precision::SINGLE, progress);
  if (outcome.done) laid.writeInto(graph, *result);
  return outcome;
}

bool usableStart(double x, double y) {
  return std::abs(x) <= FLT_MAX && std::abs(y) <= FLT_MAX;
}

bool usableWeight(double weight) {
  return std::abs(weight) <= FLT_MAX;
}

namespace {

// What is wrong with a number that a float cannot hold.
std::string unusable(double value) {
  return std::isfinite(value) ? "beyond the float range" : "that is not a finite number";
}

} // namespace

std::string positionProblem(const std::string& node) {
  return "node \"" + node + "\" has no position";
}

std::string positionProblem(const std::string& node, double x, double y) {
  return "node \"" + node + "\" has a position " + unusable(std::abs(x) <= FLT_MAX ? y : x);
}

std::string weightProblem(const std::string& edge, double weight) {
  return edge + " has a weight " + unusable(weight);
}

TutteLayoutOutcome tutteLayout(Graph* graph, const NodePositions& initial, BooleanProperty* fixed,
                               SizeProperty* weights, NodePositions& result,
                               const TutteLayoutOptions& options, PluginProgress* progress) {
  for (const node n : graph->nodeVector())
    if (!usableStart(initial[n].x(), initial[n].y())) {
      TutteLayoutOutcome refused;
      refused.error = positionProblem(std::to_string(n.id), initial[n].x(), initial[n].y());
      return refused;
    }
  std::unique_ptr<LayoutProperty> drawing;
  if (options.fixedNodes == FixedNodes::OUTER_CONTOUR || options.complete) {
    drawing = std::make_unique<LayoutProperty>(graph);
    initial.writeInto(graph, *drawing);
  }
  return layOut(graph, drawing.get(), initial, fixed, weights, result, options, Precision::DOUBLE,
                progress);
}

} // namespace vmr
