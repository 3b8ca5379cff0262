#include "LayoutReport.h"

#include <sstream>

#include <nlohmann/json.hpp>

namespace vmr::tools {
namespace {

using Json = nlohmann::ordered_json;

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

std::string sharingProblem(const DrawingReport& report, const ContourProblems& contour) {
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

} // namespace

std::vector<std::string> problems(const DrawingReport& report, const RunFacts& run) {
  std::vector<std::string> found;
  const ContourProblems& contour = run.contour;
  if (contour.isolatedLowestNode)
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
  else if (run.sweeps && report.largestResidual > 1e-3) {
    std::ostringstream residual;
    residual.precision(2);
    residual << report.largestResidual;
    found.push_back("free nodes are not at their barycentres (up to " + residual.str() +
                    " of the drawing's size): the sweeps stopped early; try -a \"Barycenter "
                    "(exact)\"");
  }
  return found;
}

std::string reportJson(const DrawingReport& report, const RunFacts& run) {
  Json j;
  j["input"] = run.input;
  j["algorithm"] = run.algorithm;
  j["fixed"] = run.fixedNodes;
  j["border"] = run.border.empty() ? Json() : Json(run.border);
  j["nodes"] = run.nodes;
  j["edges"] = run.edges;
  j["fixed_nodes"] = run.fixedCount;
  j["sweeps"] = run.sweeps ? Json(*run.sweeps) : Json();
  j["layout_seconds"] = run.layoutSeconds;
  j["report_seconds"] = run.reportSeconds;
  j["crossing_pairs"] = report.crossingPairs;
  j["crossings_counted"] = report.crossingsCounted;
  j["nodes_sharing_a_position"] = report.nodesSharingAPosition;
  j["border_convex"] = report.borderConvex ? Json(*report.borderConvex) : Json();
  j["largest_residual"] = report.largestResidual;
  j["parts_without_fixed_node"] = report.partsWithoutFixedNode;
  const ContourProblems& contour = run.contour;
  j["contour_messages"] = {{"grid_error", contour.coincidingNeighbours},
                           {"no_edge_at_lowest_node", contour.isolatedLowestNode},
                           {"inconsistent_edge_order", contour.inconsistentOrders},
                           {"no_first_edge", contour.missingEdges}};
  j["messages"] = run.messages;
  j["problems"] = problems(report, run);
  return j.dump(2) + "\n";
}

} // namespace vmr::tools
