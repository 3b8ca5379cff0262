// The layout run once its properties are known: the set-up, the sweeps, and
// the positions written into the result. The plug-in's run and the layout's
// fuzz target call the same function, the fuzz target with fewer sweeps.
#ifndef VELMOR_TUTTE_LAYOUTRUN_H
#define VELMOR_TUTTE_LAYOUTRUN_H

#include <cmath>
#include <cstddef>

#include <velmor/BooleanProperty.h>
#include <velmor/Graph.h>
#include <velmor/LayoutProperty.h>
#include <velmor/PluginProgress.h>
#include <velmor/SizeProperty.h>

#include "relaxationinput.h"
#include "sweeps.h"

// Every node at (x, y, 0). A node whose relaxed x or y is not finite keeps
// its initial x and y: a neighbour drawn at an infinity or at no number, or
// weights that are negative or overflow, give it no barycentre.
inline void writePositions(vmr::Graph* graph, const DenseIndex& index,
                           const vmr::FlatArray<vmr::Vec2f>& positions,
                           const vmr::LayoutProperty* l, vmr::LayoutProperty* result) {
  for (unsigned int n = 0; n < graph->nodeCount(); ++n) {
    const vmr::node v = index.vMap[n];
    const vmr::Vec2f& p = positions[n];
    if (std::isfinite(p.x()) && std::isfinite(p.y())) {
      result->setNodeValue(v, vmr::Coord(p.x(), p.y(), 0));
    } else {
      const vmr::Coord initial = l->getNodeValue(v);
      result->setNodeValue(v, vmr::Coord(initial.x(), initial.y(), 0));
    }
  }
}

// Relaxes graph from l into result, the nodes sel marks fixed, the edges
// weighted by weights, until rule ends the loop; with estimate, the outcome
// tells the distance left.
inline SweepsDone relaxInto(vmr::Graph* graph, const vmr::LayoutProperty* l,
                            const vmr::BooleanProperty* sel, const vmr::SizeProperty* weights,
                            vmr::PluginProgress* progress, vmr::LayoutProperty* result,
                            const SweepSettings& settings = {}, StopRule rule = {},
                            bool estimate = false) {
  RelaxationInput input(graph, l, sel, weights, progress);
  const SweepsDone done = relaxUntil(input.arrays, input.toTreats, input.classesAreIndependent,
                                     settings, rule, estimate);
  writePositions(graph, input.index, input.arrays.cpuinpos, l, result);
  return done;
}

// Lays out graph from l into result, the ends of the outer contour of l
// fixed and marked in sel, the edges weighted by weights. Returns the number
// of sweeps run.
inline size_t layOut(vmr::Graph* graph, vmr::LayoutProperty* l, vmr::BooleanProperty* sel,
                     const vmr::SizeProperty* weights, vmr::PluginProgress* progress,
                     vmr::LayoutProperty* result, const SweepSettings& settings = {}) {
  fixOuterContour(graph, l, sel);
  return relaxInto(graph, l, sel, weights, progress, result, settings).sweeps;
}

#endif
