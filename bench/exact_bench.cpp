// The exact plug-in, "Barycenter (exact)":
//
// - ExactRun: graph->applyPropertyAlgorithm("Barycenter (exact)", ...) with
//   the plug-ins loaded from the build tree, on a fresh copy of the
//   generated graph each time, as after reading a file;
// - ExactSteps: the run's steps, each timed (counters, the last
//   iteration's): the contour with the embedding it needs, the system, the
//   ordering and factorisation, the solve;
// - Versus: the exact run (the iteration time) against the iterative
//   plug-in's run on the same graph (iterative_s), and how far the
//   iteration's drawing lies from the exact one: the largest distance of a
//   node, in x or y, as a fraction of the drawing's extent; on the
//   generated drawings, and on the grid scaled to the unit square and
//   started with its interior at the centre;
// - Solvers: ordering, factorisation and solve of the 1M-node grid's system
//   by the solvers the plug-in uses (CHOLMOD's Cholesky, UMFPACK's LU) and
//   by Eigen's simplicial LDLT and its SparseLU.
//
//   bench-exact --benchmark_filter='ExactRun/grid' --benchmark_repetitions=3
#include <algorithm>
#include <cmath>
#include <iostream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <Eigen/Sparse>
#include <Eigen/SparseCholesky>
#include <Eigen/SparseLU>
#include <benchmark/benchmark.h>

#include <velmor/BooleanProperty.h>
#include <velmor/DataSet.h>
#include <velmor/Graph.h>
#include <velmor/LayoutProperty.h>
#include <velmor/NodePositions.h>
#include <velmor/PluginLoader.h>
#include <velmor/SizeProperty.h>

#include "support.h"
#include "tutte/contour/layoutinputs.h"
#include "tutte/solvers/exactinput.h"
#include "tutte/solvers/sparsesolver.h"

using namespace vmr::tutte;

namespace {

using benchsupport::Clock;
using benchsupport::secondsSince;
using benchsupport::sizeName;

const std::string EXACT = "Barycenter (exact)";

// Runs algorithm on g into result; its time in seconds.
double timedRun(vmr::Graph* g, const std::string& algorithm, vmr::LayoutProperty& result,
                benchmark::State& state) {
  vmr::DataSet parameters;
  std::string message;
  const Clock::time_point start = Clock::now();
  if (!g->applyPropertyAlgorithm(algorithm, &result, message, nullptr, &parameters))
    state.SkipWithError((algorithm + ": " + message).c_str());
  return secondsSince(start);
}

void BM_ExactRun(benchmark::State& state, const std::string& family, unsigned int nodes) {
  const graphgen::PlanarDrawing drawing = graphgen::generate(family, nodes, benchsupport::SEED);
  for (auto _ : state) {
    std::unique_ptr<vmr::Graph> g = graphgen::toGraph(drawing);
    vmr::LayoutProperty result(g.get());
    state.SetIterationTime(timedRun(g.get(), EXACT, result, state));
  }
  state.counters["nodes"] = double(drawing.positions.size());
}

void BM_ExactSteps(benchmark::State& state, const std::string& family, unsigned int nodes) {
  const graphgen::PlanarDrawing drawing = graphgen::generate(family, nodes, benchsupport::SEED);
  benchsupport::StepTimes steps;
  for (auto _ : state) {
    std::unique_ptr<vmr::Graph> g = benchsupport::weightedGraph(family, nodes);
    vmr::LayoutProperty* l = g->getProperty<vmr::LayoutProperty>("viewLayout");
    vmr::BooleanProperty* sel = g->getProperty<vmr::BooleanProperty>("viewSelection");
    const Clock::time_point start = Clock::now();
    steps.start();
    fixOuterContour(g.get(), l, sel);
    steps.done("contour_s");
    ExactInput input(g.get(), vmr::NodePositions(g.get(), *l), sel,
                     g->getProperty<vmr::SizeProperty>("weights"));
    scaleForFactorisation(input.system);
    steps.done("system_s");
    std::string problem;
    const std::unique_ptr<SystemSolver> solver =
        sparseSolver(input.system.symmetricNonNegative, problem);
    if (solver == nullptr || !solver->setUp(input.system.matrix, problem)) {
      state.SkipWithError(problem.c_str());
      break;
    }
    steps.done("factorisation_s");
    std::vector<double> solution;
    if (!solver->solve(input.system.rhs, solution, problem)) state.SkipWithError(problem.c_str());
    steps.done("solve_s");
    state.SetIterationTime(secondsSince(start));
    state.counters["unknowns"] = double(input.system.solved.size());
  }
  steps.report(state);
}

// The drawing of family as a graph; for "grid-from-centre", the grid scaled
// to the unit square with its edge orders taken from that drawing, then every
// interior node moved to the centre, a start the iteration's absolute
// threshold does not suit.
std::unique_ptr<vmr::Graph> startingGraph(const std::string& family,
                                          const graphgen::PlanarDrawing& drawing) {
  if (family != "grid-from-centre") return graphgen::toGraph(drawing);
  graphgen::PlanarDrawing unit = drawing;
  const double side = std::sqrt(double(unit.positions.size())) - 1;
  for (graphgen::Point& p : unit.positions)
    p = {p.x / side, p.y / side};
  std::unique_ptr<vmr::Graph> g = graphgen::toGraph(unit);
  vmr::LayoutProperty* l = g->getProperty<vmr::LayoutProperty>("viewLayout");
  l->computeEmbedding(g.get());
  std::vector<bool> outer(unit.positions.size(), false);
  for (const unsigned int i : unit.outerFace)
    outer[i] = true;
  for (size_t i = 0; i < outer.size(); ++i)
    if (!outer[i]) l->setNodeValue(g->nodeVector()[i], vmr::Coord(0.5f, 0.5f, 0));
  return g;
}

void BM_Versus(benchmark::State& state, const std::string& family, unsigned int nodes) {
  const graphgen::PlanarDrawing drawing = graphgen::generate(
      family == "grid-from-centre" ? "grid-at-rest" : family, nodes, benchsupport::SEED);
  double iterative = 0, furthest = 0, extent = 0;
  for (auto _ : state) {
    std::unique_ptr<vmr::Graph> g = startingGraph(family, drawing);
    vmr::LayoutProperty exact(g.get());
    state.SetIterationTime(timedRun(g.get(), EXACT, exact, state));
    std::unique_ptr<vmr::Graph> h = startingGraph(family, drawing);
    vmr::LayoutProperty iterated(h.get());
    iterative += timedRun(h.get(), "Barycenter", iterated, state);
    float minX = INFINITY, maxX = -INFINITY, minY = INFINITY, maxY = -INFINITY;
    furthest = 0;
    for (size_t i = 0; i < g->nodeCount(); ++i) {
      const vmr::Coord p = exact.getNodeValue(g->nodeVector()[i]),
                       q = iterated.getNodeValue(h->nodeVector()[i]);
      minX = std::min(minX, p.x()), maxX = std::max(maxX, p.x());
      minY = std::min(minY, p.y()), maxY = std::max(maxY, p.y());
      furthest =
          std::max({furthest, double(std::abs(p.x() - q.x())), double(std::abs(p.y() - q.y()))});
    }
    extent = std::max(maxX - minX, maxY - minY);
  }
  state.counters["iterative_s"] = iterative / double(state.iterations());
  state.counters["iterative_error"] = furthest / extent;
}

// The 1M-node grid's system, built once; the factorisations only read it.
BarycentricSystem& gridSystem() {
  static BarycentricSystem system = [] {
    std::unique_ptr<vmr::Graph> g = benchsupport::weightedGraph("grid", 1000000);
    vmr::LayoutProperty* l = g->getProperty<vmr::LayoutProperty>("viewLayout");
    vmr::BooleanProperty* sel = g->getProperty<vmr::BooleanProperty>("viewSelection");
    fixOuterContour(g.get(), l, sel);
    ExactInput input(g.get(), vmr::NodePositions(g.get(), *l), sel,
                     g->getProperty<vmr::SizeProperty>("weights"));
    scaleForFactorisation(input.system);
    return std::move(input.system);
  }();
  return system;
}

void BM_PluginSolver(benchmark::State& state, bool cholesky) {
  BarycentricSystem& s = gridSystem();
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    std::string problem;
    const std::unique_ptr<SystemSolver> solver = sparseSolver(cholesky, problem);
    std::vector<double> solution;
    if (solver == nullptr || !solver->setUp(s.matrix, problem) ||
        !solver->solve(s.rhs, solution, problem))
      state.SkipWithError(problem.c_str());
    state.SetIterationTime(secondsSince(start));
  }
}

