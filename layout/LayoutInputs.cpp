/*
 * Declares the parameters of a layout plugin, finds the properties they stand for and reports what
 * went wrong. findLayoutInputs starts from the graph's own view properties, lets the data set
 * replace them and leaves a message in problem when one is missing; failRun can then hand such a
 * message to the user. The parameter names are the keys of that lookup, so they must be the same
 * in both places.
 */
#include <velmor/LayoutInputs.h>

#include <iostream>

#include <velmor/PluginProgress.h>

#include "tutte/contour/layoutinputs.h"

namespace vmr {

using namespace tutte;
// Both strings go into the page as they are, so a caller passes text that already reads as HTML.
std::string parameterHelp(const std::string& typeName, const std::string& sentence) {
  return "<!DOCTYPE html><html><head><style type=\"text/css\">"
         ".body { font-family: \"Segoe UI\", Candara, \"Bitstream Vera Sans\", "
         "\"DejaVu Sans\", "
         "\"Bitstream Vera Sans\", \"Trebuchet MS\", Verdana, \"Verdana Ref\", "
         "sans-serif; }"
         "    .paramtable { width: 100%; border: 0px; border-bottom: 1px solid "
         "#C9C9C9; "
         "padding: 5px; }"
         "    .help { font-style: italic; font-size: 90%; }"
         "    .b { padding-left: 5px; }"
         "</style></head><body><table border=\"0\" class=\"paramtable\">"
         "<tr><td><b>type</b><td class=\"b\">" +
         typeName + "</td></tr></table><p class=\"help\">" + sentence + "</p></body></html>";
}

void declareLayoutParameters(vmr::ParameterDescriptionList& parameters) {
  parameters.add<vmr::BooleanProperty>(
      "fixed nodes",
      parameterHelp("BooleanProperty",
                    "Receives the fixed nodes' marks: the nodes of the outer contour of the "
                    "initial layout stay where they are, and the drawing has no crossings when "
                    "the graph is planar and 3-connected and that contour is convex"),
      "viewSelection", false, vmr::IN_PARAM);
  parameters.add<vmr::LayoutProperty>(
      "initial layout", parameterHelp("LayoutProperty", "The initial positions of the nodes"),
      "viewLayout", false, vmr::IN_PARAM);
}

// True only when layout, selection and weights are all found. Without a data set it returns false
// with an empty problem and leaves in.weights as it was, so a caller must not take an empty
// problem for success.
bool findLayoutInputs(vmr::Graph* graph, vmr::DataSet* dataSet, const std::string& plugin,
                      LayoutInputs& in, std::string& problem) {
  in.l = graph->getProperty<vmr::LayoutProperty>("viewLayout");
  in.sel = graph->getProperty<vmr::BooleanProperty>("viewSelection");
  problem.clear();
  if (dataSet == nullptr) return false;
  // What get returns only chooses the wording below: a null layout is blamed on the parameter when
  // one was given, otherwise on the graph's property.
  const bool layoutGiven = dataSet->get("initial layout", in.l);
  const bool fixedGiven = dataSet->get("fixed nodes", in.sel);
  if (in.l == nullptr)
    problem = plugin + ": " +
              layoutinputs::missing(layoutGiven ? "the parameter \"initial layout\""
                                                : "the property \"viewLayout\"",
                                    "LayoutProperty");
  else if (in.sel == nullptr)
    problem = plugin + ": " +
              layoutinputs::missing(fixedGiven ? "the parameter \"fixed nodes\""
                                               : "the property \"viewSelection\"",
                                    "BooleanProperty");
  else if ((in.weights = edgeWeights(graph)) == nullptr)
    problem = plugin + ": " + layoutinputs::missing("the property \"weights\"", "SizeProperty");
  return problem.empty();
}

// Returns false in either case, so a caller can end its run with the result. An empty problem is
// passed over in silence; without a progress object the message goes to standard output.
bool failRun(PluginProgress* progress, const std::string& problem) {
  if (problem.empty()) return false;
  if (progress != nullptr)
    progress->setError(problem);
  else
    std::cout << problem << std::endl;
  return false;
}

// Keeps the order in which the problems were met, and a problem met twice is written twice.
std::string contourLines(const ContourProblems& problems) {
  std::string lines;
  for (const ContourProblem problem : problems.met)
    switch (problem) {
    case ContourProblem::COINCIDING_NEIGHBOUR:
      lines += "grid error\n";
      break;
    case ContourProblem::ISOLATED_LOWEST_NODE:
      lines += "Disconnected regions cannot find contour\n";
      break;
    case ContourProblem::INCONSISTENT_ORDER:
      lines += "ERROR1\n";
      break;
    case ContourProblem::MISSING_EDGE:
      lines += "ERROR";
      break;
    }
  return lines;
}

} // namespace vmr
