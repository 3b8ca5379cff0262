// The layout run end to end, as the framework runs it, and its two parts:
//
// - Run: graph->applyPropertyAlgorithm("Barycenter", ...) with the plug-in
//   loaded from the build tree, on a fresh copy of the generated graph each
//   time; with the sweeps it ran and the peak memory it took beyond the
//   graph itself, per edge (the resident set's high-water mark, reset just
//   before the run, against the resident set then);
// - SetUp: everything the run does before its first sweep, through the
//   functions the plug-in calls, and the production loop's packing of the
//   classes; also as a number of sweeps of the graph (from 200 production
//   sweeps timed in the same process);
// each timed by hand, without building and deleting the graphs.
// - SetUpSteps: the set-up's steps, each timed (the last iteration's times);
// - Sweeps: the run's sweeps alone, from the set-up's output until still.
//
//   bench-run --benchmark_filter='SetUp/.*/1M' --benchmark_repetitions=5
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include <velmor/BooleanProperty.h>
#include <velmor/DataSet.h>
#include <velmor/Graph.h>
#include <velmor/LayoutProperty.h>
#include <velmor/PlanarityTest.h>
#include <velmor/PluginLoader.h>
#include <velmor/SizeProperty.h>
#include <velmor/TutteLayout.h>
#include <velmor/drawing/DrawingReport.h>

#include "support.h"
#include "tutte/sweeps/relaxationinput.h"
#include "tutte/sweeps/sweeps.h"

using namespace vmr::tutte;

namespace {

using benchsupport::Clock;
using benchsupport::secondsSince;
using benchsupport::sizeName;

const std::string PLUGIN = VELMOR_BUILD_PLUGIN_DIR "/libbarycenterlayout-5.0.0.so";

// A line "name: value kB" of /proc/self/status, in bytes.
double statusBytes(const std::string& name) {
  std::ifstream status("/proc/self/status");
  std::string key;
  double kilobytes = 0;
  while (status >> key) {
    if (key == name + ":") {
      status >> kilobytes;
      return 1024 * kilobytes;
    }
    status.ignore(1 << 12, '\n');
  }
  return 0;
}

// The resident set now, with freed heap memory handed back first and the
// high-water mark brought down to it.
double residentAfterReset() {
  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << "5";
  return statusBytes("VmRSS");
}

void BM_Run(benchmark::State& state, const std::string& family, unsigned int nodes) {
  const graphgen::PlanarDrawing drawing = graphgen::generate(family, nodes, benchsupport::SEED);
  size_t sweepsRun = 0;
  {
    std::unique_ptr<vmr::Graph> g = benchsupport::weightedGraph(family, nodes);
    RelaxationInput input = benchsupport::prepare(g.get());
    sweepsRun = relaxUntilStill(input.arrays, input.toTreats, input.classesAreIndependent);
  }
  double peakPerEdge = 0;
  size_t edges = 0;
  for (auto _ : state) {
    std::unique_ptr<vmr::Graph> g = graphgen::toGraph(drawing);
    edges = g->edgeCount();
    vmr::LayoutProperty result(g.get());
    vmr::DataSet parameters;
    std::string message;
    const double before = residentAfterReset();
    const Clock::time_point start = Clock::now();
    if (!g->applyPropertyAlgorithm("Barycenter", &result, message, nullptr, &parameters))
      state.SkipWithError(message.c_str());
    state.SetIterationTime(secondsSince(start));
    peakPerEdge = std::max(peakPerEdge, (statusBytes("VmHWM") - before) / double(edges));
  }
  state.counters["sweeps"] = double(sweepsRun);
  state.counters["edges"] = double(edges);
  state.counters["peak_bytes_per_edge"] = peakPerEdge;
}

// The report on the drawing a run leaves, the run done once beforehand.
void BM_Report(benchmark::State& state, const std::string& family, unsigned int nodes) {
  std::unique_ptr<vmr::Graph> g = benchsupport::weightedGraph(family, nodes);
  vmr::LayoutProperty result(g.get());
  vmr::BooleanProperty* fixed = g->getProperty<vmr::BooleanProperty>("viewSelection");
  vmr::SizeProperty* weights = g->getProperty<vmr::SizeProperty>("weights");
  const vmr::TutteLayoutOutcome outcome = vmr::tutteLayout(
      g.get(), g->getProperty<vmr::LayoutProperty>("viewLayout"), fixed, weights, &result);
  vmr::DrawingReport report;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    report = vmr::reportOnDrawing(g.get(), &result, fixed, weights, outcome.borders);
    benchmark::DoNotOptimize(report);
    state.SetIterationTime(secondsSince(start));
  }
  state.counters["crossings"] = double(report.crossingPairs);
  state.counters["counted"] = report.crossingsCounted ? 1 : 0;
  state.counters["residual"] = report.largestResidual;
  state.counters["edges"] = double(g->edgeCount());
}

