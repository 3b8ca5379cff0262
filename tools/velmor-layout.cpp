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
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cxxabi.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <omp.h>
#include <sched.h>
#include <unistd.h>

#include <CLI/CLI.hpp>

#include <velmor/BooleanProperty.h>
#include <velmor/DataSet.h>
#include <velmor/Graph.h>
#include <velmor/LayoutProperty.h>
#include <velmor/Plugin.h>
#include <velmor/PluginLister.h>
#include <velmor/PluginLoader.h>

#include "io/GraphConversion.h"
#include "io/GraphFormats.h"
#include "io/Picture.h"
#include "io/PlanarDrawing.h"

#include "HtmlText.h"
#include "OutputFile.h"

namespace {

namespace fs = std::filesystem;
using vmr::io::Format;

constexpr const char* program = "velmor-layout";
constexpr int exitBadInput = 1;
constexpr int exitUsage = 2;
constexpr const char* standardStream = "-";

// Ends the run: the message is printed after the program's name.
struct Failure {
  int exitCode;
  std::string message;
};

struct Options {
  std::string input;
  std::string output;
  std::string svg;
  std::string png;
  std::string algorithm = "Barycenter";
  std::string pluginFolder;
  std::string from;
  std::string to;
  std::string initial = "keep";
  double size = 800;
  // 0: the cores the process may run on.
  unsigned int threads = 0;
  bool labels = false;
  bool list = false;
  bool quiet = false;
};

// Where the laid-out graph goes: -o, else standard output unless only
// pictures were asked for (a --to asks for the graph too).
std::optional<std::string> graphDestination(const Options& o) {
  if (!o.output.empty()) return o.output;
  if (!o.to.empty() || (o.svg.empty() && o.png.empty())) return standardStream;
  return std::nullopt;
}

// Plug-ins write their messages to standard output, which may be carrying
// the graph: while plug-in code runs, they go to standard error instead.
class PluginMessagesToStandardError {
public:
  PluginMessagesToStandardError() : saved(flushed(::dup(STDOUT_FILENO))) {
    if (saved >= 0) ::dup2(STDERR_FILENO, STDOUT_FILENO);
  }
  ~PluginMessagesToStandardError() {
    flushed(0);
    if (saved < 0) return;
    ::dup2(saved, STDOUT_FILENO);
    ::close(saved);
  }
  PluginMessagesToStandardError(const PluginMessagesToStandardError&) = delete;
  PluginMessagesToStandardError& operator=(const PluginMessagesToStandardError&) = delete;

private:
  static int flushed(int fd) {
    std::cout.flush();
    std::fflush(stdout);
    return fd;
  }
  int saved;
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

void listPlugins(std::ostream& out, const std::string& folder) {
  out << "Plug-ins from " << folder << ", and the core's algorithms:\n";
  for (const std::string& name : vmr::PluginLister::availablePlugins()) {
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

Failure usage(const std::string& message) {
  return {exitUsage, message};
}

bool sameFile(const std::string& a, const std::string& b) {
  std::error_code error;
  if (fs::equivalent(a, b, error)) return true;
  return fs::absolute(a, error).lexically_normal() == fs::absolute(b, error).lexically_normal();
}

// Refuses outputs that would clash before any work is done.
void checkOutputs(const Options& o) {
  std::vector<std::string> destinations;
  if (const auto graph = graphDestination(o)) destinations.push_back(*graph);
  for (const std::string* picture : {&o.svg, &o.png})
    if (!picture->empty()) destinations.push_back(*picture);
  for (size_t i = 0; i < destinations.size(); ++i) {
    const std::string& d = destinations[i];
    if (d != standardStream && o.input != standardStream && sameFile(d, o.input))
      throw usage("the output " + d + " is the input, which is never overwritten");
    for (size_t j = i + 1; j < destinations.size(); ++j) {
      if (d == standardStream && destinations[j] == standardStream)
        throw usage("only one output can go to standard output");
      if (d != standardStream && destinations[j] != standardStream && sameFile(d, destinations[j]))
        throw usage("two outputs go to " + d);
    }
  }
}

struct Input {
  std::string name;
  Format format;
  vmr::io::GraphDocument document;
};

bool blank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

Input readInput(const Options& o) {
  Input in;
  in.name = o.input == standardStream ? "<stdin>" : o.input;
  std::ostringstream bytes;
  if (o.input == standardStream) {
    bytes << std::cin.rdbuf();
  } else {
    std::error_code error;
    if (fs::is_directory(o.input, error)) throw Failure{exitBadInput, in.name + ": is a folder"};
    std::ifstream file(o.input, std::ios::binary);
    if (!file) throw Failure{exitBadInput, in.name + ": cannot open: " + std::strerror(errno)};
    bytes << file.rdbuf();
  }
  const std::string text = std::move(bytes).str();

  std::optional<Format> format;
  if (!o.from.empty())
    format = vmr::io::formatFromName(o.from);
  else if (o.input != standardStream)
    format = vmr::io::formatFromExtension(o.input);
  if (!format) format = vmr::io::sniffFormat(text);
  if (!format) {
    throw Failure{exitBadInput,
                  in.name + (blank(text) ? ": empty file"
                                         : ": cannot tell the graph format; name it with --from "
                                           "gml, graphml, dot or json")};
  }
  in.format = *format;
  std::istringstream stream(text);
  in.document = vmr::io::readDocument(stream, in.format, in.name);
  return in;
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
    edges.emplace_back(unsigned(b.mapping.nodeIndex.at(source)),
                       unsigned(b.mapping.nodeIndex.at(target)));
  }
  return edges;
}

// Gives every node its starting position in layout: the file's, or a planar
// straight-line drawing.
void placeNodes(const Options& o, const Input& in, const vmr::io::BuiltGraph& b,
                vmr::LayoutProperty& layout) {
  if (o.initial == "planar") {
    const auto positions =
        vmr::io::planarStraightLineDrawing(unsigned(b.mapping.nodes.size()), documentEdges(b));
    if (!positions)
      throw Failure{exitBadInput, in.name +
                                      ": the graph is not planar: --initial planar cannot draw it "
                                      "without crossings"};
    for (size_t i = 0; i < b.mapping.nodes.size(); ++i)
      layout.setNodeValue(b.mapping.nodes[i],
                          vmr::Coord((*positions)[i].x(), (*positions)[i].y(), 0));
    return;
  }
  // Single precision is what the layout holds.
  const auto usable = [](const std::optional<double>& c) {
    return c && std::abs(*c) <= std::numeric_limits<float>::max();
  };
  for (const vmr::io::DocumentNode& n : in.document.nodes) {
    if (usable(n.x) && usable(n.y)) continue;
    throw Failure{
        exitBadInput,
        in.name + ": node \"" + n.id + "\" " +
            (n.x && n.y ? "has a position that is not a finite number" : "has no position") +
            "; give every node x and y, or start from a planar drawing with --initial "
            "planar"};
  }
}

struct Run {
  unsigned int fixedNodes = 0;
  double seconds = 0;
};

// Runs the algorithm from the initial layout into result; the fixed marks
// start as the file's and end as the algorithm leaves them.
Run layOut(const Options& o, const Input& in, const vmr::io::BuiltGraph& b,
           vmr::LayoutProperty& initial, vmr::BooleanProperty& fixed, vmr::LayoutProperty& result) {
  vmr::Graph* graph = b.graph.get();
  for (size_t i = 0; i < b.mapping.nodes.size(); ++i)
    fixed.setNodeValue(b.mapping.nodes[i], in.document.nodes[i].fixed.value_or(false));
  // The contour is that of the drawing the user sees, whatever edge order
  // the file implied.
  initial.computeEmbedding(graph);
  // Nodes an algorithm leaves alone keep their place.
  result = initial;

  vmr::DataSet parameters;
  parameters.set("initial layout", &initial);
  parameters.set("fixed nodes", &fixed);
  std::string message;
  const auto start = std::chrono::steady_clock::now();
  bool done;
  {
    PluginMessagesToStandardError redirect;
    done = graph->applyPropertyAlgorithm(o.algorithm, &result, message, nullptr, &parameters);
  }
  Run run;
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (!done) throw Failure{exitBadInput, in.name + ": " + o.algorithm + " failed: " + message};
  for (const vmr::node n : b.mapping.nodes)
    if (fixed.getNodeValue(n)) ++run.fixedNodes;
  return run;
}

vmr::io::Drawing drawingOf(const Input& in, const vmr::io::BuiltGraph& b,
                           const vmr::LayoutProperty& layout, const vmr::BooleanProperty& fixed) {
  vmr::io::Drawing d;
  d.edges = documentEdges(b);
  for (size_t i = 0; i < b.mapping.nodes.size(); ++i) {
    const vmr::node n = b.mapping.nodes[i];
    const vmr::Coord& p = layout.getNodeValue(n);
    d.positions.emplace_back(p.x(), p.y());
    d.fixed.push_back(fixed.getNodeValue(n));
    d.labels.push_back(in.document.nodes[i].label.value_or(in.document.nodes[i].id));
  }
  return d;
}

struct Output {
  std::string destination;
  std::optional<vmr::tools::OutputFile> file;
  std::string bytes;
};

// Opened before the work starts, so that an output that cannot be written
// stops the run early.
Output openOutput(const std::string& destination) {
  Output out{destination, std::nullopt, {}};
  if (destination != standardStream) out.file.emplace(destination);
  return out;
}

// Files first, each renamed into place only when all were written; standard
// output last.
void deliver(std::vector<Output>& outputs) {
  for (Output& out : outputs)
    if (out.file) out.file->write(out.bytes);
  for (Output& out : outputs)
    if (out.file) out.file->commit();
  for (Output& out : outputs)
    if (!out.file) {
      std::cout.write(out.bytes.data(), std::streamsize(out.bytes.size()));
      std::cout.flush();
      if (!std::cout) throw Failure{exitBadInput, "cannot write to standard output"};
    }
}

// The cores of the process's affinity mask (what taskset or a container
// leaves it), not all the machine's.
unsigned int usableCores() {
  cpu_set_t cores;
  if (sched_getaffinity(0, sizeof cores, &cores) != 0) return 1;
  return unsigned(std::max(CPU_COUNT(&cores), 1));
}

int layOutFile(const Options& o) {
  // Both plug-ins take their thread count from the OpenMP runtime.
  omp_set_num_threads(int(o.threads != 0 ? o.threads : usableCores()));
  const std::string plugins = pluginFolder(o);
  {
    PluginMessagesToStandardError redirect;
    vmr::PluginLoader::loadPluginsFrom(plugins);
  }
  if (o.list) {
    listPlugins(std::cout, plugins);
    return 0;
  }
  if (o.input.empty()) throw usage("INPUT is required");
  if (!vmr::PluginLister::pluginExists(o.algorithm))
    throw usage("no algorithm named \"" + o.algorithm + "\"; " + program +
                " --list shows those available");
  checkOutputs(o);

  std::vector<Output> outputs;
  const std::optional<std::string> graphOutput = graphDestination(o);
  if (graphOutput) outputs.push_back(openOutput(*graphOutput));
  if (!o.svg.empty()) outputs.push_back(openOutput(o.svg));
  if (!o.png.empty()) outputs.push_back(openOutput(o.png));

  Input in = readInput(o);
  vmr::io::BuiltGraph built = vmr::io::buildGraph(in.document);
  vmr::Graph* graph = built.graph.get();
  vmr::LayoutProperty& initial = *graph->getProperty<vmr::LayoutProperty>("viewLayout");
  placeNodes(o, in, built, initial);
  vmr::BooleanProperty fixed(graph);
  vmr::LayoutProperty result(graph);
  const Run run = layOut(o, in, built, initial, fixed, result);

  size_t next = 0;
  if (graphOutput) {
    vmr::io::updateDocument(in.document, *graph, built.mapping, result, &fixed);
    std::ostringstream text;
    vmr::io::writeDocument(text, in.document, outputFormat(o, in));
    outputs[next++].bytes = std::move(text).str();
  }
  const vmr::io::Drawing drawing = drawingOf(in, built, result, fixed);
  const vmr::io::PictureOptions look{.size = o.size, .margin = 16, .labels = o.labels};
  for (const auto& [path, format] : {std::pair{&o.svg, vmr::io::PictureFormat::SVG},
                                     std::pair{&o.png, vmr::io::PictureFormat::PNG}}) {
    if (path->empty()) continue;
    std::ostringstream picture;
    vmr::io::writePicture(picture, drawing, format, look);
    outputs[next++].bytes = std::move(picture).str();
  }
  deliver(outputs);

  if (!o.quiet) {
    std::ostringstream seconds;
    seconds.precision(3);
    seconds << run.seconds;
    std::cerr << program << ": " << in.name << ": " << graph->nodeCount() << " nodes, "
              << graph->edgeCount() << " edges, " << run.fixedNodes << " fixed nodes, "
              << o.algorithm << " in " << seconds.str() << " s\n";
  }
  return 0;
}

void declareOptions(CLI::App& app, Options& o) {
  const auto formatName = CLI::Validator(
      [](std::string& name) {
        return vmr::io::formatFromName(name)
                   ? std::string()
                   : "unknown format \"" + name + "\" (gml, graphml, dot or json)";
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
                 "The graph: GML, GraphML, DOT or JSON (networkx node-link, Cytoscape.js); - "
                 "reads standard input")
      ->option_text("FILE");
  app.add_option("-o,--output", o.output,
                 "Where the laid-out graph goes (- for standard output); its extension gives the "
                 "format unless --to does")
      ->option_text("FILE");
  app.add_option("--svg", o.svg, "Draw the result as SVG into this file (- for standard output)")
      ->option_text("FILE");
  app.add_option("--png", o.png, "Draw the result as PNG into this file (- for standard output)")
      ->option_text("FILE");
  app.add_option("-a,--algorithm", o.algorithm, "The layout plug-in to run (default Barycenter)")
      ->option_text("NAME");
  app.add_option("--plugins", o.pluginFolder,
                 "Load plug-ins from this folder (default: the installed ones)")
      ->check(CLI::ExistingDirectory)
      ->option_text("DIR");
  app.add_option("--from", o.from,
                 "Input format (gml, graphml, dot, json), instead of the extension's")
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
  app.set_version_flag("--version", std::string(program) + " " + VELMOR_VERSION);
  app.footer(
      "Without -o the graph goes to standard output, unless a picture is asked for and no --to "
      "is given: then only the pictures are written. The output format is --to, else the "
      "extension of -o, else the input's format. Fixed nodes (the contour, for Barycenter) are "
      "marked fixed in the output and drawn in another colour.\n"
      "Exit status: 0 done, 1 bad input or failed layout, 2 usage error.");
}

int parseAndLayOut(int argc, char** argv) {
  Options o;
  CLI::App app("Lays out a graph with a layout plug-in and draws it.", program);
  declareOptions(app, o);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    if (e.get_exit_code() == 0) return app.exit(e);
    throw usage(e.what());
  }
  return layOutFile(o);
}

} // namespace

int main(int argc, char** argv) {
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
