#include "barycenterlayout.h"

#include <iostream>
#include <list>
#include <string>
#include <utility>
#include <vector>

#include <velmor/BooleanProperty.h>
#include <velmor/DataSet.h>
#include <velmor/DoubleProperty.h>
#include <velmor/FactoryInterface.h>
#include <velmor/ForEach.h>
#include <velmor/LayoutProperty.h>
#include <velmor/MutableContainer.h>
#include <velmor/PlanarityTest.h>
#include <velmor/PluginLister.h>
#include <velmor/SizeProperty.h>

#include "contour.h"
#include "sweeps.h"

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

const char* const COLOURING_ALGORITHM = "Welsh & Powell";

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

// Marks exactly the ends of the contour edges.
void markFixedNodes(Graph* graph, BooleanProperty* sel, const std::list<edge>& contour) {
  sel->setAllNodeValue(false);
  for (const edge e : contour) {
    const std::pair<node, node>& ends = graph->endsOf(e);
    sel->setNodeValue(ends.first, true);
    sel->setNodeValue(ends.second, true);
  }
}

// Node id to dense index and back, in the order of allNodes().
struct DenseIndex {
  MutableContainer<unsigned int> nMap;
  std::vector<node> vMap;

  explicit DenseIndex(const Graph* graph) : vMap(graph->nodeCount()) {
    unsigned int i = 0;
    node n;
    forEach (n, graph->allNodes()) {
      nMap.set(n.id, i);
      vMap[i++] = n;
    }
  }
};

// Each node's record: its degree and weight sum, then per incident edge the
// neighbour's index and the edge's weight seen from this node (width from
// the source, height from the target).
RelaxationArrays buildRelaxationArrays(const Graph* graph, const DenseIndex& index,
                                       const LayoutProperty* l, const SizeProperty* weights) {
  const size_t N = graph->nodeCount(), E = graph->edgeCount();
  RelaxationArrays a;
  a.cpunode.assign(N, 0);
  a.cpugraph.assign(N + 2 * E, 0);
  a.cpuweights.assign(N + 2 * E, 0.f);
  a.cpuinpos.assign(N, Vec2f());
  unsigned int nid = 0;
  int gpui = 0;
  node n;
  forEach (n, graph->allNodes()) {
    a.cpunode[nid] = gpui;
    const int head = gpui;
    a.cpugraph[gpui++] = int(graph->degree(n));
    float sum = 0;
    edge e;
    forEach (e, graph->incidentEdges(n)) {
      const node ni = graph->otherEnd(e, n);
      const Size& w = weights->getEdgeValue(e);
      const float weight = graph->sourceOf(e) == n ? w.width() : w.height();
      a.cpuweights[gpui] = weight;
      sum += weight;
      a.cpugraph[gpui++] = int(index.nMap.get(ni.id));
    }
    a.cpuweights[head] = sum;
    const Coord& p = l->getNodeValue(n);
    a.cpuinpos[nid++] = Vec2f(p.x(), p.y());
  }
  return a;
}

// A free node with no neighbour, or whose weights sum to zero, has no
// barycentre: it keeps its initial position.
bool hasBarycentre(const RelaxationArrays& a, unsigned int i) {
  const int o = a.cpunode[i];
  return a.cpugraph[o] != 0 && a.cpuweights[o] != 0.f;
}

// The free nodes grouped by colour; adjacent nodes land in different classes
// when the colouring succeeded.
ColourClasses colourClasses(Graph* graph, const DenseIndex& index, const BooleanProperty* sel,
                            const RelaxationArrays& a, PluginProgress* progress,
                            bool& classesAreIndependent) {
  DoubleProperty tmp(graph);
  std::string msg;
  classesAreIndependent = graph->applyPropertyAlgorithm(COLOURING_ALGORITHM, &tmp, msg, progress);
  if (!classesAreIndependent) std::cout << "ERROR::" << msg << std::endl;

  const double maxColour = tmp.getNodeMax();
  ColourClasses toTreats(maxColour >= 0 ? size_t(maxColour) + 1 : 0);
  node n;
  forEach (n, graph->allNodes()) {
    if (sel->getNodeValue(n)) continue;
    const unsigned int i = index.nMap.get(n.id);
    const double colour = tmp.getNodeValue(n);
    if (!hasBarycentre(a, i) || !(colour >= 0) || colour >= double(toTreats.size())) continue;
    toTreats[size_t(colour)].push_back(i);
  }
  return toTreats;
}

} // namespace

bool Barycenter::run() {
  LayoutProperty* l = graph->getProperty<LayoutProperty>("viewLayout");
  BooleanProperty* sel = graph->getProperty<BooleanProperty>("viewSelection");
  if (dataSet == nullptr) return false;
  const bool layoutGiven = dataSet->get("initial layout", l);
  const bool fixedGiven = dataSet->get("fixed nodes", sel);
  if (l == nullptr)
    return reportMissing(layoutGiven ? "the parameter \"initial layout\"" : "the property \"viewLayout\"",
                         "LayoutProperty");
  if (sel == nullptr)
    return reportMissing(fixedGiven ? "the parameter \"fixed nodes\"" : "the property \"viewSelection\"",
                         "BooleanProperty");
  SizeProperty* weights = edgeWeights(graph);
  if (weights == nullptr) return reportMissing("the property \"weights\"", "SizeProperty");

  if (!PlanarityTest::isPlanarEmbedding(graph)) l->computeEmbedding(graph);
  markFixedNodes(graph, sel, findContours(graph, l));

  const DenseIndex index(graph);
  RelaxationArrays arrays = buildRelaxationArrays(graph, index, l, weights);
  bool classesAreIndependent = true;
  const ColourClasses toTreats =
      colourClasses(graph, index, sel, arrays, pluginProgress, classesAreIndependent);
  relaxUntilStill(arrays, toTreats, classesAreIndependent);

  for (unsigned int n = 0; n < graph->nodeCount(); ++n)
    result->setNodeValue(index.vMap[n], Coord(arrays.cpuinpos[n].x(), arrays.cpuinpos[n].y(), 0));
  return true;
}
