// The relaxation side by side with the memory it streams:
//
// - ClassRelaxation: one class relaxed by its own parallel region, in node
//   updates per second, at 1, 2, 4 and the default number of threads;
// - Sweep: 200 sweeps (with the check sweep after the first) by the plain
//   loop and by the production loop (on the threads a run would take),
//   per sweep, with the bytes a sweep must move and its time against what
//   the triad's bandwidth allows for them;
// - Pack: laying the classes out one after the other, which the production
//   loop does once before its first sweep;
// - Triad: a[i] = b[i] + s c[i] over arrays far larger than the caches.
//
//   bench-sweeps --benchmark_filter='Sweep/.*/grid/' --benchmark_repetitions=5
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <omp.h>

#include <velmor/ThreadPolicy.h>

#include "literal_sweeps.h"
#include "support.h"
#include "tutte/sweeps/relaxation.h"
#include "tutte/sweeps/sweeps.h"

using namespace vmr::tutte;

namespace {

using Clock = std::chrono::steady_clock;

const int DEFAULT_THREADS = omp_get_max_threads();
constexpr size_t SWEEPS_PER_ITERATION = 200;

// STREAM's triad on arrays of 2^24 doubles (128 MiB each), 24 bytes per
// element as STREAM counts them.
class Triad {
public:
  Triad() : a(N), b(N), c(N) {
#pragma omp parallel for schedule(static)
    for (size_t i = 0; i < N; ++i) {
      a[i] = 0;
      b[i] = 1;
      c[i] = 2;
    }
  }

  void run(double s) {
    double* x = a.data();
    const double* y = b.data();
    const double* z = c.data();
#pragma omp parallel for schedule(static)
    for (size_t i = 0; i < N; ++i)
      x[i] = y[i] + s * z[i];
    benchmark::DoNotOptimize(x);
  }

