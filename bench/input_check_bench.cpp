// bench-input-check: what the checks made on an input's bytes as they arrive
// (NUL bytes, the start, the length of every token) cost against reading
// the same text, on files make-graph writes:
//
//   make-graph delaunay 1000000 g.json   # and g.gml, g.graphml, g.dot
//   bench-input-check g.json g.gml g.graphml g.dot
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <velmor/io/GraphFormats.h>

#include "InputCheck.h"

namespace {

using namespace vmr::io;

struct Sample {
  std::string name;
  Format format;
  std::string text;
};

void checkBytes(benchmark::State& state, const Sample* s) {
  for (auto _ : state) {
    detail::InputCheck check(s->format, s->name);
    check.check(s->text, true);
    benchmark::DoNotOptimize(check.format());
  }
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(s->text.size()));
}

void readText(benchmark::State& state, const Sample* s) {
  for (auto _ : state)
    benchmark::DoNotOptimize(readDocument(std::string_view(s->text), s->format, s->name));
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(s->text.size()));
}

} // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  std::vector<Sample> samples;
  samples.reserve(std::size_t(argc));
  for (int i = 1; i < argc; ++i) {
    const std::optional<Format> format = formatFromExtension(argv[i]);
    if (!format) {
      std::fprintf(stderr, "bench-input-check: %s: not a graph file's name\n", argv[i]);
      return 2;
    }
    std::ifstream in(argv[i], std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    samples.push_back({argv[i], *format, std::move(text).str()});
  }
  for (const Sample& s : samples) {
    benchmark::RegisterBenchmark(("check/" + s.name).c_str(), checkBytes, &s)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("read/" + s.name).c_str(), readText, &s)
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
