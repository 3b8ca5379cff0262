// Files of networkx and Graphviz load with their positions, and those tools
// read ours. The tools are run in a temporary directory; a missing tool is a
// failure, since the test set-up installs them.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <stdexcept>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "IoTestSupport.h"
#include <velmor/io/Picture.h>

namespace vmr::io {
namespace {

using testing::findAttribute;
using testing::fixturePath;
using testing::nodeAt;
using testing::readFile;
using testing::readText;
using testing::TemporaryDirectory;
using testing::writeFile;

// Runs a shell command; its output goes to log.
int run(const std::string& command, const std::filesystem::path& log) {
  // Standard error is joined to standard output, so what a tool complains of reaches the assertion
  // messages that print the log. The redirection binds to the end of the line, so command has to
  // be a single command, not a sequence. The single quotes let the log's path hold blanks.
  const int status = std::system((command + " > '" + log.string() + "' 2>&1").c_str());
  // A status of -1 means that no child process could be made or waited for. Otherwise the shell's
  // exit code is unpacked from the wait status. The shell itself answers 127 for a command it
  // cannot find, so a missing tool also fails the callers' checks for 0.
  return status == -1 ? -1 : WEXITSTATUS(status);
}

// The system's own Python, where the Debian package python3-networkx lives;
// a python3 found first on PATH (a virtual environment) may lack networkx.
std::string systemPython() {
  return std::filesystem::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
}

// GoogleTest builds a new fixture for each test, so the files of one test are not seen by another.
// The tests mostly go round in one way: save or a script puts a file in dir, a tool works on it,
// and load brings the result back through our own reader for comparison. Scripts, logs and data
// share the one directory, so their names must not clash within a test.
class Interoperability : public ::testing::Test {
protected:
  // It has to outlive the tools' runs, since scripts, logs and files to compare lie in it until
  // the test ends.
  TemporaryDirectory dir;

  // A fatal failure in SetUp keeps GoogleTest from running the test body, so no test goes on to
  // build paths from an empty directory name.
  void SetUp() override { ASSERT_FALSE(dir.path().empty()) << "cannot make a temporary directory"; }

  // The script finds the directory as sys.argv[1]; args goes to the shell unquoted and becomes
  // sys.argv[2] onwards. script.py and python.log are written anew by each call, so a test may run
  // several scripts one after the other. The ASSERT leaves just this helper: after a failed script
  // the calling test goes on to its next statement.
  void runPython(const std::string& script, const std::string& args = "") {
    writeFile(dir / "script.py", script);
    // The directory and script path stand in single quotes, so that blanks in them do not split
    // the arguments.
    const int rc = run(systemPython() + " '" + (dir / "script.py").string() + "' '" +
                           dir.path().string() + "' " + args,
                       dir / "python.log");
    ASSERT_EQ(rc, 0) << "python3 with networkx failed (install python3-networkx):\n"
                     << readFile(dir / "python.log");
  }

  // With --noout xmllint prints no copy of the document, and its exit code tells whether the file
  // parsed.
  void runXmllint(const std::string& name) {
    const int rc = run("xmllint --noout '" + (dir / name).string() + "'", dir / "xmllint.log");
    ASSERT_EQ(rc, 0) << "xmllint refused " << name << " (install libxml2-utils):\n"
                     << readFile(dir / "xmllint.log");
  }

  // The format follows from the name's last extension, so "ours-big.json.gml" is written as GML.
  // The optional is dereferenced unchecked: name must end in an extension that formatFromExtension
  // knows. The stream closes on return, which puts the whole file on disk before a tool is started
  // on it.
  void save(const GraphDocument& d, const std::string& name,
            std::vector<std::string>* warnings = nullptr) {
    std::ofstream out(dir / name, std::ios::binary);
    writeDocument(out, d, *formatFromExtension(name), warnings);
  }

  // The arguments reach the shell as they stand, so callers put the quotes around paths
  // themselves.
  void runNeato(const std::string& arguments) {
    const int rc = run("neato " + arguments, dir / "neato.log");
    ASSERT_EQ(rc, 0) << "neato " << arguments << " failed (install graphviz):\n"
                     << readFile(dir / "neato.log");
  }

  // Like save, it takes the format from the extension, which must be a known one.
  GraphDocument load(const std::string& name) {
    const std::filesystem::path path = dir / name;
    std::ifstream in(path, std::ios::binary);
    // A fatal assertion cannot be used here, as it returns without a value and this function has
    // to return a document. A file that does not open is therefore recorded as a failure and the
    // reader still runs.
    EXPECT_TRUE(in) << path;
    return readDocument(in, *formatFromExtension(name), path.string());
  }
};

// The node named name: its id, or for GML (ids renumbered) its label.
const DocumentNode& named(const GraphDocument& d, const std::string& name) {
  // The label counts just for nodes with a numeric id, so a node whose label happens to equal
  // another's textual id is not taken for it. The first match wins. The result refers into d, so d
  // must live as long as the reference is used.
  for (const DocumentNode& n : d.nodes)
    if (n.id == name || (n.numericId && n.label == name)) return n;
  // GoogleTest turns the exception into a failure of the running test, so callers may use the
  // result without a check.
  throw std::runtime_error("no node " + name);
}

// Both networkx tests compare against this table, and writeNetworkxFiles repeats its numbers by
// hand: change them together. The values need care in writing: 1e-7 is tiny, 123456.789 has nine
// significant digits, more than a stream's default six, and the last name holds a non-ASCII
// letter, a quote, an ampersand and an angle bracket.
const std::map<std::string, std::pair<double, double>> positions = {
    {"a", {0.0, 10.5}}, {"b", {1e-7, -3.25}}, {"c", {123456.789, 2}}, {"\xC3\xA9\"&<", {-1, -1.5}}};

// Coordinates and weights mix Python integers and floats, so the loader meets both for one
// attribute. The third edge has no weight at all, and the last node's big is beyond 32 bits.
const char* const writeNetworkxFiles = R"(
import json, sys
import networkx as nx
out = sys.argv[1]
G = nx.Graph()
G.add_node("a", x=0.0, y=10.5, color="red")
G.add_node("b", x=1e-7, y=-3.25)
G.add_node("c", x=123456.789, y=2)
G.add_node("\u00e9\"&<", x=-1, y=-1.5, big=2**40)
G.add_edge("a", "b", weight=2.5)
G.add_edge("b", "c", weight=1)
G.add_edge("c", "\u00e9\"&<")
nx.write_gml(G, out + "/nx.gml")
nx.write_graphml(G, out + "/nx.graphml")
with open(out + "/nx.json", "w") as f:
    json.dump(nx.node_link_data(G), f)
)";

// One graph in three formats must load as the same document, which is checked against positions
// rather than against one another.
TEST_F(Interoperability, NetworkxFilesLoadWithTheirPositions) {
  runPython(writeNetworkxFiles);
  for (const char* file : {"nx.gml", "nx.graphml", "nx.json"}) {
    SCOPED_TRACE(file);
    const GraphDocument d = load(file);
    // With equal counts and every name of the table found below, there can be no extra or doubled
    // node.
    ASSERT_EQ(d.nodes.size(), positions.size());
    for (const auto& [name, xy] : positions) {
      const DocumentNode& n = named(d, name);
      // The optional is compared as a whole and exactly: a missing coordinate fails as unequal
      // instead of being dereferenced, and a number that lost a digit on the way fails too.
      EXPECT_EQ(n.x, xy.first) << name;
      EXPECT_EQ(n.y, xy.second) << name;
    }
    ASSERT_EQ(d.edges.size(), 3u);
    // This rests on the edges arriving in the order in which the script added them: a to b, b to
    // c, then c to the last node.
    EXPECT_EQ(d.edges[0].weight, 2.5);
    EXPECT_EQ(d.edges[1].weight, 1.0);
    // An edge without a weight must stay so; a default such as 1 would be a value that the file
    // does not hold.
    EXPECT_FALSE(d.edges[2].weight.has_value());
  }
}

// Reads our files with networkx and writes what it found as node-link data
// of our own making, so that no networkx writer is involved.
const char* const readOurFiles = R"(
import inspect, json, sys
import networkx as nx
out = sys.argv[1]
def position(data):
    g = data.get("graphics", data)
    return g["x"], g["y"]
def node_link(path):
    with open(path) as f:
        data = json.load(f)
    key = "links" if "links" in data else "edges"
    if "edges" in inspect.signature(nx.node_link_graph).parameters:
        return nx.node_link_graph(data, edges=key)
    return nx.node_link_graph(data)
for name, G in (("gml", nx.read_gml(out + "/ours.gml")),
                ("graphml", nx.read_graphml(out + "/ours.graphml")),
                ("json", node_link(out + "/ours.json"))):
    nodes = [{"id": str(n), "x": position(d)[0], "y": position(d)[1],
              "fixed": bool(d.get("fixed"))} for n, d in G.nodes(data=True)]
    links = [{"source": str(u), "target": str(v)} for u, v in G.edges()]
    with open(out + "/seen-" + name + ".json", "w") as f:
        json.dump({"nodes": nodes, "links": links}, f)
)";

