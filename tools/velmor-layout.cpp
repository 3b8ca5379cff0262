// velmor-layout: lays out a graph file with a layout plug-in ("Barycenter"
// unless told otherwise), writes the graph back with its new positions and
// fixed marks, and draws pictures of the result.
//
//   velmor-layout examples/mesh.graphml -o mesh-layout.graphml --png mesh.png
//   velmor-layout - --from dot --to json < g.gv > g.json
//
// Bad input is reported as "velmor-layout: file:line: message" with exit
// status 1; a usage error exits with 2. Every output file is written beside
// its destination and renamed into place only when complete, so a failed run
// leaves existing outputs as they were; the input is never written.
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cxxabi.h>
#include <filesystem>
#include <fstream>
#include <future>
#include <iostream>
#include <limits>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <typeinfo>
#include <vector>

#include <omp.h>
#include <unistd.h>

#include <CLI/CLI.hpp>

#include <velmor/BooleanProperty.h>
#include <velmor/DataSet.h>
#include <velmor/Graph.h>
#include <velmor/LayoutProperty.h>
#include <velmor/NodePositions.h>
#include <velmor/Plugin.h>
#include <velmor/PluginCategories.h>
#include <velmor/PluginLister.h>
#include <velmor/PluginLoader.h>
#include <velmor/ThreadPolicy.h>
#include <velmor/TutteLayout.h>

#include <velmor/drawing/DrawingReport.h>
#include <velmor/drawing/PlanarDrawing.h>
#include <velmor/io/GraphConversion.h>
#include <velmor/io/GraphFormats.h>
#include <velmor/io/InputText.h>
#include <velmor/io/Picture.h>
#include <velmor/mesh/ParameterizationNames.h>

#include "FileKinds.h"
#include "HtmlText.h"
#include "LayoutReport.h"
#include "MeshRun.h"
#include "OutputFile.h"
#include "PhaseTimes.h"
#include "ProgressLine.h"
#include "ToolFailure.h"

