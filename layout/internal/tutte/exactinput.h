// Everything an exact run builds before it factorises: the dense node
// index, the graph's records and weights, and the barycentric system of the
// nodes that sel leaves free. The plug-in's run and the benchmarks build it
// the same way.
#ifndef VELMOR_TUTTE_EXACTINPUT_H
#define VELMOR_TUTTE_EXACTINPUT_H

#include <vector>

#include <velmor/BooleanProperty.h>
#include <velmor/Graph.h>
#include <velmor/LayoutProperty.h>
#include <velmor/SizeProperty.h>

#include "barycentricsystem.h"
#include "relaxationinput.h"

// Whether each node, by dense index, is marked in sel.
inline std::vector<bool> fixedMarks(const DenseIndex& index, const vmr::BooleanProperty* sel) {
  std::vector<bool> fixed(index.vMap.size());
  for (size_t i = 0; i < fixed.size(); ++i)
    fixed[i] = sel->getNodeValue(index.vMap[i]);
  return fixed;
}

struct ExactInput {
  DenseIndex index;
  RelaxationArrays arrays;
  BarycentricSystem system;

  ExactInput(const vmr::Graph* graph, const vmr::LayoutProperty* l, const vmr::BooleanProperty* sel,
             const vmr::SizeProperty* weights)
      : index(graph), arrays(buildRelaxationArrays(graph, index, l, weights)),
        system(assembledSystem(sel)) {}

  // The system of the nodes that sel leaves free, as assembled, from the
  // index and arrays; again after a solver took the first one over.
  BarycentricSystem assembledSystem(const vmr::BooleanProperty* sel) const {
    return barycentricSystem(arrays, fixedMarks(index, sel));
  }
};

#endif
