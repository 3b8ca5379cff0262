// velmor-layout on the examples, on standard streams, with usage errors and
// with bad input.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Crossings.h"
#include "ToolFixture.h"
#include <velmor/io/GraphFormats.h>

namespace {

using namespace vmr::test;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::StartsWith;

// The mesh example laid out: every node has a finite position and a fixed
// mark, the 176 nodes of its boundary are fixed and did not move, most
// others did, and no edges cross.
void expectMeshLaidOut(const vmr::io::GraphDocument& before, const vmr::io::GraphDocument& after) {
  // The ASSERT macros return from this helper alone, so after a failure here the calling test goes
  // on with its remaining checks. The two sizes come first because the loop below indexes both
  // documents with the same i.
  ASSERT_EQ(after.nodes.size(), before.nodes.size());
  ASSERT_EQ(after.edges.size(), before.edges.size());
  unsigned int fixed = 0, moved = 0;
  for (size_t i = 0; i < after.nodes.size(); ++i) {
    // Nodes are paired by position in the list, and the id check that follows makes a reordered
    // output fail instead of comparing unrelated nodes.
    const auto &was = before.nodes[i], &is = after.nodes[i];
    ASSERT_EQ(is.id, was.id);
    // The optionals are tested before they are dereferenced, and && stops at the first that is
    // empty. The input's own x and y are dereferenced further down without such a test, so before
    // must have a position on all its nodes.
    ASSERT_TRUE(is.x && is.y && std::isfinite(*is.x) && std::isfinite(*is.y)) << is.id;
    ASSERT_TRUE(is.fixed.has_value()) << "node " << is.id << " has no fixed mark";
    // A node counts as still when it shifts by less than 1e-3 on both axes, which leaves room for
    // rounding in the output format. A shift of (0.0005, 0) is still; one of (0.0005, 0.002) is
    // not.
    const bool still = std::abs(*is.x - *was.x) < 1e-3 && std::abs(*is.y - *was.y) < 1e-3;
    if (*is.fixed) {
      ++fixed;
      EXPECT_TRUE(still) << "contour node " << is.id << " moved";
    } else if (!still) {
      // A free node that stays where it was is no error. It is merely left out of this count,
      // which has to pass a threshold below.
      ++moved;
    }
  }
  EXPECT_EQ(fixed, 176u) << "the mesh's contour is its boundary";
  // With 176 of the 2025 nodes fixed, 1849 are free, and more than 1000 of them must have moved.
  // This catches a run that copies its input to the output, which the checks on the fixed nodes
  // would accept.
  EXPECT_GT(moved, 1000u);
  EXPECT_THAT(vmr::test::planeDrawingFaults(positionsOf(after), edgesOf(after)),
              testing::IsEmpty());
}

// One run writes both a graph and a picture. The graph is then read back and compared with the
// input by expectMeshLaidOut, while the picture is checked by its PNG signature alone.
TEST_F(Tool, LaysOutTheMeshKeepingTheContourAndWithoutCrossings) {
  const Result r =
      run({(examples / "mesh.graphml").string(), "-o", "out.graphml", "--png", "out.png"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "") << "the graph went to -o";
  // MatchesRegex has to match the whole text, so this also proves that nothing but the summary
  // line was written. The leading .* takes up the folder of the examples, and the class for the
  // seconds accepts both 0.0123 and 1.2e-05.
  EXPECT_THAT(r.err, MatchesRegex("velmor-layout: .*mesh.graphml: 2025 nodes, 5896 edges, 176 "
                                  "fixed nodes, Tutte layout by factorisation in [0-9.e-]+ s\n"));
  expectMeshLaidOut(read(examples / "mesh.graphml"), read("out.graphml"));
  EXPECT_THAT(slurp(dir / "out.png"), StartsWith("\x89PNG\r\n\x1a\n"));
  EXPECT_THAT(files(), testing::ElementsAre("out.graphml", "out.png"));
}

// Each phase's seconds after the summary, each phase once, the layout with
// its method; on more than one thread the file is written beside the
// report, with the same bytes.
TEST_F(Tool, TellsTheSecondsOfEachPhase) {
  // Digits are required on both sides of the point, so "0.012 s" matches while "1e-05 s" or "3 s"
  // does not.
  const std::string n = "[0-9]+\\.[0-9]+ s";
  // Builds the pattern of the whole timings line. The argument goes right after the seconds of the
  // writing phase, before the comma: it is empty for one thread and a parenthesis for several.
  const auto phases = [&](const std::string& writing) {
    return "velmor-layout: timings: reading " + n + ", graph " + n + ", embedding and contour " +
           n + ", layout " + n + " by factorisation, writing " + n + writing + ", report " + n +
           ", other " + n + ", whole run " + n + "\n";
  };
  const std::string input = (examples / "mesh.json").string();
  // Run without -q, so the summary line comes before the timings. The run on four threads below
  // adds -q and must print the timings alone, which shows that -q silences the summary but not
  // what --timings asks for.
  const Result one = run({input, "-o", "one.json", "--threads", "1", "--timings"});
  ASSERT_EQ(one.status, 0) << one.err;
  // [^\n]* keeps the first part of the pattern on one line, so an extra line between the summary
  // and the timings would not match.
  EXPECT_THAT(one.err, MatchesRegex("velmor-layout: [^\n]* in [^\n]*\n" + phases("")));
  const Result four = run({input, "-o", "four.json", "--threads", "4", "--timings", "-q"});
  ASSERT_EQ(four.status, 0) << four.err;
  EXPECT_THAT(four.err, MatchesRegex(phases(" \\(" + n + " beside report\\)")));
  EXPECT_EQ(slurp(dir / "one.json"), slurp(dir / "four.json"));
}

// What the tool writes to standard error when that is a terminal, read from
// the controlling side of a pseudo-terminal; its exit status in status.
std::string onTerminal(const std::string& dir, const std::vector<std::string>& args, int& status) {
  // O_NOCTTY keeps the new terminal from becoming the controlling terminal of the test process.
  const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
  // An early return leaves status as the caller set it. The first caller starts with -1 and so
  // fails on the status; its second call expects an empty text, which "no terminal" is not.
  if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) return "no terminal";
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  // Standard output goes to /dev/null, so that the text read from the terminal is what the tool
  // wrote to standard error.
  posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
  // The terminal side is opened in the child and not in this process. The child's exit therefore
  // closes its last descriptor, which is what ends the read loop below; a copy held open here
  // would make that loop wait for ever.
  posix_spawn_file_actions_addopen(&files, 2, ::ptsname(master), O_RDWR | O_NOCTTY, 0);
  const pid_t pid = spawnTool(dir, args, files);
  posix_spawn_file_actions_destroy(&files);
  // Read while it runs, so that it never waits for room on the terminal.
  std::string text;
  char buffer[4096];
  // On Linux, read on the controlling side fails with EIO once the other side is closed, so a
  // negative result is the usual end of the loop and is not reported as an error.
  for (ssize_t n; (n = ::read(master, buffer, sizeof buffer)) > 0;)
    text.append(buffer, std::size_t(n));
  int raw = 0;
  waitpid(pid, &raw, 0);
  // A tool ended by a signal has no exit status and gives -1, which no normal exit can produce.
  status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  ::close(master);
  return text;
}

// Runs the tool twice on a pseudo-terminal, first as it is and then with -q, and looks at the raw
// bytes, control characters included.
TEST_F(Tool, ShowsItsProgressOnATerminalAndOnlyThere) {
  const std::string mesh = (examples / "mesh.graphml").string();
  int status = -1;
  const std::string shown = onTerminal(dir.string(), {mesh, "-o", "out.gml"}, status);
  ASSERT_EQ(status, 0) << shown;
  // One line redrawn in place, through every phase, cleared before the
  // summary.
  for (const char* phase : {"\rvelmor-layout: reading: ",
                            "\rvelmor-layout: embedding and contour: "
                            "2025 nodes, 5896 edges",
                            "\rvelmor-layout: layout: Tutte layout, 2025 "
                            "nodes",
                            "\rvelmor-layout: writing: out.gml"})
    EXPECT_THAT(shown, HasSubstr(phase));
  // \r returns to the start of the line and \x1b[K erases it to the end. Without the erasure, the
  // tail of a longer progress text would stay visible behind the summary.
  EXPECT_THAT(shown, HasSubstr("\r\x1b[Kvelmor-layout: " + mesh + ": 2025 nodes"));
  // Progress is redrawn with \r alone, so the one newline belongs to the summary. A terminal that
  // turns \n into \r\n does not change this count.
  EXPECT_EQ(std::count(shown.begin(), shown.end(), '\n'), 1) << shown;

  // With -q not even the progress line may appear, although standard error is a terminal here too.
  EXPECT_EQ(onTerminal(dir.string(), {mesh, "-o", "out.gml", "-q"}, status), "");
  EXPECT_EQ(status, 0);
}

TEST_F(Tool, ExactPluginLaysOutTheMeshCloseToTheIterativeOne) {
  const std::string mesh = (examples / "mesh.graphml").string();
  const Result r = run({mesh, "-a", "Barycenter (exact)", "-o", "exact.graphml"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_THAT(
      r.err, MatchesRegex("velmor-layout: .*mesh.graphml: 2025 nodes, 5896 edges, 176 "
                          "fixed nodes, Barycenter \\(exact\\) by factorisation in [0-9.e-]+ s\n"));
  const auto exact = read("exact.graphml");
  // Besides checking the drawing, this confirms that the exact output keeps the input's nodes in
  // their order, on which the comparison by index below relies.
  expectMeshLaidOut(read(mesh), exact);

  // Leaving out -a makes this run take the tool's default algorithm, and its drawing is the one to
  // compare with.
  ASSERT_EQ(run({mesh, "-o", "iterated.graphml", "-q"}).status, 0);
  const auto iterated = read("iterated.graphml");
  // Holds the largest difference found on a single axis, not a distance in the plane: gaps of 0.2
  // in x and 0.4 in y give 0.4.
  double furthest = 0;
  for (size_t i = 0; i < exact.nodes.size(); ++i)
    furthest = std::max({furthest, std::abs(*exact.nodes[i].x - *iterated.nodes[i].x),
                         std::abs(*exact.nodes[i].y - *iterated.nodes[i].y)});
  // The bound is in the units of the file and is loose on purpose of comparing two methods: the
  // drawings have to be close, not equal.
  EXPECT_LT(furthest, 0.5) << "the iteration stops near the exact drawing";
}

// The thread count changes how long a run takes, never its output.
TEST_F(Tool, EveryThreadCountWritesTheSameBytes) {
  const std::string mesh = (examples / "mesh.graphml").string();
  for (const char* algorithm : {"Barycenter", "Barycenter (exact)"}) {
    SCOPED_TRACE(algorithm);
    // The run without --threads sets the bytes that the others are compared with. It is repeated
    // for each algorithm, since default.gml is overwritten when the next one starts.
    ASSERT_EQ(run({mesh, "-a", algorithm, "-o", "default.gml", "-q"}).status, 0);
    for (const char* threads : {"1", "2", "7"}) {
      const Result r = run({mesh, "-a", algorithm, "-o", "set.gml", "-q", "--threads", threads});
      // Stopping at a failed run matters because set.gml is reused: the file left by the previous
      // thread count could otherwise pass the comparison below.
      ASSERT_EQ(r.status, 0) << r.err;
      EXPECT_EQ(slurp(dir / "set.gml"), slurp(dir / "default.gml")) << threads << " threads";
    }
  }
}

// The edges of a wheel of six, its rim nodes 0 to 5 and its hub 6, as GML.
constexpr const char* WHEEL_EDGES = "  edge [ source 0 target 1 ] edge [ source 1 target 2 ]\n"
                                    "  edge [ source 2 target 3 ] edge [ source 3 target 4 ]\n"
                                    "  edge [ source 4 target 5 ] edge [ source 5 target 0 ]\n"
                                    "  edge [ source 6 target 0 ] edge [ source 6 target 1 ]\n"
                                    "  edge [ source 6 target 2 ] edge [ source 6 target 3 ]\n"
                                    "  edge [ source 6 target 4 ] edge [ source 6 target 5 ]\n";

// Runs the same file twice. As it stands it is refused with a message that names the option to
// use, and with that option it is laid out without a crossing.
TEST_F(Tool, PlanarInitialDrawingForAGraphWithoutPositions) {
  // A wheel of six around its hub, and a pendant path: no position anywhere.
  spit(dir / "bare.gml",
       std::string("graph [\n"
                   "  node [ id 0 ] node [ id 1 ] node [ id 2 ] node [ id 3 ]\n"
                   "  node [ id 4 ] node [ id 5 ] node [ id 6 ] node [ id 7 ]\n") +
           WHEEL_EDGES + "  edge [ source 5 target 7 ]\n]\n");
  // Exit status 1 marks an input that cannot be laid out as it is, in contrast to 2, which the
  // usage errors further down expect.
  const Result kept = run({"bare.gml", "-o", "out.gml"});
  EXPECT_EQ(kept.status, 1);
  EXPECT_THAT(kept.err, HasSubstr("--initial planar"));

  const Result r = run({"bare.gml", "--initial", "planar", "-o", "out.gml", "-q"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const auto d = read("out.gml");
  // Node 7 hangs from rim node 5 by a single edge, so the check also covers a node that lies on no
  // cycle.
  EXPECT_THAT(vmr::test::planeDrawingFaults(positionsOf(d), edgesOf(d)), testing::IsEmpty());
}

// A triangulated grid of 5 by 6 nodes, named n0 .. n29, without positions;
// node n7 is drawn wider than Graphviz's default.
std::string bareGrid(const std::string& edge) {
  // The text is the body of a DOT graph, without the braces. Nodes are not declared: DOT creates
  // them as the edges name them, and each of the 30 is an end of some edge.
  std::string text;
  // Appends one statement, such as "n0 -- n1;". The spaces around the operator have to be part of
  // edge.
  const auto join = [&](int from, int to) {
    text.append("n").append(std::to_string(from)).append(edge);
    text.append("n").append(std::to_string(to)).append(";\n");
  };
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 6; ++c) {
      // Nodes are numbered row by row, six to a row, so n7 is row 1, column 1, a node inside the
      // grid with neighbours on all sides.
      const int k = 6 * r + c;
      // The three conditions leave out neighbours beyond the last column or row. Without the
      // first, n5 would be joined to n6, which starts the next row. They give 25 edges along the
      // rows, 24 down the columns and 20 diagonals, 69 in all.
      if (c + 1 < 6) join(k, k + 1);
      if (r + 1 < 5) join(k, k + 6);
      // The diagonal from k to k + 7 cuts a cell into two triangles, for instance n0, n1, n7 and
      // n0, n6, n7.
      if (c + 1 < 6 && r + 1 < 5) join(k, k + 7);
    }
  // Written after the edges, this statement adds the width to the n7 they already created.
  return text + "n7 [width=1.5];\n";
}

// The least distance between two nodes along the axis where they lie
// farther apart.
double closestApart(const vmr::io::GraphDocument& d) {
  // Starting from INFINITY makes the first pair set the value; with fewer than two nodes INFINITY
  // itself is returned. All nodes must have positions, as they are dereferenced unchecked.
  double closest = INFINITY;
  // With j below i, a pair is visited once and a node is never compared with itself, which would
  // give 0. Nodes at (0, 0) and (3, 1) are 3 apart by this measure.
  for (std::size_t i = 0; i < d.nodes.size(); ++i)
    for (std::size_t j = 0; j < i; ++j)
      closest = std::min(closest, std::max(std::abs(*d.nodes[i].x - *d.nodes[j].x),
                                           std::abs(*d.nodes[i].y - *d.nodes[j].y)));
  return closest;
}

// The planar drawing comes out in the units of the file: Graphviz draws the
// DOT nodes, at their own sizes as it computes them, apart; other formats
// get a unit spacing, or the box of the positions the file had.
TEST_F(Tool, PlanarDrawingTakesTheUnitsOfTheFile) {
  // Three runs follow: DOT to DOT, checked through Graphviz itself; DOT to GML, checked for unit
  // spacing; and JSON that already has positions, checked against the box of those positions.
  spit(dir / "grid.gv", "graph {\n" + bareGrid(" -- ") + "}\n");
  ASSERT_EQ(run({"grid.gv", "--initial", "planar", "-o", "out.gv", "-q"}).status, 0);
  // With -n2, neato keeps the positions in the file instead of computing its own. The second call
  // writes DOT again, now with the width and height Graphviz gave the nodes, which the overlap
  // check needs. The && chain returns 0 only when both calls succeed.
  ASSERT_EQ(std::system(("cd '" + dir.string() + "' && neato -n2 -Tpng out.gv -o out.png && " +
                         "neato -n2 -Tdot out.gv -o drawn.gv")
                            .c_str()),
            0)
      << "neato refused the file (install graphviz)";
  const auto drawn = read("drawn.gv");
  ASSERT_EQ(drawn.nodes.size(), 30u);
  // Looks up a size that DOT stores in inches as text. A missing attribute is recorded as a
  // failure and counted as 0, so the loops go on and report the other pairs as well.
  const auto inches = [](const vmr::io::DocumentNode& n, const char* name) {
    for (const auto& a : n.attributes)
      if (a.name == name) return std::stod(a.value);
    ADD_FAILURE() << n.id << " has no " << name;
    return 0.0;
  };
  for (std::size_t i = 0; i < drawn.nodes.size(); ++i)
    for (std::size_t j = 0; j < i; ++j) {
      const auto &a = drawn.nodes[i], &b = drawn.nodes[j];
      // Positions are in points, 72 to the inch, so half a width is 36 points per inch. For n7,
      // 1.5 inches wide, and a neighbour of Graphviz's default 0.75, the centres must be more than
      // 36 * 2.25 = 81 points apart for the gap in x to be positive.
      const double apartX = std::abs(*a.x - *b.x) - 36 * (inches(a, "width") + inches(b, "width"));
      const double apartY =
          std::abs(*a.y - *b.y) - 36 * (inches(a, "height") + inches(b, "height"));
      // Two boxes are disjoint as soon as one axis separates them, so neighbours in a row may have
      // the same y. Boxes that touch, with a gap of exactly 0, fail.
      EXPECT_TRUE(apartX > 0 || apartY > 0) << a.id << " overlaps " << b.id;
    }

  // The same DOT input written as GML takes the unit spacing, so the scale follows the format of
  // the output and not that of the input.
  ASSERT_EQ(run({"grid.gv", "--initial", "planar", "-o", "out.gml", "-q"}).status, 0);
  EXPECT_NEAR(closestApart(read("out.gml")), 1, 1e-9);

  // Four nodes, all joined to one another, in a box from 100 to 300 in x and from 50 to 250 in y.
  // Neither the size nor the corner is that of a unit drawing, so one that is not scaled or not
  // shifted shows up below.
  spit(dir / "placed.json", R"({"nodes": [{"id": 0, "x": 100, "y": 50}, {"id": 1, "x": 300,
      "y": 50}, {"id": 2, "x": 200, "y": 250}, {"id": 3, "x": 200, "y": 120}],
      "links": [{"source": 0, "target": 1}, {"source": 1, "target": 2}, {"source": 2,
      "target": 0}, {"source": 3, "target": 0}, {"source": 3, "target": 1},
      {"source": 3, "target": 2}]})");
  ASSERT_EQ(run({"placed.json", "--initial", "planar", "-o", "out.json", "-q"}).status, 0);
  // The bounds start inverted, so the first node sets all four of them.
  double minX = INFINITY, maxX = -INFINITY, minY = INFINITY, maxY = -INFINITY;
  for (const auto& n : read("out.json").nodes) {
    minX = std::min(minX, *n.x), maxX = std::max(maxX, *n.x);
    minY = std::min(minY, *n.y), maxY = std::max(maxY, *n.y);
  }
  EXPECT_GE(minX, 100 - 1e-9);
  EXPECT_LE(maxX, 300 + 1e-9);
  EXPECT_GE(minY, 50 - 1e-9);
  EXPECT_LE(maxY, 250 + 1e-9);
  // One side filling the box is enough, since a drawing that keeps its proportions need not fill
  // both. 200 by 150 passes, while 190 by 150 is smaller than it could be. The four checks above
  // keep it from sticking out.
  EXPECT_TRUE(std::abs(maxX - minX - 200) < 1e-9 || std::abs(maxY - minY - 200) < 1e-9)
      << "as large as the box allows";
}

// Covers three ways to settle a format: by the content of standard input, by --to for standard
// output, and by the extension of the output file.
TEST_F(Tool, StandardStreamsAndFormats) {
  const std::string wheel = slurp(examples / "wheel.gml");

  // Standard input is sniffed; --to names the format on standard output.
  Result r = run({"-", "--to", "json", "-q"}, wheel);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  std::istringstream json(r.out);
  // The format is given to the reader outright, so a graph written in another one fails to parse
  // instead of being recognised and accepted.
  EXPECT_EQ(vmr::io::readDocument(json, vmr::io::Format::JSON, "stdout").nodes.size(), 13u);

  // A picture alone: the graph is not written.
  r = run({(examples / "wheel.dot").string(), "--svg", "-", "-q"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_THAT(r.out, StartsWith("<?xml"));
  EXPECT_THAT(r.out, HasSubstr("</svg>"));

  // The output's extension gives its format.
  r = run({(examples / "wheel.json").string(), "-o", "wheel.graphml", "-q"});
  ASSERT_EQ(r.status, 0) << r.err;
  // The format is judged from the bytes written, because the file name would say GraphML whatever
  // they held.
  EXPECT_EQ(vmr::io::sniffFormat(slurp(dir / "wheel.graphml")), vmr::io::Format::GraphML);
}

TEST_F(Tool, TellsWhatGraphmlCannotHold) {
  spit(dir / "g.json",
       R"({"nodes": [{"id": "a", "x": 0, "y": 0, "tags": [1, 2]}, {"id": "b", "x": 1, "y": 0},
                    {"id": "c", "x": 0, "y": 1, "tags": [], "meta": {"k": 1}, "note": null}],
           "links": [{"source": "a", "target": "b"}, {"source": "b", "target": "c"},
                     {"source": "c", "target": "a", "seen": null}]})");
  const Result r = run({"g.json", "-o", "out.graphml", "-q"});
  ASSERT_EQ(r.status, 0) << r.err;
  // Comparing the whole text shows that the warning survives -q, that "tags" is named once
  // although two nodes have it, and that an attribute found on a single node or edge is named too.
  // Node attributes come before the edge attribute.
  EXPECT_EQ(r.err, "velmor-layout: warning: GraphML cannot hold lists, objects or nulls: left "
                   "out node attribute \"tags\", node attribute \"meta\", node attribute "
                   "\"note\", edge attribute \"seen\"\n");
  // JSON can hold lists, objects and nulls, so the same input must give no warning.
  EXPECT_EQ(run({"g.json", "-o", "out.json", "-q"}).err, "");
}

TEST_F(Tool, HelpVersionAndList) {
  Result r = run({"--help"});
  EXPECT_EQ(r.status, 0);
  EXPECT_THAT(r.out, HasSubstr("--initial"));
  EXPECT_THAT(r.out, HasSubstr("--threads N"));
  EXPECT_EQ(r.err, "");

  r = run({"--version"});
  EXPECT_EQ(r.status, 0);
  EXPECT_THAT(r.out, StartsWith("velmor-layout 5.0.0"));

  r = run({"--list"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_THAT(r.out, HasSubstr("Barycenter (Layout, group \"Barycentric\""));
  EXPECT_THAT(r.out, HasSubstr("\"fixed nodes\": vmr::BooleanProperty, default \"viewSelection\""));
  EXPECT_THAT(r.out, HasSubstr("\"initial layout\": vmr::LayoutProperty, default \"viewLayout\""));
  EXPECT_THAT(r.out, HasSubstr("The initial positions of the nodes"));
  EXPECT_THAT(r.out, HasSubstr("Barycenter (exact) (Layout, group \"Barycentric\""));
  // The pattern rejects angle brackets and entities such as &amp; but lets a bare & through, so
  // markup in a plug-in's description may not reach the list.
  EXPECT_THAT(r.out, testing::Not(testing::ContainsRegex("[<>]|&[a-z#0-9]+;"))) << "plain text";
  EXPECT_THAT(r.out, testing::Not(HasSubstr("Welsh & Powell"))) << "only layout plug-ins";
}

// "-o" names the graph, a picture or the page by its extension; one it
// cannot tell is refused before anything is written.
TEST_F(Tool, OutputExtensionChoosesBetweenGraphAndPicture) {
  const std::string wheel = (examples / "wheel.gml").string();
  // The capital extension shows that case does not matter when the kind of output is chosen.
  Result r = run({wheel, "-o", "wheel.PNG", "-q"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_THAT(slurp(dir / "wheel.PNG"), StartsWith("\x89PNG\r\n\x1a\n"));
  EXPECT_EQ(r.out, "") << "only the picture was asked for";

  r = run({wheel, "-o", "wheel.svg", "-q"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_THAT(slurp(dir / "wheel.svg"), HasSubstr("</svg>"));

  // Writes to the name the picture has just been given, so the check below also shows that the
  // picture was replaced by the graph.
  r = run({wheel, "-o", "wheel.svg", "--to", "gml", "-q"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_THAT(slurp(dir / "wheel.svg"), StartsWith("graph [")) << "--to asks for the graph";

  r = run({wheel, "-o", "wheel.Html", "--report", "report.json", "-q"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "") << "only the page and the report were asked for";
  const std::string page = slurp(dir / "wheel.Html");
  EXPECT_THAT(page, StartsWith("<!DOCTYPE html>"));
  EXPECT_THAT(page, HasSubstr("id=\"velmor-positions\""));
  // The page carries the report the run wrote, as it stands.
  EXPECT_THAT(page, HasSubstr(",\"report\":" + slurp(dir / "report.json") + "}"));

  r = run({wheel, "--html", "-", "-q"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_THAT(r.out, StartsWith("<!DOCTYPE html>"));

  // Three usage errors, all with status 2: an unknown extension, two pages asked for at once by
  // different options, and a page that would replace the input.
  for (const auto& [args, message] :
       {std::pair{std::vector<std::string>{wheel, "-o", "wheel.gexf"},
                  "cannot tell a format from the extension of wheel.gexf"},
        std::pair{std::vector<std::string>{wheel, "-o", "a.htm", "--html", "b.html"},
                  "two html pages are asked for"},
        std::pair{std::vector<std::string>{wheel, "--html", wheel},
                  "is the input, which is never overwritten"}}) {
    r = run(args);
    EXPECT_EQ(r.status, 2) << message;
    EXPECT_THAT(r.err, HasSubstr(message));
  }
  // None of wheel.gexf, a.htm and b.html is there, so the refused runs created nothing. Capitals
  // sort before small letters, hence Html and PNG before svg.
  EXPECT_THAT(files(), testing::ElementsAre("report.json", "wheel.Html", "wheel.PNG", "wheel.svg"));
}

// A square about a hub, its sides written both ways round: the pictures name
// each edge as the file does, whichever way the contour runs.
constexpr const char* SQUARE_ABOUT_A_HUB = R"(graph g {
  a [pos="0,0"]; b [pos="100,0"]; c [pos="100,100"]; d [pos="0,100"]; e [pos="40,60"];
  a -- b; c -- b; c -- d; a -- d; e -- a; b -- e; e -- c; d -- e;
})";

// The titles are collected in the order of the SVG and compared as a list, so a swapped edge or
// one written as b--c instead of c--b fails.
TEST_F(Tool, SvgTitlesNameTheEdgesInTheFilesOrderAndDirection) {
  spit(dir / "g.dot", SQUARE_ABOUT_A_HUB);
  const Result r = run({"g.dot", "--svg", "-", "-q"});
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<std::string> titles;
  // The group captures the title alone. \s* allows the line break between the two tags, and titles
  // of nodes are passed over because their class is not "edge".
  const std::regex edge("<g id=\"edge[0-9]+\" class=\"edge\">\\s*<title>([^<]*)</title>");
  // The iterator refers to both r.out and the regex without copying them, so edge has to be a
  // named object that outlives the loop.
  for (std::sregex_iterator it(r.out.begin(), r.out.end(), edge), end; it != end; ++it)
    titles.push_back((*it)[1]);
  EXPECT_THAT(titles,
              testing::ElementsAre("a--b", "c--b", "c--d", "a--d", "e--a", "b--e", "e--c", "d--e"));
}

// Beside each node: the file's label, else igraph's name, else the id, on a
// small graph; --labels ids and none as they say.
struct LabelCase {
  // Becomes the last part of the test's name, so GoogleTest accepts letters, digits and
  // underscores alone.
  std::string name;
  // Put after the arguments that all cases share; empty for the default behaviour.
  std::vector<std::string> options;
  // Complete labels, matched from the opening tag's end to the closing tag: "Bob B." has to be the
  // whole text.
  std::vector<std::string> shown;
  // Words that may still occur elsewhere in the SVG, such as in a title or an id, but not as the
  // text beside a node.
  std::vector<std::string> hidden;
};

class PictureLabels : public Tool, public testing::WithParamInterface<LabelCase> {};

// The three nodes stand for the three ranks: n0 has a name alone, n1 a name and a label, n2
// neither. By default they show as "alice", "Bob B." and "n2", and "bob" gives way to the label.
TEST_P(PictureLabels, ChooseTheWordsBesideTheNodes) {
  // As igraph writes GraphML: every node's name in a "name" attribute.
  spit(dir / "g.graphml", R"(<?xml version="1.0" encoding="UTF-8"?>
<graphml xmlns="http://graphml.graphdrawing.org/xmlns">
  <key id="v_name" for="node" attr.name="name" attr.type="string"/>
  <key id="v_label" for="node" attr.name="label" attr.type="string"/>
  <key id="v_x" for="node" attr.name="x" attr.type="double"/>
  <key id="v_y" for="node" attr.name="y" attr.type="double"/>
  <graph id="G" edgedefault="undirected">
    <node id="n0"><data key="v_name">alice</data><data key="v_x">0</data><data key="v_y">0</data></node>
    <node id="n1"><data key="v_name">bob</data><data key="v_label">Bob B.</data><data key="v_x">1</data><data key="v_y">0</data></node>
    <node id="n2"><data key="v_x">0</data><data key="v_y">1</data></node>
    <edge source="n0" target="n1"/><edge source="n1" target="n2"/><edge source="n2" target="n0"/>
  </graph>
</graphml>)");
  const LabelCase& c = GetParam();
  std::vector<std::string> args{"g.graphml", "--svg", "-", "-q"};
  args.insert(args.end(), c.options.begin(), c.options.end());
  const Result r = run(args);
  ASSERT_EQ(r.status, 0) << r.err;
  // The enclosing > and </text> tie the match to a whole text element. A search for "n0" alone
  // would also find the identifier where it is not a label.
  for (const std::string& words : c.shown)
    EXPECT_THAT(r.out, HasSubstr(">" + words + "</text>"));
  for (const std::string& words : c.hidden)
    EXPECT_THAT(r.out, testing::Not(HasSubstr(">" + words + "</text>")));
}

INSTANTIATE_TEST_SUITE_P(
    Tool, PictureLabels,
    testing::Values(LabelCase{"ByDefault", {}, {"alice", "Bob B.", "n2"}, {"n0", "bob"}},
                    LabelCase{"Auto", {"--labels", "auto"}, {"alice", "Bob B.", "n2"}, {"n0"}},
                    LabelCase{"Ids", {"--labels", "ids"}, {"n0", "n1", "n2"}, {"alice"}},
                    LabelCase{"None", {"--labels", "none"}, {}, {"alice", "Bob B.", "n2", "n0"}}),
    [](const auto& info) { return info.param.name; });

TEST_F(Tool, LargeGraphsGetNoLabelsUnlessAsked) {
  const std::string mesh = (examples / "mesh.graphml").string();
  Result r = run({mesh, "--svg", "-", "-q"});
  ASSERT_EQ(r.status, 0) << r.err;
  // The id is taken from the input itself, so the test does not depend on how the mesh names its
  // nodes.
  const std::string someId =
      vmr::io::readDocument(slurp(examples / "mesh.graphml"), vmr::io::Format::GraphML, "mesh")
          .nodes[7]
          .id;
  EXPECT_THAT(r.out, testing::Not(HasSubstr(">" + someId + "</text>")));
  // The counterpart of the check above: with the labels asked for, the same search string is
  // found, which proves that its absence before was not due to a wrong pattern.
  r = run({mesh, "--svg", "-", "-q", "--labels", "ids"});
  EXPECT_THAT(r.out, HasSubstr(">" + someId + "</text>"));
}

// What the report finds is marked in the pictures unless --no-marks.
TEST_F(Tool, PicturesMarkWhatTheReportFound) {
  // The diagonals a--c and b--d cross at (50, 50), and e lies on a. The "!" marks the nodes as
  // fixed, and together with --fixed input it keeps the layout from removing what the pictures
  // have to mark.
  spit(dir / "g.dot", R"(graph g {
  a [pos="0,0!"]; b [pos="100,0!"]; c [pos="100,100!"]; d [pos="0,100!"]; e [pos="0,0!"];
  a -- b; b -- c; c -- d; d -- a; a -- c; b -- d; e -- b;
})");
  Result r = run({"g.dot", "--fixed", "input", "--svg", "-", "-q"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_THAT(r.out, HasSubstr("<title>a--c \u00d7 b--d</title>"));
  EXPECT_THAT(r.out, HasSubstr("<title>a, e</title>"));
  EXPECT_THAT(r.out, HasSubstr(">crossing edges<"));
  EXPECT_THAT(r.out, HasSubstr(">nodes sharing a position<"));

  // The same run with marks off. The pattern class="marks has no closing quote, so it rules out
  // any class list that begins with that word.
  r = run({"g.dot", "--fixed", "input", "--svg", "-", "-q", "--no-marks"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_THAT(r.out, testing::Not(HasSubstr("class=\"marks")));
  EXPECT_THAT(r.out, testing::Not(HasSubstr(">crossing edges<")));

  // The positions here have no "!" and the drawing has no crossing, so the picture may hold the
  // marks for borders but no word of crossings.
  spit(dir / "square.dot", SQUARE_ABOUT_A_HUB);
  r = run({"square.dot", "--svg", "-", "-q"});
  EXPECT_THAT(r.out, HasSubstr("<g class=\"marks borders\""));
  EXPECT_THAT(r.out, testing::Not(HasSubstr("crossing"))) << "nothing crosses";
}

// A solution that a float cannot hold is a failed layout, told once, and
// nothing is written.
// Positions no float holds: the direct solve's answer reaches the file to
// double precision, and what stays where it was keeps the file's value.
TEST_F(Tool, TheDirectAnswerReachesTheFileInDoublePrecision) {
  // A hexagon's rim, fixed as the contour, about a hub drawn off centre;
  // a path whose ends the file marks fixed.
  spit(dir / "wheel.gml", std::string("graph [\n"
                                      "  node [ id 0 x 0.1 y 0.3 ] node [ id 1 x 0.7 y 0.1 ]\n"
                                      "  node [ id 2 x 1.3 y 0.3 ] node [ id 3 x 1.3 y 0.9 ]\n"
                                      "  node [ id 4 x 0.7 y 1.1 ] node [ id 5 x 0.2 y 0.9 ]\n"
                                      "  node [ id 6 x 0.6 y 0.7 ]\n") +
                              WHEEL_EDGES + "]\n");
  // A path of four nodes with its ends fixed. The 0.3333333333333333 in the text is read as the
  // same double as 1.0 / 3, so the exact comparisons below can use the quotient.
  spit(dir / "path.gml", "graph [\n"
                         "  node [ id 0 x 0.1 y 0.3333333333333333 fixed 1 ]\n"
                         "  node [ id 1 x 2 y 2 ] node [ id 2 x 3 y 0 ]\n"
                         "  node [ id 3 x 0.3333333333333333 y 0.7 fixed 1 ]\n"
                         "  edge [ source 0 target 1 ] edge [ source 1 target 2 ]\n"
                         "  edge [ source 2 target 3 ]\n"
                         "]\n");
  // The expected positions are read from the file by the same reader as the output, so exact
  // equality compares one double with another.
  const vmr::io::GraphDocument given = read("wheel.gml");
  for (const std::string output : {"out.gml", "out.json"}) {
    ASSERT_EQ(run({"wheel.gml", "-o", output}).status, 0);
    const vmr::io::GraphDocument wheel = read(output);
    // The rim did not move, so its values must be equal and not merely near: a detour through
    // float would turn 0.1 into 0.10000000149011612.
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(*wheel.nodes[i].x, *given.nodes[i].x) << output << " node " << i;
      EXPECT_EQ(*wheel.nodes[i].y, *given.nodes[i].y) << output << " node " << i;
    }
    // Looks at the text as well, since a value written with needless digits could still read back
    // as the same double. It is done for GML alone because the pattern is GML's.
    if (output == "out.gml") {
      EXPECT_THAT(slurp(dir / output), testing::HasSubstr("x 0.1\n"));
    }
    // With equal weights the hub belongs at the mean of the six rim nodes: 4.3 / 6, about 0.7167,
    // in x and 3.6 / 6 = 0.6 in y. It starts at (0.6, 0.7), so a hub that is not moved fails.
    const double hubX = (0.1 + 0.7 + 1.3 + 1.3 + 0.7 + 0.2) / 6,
                 hubY = (0.3 + 0.1 + 0.3 + 0.9 + 1.1 + 0.9) / 6;
    // Floats near 0.7 lie about 6e-8 apart, so a result that passed through one would miss this
    // tolerance by far.
    EXPECT_NEAR(*wheel.nodes[6].x, hubX, 1e-15) << output;
    EXPECT_NEAR(*wheel.nodes[6].y, hubY, 1e-15) << output;

    ASSERT_EQ(run({"path.gml", "--fixed", "input", "-o", output}).status, 0);
    const vmr::io::GraphDocument path = read(output);
    const double ax = 0.1, ay = 1.0 / 3, bx = 1.0 / 3, by = 0.7;
    EXPECT_EQ(*path.nodes[0].y, ay) << output;
    EXPECT_EQ(*path.nodes[3].x, bx) << output;
    // The two free nodes divide the line between the fixed ends into thirds. For k = 1 that is x =
    // 0.1 + 0.2333 / 3, about 0.1778, and y = 0.3333 + 0.3667 / 3, about 0.4556.
    for (int k = 1; k < 3; ++k) {
      EXPECT_NEAR(*path.nodes[k].x, ax + (bx - ax) * k / 3, 1e-15) << output << " node " << k;
      EXPECT_NEAR(*path.nodes[k].y, ay + (by - ay) * k / 3, 1e-15) << output << " node " << k;
    }
  }
}

TEST_F(Tool, ExactPositionsBeyondTheFloatRangeReachTheFile) {
  // The free node is pulled twice towards (3e38, 0) and pushed once from
  // (0, 0): its barycentre, (6e38, 0), lies beyond the range of floats,
  // which the file holds all the same.
  spit(dir / "far.gml",
       "graph [\n"
       "  node [ id 0 x 0 y 0 ] node [ id 1 x 3e38 y 0 ]\n"
       "  node [ id 2 x 3e38 y 3e38 ] node [ id 3 x 0 y 3e38 ]\n"
       "  node [ id 4 x 1e38 y 1e38 ]\n"
       "  edge [ source 0 target 1 ] edge [ source 1 target 2 ]\n"
       "  edge [ source 2 target 3 ] edge [ source 3 target 0 ]\n"
       "  edge [ source 4 target 1 weight 2 ] edge [ source 4 target 0 weight -1 ]\n"
       "]\n");
  const Result r = run({"far.gml", "-a", "Barycenter (exact)", "--no-completion", "-o", "out.gml"});
  ASSERT_EQ(r.status, 0) << r.err;
  const vmr::io::GraphDocument out = read("out.gml");
  // The weighted mean is (2 * 3e38 - 1 * 0) / (2 - 1) = 6e38, while the largest float is about
  // 3.4e38. EXPECT_DOUBLE_EQ allows a few units in the last place.
  EXPECT_DOUBLE_EQ(*out.nodes[4].x, 6e38);
  // The exact y is 0, where a relative comparison would accept nothing but 0. The bound is
  // therefore absolute, 1e23, which is tiny beside coordinates of 1e38.
  EXPECT_LE(std::abs(*out.nodes[4].y), 1e38 * 1e-15);
}

// Only layout plug-ins can lay out a file; a near miss is named.
TEST_F(Tool, AlgorithmsThatAreNotLayoutsAreRefusedWithAHint) {
  const std::string wheel = (examples / "wheel.gml").string();
  // This name belongs to a plug-in of another kind, so the message says that it is not a layout
  // algorithm. The next one is unknown altogether and gets a suggestion instead.
  Result r = run({wheel, "-a", "Welsh & Powell"});
  EXPECT_EQ(r.status, 2);
  EXPECT_THAT(r.err, StartsWith("velmor-layout: \"Welsh & Powell\" is not a layout algorithm; "
                                "velmor-layout --list shows those available\n"));
  r = run({wheel, "-a", "barycenter"});
  EXPECT_EQ(r.status, 2);
  EXPECT_THAT(r.err, StartsWith("velmor-layout: no layout algorithm named \"barycenter\"; did "
                                "you mean \"Barycenter\"? velmor-layout --list shows those "
                                "available\n"));
  // A difference in spelling, not just in case, still finds the nearest name, and the "(exact)"
  // decides between the two Barycenter plug-ins.
  r = run({wheel, "-a", "Barycentre (exact)"});
  EXPECT_THAT(r.err, HasSubstr("did you mean \"Barycenter (exact)\"?"));
}

// Standard input read from a file cannot be told apart from the file by its
// name: the file is refused as an output all the same.
TEST_F(Tool, OutputThatIsTheFileOnStandardInputIsRefused) {
  // The fixture feeds this text to the tool from the file .stdin in the test's folder, which is
  // why that name can be given as the output.
  const std::string wheel = slurp(examples / "wheel.gml");
  const Result r = run({"-", "-o", ".stdin"}, wheel);
  EXPECT_EQ(r.status, 2);
  EXPECT_THAT(r.err, HasSubstr("the output .stdin is the input, which is never overwritten"));
  EXPECT_EQ(r.out, "");
}

// A command line that must be refused. The arguments may refer to g.gml, which the test creates
// before the run.
struct UsageCase {
  std::string name;
  std::vector<std::string> args;
};

// GoogleTest finds this function by the type of its argument, so it has to stay in the namespace
// of UsageCase. It makes failures show the name of the case.
void PrintTo(const UsageCase& c, std::ostream* os) {
  *os << c.name;
}

class UsageErrors : public Tool, public testing::WithParamInterface<UsageCase> {};

// The input is a valid copy of the wheel, so a refusal is due to the arguments. Comparing the copy
// with the original afterwards matters most for OutputIsTheInput, where the tool is told to write
// over it.
TEST_P(UsageErrors, ExitWithTwo) {
  spit(dir / "g.gml", slurp(examples / "wheel.gml"));
  const Result r = run(GetParam().args);
  EXPECT_EQ(r.status, 2) << r.err;
  EXPECT_THAT(r.err, StartsWith("velmor-layout: "));
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(slurp(dir / "g.gml"), slurp(examples / "wheel.gml"));
}

// "./g.gml" names the input by another spelling, so comparing the two strings is not enough to
// refuse it. NoInput passes no arguments at all, and the sizes 3 and 32767 are refused from
// opposite ends.
INSTANTIATE_TEST_SUITE_P(
    Tool, UsageErrors,
    testing::Values(UsageCase{"NoInput", {}}, UsageCase{"UnknownOption", {"g.gml", "--frobnicate"}},
                    UsageCase{"UnknownFormatName", {"g.gml", "--from", "xls"}},
                    UsageCase{"UnknownInitial", {"g.gml", "--initial", "sideways"}},
                    UsageCase{"PictureTooSmall", {"g.gml", "--png", "p.png", "--size", "3"}},
                    UsageCase{"PictureSizeNotANumber",
                              {"g.gml", "--png", "p.png", "--size", "nan"}},
                    UsageCase{"PngTooBigToHold", {"g.gml", "--png", "p.png", "--size", "32767"}},
                    UsageCase{"UnknownLabels", {"g.gml", "--png", "p.png", "--labels", "names"}},
                    UsageCase{"MissingPluginFolder", {"g.gml", "--plugins", "no/such/folder"}},
                    UsageCase{"UnknownAlgorithm", {"g.gml", "-a", "Spring Thing"}},
                    UsageCase{"TwoOutputsOnStandardOutput", {"g.gml", "-o", "-", "--svg", "-"}},
                    UsageCase{"OutputIsTheInput", {"g.gml", "-o", "./g.gml"}},
                    UsageCase{"NoThreads", {"g.gml", "--threads", "0"}},
                    UsageCase{"ThreadsNotANumber", {"g.gml", "--threads", "many"}}),
    [](const auto& i) { return i.param.name; });

// A file the tool must refuse, together with the error it must give. The message is a regular
// expression, so parentheses or dots meant literally need escaping.
struct BadInput {
  std::string name;
  std::string file;
  std::string bytes;
  // The one line the tool writes, after "velmor-layout: <file>".
  std::string message;
  // Has a default so that a row can end with the message; NotPlanar alone sets it.
  std::vector<std::string> extraArgs = {};
};

// Found by argument-dependent lookup in the same way as the one for UsageCase.
void PrintTo(const BadInput& c, std::ostream* os) {
  *os << c.name;
}

class BadInputs : public Tool, public testing::WithParamInterface<BadInput> {};

// Both outputs exist before the run, so the test can tell an output left alone from one that was
// emptied, replaced or removed on the way to the error.
TEST_P(BadInputs, OneClearErrorAndTheOutputsUntouched) {
  const BadInput& c = GetParam();
  // The name missing.gml is a switch: no file is created for it, and the check of the input's
  // bytes at the end is left out. A new case under that name would never see its bytes written.
  const bool onDisk = c.file != "missing.gml";
  if (onDisk) spit(dir / c.file, c.bytes);
  spit(dir / "out.gml", "previous graph\n");
  spit(dir / "out.png", "previous picture\n");
  // Taken after the input and the old outputs are in place, so a file added or removed by the tool
  // makes the lists differ.
  const auto before = files();

  std::vector<std::string> args{c.file, "-o", "out.gml", "--png", "out.png"};
  args.insert(args.end(), c.extraArgs.begin(), c.extraArgs.end());
  const Result r = run(args);
  EXPECT_EQ(r.status, 1);
  EXPECT_THAT(r.err, MatchesRegex("velmor-layout: " + c.file + c.message + "\n"));
  // The dot in a POSIX pattern also matches a newline, so a message ending in ".*" would accept
  // several lines. Counting the newlines holds the tool to one.
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(slurp(dir / "out.gml"), "previous graph\n");
  EXPECT_EQ(slurp(dir / "out.png"), "previous picture\n");
  EXPECT_EQ(files(), before) << "no temporary file is left behind";
  if (onDisk) {
    EXPECT_EQ(slurp(dir / c.file), c.bytes) << "the input is never written";
  }
}

// Five nodes joined in all ten pairs. A planar graph of five nodes has at most 3 * 5 - 6 = 9
// edges, so no drawing avoids a crossing. As the nodes have no positions either, the same text
// serves two cases: NoPositions, and NotPlanar with --initial planar.
const std::string k5 = "graph [\n"
                       "  node [ id 0 ] node [ id 1 ] node [ id 2 ] node [ id 3 ] node [ id 4 ]\n"
                       "  edge [ source 0 target 1 ] edge [ source 0 target 2 ]\n"
                       "  edge [ source 0 target 3 ] edge [ source 0 target 4 ]\n"
                       "  edge [ source 1 target 2 ] edge [ source 1 target 3 ]\n"
                       "  edge [ source 1 target 4 ] edge [ source 2 target 3 ]\n"
                       "  edge [ source 2 target 4 ] edge [ source 3 target 4 ]\n"
                       "]\n";

INSTANTIATE_TEST_SUITE_P(
    Tool, BadInputs,
    testing::Values(
        BadInput{"TruncatedGml", "cut.gml", "graph [\n  node [ id 1 x 0 y 0 ]\n  node [ id 2 x 1",
                 ":[0-9]+: .*"},
        BadInput{"UnknownFormat", "notes.txt", "just some words\n",
                 ": cannot tell the graph format; name it with --from gml, graphml, dot or json"},
        BadInput{"UnbalancedJson", "open.json",
                 "{\"nodes\": [{\"id\": 1, \"x\": 0, \"y\": 0}],\n \"links\": [\n", ":[0-9]+: .*"},
        BadInput{"UnbalancedGml", "extra.gml", "graph [\n  node [ id 1 x 0 y 0 ]\n]\n]\n",
                 ":4: .*"},
        BadInput{"DuplicateNodeId", "dup.gml",
                 "graph [\n  node [ id 1 x 0 y 0 ]\n  node [ id 1 x 1 y 1 ]\n]\n", ":3: .*"},
        BadInput{"EdgeToMissingNode", "dangling.gml",
                 "graph [\n  node [ id 1 x 0 y 0 ]\n  node [ id 2 x 1 y 0 ]\n"
                 "  edge [ source 1 target 7 ]\n]\n",
                 ":4: .*"},
        BadInput{"NonNumericCoordinate", "nan.graphml",
                 "<?xml version=\"1.0\"?>\n"
                 "<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\">\n"
                 "  <key id=\"x\" for=\"node\" attr.name=\"x\" attr.type=\"double\"/>\n"
                 "  <key id=\"y\" for=\"node\" attr.name=\"y\" attr.type=\"double\"/>\n"
                 "  <graph edgedefault=\"undirected\">\n"
                 "    <node id=\"a\"><data key=\"x\">0</data><data key=\"y\">0</data></node>\n"
                 "    <node id=\"b\"><data key=\"x\">left</data><data key=\"y\">0</data></node>\n"
                 "  </graph>\n"
                 "</graphml>\n",
                 ":7: .*"},
        BadInput{"InfiniteCoordinate", "inf.gml",
                 "graph [\n  node [ id 1 x 0 y 0 ]\n  node [ id 2 x 1 y +INF ]\n]\n",
                 ":3: node \"2\" has a position that is not a finite number; give every node x and "
                 "y, or start from a planar drawing with --initial planar"},
        BadInput{"CoordinateBeyondTheFloatRange", "far.json",
                 "{\"nodes\": [{\"id\": 1, \"x\": 0, \"y\": 0},\n"
                 "  {\"id\": 2, \"x\": 3.5e38, \"y\": 0}], \"links\": []}\n",
                 ":2: node \"2\" has a position beyond the float range; give every node x and y, "
                 "or start from a planar drawing with --initial planar"},
        BadInput{"WeightNotANumber", "nan.dot",
                 "graph {\n  a [pos=\"0,0!\"]; b [pos=\"1,0!\"]; c [pos=\"0,1!\"];\n"
                 "  a -- b; b -- c;\n  c -- a [weight=nan];\n}\n",
                 ": edge \"c\" -> \"a\" has a weight that is not a finite number"},
        BadInput{"InfiniteWeight", "inf.json",
                 "{\"nodes\": [{\"id\": 1, \"x\": 0, \"y\": 0}, {\"id\": 2, \"x\": 1, \"y\": 0}],\n"
                 " \"links\": [\n  {\"source\": 1, \"target\": 2, \"weight\": -Infinity}]}\n",
                 ":3: edge \"1\" -> \"2\" has a weight that is not a finite number"},
        BadInput{"EmptyFile", "empty.gml", "", ":?[0-9]*: .*"},
        BadInput{"BinaryFile", "blob.graphml", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff", 17),
                 ":?[0-9]*: .*"},
        BadInput{"MissingFile", "missing.gml", "", ": cannot open: No such file or directory"},
        BadInput{"NoPositions", "bare.gml", k5,
                 ":2: node \"0\" has no position; give every node x and y, or start from a "
                 "planar drawing with --initial planar"},
        BadInput{"NotPlanar",
                 "k5.gml",
                 k5,
                 ": the graph is not planar: --initial planar cannot draw it without crossings",
                 {"--initial", "planar"}}),
    [](const auto& i) { return i.param.name; });

} // namespace
