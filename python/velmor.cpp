// The Python module velmor: the barycentric (Tutte) layout and the report on
// a drawing, for networkx graphs and for NumPy arrays.
//
//   pos = velmor.tutte_layout(G, pos=nx.planar_layout(G))
//
// A graph is turned into flat arrays first (nodes as indices in G's order,
// edges in the order G.edges() gives them, so that the layout sees the graph
// as a file networkx writes), then into the graph store, laid out with the
// GIL released, and read back.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>
#include <numeric>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include <sys/resource.h>

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <velmor/BooleanProperty.h>
#include <velmor/ExactSolvers.h>
#include <velmor/Graph.h>
#include <velmor/LayoutProperty.h>
#include <velmor/NodePositions.h>
#include <velmor/OuterContour.h>
#include <velmor/PluginProgress.h>
#include <velmor/SizeProperty.h>
#include <velmor/TutteLayout.h>

#include <velmor/drawing/DrawingReport.h>
#include <velmor/drawing/PlanarDrawing.h>
#include <velmor/io/DrawingMarks.h>
#include <velmor/io/HtmlPage.h>
#include <velmor/io/OutputFile.h>
#include <velmor/io/Picture.h>
#include <velmor/mesh/MeshFiles.h>
#include <velmor/mesh/Parameterization.h>
#include <velmor/mesh/ParameterizationNames.h>

namespace py = pybind11;

namespace {

using Edges = std::vector<std::pair<unsigned int, unsigned int>>;

// A graph as the layout takes it: nodes 0 to nodes - 1.
struct FlatGraph {
  std::size_t nodes = 0;
  // Edge i owns weights[2 * i] and weights[2 * i + 1] when weights is filled. An empty weights
  // means that every edge weighs 1 from both ends.
  Edges edges;
  // Per edge: the weight seen from its source, then from its target.
  std::vector<float> weights;
  // x and y per node; empty: a planar drawing is made.
  std::vector<double> positions;
  // Whether fixed marks the fixed nodes, one per node; else the outer
  // contour is fixed.
  bool fixedGiven = false;
  // Read only when fixedGiven is set. addFixed and flatArrays size it to nodes and fill it with 0
  // before they mark anything.
  std::vector<char> fixed;
};

// The layout's options once choiceOf has refused unknown words and pairs that contradict each
// other. The entry points copy complete in afterwards, as it conflicts with none of the others.
struct Choice {
  vmr::Border border = vmr::Border::KEEP;
  vmr::Spacing spacing = vmr::Spacing::EVEN;
  vmr::Solver solver = vmr::Solver::AUTO;
  vmr::ExactSolver exactSolver = vmr::ExactSolver::AUTO;
  unsigned int threads = 0;
  bool complete = true;
};

// Between phases, so that Ctrl-C stops a long run.
void checkSignals() {
  // PyErr_CheckSignals runs the pending Python handlers, so the GIL must be held here. When it
  // returns non-zero the handler's exception is already set, and error_already_set carries it out
  // to the caller.
  if (PyErr_CheckSignals() != 0) throw py::error_already_set();
}

// Turns the keyword strings into options, then refuses pairs that contradict each other. It needs
// no graph, so a misspelt word fails before anything is converted. fixedGiven and positionsGiven
// tell just whether those arguments were passed, not whether their contents are good.
Choice choiceOf(const std::string& border, const std::string& spacing, const std::string& method,
                const std::optional<int>& threads, bool fixedGiven, bool positionsGiven) {
  Choice c;
  if (border == "circle")
    c.border = vmr::Border::CIRCLE;
  else if (border != "keep")
    throw py::value_error("border is \"keep\" or \"circle\", not \"" + border + "\"");
  if (spacing == "length")
    c.spacing = vmr::Spacing::LENGTH;
  else if (spacing != "even")
    throw py::value_error("spacing is \"even\" or \"length\", not \"" + spacing + "\"");
  if (c.spacing == vmr::Spacing::LENGTH && c.border != vmr::Border::CIRCLE)
    throw py::value_error("spacing=\"length\" spaces the contour's nodes on their circles: it "
                          "works with border=\"circle\"");
  if (method == "sweeps") {
    c.solver = vmr::Solver::SWEEPS;
  } else if (vmr::exactSolverNamed(method, c.exactSolver)) {
    // The exact plug-in's solvers, as its "solver" parameter names them;
    // "auto" is the layout's own choice, the sweeps included.
    if (method != "auto") c.solver = vmr::Solver::DIRECT;
  } else {
    throw py::value_error("method is \"sweeps\", " + vmr::exactSolverChoices() + ", not \"" +
                          method + "\"");
  }
  // None and 0 come to the same, as c.threads starts at 0. The sign is tested before the
  // conversion, which would turn -1 into the largest unsigned int.
  if (threads) {
    if (*threads < 0) throw py::value_error("threads is 0 (the default) or more");
    c.threads = unsigned(*threads);
  }
  if (fixedGiven && c.border == vmr::Border::CIRCLE)
    throw py::value_error("border=\"circle\" places the contour's nodes; with fixed the given "
                          "nodes stay where they are");
  // Together with the test before it, this leaves fixed usable only along with pos: fixed rules
  // out the circle, and without pos nothing but the circle is allowed.
  if (!positionsGiven && c.border != vmr::Border::CIRCLE)
    throw py::value_error("without pos, a planar drawing is made and its contour is rarely "
                          "convex: give pos, or ask for border=\"circle\"");
  return c;
}

// The tool's message on a node it cannot place, with the remedy the module
// offers.
std::string withRemedy(const std::string& problem) {
  return problem + "; give every node x and y, or start from a planar drawing with pos=None and "
                   "border=\"circle\"";
}

// Gives g positions when the caller gave none. An empty result means that the graph is not planar
// and ends the call; otherwise node i's point goes to positions[2 * i] and positions[2 * i + 1],
// the order in which Stored and draw read them.
void fillPlanarDrawing(FlatGraph& g) {
  const auto drawing = vmr::planarStraightLineDrawing(unsigned(g.nodes), g.edges);
  if (!drawing)
    throw py::value_error("the graph is not planar: pos=None cannot draw it without crossings");
  g.positions.resize(2 * g.nodes);
  for (std::size_t i = 0; i < g.nodes; ++i) {
    g.positions[2 * i] = (*drawing)[i].x();
    g.positions[2 * i + 1] = (*drawing)[i].y();
  }
}

// The graph store and its properties for a flat graph.
struct Stored {
  // x and y per node, in double precision.
  vmr::NodePositions positionsOf(const std::vector<double>& xy) const {
    // Goes through nodes in flat order, so xy must hold two values for each of them. The
    // constructor uses it for the drawing itself, and report uses it again for the drawing a
    // layout started from.
    vmr::NodePositions positions(graph.get());
    for (std::size_t i = 0; i < nodes.size(); ++i)
      positions[nodes[i]] = vmr::Vec2d(xy[2 * i], xy[2 * i + 1]);
    return positions;
  }

  // The place of each node in the flat graph, by id.
  std::vector<std::size_t> indexById() const {
    std::vector<std::size_t> index;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
      // Sized by the highest id met rather than by the number of nodes, so that the table holds
      // even if ids have gaps. An id that belongs to none of the nodes would read 0, so look up
      // only nodes of this store.
      if (nodes[i].id >= index.size()) index.resize(nodes[i].id + 1);
      index[nodes[i].id] = i;
    }
    return index;
  }

  // Declared ahead of the properties made for it. Members are destroyed in reverse order, so the
  // properties go first and the graph last; moving this line down would turn that round.
  std::unique_ptr<vmr::Graph> graph;
  std::vector<vmr::node> nodes;
  // The drawing in double precision, and rounded to floats for the edge
  // orders and the outer contour, which the graph store's layout sets.
  vmr::NodePositions start;
  std::unique_ptr<vmr::LayoutProperty> initial;
  std::unique_ptr<vmr::BooleanProperty> fixed;
  std::unique_ptr<vmr::SizeProperty> weights;

  // Adds the nodes in index order and then the edges in the flat graph's order; nodes is the link
  // from an index to the store's node. g.positions must already be filled, which is why layOut
  // makes a planar drawing, where one is needed, before it builds this.
  explicit Stored(const FlatGraph& g) : graph(vmr::newGraph()) {
    nodes.reserve(g.nodes);
    for (std::size_t i = 0; i < g.nodes; ++i)
      nodes.push_back(graph->addNode());
    initial = std::make_unique<vmr::LayoutProperty>(graph.get());
    fixed = std::make_unique<vmr::BooleanProperty>(graph.get());
    weights = std::make_unique<vmr::SizeProperty>(graph.get());
    // The weight seen from source and target, which stays in force for the whole graph when
    // g.weights is empty.
    weights->setAllEdgeValue(vmr::Size(1, 1, 0));
    for (std::size_t i = 0; i < g.edges.size(); ++i) {
      const vmr::edge e = graph->addEdge(nodes[g.edges[i].first], nodes[g.edges[i].second]);
      if (!g.weights.empty())
        weights->setEdgeValue(e, vmr::Size(g.weights[2 * i], g.weights[2 * i + 1], 0));
    }
    start = positionsOf(g.positions);
    start.writeInto(graph.get(), *initial);
    // Without given nodes nothing is marked here: the property goes to the layout or to
    // outerContour as it is and is read back after them.
    if (g.fixedGiven)
      for (std::size_t i = 0; i < g.nodes; ++i)
        fixed->setNodeValue(nodes[i], g.fixed[i] != 0);
  }
};

// Told of the layout's phases, it stops the layout when Ctrl-C was pressed
// meanwhile; the KeyboardInterrupt is then left set for the caller to raise.
class InterruptingProgress : public vmr::PluginProgress {
public:
  // The layout calls this while layOut has the GIL released, so the GIL is taken for the check
  // alone and given back at the end of the block. Testing the state first skips the check once the
  // layout has been told to stop. The returned state is what tells the layout to go on or to end.
  vmr::ProgressState progress(int, int) override {
    // Only the calling thread may take the GIL back.
    if (std::this_thread::get_id() == caller && state() == vmr::VMR_CONTINUE) {
      const py::gil_scoped_acquire held;
      if (PyErr_CheckSignals() != 0) {
        interrupted = true;
        stop();
      }
    }
    return state();
  }
  // Read by layOut once it holds the GIL again. It tells a Ctrl-C, whose exception is still
  // pending, from a layout that failed for a reason of its own.
  bool interrupted = false;

private:
  // Taken when the object is built, so it has to be built on the thread that calls the layout.
  // Calls from worker threads just read the state.
  std::thread::id caller = std::this_thread::get_id();
};

// velmor.LayoutWarning, which the module holds.
PyObject* layoutWarning = nullptr;

// PyErr_WarnEx returns non-zero when a warning filter turns the warning into an exception, which
// must then travel on like any other. So a call to this can throw, and it needs the GIL. The level
// of 1 reports the warning at the Python line being executed.
void warn(const std::string& message) {
  if (PyErr_WarnEx(layoutWarning, message.c_str(), 1) != 0) throw py::error_already_set();
}

