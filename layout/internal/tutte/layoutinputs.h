// What the barycentric layout plug-ins share before they lay anything out:
// their two parameters, the properties a run reads and writes, and the
// fixed nodes taken from the outer contour of the initial drawing.
#ifndef BARYCENTERLAYOUT_LAYOUTINPUTS_H
#define BARYCENTERLAYOUT_LAYOUTINPUTS_H

#include <list>
#include <string>
#include <utility>

#include <velmor/BooleanProperty.h>
#include <velmor/DataSet.h>
#include <velmor/Graph.h>
#include <velmor/LayoutProperty.h>
#include <velmor/PlanarityTest.h>
#include <velmor/SizeProperty.h>
#include <velmor/WithParameter.h>

#include "contour.h"

// The help page shown for a parameter whose value is a typeName.
inline std::string parameterHelp(const std::string& typeName, const std::string& sentence) {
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

// "fixed nodes" and "initial layout", both optional inputs.
inline void declareLayoutParameters(vmr::ParameterDescriptionList& parameters) {
  parameters.add<vmr::BooleanProperty>(
      "fixed nodes",
      parameterHelp("BooleanProperty", "Determine the fixed nodes in the layout, if the "
                                       "parameters is not given,  "
                                       "the algorithm will use the nodes on the outerface of the "
                                       "layout, the graph "
                                       "must be planar triconnected to acheive that operation"),
      "viewSelection", false, vmr::IN_PARAM);
  parameters.add<vmr::LayoutProperty>("initial layout",
                                      parameterHelp("LayoutProperty", "Initial position of nodes"),
                                      "viewLayout", false, vmr::IN_PARAM);
}

// The properties a run works with: the initial drawing, the fixed-node
// marks and the edge weights (width seen from the source, height from the
// target).
struct LayoutInputs {
  vmr::LayoutProperty* l = nullptr;
  vmr::BooleanProperty* sel = nullptr;
  vmr::SizeProperty* weights = nullptr;
};

// The "weights" property; created with (1, 1, 0) on every edge when the
// graph has none. Null when "weights" holds another type.
inline vmr::SizeProperty* edgeWeights(vmr::Graph* graph) {
  if (graph->hasProperty("weights")) return graph->getProperty<vmr::SizeProperty>("weights");
  vmr::SizeProperty* weights = graph->getProperty<vmr::SizeProperty>("weights");
  weights->setAllEdgeValue(vmr::Size(1, 1, 0));
  return weights;
}

namespace layoutinputs {

inline std::string missing(const std::string& plugin, const std::string& what, const char* type) {
  return plugin + ": " + what + " is not a " + type;
}

} // namespace layoutinputs

// Finds the inputs: "viewLayout" and "viewSelection" unless dataSet names
// others, and the weights. The two defaults are looked up first, so that
// they exist even after a run without a data set. False when the run cannot
// go on: problem then says why for the user, prefixed with the plug-in's
// name, or is empty when there is no data set.
inline bool findLayoutInputs(vmr::Graph* graph, vmr::DataSet* dataSet, const std::string& plugin,
                             LayoutInputs& in, std::string& problem) {
  in.l = graph->getProperty<vmr::LayoutProperty>("viewLayout");
  in.sel = graph->getProperty<vmr::BooleanProperty>("viewSelection");
  problem.clear();
  if (dataSet == nullptr) return false;
  const bool layoutGiven = dataSet->get("initial layout", in.l);
  const bool fixedGiven = dataSet->get("fixed nodes", in.sel);
  if (in.l == nullptr)
    problem = layoutinputs::missing(
        plugin, layoutGiven ? "the parameter \"initial layout\"" : "the property \"viewLayout\"",
        "LayoutProperty");
  else if (in.sel == nullptr)
    problem = layoutinputs::missing(
        plugin, fixedGiven ? "the parameter \"fixed nodes\"" : "the property \"viewSelection\"",
        "BooleanProperty");
  else if ((in.weights = edgeWeights(graph)) == nullptr)
    problem = layoutinputs::missing(plugin, "the property \"weights\"", "SizeProperty");
  return problem.empty();
}

// Marks exactly the ends of the contour edges.
inline void markFixedNodes(vmr::Graph* graph, vmr::BooleanProperty* sel,
                           const std::list<vmr::edge>& contour) {
  sel->setAllNodeValue(false);
  for (const vmr::edge e : contour) {
    const std::pair<vmr::node, vmr::node>& ends = graph->endsOf(e);
    sel->setNodeValue(ends.first, true);
    sel->setNodeValue(ends.second, true);
  }
}

// The graph's edge orders are set after l when they do not form a planar
// map, then the ends of the outer contour of l are marked in sel, and only
// they. Returns the contour's edges in walk order.
inline std::list<vmr::edge> fixOuterContour(vmr::Graph* graph, vmr::LayoutProperty* l,
                                            vmr::BooleanProperty* sel) {
  if (!vmr::PlanarityTest::isPlanarEmbedding(graph)) l->computeEmbedding(graph);
  std::list<vmr::edge> contour = findContours(graph, l);
  markFixedNodes(graph, sel, contour);
  return contour;
}

#endif
