// velmor-layout on drawings that are not what the layout was made for, and
// killed while it writes.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ToolFixture.h"

namespace {

using namespace vmr::test;

struct Edge {
  unsigned int source, target;
  // The GML weight as written; none when empty.
  std::string weight = "";
};

// A GML graph: node i at xy[i], as written, marked fixed when asked, and
// the edges.
std::string gml(const std::vector<std::pair<std::string, std::string>>& xy,
                const std::vector<Edge>& edges, bool fixed = false) {
  std::string text = "graph [\n";
  for (size_t i = 0; i < xy.size(); ++i)
    text += "  node [ id " + std::to_string(i) + (fixed ? " fixed 1" : "") + " graphics [ x " +
            xy[i].first + " y " + xy[i].second + " ] ]\n";
  for (const Edge& e : edges) {
    text += "  edge [ source " + std::to_string(e.source) + " target " + std::to_string(e.target);
    if (!e.weight.empty()) text += " weight " + e.weight;
    text += " ]\n";
  }
  return text + "]\n";
}

// A rim of k nodes on a circle of radius 10 and a hub (node k) at hub,
// joined to every rim node by a spoke of weight spoke.
std::string wheel(unsigned int k, std::pair<std::string, std::string> hub,
                  const std::string& spoke = "") {
  std::vector<std::pair<std::string, std::string>> xy;
  std::vector<Edge> edges;
  for (unsigned int i = 0; i < k; ++i) {
    const double angle = 2 * M_PI * i / k;
    xy.emplace_back(std::to_string(10 * std::cos(angle)), std::to_string(10 * std::sin(angle)));
    edges.push_back({i, (i + 1) % k});
    edges.push_back({i, k, spoke});
  }
  xy.push_back(std::move(hub));
  return gml(xy, edges);
}

// A path of n nodes along a zigzag, every node marked fixed when asked.
std::string path(unsigned int n, bool fixed = false) {
  std::vector<std::pair<std::string, std::string>> xy;
  std::vector<Edge> edges;
  for (unsigned int i = 0; i < n; ++i) {
    xy.emplace_back(std::to_string(i), i % 2 ? "1" : "0");
    if (i > 0) edges.push_back({i - 1, i});
  }
  return gml(xy, edges, fixed);
}

struct Adversarial {
  std::string name;
  std::string file;
  std::string bytes;
  // Empty: the run succeeds with a finite drawing. Else the pattern of the
  // one line of the error, after "velmor-layout: <file>:".
  std::string error = "";
};

void PrintTo(const Adversarial& c, std::ostream* os) {
  *os << c.name;
}

class AdversarialDrawings : public Tool, public testing::WithParamInterface<Adversarial> {};

TEST_P(AdversarialDrawings, EndWithAFiniteDrawingOrOneClearError) {
  const Adversarial& c = GetParam();
  spit(dir / c.file, c.bytes);
  const Result r = run({c.file, "-o", "out.gml", "--png", "out.png", "-q"});
  if (!c.error.empty()) {
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_THAT(r.err, testing::MatchesRegex("velmor-layout: " + c.file + ":" + c.error + "\n"));
    EXPECT_THAT(files(), testing::ElementsAre(c.file));
    return;
  }
  ASSERT_EQ(r.status, 0) << r.err;
  const vmr::io::GraphDocument in = read(c.file), out = read("out.gml");
  ASSERT_EQ(out.nodes.size(), in.nodes.size());
  EXPECT_EQ(out.edges.size(), in.edges.size());
  for (const vmr::io::DocumentNode& n : out.nodes)
    ASSERT_TRUE(n.x && n.y && std::isfinite(*n.x) && std::isfinite(*n.y)) << "node " << n.id;
  EXPECT_THAT(slurp(dir / "out.png"), testing::StartsWith("\x89PNG\r\n\x1a\n"));
}

const std::string notFinite =
    "[0-9]+: node \"[0-9]+\" has a position that is not a finite number; .*";
const std::string beyondFloats =
    "[0-9]+: node \"[0-9]+\" has a position beyond the float range; .*";
const std::string weightNotFinite =
    "[0-9]+: edge \"[0-9]+\" -> \"[0-9]+\" has a weight that is not a finite number";

// Two free nodes pulling each other with a negative weight, each hung from
// a triangle's corners.
const std::string repelling =
    gml({{"0", "0"}, {"9", "0"}, {"4", "9"}, {"3", "2"}, {"5", "2"}},
        {{0, 1}, {1, 2}, {2, 0}, {0, 3}, {2, 3}, {1, 4}, {2, 4}, {3, 4, "-5"}});

// A pentagon with its pentagram: K5, drawn with five crossings.
const std::string k5 =
    gml({{"0", "10"}, {"9.5", "3.1"}, {"5.9", "-8.1"}, {"-5.9", "-8.1"}, {"-9.5", "3.1"}},
        {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 0}, {0, 2}, {0, 3}, {1, 3}, {1, 4}, {2, 4}});