// The two tests are independent, so one contour can bring two warnings. If a filter makes an error
// of the first, the second is not reached.
void warnOfContour(const vmr::ContourProblems& contour) {
  if (contour.coincidingNeighbours > 0)
    warn(contour.coincidingInWords() + "; give them distinct positions, or start from a planar "
                                       "drawing with pos=None and border=\"circle\"");
  if (contour.inconsistentOrders + contour.missingEdges > 0) warn(contour.unfollowedInWords());
}

// Farther from the solution than the sweeps' tolerance, where sweeps that
// ran out stopped shows; a direct solve is off by its rounding only.
void warnOfDistance(const vmr::TutteLayoutOutcome& outcome, double tolerance) {
  // Silent without an estimate, at or below the tolerance, and for a NaN distance, for which the
  // negated comparison holds as well.
  if (!outcome.distance || !(*outcome.distance > tolerance)) return;
  warn(vmr::sweepsDistanceInWords(*outcome.distance) + "; use method=\"auto\"");
}

// A layout: x and y per node, the fixed nodes, the contour's nodes by
// component (indices into the flat graph), and what the layout did.
struct Laid {
  py::array_t<double> positions;
  // In increasing order, as layOut fills it while it goes through the nodes. Like the borders, it
  // holds indices that the caller turns into its own names.
  std::vector<std::size_t> fixed;
  std::vector<std::vector<std::size_t>> borders;
  vmr::TutteLayoutOutcome outcome;
};

// Lays out g, warning of what the contour walk met and of sweeps stopped
// far from the solution.
Laid layOut(FlatGraph& g, const Choice& c) {
  // Given nodes without a single mark are refused before the store is built. An empty list and an
  // all-false mask both end here. The search for 1 relies on the marks being exactly 0 or 1, which
  // is what addFixed and flatArrays write.
  if (g.fixedGiven && std::find(g.fixed.begin(), g.fixed.end(), 1) == g.fixed.end())
    throw py::value_error(
        "no node is marked fixed; fixed names the nodes that stay where they are");
  if (g.positions.empty()) fillPlanarDrawing(g);
  checkSignals();
  Stored s(g);
  vmr::NodePositions result(s.graph.get());
  vmr::TutteLayoutOptions options;
  options.fixedNodes = !g.fixedGiven ? vmr::FixedNodes::OUTER_CONTOUR : vmr::FixedNodes::GIVEN;
  options.border = c.border;
  options.spacing = c.spacing;
  options.solver = c.solver;
  options.exactSolver = c.exactSolver;
  // The plug-in's own rule, so that "sweeps" draws what "Barycenter" draws.
  options.sweepsStop = vmr::SweepsStop::STILL;
  options.threads = c.threads;
  options.complete = c.complete;
  options.name = c.solver == vmr::Solver::DIRECT   ? "Barycenter (exact)"
                 : c.solver == vmr::Solver::SWEEPS ? "Barycenter"
                                                   : "Tutte layout";
  // The contour is that of the drawing the caller gave, whatever the edge
  // order of the store.
  options.edgeOrders = vmr::EdgeOrders::DRAWING;
  checkSignals();
  vmr::TutteLayoutOutcome outcome;
  InterruptingProgress progress;
  {
    // Other Python threads can run during the solve. Nothing in this block may touch a Python
    // object; InterruptingProgress takes the GIL back for its own check.
    py::gil_scoped_release released;
    outcome = vmr::tutteLayout(s.graph.get(), s.start, s.fixed.get(), s.weights.get(), result,
                               options, &progress);
  }
  // Tested before done: a layout stopped by Ctrl-C may also count as failed, and a ValueError
  // would then hide the pending KeyboardInterrupt.
  if (progress.interrupted) throw py::error_already_set();
  if (!outcome.done) {
    const std::string message = options.name + ": " + outcome.error;
    if (!outcome.outOfMemory) throw py::value_error(message);
    // Set by hand and thrown as the pending error, so that a Python caller can tell running out of
    // memory from a layout that refused its input, which is a ValueError.
    PyErr_SetString(PyExc_MemoryError, message.c_str());
    throw py::error_already_set();
  }
  // Warnings need the GIL, so they wait until the solve is over. A filter can make either of them
  // an exception, in which case no result is built.
  warnOfContour(outcome.contour);
  warnOfDistance(outcome, options.tolerance);
  checkSignals();
  // Row i is node i of the flat graph, whatever id the store gave it, so callers can pair rows
  // with their own nodes by position.
  Laid laid{py::array_t<double>({py::ssize_t(g.nodes), py::ssize_t(2)}), {}, {}, outcome};
  auto out = laid.positions.mutable_unchecked<2>();
  for (std::size_t i = 0; i < g.nodes; ++i) {
    const vmr::Vec2d& p = result[s.nodes[i]];
    out(py::ssize_t(i), 0) = p.x();
    out(py::ssize_t(i), 1) = p.y();
    // Read from the store rather than from g.fixed, which is empty when the layout fixed the outer
    // contour by itself.
    if (s.fixed->getNodeValue(s.nodes[i])) laid.fixed.push_back(i);
  }
  // The borders come back as the store's nodes, while callers know indices into the flat graph.
  // The order within a border is kept, since it is the order along the contour.
  const std::vector<std::size_t> index = s.indexById();
  for (const std::vector<vmr::node>& border : outcome.borders) {
    laid.borders.emplace_back();
    for (const vmr::node n : border)
      laid.borders.back().push_back(index[n.id]);
  }
  return laid;
}

// ---- networkx graphs ----

// Borrowed references into a networkx graph's own dictionaries.
struct NetworkxGraph {
  // G's own _adj, not a copy: node to neighbour to the edge's data. In a directed graph a node
  // lists the arcs that leave it.
  py::dict adjacency;
  bool directed = false;
  bool multigraph = false;
  py::list nodes;
  // node -> index, in G's node order; left empty when the nodes are the
  // integers 0 to N - 1 in order, each its own index.
  py::dict index;
  // Stays true for a graph without nodes. While it holds, index is empty and must not be asked;
  // indexOf tests it first.
  bool numbered = true;
};

NetworkxGraph networkxGraph(const py::object& G) {
  // G is known by its attributes and not by its type, so networkx is not imported here and its
  // subclasses pass.
  if (!py::hasattr(G, "_adj") || !py::hasattr(G, "is_directed"))
    throw py::type_error("G is a networkx graph");
  NetworkxGraph n;
  n.adjacency = G.attr("_adj").cast<py::dict>();
  n.directed = G.attr("is_directed")().cast<bool>();
  n.multigraph = G.attr("is_multigraph")().cast<bool>();
  n.nodes = py::list(n.adjacency);
  for (std::size_t i = 0; i < n.nodes.size() && n.numbered; ++i) {
    PyObject* node = n.nodes[i].ptr();
    // Exact ints only: True equals 1 in Python, yet a bool among the nodes sends the graph through
    // the dictionary. Nodes 0, 1, 2 count as numbered; 0, 2, 1 stop the loop at the second node.
    n.numbered = PyLong_CheckExact(node) && PyLong_AsSsize_t(node) == Py_ssize_t(i);
  }
  // An integer too large for Py_ssize_t leaves an OverflowError set, which here just means that
  // the nodes are not numbered. Left pending, it would surface at some unrelated Python call.
  PyErr_Clear();
  if (!n.numbered)
    for (std::size_t i = 0; i < n.nodes.size(); ++i)
      n.index[n.nodes[i]] = py::int_(i);
  return n;
}

std::string nodeName(PyObject* node) {
  // Runs the node's own __str__, which can be the caller's code and can throw.
  return py::str(py::handle(node)).cast<std::string>();
}

// read(), with a value of the wrong kind (not a number, too short) turned
// into a ValueError that says whose it is.
template <typename Read, typename Message> auto asValue(Read read, Message message) {
  try {
    return read();
  } catch (py::error_already_set& e) {
    // These four are what a value of the wrong kind gives; anything else, such as a
    // KeyboardInterrupt or a MemoryError, passes unchanged. message is called only here, so the
    // loops that use this do not build a name for each good value.
    if (e.matches(PyExc_TypeError) || e.matches(PyExc_IndexError) || e.matches(PyExc_ValueError) ||
        e.matches(PyExc_OverflowError))
      throw py::value_error(message());
    throw;
  }
}

// SIZE_MAX for an object that is not a node of the graph.
std::size_t indexOf(const NetworkxGraph& n, PyObject* node) {
  if (n.numbered) {
    if (!PyLong_CheckExact(node)) return SIZE_MAX;
    const Py_ssize_t i = PyLong_AsSsize_t(node);
    // -1 is both a value and the sign of an error. With an error set, the integer was too large to
    // be a node: the error is cleared and the object reported as not found. A plain -1 falls to
    // the range test below.
    if (i == -1 && PyErr_Occurred()) {
      PyErr_Clear();
      return SIZE_MAX;
    }
    return i >= 0 && std::size_t(i) < n.nodes.size() ? std::size_t(i) : SIZE_MAX;
  }
  PyObject* i = PyDict_GetItemWithError(n.index.ptr(), node);
  if (i == nullptr) {
    // Null without an error means that the object is absent. With one, the lookup itself failed,
    // as when the object cannot be hashed (a list inside fixed), and that error is raised as it
    // is.
    if (PyErr_Occurred()) throw py::error_already_set();
    return SIZE_MAX;
  }
  return PyLong_AsSize_t(i);
}

// An edge attribute as a number, or fallback when the edge has none.
double attribute(PyObject* data, PyObject* key, double fallback) {
  if (key == nullptr) return fallback;
  PyObject* value = PyDict_GetItemWithError(data, key);
  if (value == nullptr) {
    if (PyErr_Occurred()) throw py::error_already_set();
    return fallback;
  }
  // Takes whatever float() would take from a number, NumPy scalars and plain ints included. As -1
  // is also the sign of failure, the error state decides on the next line whether it was the
  // edge's own value.
  const double d = PyFloat_AsDouble(value);
  if (d == -1 && PyErr_Occurred()) throw py::error_already_set();
  return d;
}

// The weight names: weight itself, then the per-direction ones the file
// formats call source_weight and target_weight.
struct WeightKeys {
  // source and target are None, and unread, when weight is None. Otherwise flatGraph makes them
  // from its name: "cost" gives source_cost and target_cost.
  py::object weight, source, target;
};

