// velmor-layout on a mesh file: read, parameterised, written back with its
// uv, drawn and reported on.
#ifndef VELMOR_TOOLS_MESHRUN_H
#define VELMOR_TOOLS_MESHRUN_H

#include "LayoutReport.h"
#include "PhaseTimes.h"
#include "ToolOptions.h"

namespace vmr::tools {

// Runs the mesh path and tells what it found, for the summary line; throws
// Failure on bad input or a usage error.
MeshFacts runMesh(const ToolOptions& options, PhaseTimes& times);

} // namespace vmr::tools

#endif
