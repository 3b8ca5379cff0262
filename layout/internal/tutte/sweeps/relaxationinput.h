// Everything a layout run does before its first sweep: the fixed nodes from
// the outer contour, the dense node index, the colour classes and the flat
// relaxation arrays. The plug-in's run and the benchmarks call the same
// functions, so that the benchmarks time what the run does.
#ifndef VELMOR_TUTTE_RELAXATIONINPUT_H
#define VELMOR_TUTTE_RELAXATIONINPUT_H

#include <list>
#include <string>
#include <utility>
#include <vector>

#include <velmor/BooleanProperty.h>
#include <velmor/DoubleProperty.h>
#include <velmor/Graph.h>
#include <velmor/LayoutProperty.h>
#include <velmor/NodePositions.h>
#include <velmor/ParallelWalk.h>
#include <velmor/PlanarityTest.h>
#include <velmor/PluginProgress.h>
#include <velmor/SizeProperty.h>

#include "tutte/contour/layoutinputs.h"
#include "tutte/flat/denseindex.h"
#include "tutte/flat/flatgraph.h"
#include "tutte/sweeps/bucketsinorder.h"
#include "tutte/sweeps/relaxationarrays.h"
#include "tutte/sweeps/sweeps.h"

namespace vmr::tutte {

inline const char* const COLOURING_ALGORITHM = "Welsh & Powell";

// Where the sweeps start node n from, in their single precision.
inline vmr::Vec2f sweepStart(const vmr::LayoutProperty* l, vmr::node n) {
  const vmr::Coord& p = l->getNodeValue(n);
  return vmr::Vec2f(p.x(), p.y());
}
inline vmr::Vec2f sweepStart(const vmr::NodePositions& l, vmr::node n) {
  return vmr::Vec2f(vmr::singlePrecision(l[n].x()), vmr::singlePrecision(l[n].y()));
}

// The records with the positions of l, a LayoutProperty* or NodePositions.
template <typename Positions>
RelaxationArrays buildRelaxationArrays(const vmr::Graph* graph, const DenseIndex& index,
                                       const Positions& l, const vmr::SizeProperty* weights) {
  RelaxationArrays a{buildFlatGraph(graph, index, weights), {}};
  const std::vector<vmr::node>& nodes = graph->nodeVector();
  const long count = long(nodes.size());
  a.cpuinpos.resize(nodes.size());
#pragma omp parallel for if (nodes.size() >= vmr::PARALLEL_WALK_FROM)
  for (long nid = 0; nid < count; ++nid)
    a.cpuinpos[nid] = sweepStart(l, nodes[nid]);
  return a;
}

// The free nodes grouped by colour, and whether the colouring succeeded, so
// that no two nodes of a class are adjacent.
struct Colouring {
  ColourClasses classes;
  bool independent = false;
  // Why the colouring failed, when it did.
  std::string error;
};

// The free nodes grouped by colour, each class in the order of allNodes().
// A node's dense index is its place in that order.
inline Colouring colourClasses(vmr::Graph* graph, const vmr::BooleanProperty* sel,
                               const RelaxationArrays& a, vmr::PluginProgress* progress) {
  vmr::DoubleProperty tmp(graph);
  Colouring colouring;
  colouring.independent =
      graph->applyPropertyAlgorithm(COLOURING_ALGORITHM, &tmp, colouring.error, progress);

  const double maxColour = tmp.getNodeMax();
  const size_t K = maxColour >= 0 ? size_t(maxColour) + 1 : 0;
  const std::vector<vmr::node>& nodes = graph->nodeVector();
  auto classOf = [&](const unsigned int i) {
    const vmr::node n = nodes[i];
    const double colour = tmp.getNodeValue(n);
    if (sel->getNodeValue(n) || !hasBarycentre(a, i) || !(colour >= 0) || colour >= double(K))
      return NO_INDEX;
    return unsigned(colour);
  };
  colouring.classes =
      bucketsInOrder(unsigned(nodes.size()), K, classOf, nodes.size() >= vmr::PARALLEL_WALK_FROM);
  return colouring;
}

// What the sweeps start from: the dense index of the graph's nodes, the
// relaxation arrays from l and weights, and the classes of the nodes that
// sel leaves free, by the colouring.
struct RelaxationInput {
  DenseIndex index;
  RelaxationArrays arrays;
  ColourClasses toTreats;
  bool classesAreIndependent = false;
  std::string colouringError;

  // l is a LayoutProperty* or NodePositions.
  template <typename Positions>
  RelaxationInput(vmr::Graph* graph, const Positions& l, const vmr::BooleanProperty* sel,
                  const vmr::SizeProperty* weights, vmr::PluginProgress* progress)
      : index(graph), arrays(buildRelaxationArrays(graph, index, l, weights)) {
    Colouring colouring = colourClasses(graph, sel, arrays, progress);
    toTreats = std::move(colouring.classes);
    classesAreIndependent = colouring.independent;
    colouringError = std::move(colouring.error);
  }
};

// The run's steps before its first sweep: the fixed nodes from the outer
// contour of l, then the input.
inline RelaxationInput prepareRelaxation(vmr::Graph* graph, vmr::LayoutProperty* l,
                                         vmr::BooleanProperty* sel,
                                         const vmr::SizeProperty* weights,
                                         vmr::PluginProgress* progress) {
  fixOuterContour(graph, l, sel);
  return RelaxationInput(graph, l, sel, weights, progress);
}

} // namespace vmr::tutte

#endif