// Walks the adjacency with PyDict_Next, which hands out borrowed references and needs the
// dictionaries to keep their size meanwhile. u counts along with the walk and is the node's index,
// because n.nodes was listed from the same dictionary. Edges so come out by source, then by
// neighbour.
void addEdges(const NetworkxGraph& n, const WeightKeys& keys, FlatGraph& g) {
  PyObject* node;
  PyObject* neighbours;
  Py_ssize_t at = 0;
  const bool weights = !keys.weight.is_none();
  // Edges that all weigh 1 leave the store's weights as they are.
  bool weighed = false;
  for (unsigned int u = 0; PyDict_Next(n.adjacency.ptr(), &at, &node, &neighbours); ++u) {
    PyObject* neighbour;
    PyObject* data;
    Py_ssize_t next = 0;
    while (PyDict_Next(neighbours, &next, &neighbour, &data)) {
      // With the undirected edges 0-1 and 1-2, node 1 lists both 0 and 2: 0 is dropped there,
      // having been taken from node 0, and 2 is kept. A loop has v == u, is listed once and passes
      // the test.
      const auto v = unsigned(indexOf(n, neighbour));
      // An undirected edge is listed from both ends; G.edges() takes it
      // from the end met first.
      if (!n.directed && v < u) continue;
      const auto edgeName = [&] {
        return "edge (\"" + nodeName(node) + "\", \"" + nodeName(neighbour) + "\")";
      };
      // Called once per edge, parallel ones included. When weights are read, two values follow
      // each edge, which keeps edge i at weights[2 * i]; a throw in between abandons the whole
      // conversion.
      const auto add = [&](PyObject* attributes) {
        g.edges.emplace_back(u, v);
        if (!weights) return;
        // A per-direction attribute wins over the plain weight, and that over 1. An edge with
        // weight 2 and target_weight 5 gives source 2 and target 5; one with neither gives 1 and
        // 1.
        const auto [source, target] = asValue(
            [&] {
              const double w = attribute(attributes, keys.weight.ptr(), 1.0);
              return std::pair{attribute(attributes, keys.source.ptr(), w),
                               attribute(attributes, keys.target.ptr(), w)};
            },
            [&] { return edgeName() + " has a weight that is not a number"; });
        // Both sides are tested, as each may come from an attribute of its own; the message shows
        // the value that was refused.
        for (const double side : {source, target})
          if (!vmr::usableWeight(side)) throw py::value_error(vmr::weightProblem(edgeName(), side));
        weighed = weighed || source != 1 || target != 1;
        g.weights.push_back(float(source));
        g.weights.push_back(float(target));
      };
      if (!n.multigraph) {
        add(data);
        continue;
      }
      // In a multigraph data maps edge keys to attribute dictionaries, so two parallel edges
      // become two entries of g.edges with weights of their own. The key itself is not used.
      PyObject* key;
      PyObject* attributes;
      Py_ssize_t parallel = 0;
      while (PyDict_Next(data, &parallel, &key, &attributes))
        add(attributes);
    }
  }
  // If all the weights were 1, the list is dropped and the store's default stands for them. With
  // weights not asked for it is empty already.
  if (!weighed) g.weights.clear();
}

double number(PyObject* c) {
  // -1 is a valid coordinate as well as the sign of failure, hence the second test. A failure
  // leaves as Python's own error, which asValue words anew around the call.
  const double d = PyFloat_AsDouble(c);
  if (d == -1 && PyErr_Occurred()) throw py::error_already_set();
  return d;
}

// x and y of a position: a tuple, a NumPy row (what networkx's layouts
// give), or any sequence.
std::pair<double, double> coordinates(PyObject* position) {
  // The usual case, read without creating any object. Values past the second are ignored, here and
  // below. A tuple that is too short falls through to the sequence path, whose IndexError asValue
  // turns into a message that names the node.
  if (PyTuple_Check(position) && PyTuple_GET_SIZE(position) >= 2)
    return {number(PyTuple_GET_ITEM(position, 0)), number(PyTuple_GET_ITEM(position, 1))};
  if (py::isinstance<py::array>(position)) {
    const auto* a = py::detail::array_proxy(position);
    const auto* type = py::detail::array_descriptor_proxy(a->descr);
    // The bytes can be copied as they are only from a one-dimensional row of doubles that is not
    // big-endian. Other types and byte orders go through the item access below, where Python does
    // the conversion.
    if (a->nd == 1 && a->dimensions[0] >= 2 &&
        type->type_num == py::detail::npy_api::constants::NPY_DOUBLE_ && type->byteorder != '>') {
      std::pair<double, double> xy;
      std::memcpy(&xy.first, a->data, sizeof(double));
      // strides[0] is the distance in bytes from x to y, which need not be 8: in a row of a
      // column-major array it is the length of a whole column. memcpy also asks for no alignment.
      std::memcpy(&xy.second, a->data + a->strides[0], sizeof(double));
      return xy;
    }
  }
  const auto item = [&](Py_ssize_t i) {
    // PySequence_GetItem returns a new reference, which reinterpret_steal takes over, so it is
    // released even when number throws.
    const py::object c = py::reinterpret_steal<py::object>(PySequence_GetItem(position, i));
    if (!c) throw py::error_already_set();
    return number(c.ptr());
  };
  return {item(0), item(1)};
}

// Goes through the graph's nodes and looks each one up, so entries of pos for other objects are
// not looked at. g.nodes must be set before the call and nothing else need be: report calls it on
// an otherwise empty graph to read a second drawing.
void addPositions(const NetworkxGraph& n, const py::dict& pos, FlatGraph& g) {
  g.positions.resize(2 * g.nodes);
  for (std::size_t i = 0; i < g.nodes; ++i) {
    PyObject* node = n.nodes[i].ptr();
    PyObject* position = PyDict_GetItemWithError(pos.ptr(), node);
    if (position == nullptr) {
      if (PyErr_Occurred()) throw py::error_already_set();
      throw py::value_error(withRemedy(vmr::positionProblem(nodeName(node))));
    }
    // NaN stands for both coordinates in the message when the value could not be read as two
    // numbers. Those that were read but cannot be used are shown as they are, by the test below.
    const auto [x, y] =
        asValue([&] { return coordinates(position); },
                [&] { return withRemedy(vmr::positionProblem(nodeName(node), NAN, NAN)); });
    if (!vmr::usableStart(x, y))
      throw py::value_error(withRemedy(vmr::positionProblem(nodeName(node), x, y)));
    g.positions[2 * i] = x;
    g.positions[2 * i + 1] = y;
  }
}

// Sets fixedGiven even for an empty iterable: that means no fixed node, not the outer contour,
// which None asks for. A node named twice is marked once.
void addFixed(const NetworkxGraph& n, const py::iterable& fixed, FlatGraph& g) {
  g.fixedGiven = true;
  g.fixed.assign(g.nodes, 0);
  for (const py::handle node : fixed) {
    const std::size_t i = indexOf(n, node.ptr());
    if (i == SIZE_MAX)
      throw py::value_error("node \"" + nodeName(node.ptr()) + "\" in fixed is not in the graph");
    g.fixed[i] = 1;
  }
}

FlatGraph flatGraph(const NetworkxGraph& n, const py::object& pos, const py::object& fixed,
                    const py::object& weight) {
  FlatGraph g;
  g.nodes = n.nodes.size();
  WeightKeys keys{weight, py::none(), py::none()};
  // The attribute is looked up by the object given, and only the two derived names go through
  // str().
  if (!weight.is_none()) {
    const std::string name = py::str(weight).cast<std::string>();
    keys.source = py::str("source_" + name);
    keys.target = py::str("target_" + name);
  }
  // positions stays empty for pos=None, which is the sign by which layOut makes a planar drawing;
  // an absent fixed likewise leaves fixedGiven false.
  addEdges(n, keys, g);
  if (!pos.is_none()) addPositions(n, pos.cast<py::dict>(), g);
  if (!fixed.is_none()) addFixed(n, fixed.cast<py::iterable>(), g);
  return g;
}

// {node: array([x, y])}, rows of one array.
py::dict positionsByNode(const py::list& nodes, const py::array_t<double>& positions) {
  const py::module_ builtins = py::module_::import("builtins");
  // Iterating a two-dimensional array gives a view per row, so the values share one block of
  // memory and keep it alive. The order is that of nodes, so the dictionary lists them as G does.
  return builtins.attr("dict")(builtins.attr("zip")(nodes, positions));
}

// Where rescaling puts the drawing: its mean at center, its largest absolute
// coordinate from there scale; either may be left as it is.
struct Rescaling {
  std::optional<double> scale;
  // Empty means that the drawing stays where it is, as rescale tests this first. rescalingOf
  // therefore fills in (0, 0) when a scale comes without a center.
  std::optional<std::pair<double, double>> center;
};

Rescaling rescalingOf(const std::optional<double>& scale, const py::object& center) {
  Rescaling r{scale, std::nullopt};
  // Written as a negated test so that NaN is refused along with zero, negative and infinite
  // scales.
  if (scale && !(*scale > 0 && std::isfinite(*scale)))
    throw py::value_error("scale is a positive number");
  if (!center.is_none())
    r.center = asValue([&] { return coordinates(center.ptr()); },
                       [] { return std::string("center is a pair of numbers (x, y)"); });
  else if (scale)
    r.center = std::pair{0.0, 0.0};
  return r;
}

// As networkx's rescale_layout, then moved to the center.
void rescale(py::array_t<double>& positions, const Rescaling& r) {
  // Also the way out when neither scale nor center was given, so that the layout's positions are
  // returned unrounded by a shift.
  if (!r.center) return;
  auto p = positions.mutable_unchecked<2>();
  const py::ssize_t count = p.shape(0);
  double mx = 0, my = 0;
  for (py::ssize_t i = 0; i < count; ++i) {
    mx += p(i, 0);
    my += p(i, 1);
  }
  // Without nodes the division would be 0 / 0.
  mx = count > 0 ? mx / double(count) : 0;
  my = count > 0 ? my / double(count) : 0;
  double largest = 0;
  for (py::ssize_t i = 0; i < count; ++i)
    largest = std::max({largest, std::abs(p(i, 0) - mx), std::abs(p(i, 1) - my)});
  // With no scale, or with all nodes on one spot, the drawing is just moved. Otherwise (0, 0) and
  // (4, 2) with scale 1 have mean (2, 1) and largest 2, so the factor is 0.5 and they go to (-1,
  // -0.5) and (1, 0.5) around a center of (0, 0).
  const double factor = r.scale && largest > 0 ? *r.scale / largest : 1;
  for (py::ssize_t i = 0; i < count; ++i) {
    p(i, 0) = (p(i, 0) - mx) * factor + r.center->first;
    p(i, 1) = (p(i, 1) - my) * factor + r.center->second;
  }
}

// What return_info gives beside the positions, the nodes as G names them.
py::dict infoOf(const py::list& nodes, const Laid& laid) {
  // Appends G's own node objects, so that the entries can be used as keys into the positions
  // returned beside them.
  const auto named = [&](const std::vector<std::size_t>& indices) {
    py::list out;
    for (const std::size_t i : indices)
      out.append(nodes[i]);
    return out;
  };
  py::list borders;
  for (const std::vector<std::size_t>& border : laid.borders)
    borders.append(named(border));
  const vmr::TutteLayoutOutcome& o = laid.outcome;
  py::dict completion;
  completion["components"] = o.completion.components;
  completion["faces"] = o.completion.faces;
  completion["nodes"] = o.completion.nodes;
  completion["edges"] = o.completion.edges;
  py::dict info;
  info["fixed"] = named(laid.fixed);
  info["borders"] = borders;
  info["method"] = vmr::methodName(o.method);
  info["sweeps"] = o.sweeps;
  info["distance"] = o.distance ? py::object(py::float_(*o.distance)) : py::none();
  info["completion"] = completion;
  return info;
}

