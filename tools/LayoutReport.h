// What velmor-layout tells its user about the drawing it made: the summary
// line, the problems of the report in plain words, each with a hint, and
// the whole report as JSON.
#ifndef VELMOR_TOOLS_LAYOUTREPORT_H
#define VELMOR_TOOLS_LAYOUTREPORT_H

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <velmor/ContourProblems.h>
#include <velmor/TutteLayout.h>
#include <velmor/drawing/DrawingReport.h>
#include <velmor/mesh/MeshReport.h>
#include <velmor/mesh/Parameterization.h>

#include "ToolOptions.h"

namespace vmr::tools {

// What the run was and what it said, besides the drawing.
struct RunFacts {
  std::string input;
  std::string algorithm;
  // None for another algorithm.
  std::optional<FixedChoice> fixedNodes;
  // The border the run placed, keep or circle; none when the algorithm has
  // no border option.
  std::optional<BorderChoice> border;
  Start initial = Start::KEEP;
  std::size_t nodes = 0;
  std::size_t edges = 0;
  std::size_t fixedCount = 0;
  // How the free nodes were placed by a Tutte layout; NONE for another
  // algorithm, and when no node was free.
  Method method = Method::NONE;
  // What the direct solve did: its ranks, iterations and why its method.
  DirectSolveFacts solve;
  // The distance from the solution over the drawing's size, when known.
  std::optional<double> distance;
  // Empty for a direct solve or another algorithm.
  std::optional<std::size_t> sweeps;
  double layoutSeconds = 0;
  double reportSeconds = 0;
  // The crossings of the drawing the layout started from, before any
  // border was placed.
  CrossingCount startCrossings;
  // What the contour walk met; nothing for another algorithm.
  ContourProblems contour;
  // What the completion added for the solve and took away again.
  Completion completion;
};

// " by factorisation", " by multigrid", " by sweeps"; empty for NONE.
std::string byMethod(Method method);

// The method with what the direct solve did, as the summary and the
// timings tell it: " by multigrid on 4 ranks, 24 iterations (enough unknowns
// for the ranks to pay)". The reason comes under mpirun, and without it when
// the method is not the one asked for.
std::string bySolve(Method method, const DirectSolveFacts& solve);

// The distance from the solution beyond which the drawing is not the one
// asked for, over the drawing's size.
constexpr double SOLUTION_TOLERANCE = 1e-4;

// One phrase per problem, "12 pairs of edges cross: ...; try ...".
std::vector<std::string> problems(const DrawingReport& report, const RunFacts& run);

// "g.gml: 12 nodes, 30 edges, 12 fixed nodes, Barycenter in 0.01 s", then
// "; " and each problem.
std::string summary(const DrawingReport& report, const RunFacts& run);

// Everything, as a JSON document.
std::string reportJson(const DrawingReport& report, const RunFacts& run);

// What a mesh's parameterisation was and what the report on it found.
struct MeshFacts {
  std::string input;
  std::size_t vertices = 0;
  std::size_t faces = 0;
  std::size_t components = 0;
  std::size_t borderVertices = 0;
  std::size_t holes = 0;
  std::size_t seamEdges = 0;
  // Vertices in no face, which the parameterisation puts at (0, 0).
  std::size_t unreferenced = 0;
  // The options' words: "mean-value"; "circle", "square" or "input".
  std::string weights;
  std::string border;
  std::string spacing;
  Method method = Method::NONE;
  DirectSolveFacts solve;
  std::size_t flippedFaces = 0;
  std::size_t zeroAreaFaces = 0;
  bool borderConvex = true;
  mesh::Distortion angle;
  mesh::Distortion area;
  mesh::ParameterizationTimes times;
};

// The facts of p, the parameterisation of mesh with options.
MeshFacts meshFacts(std::string input, const mesh::Mesh& mesh, const mesh::Parameterization& p,
                    const mesh::ParameterizationOptions& options);

// One phrase per problem: "3 faces are flipped: ...; try ...".
std::vector<std::string> problems(const MeshFacts& run);

// "disk.off: 441 vertices, 800 faces, 1 hole closed, mean-value weights,
// Tutte parameterisation by factorisation in 0.01 s", then "; " and each
// problem.
std::string summary(const MeshFacts& run);

// Everything, as a JSON document.
std::string reportJson(const MeshFacts& run);

} // namespace vmr::tools

#endif