TEST_F(Interoperability, NetworkxReadsOurFilesWithTheSamePositions) {
  // Our writers are tested here, yet the results come back as plain JSON through our JSON reader,
  // so the three formats share one comparison at the end.
  GraphDocument d;
  // Just "a" is pinned; the others hold an explicit false.
  for (const auto& [name, xy] : positions)
    d.nodes.push_back({name, false, std::nullopt, xy.first, xy.second, name == "a", {}, {}, false});
  d.edges.resize(3);
  // The first two edges both join a and b. The files have to make networkx read a graph with
  // parallel edges, for a simple graph would merge them and leave 2 edges instead of the 3
  // expected at the end.
  d.edges[0].source = d.edges[1].source = nodeAt(d, "a");
  d.edges[0].target = d.edges[1].target = nodeAt(d, "b");
  d.edges[1].weight = 2.5;
  d.edges[2].source = nodeAt(d, "c");
  d.edges[2].target = nodeAt(d, "\xC3\xA9\"&<");
  // The script opens ours.gml, ours.graphml and ours.json, so formatName must give just these
  // endings. Each stream closes at the end of its pass, before Python starts.
  for (Format f : {Format::GML, Format::GraphML, Format::JSON}) {
    std::ofstream out(dir / (std::string("ours.") + formatName(f)), std::ios::binary);
    writeDocument(out, d, f);
  }
  runPython(readOurFiles);
  for (const char* seen : {"seen-gml.json", "seen-graphml.json", "seen-json.json"}) {
    SCOPED_TRACE(seen);
    const GraphDocument back = load(seen);
    ASSERT_EQ(back.nodes.size(), positions.size());
    for (const auto& [name, xy] : positions) {
      const DocumentNode& n = named(back, name);
      EXPECT_EQ(n.x, xy.first) << name;
      EXPECT_EQ(n.y, xy.second) << name;
      // The script passes the value through Python's bool, so an integer 1 counts as pinned, while
      // 0 and an absent attribute both count as not pinned.
      EXPECT_EQ(n.fixed, name == "a") << name;
    }
    EXPECT_EQ(back.edges.size(), 3u);
  }
}

// Files where networkx and igraph keep positions and ids their own way:
// networkx's pos (node-link JSON and GML), tuple ids, ids beyond 64 bits,
// and the node's own x and y in GML as networkx and igraph write them.
const char* const writePeerFiles = R"(
import json, sys
import networkx as nx
import igraph as ig
from networkx.readwrite.gml import literal_stringizer
out = sys.argv[1]
grid = nx.grid_2d_graph(2, 3)
nx.set_node_attributes(grid, {n: (n[0] * 1.5, n[1] - 0.25) for n in grid}, "pos")
nx.write_gml(grid, out + "/grid.gml", stringizer=literal_stringizer)
lattice = nx.triangular_lattice_graph(1, 2, with_positions=True)
big = nx.Graph([(2**64, 2**64 + 1), (2**70, -2**65), (2**64 + 2, 2**64 + 3)])
for name, G in (("grid", grid), ("lattice", lattice), ("big", big)):
    with open(out + "/" + name + ".json", "w") as f:
        json.dump(nx.node_link_data(G), f)
path = nx.path_graph(["a", "b", "c"])
for k, n in enumerate(path):
    path.nodes[n].update(x=k * 2.5, y=-k)
nx.write_gml(path, out + "/path.gml")
ring = ig.Graph.Ring(4)
ring.vs["x"] = [0.0, 1.5, 3.0, 4.5]
ring.vs["y"] = [1.0, -2.0, 0.5, 7.0]
ring.vs["name"] = ["p", "q", "r", "s"]
ring.write_gml(out + "/ring.gml")
)";

// What the scripts that read our files back start with: networkx, the
// folder, node-link files read as networkx reads them, the faults found.
const std::string readBackPreamble = R"(
import json, sys
import networkx as nx
out = sys.argv[1]
def node_link(path):
    with open(path) as f:
        return nx.node_link_graph(json.load(f))
faults = []
)";

// Reads back what we wrote from each file with the peer that wrote it, and
// checks that every node kept its id and holds the position we gave it:
// (x + 10, 2y - 1) of the peer's own.
const std::string checkPeerFiles = readBackPreamble + R"(
import igraph as ig
from networkx.readwrite.gml import literal_destringizer
def moved(p):
    return (p[0] + 10, 2 * p[1] - 1)
def expect(what, seen, wanted):
    if seen != wanted:
        faults.append(f"{what}: {seen!r} instead of {wanted!r}")
def gml(path):
    return nx.read_gml(path, destringizer=literal_destringizer)
for name, read, ours_name, read_ours in (
        ("grid.gml", gml, "ours-grid.gml", gml), ("grid.json", node_link, "ours-grid.json", node_link),
        ("lattice.json", node_link, "ours-lattice.json", node_link),
        ("grid.json", node_link, "ours-grid.json.gml", gml)):
    theirs, ours = read(out + "/" + name), read_ours(out + "/" + ours_name)
    expect(ours_name + " edges", sorted(map(sorted, ours.edges())), sorted(map(sorted, theirs.edges())))
    for n, d in theirs.nodes(data=True):
        expect(f"{ours_name} {n!r}", tuple(ours.nodes[n].get("pos", ())), moved(d["pos"]))
