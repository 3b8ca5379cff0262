// The graph as flat arrays by dense node index, which the sweeps relax and
// the direct solve turns into its system.
#ifndef VELMOR_TUTTE_RELAXATIONARRAYS_H
#define VELMOR_TUTTE_RELAXATIONARRAYS_H

#include <vector>

#include <velmor/ParallelWalk.h>
#include <velmor/Vector.h>

// The graph as the sweeps see it, indexed by dense node index: each node's
// record offset, the records (degree, then neighbour indices), the weights
// aligned with the records (weight sum, then one weight per neighbour), and
// the positions.
struct RelaxationArrays {
  vmr::FlatArray<int> cpunode;
  vmr::FlatArray<int> cpugraph;
  vmr::FlatArray<float> cpuweights;
  vmr::FlatArray<vmr::Vec2f> cpuinpos;
};

// Classes of pairwise non-adjacent free nodes, by colour; some may be empty.
using ColourClasses = std::vector<std::vector<unsigned int>>;

#endif
