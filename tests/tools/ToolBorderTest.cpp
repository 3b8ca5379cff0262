// velmor-layout's choice of fixed nodes and border, and what it says about
// the drawing it made.
#include <cmath>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <velmor/BooleanProperty.h>
#include <velmor/LayoutProperty.h>
#include <velmor/NodePositions.h>
#include <velmor/TutteLayout.h>

#include "Crossings.h"
#include "ToolFixture.h"
#include "generators.h"
#include <velmor/io/GraphConversion.h>
#include <velmor/io/GraphFormats.h>

namespace {

using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;
using vmr::test::Result;
using vmr::test::slurp;
using vmr::test::spit;
using vmr::test::Tool;

// These two are the names given to -a. FixedInput also maps them to the library's solvers,
// ITERATIVE to SWEEPS and EXACT to DIRECT. A run without -a calls its algorithm "Tutte layout" in
// the summary.
const std::string ITERATIVE = "Barycenter";
const std::string EXACT = "Barycenter (exact)";

std::string gml(const vmr::io::GraphDocument& d) {
  std::ostringstream out;
  vmr::io::writeDocument(out, d, vmr::io::Format::GML);
  return out.str();
}

// The graph alone, without a drawing.
vmr::io::GraphDocument bare(unsigned int nodes,
                            const std::vector<std::pair<unsigned int, unsigned int>>& edges) {
  // Each id is the node's own index in decimal, so the numbers in edges fit the nodes as they
  // stand. x, y and fixed stay unset until a caller fills them.
  vmr::io::GraphDocument d;
  d.nodes.resize(nodes);
  for (unsigned int i = 0; i < nodes; ++i) {
    d.nodes[i].id = std::to_string(i);
    d.nodes[i].numericId = true;
  }
  d.edges.resize(edges.size());
  for (size_t k = 0; k < edges.size(); ++k) {
    d.edges[k].source = edges[k].first;
    d.edges[k].target = edges[k].second;
  }
  return d;
}

// Keeps the edges and the number of nodes; the positions are dropped on purpose, so that the tool
// has to find a start of its own.
vmr::io::GraphDocument bare(const graphgen::PlanarDrawing& drawing) {
  return bare(unsigned(drawing.positions.size()), {drawing.edges.begin(), drawing.edges.end()});
}

vmr::io::GraphDocument icosahedron() {
  // A pole, a ring of five, a second ring of five turned by half a step,
  // the other pole.
  std::vector<std::pair<unsigned int, unsigned int>> e;
  // Node 0 is one pole, 1 to 5 the first ring, 6 to 10 the second and 11 the other pole. The
  // modulus closes the rings: i = 4 gives a = 5, b = 1, c = 10, d = 6. Six edges a step make 30 in
  // all, five at every node.
  for (unsigned int i = 0; i < 5; ++i) {
    const unsigned int a = 1 + i, b = 1 + (i + 1) % 5, c = 6 + i, d = 6 + (i + 1) % 5;
    e.insert(e.end(), {{0, a}, {a, b}, {a, c}, {b, c}, {c, d}, {c, 11}});
  }
  return bare(12, e);
}

// Coordinates can sit in x and y and in the graphics attribute read from the file, so both go. The
// document is taken by value, and the caller's stays as it was.
vmr::io::GraphDocument withoutPositions(vmr::io::GraphDocument d) {
  for (vmr::io::DocumentNode& n : d.nodes) {
    n.x.reset();
    n.y.reset();
    n.attributes.eraseIf([](const vmr::io::Attribute& a) { return a.name == "graphics"; });
  }
  return d;
}

// name selects the graph in UnseenGraphs::graph, plugin the algorithm given to -a.
struct Unseen {
  std::string name;
  std::string plugin;
};

// Tool is already a fixture, so the parameter comes through WithParamInterface; TestWithParam
// would bring in testing::Test a second time.
class UnseenGraphs : public testing::WithParamInterface<Unseen>, public vmr::test::Tool {
protected:
  // Any name not compared here ends at the dodecahedron, so a graph added to unseen() needs a
  // branch of its own.
  vmr::io::GraphDocument graph() const {
    const std::string& name = GetParam().name;
    if (name == "Delaunay") return bare(graphgen::randomTriangulation(1500, 7));
    if (name == "TriangulatedGrid") return bare(graphgen::triangulatedGrid(25, 0, 1));
    if (name == "Icosahedron") return icosahedron();
    return withoutPositions(read(vmr::test::examples / "dodecahedron.gml"));
  }
};

// The fixed nodes lie on one circle, and every free node strictly inside.
void expectFreeNodesInsideTheCircle(const vmr::io::GraphDocument& d) {
  // Every node must have a position, as x and y are read without a check.
  std::vector<vmr::test::Point> onIt;
  for (const auto& n : d.nodes)
    if (n.fixed.value_or(false)) onIt.push_back({*n.x, *n.y});
  // The ASSERT macros leave only this function, which must therefore return void; the calling test
  // goes on after a failure here.
  ASSERT_GE(onIt.size(), 3u);
  // The circle through three of them, far apart on it.
  const vmr::test::Point a = onIt[0], b = onIt[onIt.size() / 3], c = onIt[2 * onIt.size() / 3];
  // The centre of the circle through a, b and c, which must not lie on one line, or det is 0. For
  // (2, 0), (1, 1) and (0, 0) the squared lengths are 4, 2 and 0 and det is 4, so cx = 4 / 4 = 1
  // and cy = (-4 + 4) / 4 = 0, with radius 1.
  const double det = 2 * vmr::test::orientation(a, b, c);
  const double a2 = a.x * a.x + a.y * a.y, b2 = b.x * b.x + b.y * b.y, c2 = c.x * c.x + c.y * c.y;
  const double cx = (a2 * (b.y - c.y) + b2 * (c.y - a.y) + c2 * (a.y - b.y)) / det;
  const double cy = (a2 * (c.x - b.x) + b2 * (a.x - c.x) + c2 * (b.x - a.x)) / det;
  const double radius = std::hypot(a.x - cx, a.y - cy);
  // The tolerances below are fractions of the radius and would mean nothing if it were 0.
  ASSERT_GT(radius, 0);
  size_t free = 0;
  for (const auto& n : d.nodes) {
    const double r = std::hypot(*n.x - cx, *n.y - cy);
    if (n.fixed.value_or(false)) {
      EXPECT_NEAR(r, radius, 1e-3 * radius) << "node " << n.id;
    } else {
      // Free nodes must clear the circle by a millionth of its radius, so one lying on the circle
      // fails.
      EXPECT_LT(r, radius * (1 - 1e-6)) << "node " << n.id;
      ++free;
    }
  }
  // If all nodes were fixed, the check for the inside would have passed without looking at one.
  EXPECT_GT(free, 0u);
}

TEST_P(UnseenGraphs, FromAPlanarStartTheCircleBorderGivesNoCrossing) {
  spit(dir / "in.gml", gml(graph()));
  // No --border is given: the report's "circle" further down shows that this is what a planar
  // start gets by itself.
  const Result r = run({"in.gml", "--initial", "planar", "-a", GetParam().plugin, "-o", "out.gml",
                        "--report", "report.json"});
  ASSERT_EQ(r.status, 0) << r.err;
  // Each problem in the summary is led in by "; ", so its absence means that none was found.
  EXPECT_THAT(r.err, Not(HasSubstr("; "))) << "no problem is named";
  const vmr::io::GraphDocument out = read("out.gml");
  EXPECT_THAT(vmr::test::planeDrawingFaults(vmr::test::positionsOf(out), vmr::test::edgesOf(out)),
              testing::IsEmpty());
  expectFreeNodesInsideTheCircle(out);
  const auto report = nlohmann::json::parse(slurp(dir / "report.json"));
  EXPECT_EQ(report["border"], "circle");
  EXPECT_EQ(report["crossing_pairs"], 0);
  EXPECT_EQ(report["border_convex"], true);
  // The residual is checked too, because a drawing can be free of crossings before the solver has
  // settled.
  EXPECT_LT(report["largest_residual"].get<double>(), 1e-3);
}

// Four graphs by two algorithms make eight tests.
std::vector<Unseen> unseen() {
  std::vector<Unseen> all;
  for (const char* name : {"Delaunay", "TriangulatedGrid", "Icosahedron", "Dodecahedron"})
    for (const std::string& plugin : {ITERATIVE, EXACT})
      all.push_back({name, plugin});
  return all;
}

// The algorithm's name has spaces and brackets, which GoogleTest does not accept in a test's name,
// hence the two suffixes.
INSTANTIATE_TEST_SUITE_P(Graphs, UnseenGraphs, testing::ValuesIn(unseen()), [](const auto& info) {
  return info.param.name + (info.param.plugin == EXACT ? "Exact" : "Iterative");
});

// Keeping the planar start's own border is what crossed before.
TEST_F(Tool, APlanarStartWithItsOwnBorderCrossesAndTheSummarySaysWhatToTry) {
  spit(dir / "in.gml", gml(bare(graphgen::randomTriangulation(400, 3))));
  // The explicit keep overrides the circle that a planar start would otherwise get. Crossings are
  // a finding and not a failure, so the status is still 0.
  const Result r = run({"in.gml", "--initial", "planar", "--border", "keep", "-o", "out.gml"});
  ASSERT_EQ(r.status, 0) << r.err;
  // MatchesRegex has to match the whole text, so a second problem or another line would fail. The
  // counts that depend on the triangulation are left open.
  EXPECT_THAT(
      r.err,
      MatchesRegex(
          "velmor-layout: in.gml: 400 nodes, [0-9]+ edges, [0-9]+ fixed "
          "nodes, Tutte layout by factorisation in [0-9.e-]+ s; [0-9]+ pairs of edges cross: "
          "the border is not convex; try --border circle\n"));
}

class FixedInput : public testing::WithParamInterface<std::string>, public vmr::test::Tool {};

// The grid's rim and a few inner nodes marked; the tool and the function
// with the marks as a property give the same bits.
TEST_P(FixedInput, MarkedNodesStayAndTheToolAgreesWithTheFunction) {
  const graphgen::PlanarDrawing grid = graphgen::triangulatedGrid(12, 0.15, 4);
  vmr::io::GraphDocument in = bare(grid);
  for (size_t i = 0; i < in.nodes.size(); ++i) {
    in.nodes[i].x = grid.positions[i].x;
    in.nodes[i].y = grid.positions[i].y;
    // The grid is stored row by row, 12 nodes to a row, so 40 is row 3, column 4 and 90 is row 7,
    // column 6.
    const size_t row = i / 12, column = i % 12;
    // Every node gets an explicit true or false, not only the marked ones, since the marks are
    // dereferenced for all nodes below.
    in.nodes[i].fixed = row == 0 || row == 11 || column == 0 || i == 40 || i == 90;
  }
  spit(dir / "in.gml", gml(in));
  const Result r = run(
      {"in.gml", "--fixed", "input", "-a", GetParam(), "-o", "out.gml", "--report", "report.json"});
  ASSERT_EQ(r.status, 0) << r.err;
  const vmr::io::GraphDocument laidOut = read("out.gml");
  // Read back from the file instead of reusing in, so that the function starts from the very
  // coordinates the tool read, after their passage through text. Otherwise the exact comparison
  // below could fail on rounding alone.
  const vmr::io::GraphDocument original = read("in.gml");

  // The built graph has its own node handles; mapping.nodes[i] is the one for node i of the
  // document, and both the marks and the results go through it.
  vmr::io::BuiltGraph built = vmr::io::buildGraph(original);
  vmr::BooleanProperty marks(built.graph.get());
  for (size_t i = 0; i < original.nodes.size(); ++i)
    marks.setNodeValue(built.mapping.nodes[i], *original.nodes[i].fixed);
  vmr::NodePositions result(built.graph.get());
  vmr::TutteLayoutOptions options;
  // GIVEN with the marks is the library's counterpart of --fixed input, and the solver has to
  // match the name given to -a, or the two runs would compute different bits.
  options.fixedNodes = vmr::FixedNodes::GIVEN;
  options.solver = GetParam() == EXACT ? vmr::Solver::DIRECT : vmr::Solver::SWEEPS;
  ASSERT_TRUE(
      vmr::tutteLayout(built.graph.get(), built.positions, &marks, nullptr, result, options).done);

  for (size_t i = 0; i < laidOut.nodes.size(); ++i) {
    const auto& n = laidOut.nodes[i];
    EXPECT_EQ(n.fixed, original.nodes[i].fixed) << "node " << n.id;
    if (*n.fixed) {
      // Exact equality, with no tolerance: a fixed node is not to be moved at all, nor changed by
      // being written out.
      EXPECT_EQ(*n.x, *original.nodes[i].x) << "node " << n.id;
      EXPECT_EQ(*n.y, *original.nodes[i].y) << "node " << n.id;
    }
    const vmr::Vec2d p = result[built.mapping.nodes[i]];
    // Equal to the last bit, so the file has to carry enough digits to give back the same double.
    EXPECT_EQ(*n.x, p.x()) << "node " << n.id;
    EXPECT_EQ(*n.y, p.y()) << "node " << n.id;
  }
  const auto report = nlohmann::json::parse(slurp(dir / "report.json"));
  EXPECT_EQ(report["fixed"], "input");
  // With nodes given by the input no border is chosen, so both border entries are null instead of
  // false.
  EXPECT_TRUE(report["border"].is_null());
  EXPECT_TRUE(report["border_convex"].is_null());
  // The direct solver is held to a bound a hundred times tighter than the sweeps, which stop once
  // the nodes hardly move.
  EXPECT_LT(report["largest_residual"].get<double>(), GetParam() == EXACT ? 1e-6 : 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Plugins, FixedInput, testing::Values(ITERATIVE, EXACT),
                         [](const auto& info) {
                           return info.param == EXACT ? "Exact" : "Iterative";
                         });

// Graphviz marks a node as pinned by pin=true or by a '!' after its pos.
TEST_F(Tool, DotPinsAreTheFixedNodes) {
  // a and c are pinned by the '!', b by pin=true, so both spellings are covered. d is the only
  // free node and is joined to all three.
  spit(dir / "in.gv", "graph { a [pos=\"0,0!\"]; b [pos=\"4,0\", pin=true]; c [pos=\"2,4!\"];\n"
                      "  d [pos=\"3,3\"]; a -- b -- c -- a; d -- a; d -- b; d -- c }\n");
  const Result r = run({"in.gv", "--fixed", "input", "-o", "out.gv", "-q"});
  ASSERT_EQ(r.status, 0) << r.err;
  const vmr::io::GraphDocument out = read("out.gv");
  ASSERT_EQ(out.nodes.size(), 4u);
  for (size_t i = 0; i < 3; ++i)
    EXPECT_EQ(out.nodes[i].fixed, true) << out.nodes[i].id;
  EXPECT_EQ(out.nodes[3].fixed, false);
  // d ends at the mean of its neighbours, x = (0 + 4 + 2) / 3 = 2 and y = (0 + 0 + 4) / 3 = 4/3,
  // away from its start at (3, 3).
  EXPECT_NEAR(*out.nodes[3].x, 2, 1e-3);
  EXPECT_NEAR(*out.nodes[3].y, 4.0 / 3, 1e-3);
}

// message needs to be only a part of what is printed. The status is 2 for options that are wrong
// in themselves and 1 when the file turns out not to suit them.
struct Refusal {
  std::string name;
  std::vector<std::string> args;
  int status;
  std::string message;
};

class Refused : public testing::WithParamInterface<Refusal>, public vmr::test::Tool {};

TEST_P(Refused, WithOneClearLine) {
  const Refusal& c = GetParam();
  // The case's own options go after these, so each case is a complete call that would write
  // out.gml if it were accepted.
  std::vector<std::string> args{(vmr::test::examples / "wheel.gml").string(), "-o", "out.gml"};
  args.insert(args.end(), c.args.begin(), c.args.end());
  const Result r = run(args);
  EXPECT_EQ(r.status, c.status);
  EXPECT_THAT(r.err, HasSubstr(c.message));
  // A refused run must leave nothing behind, not even an empty out.gml. The input lies outside the
  // test's directory and so is not counted.
  EXPECT_THAT(files(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Options, Refused,
    testing::Values(
        Refusal{"NoNodeMarked",
                {"--fixed", "input"},
                1,
                "wheel.gml: no node is marked fixed; --fixed input keeps the nodes marked by "
                "fixed, pin=true or a pos ending in ! where they are\n"},
        Refusal{"BorderWithInputNodes",
                {"--fixed", "input", "--border", "keep"},
                2,
                "--border places the contour's nodes; with --fixed input the marked nodes stay "
                "where they are\n"},
        Refusal{"BorderWithAnotherAlgorithm",
                {"-a", "Welsh & Powell", "--border", "circle"},
                2,
                "\"Welsh & Powell\" is not a layout algorithm"},
        Refusal{"UnknownBorder", {"--border", "square"}, 2, "--border"},
        Refusal{"SpacingWithoutACircle",
                {"--spacing", "length"},
                2,
                "--spacing spaces the contour's nodes on their circles: it works with --border "
                "circle\n"},
        Refusal{"UnknownSpacing", {"--border", "circle", "--spacing", "wide"}, 2, "--spacing"}),
    [](const auto& info) { return info.param.name; });

// One run and all that must be said about it: counts and problems are plain text, escaped before
// they go into the regular expression.
struct Told {
  std::string name;
  std::string gml;
  std::vector<std::string> args;
  // The summary line between the file's name and the algorithm's.
  std::string counts;
  // The rest after the seconds: "; " and each problem, or nothing.
  std::string problems;
  // What the report holds about the start and the graph.
  std::size_t startCrossings;
  bool planar;
};

class Summary : public testing::WithParamInterface<Told>, public vmr::test::Tool {};

// Puts a backslash before each character with a meaning in regular expressions, so "(exact)"
// becomes "\(exact\)". Unescaped, the brackets in some of the problems would be read as a group
// and not match themselves.
std::string escaped(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (std::string_view("\\^$.|?*+()[]{}").find(c) != std::string_view::npos) out += '\\';
    out += c;
  }
  return out;
}

// What the summary line names, and the report beside it: on standard error
// only, nothing at all under -q, and the contour's problems never on
// standard output, which carries the graph.
TEST_P(Summary, NamesTheProblemInPlainWords) {
  const Told& c = GetParam();
  spit(dir / "in.gml", c.gml);
  // No -o is given, so the graph goes to standard output and the messages can be told apart from
  // it.
  std::vector<std::string> args{"in.gml", "--to", "gml", "--report", "report.json"};
  args.insert(args.end(), c.args.begin(), c.args.end());
  const Result r = run(args);
  ASSERT_EQ(r.status, 0) << r.err;
  // The solver's part is optional and a single word, so a reason in brackets after it would fail
  // the match.
  EXPECT_THAT(r.err, MatchesRegex("velmor-layout: in.gml: " + escaped(c.counts) +
                                  ", Tutte layout( by [a-z]+)? in [0-9.e-]+ s" +
                                  escaped(c.problems) + "\n"));
  // Parsing the output as GML and finding every node again shows that no message got mixed into
  // the graph.
  std::istringstream graph(r.out);
  EXPECT_EQ(vmr::io::readDocument(graph, vmr::io::Format::GML, "out").nodes.size(),
            read("in.gml").nodes.size());
  const auto report = nlohmann::json::parse(slurp(dir / "report.json"));
  EXPECT_EQ(report["start_crossings"], c.startCrossings);
  EXPECT_EQ(report["planar"], c.planar);

  // The same call once more with -q added, so that only the quiet option can account for the
  // silence.
  args.emplace_back("-q");
  const Result quiet = run(args);
  EXPECT_EQ(quiet.status, 0);
  EXPECT_EQ(quiet.err, "");
}

// fixed has a default so that most cases can write a bare {x, y}.
struct Place {
  double x, y;
  bool fixed = false;
};

std::string drawn(const std::vector<Place>& at,
                  const std::vector<std::pair<unsigned int, unsigned int>>& edges) {
  vmr::io::GraphDocument d = bare(unsigned(at.size()), edges);
  for (size_t i = 0; i < at.size(); ++i) {
    d.nodes[i].x = at[i].x;
    d.nodes[i].y = at[i].y;
    // Set only where it is true: the other nodes carry no mark at all, as in a file that knows
    // nothing of fixed nodes.
    if (at[i].fixed) d.nodes[i].fixed = true;
  }
  return gml(d);
}

// Each pair once with i < j, so k (k - 1) / 2 edges: 6 for k = 4 and 10 for k = 5.
std::vector<std::pair<unsigned int, unsigned int>> complete(unsigned int k) {
  std::vector<std::pair<unsigned int, unsigned int>> e;
  for (unsigned int i = 0; i < k; ++i)
    for (unsigned int j = i + 1; j < k; ++j)
      e.emplace_back(i, j);
  return e;
}

// K4 on a square, its diagonals crossing, as a drawing made elsewhere (say
// by neato) hands it over.
const std::vector<Place> SQUARE{{0, 0}, {2, 0}, {2, 2}, {0, 2}};

// K5 on a pentagon has five diagonals, each crossing two others, hence 5 pairs. On SQUARE all four
// nodes lie on the contour, so a circle keeps their order and the crossing, while the planar start
// has a triangle outside and fixes 3. With all nodes at one point, node 0 has the neighbours 1, 3
// and 4, hence "3 neighbours". Disconnected fixes 3 + 2 nodes. In LowestNodeAlone, complete(4)
// leaves node 4 without an edge. A free node whose one neighbour is fixed lands on it, hence the 2
// nodes sharing a position.
INSTANTIATE_TEST_SUITE_P(
    Drawings, Summary,
    testing::Values(
        Told{"K5DrawnWithCrossings",
             drawn({{0, -1}, {0.95, -0.31}, {0.59, 0.81}, {-0.59, 0.81}, {-0.95, -0.31}},
                   complete(5)),
             {},
             "5 nodes, 10 edges, 5 fixed nodes",
             "; 5 pairs of edges cross: the graph is not planar",
             5,
             false},
        Told{"PlanarGraphFromACrossingStart",
             drawn(SQUARE, complete(4)),
             {},
             "4 nodes, 6 edges, 4 fixed nodes",
             "; 1 pair of edges crosses: the starting drawing had 1 crossing pair; try --initial "
             "planar",
             1,
             true},
        Told{"PlanarGraphFromACrossingStartOnACircle",
             drawn(SQUARE, complete(4)),
             {"--border", "circle"},
             "4 nodes, 6 edges, 4 fixed nodes",
             "; 1 pair of edges crosses: the starting drawing had 1 crossing pair; try --initial "
             "planar",
             1,
             true},
        Told{"PlanarStartGiven",
             drawn(SQUARE, complete(4)),
             {"--initial", "planar"},
             "4 nodes, 6 edges, 3 fixed nodes",
             "",
             0,
             true},
        Told{"AllNodesAtOnePoint",
             drawn({{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}},
                   {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 4}, {1, 4}, {2, 4}, {3, 4}}),
             {},
             "5 nodes, 8 edges, 0 fixed nodes",
             "; 5 nodes share a position: the initial drawing puts nodes on one spot (the "
             "contour's first node and 3 neighbours); give them distinct positions or start "
             "from --initial planar; 1 part of the graph without a fixed node, which nothing "
             "holds in place; lay out the parts one by one, or mark fixed nodes in each and use "
             "--fixed input",
             0,
             true},
        // Each component holds its own contour: nothing left to collapse.
        Told{"Disconnected",
             drawn({{0, 0}, {2, 0}, {1, 2}, {5, 0}, {6, 0}}, {{0, 1}, {1, 2}, {2, 0}, {3, 4}}),
             {},
             "5 nodes, 4 edges, 5 fixed nodes",
             "",
             0,
             true},
        // The lowest node has no edge; the triangle's walk fixes it all the
        // same.
        Told{"LowestNodeAlone",
             drawn({{0, 0}, {6, 0}, {3, 6}, {1, 1}, {8, -4}}, complete(4)),
             {},
             "5 nodes, 6 edges, 3 fixed nodes",
             "",
             0,
             true},
        Told{"OneFixedNodeAndOneEdge",
             drawn({{0, 0, true}, {1, 0}}, {{0, 1}}),
             {"--fixed", "input"},
             "2 nodes, 1 edge, 1 fixed node",
             "; 2 nodes share a position: the graph has a cut vertex, onto which a part that "
             "hangs from it folds",
             0,
             true},
        Told{"OneNodeWithALoop",
             drawn({{0, 0}}, {{0, 0}}),
             {},
             "1 node, 1 edge, 0 fixed nodes",
             "",
             0,
             true}),
    [](const auto& info) { return info.param.name; });

} // namespace