py::object tutteLayout(const py::object& G, const py::object& pos, const py::object& fixed,
                       const py::object& weight, const std::string& border,
                       const std::string& method, const std::optional<int>& threads,
                       const std::optional<double>& scale, const py::object& center,
                       bool returnInfo, const std::string& spacing, bool complete) {
  // Keywords, scale and center are checked before the graph is touched, so a bad option costs no
  // conversion of a large graph. Past this point g, n and laid share one node order, which is what
  // lets the result be named at the end.
  Choice c = choiceOf(border, spacing, method, threads, !fixed.is_none(), !pos.is_none());
  c.complete = complete;
  const Rescaling rescaling = rescalingOf(scale, center);
  const NetworkxGraph n = networkxGraph(G);
  FlatGraph g = flatGraph(n, pos, fixed, weight);
  checkSignals();
  Laid laid = layOut(g, c);
  // Moves the positions alone. The outcome, its distance included, was taken before this and is
  // reported as the layout gave it.
  rescale(laid.positions, rescaling);
  py::dict positions = positionsByNode(n.nodes, laid.positions);
  if (!returnInfo) return positions;
  return py::make_tuple(positions, infoOf(n.nodes, laid));
}

// ---- NumPy arrays ----

using Indices = py::array_t<long long, py::array::c_style | py::array::forcecast>;
using Reals = py::array_t<double, py::array::c_style | py::array::forcecast>;

// The node indices in given (edges or fixed, named so in messages) as
// integers; an index that is not a whole number, which a cast would round,
// is refused.
Indices indicesOf(const py::object& given, const std::string& what) {
  // ensure gives an empty handle instead of throwing when the object cannot be made an array, so
  // that the message can name the argument.
  const py::array values = py::array::ensure(given);
  if (!values) throw py::type_error(what + " holds node indices, which are integers");
  const char kind = values.dtype().kind();
  // Floats are let in when each is whole, as 3.0 is. This also admits an empty list, which NumPy
  // makes an array of floats. Booleans, strings and objects reach the type error.
  if (kind == 'f') {
    const Reals reals = values.cast<Reals>();
    for (py::ssize_t i = 0; i < reals.size(); ++i)
      if (const double v = reals.data()[i]; !(std::isfinite(v) && v == std::floor(v)))
        throw py::value_error(what + " holds " + py::repr(py::float_(v)).cast<std::string>() +
                              ", which is not a node index: indices are whole numbers");
  } else if (kind != 'i' && kind != 'u') {
    throw py::type_error(what + " holds node indices, which are integers, not " +
                         py::str(values.dtype()).cast<std::string>());
  }
  // Indices is declared with forcecast, which converts without asking. The tests above therefore
  // have to stand before this cast.
  return values.cast<Indices>();
}

FlatGraph flatArrays(const py::object& edgeArray, const py::object& positions,
                     const py::object& fixed, const py::object& weights, std::size_t nodes) {
  const Indices edges = indicesOf(edgeArray, "edges");
  FlatGraph g;
  g.nodes = nodes;
  // A graph without edges needs an array of shape (0, 2): a plain empty list has one dimension and
  // is refused.
  if (edges.ndim() != 2 || edges.shape(1) != 2)
    throw py::value_error("edges is an (E, 2) array of node indices");
  const auto e = edges.unchecked<2>();
  g.edges.reserve(std::size_t(e.shape(0)));
  for (py::ssize_t i = 0; i < e.shape(0); ++i) {
    const long long s = e(i, 0), t = e(i, 1);
    // Negative indices are refused, not counted from the end as NumPy does. The sign is tested
    // before the casts to size_t, in which -1 would become a huge number.
    if (s < 0 || t < 0 || std::size_t(s) >= nodes || std::size_t(t) >= nodes)
      throw py::value_error("edge " + std::to_string(i) +
                            " has an end that is not a node index "
                            "below " +
                            std::to_string(nodes));
    g.edges.emplace_back(unsigned(s), unsigned(t));
  }
  if (!positions.is_none()) {
    const Reals p = positions.cast<Reals>();
    const auto view = p.unchecked<2>();
    // Reals is row-major and contiguous, so the 2 * nodes values from the first on are x0, y0, x1,
    // y1 and so on, the order that positions has. nodeCount has already made sure that there are
    // that many.
    g.positions.assign(view.data(0, 0), view.data(0, 0) + 2 * nodes);
    for (std::size_t i = 0; i < nodes; ++i)
      if (!vmr::usableStart(g.positions[2 * i], g.positions[2 * i + 1]))
        throw py::value_error(withRemedy(
            vmr::positionProblem(std::to_string(i), g.positions[2 * i], g.positions[2 * i + 1])));
  }
  if (!weights.is_none()) {
    const Reals w = weights.cast<Reals>();
    const auto count = std::size_t(e.shape(0));
    if (w.ndim() == 1 && std::size_t(w.shape(0)) == count) {
      // A single weight counts from both ends, so it is written twice: 2 and 3 become 2, 2, 3, 3.
      for (py::ssize_t i = 0; i < w.shape(0); ++i)
        g.weights.insert(g.weights.end(), 2, float(w.at(i)));
    } else if (w.ndim() == 2 && std::size_t(w.shape(0)) == count && w.shape(1) == 2) {
      g.weights.assign(w.data(), w.data() + 2 * count);
    } else {
      throw py::value_error("weights is an (E,) array, or (E, 2) with the weight seen from each "
                            "end");
    }
    // 1 for an (E,) array and 2 for an (E, 2) one, so that flat entry 5 of the latter is named as
    // edge 2. The max avoids dividing by zero when there are no edges, in which case the loop does
    // not run.
    const std::size_t perEdge = std::size_t(w.size()) / std::max<std::size_t>(count, 1);
    for (py::ssize_t i = 0; i < w.size(); ++i)
      if (!vmr::usableWeight(w.data()[i]))
        throw py::value_error(
            vmr::weightProblem("edge " + std::to_string(std::size_t(i) / perEdge), w.data()[i]));
  }
  if (!fixed.is_none()) {
    g.fixedGiven = true;
    g.fixed.assign(nodes, 0);
    // A boolean array marks the nodes rather than listing them.
    if (py::isinstance<py::array>(fixed) && py::array(fixed).dtype().kind() == 'b') {
      const auto mask = fixed.cast<py::array_t<bool, py::array::c_style>>();
      // The copy below reads exactly nodes values, so the length has to agree first. A mask that
      // marks nothing passes here and is refused by layOut.
      if (mask.ndim() != 1 || std::size_t(mask.shape(0)) != nodes)
        throw py::value_error("fixed as booleans has one per node");
      std::copy(mask.data(), mask.data() + nodes, g.fixed.begin());
      return g;
    }
    const Indices f = indicesOf(fixed, "fixed");
    // Read flat, whatever the array's shape, and an index listed twice marks its node once.
    for (py::ssize_t i = 0; i < f.size(); ++i) {
      const long long n = f.data()[i];
      if (n < 0 || std::size_t(n) >= nodes)
        throw py::value_error("node \"" + std::to_string(n) + "\" in fixed is not in the graph");
      g.fixed[std::size_t(n)] = 1;
    }
  }
  return g;
}

std::size_t nodeCount(const py::object& positions, const std::optional<std::size_t>& nodes) {
  if (positions.is_none()) {
    if (!nodes) throw py::value_error("without positions, nodes gives the number of nodes");
    return *nodes;
  }
  const Reals p = positions.cast<Reals>();
  if (p.ndim() != 2 || p.shape(1) != 2)
    throw py::value_error("positions is an (N, 2) array of x and y");
  // nodes may be given along with positions, but then has to agree with them; a difference would
  // mean that edges are checked against the wrong count.
  if (nodes && *nodes != std::size_t(p.shape(0)))
    throw py::value_error("nodes differs from the rows of positions");
  return std::size_t(p.shape(0));
}

py::array_t<double> layoutArrays(const py::object& edges, const py::object& positions,
                                 const py::object& fixed, const py::object& weights,
                                 const std::string& border, const std::string& method,
                                 const std::optional<int>& threads,
                                 const std::optional<std::size_t>& nodes,
                                 const std::string& spacing, bool complete) {
  Choice c = choiceOf(border, spacing, method, threads, !fixed.is_none(), !positions.is_none());
  c.complete = complete;
  // nodeCount runs as an argument, hence before flatArrays, and checks the two columns of
  // positions that flatArrays then reads without bounds checks.
  FlatGraph g = flatArrays(edges, positions, fixed, weights, nodeCount(positions, nodes));
  checkSignals();
  return layOut(g, c).positions;
}

// ---- the report ----

// The report on s's drawing, with the outer contour fixed (and its order as
// the border) unless g gives the fixed nodes, as the layout would fix it.
struct Reported {
  vmr::OuterContour contour;
  vmr::DrawingReport report;
};

// The contour comes first, as the report takes its borders and reads the fixed nodes from the
// property the walk was given. Between the two the GIL is taken back, because warnings and signal
// handlers need it. When g gives the fixed nodes no contour is walked, and the report gets the
// borders of an untouched contour.
Reported reportOn(const FlatGraph& g, Stored& s) {
  Reported r;
  {
    py::gil_scoped_release released;
    if (!g.fixedGiven)
      r.contour = vmr::outerContour(s.graph.get(), s.initial.get(), s.fixed.get(),
                                    vmr::EdgeOrders::DRAWING);
  }
  warnOfContour(r.contour.problems);
  checkSignals();
  // Stays released until the return. r and s hold no Python object, so they can be filled and
  // handed back without the GIL.
  py::gil_scoped_release released;
  r.report = vmr::reportOnDrawing(s.graph.get(), s.start, s.fixed.get(), s.weights.get(),
                                  r.contour.borders);
  return r;
}

// The report's fields, by the tool's names.
py::dict reportFields(const vmr::DrawingReport& r) {
  // Holds plain numbers, booleans and None, as draw also passes this dictionary through json.dumps
  // for the page.
  py::dict out;
  out["crossing_pairs"] = r.crossingPairs;
  out["crossings_counted"] = r.crossingsCounted;
  out["nodes_sharing_a_position"] = r.nodesSharingAPosition;
  out["border_convex"] = r.borderConvex ? py::object(py::bool_(*r.borderConvex)) : py::none();
  out["largest_residual"] = r.largestResidual;
  out["parts_without_fixed_node"] = r.partsWithoutFixedNode;
  out["planar"] = r.planar ? py::object(py::bool_(*r.planar)) : py::none();
  out["connectivity"] = r.connectivity;
  return out;
}

py::dict report(const py::object& G, const py::dict& pos, const py::object& fixed,
                const py::object& weight, const std::optional<py::dict>& start) {
  const NetworkxGraph n = networkxGraph(G);
  FlatGraph g = flatGraph(n, pos, fixed, weight);
  Stored s(g);
  // Carries a second drawing of the same graph: its positions get the same checks as pos, and it
  // needs no edges since s has them.
  FlatGraph started;
  if (start) {
    started.nodes = g.nodes;
    addPositions(n, *start, started);
  }
  const vmr::DrawingReport r = reportOn(g, s).report;
  std::optional<vmr::CrossingCount> startCrossings;
  if (start) {
    py::gil_scoped_release released;
    // The graph of s serves again, with other positions laid over it, so the edges are not stored
    // twice. Fixed nodes and borders play no part in counting.
    startCrossings = vmr::countCrossings(s.graph.get(), s.positionsOf(started.positions));
  }
  py::dict out = reportFields(r);
  // Both keys are there with or without start, so a caller can read them without asking first.
  out["start_crossings"] =
      startCrossings ? py::object(py::int_(startCrossings->pairs)) : py::none();
  out["start_crossings_counted"] =
      startCrossings ? py::object(py::bool_(startCrossings->counted)) : py::none();
  return out;
}