theirs, ours = node_link(out + "/big.json"), node_link(out + "/ours-big.json")
expect("big.json nodes", sorted(ours.nodes()), sorted(theirs.nodes()))
expect("big.json edges", sorted(map(sorted, ours.edges())), sorted(map(sorted, theirs.edges())))
theirs, ours = nx.read_gml(out + "/path.gml"), nx.read_gml(out + "/ours-path.gml")
for n, d in theirs.nodes(data=True):
    expect("path.gml " + n, (ours.nodes[n].get("x"), ours.nodes[n].get("y")), moved((d["x"], d["y"])))
theirs, ours = ig.Graph.Read_GML(out + "/ring.gml"), ig.Graph.Read(out + "/ours-ring.gml")
expect("ring.gml names", ours.vs["name"], theirs.vs["name"])
expect("ring.gml edges", sorted(ours.get_edgelist()), sorted(theirs.get_edgelist()))
expect("ring.gml x", ours.vs["x"] if "x" in ours.vs.attributes() else None,
       [moved(p)[0] for p in zip(theirs.vs["x"], theirs.vs["y"])])
expect("ring.gml y", ours.vs["y"] if "y" in ours.vs.attributes() else None,
       [moved(p)[1] for p in zip(theirs.vs["x"], theirs.vs["y"])])
print("\n".join(faults))
sys.exit(1 if faults else 0)
)";

// Three steps depend on each other through file names: the peers write their files, we load, move
// and rewrite them under "ours-" names, and checkPeerFiles compares the two sets. The check reads
// the peers' own attributes, such as pos, so it passes only if our writers carry the new
// coordinates back into those.
TEST_F(Interoperability, PeersReadPositionsAndIdsBackWhereTheyKeepThem) {
  runPython(writePeerFiles);
  for (const char* name :
       {"grid.gml", "grid.json", "lattice.json", "big.json", "path.gml", "ring.gml"}) {
    SCOPED_TRACE(name);
    GraphDocument d = load(name);
    ASSERT_FALSE(d.nodes.empty());
    // The move (x + 10, 2y - 1) must match moved in checkPeerFiles. It treats the axes
    // differently, so swapped coordinates show, and x + 10 differs from x for each node, so a
    // stale position shows as well. Node (1, 2) of the grid starts at (1.5, 1.75) and must come
    // back at (11.5, 2.5).
    for (DocumentNode& n : d.nodes) {
      // The string_view makes this a comparison of text; two const char pointers would be compared
      // by address. The graph in big.json was given no positions, so its nodes must load without
      // any, and it tests the ids alone.
      if (std::string_view(name) == "big.json") {
        EXPECT_FALSE(n.x.has_value()) << n.id;
        continue;
      }
      // A fatal check, because the next two lines dereference both optionals.
      ASSERT_TRUE(n.x && n.y) << n.id;
      n.x = *n.x + 10;
      n.y = 2 * *n.y - 1;
    }
    std::ofstream out(dir / (std::string("ours-") + name), std::ios::binary);
    writeDocument(out, d, *formatFromExtension(name));
    // The same document also goes out as GML, so tuple ids and pos that came from JSON must take
    // the form that networkx's literal_destringizer turns back into tuples.
    if (std::string_view(name) == "grid.json") {
      std::ofstream gml(dir / "ours-grid.json.gml", std::ios::binary);
      writeDocument(gml, d, Format::GML);
    }
  }
  // The script collects its faults and prints them all before it exits with 1, so one run's log
  // shows every difference.
  runPython(checkPeerFiles);
}

// networkx writes integers of any size: as JSON numbers, and in GML as
// strings beyond 32 bits. Each file written back in its own format, and the
// JSON one also as GML, must give networkx the attributes it wrote (GML's
// read as networkx reads its own), integers to the digit.
const char* const writeBigIntegers = R"(
import json, sys
import networkx as nx
out = sys.argv[1]
G = nx.Graph()
G.add_node(0, x=0.0, y=0.0, big=2**64 + 1, neg=-2**70, mid=2**40, small=7,
           nested={"list": [2**65, -3, 1.5]})
G.add_node(1, x=1.0, y=0.0)
G.add_node(2, x=0.0, y=1.0)
G.add_edge(0, 1, w=2**100)
G.add_edge(1, 2)
G.add_edge(2, 0)
with open(out + "/big.json", "w") as f:
    json.dump(nx.node_link_data(G), f)
H = G.copy()
del H.nodes[0]["nested"]
nx.write_gml(H, out + "/big.gml")
)";

// It is joined from readBackPreamble when the program starts. Objects of one source file are
// initialised in the order of their definitions, so the preamble has to stay above. In the second
// pair both sides are GML, where networkx's quoted integers must stay strings; in the third the
// other side is JSON, so our GML must hold the integers as numbers. Positions and pinning are left
// out of the comparison.
const std::string checkBigIntegers = readBackPreamble + R"(
def attributes(G):
    return ({str(n): {k: v for k, v in d.items() if k not in ("x", "y", "fixed", "graphics")}
             for n, d in G.nodes(data=True)},
            sorted((str(u), str(v), sorted(d.items())) for u, v, d in G.edges(data=True)))
for theirs, ours in ((node_link(out + "/big.json"), node_link(out + "/ours-big.json")),
                     (nx.read_gml(out + "/big.gml"), nx.read_gml(out + "/ours-big.gml")),
                     (node_link(out + "/big.json"), nx.read_gml(out + "/ours-big.json.gml"))):
    a, b = attributes(theirs), attributes(ours)
    if a != b:
        faults.append(f"{a!r} != {b!r}")
print("\n".join(faults))
sys.exit(1 if faults else 0)
)";

// The document passes from loading to saving untouched, so a difference found by the script arose
// in our reader or writer.
TEST_F(Interoperability, IntegersOfAnySizeComeBackToTheDigit) {
  runPython(writeBigIntegers);
  for (const char* name : {"big.json", "big.gml"}) {
    SCOPED_TRACE(name);
    const GraphDocument d = load(name);
    save(d, std::string("ours-") + name);
    // The second extension decides, so this writes GML from the document that was loaded from
    // JSON.
    if (std::string_view(name) == "big.json") save(d, "ours-big.json.gml");
  }
  // This is 2**100, the attribute w of the first edge. The script alone would not notice if it
  // were written as 1.2676506002282294e+30: a power of two fits a double exactly, and Python finds
  // the float equal to the integer. The text is therefore searched for all the digits, unquoted.
  EXPECT_THAT(readFile(dir / "ours-big.json"),
              ::testing::HasSubstr("\"w\": 1267650600228229401496703205376"));
  runPython(checkBigIntegers);
}

