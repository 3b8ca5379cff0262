/*
 * Settles where a graph run's results go and carries the graph there. The option steps come first:
 * -o is routed by its extension, then the destinations are compared for clashes, and only then are
 * they opened. writeGraphFile may run on a second thread beside the report, so deliver, which puts
 * everything in place and prints the shared warnings, has to come after it has ended.
 */
#include "GraphOutputs.h"

#include <filesystem>
#include <iostream>
#include <ostream>

#include "FileKinds.h"
#include "OutputClash.h"
#include "ToolFailure.h"

namespace vmr::tools {
std::optional<std::string> graphDestination(const ToolOptions& o) {
  if (!o.output.empty()) return o.output;
  // --report alone does not count here: the graph still goes to standard output beside it.
  if (!o.to.empty() || (o.svg.empty() && o.png.empty() && o.html.empty())) return STANDARD_STREAM;
  return std::nullopt;
}

void routeOutputByExtension(ToolOptions& o) {
  // An explicit --to settles that -o is a graph, whatever its extension.
  if (o.output.empty() || o.output == STANDARD_STREAM || !o.to.empty()) return;
  if (routePicture(o.output, o.svg, o.png) || routePage(o.output, o.html)) return;
  // A name without any extension passes; the graph then keeps the input's format.
  if (std::filesystem::path(o.output).has_extension() && !io::formatFromExtension(o.output))
    throw usage("cannot tell a format from the extension of " + o.output +
                ": name the graph's format with --to (" + formatNames(FileKind::GRAPH) +
                "), or ask for a picture with .png or .svg, or for the page with .html");
}

void checkOutputs(const ToolOptions& o) {
  std::vector<std::string> destinations;
  if (const auto graph = graphDestination(o)) destinations.push_back(*graph);
  for (const std::string* other : {&o.svg, &o.png, &o.report, &o.html})
    if (!other->empty()) destinations.push_back(*other);
  const std::string clash = outputClash(o.input, destinations);
  if (!clash.empty()) throw usage(clash);
}

std::vector<Output> openGraphOutputs(const ToolOptions& o) {
  std::vector<Output> outputs;
  // An output not asked for still takes its slot, with an empty path, because GraphRun.cpp indexes
  // this list by OutputSlot.
  outputs.push_back(openOutput(graphDestination(o).value_or("")));
  outputs.back().graph = true;
  for (const std::string* path : {&o.svg, &o.png, &o.report, &o.html})
    outputs.push_back(openOutput(*path));
  return outputs;
}

void writeGraphFile(std::vector<Output>& outputs, const io::GraphDocument& document,
                    io::Format format, std::vector<std::string>& warnings) {
  for (Output& out : outputs)
    if (out.file && out.graph) {
      out.file->write(
          [&](std::ostream& stream) { io::writeDocument(stream, document, format, &warnings); });
    }
}

void deliver(std::vector<Output>& outputs, const io::GraphDocument& document, io::Format format,
             std::vector<std::string>& warnings) {
  tools::deliver(outputs,
                 [&](std::ostream& out) { io::writeDocument(out, document, format, &warnings); });
  for (const std::string& line : warnings)
    std::cerr << PROGRAM << ": warning: " << line << '\n';
}

} // namespace vmr::tools
