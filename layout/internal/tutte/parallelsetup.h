// When the walks over every node before and after the sweeps (building the
// input, packing and unpacking the classes) are split over the threads.
#ifndef VELMOR_TUTTE_PARALLELSETUP_H
#define VELMOR_TUTTE_PARALLELSETUP_H

// Below this many nodes, starting the threads costs more than the walk.
constexpr unsigned int PARALLEL_SET_UP_FROM = 1 << 12;

#endif