// ---- pictures ----

// The words beside node i: its "label" attribute, else its "name" (as
// igraph names nodes), else the node itself; as velmor-layout chooses them.
std::string caption(const NetworkxGraph& n, const py::dict& attributes, std::size_t i) {
  const py::handle node = n.nodes[i];
  if (attributes.contains(node)) {
    const py::dict data = attributes[node].cast<py::dict>();
    // A key whose value is None counts as absent and the next is tried. An empty string is a value
    // and is used as it is.
    for (const char* key : {"label", "name"})
      if (data.contains(key) && !data[key].is_none()) return py::str(data[key]).cast<std::string>();
  }
  return nodeName(node.ptr());
}

// call's output file failures as the OSError that their errno names
// (PermissionError for a read-only destination), with the file's message.
template <typename Call> auto onOutput(Call call) {
  // call may release the GIL inside itself, as writeMesh's does: leaving it by an exception
  // destroys that guard first, so the handler holds the GIL again when it touches Python.
  try {
    return call();
  } catch (const vmr::io::OutputFileError& e) {
    // A tuple becomes the exception's arguments, and OSError made from an errno and a text turns
    // into the subclass for that errno: EACCES gives PermissionError, ENOENT gives
    // FileNotFoundError.
    PyErr_SetObject(PyExc_OSError, py::make_tuple(e.code(), e.what()).ptr());
    throw py::error_already_set();
  }
}

// What draw writes, by path's extension: a picture, else (none) the
// interactive page.
std::optional<vmr::io::PictureFormat> drawingFormat(const std::string& path) {
  // Only the last extension counts and its case does not: a.svg.PNG is a PNG. The characters pass
  // through unsigned char because tolower is undefined for negative values.
  std::string extension = std::filesystem::path(path).extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  if (extension == ".png") return vmr::io::PictureFormat::PNG;
  if (extension == ".svg") return vmr::io::PictureFormat::SVG;
  // The empty result stands for the page and is no failure; an unknown extension throws instead.
  if (extension == ".html" || extension == ".htm") return std::nullopt;
  throw py::value_error("cannot tell a picture format from the extension of " + path +
                        ": name the file .png, .svg or .html");
}

// The page's columns of node attributes: each key of the nodes' data, in
// the order first met, its values as Python writes them.
std::vector<vmr::io::NodeAttributeColumn> nodeAttributes(const NetworkxGraph& n,
                                                         const py::dict& attributes) {
  // A node without data, or without some key, sets nothing for it. Keys and values both go through
  // str(), so attributes of any type can be shown.
  vmr::io::NodeAttributeTable table(n.nodes.size());
  for (std::size_t i = 0; i < n.nodes.size(); ++i)
    if (attributes.contains(n.nodes[i]))
      for (const auto& [key, value] : attributes[n.nodes[i]].cast<py::dict>())
        table.set(i, py::str(key).cast<std::string>(), py::str(value).cast<std::string>());
  // Passed on as an rvalue, so the table must not be used after this.
  return std::move(table).columns();
}

// What the report found, as marks on d: the stored graph's edges and nodes
// are the flat graph's, in its order.
void markDrawing(vmr::io::Drawing& d, const Stored& s, const Reported& r) {
  const std::vector<std::size_t> byId = s.indexById();
  for (const auto& [e, f] : r.report.crossingEdges)
    d.marks.crossings.emplace_back(std::min(e.id, f.id), std::max(e.id, f.id));
  // The pairs were written lower id first, edges 7 and 3 as (3, 7); sorting them as well makes the
  // list independent of the order in which the report met the crossings.
  std::sort(d.marks.crossings.begin(), d.marks.crossings.end());
  // Complete only if counting ran to its end and the pairs listed are as many as those counted.
  d.marks.crossingsComplete =
      r.report.crossingsCounted && r.report.crossingEdges.size() == r.report.crossingPairs;
  // The grouping is made on the single-precision positions that are drawn, and only once the
  // report has found sharing in the double-precision drawing.
  if (r.report.nodesSharingAPosition > 0)
    d.marks.coincident = vmr::io::nodesSharingSpots(d.positions);
  std::vector<unsigned int> border;
  for (const std::vector<vmr::node>& nodes : r.contour.borders) {
    // One or two nodes enclose no area that could be outlined.
    if (nodes.size() < 3) continue;
    border.clear();
    for (const vmr::node v : nodes)
      border.push_back(unsigned(byId[v.id]));
    d.marks.addBorder(border);
  }
}

void draw(const py::object& G, const py::dict& pos, const std::string& path,
          const py::object& fixed, double size, const std::string& labels, bool marks) {
  const std::optional<vmr::io::PictureFormat> format = drawingFormat(path);
  // Made before the graph is read, so that a destination that cannot be written is refused before
  // the work is done. Nothing takes its place until commit at the end, so an error in between
  // leaves the old file as it was.
  vmr::io::OutputFile out = onOutput([&] { return vmr::io::OutputFile(path); });
  // The negated range refuses NaN as well.
  if (!(size >= 16 && size <= 32767))
    throw py::value_error("size is a number from 16 to 32767, not " + std::to_string(size));
  if (labels != "auto" && labels != "ids" && labels != "none")
    throw py::value_error("labels is \"auto\", \"ids\" or \"none\", not \"" + labels + "\"");
  const NetworkxGraph n = networkxGraph(G);
  // No weight is read: the report made for a picture or a page takes every edge as weighing 1.
  FlatGraph g = flatGraph(n, pos, fixed, py::none());
  Stored s(g);
  const Reported r = reportOn(g, s);
  checkSignals();

  vmr::io::Drawing d;
  d.positions.reserve(g.nodes);
  for (std::size_t i = 0; i < g.nodes; ++i)
    d.positions.emplace_back(vmr::singlePrecision(g.positions[2 * i]),
                             vmr::singlePrecision(g.positions[2 * i + 1]));
  d.edges = g.edges;
  // A networkx graph is directed as a whole, so all of its edges carry arrows or none does.
  d.arrows.assign(d.edges.size(), n.directed);
  const auto byId = s.indexById();
  d.fixed.assign(g.nodes, false);
  for (std::size_t i = 0; i < g.nodes; ++i)
    d.fixed[i] = s.fixed->getNodeValue(s.nodes[i]);
  // Adds the nodes of the contour to those marked in the store; with fixed given no contour was
  // walked. Border nodes are the store's, hence the way back through byId.
  for (const auto& border : r.contour.borders)
    for (const vmr::node v : border)
      d.fixed[byId[v.id]] = true;
  // The page finds every node by its id and label, whatever the graph's
  // size; a picture writes words only where they can be read.
  const py::dict attributes = G.attr("_node").cast<py::dict>();
  // Filled for the page, for a picture small enough to be drawn element by element, and when the
  // ids are the labels. Otherwise the list stays empty, which spares a str() call per node of a
  // large graph.
  if (!format || g.nodes + d.edges.size() <= vmr::io::SVG_ELEMENTS_ONE_BY_ONE || labels == "ids")
    for (std::size_t i = 0; i < g.nodes; ++i)
      d.ids.push_back(nodeName(n.nodes[i].ptr()));
  // With "none", or with "auto" on a picture of too many nodes, d.labels stays empty, which is
  // also what turns look.labels off below.
  if (labels == "ids") {
    d.labels = d.ids;
  } else if (labels == "auto" && (!format || g.nodes <= vmr::io::AUTO_LABELLED_NODES)) {
    for (std::size_t i = 0; i < g.nodes; ++i)
      d.labels.push_back(caption(n, attributes, i));
  }
  if (marks) markDrawing(d, s, r);

  // The whole picture or page is built in memory first, so one that fails or is interrupted writes
  // nothing to the output file.
  std::ostringstream picture;
  if (!format) {
    const std::string report =
        py::module_::import("json").attr("dumps")(reportFields(r.report)).cast<std::string>();
    vmr::io::writeHtmlPage(picture, d,
                           {.title = std::filesystem::path(path).filename().string(),
                            .report = report,
                            .attributes = nodeAttributes(n, attributes)});
  } else {
    vmr::io::PictureOptions look;
    look.size = size;
    look.labels = !d.labels.empty();
    // The GIL stays held: the density image asks on this thread whether
    // Ctrl-C was pressed.
    look.stopAsked = [] { return PyErr_CheckSignals() != 0; };
    // PictureStopped follows from stopAsked answering true. PyErr_CheckSignals has then left its
    // exception set, and that is the one thrown on.
    try {
      vmr::io::writePicture(picture, d, *format, look);
    } catch (const vmr::io::PictureStopped&) {
      throw py::error_already_set();
    }
  }
  onOutput([&] {
    // str() on an rvalue stream can hand over its buffer instead of copying it; picture is not
    // used again.
    out.write(std::move(picture).str());
    out.commit();
  });
}

// ---- meshes ----

using MeshIndex = vmr::mesh::Index;

// V's rows as 3-D points, a 2-D one at z = 0.
std::vector<double> meshPoints(const Reals& V) {
  if (V.ndim() != 2 || (V.shape(1) != 2 && V.shape(1) != 3))
    throw py::value_error("V is an (N, 3) or (N, 2) array of vertex positions");
  const auto v = V.unchecked<2>();
  std::vector<double> points;
  points.reserve(3 * std::size_t(v.shape(0)));
  for (py::ssize_t i = 0; i < v.shape(0); ++i)
    for (py::ssize_t k = 0; k < 3; ++k) {
      // The column is compared with the array's width before v(i, k) is read, since an unchecked
      // view does not test its indices. For a 2-D row, k = 2 so gives 0.
      const double c = k < v.shape(1) ? v(i, k) : 0;
      // Refused here, where the vertex can still be named: a NaN would spread into the lengths and
      // weights computed from it.
      if (!std::isfinite(c))
        throw py::value_error("vertex " + std::to_string(i) +
                              " has a position that is not a finite number");
      points.push_back(c);
    }
  return points;
}

// Appends one face: its corners, then the end of their range. Two triangles push 3 and then 6 to
// faceStart. The mesh's points have to be filled before, as the corners are tested against
// vertexCount.
void addFace(vmr::mesh::Mesh& mesh, const Indices& face, std::size_t f) {
  if (face.ndim() != 1 || face.shape(0) < 3)
    throw py::value_error("face " + std::to_string(f) + " has fewer than 3 corners");
  for (py::ssize_t k = 0; k < face.shape(0); ++k) {
    const long long v = face.data()[k];
    if (v < 0 || std::size_t(v) >= mesh.vertexCount())
      throw py::value_error("face " + std::to_string(f) + " has corner " + std::to_string(v) +
                            ", not a vertex index below " + std::to_string(mesh.vertexCount()));
    mesh.corners.push_back(MeshIndex(v));
  }
  mesh.faceStart.push_back(MeshIndex(mesh.corners.size()));
}

