// bench-mesh-files: reading and writing a mesh of 800 thousand and of a
// million vertices in each format, and the manifold check the readers run
// on it. bench-mesh-files FILE... reads each file once instead and says how
// long it took, for the peak memory of reading alone under /usr/bin/time.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <velmor/mesh/MeshFiles.h>

#include "mesh/ManifoldCheck.h"

namespace {

using namespace vmr::mesh;

// A side x side grid of vertices on a wavy sheet, two triangles a square,
// with coordinates that need all their digits.
Mesh wavyGrid(Index side) {
  Mesh mesh;
  for (Index j = 0; j < side; ++j)
    for (Index i = 0; i < side; ++i) {
      const double x = double(i) / (side - 1), y = double(j) / (side - 1);
      mesh.points.insert(mesh.points.end(),
                         {1.1 * x, 0.9 * y, 0.1 * std::sin(3 * x) * std::cos(2 * y)});
    }
  for (Index j = 0; j + 1 < side; ++j)
    for (Index i = 0; i + 1 < side; ++i) {
      const Index a = j * side + i, b = a + 1, c = a + side, d = c + 1;
      mesh.addFace({a, b, d});
      mesh.addFace({a, d, c});
    }
  return mesh;
}

// The grid and its files, written once for all the benchmarks, in a folder
// removed at the end.
struct Corpus {
  MeshFile file;
  MeshDisks disks;
  std::vector<double> uv;
  std::filesystem::path folder;

  explicit Corpus(Index side) {
    file.mesh = wavyGrid(side);
    disks.mesh = file.mesh;
    for (Index v = 0; v < file.mesh.vertexCount(); ++v) {
      disks.original.push_back(v);
      uv.push_back(file.mesh.points[3 * v] / 1.1);
      uv.push_back(file.mesh.points[3 * v + 1] / 0.9);
    }
    std::string pattern = (std::filesystem::temp_directory_path() / "velmor-mesh-XXXXXX").string();
    folder = ::mkdtemp(pattern.data());
    for (const char* name : {"grid.off", "grid.obj", "grid.ply", "grid-binary.ply"})
      write(name);
  }
  ~Corpus() { std::filesystem::remove_all(folder); }

  std::string path(const std::string& name) const { return (folder / name).string(); }
  void write(const std::string& name) {
    MeshFile as = file;
    as.format = *meshFormatFromExtension(name);
    as.binary = name.find("binary") != std::string::npos;
    writeMeshFile(path(name), as, disks, uv);
  }
};

// The grid of side x side vertices.
Corpus& corpus(Index side) {
  static std::map<Index, Corpus> corpora;
  return corpora.try_emplace(side, side).first->second;
}

void sizes(benchmark::internal::Benchmark* b) {
  b->ArgsProduct({{0, 1, 2, 3}, {894, 1000}});
}

const char* const names[] = {"grid.off", "grid.obj", "grid.ply", "grid-binary.ply"};

void BM_Read(benchmark::State& state) {
  const Corpus& grid = corpus(Index(state.range(1)));
  const std::string path = grid.path(names[state.range(0)]);
  state.SetLabel(names[state.range(0)]);
  for (auto _ : state) {
    MeshFile file = readMeshFile(path);
    benchmark::DoNotOptimize(file.mesh.points.data());
  }
  state.SetItemsProcessed(state.iterations() * std::int64_t(grid.file.mesh.vertexCount()));
}
BENCHMARK(BM_Read)->Apply(sizes)->Unit(benchmark::kMillisecond);

void BM_Write(benchmark::State& state) {
  Corpus& grid = corpus(Index(state.range(1)));
  const std::string name = std::string("out-") + names[state.range(0)];
  state.SetLabel(names[state.range(0)]);
  for (auto _ : state)
    grid.write(name);
  state.SetItemsProcessed(state.iterations() * std::int64_t(grid.file.mesh.vertexCount()));
}
BENCHMARK(BM_Write)->Apply(sizes)->Unit(benchmark::kMillisecond);

void BM_ManifoldCheck(benchmark::State& state) {
  const Mesh& mesh = corpus(Index(state.range(0))).file.mesh;
  for (auto _ : state)
    benchmark::DoNotOptimize(findManifoldFault(mesh));
  state.SetItemsProcessed(state.iterations() * std::int64_t(mesh.vertexCount()));
}
BENCHMARK(BM_ManifoldCheck)->Arg(894)->Arg(1000)->Unit(benchmark::kMillisecond);

// Reads each file once; false when one cannot be read.
bool readFiles(int count, char** paths) {
  for (int i = 0; i < count; ++i) {
    const auto start = std::chrono::steady_clock::now();
    try {
      const MeshFile file = readMeshFile(paths[i]);
      const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
      std::printf("%s: %zu vertices, %zu faces, read in %.3f s\n", paths[i],
                  file.mesh.vertexCount(), file.mesh.faceCount(), took.count());
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%s\n", e.what());
      return false;
    }
  }
  return true;
}

} // namespace

int main(int argc, char** argv) {
  if (argc > 1 && argv[1][0] != '-') return readFiles(argc - 1, argv + 1) ? 0 : 1;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
