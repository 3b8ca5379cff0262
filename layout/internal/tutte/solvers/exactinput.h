// Everything an exact run builds before it factorises: the dense node
// index, the graph's records and weights, the positions in double
// precision, and the barycentric system of the nodes that sel leaves free.
// The layout function and the benchmarks build it the same way.
#ifndef VELMOR_TUTTE_EXACTINPUT_H
#define VELMOR_TUTTE_EXACTINPUT_H

#include <vector>

#include <velmor/BooleanProperty.h>
#include <velmor/Graph.h>
#include <velmor/NodePositions.h>
#include <velmor/SizeProperty.h>

#include "tutte/flat/denseindex.h"
#include "tutte/flat/flatgraph.h"
#include "tutte/solvers/barycentricsystem.h"

namespace vmr::tutte {

// Whether each node, by dense index, is marked in sel.
inline std::vector<bool> fixedMarks(const DenseIndex& index, const vmr::BooleanProperty* sel) {
  std::vector<bool> fixed(index.vMap.size());
  for (size_t i = 0; i < fixed.size(); ++i)
    fixed[i] = sel->getNodeValue(index.vMap[i]);
  return fixed;
}

// The positions of start by dense index.
inline vmr::FlatArray<vmr::Vec2d> denseStart(const DenseIndex& index,
                                             const vmr::NodePositions& start) {
  vmr::FlatArray<vmr::Vec2d> at(index.vMap.size());
  const long count = long(at.size());
#pragma omp parallel for if (at.size() >= vmr::PARALLEL_WALK_FROM)
  for (long i = 0; i < count; ++i)
    at[i] = start[index.vMap[i]];
  return at;
}

struct ExactInput {
  DenseIndex index;
  // The records without positions, which the system reads from start.
  FlatGraph arrays;
  vmr::FlatArray<vmr::Vec2d> start;
  BarycentricSystem system;

  ExactInput(const vmr::Graph* graph, const vmr::NodePositions& l, const vmr::BooleanProperty* sel,
             const vmr::SizeProperty* weights)
      : index(graph), arrays(buildFlatGraph(graph, index, weights)), start(denseStart(index, l)),
        system(assembledSystem(sel)) {}

  // The system of the nodes that sel leaves free, as assembled, from the
  // index, arrays and start; again after a solver took the first one over.
  BarycentricSystem assembledSystem(const vmr::BooleanProperty* sel) const {
    return barycentricSystem(arrays, start, fixedMarks(index, sel));
  }
};

} // namespace vmr::tutte

#endif
