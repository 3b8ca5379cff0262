#include "GraphRun.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <future>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include <malloc.h>
#include <omp.h>
#include <unistd.h>

#include <velmor/BooleanProperty.h>
#include <velmor/DataSet.h>
#include <velmor/ExactSolvers.h>
#include <velmor/Graph.h>
#include <velmor/LayoutProperty.h>
#include <velmor/NodePositions.h>
#include <velmor/ThreadPolicy.h>
#include <velmor/TutteLayout.h>

#include <velmor/drawing/PlanarDrawing.h>
#include <velmor/io/DrawingUnits.h>
#include <velmor/io/GraphConversion.h>
#include <velmor/io/GraphFormats.h>
#include <velmor/io/HtmlPage.h>
#include <velmor/io/InputText.h>
#include <velmor/io/Picture.h>

#include "FileKinds.h"
#include "GraphOutputs.h"
#include "GraphPage.h"
#include "GraphPictures.h"
#include "LayoutReport.h"
#include "MessagesToStandardError.h"
#include "PluginListing.h"
#include "ProgressLine.h"
#include "ToolFailure.h"

namespace vmr::tools {
namespace {

using vmr::io::Format;

constexpr int exitBadInput = vmr::tools::EXIT_BAD_INPUT;
// What the summary calls the run without -a, which reaches the solution by
// whichever method is fastest.
constexpr const char* solvedLayout = "Tutte layout";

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

Input readInput(const ToolOptions& o, vmr::tools::ProgressLine& progress) {
  Input in;
  in.name = o.input == STANDARD_STREAM ? "<stdin>" : o.input;
  progress.phase("reading", in.name);
  std::optional<Format> format;
  if (!o.from.empty())
    format = vmr::io::formatFromName(o.from);
  else if (o.input != STANDARD_STREAM)
    format = vmr::io::formatFromExtension(o.input);
  vmr::io::InputText text;
  try {
    text = o.input == STANDARD_STREAM ? vmr::io::InputText::fromStandardInput(format, in.name)
                                      : vmr::io::InputText::fromFile(o.input, format);
  } catch (const std::system_error& e) {
    if (e.code() == std::errc::is_a_directory)
      throw Failure{exitBadInput, in.name + ": is a folder"};
    if (e.code() == std::errc::not_enough_memory) throw Failure{exitBadInput, e.what()};
    throw Failure{exitBadInput, in.name + ": cannot open: " + e.code().message()};
  }
  format = text.format();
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
  try {
    in.document = vmr::io::readDocument(text, in.format, in.name);
  } catch (const std::bad_alloc&) {
    throw Failure{exitBadInput, in.name + ": not enough memory to read its " +
                                    megabytes(text.size()) + " of " +
                                    vmr::io::formatName(in.format)};
  }
  return in;
}

// A PNG is drawn whole in memory, four bytes a pixel, before it is encoded:
// 256 MiB at most.
constexpr double largestPngSide = 8192;

void checkPictureSize(const ToolOptions& o) {
  if (!o.png.empty() && o.size > largestPngSide) {
    std::ostringstream size;
    size << o.size;
    throw usage("a PNG picture is at most 8192 pixels on its longest side, not " + size.str() +
                "; ask for an SVG picture for a bigger page");
  }
}

Format outputFormat(const ToolOptions& o, const Input& in) {
  if (!o.to.empty()) return *vmr::io::formatFromName(o.to);
  if (!o.output.empty() && o.output != STANDARD_STREAM)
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

// The failure of bad input at line of the file (0 when not known), as the
// readers word theirs.
Failure badElement(const Input& in, unsigned int line, const std::string& problem) {
  return Failure{exitBadInput, vmr::io::FormatError(in.name, line, problem).what()};
}

// Gives every node its starting position in b's positions and in layout:
// the file's, or a planar straight-line drawing.
void placeNodes(const ToolOptions& o, const Input& in, vmr::io::BuiltGraph& b,
                vmr::LayoutProperty& layout) {
  if (o.initial == Start::PLANAR) {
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
  const std::vector<vmr::io::DocumentNode>& nodes = in.document.nodes;
  for (size_t i = 0; i < nodes.size(); ++i) {
    const vmr::io::DocumentNode& n = nodes[i];
    if (n.x && n.y && vmr::usableStart(*n.x, *n.y)) continue;
    throw badElement(
        in, vmr::io::lineOf(in.document.nodeLines, i),
        (n.x && n.y ? vmr::positionProblem(n.id, *n.x, *n.y) : vmr::positionProblem(n.id)) +
            "; give every node x and y, or start from a planar drawing with "
            "--initial planar");
  }
}

// Refuses an edge that weighs what no layout can take, as seen from either
// end; the document keeps it, as the file format may.
void checkWeights(const Input& in) {
  const vmr::io::GraphDocument& d = in.document;
  for (size_t i = 0; i < d.edges.size(); ++i) {
    const vmr::io::DocumentEdge& e = d.edges[i];
    const double w = e.weight.value_or(1.0);
    for (const double side : {e.sourceWeight.value_or(w), e.targetWeight.value_or(w)})
      if (!vmr::usableWeight(side))
        throw badElement(in, vmr::io::lineOf(d.edgeLines, i),
                         vmr::weightProblem("edge \"" + d.nodes[e.source].id + "\" -> \"" +
                                                d.nodes[e.target].id + "\"",
                                            side));
  }
}

// The border the run places: --border, else a circle around a planar
// starting drawing, whose own contour is rarely convex.
std::optional<BorderChoice> borderOf(const ToolOptions& o) {
  if (!isTutteLayout(o.algorithm) || o.fixed == FixedChoice::INPUT) return std::nullopt;
  if (o.border) return o.border;
  return o.initial == Start::PLANAR ? BorderChoice::CIRCLE : BorderChoice::KEEP;
}

void checkLayoutOptions(const ToolOptions& o) {
  for (const auto& [given, option] :
       {std::pair{o.weights.has_value(), "--weights"}, std::pair{o.cut.has_value(), "--cut"},
        std::pair{!o.corners.empty(), "--corners"},
        std::pair{o.border == BorderChoice::SQUARE, "--border square"}})
    if (given)
      throw usage(std::string(option) + " works with a mesh (an " +
                  vmr::tools::formatTitles(FileKind::MESH) + " file), not with the graph " +
                  o.input + ", whose edges weigh what their weight attributes say");
  if (!o.to.empty() && vmr::tools::kindNamed(o.to) != FileKind::GRAPH)
    throw usage("--to " + o.to + " writes a mesh; a graph is written as " +
                vmr::tools::formatNames(FileKind::GRAPH));
  if (!isTutteLayout(o.algorithm) && (o.fixed != FixedChoice::CONTOUR || o.border))
    throw usage(std::string("--fixed and --border work with the default layout, ") +
                ITERATIVE_LAYOUT + " and " + EXACT_LAYOUT + ", not with " + o.algorithm.name);
  if (!o.solver.empty() && o.algorithm.kind != LayoutKind::SOLVED &&
      o.algorithm.kind != LayoutKind::EXACT)
    throw usage(std::string("--solver works with the default layout and ") + EXACT_LAYOUT +
                ", not with " + o.algorithm.name);
  if (o.fixed == FixedChoice::INPUT && o.border)
    throw usage("--border places the contour's nodes; with --fixed input the marked nodes stay "
                "where they are");
  if (o.spacing && borderOf(o) != BorderChoice::CIRCLE)
    throw usage("--spacing spaces the contour's nodes on their circles: it works with --border "
                "circle");
}

// Who lays out, in messages.
std::string layoutName(const ToolOptions& o) {
  return o.algorithm.kind == LayoutKind::SOLVED ? solvedLayout : o.algorithm.name;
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
void markFixedNodes(const ToolOptions& o, const Input& in, const vmr::io::BuiltGraph& b,
                    vmr::BooleanProperty& fixed) {
  bool anyMarked = false;
  for (size_t i = 0; i < b.mapping.nodes.size(); ++i) {
    const bool marked = in.document.nodes[i].fixed.value_or(false);
    fixed.setNodeValue(b.mapping.nodes[i], marked);
    anyMarked = anyMarked || marked;
  }
  if (o.fixed == FixedChoice::INPUT && !anyMarked)
    throw Failure{exitBadInput, in.name + ": no node is marked fixed; --fixed input keeps the "
                                          "nodes marked by fixed, pin=true or a pos ending in ! "
                                          "where they are"};
}

// The two barycentric layouts run through the layout function, which takes
// the fixed-node and border options; any other algorithm as a plug-in.
bool runAlgorithm(const ToolOptions& o, const vmr::io::BuiltGraph& b, vmr::LayoutProperty& initial,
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
    if (o.fixed != FixedChoice::INPUT) initial.computeEmbedding(graph);
    const MessagesToStandardError toStandardError;
    if (!graph->applyPropertyAlgorithm(o.algorithm.name, run.pluginResult.get(), message, progress,
                                       &parameters))
      return false;
    run.positions = vmr::NodePositions(graph, *run.pluginResult);
    return true;
  }
  vmr::TutteLayoutOptions options;
  options.name = layoutName(o);
  options.solver = o.algorithm.kind == LayoutKind::SOLVED  ? vmr::Solver::AUTO
                   : o.algorithm.kind == LayoutKind::EXACT ? vmr::Solver::DIRECT
                                                           : vmr::Solver::SWEEPS;
  // The plug-in's own rule, so that its drawing is the plug-in's.
  if (o.algorithm.kind == LayoutKind::SWEEPS) options.sweepsStop = vmr::SweepsStop::STILL;
  options.fixedNodes =
      o.fixed == FixedChoice::INPUT ? vmr::FixedNodes::GIVEN : vmr::FixedNodes::OUTER_CONTOUR;
  options.border = borderOf(o) == BorderChoice::CIRCLE ? vmr::Border::CIRCLE : vmr::Border::KEEP;
  options.spacing = o.spacing.value_or(vmr::Spacing::EVEN);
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
// Under mpirun rank 0 holds the whole run beside its share of the solve:
// there the document goes before the layout, and the file is read again to
// be written back, once the report is made and the graph let go. Only a
// file can be read again, and only the layouts that may solve on the ranks
// and a start from the file's own drawing need nothing else of it.
bool readAgainToWrite(const ToolOptions& o) {
  return vmr::launchedRanks() > 1 && o.input != STANDARD_STREAM && isTutteLayout(o.algorithm) &&
         o.initial == Start::KEEP && o.svg.empty() && o.png.empty() && o.html.empty();
}

// Hands the memory of what was freed back to the system, so that the
// solve's large arrays, which are mapped apart from the heap, do not add to
// it.
void letGo(vmr::io::GraphDocument& document) {
  document = vmr::io::GraphDocument();
  ::malloc_trim(0);
}

Run layOut(const ToolOptions& o, Input& in, const vmr::io::BuiltGraph& b,
           vmr::LayoutProperty& initial, vmr::BooleanProperty& fixed,
           vmr::tools::ProgressLine& progress, vmr::tools::PhaseTimes& times) {
  vmr::Graph* graph = b.graph.get();
  progress.phase("embedding and contour", counts(*graph));
  times.start("embedding and contour");
  markFixedNodes(o, in, b, fixed);
  if (readAgainToWrite(o)) letGo(in.document);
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
  times.note("layout", vmr::tools::bySolve(run.outcome.method, run.outcome.solve));
  if (!done) throw Failure{exitBadInput, in.name + ": " + layoutName(o) + " failed: " + message};
  for (const vmr::node n : b.mapping.nodes)
    if (fixed.getNodeValue(n)) ++run.fixedNodes;
  return run;
}

// A drawing the tool made from nothing has no units: it goes into the
// output file's, where the nodes have room (DOT's nodes their own sizes).
void putIntoFileUnits(const ToolOptions& o, const Input& in, const vmr::io::BuiltGraph& b,
                      Run& run) {
  if (o.initial != Start::PLANAR) return;
  std::vector<vmr::Vec2d> drawing;
  drawing.reserve(b.mapping.nodes.size());
  for (const vmr::node n : b.mapping.nodes)
    drawing.push_back(run.positions[n]);
  const vmr::io::DrawingTransform t = vmr::io::fileUnits(in.document, outputFormat(o, in), drawing);
  for (const vmr::node n : b.mapping.nodes)
    run.positions[n] = t(run.positions[n]);
  if (run.pluginResult != nullptr) run.positions.writeInto(b.graph.get(), *run.pluginResult);
}

GraphFacts reportOn(const ToolOptions& o, const Input& in, const vmr::io::BuiltGraph& b,
                    const vmr::BooleanProperty& fixed, const Run& run) {
  vmr::Graph* graph = b.graph.get();
  GraphFacts told;
  const auto start = std::chrono::steady_clock::now();
  // The weights the layout took; an algorithm that weighs nothing finds
  // none, and every edge weighs 1.
  const vmr::TutteLayoutOutcome& outcome = run.outcome;
  told.report = vmr::reportOnDrawing(graph, run.positions, &fixed, nullptr, outcome.borders);
  told.facts = {.input = in.name,
                .algorithm = layoutName(o),
                .fixedNodes = isTutteLayout(o.algorithm) ? std::optional(o.fixed) : std::nullopt,
                .border = borderOf(o),
                .initial = o.initial,
                .nodes = graph->nodeCount(),
                .edges = graph->edgeCount(),
                .fixedCount = run.fixedNodes,
                .method = outcome.method,
                .solve = outcome.solve,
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

// Refuses, before any work is done, options that contradict each other or
// that the loaded plug-ins cannot serve.
void checkGraphOptions(ToolOptions& o) {
  if (o.input.empty()) throw usage("INPUT is required");
  vmr::tools::routeOutputByExtension(o);
  checkPictureSize(o);
  if (o.algorithm.kind != LayoutKind::SOLVED) vmr::tools::checkLayoutPlugin(o.algorithm.name);
  checkLayoutOptions(o);
  vmr::tools::checkOutputs(o);
}

// What the pictures and the interactive page show, taken before the document
// is let go; the marks are added once the report is made.
struct Views {
  vmr::io::Drawing drawing;
  vmr::io::PageOptions page;
};

// The drawing of the pictures and the page asked for, none else.
std::optional<Views> takeViews(const ToolOptions& o, const Input& in, const vmr::io::BuiltGraph& b,
                               const Run& run, const vmr::BooleanProperty& fixed,
                               vmr::tools::PhaseTimes& times) {
  if (o.svg.empty() && o.png.empty() && o.html.empty()) return std::nullopt;
  times.start("pictures");
  Views views{vmr::tools::graphDrawing(o, in.document, b, run.positions, fixed), {}};
  if (!o.html.empty())
    views.page = {
        .title = in.name, .report = {}, .attributes = vmr::tools::nodeAttributes(in.document)};
  return views;
}

// The pictures, with the report's marks unless --no-marks; a Ctrl-C stops a
// density image being made.
void drawPictures(const ToolOptions& o, std::optional<Views>& views, const vmr::io::BuiltGraph& b,
                  const Run& run, const GraphFacts& told, std::vector<Output>& outputs,
                  vmr::tools::PhaseTimes& times) {
  if (!views) return;
  times.start("pictures");
  vmr::io::Drawing& drawing = views->drawing;
  if (!o.noMarks) vmr::tools::markDrawing(drawing, told.report, b, run.outcome.borders);
  if (!o.svg.empty() || !o.png.empty()) {
    const vmr::io::PictureOptions look{.size = o.size,
                                       .margin = 16,
                                       .labels = !drawing.labels.empty(),
                                       .threads = vmr::threadsThatPay(o.threads),
                                       .stopAsked = [] { return interruptAsked != 0; }};
    try {
      vmr::tools::drawPictures(outputs[SVG_OUTPUT], outputs[PNG_OUTPUT], drawing, look);
    } catch (const vmr::io::PictureStopped&) {
      throw Failure{vmr::tools::EXIT_INTERRUPTED, "interrupted"};
    }
  }
  times.stop();
}

// The interactive page, with the report the run made; the drawing is let go.
void writePage(std::optional<Views>& views, const std::string& report, Output& output,
               vmr::tools::PhaseTimes& times) {
  if (!views) return;
  times.start("pictures");
  views->page.report = report;
  std::ostringstream html;
  vmr::io::writeHtmlPage(html, views->drawing, views->page);
  output.bytes = std::move(html).str();
  views.reset();
  times.stop();
}

void showWriting(const std::string& graphOutput, vmr::tools::ProgressLine& progress) {
  progress.phase("writing", graphOutput.empty()              ? "pictures"
                            : graphOutput == STANDARD_STREAM ? "standard output"
                                                             : graphOutput);
}

// Writes the graph back with its new positions and fixed marks, reports on
// the drawing and delivers every output; tells what the report found.
GraphFacts writeAndReport(const ToolOptions& o, Input& in, const vmr::io::BuiltGraph& b,
                          const vmr::BooleanProperty& fixed, const Run& run,
                          std::optional<Views>& views, std::vector<Output>& outputs,
                          vmr::tools::ProgressLine& progress, vmr::tools::PhaseTimes& times) {
  const std::string& graphOutput = outputs[GRAPH_OUTPUT].destination;
  showWriting(graphOutput, progress);
  times.start("writing");
  const Format format = outputFormat(o, in);
  std::vector<std::string> warnings;
  vmr::Graph& graph = *b.graph;
  if (!graphOutput.empty() && run.pluginResult != nullptr)
    vmr::io::updateDocument(in.document, graph, b.mapping, *run.pluginResult, &fixed);
  else if (!graphOutput.empty())
    vmr::io::updateDocument(in.document, graph, b.mapping, run.positions, &fixed);
  // The report reads the graph and the result, the writer the document: with
  // a second thread allowed, and threads to spare, the file is written while
  // the report is made.
  // A document written is let go; standard output still needs it.
  const auto writeFile = [&] {
    const auto start = std::chrono::steady_clock::now();
    if (!graphOutput.empty()) vmr::tools::writeGraphFile(outputs, in.document, format, warnings);
    if (graphOutput != STANDARD_STREAM) in.document = vmr::io::GraphDocument();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  std::future<double> written;
  if (omp_get_max_threads() > 1 && !o.threadsCut)
    written = std::async(std::launch::async, writeFile);
  else
    times.add("writing", writeFile());
  times.start("report");
  GraphFacts told = reportOn(o, in, b, fixed, run);
  times.stop();
  if (written.valid()) times.addBeside("writing", written.get(), "report");
  drawPictures(o, views, b, run, told, outputs, times);
  if (!o.report.empty() || !o.html.empty()) {
    std::string report = vmr::tools::reportJson(told.report, told.facts);
    if (!o.html.empty()) writePage(views, report, outputs[HTML_OUTPUT], times);
    if (!o.report.empty()) outputs[REPORT_OUTPUT].bytes = std::move(report);
  }
  times.start("writing");
  vmr::tools::deliver(outputs, in.document, format, warnings);
  times.stop();
  return told;
}

// After a layout that let the document go (readAgainToWrite): the report,
// then what writing back needs by document index, the graph let go, and the
// document read again from the file and written back.
GraphFacts reportThenWriteAgain(const ToolOptions& o, Input& in, vmr::io::BuiltGraph& b,
                                std::unique_ptr<vmr::BooleanProperty>& fixed, Run& run,
                                std::vector<Output>& outputs, vmr::tools::ProgressLine& progress,
                                vmr::tools::PhaseTimes& times) {
  progress.phase("report", counts(*b.graph));
  times.start("report");
  GraphFacts told = reportOn(o, in, b, *fixed, run);
  if (!o.report.empty())
    outputs[REPORT_OUTPUT].bytes = vmr::tools::reportJson(told.report, told.facts);
  const Format format = outputFormat(o, in);
  std::vector<std::string> warnings;
  const std::string& graphOutput = outputs[GRAPH_OUTPUT].destination;
  if (!graphOutput.empty()) {
    std::vector<vmr::Vec2d> positions;
    std::vector<bool> marks;
    positions.reserve(b.mapping.nodes.size());
    marks.reserve(b.mapping.nodes.size());
    for (const vmr::node n : b.mapping.nodes) {
      positions.push_back(run.positions[n]);
      marks.push_back(fixed->getNodeValue(n));
    }
    fixed.reset();
    run = Run();
    b = vmr::io::BuiltGraph();
    ::malloc_trim(0);
    times.start("reading");
    in.document = readInput(o, progress).document;
    if (in.document.nodes.size() != positions.size())
      throw Failure{exitBadInput, in.name + ": the file changed while the layout ran"};
    showWriting(graphOutput, progress);
    times.start("writing");
    vmr::io::updateDocument(in.document, positions, marks);
    vmr::tools::writeGraphFile(outputs, in.document, format, warnings);
  }
  times.start("writing");
  vmr::tools::deliver(outputs, in.document, format, warnings);
  times.stop();
  return told;
}

} // namespace

GraphFacts runGraph(ToolOptions& o, PhaseTimes& times) {
  checkGraphOptions(o);
  std::vector<Output> outputs = vmr::tools::openGraphOutputs(o);

  // A terminal shows the run's progress; a pipe or a file gets only the
  // summary line.
  vmr::tools::ProgressLine progress(!o.quiet && vmr::tools::standardErrorIsTerminal());
  times.start("reading");
  Input in = readInput(o, progress);
  times.start("graph");
  vmr::io::BuiltGraph built = vmr::io::buildGraph(in.document);
  vmr::Graph* graph = built.graph.get();
  vmr::LayoutProperty& initial = *graph->getProperty<vmr::LayoutProperty>("viewLayout");
  placeNodes(o, in, built, initial);
  checkWeights(in);
  // The graph outlives its property, which may go before it.
  auto fixed = std::make_unique<vmr::BooleanProperty>(graph);
  Run run = layOut(o, in, built, initial, *fixed, progress, times);
  if (readAgainToWrite(o)) {
    GraphFacts told = reportThenWriteAgain(o, in, built, fixed, run, outputs, progress, times);
    progress.clear();
    return told;
  }
  putIntoFileUnits(o, in, built, run);

  std::optional<Views> views = takeViews(o, in, built, run, *fixed, times);
  GraphFacts told = writeAndReport(o, in, built, *fixed, run, views, outputs, progress, times);
  progress.clear();
  return told;
}

} // namespace vmr::tools