// Graphviz moves a drawing given in points so that its box starts near the
// origin: compare positions up to one translation.
void expectSamePositionsUpToTranslation(const GraphDocument& original, const GraphDocument& drawn) {
  // The original must have at least one node and a position on each, since these are dereferenced
  // without a check; the drawn nodes are checked. The nodes are matched by name, so their order
  // may differ between the two documents.
  ASSERT_EQ(drawn.nodes.size(), original.nodes.size());
  const DocumentNode& first = named(drawn, original.nodes[0].id);
  ASSERT_TRUE(first.x && first.y);
  // The first node fixes the translation and so agrees with itself; the others carry the test. If
  // a moves from (10, 20) to (40.5, 47), then dx is 30.5 and dy is 27, and c from (100, -7) must
  // be found at (130.5, 20).
  const double dx = *first.x - *original.nodes[0].x, dy = *first.y - *original.nodes[0].y;
  for (const DocumentNode& o : original.nodes) {
    const DocumentNode& n = named(drawn, o.id);
    ASSERT_TRUE(n.x && n.y) << o.id;
    // The tolerance is for the rounding of numbers as Graphviz prints them.
    EXPECT_NEAR(*n.x - dx, *o.x, 0.01) << o.id;
    EXPECT_NEAR(*n.y - dy, *o.y, 0.01) << o.id;
  }
}

// The first half gives neato the positions and expects them back; the second lets neato choose
// them, so there it can just be checked that sensible ones were loaded.
TEST_F(Interoperability, NeatoOutputLoadsWithItsPositions) {
  writeFile(dir / "pinned.gv",
            "graph { a [pos=\"10,20!\"]; b [pos=\"-30.5,40!\"]; c [pos=\"100,-7!\"];"
            " a -- b; b -- c }\n");
  // With -n2 neato takes each pos as final and in points, and routes just the edges. Without it
  // neato would run its own layout and read the input positions in inches.
  runNeato("-n2 -Tdot '" + (dir / "pinned.gv").string() + "' -o '" +
           (dir / "pinned-out.gv").string() + "'");
  expectSamePositionsUpToTranslation(load("pinned.gv"), load("pinned-out.gv"));

  // No node has a pos here, and without -n2 neato computes a layout of its own.
  writeFile(dir / "free.gv", "graph { a -- b; b -- c; c -- a; c -- d }\n");
  runNeato("-Tdot '" + (dir / "free.gv").string() + "' -o '" + (dir / "free-out.gv").string() +
           "'");
  const GraphDocument laidOut = load("free-out.gv");
  ASSERT_EQ(laidOut.nodes.size(), 4u);
  for (const DocumentNode& n : laidOut.nodes) {
    ASSERT_TRUE(n.x && n.y) << n.id;
    EXPECT_TRUE(std::isfinite(*n.x) && std::isfinite(*n.y)) << n.id;
    // Graphviz writes its default label "\N", which stands for the node's name, into its output.
    // That must not load as a label that somebody gave the node.
    EXPECT_FALSE(n.label.has_value()) << n.id;
  }
  // If the positions were lost and replaced by one default, the first two nodes would coincide.
  EXPECT_NE(laidOut.nodes[0].x, laidOut.nodes[1].x);
  EXPECT_EQ(laidOut.edges.size(), 4u);
}

// Our DOT has to be valid for Graphviz and also mean the same to it, so the file is drawn by neato
// and the drawing is loaded and compared with the document.
TEST_F(Interoperability, NeatoReadsOurDot) {
  GraphDocument d;
  d.directed = true;
  // The three nodes cover what DOT must quote or escape: a label with quotes and a line break, an
  // id with a blank, an id of digits, and a label outside ASCII. Their pinning is true, false and
  // unset in turn.
  d.nodes = {{"a", false, "say \"hi\"\nthere", 0.0, 0.0, true, {}, {}, false},
             {"b c", false, std::nullopt, 144.5, 72.25, false, {}, {}, false},
             {"12", true, "é", -36.0, 200.0, std::nullopt, {}, {}, false}};
  d.edges.resize(2);
  d.edges[0].source = nodeAt(d, "a");
  d.edges[0].target = nodeAt(d, "b c");
  d.edges[0].weight = 2.5;
  d.edges[1].source = nodeAt(d, "12");
  d.edges[1].target = nodeAt(d, "a");
  {
    // The enclosing block ends the stream's life, so the file is complete before neato opens it.
    std::ofstream out(dir / "ours.gv", std::ios::binary);
    writeDocument(out, d, Format::DOT);
  }
  runNeato("-n2 -Tdot '" + (dir / "ours.gv").string() + "' -o '" + (dir / "drawn.gv").string() +
           "'");
  const GraphDocument drawn = load("drawn.gv");
  expectSamePositionsUpToTranslation(d, drawn);
  // The label has been escaped by our writer, parsed and written again by Graphviz, and unescaped
  // by our reader; a mismatch of escapes at one step shows here.
  EXPECT_EQ(named(drawn, "a").label, "say \"hi\"\nthere");
  EXPECT_EQ(drawn.edges.size(), 2u);
  runNeato("-n2 -Tsvg '" + (dir / "ours.gv").string() + "' -o '" + (dir / "drawn.svg").string() +
           "'");
  EXPECT_THAT(readFile(dir / "drawn.svg"), ::testing::HasSubstr("<svg"));
}

// The start tags of yEd's elements, in file order.
std::vector<std::string> yedTags(const std::string& text) {
  // End tags begin with "</y:" and so are not matched, while tags that close themselves are. Text
  // between the tags is not gathered. Each tag is kept with its attributes to the character, so
  // two lists are equal only if spelling and attribute order agree too.
  std::vector<std::string> tags;
  for (size_t at = text.find("<y:"); at != std::string::npos; at = text.find("<y:", at + 1)) {
    const size_t end = text.find('>', at);
    // A tag cut off by the end of the text is dropped.
    if (end == std::string::npos) break;
    tags.push_back(text.substr(at, end + 1 - at));
  }
  return tags;
}

// One node is moved, and the file written must then have the same yEd tags as the original but for
// that node's geometry. What our document does not model thus has to pass through load and save
// unharmed.
TEST_F(Interoperability, YedFileComesBackWithOnlyTheMovedGeometryChanged) {
  const std::string original = readFile(fixturePath("yed-shapes.graphml"));
  writeFile(dir / "in.graphml", original);
  GraphDocument d = load("in.graphml");
  // yEd's y grows down: c, drawn below a and b there, is below them here.
  EXPECT_LT(*named(d, "c").y, *named(d, "a").y);
  EXPECT_EQ(named(d, "a").label, "A & B");
  // The index is tied to the node order in the fixture, which is why the id is checked before the
  // node is changed.
  DocumentNode& m = d.nodes[3];
  ASSERT_EQ(m.id, "m");
  m.x = 50.0;
  m.y = -100.0 / 3;
  save(d, "out.graphml");
  runXmllint("out.graphml");
  const std::string written = readFile(dir / "out.graphml");
  std::vector<std::string> expected = yedTags(original);
  // The new tag is worked out by hand. yEd stores the upper left corner with y growing down, our
  // document the centre with y growing up. With width 40, x is 50 - 40 / 2 = 30; with height 20, y
  // is 100 / 3 - 20 / 2, about 23.33. Height and width stay as they were.
  const auto geometry =
      std::find(expected.begin(), expected.end(),
                "<y:Geometry height=\"20.0\" width=\"40.0\" x=\"0.0\" y=\"0.0\"/>");
  // The iterator is written through next, so the fixture must contain this very tag.
  ASSERT_NE(geometry, expected.end());
  *geometry = "<y:Geometry height=\"20.0\" width=\"40.0\" x=\"30.0\" y=\"23.333333333333336\"/>";
  EXPECT_EQ(yedTags(written), expected);
  // The tags' y prefix means nothing without its namespace, and the data elements need their key
  // declarations, so these are looked for besides the tags themselves.
  EXPECT_THAT(written, ::testing::HasSubstr("xmlns:y=\"http://www.yworks.com/xml/graphml\""));
  EXPECT_THAT(written, ::testing::HasSubstr("yfiles.type=\"nodegraphics\""));
  EXPECT_THAT(written, ::testing::HasSubstr("\"><y:Resources/></data>\n</graphml>"));
  // The position has its place in the geometry; a key of our own named x would store it a second
  // time.
  EXPECT_THAT(written, ::testing::Not(::testing::HasSubstr("attr.name=\"x\"")));
  const GraphDocument back = load("out.graphml");
  EXPECT_EQ(named(back, "m").x, 50.0);
  // The height is halved and taken off when writing and put back when reading, which may round in
  // the last digit. For x the numbers 50, 20 and 30 are exact, so it is compared without a
  // tolerance.
  EXPECT_NEAR(*named(back, "m").y, -100.0 / 3, 1e-9);
  // Node 3 is the one that moved. For the others the whole stored value is compared, not just the
  // start tags.
  for (std::size_t i : {0u, 1u, 2u})
    EXPECT_EQ(findAttribute(back.nodes[i].attributes, "nodegraphics")->value,
              findAttribute(d.nodes[i].attributes, "nodegraphics")->value)
        << d.nodes[i].id << " did not move";
  EXPECT_EQ(findAttribute(back.edges[0].attributes, "edgegraphics")->value,
            findAttribute(d.edges[0].attributes, "edgegraphics")->value);
}

