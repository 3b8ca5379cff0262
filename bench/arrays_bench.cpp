// arrays-bench EDGES POSITIONS THREADS: the layout of a graph held as flat
// arrays, from the arrays to the positions read back, the steps the Python
// module takes, timed in C++: EDGES holds (source, target) pairs as 64-bit
// integers, POSITIONS (x, y) pairs as doubles, as NumPy's tofile writes them.
// Prints the seconds of each run of five, then the sweeps.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <vector>

#include <velmor/BooleanProperty.h>
#include <velmor/Graph.h>
#include <velmor/LayoutProperty.h>
#include <velmor/SizeProperty.h>
#include <velmor/TutteLayout.h>

namespace {

template <typename T> std::vector<T> readAll(const char* path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  std::vector<T> values(std::size_t(in.tellg()) / sizeof(T));
  in.seekg(0);
  in.read(reinterpret_cast<char*>(values.data()), std::streamsize(values.size() * sizeof(T)));
  return values;
}

struct Run {
  double seconds;
  std::size_t sweeps;
};

Run layOut(const std::vector<std::int64_t>& edges, const std::vector<double>& positions,
           unsigned int threads, std::vector<double>& out) {
  const auto start = std::chrono::steady_clock::now();
  const std::unique_ptr<vmr::Graph> graph(vmr::newGraph());
  const std::size_t nodes = positions.size() / 2;
  std::vector<vmr::node> index;
  index.reserve(nodes);
  for (std::size_t i = 0; i < nodes; ++i)
    index.push_back(graph->addNode());
  vmr::LayoutProperty initial(graph.get());
  vmr::BooleanProperty fixed(graph.get());
  vmr::SizeProperty weights(graph.get());
  weights.setAllEdgeValue(vmr::Size(1, 1, 0));
  for (std::size_t i = 0; i + 1 < edges.size(); i += 2)
    graph->addEdge(index[std::size_t(edges[i])], index[std::size_t(edges[i + 1])]);
  for (std::size_t i = 0; i < nodes; ++i)
    initial.setNodeValue(index[i],
                         vmr::Coord(float(positions[2 * i]), float(positions[2 * i + 1]), 0));
  initial.computeEmbedding(graph.get());
  vmr::LayoutProperty result(graph.get());
  result = initial;
  vmr::TutteLayoutOptions options;
  options.threads = threads;
  const vmr::TutteLayoutOutcome outcome =
      vmr::tutteLayout(graph.get(), &initial, &fixed, &weights, &result, options);
  if (!outcome.done) {
    std::cerr << outcome.error << '\n';
    std::exit(1);
  }
  out.resize(2 * nodes);
  for (std::size_t i = 0; i < nodes; ++i) {
    const vmr::Coord& p = result.getNodeValue(index[i]);
    out[2 * i] = p.x();
    out[2 * i + 1] = p.y();
  }
  return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
          outcome.sweeps};
}

} // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: arrays-bench EDGES POSITIONS THREADS\n";
    return 2;
  }
  const auto edges = readAll<std::int64_t>(argv[1]);
  const auto positions = readAll<double>(argv[2]);
  const auto threads = unsigned(std::atoi(argv[3]));
  std::vector<double> out;
  Run run{};
  for (int k = 0; k < 5; ++k) {
    run = layOut(edges, positions, threads, out);
    std::printf("%.3f\n", run.seconds);
  }
  std::printf("sweeps %zu\n", run.sweeps);
}
