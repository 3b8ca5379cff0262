// The graph as the sweeps relax it: the flat graph with its positions in
// single precision, and the classes of nodes a sweep moves together.
#ifndef VELMOR_TUTTE_SWEEPS_RELAXATIONARRAYS_H
#define VELMOR_TUTTE_SWEEPS_RELAXATIONARRAYS_H

#include <vector>

#include <velmor/ParallelWalk.h>
#include <velmor/Vector.h>

#include "tutte/flat/flatgraph.h"

namespace vmr::tutte {

// The flat graph and the positions, by dense node index.
struct RelaxationArrays : FlatGraph {
  vmr::FlatArray<vmr::Vec2f> cpuinpos;
};

// Classes of pairwise non-adjacent free nodes, by colour; some may be empty.
using ColourClasses = std::vector<std::vector<unsigned int>>;

} // namespace vmr::tutte

#endif
