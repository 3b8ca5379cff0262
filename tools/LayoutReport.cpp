#include "LayoutReport.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>
#include <string_view>

#include <nlohmann/json.hpp>

namespace vmr::tools {
namespace {

using Json = nlohmann::ordered_json;

bool blank(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

// "1 pair of edges crosses", "3 pairs of edges cross".
std::string counted(std::size_t n, const std::string& one, const std::string& many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

std::string crossingProblem(const DrawingReport& report, const RunFacts& run) {
  std::string text = report.crossingsCounted ? "" : "at least ";
  text += counted(report.crossingPairs, "pair of edges crosses", "pairs of edges cross");
  if (run.fixedNodes == "input")
    return text + ": the graph is not planar or the fixed nodes are not its outer face on a "
                  "convex polygon; try --fixed contour --border circle";
  // A convex border leaves the graph itself to blame.
  if (run.border == "circle" || report.borderConvex == true)
    return text + ": the graph is not planar or not 3-connected";
  if (run.border == "keep")
    return text + ": the graph is not planar or its border is not convex; try --border circle";
  return text;
}

std::string sharingProblem(const DrawingReport& report, const ContourMessages& contour) {
  std::string text =
      counted(report.nodesSharingAPosition, "node shares", "nodes share") + " a position";
  if (contour.coincidingNeighbours > 0)
    return text + ": the initial drawing puts nodes on one spot (the contour's first node and " +
           counted(contour.coincidingNeighbours, "neighbour", "neighbours") +
           "); give them distinct positions or start from --initial planar";
  // A part without a fixed node collapses, which its own problem explains.
  if (report.partsWithoutFixedNode > 0) return text;
  return text + ": a part of the graph hangs from one node, or the initial drawing put them on "
                "one spot; try --initial planar";
}

const char* methodName(Method method) {
  switch (method) {
  case Method::SWEEPS:
    return "sweeps";
  case Method::FACTORISATION:
    return "factorisation";
  case Method::MULTIGRID:
    return "multigrid";
  case Method::NONE:
    break;
  }
  return "";
}

std::string distanceProblem(double distance) {
  std::ostringstream text;
  text.precision(2);
  if (std::isfinite(distance))
    text << "the sweeps stopped about " << distance << " of the drawing's size from the solution";
  else
    text << "the sweeps stopped where they no longer come closer to the solution";
  text << "; run without -a, or with -a \"Barycenter (exact)\", for the solution";
  return text.str();
}

} // namespace

std::string byMethod(Method method) {
  return method == Method::NONE ? "" : std::string(" by ") + methodName(method);
}

ContourMessages foldContourMessages(const std::vector<std::string>& lines) {
  ContourMessages folded;
  // Longest first: "ERROR" is written without an end of line, so it may
  // run into the line after it; "ERROR::" is the colouring's, not the walk's.
  const std::pair<std::string_view, std::size_t*> known[] = {
      {"Disconnected regions cannot find contour", nullptr},
      {"grid error", &folded.coincidingNeighbours},
      {"ERROR1", &folded.inconsistentOrders},
  };
  for (const std::string& line : lines) {
    std::string rest;
    std::string_view text = line;
    while (!text.empty()) {
      bool matched = false;
      for (const auto& [token, count] : known) {
        if (!text.starts_with(token)) continue;
        if (count != nullptr)
          ++*count;
        else
          folded.isolatedStart = true;
        text.remove_prefix(token.size());
        matched = true;
        break;
      }
      if (matched) continue;
      if (text.starts_with("ERROR") && !text.starts_with("ERROR:")) {
        ++folded.missingEdges;
        text.remove_prefix(5);
        continue;
      }
      rest += text.front();
      text.remove_prefix(1);
    }
    if (!blank(rest)) folded.other.push_back(rest);
  }
  return folded;
}

std::vector<std::string> problems(const DrawingReport& report, const RunFacts& run,
                                  const ContourMessages& contour) {
  std::vector<std::string> found;
  if (contour.isolatedStart)
    found.push_back("no contour was found, since the lowest node has no edge, so no node was "
                    "fixed; remove the isolated nodes, or mark fixed nodes and use --fixed input");
  if (contour.inconsistentOrders + contour.missingEdges > 0)
    found.push_back("the contour walk met " +
                    counted(contour.inconsistentOrders + contour.missingEdges, "node", "nodes") +
                    " whose edge order it could not follow; the fixed nodes may not be the "
                    "outer face");
  if (report.crossingPairs > 0)
    found.push_back(crossingProblem(report, run));
  else if (!report.crossingsCounted)
    found.push_back("crossings were not counted: too many edges overlap in their bounding "
                    "boxes");
  if (report.nodesSharingAPosition > 0) found.push_back(sharingProblem(report, contour));
  // With every node fixed, as on a tree's contour, the border shapes nothing.
  if (report.crossingPairs == 0 && report.borderConvex == false && run.fixedCount < run.nodes)
    found.push_back("the border is not convex, so faces may fold; try --border circle");
  if (report.partsWithoutFixedNode > 0)
    found.push_back(counted(report.partsWithoutFixedNode, "part", "parts") +
                    " of the graph without a fixed node, which nothing holds in place; lay out "
                    "the parts one by one, or mark fixed nodes in each and use --fixed input");
  else if (run.sweeps && run.distance && *run.distance > SOLUTION_TOLERANCE)
    found.push_back(distanceProblem(*run.distance));
  return found;
}

std::string reportJson(const DrawingReport& report, const RunFacts& run,
                       const ContourMessages& contour) {
  Json j;
  j["input"] = run.input;
  j["algorithm"] = run.algorithm;
  j["fixed"] = run.fixedNodes;
  j["border"] = run.border.empty() ? Json() : Json(run.border);
  j["nodes"] = run.nodes;
  j["edges"] = run.edges;
  j["fixed_nodes"] = run.fixedCount;
  j["method"] = run.method == Method::NONE ? Json() : Json(methodName(run.method));
  j["sweeps"] = run.sweeps ? Json(*run.sweeps) : Json();
  j["distance_to_solution"] = run.distance ? Json(*run.distance) : Json();
  j["layout_seconds"] = run.layoutSeconds;
  j["report_seconds"] = run.reportSeconds;
  j["crossing_pairs"] = report.crossingPairs;
  j["crossings_counted"] = report.crossingsCounted;
  j["nodes_sharing_a_position"] = report.nodesSharingAPosition;
  j["border_convex"] = report.borderConvex ? Json(*report.borderConvex) : Json();
  j["largest_residual"] = report.largestResidual;
  j["parts_without_fixed_node"] = report.partsWithoutFixedNode;
  j["contour_messages"] = {{"grid_error", contour.coincidingNeighbours},
                           {"no_edge_at_lowest_node", contour.isolatedStart},
                           {"inconsistent_edge_order", contour.inconsistentOrders},
                           {"no_first_edge", contour.missingEdges}};
  j["messages"] = contour.other;
  j["problems"] = problems(report, run, contour);
  return j.dump(2) + "\n";
}

} // namespace vmr::tools
