// velmor-layout on a mesh file: read, parameterised, written back with its
// uv, drawn and reported on.
#ifndef VELMOR_TOOLS_MESHRUN_H
#define VELMOR_TOOLS_MESHRUN_H

#include <string>
#include <vector>

#include "LayoutReport.h"
#include "PhaseTimes.h"

namespace vmr::tools {

// The tool's options as given, in its own words; empty: not given.
struct MeshRunOptions {
  std::string input;
  std::string output;
  std::string svg;
  std::string png;
  std::string report;
  std::string from;
  std::string to;
  std::string fixed;
  std::string border;
  std::string spacing;
  std::string corners;
  std::string weights;
  std::string cut;
  std::string solver;
  unsigned int threads = 0;
  double size = 800;
  bool quiet = false;
  // The graph's options given, which a mesh has no use for: "--initial".
  std::vector<std::string> graphOptions;
};

// Runs the mesh path and tells what it found, for the summary line; throws
// Failure on bad input or a usage error.
MeshFacts runMesh(const MeshRunOptions& options, PhaseTimes& times);

} // namespace vmr::tools

#endif