// The input mixes the two ways of pinning in DOT: an exclamation mark at the end of pos for a and
// c, and pin=true for b and d. It also nests a subgraph in a cluster and gives d an HTML label.
// The text we write is checked first, then what Graphviz makes of it.
TEST_F(Interoperability, NeatoDrawsOurDotWithItsPinsClustersAndHtmlLabels) {
  writeFile(dir / "in.gv", R"(graph G {
  a [pos="0,0!"]; b [pos="100,0", pin=true]; c [pos="50,80!"]; d [pos="50,30", pin=true];
  subgraph cluster_x { label="X"; color=blue; a -- b [weight=2]; subgraph inner { rank=same; a } }
  d [label=<<b>x</b> &amp; y>];
  b -- c; c -- a; a -- d [weight=1.5]; b -- d; c -- d;
})");
  GraphDocument d = load("in.gv");
  d.nodes[1].x = 90.0; // b moves, a, c and d stay
  save(d, "ours.gv");
  const std::string ours = readFile(dir / "ours.gv");
  // Positions that did not change must keep their original spelling, with the exclamation mark
  // where there was one. The moved b is written afresh as 90.0,0.0 without it.
  for (const char* kept : {"pos=\"0,0!\"", "pos=\"50,80!\"", "pos=\"50,30\"", "pos=\"90.0,0.0\"",
                           "label=<<b>x</b> &amp; y>", "[weight=2]", "[weight=1.5]"})
    EXPECT_THAT(ours, ::testing::HasSubstr(kept));
  // First and last occurrence being the same place means that there is no second one: b lost its
  // pin by moving.
  EXPECT_EQ(ours.find("pin=true"), ours.rfind("pin=true")) << "only d is pinned still:\n" << ours;
  runNeato("-n2 -Tdot '" + (dir / "ours.gv").string() + "' -o '" + (dir / "drawn.gv").string() +
           "'");
  const GraphDocument drawn = load("drawn.gv");
  expectSamePositionsUpToTranslation(d, drawn);
  ASSERT_EQ(drawn.subgraphs.size(), 1u);
  const DocumentSubgraph& cluster = drawn.subgraphs[0];
  EXPECT_EQ(cluster.name, "cluster_x");
  EXPECT_EQ(findAttribute(cluster.attributes, "label")->value, "X");
  // The numbers are indices into the drawn document's nodes, here a and b. The edge list below
  // likewise holds indices into its edges.
  EXPECT_EQ(cluster.nodes, (std::vector<std::size_t>{0, 1}));
  EXPECT_EQ(cluster.edges, (std::vector<std::size_t>{0})) << "a -- b, drawn in the cluster";
  // One edge is declared in the cluster and five outside it. A reader that counted the cluster's
  // edge again at the top level would come to seven.
  ASSERT_EQ(drawn.edges.size(), 6u);
  ASSERT_EQ(cluster.subgraphs.size(), 1u);
  EXPECT_EQ(findAttribute(cluster.subgraphs[0].attributes, "rank")->value, "same");
  // An HTML label is kept as an attribute marked as markup, so that it is not confused with plain
  // text of the same characters. The value leaves out the outer pair of angle brackets, which is
  // DOT's delimiter.
  const Attribute* label = findAttribute(named(drawn, "d").attributes, "label");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->type, AttributeType::Markup);
  EXPECT_EQ(label->value, "<b>x</b> &amp; y");
}

// The numbers of each bb and lp of a DOT text, in file order.
std::vector<std::vector<double>> boxesIn(const std::string& dot) {
  // The search stops at each =" and looks at the two characters before it. From bb="0,0,54,36"
  // comes {0, 0, 54, 36}, while an lp gives two numbers, so the entries differ in length.
  std::vector<std::vector<double>> boxes;
  for (std::size_t at = 0; (at = dot.find("=\"", at + 1)) != std::string::npos;) {
    // The first test keeps at - 2 from wrapping below zero near the start of the text.
    if (at < 2 || (dot.compare(at - 2, 2, "bb") != 0 && dot.compare(at - 2, 2, "lp") != 0))
      continue;
    // The value runs from behind the opening quote to the next quote; with its commas turned into
    // blanks the stream can read the numbers one by one.
    std::string text = dot.substr(at + 2, dot.find('"', at + 2) - at - 2);
    std::replace(text.begin(), text.end(), ',', ' ');
    std::istringstream in(text);
    boxes.emplace_back();
    for (double v; in >> v;)
      boxes.back().push_back(v);
  }
  return boxes;
}

// Each cluster's box and label place are where Graphviz puts them for the
// nodes' new positions, up to the translation neato applies to the drawing.
TEST_F(Interoperability, ClusterBoxesFollowTheirNodes) {
  // Node a stands in the outer cluster and not in the inner one, and two nodes have a size of
  // their own, so the boxes depend on more than the nodes' centres.
  GraphDocument d = readText(R"(graph { subgraph cluster_x { label="X"; a [pos="0,0"];
      b [pos="30,200", width=2]; subgraph cluster_in { c [pos="-80,40", height=1] } }
      d [pos="300,0"]; a -- b; b -- c; c -- d })",
                             Format::DOT);
  // This makes the boxes out of date, so saving has to work them out again for the new place of a.
  d.nodes[0].x = -20.0;
  save(d, "ours.gv");
  const std::string ours = readFile(dir / "ours.gv");
  runNeato("-n2 -Tdot '" + (dir / "ours.gv").string() + "' -o '" + (dir / "drawn.gv").string() +
           "'");
  const std::string drawn = readFile(dir / "drawn.gv");
  const std::vector<std::vector<double>> mine = boxesIn(ours), theirs = boxesIn(drawn);
  ASSERT_EQ(mine.size(), 4u) << "the graph's bb, the outer cluster's bb and lp, the inner's bb:\n"
                             << ours;
  // The inner cluster's copy of the outer one's lp, as cgraph writes it, aside.
  ASSERT_GE(theirs.size(), 4u) << drawn;
  // The translation is taken from the outer cluster's first corner, so those two numbers agree by
  // construction; its opposite corner, its label and the inner box carry the test. Box 0, the
  // whole graph's, is left out of the comparison.
  const double dx = theirs[1][0] - mine[1][0], dy = theirs[1][1] - mine[1][1];
  // Even places hold x values and odd ones y values, in boxes and label places alike, hence the
  // choice between dx and dy. Half a point is allowed for differences in rounding and label
  // metrics.
  for (std::size_t box = 1; box < 4; ++box)
    for (std::size_t i = 0; i < mine[box].size(); ++i)
      EXPECT_NEAR(mine[box][i] + (i % 2 == 0 ? dx : dy), theirs[box][i], 0.5)
          << "box " << box << " number " << i << "\n"
          << ours << drawn;
}

