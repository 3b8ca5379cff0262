// What velmor-layout tells its user about the drawing it made: the problems
// of the report in plain words, each with a hint, and the whole report as
// JSON.
#ifndef VELMOR_TOOLS_LAYOUTREPORT_H
#define VELMOR_TOOLS_LAYOUTREPORT_H

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <velmor/DrawingReport.h>
#include <velmor/TutteLayout.h>

namespace vmr::tools {

// What the run was and what it said, besides the drawing.
struct RunFacts {
  std::string input;
  std::string algorithm;
  std::string fixedNodes;
  // Empty when the algorithm has no border option.
  std::string border;
  std::size_t nodes = 0;
  std::size_t edges = 0;
  std::size_t fixedCount = 0;
  // How the free nodes were placed by a Tutte layout; NONE for another
  // algorithm, and when no node was free.
  Method method = Method::NONE;
  // The distance from the solution over the drawing's size, when known.
  std::optional<double> distance;
  // Empty for a direct solve or another algorithm.
  std::optional<std::size_t> sweeps;
  double layoutSeconds = 0;
  double reportSeconds = 0;
};

// The contour walk's own lines, counted and taken out of the messages.
struct ContourMessages {
  std::size_t coincidingNeighbours = 0;
  bool isolatedStart = false;
  std::size_t inconsistentOrders = 0;
  std::size_t missingEdges = 0;
  // What is left, line by line.
  std::vector<std::string> other;
};

ContourMessages foldContourMessages(const std::vector<std::string>& lines);

// " by factorisation", " by multigrid", " by sweeps"; empty for NONE.
std::string byMethod(Method method);

// The distance from the solution beyond which the drawing is not the one
// asked for, over the drawing's size.
constexpr double SOLUTION_TOLERANCE = 1e-4;

// One phrase per problem, "12 pairs of edges cross: ...; try ...".
std::vector<std::string> problems(const DrawingReport& report, const RunFacts& run,
                                  const ContourMessages& contour);

// Everything, as a JSON document.
std::string reportJson(const DrawingReport& report, const RunFacts& run,
                       const ContourMessages& contour);

} // namespace vmr::tools

#endif