INSTANTIATE_TEST_SUITE_P(
    Tool, AdversarialDrawings,
    testing::Values(
        Adversarial{"AllNodesAtOnePoint", "point.gml",
                    gml({{"5", "5"}, {"5", "5"}, {"5", "5"}, {"5", "5"}},
                        {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 2}})},
        Adversarial{"NotANumber", "nan.gml", wheel(6, {"NAN", "0"}), notFinite},
        Adversarial{"Infinity", "inf.gml", wheel(6, {"0", "-INF"}), notFinite},
        Adversarial{"BeyondTheFloatRange", "huge.gml", wheel(6, {"1e39", "0"}), beyondFloats},
        Adversarial{"NearTheFloatLimits", "limits.gml",
                    gml({{"-3.4e38", "-3.4e38"},
                         {"3.4e38", "-3.4e38"},
                         {"3.4e38", "3.4e38"},
                         {"-3.4e38", "3.4e38"},
                         {"1e38", "0"}},
                        {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 4}, {1, 4}, {2, 4}, {3, 4}})},
        Adversarial{"NonPlanarDrawing", "k5.gml", k5},
        Adversarial{"Disconnected", "apart.gml",
                    gml({{"0", "0"},
                         {"4", "0"},
                         {"2", "4"},
                         {"2", "1"},
                         {"10", "10"},
                         {"14", "10"},
                         {"12", "14"},
                         {"7", "-5"}},
                        {{0, 1}, {1, 2}, {2, 0}, {0, 3}, {1, 3}, {2, 3}, {4, 5}, {5, 6}, {6, 4}})},
        Adversarial{"OnlyLoops", "loops.gml",
                    gml({{"0", "0"}, {"1", "0"}, {"0", "1"}}, {{0, 0}, {1, 1}, {2, 2}, {2, 2}})},
        Adversarial{"ZeroWeights", "zero.gml", wheel(6, {"1", "2"}, "0")},
        Adversarial{"NegativeWeights", "negative.gml", wheel(6, {"1", "2"}, "-1")},
        Adversarial{"WeightsNotANumber", "nanweight.gml", wheel(6, {"1", "2"}, "NAN"),
                    weightNotFinite},
        Adversarial{"InfiniteWeights", "infweight.gml", wheel(6, {"1", "2"}, "-INF"),
                    weightNotFinite},
        Adversarial{"WeightsBeyondTheFloatRange", "hugeweight.gml", wheel(6, {"1", "2"}, "1e308"),
                    "[0-9]+: edge \"[0-9]+\" -> \"[0-9]+\" has a weight beyond the float range"},
        Adversarial{"NegativeWeightBetweenFreeNodes", "repelling.gml", repelling},
        Adversarial{"PathOf100000Nodes", "path.gml", path(100000)}),
    [](const auto& i) { return i.param.name; });

// An input that no reader takes is refused from its first bytes, not held
// whole first: an endless device, a sparse file of 6 GB.
TEST_F(Tool, InputsNoReaderTakesAreRefusedFromTheirFirstBytes) {
  std::ofstream(dir / "sparse.gml").close();
  fs::resize_file(dir / "sparse.gml", std::uintmax_t(6) << 30);
  for (const auto& [args, error] : {
           std::pair<std::vector<std::string>, std::string>{
               {"/dev/zero", "--from", "json", "-o", "out.json"}, "/dev/zero:1: not a text file"},
           {{"sparse.gml", "-o", "out.gml"}, "sparse.gml:1: not a text file"},
       }) {
    const Result r = run(args);
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(r.err, "velmor-layout: " + error + " (NUL byte)\n");
  }
  EXPECT_THAT(files(), testing::ElementsAre("sparse.gml"));
}

