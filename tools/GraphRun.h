// velmor-layout on a graph file: read, laid out from its starting drawing,
// written back with its new positions and fixed marks, drawn and reported on.
#ifndef VELMOR_TOOLS_GRAPHRUN_H
#define VELMOR_TOOLS_GRAPHRUN_H

#include <velmor/drawing/DrawingReport.h>

#include "LayoutReport.h"
#include "PhaseTimes.h"
#include "ToolOptions.h"

namespace vmr::tools {

// The report on the result, and what the run was.
struct GraphFacts {
  DrawingReport report;
  RunFacts facts;
};

// Runs the graph path with the layout plug-ins already loaded and tells what
// it found, for the summary line; throws Failure on bad input or a usage
// error. An -o that names a picture becomes that picture's option.
GraphFacts runGraph(ToolOptions& options, PhaseTimes& times);

} // namespace vmr::tools

#endif