// The numbers of an SVG attribute, such as a polygon's points or a path.
std::vector<double> numbersIn(const std::string& svg, std::size_t from, const std::string& name) {
  // The first attribute at or after from whose text ends in name is taken, so one must exist
  // there. Starting at an element's title matters for the name d: Graphviz puts the group's id
  // before the title, and id=" would match as well. The added 2 steps over the equals sign and the
  // quote.
  const std::size_t start = svg.find(name + "=\"", from) + name.size() + 2;
  std::string text = svg.substr(start, svg.find('"', start) - start);
  // Path letters and commas become blanks, so "M27,-71.7C27,-60.85" yields 27, -71.7, 27, -60.85,
  // with x and y in turn.
  std::replace_if(
      text.begin(), text.end(), [](char c) { return !std::isdigit(c) && c != '.' && c != '-'; },
      ' ');
  std::istringstream in(text);
  std::vector<double> numbers;
  for (double v; in >> v;)
    numbers.push_back(v);
  return numbers;
}

// dot lays out our file again with the cluster around the edge declared in
// it, and the edge declared outside leaving it.
TEST_F(Interoperability, DotDrawsOurClusterAroundItsEdges) {
  // Node a occurs first outside the cluster and again inside it, so our writer must not let the
  // cluster's membership or edges depend on the first mention alone.
  const GraphDocument d = readText(R"(graph {
  a -- x; subgraph cluster_x { label="X"; a -- b; b -- c } c -- y;
})",
                                   Format::DOT);
  save(d, "ours.gv");
  // The layout engine is dot here, since it keeps the nodes of a cluster together and draws a box
  // around them; the file gives no positions.
  const int rc = run("dot -Tsvg '" + (dir / "ours.gv").string() + "' -o '" +
                         (dir / "drawn.svg").string() + "'",
                     dir / "dot.log");
  ASSERT_EQ(rc, 0) << readFile(dir / "dot.log");
  const std::string svg = readFile(dir / "drawn.svg");
  const std::size_t cluster = svg.find("<title>cluster_x</title>");
  ASSERT_NE(cluster, std::string::npos) << svg;
  const std::vector<double> box = numbersIn(svg, cluster, "points");
  ASSERT_GE(box.size(), 4u);
  // The polygon's corners are reduced to their extremes, so neither their order nor the direction
  // of the y axis matters.
  double x0 = box[0], x1 = box[0], y0 = box[1], y1 = box[1];
  for (std::size_t i = 0; i + 1 < box.size(); i += 2) {
    x0 = std::min(x0, box[i]), x1 = std::max(x1, box[i]);
    y0 = std::min(y0, box[i + 1]), y1 = std::max(y1, box[i + 1]);
  }
  // A Bézier curve stays within the hull of its control points, so it lies in the box if all of
  // them do. An empty path counts as not inside, which keeps an edge without numbers from passing.
  const auto inside = [&](const std::string& edge) {
    const std::size_t at = svg.find("<title>" + edge + "</title>");
    EXPECT_NE(at, std::string::npos) << edge;
    const std::vector<double> path = numbersIn(svg, at, "d");
    bool all = !path.empty();
    for (std::size_t i = 0; i + 1 < path.size(); i += 2)
      all = all && path[i] >= x0 && path[i] <= x1 && path[i + 1] >= y0 && path[i + 1] <= y1;
    return all;
  };
  // Graphviz writes the hyphens of an undirected edge's title as character references in SVG, so
  // the search text has to do the same.
  EXPECT_TRUE(inside("a&#45;&#45;b"));
  EXPECT_TRUE(inside("b&#45;&#45;c"));
  // Node y is outside the cluster, so this edge must cross the border; it also shows that the box
  // was not simply drawn around everything.
  EXPECT_FALSE(inside("c&#45;&#45;y"));
}

// Graphviz's graph library keeps the leading percent sign for names it makes up for unnamed
// objects, so a user's name of that kind could be lost there. The graph, the nodes and an edge key
// are tested, first through our own reader alone and then through neato.
TEST_F(Interoperability, NamesStartingWithPercentSurviveDotAndGraphviz) {
  GraphDocument d;
  d.name = "%g";
  d.nodes = {{"%a", false, std::nullopt, 0.0, 0.0, std::nullopt, {}, {}, false},
             {"%b", false, std::nullopt, 72.0, 0.0, std::nullopt, {}, {}, false},
             {"%1", false, std::nullopt, 0.0, 72.0, std::nullopt, {}, {}, false}};
  d.edges.resize(2);
  d.edges[0].source = d.edges[1].source = nodeAt(d, "%a");
  d.edges[0].target = nodeAt(d, "%b");
  d.edges[1].target = nodeAt(d, "%1");
  d.edges[0].id = "%k";
  save(d, "ours.gv");
  const GraphDocument back = load("ours.gv");
  EXPECT_EQ(back.name, "%g");
  ASSERT_EQ(back.nodes.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i)
    EXPECT_EQ(back.nodes[i].id, d.nodes[i].id);
  ASSERT_EQ(back.edges.size(), 2u);
  EXPECT_EQ(back.edges[0].id, "%k");
  // The access is checked, so an edge end that was not resolved to a node throws rather than
  // reading outside the vector.
  EXPECT_EQ(back.nodes.at(back.edges[1].target).id, "%1");
  runNeato("-n2 -Tdot '" + (dir / "ours.gv").string() + "' -o '" + (dir / "drawn.gv").string() +
           "'");
  const GraphDocument drawn = load("drawn.gv");
  // The nodes are looked up by name in it, so this also checks that Graphviz kept the names with
  // their percent signs.
  expectSamePositionsUpToTranslation(d, drawn);
  EXPECT_EQ(drawn.edges[0].id, "%k");
}

// Reads our GraphML with igraph and networkx and writes what each found.
const char* const readOurGraphml = R"(
import json, sys
import igraph
import networkx as nx
out = sys.argv[1]
g = igraph.Graph.Read_GraphML(out + "/ours.graphml")
G = nx.read_graphml(out + "/ours.graphml")
with open(out + "/seen.json", "w") as f:
    json.dump({"igraph": [[v["id"], v["x"], v["y"], v["label"]] for v in g.vs],
               "networkx": [[n, d["x"], d["y"], d["label"]] for n, d in G.nodes(data=True)]}, f)
)";

