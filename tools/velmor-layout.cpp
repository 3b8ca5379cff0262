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
#include <csignal>
#include <exception>
#include <iostream>
#include <string>

#include <omp.h>

#include <CLI/CLI.hpp>

#include <velmor/PluginLoader.h>
#include <velmor/ThreadPolicy.h>

#include "FileKinds.h"
#include "GraphRun.h"
#include "LayoutReport.h"
#include "MeshRun.h"
#include "MessagesToStandardError.h"
#include "PhaseTimes.h"
#include "PluginListing.h"
#include "ToolFailure.h"
#include "ToolOptions.h"

namespace {

constexpr int exitBadInput = vmr::tools::EXIT_BAD_INPUT;
constexpr int exitUsage = vmr::tools::EXIT_USAGE;

using vmr::tools::Failure;
using vmr::tools::FileKind;
using vmr::tools::PROGRAM;
using vmr::tools::ToolOptions;
using vmr::tools::usage;

// Loads the layout plug-ins and, with --list, lists them in place of a run.
void layOutGraph(ToolOptions& o, vmr::tools::PhaseTimes& times) {
  // Both plug-ins take their thread count from the OpenMP runtime.
  omp_set_num_threads(int(o.threads));
  const std::string plugins = vmr::tools::pluginFolder(o.pluginFolder);
  {
    const vmr::tools::MessagesToStandardError toStandardError;
    vmr::PluginLoader::loadPluginsFrom(plugins);
  }
  if (o.list) {
    vmr::tools::listPlugins(std::cout, plugins);
    return;
  }
  const vmr::tools::GraphFacts told = vmr::tools::runGraph(o, times);
  if (!o.quiet)
    std::cerr << PROGRAM << ": " << vmr::tools::summary(told.report, told.facts) << '\n';
}

int parseAndLayOut(int argc, char** argv) {
  vmr::tools::PhaseTimes times;
  ToolOptions o;
  CLI::App app("Lays out a graph with a layout plug-in and draws it.", PROGRAM);
  declareOptions(app, o);
  try {
    app.parse(argc, argv);
    vmr::tools::completeOptions(app, o);
  } catch (const CLI::ParseError& e) {
    if (e.get_exit_code() == 0) return app.exit(e);
    throw usage(e.what());
  }
  if (vmr::tools::inputKind(o.input, o.from) == FileKind::MESH) {
    const vmr::tools::MeshFacts facts = vmr::tools::runMesh(o, times);
    if (!o.quiet) std::cerr << PROGRAM << ": " << vmr::tools::summary(facts) << '\n';
  } else {
    layOutGraph(o, times);
  }
  if (o.timings) std::cerr << PROGRAM << ": timings: " << times.line() << '\n';
  return 0;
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
    std::cerr << PROGRAM << ": " << f.message << '\n';
    if (f.exitCode == exitUsage) std::cerr << "Run " << PROGRAM << " --help for the options.\n";
    return f.exitCode;
  } catch (const std::exception& e) {
    std::cerr << PROGRAM << ": " << e.what() << '\n';
    return exitBadInput;
  }
}