// Whether the tool started as pid is still running, without reaping it.
bool running(pid_t pid) {
  siginfo_t info{};
  return ::waitid(P_PID, id_t(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == 0;
}

// The tool as Tool runs it, but killed when it runs longer than a bound, so
// that a tool that hangs fails the test instead of stalling it.
class BoundedTool : public Tool {
protected:
  Result finishWithin(pid_t pid, std::chrono::seconds bound) const {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    while (running(pid) && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const bool hung = running(pid);
    if (hung) ::kill(pid, SIGKILL);
    Result r = finish(pid);
    if (hung) ADD_FAILURE() << "the tool still ran after " << bound.count() << " s: " << r.err;
    return r;
  }

  // Starts the tool with args under a limit on its address space of that
  // many KiB, as `ulimit -v` sets it.
  pid_t startWithin(std::uint64_t kibibytes, const std::vector<std::string>& args) const {
    struct rlimit saved;
    if (::getrlimit(RLIMIT_AS, &saved) != 0) return -1;
    const struct rlimit limited { kibibytes << 10, saved.rlim_max };
    if (::setrlimit(RLIMIT_AS, &limited) != 0) return -1;
    const pid_t pid = start(args);
    ::setrlimit(RLIMIT_AS, &saved);
    return pid;
  }
};

struct Limited {
  std::string name;
  // The limit on the address space, in KiB.
  std::uint64_t kibibytes;
  std::vector<std::string> args;
  int status;
  // The pattern of what the tool writes on standard error.
  std::string err;
};

void PrintTo(const Limited& c, std::ostream* os) {
  *os << c.name;
}

class UnderAnAddressSpaceLimit : public BoundedTool, public testing::WithParamInterface<Limited> {};

// The BLAS behind the factorisation maps large buffers as it loads and
// retries a mapping that fails for ever: it is loaded only when a
// factorisation runs, for as many threads as the limit leaves room for, and
// not at all, with a clear error, when it leaves room for none.
TEST_P(UnderAnAddressSpaceLimit, TheToolRunsOrSaysWhyNot) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "the sanitizers reserve more address space than the limit";
#endif
  const Limited& c = GetParam();
  std::vector<std::string> args = c.args;
  std::replace(args.begin(), args.end(), std::string("MESH"), (examples / "mesh.graphml").string());
  const Result r = finishWithin(startWithin(c.kibibytes, args), std::chrono::seconds(60));
  EXPECT_EQ(r.status, c.status) << r.err;
  EXPECT_THAT(r.err, testing::MatchesRegex(c.err));
  const bool writes = c.status == 0 && std::count(args.begin(), args.end(), "-o") > 0;
  EXPECT_EQ(files(), writes ? std::vector<std::string>{"out.graphml"} : std::vector<std::string>{});
}

const std::string laidOut = "velmor-layout: .*mesh.graphml: 2025 nodes, 5896 edges, 176 fixed "
                            "nodes, ";

INSTANTIATE_TEST_SUITE_P(
    Tool, UnderAnAddressSpaceLimit,
    testing::Values(
        Limited{"Version", 1000000, {"--version"}, 0, ""},
        Limited{"Sweeps",
                1000000,
                {"MESH", "-a", "Barycenter", "-o", "out.graphml"},
                0,
                laidOut + "Barycenter in .*\n"},
        Limited{"Factorisation",
                1000000,
                {"MESH", "-o", "out.graphml"},
                0,
                laidOut + "Tutte layout by factorisation in .*\n"},
        Limited{"NoRoomForTheFactorisation",
                300000,
                {"MESH", "-a", "Barycenter (exact)", "-o", "out.graphml"},
                1,
                "velmor-layout: .*mesh.graphml: Barycenter \\(exact\\) failed: the "
                "factorisation cannot be loaded: the limit on the address space \\(ulimit -v\\) "
                "leaves no room for its BLAS\n"},
        Limited{"NoRoomForTheFactorisationSweepsInstead",
                300000,
                {"MESH", "-o", "out.graphml"},
                0,
                laidOut + "Tutte layout by sweeps in .*\n"}),
    [](const auto& i) { return i.param.name; });

// Ctrl-C in the middle of a long run of sweeps stops them soon: the tool
// ends with 130 and writes nothing, no temporary file either. A path whose
// ends alone are fixed, far apart, and whose other nodes start at one end,
// takes the sweeps many minutes to straighten.
TEST_F(BoundedTool, CtrlCStopsTheSweeps) {
  const unsigned int n = 20000;
  std::vector<std::pair<std::string, std::string>> xy(n, {"0", "0"});
  xy.back().first = std::to_string(n);
  std::vector<Edge> edges;
  for (unsigned int i = 1; i < n; ++i)
    edges.push_back({i - 1, i});
  std::string text = gml(xy, edges);
  for (const std::string& id : {std::string("0"), std::to_string(n - 1)})
    text.replace(text.find("node [ id " + id + " "), 10 + id.size(),
                 "node [ id " + id + " fixed 1");
  spit(dir / "path.gml", text);
  const pid_t pid = start({"path.gml", "--fixed", "input", "-a", "Barycenter", "-o", "out.gml"});
  ASSERT_GT(pid, 0);
  std::this_thread::sleep_for(std::chrono::seconds(1));
  ASSERT_TRUE(running(pid)) << finish(pid).err;
  ::kill(pid, SIGINT);
  const Result r = finishWithin(pid, std::chrono::seconds(10));
  EXPECT_EQ(r.status, 130) << r.err;
  EXPECT_EQ(r.err, "velmor-layout: interrupted\n");
  EXPECT_THAT(files(), testing::ElementsAre("path.gml"));
}

// A grid of side x side nodes at rest, its border the contour: the sweeps
// run on a team of threads and stop at once.
std::string grid(unsigned int side) {
  std::vector<std::pair<std::string, std::string>> xy;
  std::vector<Edge> edges;
  for (unsigned int k = 0; k < side * side; ++k) {
    xy.emplace_back(std::to_string(k % side), std::to_string(k / side));
    if (k % side + 1 < side) edges.push_back({k, k + 1});
    if (k + side < side * side) edges.push_back({k, k + side});
  }
  return gml(xy, edges);
}

// More threads than cores are not started: the run takes the cores, and
// says so.
TEST_F(Tool, ThreadsBeyondTheCoresAreCutWithANote) {
  spit(dir / "grid.gml", grid(100));
  const Result r = run({"grid.gml", "-a", "Barycenter", "--threads", "4096", "-o", "out.gml"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_THAT(r.err, testing::MatchesRegex("velmor-layout: note: --threads 4096 is more than the "
                                           "[0-9]+ cores? this process may run on; the run takes "
                                           "[0-9]+\n.*grid.gml: 10000 nodes, .*\n"));
}

// Under a limit on processes the OpenMP runtime cannot start a team and
// ends the process: the run takes the threads that can be started, says
// so, and writes its output. The limit binds users other than root: the
// tool runs as nobody.
TEST_F(BoundedTool, ALimitOnProcessesCutsTheThreadsWithANote) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can run the tool as another user";
  spit(dir / "grid.gml", grid(100));
  fs::permissions(dir, fs::perms::all);
  std::vector<std::string> words{"/bin/sh",
                                 "-c",
                                 "cd \"$0\" && exec setpriv --reuid=65534 --regid=65534 "
                                 "--clear-groups \"$@\"",
                                 dir.string(),
                                 VELMOR_LAYOUT_TOOL,
                                 "grid.gml",
                                 "-a",
                                 "Barycenter",
                                 "-o",
                                 "out.gml"};
  std::vector<char*> argv;
  for (std::string& w : words)
    argv.push_back(w.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t streams;
  posix_spawn_file_actions_init(&streams);
  posix_spawn_file_actions_addopen(&streams, 1, (dir / ".stdout").c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0666);
  posix_spawn_file_actions_addopen(&streams, 2, (dir / ".stderr").c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0666);
  struct rlimit saved;
  ASSERT_EQ(::getrlimit(RLIMIT_NPROC, &saved), 0);
  const struct rlimit three { 3, saved.rlim_max };
  ASSERT_EQ(::setrlimit(RLIMIT_NPROC, &three), 0);
  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, "/bin/sh", &streams, nullptr, argv.data(), environ);
  ::setrlimit(RLIMIT_NPROC, &saved);
  posix_spawn_file_actions_destroy(&streams);
  ASSERT_EQ(spawned, 0);
  const Result r = finishWithin(pid, std::chrono::seconds(60));
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_THAT(r.err, testing::MatchesRegex("velmor-layout: note: only [0-9]+ threads? can be "
                                           "started \\(a limit on processes, ulimit -u\\); the "
                                           "run takes [0-9]+\n.*grid.gml: 10000 nodes, .*\n"));
  EXPECT_THAT(files(), testing::ElementsAre("grid.gml", "out.gml"));
}

// The tool started as pid has a temporary file open in dir that holds
// bytes, named or not: it is writing the graph, the first output it writes.
bool writingTheGraph(pid_t pid, const fs::path& dir) {
  const fs::path descriptors = fs::path("/proc") / std::to_string(pid) / "fd";
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(descriptors, error)) {
    const std::string file = fs::read_symlink(entry.path(), error).string();
    struct stat open;
    if (!error && file.starts_with(dir.string() + "/") &&
        (file.find("/#") != std::string::npos || file.find("/.out.gml.") != std::string::npos) &&
        ::stat(entry.path().c_str(), &open) == 0 && open.st_size > 0)
      return true;
  }
  return false;
}

// Killed while it writes the graph, the tool leaves both outputs as they
// were, byte for byte, and nothing beside them: its temporary files have no
// name until they take the outputs' places, and a signal it can catch
// removes one that has. Every node stays where the file puts it and the
// picture is an SVG, quick to draw, so that the run reaches the write at
// once.
TEST_F(Tool, KilledWhileWritingLeavesTheOutputsAsTheyWere) {
  spit(dir / "path.gml", path(100000, true));
  // SIGQUIT's default action dumps core, which would land beside the outputs.
  const struct rlimit noCore { 0, 0 };
  struct rlimit savedCore;
  ASSERT_EQ(::getrlimit(RLIMIT_CORE, &savedCore), 0);
  ASSERT_EQ(::setrlimit(RLIMIT_CORE, &noCore), 0);
  for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGKILL}) {
    SCOPED_TRACE(strsignal(signal));
    spit(dir / "out.gml", "previous graph\n");
    spit(dir / "out.svg", "previous picture\n");
    const pid_t pid =
        start({"path.gml", "--fixed", "input", "-o", "out.gml", "--svg", "out.svg", "-q"});
    ASSERT_GT(pid, 0);
    bool killed = false;
    while (!killed && running(pid))
      if (writingTheGraph(pid, dir)) killed = ::kill(pid, signal) == 0;
    const Result r = finish(pid);
    ASSERT_TRUE(killed) << "the tool ended before it was seen writing: " << r.err;
    EXPECT_EQ(r.status, 128 + signal) << r.err;
    EXPECT_EQ(slurp(dir / "out.gml"), "previous graph\n");
    EXPECT_EQ(slurp(dir / "out.svg"), "previous picture\n");
    EXPECT_THAT(files(), testing::ElementsAre("out.gml", "out.svg", "path.gml"));
  }
  ::setrlimit(RLIMIT_CORE, &savedCore);
}