// The labels hold characters that XML 1.0 has no way to write. The writer must replace those, tell
// of it in a warning and still make a file that xmllint, igraph and networkx accept, with the
// other attributes intact.
TEST_F(Interoperability, IgraphAndNetworkxReadOurGraphmlWhateverTheLabelsHold) {
  GraphDocument d;
  // The length is given because a string made from a plain literal would end at the zero byte. The
  // last three bytes of the second label are U+FFFE in UTF-8.
  const std::string labels[] = {std::string("nul\0inside", 10), "bell\x07 and \xEF\xBF\xBE",
                                "cr\r\ttab"};
  d.nodes = {{"a", false, labels[0], 0.5, 10.25, true, {}, {}, false},
             {"b", false, labels[1], -3.0, 1e-7, false, {}, {}, false},
             {"c", false, labels[2], 123456.789, -2.0, false, {}, {}, false}};
  // The list stands on two nodes but is to be named once in the warning, together with the null.
  d.nodes[0].attributes.push_back({"tags", "[]", AttributeType::List, {}});
  d.nodes[1].attributes.push_back({"tags", "[]", AttributeType::List, {}});
  d.nodes[1].attributes.push_back({"note", "null", AttributeType::Null, {}});
  d.edges.resize(2);
  d.edges[0].source = nodeAt(d, "a");
  d.edges[0].target = nodeAt(d, "b");
  d.edges[1].source = nodeAt(d, "b");
  d.edges[1].target = nodeAt(d, "c");
  std::vector<std::string> warnings;
  save(d, "ours.graphml", &warnings);
  // Three characters are counted: the zero and the bell, and U+FFFE. The carriage return is not
  // among them, since XML can hold it.
  EXPECT_THAT(warnings, ::testing::ElementsAre(
                            "GraphML cannot hold lists, objects or nulls: left out node attribute "
                            "\"tags\", node attribute \"note\"",
                            "XML 1.0 cannot hold control characters, U+FFFE or U+FFFF: 3 of them "
                            "written as U+FFFD"));
  runXmllint("ours.graphml");
  runPython(readOurGraphml);
  const std::string replacement = "\xEF\xBF\xBD";
  // An XML parser turns a literal carriage return into a line feed, so it comes back as expected
  // here only if it was written as a character reference.
  const std::string expected[] = {"nul" + replacement + "inside",
                                  "bell" + replacement + " and " + replacement, "cr\r\ttab"};
  for (const char* peer : {"igraph", "networkx"}) {
    SCOPED_TRACE(peer);
    // The peer's name is spliced into the script to choose its rows in seen.json, which are then
    // turned into node-link JSON that load can read. Both passes write the same file, so it must
    // be loaded before the next pass.
    const std::string script = std::string(R"(
import json, sys
out = sys.argv[1]
seen = json.load(open(out + "/seen.json"))[")") +
                               peer + R"("]
json.dump({"nodes": [{"id": i, "x": x, "y": y, "label": l} for i, x, y, l in seen], "links": []},
          open(out + "/seen-one.json", "w"))
)";
    runPython(script);
    const GraphDocument back = load("seen-one.json");
    ASSERT_EQ(back.nodes.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(back.nodes[i].id, d.nodes[i].id);
      EXPECT_EQ(back.nodes[i].x, d.nodes[i].x);
      EXPECT_EQ(back.nodes[i].y, d.nodes[i].y);
      EXPECT_EQ(back.nodes[i].label, expected[i]);
    }
  }
}

// One text for each kind of character a writer may not write as it stands.
const std::vector<std::string> characterClasses = {
    std::string("nul\0inside", 10),    "bell\x07 escape\x1b unit\x1f", "delete\x7f padding\xC2\x80",
    "\xEF\xBF\xBE and \xEF\xBF\xBF",   "tab\there\nnext line",         "C:\\ and \\\nnext\\",
    "\\\"quoted\\\" \\\\\"pair\\\\\"",
};

// A text longer than any line of the formats that keep lines short.
const std::string longText = std::string(3000, 'x') + "\xC3\xA9" + std::string(3000, 'y');

// text with each code point for which replaced holds written as U+FFFD.
std::string replacing(const std::string& text, const std::function<bool(char32_t)>& replaced) {
  // text must be well-formed UTF-8, as the length of each sequence is taken from its first byte
  // alone. Zero bytes are ordinary characters here, as the loop goes by the string's size.
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t start = i;
    const auto c = static_cast<unsigned char>(text[i]);
    const std::size_t length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    // The mask strips the length bits from the first byte. For é, the bytes C3 A9, the length is 2
    // and the mask 0x1F, which leaves 3; the loop below makes it 3 * 64 + 0x29 = 0xE9.
    char32_t point = length == 1 ? c : c & (0x3F >> (length - 1));
    // This loop also moves i to the next sequence, which is why the outer one has no step of its
    // own.
    for (i = start + 1; i < start + length; ++i)
      point = point << 6 | (static_cast<unsigned char>(text[i]) & 0x3F);
    out += replaced(point) ? std::string("\xEF\xBF\xBD") : text.substr(start, length);
  }
  return out;
}

