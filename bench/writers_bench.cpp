// bench-writers: each graph format's writer on a node with many attributes,
// as a networkx graph may give one (10 thousand to a million members): the
// time per attribute should not grow with their number.
#include <sstream>
#include <string>
#include <string_view>

#include <benchmark/benchmark.h>

#include <velmor/io/GraphFormats.h>

namespace {

using namespace vmr::io;

// Two nodes joined by an edge, the first holding count attributes.
GraphDocument nodeWithAttributes(std::size_t count) {
  GraphDocument d;
  for (const std::string_view id : {"0", "1"}) {
    DocumentNode& n = d.nodes.emplace_back();
    n.id.assign(id.data(), id.size());
    n.numericId = true;
    n.x = 0.5;
    n.y = 1.5;
  }
  for (std::size_t i = 0; i < count; ++i) {
    Attribute& a = d.nodes[0].attributes.emplace_back();
    a.value = std::to_string(i);
    a.name = 'a' + a.value;
    a.type = AttributeType::Integer;
  }
  DocumentEdge e;
  e.target = 1;
  d.edges.push_back(e);
  return d;
}

void writeFormat(benchmark::State& state, Format format) {
  const auto count = std::size_t(state.range(0));
  const GraphDocument document = nodeWithAttributes(count);
  for (auto _ : state) {
    std::ostringstream out;
    writeDocument(out, document, format);
    benchmark::DoNotOptimize(out.tellp());
  }
  state.SetItemsProcessed(state.iterations() * std::int64_t(count));
}

void BM_WriteJson(benchmark::State& state) {
  writeFormat(state, Format::JSON);
}
void BM_WriteGml(benchmark::State& state) {
  writeFormat(state, Format::GML);
}
void BM_WriteGraphml(benchmark::State& state) {
  writeFormat(state, Format::GraphML);
}
void BM_WriteDot(benchmark::State& state) {
  writeFormat(state, Format::DOT);
}

} // namespace

BENCHMARK(BM_WriteJson)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteGml)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteGraphml)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteDot)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
