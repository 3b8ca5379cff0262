// Where velmor-layout's outputs on a graph go, and how the graph gets
// there.
#ifndef VELMOR_TOOLS_GRAPHOUTPUTS_H
#define VELMOR_TOOLS_GRAPHOUTPUTS_H

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <velmor/io/GraphFormats.h>

#include "ToolOptions.h"
#include "ToolOutputs.h"

namespace vmr::tools {

// Where the laid-out graph goes: -o, else standard output unless only
// pictures or the page were asked for (a --to asks for the graph too).
std::optional<std::string> graphDestination(const ToolOptions& o);

// "-o picture.png" asks for the picture, "-o drawing.html" for the page,
// "-o graph.gml" for the graph; an
// extension that names neither is refused rather than guessed.
void routeOutputByExtension(ToolOptions& o);

// Refuses outputs that would clash before any work is done.
void checkOutputs(const ToolOptions& o);

// Where each of a graph run's outputs is in the list the run opens.
enum OutputSlot : std::size_t { GRAPH_OUTPUT, SVG_OUTPUT, PNG_OUTPUT, REPORT_OUTPUT, HTML_OUTPUT };

// Every output of the run, opened, in the slots' order; one not asked for
// has no destination.
std::vector<Output> openGraphOutputs(const ToolOptions& o);

// The graph into its output file, which is put in place by deliver; the
// graph goes straight into it, without its text being held whole. What the
// format could not hold is added to warnings.
void writeGraphFile(std::vector<Output>& outputs, const io::GraphDocument& document,
                    io::Format format, std::vector<std::string>& warnings);

// Every output put in place, as the shared delivery does, the graph
// written to standard output when it goes there; then the warnings, once,
// on standard error.
void deliver(std::vector<Output>& outputs, const io::GraphDocument& document, io::Format format,
             std::vector<std::string>& warnings);

} // namespace vmr::tools

#endif
