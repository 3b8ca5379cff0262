// Where velmor-layout's outputs on a graph go, and how they get there: each
// opened before the work starts, so that one that cannot be written stops
// the run early, and all put in place together at the end.
#ifndef VELMOR_TOOLS_GRAPHOUTPUTS_H
#define VELMOR_TOOLS_GRAPHOUTPUTS_H

#include <optional>
#include <string>
#include <vector>

#include <velmor/io/GraphFormats.h>

#include "OutputFile.h"
#include "ToolOptions.h"

namespace vmr::tools {

inline constexpr const char* STANDARD_STREAM = "-";

// Where the laid-out graph goes: -o, else standard output unless only
// pictures were asked for (a --to asks for the graph too).
std::optional<std::string> graphDestination(const ToolOptions& o);

// "-o picture.png" asks for the picture, "-o graph.gml" for the graph; an
// extension that names neither is refused rather than guessed.
void routeOutputByExtension(ToolOptions& o);

// Refuses outputs that would clash before any work is done.
void checkOutputs(const ToolOptions& o);

struct Output {
  std::string destination;
  std::optional<OutputFile> file;
  // The laid-out graph, written when delivered; else a picture's bytes.
  bool graph = false;
  std::string bytes;
};

// Opened at once; standard output ("-") has no file.
Output openOutput(const std::string& destination);

// The graph into its output file, which is put in place by deliver; the
// graph goes straight into it, without its text being held whole. What the
// format could not hold is added to warnings.
void writeGraphFile(std::vector<Output>& outputs, const io::GraphDocument& document,
                    io::Format format, std::vector<std::string>& warnings);

// The other outputs: every file put in place, each renamed only when all
// were written, then standard output; the warnings, once, on standard
// error.
void deliver(std::vector<Output>& outputs, const io::GraphDocument& document, io::Format format,
             std::vector<std::string>& warnings);

} // namespace vmr::tools

#endif
