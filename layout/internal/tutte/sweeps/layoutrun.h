// The sweeps once the layout's properties are known: the set-up, the sweeps,
// and the positions written into the result.
#ifndef VELMOR_TUTTE_LAYOUTRUN_H
#define VELMOR_TUTTE_LAYOUTRUN_H

#include <cmath>
#include <cstddef>

#include <velmor/BooleanProperty.h>
#include <velmor/Graph.h>
#include <velmor/LayoutProperty.h>
#include <velmor/NodePositions.h>
#include <velmor/PluginProgress.h>
#include <velmor/SizeProperty.h>

#include "tutte/sweeps/relaxationinput.h"
#include "tutte/sweeps/sweeps.h"

namespace vmr::tutte {

// Every node at its relaxed x and y, or at its start in l, in full
// precision, where the sweeps did not place it: a fixed node, one without a
// barycentre, and one whose relaxed x or y is not finite (a neighbour drawn
// at an infinity or at no number, or weights that are negative or
// overflow, give it no barycentre).
inline void writePositions(vmr::Graph* graph, const RelaxationInput& input,
                           const vmr::BooleanProperty* sel, const vmr::NodePositions& l,
                           vmr::NodePositions& result) {
  for (unsigned int n = 0; n < graph->nodeCount(); ++n) {
    const vmr::node v = input.index.vMap[n];
    const vmr::Vec2f& p = input.arrays.cpuinpos[n];
    const bool placed = !sel->getNodeValue(v) && hasBarycentre(input.arrays, n) &&
                        std::isfinite(p.x()) && std::isfinite(p.y());
    result[v] = placed ? vmr::Vec2d(p.x(), p.y()) : l[v];
  }
}

// Relaxes graph from l into result, the nodes sel marks fixed, the edges
// weighted by weights, until rule ends the loop or progress stops it
// between stretches; with estimate, the outcome tells the distance left.
inline SweepsDone relaxInto(vmr::Graph* graph, const vmr::NodePositions& l,
                            const vmr::BooleanProperty* sel, const vmr::SizeProperty* weights,
                            vmr::PluginProgress* progress, vmr::NodePositions& result,
                            SweepSettings settings = {}, StopRule rule = {},
                            bool estimate = false) {
  RelaxationInput input(graph, l, sel, weights, progress);
  settings.progress = progress;
  SweepsDone done = relaxUntil(input.arrays, input.toTreats, input.classesAreIndependent, settings,
                               rule, estimate);
  done.colouringError = input.colouringError;
  writePositions(graph, input, sel, l, result);
  return done;
}

} // namespace vmr::tutte

#endif