// V and F as a mesh: F an (M, k) array of corners, or a sequence of rows of
// any lengths.
vmr::mesh::Mesh meshOf(const Reals& V, const py::object& F) {
  vmr::mesh::Mesh mesh;
  mesh.points = meshPoints(V);
  // The rows of a two-dimensional array are equally long and are converted in one cast. Anything
  // else, a list of lists or an object array of rows, is walked as an iterable and cast row by
  // row, so that polygons of different lengths can be mixed.
  if (py::isinstance<py::array>(F) && py::array(F).ndim() == 2) {
    const Indices faces = F.cast<Indices>();
    for (py::ssize_t f = 0; f < faces.shape(0); ++f)
      addFace(mesh, Indices(faces[py::make_tuple(f, py::ellipsis())]), std::size_t(f));
    return mesh;
  }
  std::size_t f = 0;
  for (const py::handle face : F.cast<py::iterable>())
    addFace(mesh, py::reinterpret_borrow<py::object>(face).cast<Indices>(), f++);
  return mesh;
}

template <typename Choice, std::size_t N>
Choice meshChoice(const std::array<vmr::mesh::Named<Choice>, N>& names, const char* keyword,
                  const std::string& word) {
  Choice choice{};
  if (vmr::mesh::choiceNamed(names, word, choice)) return choice;
  std::string message = std::string(keyword) + " is ";
  // Lists the same table that the lookup used, so the message follows when a name is added. Three
  // names a, b and c read: "a", "b" or "c"; the last one gets the "or", the first no separator.
  for (std::size_t k = 0; k < N; ++k)
    message += std::string(k == 0 ? "" : k + 1 == N ? " or " : ", ") + "\"" + names[k].name + "\"";
  throw py::value_error(message + ", not \"" + word + "\"");
}

// fixed as indices or one boolean per vertex; uv their positions, else V's
// x and y.
void fixVertices(const vmr::mesh::Mesh& mesh, const py::object& fixed, const py::object& uv,
                 vmr::mesh::ParameterizationOptions& options) {
  const std::size_t n = mesh.vertexCount();
  // Overrides the shape chosen by name: fixed vertices stand in for the border. meshInfo later
  // tells this value as "fixed".
  options.border = vmr::mesh::BorderShape::GIVEN;
  options.fixed.assign(n, false);
  if (py::isinstance<py::array>(fixed) && py::array(fixed).dtype().kind() == 'b') {
    const auto mask = fixed.cast<py::array_t<bool, py::array::c_style>>();
    if (mask.ndim() != 1 || std::size_t(mask.shape(0)) != n)
      throw py::value_error("fixed as booleans has one per vertex");
    // Needs the length checked just above, as it reads n values from the mask.
    std::copy(mask.data(), mask.data() + n, options.fixed.begin());
  } else {
    const Indices f = fixed.cast<Indices>();
    for (py::ssize_t i = 0; i < f.size(); ++i) {
      const long long v = f.data()[i];
      if (v < 0 || std::size_t(v) >= n)
        throw py::value_error("vertex " + std::to_string(v) + " in fixed is not in the mesh");
      options.fixed[std::size_t(v)] = true;
    }
  }
  // Holds a pair for each vertex, not just for the fixed ones, so that vertex v is found at 2 * v.
  // Without uv the pair is the vertex's x and y, at points[3 * v] and points[3 * v + 1], and z is
  // left out.
  options.given.resize(2 * n);
  if (uv.is_none()) {
    for (std::size_t v = 0; v < n; ++v) {
      options.given[2 * v] = mesh.points[3 * v];
      options.given[2 * v + 1] = mesh.points[3 * v + 1];
    }
    return;
  }
  const Reals given = uv.cast<Reals>();
  if (given.ndim() != 2 || given.shape(1) != 2 || std::size_t(given.shape(0)) != n)
    throw py::value_error("uv is an (N, 2) array, a row per vertex of V");
  options.given.assign(given.data(), given.data() + 2 * n);
}

py::array_t<double> uvArray(const std::vector<double>& uv) {
  py::array_t<double> out({py::ssize_t(uv.size() / 2), py::ssize_t(2)});
  // A new array is row-major and contiguous, so u0, v0, u1, v1 can be copied in flat.
  std::copy(uv.begin(), uv.end(), out.mutable_data());
  return out;
}

// Widens to long long, the type that Indices reads, so what is returned here can be passed back in
// without a conversion.
template <typename Values> py::array_t<long long> indexArray(const Values& values) {
  py::array_t<long long> out(py::ssize_t(values.size()));
  std::copy(values.begin(), values.end(), out.mutable_data());
  return out;
}

// (M, k) when every face has k corners, else a list of one array per face.
py::object facesOf(const vmr::mesh::Mesh& mesh) {
  // The size of the first face is the one the others must match; without faces it is 3, which
  // gives an array of shape (0, 3). Corners lie face after face, so if all sizes agree the flat
  // copy below is already the (M, k) array.
  const std::size_t k = mesh.faceCount() > 0 ? mesh.faceSize(0) : 3;
  bool even = true;
  for (std::size_t f = 0; f < mesh.faceCount() && even; ++f)
    even = mesh.faceSize(f) == k;
  if (even) {
    py::array_t<long long> faces({py::ssize_t(mesh.faceCount()), py::ssize_t(k)});
    std::copy(mesh.corners.begin(), mesh.corners.end(), faces.mutable_data());
    return faces;
  }
  py::list faces;
  for (std::size_t f = 0; f < mesh.faceCount(); ++f)
    faces.append(indexArray(std::vector<MeshIndex>(mesh.faceBegin(f), mesh.faceEnd(f))));
  return faces;
}

py::dict distortionOf(const vmr::mesh::Distortion& d) {
  py::dict out;
  out["mean"] = d.mean;
  out["max"] = d.max;
  return out;
}

// The report's facts, as the tool's --report names them, and the cut mesh.
py::dict meshInfo(const vmr::mesh::Mesh& mesh, const vmr::mesh::Parameterization& p,
                  const vmr::mesh::ParameterizationOptions& options) {
  const vmr::mesh::MeshReport& r = p.report;
  py::list borders;
  std::size_t borderVertices = 0, holes = 0;
  for (const vmr::mesh::Disk& disk : p.disks.disks) {
    std::vector<MeshIndex> border;
    for (const MeshIndex v : disk.border)
      border.push_back(p.disks.original[v]);
    // disk.border indexes the cut mesh, and original leads back to the caller's vertices. A seam
    // vertex and its copy so show as the same index twice in one border.
    borders.append(indexArray(border));
    borderVertices += disk.border.size();
    holes += disk.holes.size();
  }
  py::dict times;
  times["disks"] = p.times.disks;
  times["weights"] = p.times.weights;
  times["solve"] = p.times.solve;
  times["report"] = p.times.report;
  py::dict info;
  // Counts the mesh as the caller gave it. After a cut there are more rows of uv than this, one
  // for each entry of uv_vertices.
  info["vertices"] = mesh.vertexCount();
  info["faces"] = mesh.faceCount();
  info["components"] = p.disks.disks.size();
  info["border_vertices"] = borderVertices;
  info["holes"] = holes;
  info["seam_edges"] = p.disks.seamEdges;
  info["unreferenced"] = indexArray(p.disks.unreferenced);
  info["weights"] = vmr::mesh::nameOf(vmr::mesh::WEIGHTS_NAMES, options.weights);
  info["border"] = options.border == vmr::mesh::BorderShape::GIVEN
                       ? "fixed"
                       : vmr::mesh::nameOf(vmr::mesh::BORDER_SHAPE_NAMES, options.border);
  info["method"] = vmr::methodName(p.method);
  info["flipped_faces"] = r.flippedFaces;
  info["zero_area_faces"] = r.zeroAreaFaces;
  info["border_convex"] = r.borderConvex;
  info["angle_distortion"] = distortionOf(r.angle);
  info["area_distortion"] = distortionOf(r.area);
  info["seconds"] = times;
  info["borders"] = borders;
  info["flipped"] = indexArray(r.flipped);
  info["zero_area"] = indexArray(r.zeroArea);
  // Given a pointer and no owner, array_t copies the values, so the array does not depend on p,
  // which goes when parameterize returns.
  info["face_angle_distortion"] =
      py::array_t<double>(py::ssize_t(r.faceAngleDistortion.size()), r.faceAngleDistortion.data());
  // The faces that the rows of uv belong to. V[uv_vertices] gives the 3-D positions that match
  // them; without a cut these are F and V again.
  info["uv_faces"] = facesOf(p.disks.mesh);
  info["uv_vertices"] = indexArray(p.disks.original);
  return info;
}

py::object parameterize(const Reals& V, const py::object& F, const std::string& border,
                        const std::string& spacing, const std::string& weights,
                        const std::string& method, const std::string& cut,
                        const py::object& corners, const py::object& fixed, const py::object& uv,
                        bool returnInfo, const std::optional<int>& threads) {
  // Built before the options are read, as corners and fixed are checked against its vertex count.
  const vmr::mesh::Mesh mesh = meshOf(V, F);
  vmr::mesh::ParameterizationOptions options;
  options.border = meshChoice(vmr::mesh::BORDER_SHAPE_NAMES, "border", border);
  if (spacing == "even")
    options.spacing = vmr::Spacing::EVEN;
  else if (spacing != "length")
    throw py::value_error("spacing is \"length\" or \"even\", not \"" + spacing + "\"");
  options.weights = meshChoice(vmr::mesh::WEIGHTS_NAMES, "weights", weights);
  if (!vmr::exactSolverNamed(method, options.solver))
    throw py::value_error("method is " + vmr::exactSolverChoices() + ", not \"" + method + "\"");
  options.cut = meshChoice(vmr::mesh::CUT_NAMES, "cut", cut);
  if (!corners.is_none()) {
    // Tested on the border as named by the caller, before fixVertices below can replace it.
    if (options.border != vmr::mesh::BorderShape::SQUARE)
      throw py::value_error(
          "corners chooses the square's corners: it works with border=\"square\"");
    const Indices c = corners.cast<Indices>();
    if (c.size() != 4) throw py::value_error("corners is four vertex indices");
    for (py::ssize_t i = 0; i < 4; ++i) {
      if (c.data()[i] < 0 || std::size_t(c.data()[i]) >= mesh.vertexCount())
        throw py::value_error("corner " + std::to_string(c.data()[i]) + " is not in the mesh");
      options.corners.push_back(MeshIndex(c.data()[i]));
    }
  }
  // uv without fixed is refused and not ignored, since nothing else would read it.
  if (!fixed.is_none())
    fixVertices(mesh, fixed, uv, options);
  else if (!uv.is_none())
    throw py::value_error("uv gives the fixed vertices' positions: it works with fixed");
  if (threads) {
    if (*threads < 0) throw py::value_error("threads is 0 (the default) or more");
    options.threads = unsigned(*threads);
  }
  checkSignals();
  vmr::mesh::Parameterization p;
  {
    // mesh, options and p are plain library data, so the solve needs no GIL. Nothing asks for
    // signals during it; a Ctrl-C pressed meanwhile is raised by the check after the block.
    py::gil_scoped_release released;
    p = vmr::mesh::parameterize(mesh, options);
  }
  checkSignals();
  // The library's message comes first, and the hint at cut follows only when the disks were marked
  // as closed.
  if (!p.done)
    throw py::value_error(
        p.error + (p.disks.closed ? "; pass cut=\"auto\" to cut it open along a seam" : ""));
  // Without info a caller could not tell which rows are copies: 100 vertices with one seam of two
  // edges come back as 101 rows, since the seam's middle vertex is doubled.
  if (!returnInfo && p.disks.seamEdges > 0)
    throw py::value_error("the mesh was cut open along a seam, whose vertices have two uv each: "
                          "ask for return_info=True, whose uv_faces and uv_vertices give the cut "
                          "mesh the uv belong to");
  py::array_t<double> out = uvArray(p.uv);
  if (!returnInfo) return out;
  return py::make_tuple(out, meshInfo(mesh, p, options));
}