// Seconds per production sweep of the prepared input, from 200 sweeps after
// a first one that starts the threads.
double productionSweepTime(const RelaxationInput& input) {
  PackedClasses packed;
  packClasses(input.arrays, input.toTreats, packed);
  const sweeps::Ranges classes{packed.bounds};
  sweeps::sweepClasses(packed.arrays, classes, input.classesAreIndependent, SweepSettings{1});
  const Clock::time_point start = Clock::now();
  const size_t sweepsRun =
      sweeps::sweepClasses(packed.arrays, classes, input.classesAreIndependent, SweepSettings{200});
  return secondsSince(start) / double(sweepsRun);
}

void BM_SetUp(benchmark::State& state, const std::string& family, unsigned int nodes) {
  const graphgen::PlanarDrawing drawing = graphgen::generate(family, nodes, benchsupport::SEED);
  double perSweep = 0, total = 0;
  for (auto _ : state) {
    std::unique_ptr<vmr::Graph> g = graphgen::toGraph(drawing);
    const Clock::time_point start = Clock::now();
    g->getProperty<vmr::SizeProperty>("weights")->setAllEdgeValue(vmr::Size(1, 1, 0));
    RelaxationInput input = benchsupport::prepare(g.get());
    PackedClasses packed;
    packClasses(input.arrays, input.toTreats, packed);
    const double seconds = secondsSince(start);
    state.SetIterationTime(seconds);
    total += seconds;
    if (perSweep == 0) perSweep = productionSweepTime(input);
  }
  state.counters["sweep_s"] = perSweep;
  state.counters["setup_in_sweeps"] = total / double(state.iterations()) / perSweep;
}

// The set-up's steps one by one, in seconds each (counters), as
// prepareRelaxation takes them.
void BM_SetUpSteps(benchmark::State& state, const std::string& family, unsigned int nodes) {
  const graphgen::PlanarDrawing drawing = graphgen::generate(family, nodes, benchsupport::SEED);
  benchsupport::StepTimes steps;
  for (auto _ : state) {
    std::unique_ptr<vmr::Graph> g = graphgen::toGraph(drawing);
    vmr::Graph* graph = g.get();
    const Clock::time_point start = Clock::now();
    steps.start();
    vmr::LayoutProperty* l = graph->getProperty<vmr::LayoutProperty>("viewLayout");
    vmr::BooleanProperty* sel = graph->getProperty<vmr::BooleanProperty>("viewSelection");
    vmr::SizeProperty* weights = graph->getProperty<vmr::SizeProperty>("weights");
    weights->setAllEdgeValue(vmr::Size(1, 1, 0));
    const bool planar = vmr::PlanarityTest::isPlanarEmbedding(graph);
    steps.done("planarity_s");
    if (!planar) l->computeEmbedding(graph);
    steps.done("embedding_s");
    ContourFacts facts;
    const ContourWalks contour = walkOuterContours(graph, l, facts);
    steps.done("contour_s");
    markFixedNodes(graph, sel, contour);
    const DenseIndex index(graph);
    steps.done("marks_and_index_s");
    const RelaxationArrays arrays = buildRelaxationArrays(graph, index, l, weights);
    steps.done("arrays_s");
    const ColourClasses toTreats = colourClasses(graph, sel, arrays, nullptr).classes;
    steps.done("colouring_and_classes_s");
    PackedClasses packed;
    packClasses(arrays, toTreats, packed);
    steps.done("packing_s");
    state.SetIterationTime(secondsSince(start));
  }
  steps.report(state);
}

void BM_Sweeps(benchmark::State& state, const std::string& family, unsigned int nodes) {
  std::unique_ptr<vmr::Graph> g = benchsupport::weightedGraph(family, nodes);
  const RelaxationInput input = benchsupport::prepare(g.get());
  size_t sweepsRun = 0;
  for (auto _ : state) {
    RelaxationArrays a = input.arrays;
    const Clock::time_point start = Clock::now();
    sweepsRun = relaxUntilStill(a, input.toTreats, input.classesAreIndependent);
    state.SetIterationTime(secondsSince(start));
  }
  state.counters["sweeps"] = double(sweepsRun);
}

} // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  std::string message;
  if (!vmr::PluginLoader::loadPluginLibrary(PLUGIN, message)) {
    std::cerr << "bench-run: " << message << '\n';
    return 1;
  }
  using Function = void (*)(benchmark::State&, const std::string&, unsigned int);
  const std::vector<std::pair<std::string, Function>> parts{{"Run/", BM_Run},
                                                            {"SetUp/", BM_SetUp},
                                                            {"SetUpSteps/", BM_SetUpSteps},
                                                            {"Sweeps/", BM_Sweeps},
                                                            {"Report/", BM_Report}};
  // A star's hub lies on its contour once per leaf: next to the wheel of as
  // many nodes, it shows that the contour walk stays linear.
  for (const std::string family : {"grid", "delaunay", "wheel", "star"})
    for (const unsigned int nodes : benchsupport::sizes())
      for (const auto& [part, function] : parts)
        benchmark::RegisterBenchmark((part + family + "/" + sizeName(nodes)).c_str(), function,
                                     family, nodes)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
