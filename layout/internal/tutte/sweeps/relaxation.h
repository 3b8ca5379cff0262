// The numeric core of the layout: moving nodes to the weighted barycentre of
// their neighbours on flat index arrays.
//
// Node i's adjacency record starts at o = nodes[i]: graph[o] is its number d
// of neighbour entries and weights[o] the sum s of their weights; for
// j = 1 .. d, graph[o + j] is the dense index of the j-th neighbour and
// weights[o + j] that neighbour's weight for node i. A neighbour met through
// several parallel edges has one entry per edge.
#ifndef VELMOR_TUTTE_RELAXATION_H
#define VELMOR_TUTTE_RELAXATION_H

#include <cstddef>

#include <velmor/Vector.h>

namespace vmr::tutte {

// Writes to output[i] the weighted barycentre of node i's neighbours as they
// stand in inpos; inpos and output may be the same array. The sum is taken in
// the record's order and divided by s without a guard: weights summing to 0
// give non-finite coordinates. A node without neighbour entries keeps its
// position, and nothing past its record is read.
inline void barycpukernel(size_t i, const int* nodes, const int* graph, const float* weights,
                          const vmr::Vec2f* inpos, vmr::Vec2f* output) {
  const int o = nodes[i];
  const int d = graph[o];
  if (d == 0) {
    output[i] = inpos[i];
    return;
  }
  const float s = weights[o];
  vmr::Vec2f acc = inpos[graph[o + 1]] * weights[o + 1];
  for (int j = 2; j <= d; ++j)
    acc += inpos[graph[o + j]] * weights[o + j];
  output[i] = acc / s;
}

} // namespace vmr::tutte

#endif