// The library's messages on a file, as ValueErrors.
template <typename Call> auto onFile(Call call) {
  // Turns the library's runtime errors into ValueErrors with their own text. Writing goes through
  // onOutput instead, which gives an OSError.
  try {
    return call();
  } catch (const std::system_error& e) {
    throw py::value_error(e.what());
  } catch (const std::runtime_error& e) {
    throw py::value_error(e.what());
  }
}

py::tuple readMesh(const std::string& path) {
  const vmr::mesh::MeshFile file = onFile([&] {
    py::gil_scoped_release released;
    return vmr::mesh::readMeshFile(path);
  });
  py::array_t<double> points({py::ssize_t(file.mesh.vertexCount()), py::ssize_t(3)});
  // points holds three doubles per vertex in order, the row-major layout of the array, also for a
  // flat mesh.
  std::copy(file.mesh.points.begin(), file.mesh.points.end(), points.mutable_data());
  return py::make_tuple(points, facesOf(file.mesh));
}

void writeMesh(const std::string& path, const Reals& V, const py::object& F, const py::object& uv) {
  vmr::mesh::MeshFile file;
  const auto format = vmr::mesh::meshFormatFromExtension(path);
  if (!format)
    throw py::value_error("cannot tell a mesh format from the extension of " + path + " (" +
                          vmr::io::extensionList(vmr::mesh::meshFormats()) + ")");
  file.format = *format;
  file.mesh = meshOf(V, F);
  // The writer takes a parameterisation, so the mesh is handed over as one without a cut: original
  // maps 0, 1, 2 and so on to themselves, and coordinates then has one pair per vertex of V.
  vmr::mesh::MeshDisks disks;
  disks.mesh = file.mesh;
  disks.original.resize(file.mesh.vertexCount());
  std::iota(disks.original.begin(), disks.original.end(), MeshIndex(0));
  std::vector<double> coordinates;
  if (uv.is_none())
    throw py::value_error("the mesh files are written with a uv per vertex: give uv");
  {
    const Reals given = uv.cast<Reals>();
    if (given.ndim() != 2 || given.shape(1) != 2 ||
        std::size_t(given.shape(0)) != file.mesh.vertexCount())
      throw py::value_error("uv is an (N, 2) array, a row per vertex of V");
    // Copied out of NumPy's array, because the writing below runs without the GIL and must not
    // depend on Python's objects.
    coordinates.assign(given.data(), given.data() + given.size());
  }
  onOutput([&] {
    py::gil_scoped_release released;
    vmr::mesh::writeMeshFile(path, file, disks, coordinates);
  });
}

} // namespace