bool xmlForbids(char32_t c) {
  // The control characters from U+007F to U+009F are not refused, since XML 1.0 allows them; GML's
  // rule below differs in this.
  return (c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0xFFFE || c == 0xFFFF;
}

// One case per writer: the test writes the same texts with each and takes from here what should
// come back and what should be warned of.
struct EscapeCase {
  // It ends up in the test's name, so it may hold letters, digits and underscores only and must
  // differ between cases.
  std::string name;
  // Its extension chooses both the writer in the test and the reader in the script.
  std::string file;
  // What the format's own readers give back for a label.
  std::function<std::string(const std::string&)> expected;
  // The whole list in order; an empty one means that the writer must not warn.
  std::vector<std::string> warnings;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name on a failure
// instead of the object's bytes.
void PrintTo(const EscapeCase& c, std::ostream* os) {
  *os << c.name;
}

// Runs the format's own reader over file and writes what it read as the
// node-link JSON of the labels (titles and texts for SVG), in file order.
const char* const readLabelsAsPeers = R"(
import json, sys, subprocess
import xml.etree.ElementTree as ET
import networkx as nx
out, name = sys.argv[1], sys.argv[2]
path = out + "/" + name
if name.endswith(".gml"):
    labels = [d["label"] for _, d in nx.read_gml(path, label="id").nodes(data=True)]
elif name.endswith(".graphml"):
    labels = [d["label"] for _, d in nx.read_graphml(path).nodes(data=True)]
elif name.endswith(".json"):
    labels = [n["label"] for n in json.load(open(path))["nodes"]]
elif name.endswith(".svg"):
    subprocess.run(["xmllint", "--noout", path], check=True)
    svg = "{http://www.w3.org/2000/svg}"
    groups = [g for g in ET.parse(path).getroot().iter(svg + "g") if g.get("class", "").startswith("node")]
    labels = [g.find(svg + "title").text for g in groups] + [g.find(svg + "text").text for g in groups]
else:
    subprocess.run(["dot", "-Tcanon", path, "-o", out + "/canon.gv"], check=True)
    labels = None
if labels is not None:
    json.dump({"nodes": [{"id": i, "label": l} for i, l in enumerate(labels)], "links": []},
              open(out + "/labels.json", "w"))
)";

// The fixture supplies the directory and the helpers, the second base the parameter, so the tests
// on it need nothing but GetParam.
class WriterEscapes : public Interoperability, public ::testing::WithParamInterface<EscapeCase> {};

// Every writer's file is read by the format's own tools with each character
// kept, or written as what they read and told once in a warning.
TEST_P(WriterEscapes, PeersReadEveryCharacterOrAWarningTellsOfIt) {
  const EscapeCase& c = GetParam();
  std::vector<std::string> texts = characterClasses;
  // Its é follows 3000 one-byte letters, so breaking the line by counting bytes could separate the
  // letter's two bytes.
  texts.push_back(longText);
  GraphDocument d;
  // The ids are the places in texts, and the results are compared by place, so writers and readers
  // must keep the order.
  for (std::size_t i = 0; i < texts.size(); ++i) {
    DocumentNode& n = d.nodes.emplace_back();
    n.id = std::to_string(i);
    n.numericId = true;
    n.label = texts[i];
    n.x = double(i);
    n.y = 0.0;
  }
  std::vector<std::string> warnings;
  // A picture is written from a Drawing rather than a document, so SVG takes a path of its own.
  // Each text is used as id and as label, which the script reads back from the title and the text
  // element.
  if (c.file.ends_with(".svg")) {
    Drawing drawing;
    for (const DocumentNode& n : d.nodes) {
      drawing.positions.emplace_back(float(*n.x), float(*n.y));
      drawing.ids.push_back(*n.label);
      drawing.labels.push_back(*n.label);
    }
    std::ofstream out(dir / c.file, std::ios::binary);
    PictureOptions look;
    // The script takes a text element from each node's group, so the labels have to be drawn.
    look.labels = true;
    writePicture(out, drawing, PictureFormat::SVG, look, &warnings);
  } else {
    save(d, c.file, &warnings);
  }
  EXPECT_EQ(warnings, c.warnings);
  runPython(readLabelsAsPeers, c.file);
  // For DOT the script has Graphviz rewrite the file as canon.gv, and our reader loads that; for
  // the other formats it writes the labels it read as labels.json.
  const bool dot = c.file.ends_with(".gv");
  const GraphDocument back = load(dot ? "canon.gv" : "labels.json");
  std::vector<std::string> read;
  for (const DocumentNode& n : back.nodes)
    read.push_back(n.label.value_or(""));
  std::vector<std::string> expected;
  for (const std::string& text : texts)
    expected.push_back(c.expected(text));
  // The script lists all titles and then all texts, so the expected list is repeated as a whole: 8
  // texts make 16 entries. The copy is needed because a vector must not be given a range of its
  // own elements to insert.
  if (c.file.ends_with(".svg")) {
    const std::vector<std::string> labels = expected;
    expected.insert(expected.end(), labels.begin(), labels.end());
  }
  ASSERT_EQ(read.size(), expected.size());
  for (std::size_t i = 0; i < read.size(); ++i)
    EXPECT_EQ(read[i], expected[i]) << i;
}

// The counts in the warnings follow from characterClasses. XML lacks six of its characters:
// U+0000, U+0007, U+001B, U+001F, U+FFFE and U+FFFF. GML also loses U+007F and U+0080, which makes
// 8, and SVG holds each text twice, which makes 12. A text added there changes these numbers.
INSTANTIATE_TEST_SUITE_P(
    Writers, WriterEscapes,
    ::testing::Values(
        EscapeCase{"Json", "ours.json", [](const std::string& t) { return t; }, {}},
        EscapeCase{"Gml",
                   "ours.gml",
                   [](const std::string& t) {
                     // The last test finds the two noncharacters that end each plane, as it
                     // ignores the bits above the lowest sixteen: U+FFFE and U+FFFF, but also
                     // U+1FFFE.
                     return replacing(t, [](char32_t c) {
                       return (c < 0x20 && c != '\t' && c != '\n' && c != '\r') ||
                              (c >= 0x7F && c <= 0x9F) || (c & 0xFFFE) == 0xFFFE;
                     });
                   },
                   {"GML's readers cannot hold control characters or noncharacters: 8 of them "
                    "written as U+FFFD"}},
        EscapeCase{"GraphML",
                   "ours.graphml",
                   [](const std::string& t) { return replacing(t, xmlForbids); },
                   {"XML 1.0 cannot hold control characters, U+FFFE or U+FFFF: 6 of them "
                    "written as U+FFFD"}},
        EscapeCase{"Svg",
                   "ours.svg",
                   [](const std::string& t) { return replacing(t, xmlForbids); },
                   {"XML 1.0 cannot hold control characters, U+FFFE or U+FFFF: 12 of them "
                    "written as U+FFFD"}},
        EscapeCase{"Dot",
                   "ours.gv",
                   [](const std::string& t) {
                     // Zero is the one character DOT loses; the other control characters must come
                     // back unchanged.
                     std::string out = replacing(t, [](char32_t c) { return c == 0; });
                     // The first backslash stands before a blank and stays single. The one before
                     // the line end and the one that ends the text, and so meets the closing
                     // quote, are doubled: two of the four in the warning.
                     if (out == "C:\\ and \\\nnext\\") out = "C:\\ and \\\\\nnext\\\\";
                     // The other two are the single backslashes before the quotes around the first
                     // word. Those around the second word are already in pairs and stay as they
                     // are.
                     if (out.starts_with("\\\"quoted")) out = "\\\\\"quoted\\\\\" \\\\\"pair\\\\\"";
                     return out;
                   },
                   {"DOT cannot hold U+0000: 1 of them written as U+FFFD",
                    "DOT reads a lone backslash before a quote or a line end as an escape: 4 "
                    "of them doubled"}}),
    [](const auto& i) { return i.param.name; });

// An id is refused rather than changed, since a changed one may meet
// another.
TEST(Writers, RefuseAnIdTheirFormatCannotHold) {
  // Each message shows the character in escaped form, so it can be printed, and names its code
  // point. The second id is built with its length, as the zero byte would otherwise end it.
  const struct {
    Format format;
    std::string id;
    std::string message;
  } cases[] = {
      {Format::GraphML, "a\x01",
       "cannot write GraphML: node id \"a\\x01\" holds U+0001, which XML 1.0 cannot hold"},
      {Format::DOT, std::string("a\0b", 3),
       "cannot write DOT: node id \"a\\x00b\" holds U+0000, which DOT cannot hold"},
  };
  for (const auto& c : cases) {
    GraphDocument d;
    DocumentNode& n = d.nodes.emplace_back();
    n.id = c.id;
    std::ostringstream out;
    // Reaching the line after the call means that nothing was thrown, which is recorded as a
    // failure. An exception of another type leaves the test body and fails the test through
    // GoogleTest.
    try {
      writeDocument(out, d, c.format);
      ADD_FAILURE() << c.message;
    } catch (const std::invalid_argument& e) {
      EXPECT_EQ(e.what(), c.message);
    }
  }
}

} // namespace
} // namespace vmr::io
