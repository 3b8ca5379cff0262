#include "barycenterlayout.h"

#include <iostream>
#include <string>

#include <velmor/BooleanProperty.h>
#include <velmor/DataSet.h>
#include <velmor/FactoryInterface.h>
#include <velmor/LayoutProperty.h>
#include <velmor/PluginLister.h>
#include <velmor/SizeProperty.h>

#include "layoutrun.h"

using namespace vmr;

namespace {

// The help page shown for a parameter whose value is a typeName.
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

} // namespace

class BarycenterFactory final : public vmr::FactoryInterface {
public:
  BarycenterFactory() { vmr::PluginLister::registerPlugin(this); }
  // The registry keeps this factory until the process ends, even once the
  // library is unloaded: nothing to undo here.
  ~BarycenterFactory() {}

  vmr::Plugin* createPluginObject(vmr::PluginContext* context) override {
    return new Barycenter(context);
  }
};

BarycenterFactory BarycenterFactoryInitializer;

Barycenter::Barycenter(const vmr::PluginContext* context) : vmr::LayoutAlgorithm(context) {
  addInParameter<vmr::BooleanProperty>(
      "fixed nodes",
      parameterHelp("BooleanProperty", "Determine the fixed nodes in the layout, if the "
                                       "parameters is not given,  "
                                       "the algorithm will use the nodes on the outerface of the "
                                       "layout, the graph "
                                       "must be planar triconnected to acheive that operation"),
      "viewSelection", false);
  addInParameter<vmr::LayoutProperty>("initial layout",
                                      parameterHelp("LayoutProperty", "Initial position of nodes"),
                                      "viewLayout", false);
}

Barycenter::~Barycenter() {}

std::string Barycenter::name() const {
  return "Barycenter";
}
std::string Barycenter::group() const {
  return "Force Directed";
}
std::string Barycenter::author() const {
  return "Velmor layout team";
}
std::string Barycenter::date() const {
  return "01/03/2012";
}
std::string Barycenter::info() const {
  return "alpha";
}
std::string Barycenter::release() const {
  return "1.0";
}
std::string Barycenter::velmorRelease() const {
  return "5.0.0";
}

bool Barycenter::check(std::string& erreurMsg) {
  erreurMsg.clear();
  return true;
}

void Barycenter::reset() {}

namespace {

// Reports on standard output that the run lacks a property it needs.
bool reportMissing(const char* what, const char* type) {
  std::cout << "Barycenter: " << what << " is not a " << type << std::endl;
  return false;
}

// The "weights" property; created with (1, 1, 0) on every edge when the
// graph has none. Null when "weights" holds another type.
SizeProperty* edgeWeights(Graph* graph) {
  if (graph->hasProperty("weights")) return graph->getProperty<SizeProperty>("weights");
  SizeProperty* weights = graph->getProperty<SizeProperty>("weights");
  weights->setAllEdgeValue(Size(1, 1, 0));
  return weights;
}

} // namespace

bool Barycenter::run() {
  LayoutProperty* l = graph->getProperty<LayoutProperty>("viewLayout");
  BooleanProperty* sel = graph->getProperty<BooleanProperty>("viewSelection");
  if (dataSet == nullptr) return false;
  const bool layoutGiven = dataSet->get("initial layout", l);
  const bool fixedGiven = dataSet->get("fixed nodes", sel);
  if (l == nullptr)
    return reportMissing(layoutGiven ? "the parameter \"initial layout\""
                                     : "the property \"viewLayout\"",
                         "LayoutProperty");
  if (sel == nullptr)
    return reportMissing(fixedGiven ? "the parameter \"fixed nodes\""
                                    : "the property \"viewSelection\"",
                         "BooleanProperty");
  SizeProperty* weights = edgeWeights(graph);
  if (weights == nullptr) return reportMissing("the property \"weights\"", "SizeProperty");

  layOut(graph, l, sel, weights, pluginProgress, result);
  return true;
}