// NumPy's BLAS, OpenBLAS on most systems, maps a buffer of about 130 MB
// for each core as it loads and retries a failing mapping for ever: under a
// limit on the address space (ulimit -v) the first array would hang the
// process. So under such a limit NumPy is loaded here, unless it already
// is, with its BLAS held to one thread, unless the caller chose a count.
void loadNumpyWithinTheLimit() {
  struct rlimit limit;
  // Without a limit, or when it cannot be read, nothing is loaded here and the environment stays
  // as it is.
  if (::getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return;
  // With NumPy in sys.modules its BLAS has already loaded, so setting the variables would come too
  // late.
  if (py::module_::import("sys").attr("modules").contains("numpy")) return;
  std::vector<const char*> set;
  // set takes only the names that were absent and that setenv accepted. The caller's own values
  // are neither changed now nor removed at the end.
  for (const char* name : {"OMP_NUM_THREADS", "OPENBLAS_NUM_THREADS"})
    if (std::getenv(name) == nullptr && ::setenv(name, "1", 0) == 0) set.push_back(name);
  try {
    py::module_::import("numpy");
  } catch (const py::error_already_set&) {
    // Without NumPy the module still imports; its calls say what is missing.
  }
  // Taken back after a failed import too, so that child processes started later do not inherit a
  // count that nobody asked for.
  for (const char* name : set)
    ::unsetenv(name);
}

PYBIND11_MODULE(velmor, m) {
  // Comes first, while none of the module's functions can have made an array yet.
  loadNumpyWithinTheLimit();
  m.doc() = "Barycentric (Tutte) layout of graphs: every free node at the weighted barycentre "
            "of its neighbours; and the Tutte parameterisation of meshes.";
  m.attr("__version__") = VELMOR_VERSION;
  // Derived from UserWarning, so a filter on that class covers it and one on LayoutWarning picks
  // it out. Its pointer has to be set before any layout or report runs, as warn passes it on
  // without a test.
  layoutWarning = PyErr_NewExceptionWithDoc(
      "velmor.LayoutWarning",
      "What a layout or a report met that may spoil the drawing: nodes drawn on one spot at the "
      "start of the contour walk, edge orders the walk could not follow, sweeps stopped far from "
      "the solution.",
      PyExc_UserWarning, nullptr);
  if (layoutWarning == nullptr) throw py::error_already_set();
  // The attribute takes over the one reference just made. layoutWarning goes on as a bare pointer,
  // valid while the module keeps the class.
  m.attr("LayoutWarning") = py::reinterpret_steal<py::object>(layoutWarning);

  // pybind11 pairs the py::arg entries with tutteLayout's parameters by position, so both lists
  // have to change together. The defaults pass through the same checks as a caller's values:
  // tutte_layout(G) alone has no pos and border "keep", which choiceOf refuses.
  m.def("tutte_layout", &tutteLayout, py::arg("G"), py::arg("pos") = py::none(),
        py::arg("fixed") = py::none(), py::arg("weight") = "weight", py::arg("border") = "keep",
        py::arg("method") = "auto", py::arg("threads") = py::none(), py::arg("scale") = py::none(),
        py::arg("center") = py::none(), py::arg("return_info") = false, py::arg("spacing") = "even",
        py::arg("complete") = true,
        R"(Position the nodes of G by the barycentric (Tutte) layout.

Every free node goes to the weighted barycentre of its neighbours; the fixed
nodes stay where pos puts them, or go on a circle. For a planar 3-connected
graph whose outer face is fixed on a convex polygon, no two edges cross and
every face is convex.

Parameters
----------
G : networkx graph
    Any hashable node ids. Every edge of a MultiGraph counts; a directed
    graph's edges are its arcs.
pos : dict or None, optional
    Initial positions, ``{node: (x, y)}``. None: a planar straight-line
    drawing is made, which needs ``border="circle"`` and a planar graph.
fixed : iterable of nodes or None, optional
    Nodes kept in place. None: the nodes of the outer contour of each
    component of the initial drawing.
weight : str or None, optional
    Edge attribute holding the weight (default 1). ``"source_" + weight`` and
    ``"target_" + weight``, when present, weigh the edge as seen from its
    source and from its target. None: every edge weighs 1.
border : {"keep", "circle"}, optional
    "keep": the fixed nodes keep their positions. "circle": each component's
    contour nodes go on a circle of its own, in contour order, as wide as
    the component's drawing, the circles side by side in rows and the nodes
    without edges in a row below (only without fixed).
method : {"auto", "sweeps", "direct", "multigrid", "iterative"}, optional
    "auto" (default): the solution, by the method that reaches it soonest
    (the linear system solved exactly, iteratively when it is large, or by
    multigrid under mpirun).
    "sweeps": the "Barycenter" plug-in's relaxation sweeps, until no node
    moves by more than 0.001, however small the drawing: far from the
    solution on small or large graphs. "direct": the linear system solved
    by a sparse factorisation. "multigrid": by conjugate gradients with
    algebraic multigrid (PETSc and hypre), to within 1e-7 of the drawing's
    extent, for weights that are symmetric and not negative (any other
    system is factorised): the exact plug-in's solver "multigrid".
    "iterative": by conjugate gradients or BiCGStab with multigrid, in the
    process, until a tighter residual no longer moves the answer, for
    weights that are not negative (any other system is factorised).
threads : int or None, optional
    Threads of the parallel steps; None or 0: the OpenMP runtime's default.
scale : float or None, optional
    Rescale the result as networkx's ``rescale_layout`` does: the mean of
    the positions at center, the largest absolute coordinate from there
    scale, the fixed nodes moved with the rest. None: the positions as
    computed (moved to center when center is given).
center : (float, float) or None, optional
    Where the mean of the positions goes; (0, 0) when scale is given.
return_info : bool, optional
    Return ``(pos, info)``: info is a dict of the fixed nodes (``"fixed"``,
    a list in G's order), each component's contour nodes in contour order
    (``"borders"``, a list of lists; empty with fixed given), how the free
    nodes were placed (``"method"``: "none", "sweeps", "factorisation",
    "multigrid" or "iterations"), the sweeps run (``"sweeps"``), the
    distance of the result from the solution over the drawing's longer side
    (``"distance"``, None when not estimated) and what completing components that are not
    3-connected added (``"completion"``: components, faces, nodes, edges).
spacing : {"even", "length"}, optional
    How ``border="circle"`` spaces a contour's nodes: "even", as the corners
    of a regular polygon; "length", as their distances along the contour
    (only with ``border="circle"``).
complete : bool, optional
    True: a component that is not 3-connected gets nodes inside the faces
    where a piece held by one or two nodes would collapse onto them or cross,
    for the solve only, so that its drawing has no crossing when its outer
    face is fixed on a convex polygon. False: it is solved as it is.

Returns
-------
dict
    ``{node: numpy.ndarray([x, y])}``, like networkx's layout functions;
    ``(pos, info)`` with return_info.

Raises
------
ValueError
    A node without a position or with one that is not finite, a node of
    fixed not in G, a non-planar G without pos, a bad scale or center, or a
    layout that fails.

Warns
-----
LayoutWarning
    Nodes drawn on the spot of a contour walk's start, nodes whose edge
    order the walk could not follow, or sweeps that stopped far from the
    solution. Nothing goes to standard output.

Examples
--------
>>> G = nx.triangular_lattice_graph(4, 6)
>>> pos = velmor.tutte_layout(G, pos=nx.get_node_attributes(G, "pos"))
>>> pos, info = velmor.tutte_layout(G, pos=pos, scale=1, return_info=True)
>>> rim = info["borders"][0]  # the outer contour's nodes, in order
)");

  // positions has no default here, unlike pos in tutte_layout: None has to be written out, with
  // nodes given beside it and border="circle". The function returns the array alone, without the
  // info that tutte_layout can add.
  m.def("layout_arrays", &layoutArrays, py::arg("edges"), py::arg("positions"),
        py::arg("fixed") = py::none(), py::arg("weights") = py::none(), py::arg("border") = "keep",
        py::arg("method") = "auto", py::arg("threads") = py::none(), py::arg("nodes") = py::none(),
        py::arg("spacing") = "even", py::arg("complete") = true,
        R"(The barycentric (Tutte) layout of a graph held as NumPy arrays.

Parameters
----------
edges : (E, 2) array of int
    Each edge as the indices of its source and target.
positions : (N, 2) array of float or None
    Initial x and y per node. None: a planar straight-line drawing, which
    needs ``border="circle"`` and nodes.
fixed : array of int or bool, or None, optional
    Indices of the nodes kept in place, or one boolean per node. None: the
    outer contour of each component.
weights : (E,) or (E, 2) array of float or None, optional
    Each edge's weight, or its weight seen from its source and from its
    target. None: every edge weighs 1.
border, method, threads, spacing, complete
    As for tutte_layout.
nodes : int or None, optional
    The number of nodes, needed when positions is None.

Returns
-------
numpy.ndarray
    (N, 2) array of x and y.

Raises
------
ValueError
    Arrays of the wrong shape, an edge end or fixed node out of range, a
    position that is not finite, or a layout that fails.

Warns
-----
LayoutWarning
    As tutte_layout.
)");

  // pos is taken as a dict, so pybind11 refuses None with a TypeError before report runs: a report
  // does not make a drawing of its own. start is an optional dict, for which None is accepted.
  m.def("report", &report, py::arg("G"), py::arg("pos"), py::arg("fixed") = py::none(),
        py::arg("weight") = "weight", py::arg("start") = py::none(),
        R"(What a straight-line drawing of G gets right and wrong.

Parameters
----------
G : networkx graph
pos : dict
    ``{node: (x, y)}`` for every node.
fixed : iterable of nodes or None, optional
    The fixed nodes. None: the outer contour of pos, as tutte_layout would
    fix it; its order gives the border.
weight : str or None, optional
    As for tutte_layout.
start : dict or None, optional
    The drawing a layout started from, ``{node: (x, y)}``, whose crossings
    go in start_crossings.

Returns
-------
dict
    crossing_pairs : int
        Pairs of edges that meet other than at a common end.
    crossings_counted : bool
        False when counting stopped early on a drawing of long crossing
        edges; crossing_pairs is then a lower bound.
    nodes_sharing_a_position : int
        Nodes drawn on the spot of another.
    border_convex : bool or None
        Whether the border turns one way only, once around; None with
        fixed given.
    largest_residual : float
        The largest distance of a free node from the barycentre of its
        neighbours, over the longer side of the drawing.
    parts_without_fixed_node : int
        Connected parts of more than one node that no fixed node holds.
    planar : bool or None
        Whether G is planar, whatever the drawing; loops and parallel
        edges change nothing. None for a graph of more than 131,072 edges
        whose drawing crosses, which the test would take too long on.
    connectivity : int
        The least vertex connectivity of G's components of two nodes or
        more, at most 3: 1 with a cut vertex, 2 with a separation pair; 0
        without such a component, and when planar is None.
    start_crossings : int or None
        Pairs of edges that cross in start, counted as crossing_pairs;
        None without start. start_crossings_counted as crossings_counted.

The contour is walked without laying anything out.

Raises
------
ValueError
    As for tutte_layout.

Warns
-----
LayoutWarning
    As tutte_layout, for the contour walk with fixed None.
)");
  // Returns None: the result is the file, which is in place once the call comes back without an
  // exception.
  m.def("draw", &draw, py::arg("G"), py::arg("pos"), py::arg("path"), py::arg("fixed") = py::none(),
        py::arg("size") = 800, py::arg("labels") = "auto", py::arg("marks") = true,
        R"(Draws G at pos into a picture or the interactive page, as velmor-layout draws its result.

The format is the path's extension: .png or .svg, or .html for the page
that velmor-layout --html writes, which opens offline in a browser: its
nodes found by id or label, with their attributes, the report beside
the drawing and its marks as layers. A graph of a few hundred
nodes is drawn with its labels; one of more nodes than the page shows one
by one is drawn as a density image, the ink of its edges per pixel on a log
scale, made on the OpenMP runtime's threads in a small part of the time
that taking in G and the report on the drawing take. What report finds is
marked: crossing edges in red, nodes sharing a position ringed in purple,
the fixed border outlined.

Parameters
----------
G : networkx graph
pos : dict
    ``{node: (x, y)}`` for every node.
path : str
    The picture's file, .png or .svg; or the page's, .html. Written beside
    and renamed into place when complete, as write_mesh writes.
fixed : iterable of nodes or None, optional
    The fixed nodes, drawn in orange. None: the outer contour of pos, as
    tutte_layout would fix it.
size : float, optional
    The longest side of the picture, pixels for PNG, points for SVG, from
    16 to 32767.
labels : {"auto", "ids", "none"}, optional
    auto: up to 300 nodes, each node's "label" attribute, else its "name",
    else the node; ids: each node; none: no words.
marks : bool, optional
    False leaves out what the report found.

Raises
------
ValueError
    An extension other than .png, .svg or .html, a bad size or labels, or a
    position missing or not finite, as for tutte_layout.
OSError
    When the file cannot be written: PermissionError for a read-only path,
    refused before the drawing is made.
KeyboardInterrupt
    Ctrl-C while a density image is made.
)");
  // V is declared as Reals, so pybind11 has made it a contiguous array of doubles before
  // parameterize starts. F stays a plain object, because its rows may differ in length and meshOf
  // has to look at it first.
  m.def("parameterize", &parameterize, py::arg("V"), py::arg("F"), py::arg("border") = "circle",
        py::arg("spacing") = "length", py::arg("weights") = "mean-value",
        py::arg("method") = "auto", py::arg("cut") = "none", py::arg("corners") = py::none(),
        py::arg("fixed") = py::none(), py::arg("uv") = py::none(), py::arg("return_info") = false,
        py::arg("threads") = py::none(),
        R"(The Tutte parameterisation of a triangle or polygon mesh, in double precision.

Each connected component is a disk: its longest boundary loop, by 3-D length,
goes on a convex shape, and every other vertex to the weighted barycentre of
its neighbours; the other loops (holes) are closed for the solve by a
temporary vertex. The components are set side by side, the largest first.
The faces keep their orientation: a border counter-clockwise in 3-D stays
counter-clockwise in uv.

Parameters
----------
V : (N, 3) or (N, 2) array of float
    Vertex positions; a 2-D mesh lies at z = 0.
F : (M, k) array of int, or a sequence of int sequences
    Each face's corners, counter-clockwise seen from its front; rows of a
    sequence may differ in length (polygons).
border : {"circle", "square"}, optional
    The shape of each component's border: the unit circle, or the unit
    square [0, 1]^2.
spacing : {"length", "even"}, optional
    "length": the border's vertices as far apart as their 3-D distances
    along the loop; "even": evenly.
weights : {"mean-value", "uniform", "cotangent"}, optional
    "mean-value": Floater's mean-value coordinates, positive, so that no face
    folds on a convex border; "uniform": every edge 1, Tutte's barycentric
    mapping; "cotangent": the cotangents of the angles facing the edge,
    symmetric, negative across obtuse angles.
method : {"auto", "direct", "multigrid", "iterative"}, optional
    How the system is solved: a sparse factorisation, multigrid under
    mpirun, or iterations with multigrid in the process ("auto" chooses).
cut : {"none", "auto"}, optional
    "none": a closed component is refused; "auto": a closed surface of
    genus 0 is cut open along a short seam.
corners : sequence of 4 int or None, optional
    With ``border="square"``, the border vertices at the square's corners,
    counter-clockwise from (0, 0). None: spread along the border as spacing
    says.
fixed : array of int or bool, or None, optional
    Vertices kept in place (indices, or one boolean per vertex), in place of
    border: each component's fixed vertices are its border, and should lie
    on a convex polygon for a one-to-one result.
uv : (N, 2) array of float or None, optional
    With fixed, where the fixed vertices go (the other rows unread); None:
    their x and y in V.
return_info : bool, optional
    Return ``(UV, info)``.
threads : int or None, optional
    Threads of the parallel steps; None or 0: the OpenMP runtime's default.

Returns
-------
numpy.ndarray
    (N, 2) array of u and v in V's order; a vertex in no face is at (0, 0).
    With ``cut="auto"`` and a seam cut, the seam's vertices have two uv each:
    UV then has a row per vertex of the cut mesh, which only return_info
    describes. ``(UV, info)`` with return_info: info is a dict of what the
    tool's ``--report`` tells, by the same names (vertices, faces,
    components, border_vertices, holes, seam_edges, weights, border, method,
    flipped_faces, zero_area_faces, border_convex, angle_distortion and
    area_distortion as ``{"mean", "max"}``, the seconds of each step), with
    the vertices in no face (``"unreferenced"``), each component's border
    (``"borders"``, arrays of V's indices, counter-clockwise), the flipped
    and zero-area faces (``"flipped"``, ``"zero_area"``), each face's angle
    distortion (``"face_angle_distortion"``), and the mesh UV belongs to:
    ``"uv_faces"``, F with the seam's copies, and ``"uv_vertices"``, the
    vertex of V each row of UV stands for.

Raises
------
ValueError
    Arrays of the wrong shape, a corner or fixed vertex out of range, a
    non-manifold edge or vertex, a face through a vertex twice, a closed
    component without ``cut="auto"``, a component of genus above 0 (the
    message names the genus), a seam cut without return_info, or a solve
    that fails.

Examples
--------
>>> V, F = velmor.read_mesh("bunny.off")
>>> UV = velmor.parameterize(V, F)
>>> UV, info = velmor.parameterize(V, F, border="square", return_info=True)
>>> info["flipped_faces"]
0
)");

  // The pair can be passed on as it is: meshOf accepts both forms of F that facesOf returns, the
  // array and the list of arrays.
  m.def("read_mesh", &readMesh, py::arg("path"),
        R"(Read a mesh file: OFF, OBJ or PLY (ASCII or binary), by its extension.

Positions are read in double precision, vertices in the file's order.

Returns
-------
(V, F)
    V an (N, 3) array of float; F an (M, k) array of int when every face
    has k corners, else a list of one int array per face.

Raises
------
ValueError
    The library's message, naming the file and the line or element: a file
    that cannot be read, bad syntax, a non-manifold edge or vertex, a face
    through a vertex twice.
)");

  // Put together at run time, as the extensions are asked from the library. pybind11 keeps its own
  // copy of a docstring, so this string may go when the module's initialisation ends.
  const std::string writeMeshHelp = "Write a mesh file in the format its extension names (" +
                                    vmr::io::extensionList(vmr::mesh::meshFormats()) + ")." + R"(

Parameters
----------
path : str
    Written beside and renamed into place when complete: it holds what it
    held until then, and a read-only path is refused.
V, F
    As for parameterize.
uv : (N, 2) array of float
    A uv per vertex: OBJ ``vt`` lines and ``f v/vt`` corners, PLY ``u`` and
    ``v`` on each vertex, OFF (u, v, 0) as the positions. Required: the
    writers write a parameterisation.

Raises
------
ValueError
    Arrays of the wrong shape, no uv, or an extension that names no mesh
    format.
OSError
    When the file cannot be written: PermissionError for a read-only path.
)";
  // uv can be left out of the call, which then reaches writeMesh and gets its ValueError saying
  // that uv is needed, after the path's extension and the mesh have been checked.
  m.def("write_mesh", &writeMesh, py::arg("path"), py::arg("V"), py::arg("F"),
        py::arg("uv") = py::none(), writeMeshHelp.c_str());
}