  static constexpr size_t N = size_t(1) << 24;
  static constexpr double BYTES = 24.0 * N;

private:
  std::vector<double> a, b, c;
};

// Bytes per second of the triad at the default number of threads: the
// median of 21 runs, measured once per process.
double triadBandwidth() {
  static const double bandwidth = [] {
    Triad triad;
    triad.run(3);
    std::vector<double> rates;
    for (int r = 0; r < 21; ++r) {
      const Clock::time_point start = Clock::now();
      triad.run(3);
      rates.push_back(Triad::BYTES / std::chrono::duration<double>(Clock::now() - start).count());
    }
    std::nth_element(rates.begin(), rates.begin() + 10, rates.end());
    return rates[10];
  }();
  return bandwidth;
}

void BM_Triad(benchmark::State& state) {
  Triad triad;
  for (auto _ : state)
    triad.run(3);
  state.SetBytesProcessed(int64_t(state.iterations() * Triad::BYTES));
}

// The largest class of the graph, relaxed by relaxClass on state.range(0)
// threads.
void BM_ClassRelaxation(benchmark::State& state, const std::string& family, unsigned int nodes) {
  const benchsupport::Sweepable& s = benchsupport::sweepable(family, nodes);
  const std::vector<unsigned int>* largest = &s.toTreats.front();
  for (const std::vector<unsigned int>& ids : s.toTreats)
    if (ids.size() > largest->size()) largest = &ids;
  RelaxationArrays a = s.arrays;
  omp_set_num_threads(int(state.range(0)));
  for (auto _ : state)
    literal::relaxClass(largest->data(), unsigned(largest->size()), a.cpunode.data(),
                        a.cpugraph.data(), a.cpuweights.data(), a.cpuinpos.data());
  omp_set_num_threads(DEFAULT_THREADS);
  state.SetItemsProcessed(int64_t(state.iterations() * largest->size()));
  state.counters["class"] = double(largest->size());
}

// Sweeps from the generated drawing again at every iteration, as the plain
// loop or as the production loop (on classes packed beforehand: Pack times
// that step), state.range(0) threads.
void BM_Sweep(benchmark::State& state, const std::string& family, unsigned int nodes,
              bool production) {
  const benchsupport::Sweepable& s = benchsupport::sweepable(family, nodes);
  PackedClasses packed;
  if (production && !packClasses(s.arrays, s.toTreats, packed))
    state.SkipWithError("a node in several classes");
  RelaxationArrays a = production ? packed.arrays : s.arrays;
  const vmr::FlatArray<vmr::Vec2f> start = a.cpuinpos;
  omp_set_num_threads(int(state.range(0)));
  size_t sweepsRun = 0, freeNodes = 0;
  for (const std::vector<unsigned int>& ids : s.toTreats)
    freeNodes += ids.size();
  double elapsed = 0;
  for (auto _ : state) {
    a.cpuinpos = start;
    // Once per run, not per sweep: outside the time.
    const unsigned int threads = production ? vmr::threadsThatPay() : 0;
    const Clock::time_point begin = Clock::now();
    sweepsRun += production
                     ? sweeps::sweepClasses(
                           a, sweeps::Ranges{packed.bounds}, s.classesAreIndependent,
                           SweepSettings{.maxSweeps = SWEEPS_PER_ITERATION, .threads = threads})
                     : literal::relaxUntilStill(a, s.toTreats, s.classesAreIndependent,
                                                SWEEPS_PER_ITERATION);
    const double seconds = std::chrono::duration<double>(Clock::now() - begin).count();
    state.SetIterationTime(seconds);
    elapsed += seconds;
  }
  omp_set_num_threads(DEFAULT_THREADS);
  const double perSweep = elapsed / double(sweepsRun);
  const double bytes = benchsupport::sweepBytes(s.nodes, s.edges);
  state.SetItemsProcessed(int64_t(sweepsRun * freeNodes));
  state.counters["sweep_s"] = perSweep;
  state.counters["bytes_per_sweep"] = bytes;
  state.counters["vs_triad_bound"] = perSweep / (bytes / triadBandwidth());
}

void BM_Pack(benchmark::State& state, const std::string& family, unsigned int nodes) {
  const benchsupport::Sweepable& s = benchsupport::sweepable(family, nodes);
  for (auto _ : state) {
    PackedClasses packed;
    benchmark::DoNotOptimize(packClasses(s.arrays, s.toTreats, packed));
  }
}

std::string sizeName(unsigned int nodes) {
  return nodes >= 1000000 ? std::to_string(nodes / 1000000) + "M"
                          : std::to_string(nodes / 1000) + "k";
}

} // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  const std::vector<std::string> families{"grid", "delaunay", "wheel"};
  std::vector<int64_t> threadCounts{1, 2, 4};
  if (DEFAULT_THREADS > 4) threadCounts.push_back(DEFAULT_THREADS);

  benchmark::RegisterBenchmark("Triad", BM_Triad)->UseRealTime()->Unit(benchmark::kMillisecond);
  for (const std::string& family : families)
    for (const unsigned int nodes : benchsupport::sizes()) {
      const std::string graph = family + "/" + sizeName(nodes);
      auto* relax = benchmark::RegisterBenchmark(("ClassRelaxation/" + graph).c_str(),
                                                 BM_ClassRelaxation, family, nodes);
      for (const int64_t threads : threadCounts)
        relax->Arg(threads);
      relax->ArgName("threads")->UseRealTime()->Unit(benchmark::kMicrosecond);
      for (const bool production : {false, true}) {
        const std::string name = std::string("Sweep/") + (production ? "production/" : "literal/");
        benchmark::RegisterBenchmark((name + graph).c_str(), BM_Sweep, family, nodes, production)
            ->Arg(DEFAULT_THREADS)
            ->ArgName("threads")
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
      }
      benchmark::RegisterBenchmark(("Pack/" + graph).c_str(), BM_Pack, family, nodes)
          ->UseRealTime()
          ->Unit(benchmark::kMillisecond);
    }
  for (const unsigned int nodes : {100000u, 1000000u}) {
    auto* scaling = benchmark::RegisterBenchmark(
        ("Sweep/production/grid/" + sizeName(nodes) + "/scaling").c_str(), BM_Sweep,
        std::string("grid"), nodes, true);
    for (const int64_t threads : threadCounts)
      scaling->Arg(threads);
    scaling->ArgName("threads")->UseManualTime()->Unit(benchmark::kMillisecond);
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
