/*
 * Turns the facts of a finished run into text, once for graphs and once for meshes: a list of
 * problem phrases, a one-line summary and a JSON document. In both halves the problem list is the
 * shared piece, since the summary appends its phrases and the JSON stores them as an array, so the
 * two cannot disagree. Phrases are built from a count, then the causes the facts support, then
 * options to try. Nothing is kept between calls, and the mesh half first flattens its inputs into
 * a MeshFacts, which its other functions read.
 */
#include "LayoutReport.h"

#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

#include <velmor/mesh/ParameterizationNames.h>

namespace vmr::tools {
namespace {

using Json = nlohmann::ordered_json;

// What the direct solve did; null when none ran.
Json solveJson(const DirectSolveFacts& solve) {
  // A default-constructed Json is null, so a reader can tell "no direct solve" from a solve whose
  // numbers are zero.
  if (solve.reason == SolverReason::NONE) return Json();
  return Json{{"unknowns", solve.unknowns},
              {"ranks", solve.ranks},
              {"team", solve.team},
              {"launched_ranks", solve.launchedRanks},
              {"iterations", solve.iterations},
              {"reason", solverReasonKey(solve.reason)}};
}

// "at least 3 pairs of edges cross" when counting stopped early.
std::string crossings(const CrossingCount& count, const std::string& one, const std::string& many) {
  // The count is a lower bound when counting stopped early, and the prefix keeps the phrase true
  // in that case.
  return (count.counted ? "" : "at least ") + counted(count.pairs, one, many);
}

// The causes that were checked, then what was not tried: "a; b; try c d".
std::string explained(std::string text, const std::vector<std::string>& causes,
                      const std::vector<std::string>& tries) {
  // The first cause follows a colon and later ones a semicolon. With no causes the text stays
  // bare, and a first hint still attaches with "; try ".
  for (size_t k = 0; k < causes.size(); ++k)
    text += (k == 0 ? ": " : "; ") + causes[k];
  // Hints are joined by blanks alone, so that together they read as options to paste into one
  // command line.
  for (size_t k = 0; k < tries.size(); ++k)
    text += (k == 0 ? "; try " : " ") + tries[k];
  return text;
}

// What is left to blame in a planar graph: a cut vertex or a separation
// pair, when the graph has one.
std::optional<std::string> separation(const DrawingReport& report) {
  // Any connectivity other than 1 or 2 gives no cause, so the caller adds nothing.
  if (report.connectivity == 1) return "the graph is not 3-connected: it has a cut vertex";
  if (report.connectivity == 2) return "the graph is not 3-connected: it has a separation pair";
  return std::nullopt;
}

// Goes from the certain cause to the likely ones. The planarity test compares an optional with
// false, so a graph whose planarity is unknown passes on to the later causes instead of being
// called not planar.
std::string crossingProblem(const DrawingReport& report, const RunFacts& run) {
  std::string text = crossings({report.crossingPairs, report.crossingsCounted},
                               "pair of edges crosses", "pairs of edges cross");
  // No drawing of a graph that is not planar avoids crossings.
  if (report.planar == false) return text + ": the graph is not planar";
  // What makes another algorithm cross is not known here.
  if (!run.fixedNodes) return text;
  // At most one of the three branches below applies, in order: fixed nodes from the input hide a
  // crossing start, which in turn hides a border that is not convex. The cut vertex or separation
  // pair is added to whichever was found, or stands alone.
  std::vector<std::string> causes, tries;
  if (run.fixedNodes == FixedChoice::INPUT) {
    causes.push_back("the fixed nodes may not be the graph's outer face on a convex polygon");
    tries.push_back("--fixed contour --border circle");
  } else if (run.startCrossings.pairs > 0) {
    // A contour walked on a drawing that crosses itself need not be a face.
    causes.push_back("the starting drawing had " +
                     crossings(run.startCrossings, "crossing pair", "crossing pairs"));
    // A hint is given only when the run did not already use that option, or the user would be sent
    // round in a circle.
    if (run.initial != Start::PLANAR) tries.push_back("--initial planar");
  } else if (report.borderConvex == false) {
    causes.push_back("the border is not convex");
    // A run without a border choice also gets this hint, because an empty optional differs from
    // CIRCLE.
    if (run.border != BorderChoice::CIRCLE) tries.push_back("--border circle");
  }
  if (const auto cut = separation(report)) causes.push_back(*cut);
  // For example, a border that is not convex on a graph with a cut vertex gives "12 pairs of edges
  // cross: the border is not convex; the graph is not 3-connected: it has a cut vertex; try
  // --border circle".
  return explained(std::move(text), causes, tries);
}

std::string sharingProblem(const DrawingReport& report, const RunFacts& run) {
  std::string text =
      counted(report.nodesSharingAPosition, "node shares", "nodes share") + " a position";
  // Neighbours that the contour walk found at one position come first and end the search, so the
  // cut vertex below is blamed only when there were none.
  if (run.contour.coincidingNeighbours > 0)
    return text + ": " + run.contour.coincidingInWords() + "; give them distinct positions" +
           (run.initial == Start::PLANAR ? "" : " or start from --initial planar");
  // A part without a fixed node collapses, which its own problem explains.
  if (report.partsWithoutFixedNode > 0 || report.connectivity != 1) return text;
  return text + ": the graph has a cut vertex, onto which a part that hangs from it folds";
}

std::string distanceProblem(double distance) {
  return sweepsDistanceInWords(distance) +
         "; run without -a, or with -a \"Barycenter (exact)\", for the solution";
}

} // namespace

// The leading blank belongs to the phrase, so callers can append the result directly and an empty
// one leaves no gap.
std::string byMethod(Method method) {
  return method == Method::NONE ? "" : std::string(" by ") + methodName(method);
}

std::string bySolve(Method method, const DirectSolveFacts& solve) {
  std::string text = byMethod(method);
  if (method == Method::MULTIGRID)
    text += " on " + counted(size_t(solve.ranks), "rank", "ranks") + ", " +
            counted(solve.iterations, "iteration", "iterations");
  // What "auto" takes in one process, and what was asked for, go without
  // saying there.
  const bool plain = solve.reason == SolverReason::NONE || solve.reason == SolverReason::ASKED ||
                     solve.reason == SolverReason::ONE_RANK ||
                     solve.reason == SolverReason::MANY_UNKNOWNS;
  // A plain reason is still given when several ranks were launched: ASKED is silent with one
  // launched rank and explained with four. NONE as the method suppresses the reason in both cases.
  if (method != Method::NONE && (solve.launchedRanks > 1 || !plain))
    text += " (" + solverReasonInWords(solve) + ")";
  return text;
}

// The order here is the order the user reads. Crossings have three outcomes: pairs found, none
// found but counting unfinished, and none at all, which adds no phrase.
std::vector<std::string> problems(const DrawingReport& report, const RunFacts& run) {
  std::vector<std::string> found;
  const ContourProblems& contour = run.contour;
  // The sum only asks whether either kind occurred. Coinciding neighbours are not tested here;
  // they surface through the shared positions below.
  if (contour.inconsistentOrders + contour.missingEdges > 0)
    found.push_back(contour.unfollowedInWords());
  if (report.crossingPairs > 0)
    found.push_back(crossingProblem(report, run));
  else if (!report.crossingsCounted)
    found.push_back("crossings were not counted: too many edges overlap in their bounding "
                    "boxes");
  if (report.nodesSharingAPosition > 0) found.push_back(sharingProblem(report, run));
  // With every node fixed, as on a tree's contour, the border shapes nothing.
  if (report.crossingPairs == 0 && report.borderConvex == false && run.fixedCount < run.nodes)
    found.push_back(std::string("the border is not convex, so faces may fold") +
                    (run.border == BorderChoice::CIRCLE ? "" : "; try --border circle"));
  // The distance is judged only when each part has a fixed node, so a drawing gets one of these
  // two phrases at most. It also needs a run by sweeps and a known distance, and the bound itself
  // passes: 0.0001 is accepted, 0.0003 reported.
  if (report.partsWithoutFixedNode > 0)
    found.push_back(counted(report.partsWithoutFixedNode, "part", "parts") +
                    " of the graph without a fixed node, which nothing holds in place; lay out "
                    "the parts one by one, or mark fixed nodes in each and use --fixed input");
  else if (run.sweeps && run.distance && *run.distance > SOLUTION_TOLERANCE)
    found.push_back(distanceProblem(*run.distance));
  return found;
}

std::string summary(const DrawingReport& report, const RunFacts& run) {
  std::ostringstream line;
  // Three significant digits, not three decimals: 0.01234 prints as 0.0123, and 1234.5 as
  // 1.23e+03.
  line.precision(3);
  line << run.input << ": " << counted(run.nodes, "node", "nodes") << ", "
       << counted(run.edges, "edge", "edges") << ", "
       << counted(run.fixedCount, "fixed node", "fixed nodes") << ", "
       << run.algorithm
       // The plug-in has no other method than its sweeps.
       << (run.algorithm == "Barycenter" ? "" : bySolve(run.method, run.solve)) << " in "
       << run.layoutSeconds << " s";
  for (const std::string& problem : problems(report, run))
    line << "; " << problem;
  return line.str();
}

std::string reportJson(const DrawingReport& report, const RunFacts& run) {
  // The ordered type keeps keys in insertion order, so the order of these assignments is the order
  // in the document.
  Json j;
  j["input"] = run.input;
  j["algorithm"] = run.algorithm;
  j["fixed"] = run.fixedNodes ? mesh::nameOf(FIXED_NAMES, *run.fixedNodes) : "";
  // Both arms must be Json for the conditional to compile; an empty optional becomes null. The
  // "fixed" key differs and uses an empty string for none.
  j["border"] = run.border ? Json(mesh::nameOf(BORDER_NAMES, *run.border)) : Json();
  j["nodes"] = run.nodes;
  j["edges"] = run.edges;
  j["fixed_nodes"] = run.fixedCount;
  j["method"] = run.method == Method::NONE ? Json() : Json(methodName(run.method));
  j["sweeps"] = run.sweeps ? Json(*run.sweeps) : Json();
  j["solve"] = solveJson(run.solve);
  j["distance_to_solution"] = run.distance ? Json(*run.distance) : Json();
  j["layout_seconds"] = run.layoutSeconds;
  j["report_seconds"] = run.reportSeconds;
  j["crossing_pairs"] = report.crossingPairs;
  j["crossings_counted"] = report.crossingsCounted;
  j["start_crossings"] = run.startCrossings.pairs;
  j["start_crossings_counted"] = run.startCrossings.counted;
  j["nodes_sharing_a_position"] = report.nodesSharingAPosition;
  j["border_convex"] = report.borderConvex ? Json(*report.borderConvex) : Json();
  j["largest_residual"] = report.largestResidual;
  j["parts_without_fixed_node"] = report.partsWithoutFixedNode;
  j["planar"] = report.planar ? Json(*report.planar) : Json();
  j["connectivity"] = report.connectivity;
  const ContourProblems& contour = run.contour;
  // Each inner pair starts with a string, which is what makes the library build an object here and
  // not an array of arrays.
  j["contour_messages"] = {{"grid_error", contour.coincidingNeighbours},
                           {"no_edge_at_lowest_node", contour.isolatedLowestNode},
                           {"inconsistent_edge_order", contour.inconsistentOrders},
                           {"no_first_edge", contour.missingEdges}};
  j["completion"] = {{"components", run.completion.components},
                     {"faces", run.completion.faces},
                     {"nodes", run.completion.nodes},
                     {"edges", run.completion.edges}};
  j["problems"] = problems(report, run);
  // Strings must be valid UTF-8, or dump throws.
  return j.dump(2) + "\n";
}

// The vertex and face counts come from the mesh passed in, not from p.disks.mesh. Border vertices
// and holes are left out of the initialiser because they start at zero and are summed over the
// disks afterwards: borders of 40 and 12 vertices give 52.
MeshFacts meshFacts(std::string input, const mesh::Mesh& mesh, const mesh::Parameterization& p,
                    const mesh::ParameterizationOptions& options) {
  // Designated initialisers must follow the order of the fields in MeshFacts. GIVEN and IN_PLACE
  // both become "input", a word that the problem list and the JSON compare against, so it must
  // change in all three places together.
  MeshFacts run{.input = std::move(input),
                .vertices = mesh.vertexCount(),
                .faces = mesh.faceCount(),
                .components = p.disks.disks.size(),
                .seamEdges = p.disks.seamEdges,
                .unreferenced = p.disks.unreferenced.size(),
                .weights = mesh::nameOf(mesh::WEIGHTS_NAMES, options.weights),
                .border = options.border == mesh::BorderShape::GIVEN ||
                                  options.border == mesh::BorderShape::IN_PLACE
                              ? "input"
                              : mesh::nameOf(mesh::BORDER_SHAPE_NAMES, options.border),
                .spacing = options.spacing == Spacing::LENGTH ? "length" : "even",
                .method = p.method,
                .solve = p.solve,
                .flippedFaces = p.report.flippedFaces,
                .zeroAreaFaces = p.report.zeroAreaFaces,
                .borderConvex = p.report.borderConvex,
                .angle = p.report.angle,
                .area = p.report.area,
                .times = p.times};
  for (const mesh::Disk& disk : p.disks.disks) {
    run.borderVertices += disk.border.size();
    run.holes += disk.holes.size();
  }
  return run;
}

std::vector<std::string> problems(const MeshFacts& run) {
  std::vector<std::string> found;
  const bool givenBorder = run.border == "input";
  if (run.flippedFaces > 0) {
    std::vector<std::string> causes, tries;
    // Weights are compared by name because MeshFacts keeps only the word; both sides take it from
    // the same table.
    if (run.weights == mesh::nameOf(mesh::WEIGHTS_NAMES, mesh::Weights::COTANGENT)) {
      causes.emplace_back("cotangent weights are negative across obtuse angles");
      tries.emplace_back("--weights mean-value");
    }
    // Unlike the graph's branches, both causes can hold at once, giving "; try --weights
    // mean-value --border circle".
    if (givenBorder && !run.borderConvex) {
      causes.emplace_back("the file's border is not convex");
      tries.emplace_back("--border circle");
    }
    found.push_back(
        explained(counted(run.flippedFaces, "face is", "faces are") + " flipped", causes, tries));
  } else if (givenBorder && !run.borderConvex) {
    // Reached only without flipped faces, since otherwise the border has already been named as a
    // cause.
    found.emplace_back("the file's border is not convex, so faces may fold; try --border circle");
  }
  if (run.zeroAreaFaces > 0)
    found.push_back(counted(run.zeroAreaFaces, "face has", "faces have") + " no area in uv");
  if (run.unreferenced > 0)
    found.push_back(counted(run.unreferenced, "vertex is", "vertices are") +
                    " in no face, put at (0, 0)");
  return found;
}

std::string summary(const MeshFacts& run) {
  std::ostringstream line;
  line.precision(3);
  line << run.input << ": " << counted(run.vertices, "vertex", "vertices") << ", "
       << counted(run.faces, "face", "faces");
  // A single component is the ordinary case and goes unsaid, as do zero holes and zero seam edges.
  if (run.components > 1) line << ", " << counted(run.components, "component", "components");
  if (run.holes > 0) line << ", " << counted(run.holes, "hole", "holes") << " closed";
  if (run.seamEdges > 0)
    line << ", a seam of " << counted(run.seamEdges, "edge", "edges") << " cut";
  // The time is the sum of cutting into disks, weights and solve; the report's own time appears
  // only in the JSON.
  line << ", " << run.weights << " weights, Tutte parameterisation"
       << bySolve(run.method, run.solve) << " in "
       << run.times.disks + run.times.weights + run.times.solve << " s";
  for (const std::string& problem : problems(run))
    line << "; " << problem;
  return line.str();
}

std::string reportJson(const MeshFacts& run) {
  Json j;
  j["input"] = run.input;
  j["vertices"] = run.vertices;
  j["faces"] = run.faces;
  j["components"] = run.components;
  j["border_vertices"] = run.borderVertices;
  j["holes"] = run.holes;
  j["seam_edges"] = run.seamEdges;
  j["unreferenced"] = run.unreferenced;
  j["weights"] = run.weights;
  j["border"] = run.border;
  // Spacing applies to a border that the run places, so it is null for one taken from the file,
  // even though MeshFacts still holds a word for it.
  j["spacing"] = run.border == "input" ? Json() : Json(run.spacing);
  j["method"] = run.method == Method::NONE ? Json() : Json(methodName(run.method));
  j["solve"] = solveJson(run.solve);
  j["flipped_faces"] = run.flippedFaces;
  j["zero_area_faces"] = run.zeroAreaFaces;
  j["border_convex"] = run.borderConvex;
  j["angle_distortion"] = {{"mean", run.angle.mean}, {"max", run.angle.max}};
  j["area_distortion"] = {{"mean", run.area.mean}, {"max", run.area.max}};
  j["seconds"] = {{"disks", run.times.disks},
                  {"weights", run.times.weights},
                  {"solve", run.times.solve},
                  {"report", run.times.report}};
  // A run without problems writes an empty array, so the key is present either way.
  j["problems"] = problems(run);
  return j.dump(2) + "\n";
}

} // namespace vmr::tools