template <typename Solver> void BM_EigenSolver(benchmark::State& state) {
  const BarycentricSystem& s = gridSystem();
  const int m = s.matrix.size();
  const Eigen::Map<const Eigen::SparseMatrix<double, Eigen::RowMajor>> rows(
      m, m, int(s.matrix.values.size()), s.matrix.rowStart.data(), s.matrix.columns.data(),
      s.matrix.values.data());
  const Eigen::SparseMatrix<double> a(rows);
  const Eigen::Map<const Eigen::MatrixXd> b(s.rhs.data(), m, 2);
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    Solver solver;
    solver.compute(a);
    const Eigen::MatrixXd x = solver.solve(b);
    benchmark::DoNotOptimize(x.data());
    if (solver.info() != Eigen::Success) state.SkipWithError("Eigen's factorisation failed");
    state.SetIterationTime(secondsSince(start));
  }
}

} // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  vmr::PluginLoader::loadPluginsFrom(VELMOR_BUILD_PLUGIN_DIR);
  auto timed = [](benchmark::internal::Benchmark* b) {
    b->UseManualTime()->Unit(benchmark::kMillisecond);
  };
  using Function = void (*)(benchmark::State&, const std::string&, unsigned int);
  for (const auto& [part, function] : std::vector<std::pair<std::string, Function>>{
           {"ExactRun/", BM_ExactRun}, {"ExactSteps/", BM_ExactSteps}})
    for (const unsigned int nodes : {10000u, 90000u, 1000000u})
      timed(benchmark::RegisterBenchmark((part + "grid/" + sizeName(nodes)).c_str(), function,
                                         "grid", nodes));
  for (const std::string family : {"grid", "grid-from-centre", "delaunay", "wheel"})
    for (const unsigned int nodes : benchsupport::sizes())
      timed(benchmark::RegisterBenchmark(("Versus/" + family + "/" + sizeName(nodes)).c_str(),
                                         BM_Versus, family, nodes));
  timed(benchmark::RegisterBenchmark("Solvers/cholmod-cholesky/grid/1M", BM_PluginSolver, true));
  timed(benchmark::RegisterBenchmark("Solvers/umfpack-lu/grid/1M", BM_PluginSolver, false));
  timed(benchmark::RegisterBenchmark(
      "Solvers/eigen-simplicial-ldlt/grid/1M",
      BM_EigenSolver<Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>>>));
  timed(benchmark::RegisterBenchmark("Solvers/eigen-sparse-lu/grid/1M",
                                     BM_EigenSolver<Eigen::SparseLU<Eigen::SparseMatrix<double>>>));
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