namespace {

namespace fs = std::filesystem;
using vmr::io::Format;

constexpr const char* program = "velmor-layout";
constexpr int exitBadInput = vmr::tools::EXIT_BAD_INPUT;
constexpr int exitUsage = vmr::tools::EXIT_USAGE;
constexpr const char* standardStream = "-";
constexpr const char* iterativeLayout = "Barycenter";
constexpr const char* exactLayout = "Barycenter (exact)";
// What the summary calls the run without -a, which reaches the solution by
// whichever method is fastest.
constexpr const char* solvedLayout = "Tutte layout";

using vmr::tools::Failure;
using vmr::tools::FileKind;
using vmr::tools::usage;

struct Options {
  std::string input;
  std::string output;
  std::string svg;
  std::string png;
  // Empty: the Tutte layout by the fastest method.
  std::string algorithm;
  std::string pluginFolder;
  std::string from;
  std::string to;
  std::string initial = "keep";
  std::string fixedNodes = "contour";
  // Empty: not given.
  std::string border;
  // Empty: not given.
  std::string spacing;
  // Empty: not given.
  std::string solver;
  // A mesh's; empty: not given.
  std::string weights;
  std::string cut;
  std::string corners;
  std::string report;
  double size = 800;
  // 0: the cores the process may run on.
  unsigned int threads = 0;
  bool noCompletion = false;
  bool labels = false;
  bool list = false;
  bool quiet = false;
  bool timings = false;
};

// Where the laid-out graph goes: -o, else standard output unless only
// pictures were asked for (a --to asks for the graph too).
std::optional<std::string> graphDestination(const Options& o) {
  if (!o.output.empty()) return o.output;
  if (!o.to.empty() || (o.svg.empty() && o.png.empty())) return standardStream;
  return std::nullopt;
}

// What a plug-in of the framework writes to standard output, which may be
// carrying the graph, goes to standard error while its code runs; our own
// layouts write nothing there.
class MessagesToStandardError {
public:
  MessagesToStandardError() : saved(std::cout.rdbuf(std::cerr.rdbuf())) {}
  ~MessagesToStandardError() { std::cout.rdbuf(saved); }
  MessagesToStandardError(const MessagesToStandardError&) = delete;
  MessagesToStandardError& operator=(const MessagesToStandardError&) = delete;

private:
  std::streambuf* saved;
};

// Ctrl-C while the layout runs asks it to stop, which it does between
// stretches of sweeps or phases of the solve, and the tool then ends without
// writing anything; a second Ctrl-C ends the process at once.
volatile std::sig_atomic_t interruptAsked = 0;

extern "C" void askToStop(int) {
  interruptAsked = 1;
}

class InterruptHandler {
public:
  InterruptHandler() {
    struct sigaction ask = {};
    ask.sa_handler = askToStop;
    ask.sa_flags = SA_RESETHAND;
    sigemptyset(&ask.sa_mask);
    ::sigaction(SIGINT, &ask, &saved);
  }
  ~InterruptHandler() { ::sigaction(SIGINT, &saved, nullptr); }
  InterruptHandler(const InterruptHandler&) = delete;
  InterruptHandler& operator=(const InterruptHandler&) = delete;

private:
  struct sigaction saved = {};
};

// The progress line's progress, which also answers a Ctrl-C with a stop.
class InterruptibleProgress final : public vmr::tools::ProgressLine::AlgorithmProgress {
public:
  using AlgorithmProgress::AlgorithmProgress;
  vmr::ProgressState progress(int step, int maxStep) override {
    const vmr::ProgressState state = AlgorithmProgress::progress(step, maxStep);
    return interruptAsked != 0 ? vmr::VMR_STOP : state;
  }
};

fs::path executableFolder() {
  std::error_code error;
  const fs::path exe = fs::read_symlink("/proc/self/exe", error);
  return error ? fs::path() : exe.parent_path();
}

// --plugins, else the installed plug-in folder beside the executable's
// folder, else the build tree's.
std::string pluginFolder(const Options& o) {
  if (!o.pluginFolder.empty()) return o.pluginFolder;
  const fs::path installed = executableFolder() / VELMOR_PLUGINS_FROM_BINDIR;
  std::error_code error;
  if (fs::is_directory(installed, error)) return installed.lexically_normal().string();
  return VELMOR_PLUGIN_BUILD_DIR;
}

std::string readableType(const std::string& type) {
  // The demangled name of a string spells out its template arguments.
  if (type == typeid(std::string).name()) return "string";
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(type.c_str(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? name.get() : type;
}

const char* directionName(vmr::ParameterDirection direction) {
  switch (direction) {
  case vmr::IN_PARAM:
    return "input";
  case vmr::OUT_PARAM:
    return "output";
  case vmr::INOUT_PARAM:
    return "input and output";
  }
  return "parameter";
}

// text's words in lines of at most width characters, each line indented.
void printWrapped(std::ostream& out, const std::string& text, size_t indent, size_t width) {
  std::istringstream paragraphs(text);
  for (std::string paragraph; std::getline(paragraphs, paragraph);) {
    std::istringstream words(paragraph);
    std::string line;
    for (std::string word; words >> word;) {
      if (!line.empty() && indent + line.size() + 1 + word.size() > width) {
        out << std::string(indent, ' ') << line << '\n';
        line.clear();
      }
      line += (line.empty() ? "" : " ") + word;
    }
    if (!line.empty()) out << std::string(indent, ' ') << line << '\n';
  }
}

// The plug-ins that compute a layout: the only ones the tool can run, since
// its result is the positions it writes back.
std::vector<std::string> layoutPlugins() {
  std::vector<std::string> names;
  for (const std::string& name : vmr::PluginLister::availablePlugins())
    if (vmr::PluginLister::pluginInformation(name)->category() == vmr::LAYOUT_ALGORITHM_CATEGORY)
      names.push_back(name);
  return names;
}

void listPlugins(std::ostream& out, const std::string& folder) {
  out << "Layout plug-ins from " << folder << ":\n";
  for (const std::string& name : layoutPlugins()) {
    const vmr::Plugin* plugin = vmr::PluginLister::pluginInformation(name);
    out << name << " (" << plugin->category() << ", group \"" << plugin->group() << "\", release "
        << plugin->release() << ")\n";
    for (const vmr::ParameterDescription& p : plugin->getParameters().descriptions()) {
      out << "  \"" << p.name << "\": " << readableType(p.type) << ", default \"" << p.defaultValue
          << "\", " << (p.mandatory ? "mandatory " : "optional ") << directionName(p.direction)
          << '\n';
      printWrapped(out, vmr::tools::htmlToText(p.help), 6, 79);
    }
  }
}

std::string lowerCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  return text;
}

// Edits (insertions, deletions, substitutions) that turn a into b.
size_t editDistance(const std::string& a, const std::string& b) {
  std::vector<size_t> row(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j)
    row[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    size_t diagonal = row[0];
    row[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      const size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
      diagonal = above;
    }
  }
  return row[b.size()];
}

// The layout plug-in whose name is closest to a mistyped one, ignoring
// case; empty when none is close enough to be what was meant.
std::string closestLayoutPlugin(const std::string& asked) {
  std::string closest;
  size_t best = std::max<size_t>(3, asked.size() / 3) + 1;
  for (const std::string& name : layoutPlugins()) {
    const size_t distance = editDistance(lowerCase(asked), lowerCase(name));
    if (distance < best) {
      best = distance;
      closest = name;
    }
  }
  return closest;
}

// Refuses an algorithm the tool cannot run, with the name that was probably
// meant.
void checkAlgorithm(const std::string& algorithm) {
  const vmr::Plugin* plugin = vmr::PluginLister::pluginInformation(algorithm);
  if (plugin != nullptr && plugin->category() == vmr::LAYOUT_ALGORITHM_CATEGORY) return;
  std::string message = plugin != nullptr ? "\"" + algorithm + "\" is not a layout algorithm"
                                          : "no layout algorithm named \"" + algorithm + "\"";
  const std::string meant = closestLayoutPlugin(algorithm);
  message += meant.empty() ? ";" : "; did you mean \"" + meant + "\"?";
  throw usage(message + " " + program + " --list shows those available");
}

// Refuses outputs that would clash before any work is done.
void checkOutputs(const Options& o) {
  std::vector<std::string> destinations;
  if (const auto graph = graphDestination(o)) destinations.push_back(*graph);
  for (const std::string* other : {&o.svg, &o.png, &o.report})
    if (!other->empty()) destinations.push_back(*other);
  const std::string clash = vmr::tools::outputClash(o.input, destinations);
  if (!clash.empty()) throw usage(clash);
}

struct Input {
  std::string name;
  Format format;
  vmr::io::GraphDocument document;
};

std::string megabytes(std::size_t bytes) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f MB", double(bytes) / 1e6);
  return text;
}

std::string counts(const vmr::Graph& graph) {
  return vmr::counted(graph.nodeCount(), "node", "nodes") + ", " +
         vmr::counted(graph.edgeCount(), "edge", "edges");
}

bool blank(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

Input readInput(const Options& o, vmr::tools::ProgressLine& progress) {
  Input in;
  in.name = o.input == standardStream ? "<stdin>" : o.input;
  progress.phase("reading", in.name);
  vmr::io::InputText text;
  try {
    text = o.input == standardStream ? vmr::io::InputText::fromStandardInput()
                                     : vmr::io::InputText::fromFile(o.input);
  } catch (const std::system_error& e) {
    if (e.code() == std::errc::is_a_directory)
      throw Failure{exitBadInput, in.name + ": is a folder"};
    throw Failure{exitBadInput, in.name + ": cannot open: " + e.code().message()};
  }

  std::optional<Format> format;
  if (!o.from.empty())
    format = vmr::io::formatFromName(o.from);
  else if (o.input != standardStream)
    format = vmr::io::formatFromExtension(o.input);
  if (!format) format = vmr::io::sniffFormat(text.view());
  if (!format) {
    throw Failure{exitBadInput,
                  in.name + (blank(text.view()) ? ": empty file"
                                                : ": cannot tell the graph format; name it with "
                                                  "--from " +
                                                      vmr::tools::formatNames(FileKind::GRAPH))};
  }
  in.format = *format;
  progress.phase("reading",
                 in.name + ", " + megabytes(text.size()) + " of " + vmr::io::formatName(in.format));
  in.document = vmr::io::readDocument(text, in.format, in.name);
  return in;
}

// "-o picture.png" asks for the picture, "-o graph.gml" for the graph; an
// extension that names neither is refused rather than guessed.
void routeOutputByExtension(Options& o) {
  if (o.output.empty() || o.output == standardStream || !o.to.empty()) return;
  const std::string extension = lowerCase(fs::path(o.output).extension().string());
  if (extension == ".png" || extension == ".svg") {
    std::string& picture = extension == ".png" ? o.png : o.svg;
    if (!picture.empty()) throw usage("two " + extension.substr(1) + " pictures are asked for");
    picture = std::move(o.output);
    o.output.clear();
    return;
  }
  if (!extension.empty() && !vmr::io::formatFromExtension(o.output))
    throw usage("cannot tell a format from the extension of " + o.output +
                ": name the graph's format with --to (" + vmr::tools::formatNames(FileKind::GRAPH) +
                "), or ask for a picture with .png or .svg");
}

// A PNG is drawn whole in memory, four bytes a pixel, before it is encoded:
// 256 MiB at most.
constexpr double largestPngSide = 8192;

void checkPictureSize(const Options& o) {
  if (!o.png.empty() && o.size > largestPngSide) {
    std::ostringstream size;
    size << o.size;
    throw usage("a PNG picture is at most 8192 pixels on its longest side, not " + size.str() +
                "; ask for an SVG picture for a bigger page");
  }
}

Format outputFormat(const Options& o, const Input& in) {
  if (!o.to.empty()) return *vmr::io::formatFromName(o.to);
  if (!o.output.empty() && o.output != standardStream)
    if (const auto byName = vmr::io::formatFromExtension(o.output)) return *byName;
  return in.format;
}

// The document's edges as pairs of document node indices.
std::vector<std::pair<unsigned int, unsigned int>> documentEdges(const vmr::io::BuiltGraph& b) {
  std::vector<std::pair<unsigned int, unsigned int>> edges;
  edges.reserve(b.mapping.edges.size());
  for (const vmr::edge e : b.mapping.edges) {
    const auto& [source, target] = b.graph->endsOf(e);
    edges.emplace_back(unsigned(b.mapping.indexOf(source)), unsigned(b.mapping.indexOf(target)));
  }
  return edges;
}

// Gives every node its starting position in b's positions and in layout:
// the file's, or a planar straight-line drawing.
void placeNodes(const Options& o, const Input& in, vmr::io::BuiltGraph& b,
                vmr::LayoutProperty& layout) {
  if (o.initial == "planar") {
    const auto positions =
        vmr::planarStraightLineDrawing(unsigned(b.mapping.nodes.size()), documentEdges(b));
    if (!positions)
      throw Failure{exitBadInput, in.name +
                                      ": the graph is not planar: --initial planar cannot draw it "
                                      "without crossings"};
    for (size_t i = 0; i < b.mapping.nodes.size(); ++i) {
      const vmr::Vec2f& p = (*positions)[i];
      layout.setNodeValue(b.mapping.nodes[i], vmr::Coord(p.x(), p.y(), 0));
      b.positions[b.mapping.nodes[i]] = vmr::Vec2d(p.x(), p.y());
    }
    return;
  }
  for (const vmr::io::DocumentNode& n : in.document.nodes) {
    if (n.x && n.y && vmr::usableStart(*n.x, *n.y)) continue;
    throw Failure{exitBadInput, in.name + ": " + vmr::positionProblem(n.id, n.x && n.y) +
                                    "; give every node x and y, or start from a planar drawing "
                                    "with --initial planar"};
  }
}

bool isTutteLayout(const std::string& algorithm) {
  return algorithm.empty() || algorithm == iterativeLayout || algorithm == exactLayout;
}

// The border the run places: --border, else a circle around a planar
// starting drawing, whose own contour is rarely convex.
std::string borderOf(const Options& o) {
  if (!isTutteLayout(o.algorithm) || o.fixedNodes == "input") return "";
  if (!o.border.empty()) return o.border;
  return o.initial == "planar" ? "circle" : "keep";
}

void checkLayoutOptions(const Options& o) {
  for (const auto& [given, option] :
       {std::pair{!o.weights.empty(), "--weights"}, std::pair{!o.cut.empty(), "--cut"},
        std::pair{!o.corners.empty(), "--corners"},
        std::pair{o.border == "square", "--border square"}})
    if (given)
      throw usage(std::string(option) + " works with a mesh (an " +
                  vmr::tools::formatTitles(FileKind::MESH) + " file), not with the graph " +
                  o.input + ", whose edges weigh what their weight attributes say");
  if (!o.to.empty() && vmr::tools::kindNamed(o.to) != FileKind::GRAPH)
    throw usage("--to " + o.to + " writes a mesh; a graph is written as " +
                vmr::tools::formatNames(FileKind::GRAPH));
  if (!isTutteLayout(o.algorithm) && (o.fixedNodes != "contour" || !o.border.empty()))
    throw usage(std::string("--fixed and --border work with the default layout, ") +
                iterativeLayout + " and " + exactLayout + ", not with " + o.algorithm);
  if (!o.solver.empty() && !o.algorithm.empty() && o.algorithm != exactLayout)
    throw usage(std::string("--solver works with the default layout and ") + exactLayout +
                ", not with " + o.algorithm);
  if (o.fixedNodes == "input" && !o.border.empty())
    throw usage("--border places the contour's nodes; with --fixed input the marked nodes stay "
                "where they are");
  if (!o.spacing.empty() && borderOf(o) != "circle")
    throw usage("--spacing spaces the contour's nodes on their circles: it works with --border "
                "circle");
}

// Who lays out, in messages.
std::string layoutName(const Options& o) {
  return o.algorithm.empty() ? solvedLayout : o.algorithm;
}

struct Run {
  unsigned int fixedNodes = 0;
  double seconds = 0;
  // Where the nodes went: from a Tutte layout in double precision, or from
  // a plug-in's result in single precision, which pluginResult keeps.
  vmr::NodePositions positions;
  std::unique_ptr<vmr::LayoutProperty> pluginResult;
  // What a Tutte layout did; as it starts for another algorithm.
  vmr::TutteLayoutOutcome outcome;
};

// The file's marks into fixed; with --fixed input, some node must be marked.
void markFixedNodes(const Options& o, const Input& in, const vmr::io::BuiltGraph& b,
                    vmr::BooleanProperty& fixed) {
  bool anyMarked = false;
  for (size_t i = 0; i < b.mapping.nodes.size(); ++i) {
    const bool marked = in.document.nodes[i].fixed.value_or(false);
    fixed.setNodeValue(b.mapping.nodes[i], marked);
    anyMarked = anyMarked || marked;
  }
  if (o.fixedNodes == "input" && !anyMarked)
    throw Failure{exitBadInput, in.name + ": no node is marked fixed; --fixed input keeps the "
                                          "nodes marked by fixed, pin=true or a pos ending in ! "
                                          "where they are"};
}

// The two barycentric layouts run through the layout function, which takes
// the fixed-node and border options; any other algorithm as a plug-in.
bool runAlgorithm(const Options& o, const vmr::io::BuiltGraph& b, vmr::LayoutProperty& initial,
                  vmr::BooleanProperty& fixed, Run& run, std::string& message,
                  vmr::PluginProgress* progress) {
  vmr::Graph* graph = b.graph.get();
  if (!isTutteLayout(o.algorithm)) {
    vmr::DataSet parameters;
    parameters.set("initial layout", &initial);
    parameters.set("fixed nodes", &fixed);
    // Nodes an algorithm leaves alone keep their place.
    run.pluginResult = std::make_unique<vmr::LayoutProperty>(graph);
    *run.pluginResult = initial;
    // The contour is that of the drawing the user sees, whatever edge order
    // the file implied.
    if (o.fixedNodes != "input") initial.computeEmbedding(graph);
    const MessagesToStandardError toStandardError;
    if (!graph->applyPropertyAlgorithm(o.algorithm, run.pluginResult.get(), message, progress,
                                       &parameters))
      return false;
    run.positions = vmr::NodePositions(graph, *run.pluginResult);
    return true;
  }
  vmr::TutteLayoutOptions options;
  options.name = layoutName(o);
  options.solver = o.algorithm.empty()          ? vmr::Solver::AUTO
                   : o.algorithm == exactLayout ? vmr::Solver::DIRECT
                                                : vmr::Solver::SWEEPS;
  // The plug-in's own rule, so that its drawing is the plug-in's.
  if (o.algorithm == iterativeLayout) options.sweepsStop = vmr::SweepsStop::STILL;
  options.fixedNodes =
      o.fixedNodes == "input" ? vmr::FixedNodes::GIVEN : vmr::FixedNodes::OUTER_CONTOUR;
  options.border = borderOf(o) == "circle" ? vmr::Border::CIRCLE : vmr::Border::KEEP;
  options.spacing = o.spacing == "length" ? vmr::Spacing::LENGTH : vmr::Spacing::EVEN;
  options.complete = !o.noCompletion;
  // The contour is that of the drawing the user sees, whatever edge order
  // the file implied.
  options.edgeOrders = vmr::EdgeOrders::DRAWING;
  vmr::exactSolverNamed(o.solver.empty() ? "auto" : o.solver, options.exactSolver);
  run.positions = vmr::NodePositions(graph);
  run.outcome =
      vmr::tutteLayout(graph, b.positions, &fixed, nullptr, run.positions, options, progress);
  message = run.outcome.error;
  return run.outcome.done;
}

// Runs the algorithm from the initial drawing; the fixed marks start as the
// file's and end as the algorithm leaves them.
Run layOut(const Options& o, const Input& in, const vmr::io::BuiltGraph& b,
           vmr::LayoutProperty& initial, vmr::BooleanProperty& fixed,
           vmr::tools::ProgressLine& progress, vmr::tools::PhaseTimes& times) {
  vmr::Graph* graph = b.graph.get();
  progress.phase("embedding and contour", counts(*graph));
  times.start("embedding and contour");
  markFixedNodes(o, in, b, fixed);
  times.stop();
  Run run;
  std::string message;
  progress.phase("layout", layoutName(o) + ", " + counts(*graph));
  InterruptibleProgress algorithmProgress(progress);
  const auto start = std::chrono::steady_clock::now();
  bool done;
  {
    const InterruptHandler askingToStop;
    done = runAlgorithm(o, b, initial, fixed, run, message, &algorithmProgress);
  }
  if (interruptAsked != 0) throw Failure{vmr::tools::EXIT_INTERRUPTED, "interrupted"};
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  times.add("layout", run.seconds);
  if (!done) throw Failure{exitBadInput, in.name + ": " + layoutName(o) + " failed: " + message};
  for (const vmr::node n : b.mapping.nodes)
    if (fixed.getNodeValue(n)) ++run.fixedNodes;
  return run;
}

// The report on the result, and what the run was.
struct Told {
  vmr::DrawingReport report;
  vmr::tools::RunFacts facts;
};

Told reportOn(const Options& o, const Input& in, const vmr::io::BuiltGraph& b,
              const vmr::BooleanProperty& fixed, const Run& run) {
  vmr::Graph* graph = b.graph.get();
  Told told;
  const auto start = std::chrono::steady_clock::now();
  // The weights the layout took; an algorithm that weighs nothing finds
  // none, and every edge weighs 1.
  const vmr::TutteLayoutOutcome& outcome = run.outcome;
  told.report = vmr::reportOnDrawing(graph, run.positions, &fixed, nullptr, outcome.borders);
  told.facts = {.input = in.name,
                .algorithm = layoutName(o),
                .fixedNodes = isTutteLayout(o.algorithm) ? o.fixedNodes : "",
                .border = borderOf(o),
                .initial = o.initial,
                .nodes = graph->nodeCount(),
                .edges = graph->edgeCount(),
                .fixedCount = run.fixedNodes,
                .method = outcome.method,
                .distance = outcome.distance,
                .sweeps = outcome.method == vmr::Method::SWEEPS
                              ? std::optional<size_t>(outcome.sweeps)
                              : std::nullopt,
                .layoutSeconds = run.seconds,
                .startCrossings = vmr::countCrossings(graph, b.positions),
                .contour = outcome.contour,
                .completion = outcome.completion};
  told.facts.reportSeconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return told;
}

void printSummary(const Told& told) {
  std::cerr << program << ": " << vmr::tools::summary(told.report, told.facts) << '\n';
}

vmr::io::Drawing drawingOf(const Input& in, const vmr::io::BuiltGraph& b,
                           const vmr::NodePositions& layout, const vmr::BooleanProperty& fixed) {
  vmr::io::Drawing d;
  d.edges = documentEdges(b);
  for (size_t i = 0; i < b.mapping.nodes.size(); ++i) {
    const vmr::node n = b.mapping.nodes[i];
    d.positions.emplace_back(vmr::singlePrecision(layout[n].x()),
                             vmr::singlePrecision(layout[n].y()));
    d.fixed.push_back(fixed.getNodeValue(n));
    d.labels.push_back(in.document.nodes[i].label.value_or(in.document.nodes[i].id));
    d.ids.push_back(in.document.nodes[i].id);
  }
  for (const vmr::io::DocumentEdge& e : in.document.edges)
    d.arrows.push_back(e.directed.value_or(in.document.directed));
  return d;
}

struct Output {
  std::string destination;
  std::optional<vmr::tools::OutputFile> file;
  // The laid-out graph, written when delivered; else a picture's bytes.
  bool graph = false;
  std::string bytes;
};

// Opened before the work starts, so that an output that cannot be written
// stops the run early.
Output openOutput(const std::string& destination) {
  Output out{destination, std::nullopt, false, {}};
  if (destination != standardStream) out.file.emplace(destination);
  return out;
}

// The graph goes straight into its destination, without its text being held
// whole. Files are written first, each renamed into place only when all
// were written; standard output comes last.
// What the format could not hold is told once, on standard error.
// The graph into its output file, which is put in place by deliver.
void writeGraphFile(std::vector<Output>& outputs, const vmr::io::GraphDocument& document,
                    Format format, std::vector<std::string>& warnings) {
  for (Output& out : outputs)
    if (out.file && out.graph) {
      vmr::tools::OutputFileBuffer buffer(*out.file);
      std::ostream stream(&buffer);
      stream.exceptions(std::ios::badbit);
      vmr::io::writeDocument(stream, document, format, &warnings);
      stream.flush();
      out.file->close();
    }
}

// The other outputs, every file put in place, then standard output.
void deliver(std::vector<Output>& outputs, const vmr::io::GraphDocument& document, Format format,
             std::vector<std::string>& warnings) {
  for (Output& out : outputs)
    if (out.file && !out.graph) out.file->write(out.bytes);
  for (Output& out : outputs)
    if (out.file) out.file->commit();
  for (Output& out : outputs)
    if (!out.file) {
      if (out.graph)
        vmr::io::writeDocument(std::cout, document, format, &warnings);
      else
        std::cout.write(out.bytes.data(), std::streamsize(out.bytes.size()));
      std::cout.flush();
      if (!std::cout) throw Failure{exitBadInput, "cannot write to standard output"};
    }
  for (const std::string& line : warnings)
    std::cerr << program << ": warning: " << line << '\n';
}

int layOutFile(Options& o, vmr::tools::PhaseTimes& times) {
  // Both plug-ins take their thread count from the OpenMP runtime.
  omp_set_num_threads(int(o.threads != 0 ? o.threads : vmr::usableCores()));
  const std::string plugins = pluginFolder(o);
  {
    const MessagesToStandardError toStandardError;
    vmr::PluginLoader::loadPluginsFrom(plugins);
  }
  if (o.list) {
    listPlugins(std::cout, plugins);
    return 0;
  }
  if (o.input.empty()) throw usage("INPUT is required");
  routeOutputByExtension(o);
  checkPictureSize(o);
  if (!o.algorithm.empty()) checkAlgorithm(o.algorithm);
  checkLayoutOptions(o);
  checkOutputs(o);

  std::vector<Output> outputs;
  const std::optional<std::string> graphOutput = graphDestination(o);
  if (graphOutput) {
    outputs.push_back(openOutput(*graphOutput));
    outputs.back().graph = true;
  }
  if (!o.svg.empty()) outputs.push_back(openOutput(o.svg));
  if (!o.png.empty()) outputs.push_back(openOutput(o.png));
  if (!o.report.empty()) outputs.push_back(openOutput(o.report));

  // A terminal shows the run's progress; a pipe or a file gets only the
  // summary line.
  vmr::tools::ProgressLine progress(!o.quiet && ::isatty(STDERR_FILENO));
  times.start("reading");
  Input in = readInput(o, progress);
  times.start("graph");
  vmr::io::BuiltGraph built = vmr::io::buildGraph(in.document);
  vmr::Graph* graph = built.graph.get();
  vmr::LayoutProperty& initial = *graph->getProperty<vmr::LayoutProperty>("viewLayout");
  placeNodes(o, in, built, initial);
  vmr::BooleanProperty fixed(graph);
  const Run run = layOut(o, in, built, initial, fixed, progress, times);

  size_t next = graphOutput ? 1 : 0;
  if (!o.svg.empty() || !o.png.empty()) {
    times.start("pictures");
    const vmr::io::Drawing drawing = drawingOf(in, built, run.positions, fixed);
    const vmr::io::PictureOptions look{.size = o.size, .margin = 16, .labels = o.labels};
    for (const auto& [path, format] : {std::pair{&o.svg, vmr::io::PictureFormat::SVG},
                                       std::pair{&o.png, vmr::io::PictureFormat::PNG}}) {
      if (path->empty()) continue;
      std::ostringstream picture;
      vmr::io::writePicture(picture, drawing, format, look);
      outputs[next++].bytes = std::move(picture).str();
    }
  }
  progress.phase("writing", graphOutput
                                ? *graphOutput == standardStream ? "standard output" : *graphOutput
                                : "pictures");
  times.start("writing");
  const Format format = outputFormat(o, in);
  std::vector<std::string> warnings;
  if (graphOutput && run.pluginResult != nullptr)
    vmr::io::updateDocument(in.document, *graph, built.mapping, *run.pluginResult, &fixed);
  else if (graphOutput)
    vmr::io::updateDocument(in.document, *graph, built.mapping, run.positions, &fixed);
  // The report reads the graph and the result, the writer the document: with
  // a second thread allowed, the file is written while the report is made.
  // A document written is let go; standard output still needs it.
  const auto writeFile = [&] {
    const auto start = std::chrono::steady_clock::now();
    if (graphOutput) writeGraphFile(outputs, in.document, format, warnings);
    if (graphOutput != standardStream) in.document = vmr::io::GraphDocument();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  std::future<double> written;
  if (omp_get_max_threads() > 1)
    written = std::async(std::launch::async, writeFile);
  else
    times.add("writing", writeFile());
  times.start("report");
  const Told told = reportOn(o, in, built, fixed, run);
  times.stop();
  if (written.valid()) times.addBeside("writing", written.get(), "report");
  if (!o.report.empty()) outputs[next++].bytes = vmr::tools::reportJson(told.report, told.facts);
  times.start("writing");
  deliver(outputs, in.document, format, warnings);
  times.stop();
  progress.clear();

  if (!o.quiet) printSummary(told);
  return 0;
}

void declareOptions(CLI::App& app, Options& o) {
  const auto formatName = CLI::Validator(
      [](std::string& name) {
        return vmr::tools::kindNamed(name)
                   ? std::string()
                   : "unknown format \"" + name + "\" (" + vmr::tools::everyFormatName() + ")";
      },
      "FORMAT");
  // Not CLI::Range, which lets "nan" through.
  const auto pictureSize = CLI::Validator(
      [](std::string& text) {
        double size = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
        const bool fits =
            error == std::errc() && end == text.data() + text.size() && size >= 16 && size <= 32767;
        return fits ? std::string() : "the size is a number from 16 to 32767, not " + text;
      },
      "SIZE");
  app.add_option("INPUT", o.input,
                 "The graph: " + vmr::tools::formatTitles(FileKind::GRAPH) +
                     ", - reading standard input; or a mesh: " +
                     vmr::tools::formatTitles(FileKind::MESH) + ", parameterised")
      ->option_text("FILE");
  app.add_option("-o,--output", o.output,
                 "Where the laid-out graph goes (- for standard output), or the mesh with its "
                 "uv; its extension gives the format unless --to does")
      ->option_text("FILE");
  app.add_option("--svg", o.svg, "Draw the result as SVG into this file (- for standard output)")
      ->option_text("FILE");
  app.add_option("--png", o.png, "Draw the result as PNG into this file (- for standard output)")
      ->option_text("FILE");
  app.add_option("-a,--algorithm", o.algorithm,
                 "The layout plug-in to run (default: the Tutte layout solved by the fastest "
                 "method, a factorisation or multigrid)")
      ->option_text("NAME");
  app.add_option("--plugins", o.pluginFolder,
                 "Load plug-ins from this folder (default: the installed ones)")
      ->check(CLI::ExistingDirectory)
      ->option_text("DIR");
  app.add_option("--from", o.from,
                 "Input format (" + vmr::tools::everyFormatName() + "), instead of the extension's")
      ->check(formatName)
      ->option_text("FORMAT");
  app.add_option("--to", o.to, "Output format, instead of the extension's")
      ->check(formatName)
      ->option_text("FORMAT");
  app.add_option("--initial", o.initial,
                 "keep (default): start from the positions in the file; planar: from a "
                 "planar straight-line drawing made here")
      ->check(CLI::IsMember({"keep", "planar"}))
      ->option_text("keep|planar");
  app.add_option("--fixed", o.fixedNodes,
                 "contour (default): the nodes of the drawing's outer contour stay fixed; input: "
                 "the nodes the file marks (fixed, pin=true, a pos ending in !) stay where they "
                 "are; for a mesh, its border's vertices stay at their x and y in the file")
      ->check(CLI::IsMember({"contour", "input"}))
      ->option_text("contour|input");
  app.add_option("--border", o.border,
                 "keep: the contour's nodes stay where they are (default with --initial keep); "
                 "circle: each component's go on a circle of its own, in contour order, the "
                 "circles side by side (default with --initial planar, and for a mesh: each "
                 "component's border on a unit circle); square: a mesh's border on the unit "
                 "square, its corners as --corners says")
      ->check(CLI::IsMember({"keep", "circle", "square"}))
      ->option_text("keep|circle|square");
  app.add_option("--spacing", o.spacing,
                 "How --border circle spaces a contour's nodes, and a mesh's border its "
                 "vertices: even (default for a graph): as the corners of a regular polygon; "
                 "length (default for a mesh): as their distances along the contour, in x, y "
                 "and z")
      ->check(CLI::IsMember({"even", "length"}))
      ->option_text("even|length");
  app.add_flag("--no-completion", o.noCompletion,
               "The default layout, Barycenter and Barycenter (exact) solve a component that is "
               "not 3-connected as it is, without the nodes they otherwise add inside some of its "
               "faces for the "
               "solve, which keep the pieces held by one or two nodes apart and uncrossed");
  app.add_option("--solver", o.solver,
                 "How the default layout and Barycenter (exact) solve the system: auto (default: "
                 "multigrid under "
                 "mpirun when the solve takes P ranks, two or more, and the system has 200,000 / P "
                 "unknowns, at least 20,000, or 1,000,000 / P, at least 250,000, when its "
                 "nodes come in a scattered order; the factorisation otherwise), "
                 "multigrid (conjugate gradients with algebraic multigrid, on the ranks of "
                 "mpirun) or direct (a sparse factorisation)")
      ->check(CLI::IsMember({"auto", "multigrid", "direct"}))
      ->option_text("auto|multigrid|direct");
  app.add_option("--weights", o.weights,
                 "A mesh's edge weights, from its 3-D shape: mean-value (default): Floater's "
                 "mean-value coordinates, positive, so that no face folds on a convex border; "
                 "uniform: every edge 1, Tutte's barycentric mapping; cotangent: the cotangents "
                 "of the angles facing the edge, negative across obtuse angles")
      ->check(CLI::IsMember(vmr::mesh::choiceNames(vmr::mesh::WEIGHTS_NAMES)))
      ->option_text(vmr::mesh::choiceList(vmr::mesh::WEIGHTS_NAMES, "|"));
  app.add_option("--cut", o.cut,
                 "A closed mesh component: none (default): refused, it has no border; auto: "
                 "a closed surface of genus 0 is cut open along a short seam")
      ->check(CLI::IsMember(vmr::mesh::choiceNames(vmr::mesh::CUT_NAMES)))
      ->option_text(vmr::mesh::choiceList(vmr::mesh::CUT_NAMES, "|"));
  app.add_option("--corners", o.corners,
                 "With --border square, the mesh's border vertices at the square's corners, "
                 "counter-clockwise from (0, 0), as vertex indices from 0 in file order "
                 "(default: spread along the border as --spacing says)")
      ->option_text("A,B,C,D");
  app.add_option("--report", o.report,
                 "Write the report on the drawing (crossings, shared positions, border, "
                 "residual, sweeps; for a mesh, flipped and zero-area faces, distortion) as JSON "
                 "into this file (- for standard output)")
      ->option_text("FILE");
  app.add_option("--size", o.size,
                 "Longest side of the pictures, in pixels (PNG) or points (SVG); default 800")
      ->check(pictureSize)
      ->option_text("SIZE");
  app.add_option("--threads", o.threads,
                 "The most threads the layout uses (default: the cores this process may run "
                 "on, from its CPU affinity mask); a run takes fewer on a busy machine or for a "
                 "small graph")
      ->check(CLI::Range(1u, 4096u))
      ->option_text("N");
  app.add_flag("--labels", o.labels, "Write node labels (else ids) in the pictures");
  app.add_flag("--list", o.list, "List the plug-ins and their parameters, then stop");
  app.add_flag("-q,--quiet", o.quiet, "No summary line on standard error");
  app.add_flag("--timings", o.timings,
               "After the summary line, the seconds each phase took (reading, graph, embedding "
               "and contour, layout, pictures, writing, report, other) and the whole run's, on "
               "standard error");
  app.set_version_flag("--version", std::string(program) + " " + VELMOR_VERSION);
  app.footer(
      "Without -o the graph goes to standard output, unless a picture is asked for and no --to "
      "is given: then only the pictures are written. The output format is --to, else the "
      "extension of -o, else the input's format; without --to, -o with a .png or .svg extension "
      "writes that picture instead. Fixed nodes (the contour, for the Tutte layouts) are "
      "marked fixed in the output and drawn in another colour.\n"
      "A mesh (" +
      vmr::tools::formatTitles(FileKind::MESH) +
      ") is parameterised: written with its uv (OBJ vt, PLY u and v, OFF positions (u, v, 0)), "
      "drawn in uv with its faces coloured by their angle distortion.\n"
      "Exit status: 0 done, 1 bad input or failed layout, 2 usage error.");
}

// The options as the mesh run takes them, with the graph's that were given.
vmr::tools::MeshRunOptions meshRunOptions(const CLI::App& app, const Options& o) {
  vmr::tools::MeshRunOptions m{.input = o.input,
                               .output = o.output,
                               .svg = o.svg,
                               .png = o.png,
                               .report = o.report,
                               .from = o.from,
                               .to = o.to,
                               .fixed = o.fixedNodes,
                               .border = o.border,
                               .spacing = o.spacing,
                               .corners = o.corners,
                               .weights = o.weights,
                               .cut = o.cut,
                               .solver = o.solver,
                               .threads = o.threads != 0 ? o.threads : vmr::usableCores(),
                               .size = o.size,
                               .quiet = o.quiet,
                               .graphOptions = {}};
  for (const char* option :
       {"--algorithm", "--plugins", "--initial", "--no-completion", "--labels", "--list"})
    if (app.count(option) > 0) m.graphOptions.emplace_back(option);
  return m;
}

int parseAndLayOut(int argc, char** argv) {
  vmr::tools::PhaseTimes times;
  Options o;
  CLI::App app("Lays out a graph with a layout plug-in and draws it.", program);
  declareOptions(app, o);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    if (e.get_exit_code() == 0) return app.exit(e);
    throw usage(e.what());
  }
  int status = 0;
  if (vmr::tools::inputKind(o.input, o.from) == FileKind::MESH) {
    const vmr::tools::MeshFacts facts = vmr::tools::runMesh(meshRunOptions(app, o), times);
    if (!o.quiet) std::cerr << program << ": " << vmr::tools::summary(facts) << '\n';
  } else {
    status = layOutFile(o, times);
  }
  if (o.timings) std::cerr << program << ": timings: " << times.line() << '\n';
  return status;
}

} // namespace

int main(int argc, char** argv) {
  // Under mpirun only rank 0 reads, lays out and writes; the other ranks
  // take part in its solves and end when it ends.
  if (vmr::joinSolveRanks()) return 0;
  // Past the file size limit a write then fails with a message, instead of
  // the signal ending the tool with a partial file.
  std::signal(SIGXFSZ, SIG_IGN);
  try {
    return parseAndLayOut(argc, argv);
  } catch (const Failure& f) {
    std::cerr << program << ": " << f.message << '\n';
    if (f.exitCode == exitUsage) std::cerr << "Run " << program << " --help for the options.\n";
    return f.exitCode;
  } catch (const std::exception& e) {
    std::cerr << program << ": " << e.what() << '\n';
    return exitBadInput;
  }
}