// Past the file size limit the write fails with a message and the output
// stays as it was, instead of SIGXFSZ ending the tool with a partial file.
TEST_F(Tool, FileSizeLimitIsAClearErrorAndLeavesTheOutputAsItWas) {
  spit(dir / "path.gml", path(2000));
  spit(dir / "out.gml", "previous graph\n");
  struct rlimit saved;
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  const struct rlimit small { 4096, saved.rlim_max };
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const Result r = run({"path.gml", "-o", "out.gml", "-q"});
  ::setrlimit(RLIMIT_FSIZE, &saved);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "velmor-layout: out.gml: cannot write: File too large\n");
  EXPECT_EQ(slurp(dir / "out.gml"), "previous graph\n");
  EXPECT_THAT(files(), testing::ElementsAre("out.gml", "path.gml"));
}

// An output that is a symbolic link is written through it: the link stays
// and its target gets the graph, still whole or not at all.
TEST_F(Tool, OutputThroughASymbolicLinkReplacesItsTarget) {
  spit(dir / "path.gml", path(10));
  fs::create_directory(dir / "real");
  spit(dir / "real" / "target.gml", "previous graph\n");
  fs::create_symlink("real/target.gml", dir / "link.gml");
  fs::create_symlink("real/new.gml", dir / "dangling.gml");
  ASSERT_EQ(run({"path.gml", "-o", "link.gml", "-q"}).status, 0);
  ASSERT_EQ(run({"path.gml", "-o", "dangling.gml", "-q"}).status, 0);
  EXPECT_TRUE(fs::is_symlink(dir / "link.gml"));
  EXPECT_TRUE(fs::is_symlink(dir / "dangling.gml"));
  EXPECT_THAT(slurp(dir / "real" / "target.gml"), testing::StartsWith("graph ["));
  EXPECT_EQ(slurp(dir / "real" / "new.gml"), slurp(dir / "real" / "target.gml"));
  std::vector<std::string> real;
  for (const auto& entry : fs::directory_iterator(dir / "real"))
    real.push_back(entry.path().filename());
  std::sort(real.begin(), real.end());
  EXPECT_THAT(real, testing::ElementsAre("new.gml", "target.gml"));

  fs::create_symlink("loop.gml", dir / "loop.gml");
  const Result r = run({"path.gml", "-o", "loop.gml"});
  EXPECT_EQ(r.status, 1);
  EXPECT_THAT(r.err,
              testing::HasSubstr("loop.gml: cannot write: Too many levels of symbolic links"));
}

// A destination that is read-only is refused before any work, and left as
// it was, though the folder would let a new file take its place: a graph's
// and a mesh's.
TEST_F(Tool, ReadOnlyOutputIsRefused) {
  spit(dir / "path.gml", path(10));
  spit(dir / "disk.off", slurp(fs::path(VELMOR_SOURCE_DIR) / "tests/mesh/data/disk.off"));
  for (const auto& [input, output] : {std::pair{"path.gml", "out.gml"}, {"disk.off", "out.off"}}) {
    SCOPED_TRACE(input);
    spit(dir / output, "previous\n");
    fs::permissions(dir / output,
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const Result r = run({input, "-o", output, "-q"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err,
              "velmor-layout: " + std::string(output) + ": cannot write: Permission denied\n");
    EXPECT_EQ(slurp(dir / output), "previous\n");
  }
  EXPECT_THAT(files(), testing::ElementsAre("disk.off", "out.gml", "out.off", "path.gml"));
}

// Nothing is created beside the outputs while the input is read: the tool
// reading a named pipe has made no file yet.
TEST_F(Tool, OutputsAreCreatedOnlyWhenWritingStarts) {
  ASSERT_EQ(::mkfifo((dir / "in.gml").c_str(), 0600), 0);
  const pid_t pid = start({"in.gml", "-o", "out.gml", "--svg", "out.svg", "-q"});
  ASSERT_GT(pid, 0);
  {
    // Opened once the tool opens the pipe to read it.
    std::ofstream input(dir / "in.gml", std::ios::binary);
    EXPECT_THAT(files(), testing::ElementsAre(".stderr", ".stdin", ".stdout", "in.gml"));
    input << path(10);
  }
  const Result r = finish(pid);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_THAT(files(), testing::ElementsAre("in.gml", "out.gml", "out.svg"));
}

// A pipe (like a device) takes the bytes where it is: it is not replaced by
// a file.
TEST_F(Tool, OutputToANamedPipeIsWrittenDirectly) {
  spit(dir / "path.gml", path(10));
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
  const pid_t pid = start({"path.gml", "-o", "pipe", "--to", "gml", "-q"});
  ASSERT_GT(pid, 0);
  const std::string received = slurp(dir / "pipe");
  const Result r = finish(pid);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_THAT(received, testing::StartsWith("graph ["));
  struct stat pipe;
  ASSERT_EQ(::stat((dir / "pipe").c_str(), &pipe), 0);
  EXPECT_TRUE(S_ISFIFO(pipe.st_mode));
  EXPECT_THAT(files(), testing::ElementsAre("path.gml", "pipe"));
}

} // namespace
