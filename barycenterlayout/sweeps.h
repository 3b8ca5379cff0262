// The sweep loop: relax the colour classes again and again until a check
// sweep sees no node move.
#ifndef BARYCENTERLAYOUT_SWEEPS_H
#define BARYCENTERLAYOUT_SWEEPS_H

#include <cmath>
#include <cstddef>
#include <vector>

#include <velmor/Vector.h>

#include "relaxation.h"

// The graph as the sweeps see it, indexed by dense node index: each node's
// record offset, the records (degree, then neighbour indices), the weights
// aligned with the records (weight sum, then one weight per neighbour), and
// the positions.
struct RelaxationArrays {
  std::vector<int> cpunode;
  std::vector<int> cpugraph;
  std::vector<float> cpuweights;
  std::vector<vmr::Vec2f> cpuinpos;
};

// Classes of pairwise non-adjacent free nodes, by colour; some may be empty.
using ColourClasses = std::vector<std::vector<unsigned int>>;

constexpr size_t MAX_SWEEPS = 2000000;
constexpr size_t CHECK_PERIOD = 200;
constexpr double MOVEMENT_THRESHOLD = 0.001;

// Relaxes every node of every class once more, one node after the other on
// the calling thread, and tells whether any moved by more than the threshold
// in x or in y.
inline bool checkSweepMoves(RelaxationArrays& a, const ColourClasses& toTreats) {
  unsigned int posdx = 0, posdy = 0;
  for (const std::vector<unsigned int>& ids : toTreats) {
    for (const unsigned int ni : ids) {
      const float prevx = a.cpuinpos[ni].x();
      const float prevy = a.cpuinpos[ni].y();
      barycpukernel(ni, a.cpunode.data(), a.cpugraph.data(), a.cpuweights.data(),
                    a.cpuinpos.data(), a.cpuinpos.data());
      const double deltax = std::fabs(double(a.cpuinpos[ni].x()) - prevx);
      const double deltay = std::fabs(double(a.cpuinpos[ni].y()) - prevy);
      if (deltax > MOVEMENT_THRESHOLD) ++posdx;
      if (deltay > MOVEMENT_THRESHOLD) ++posdy;
    }
  }
  return posdx != 0 || posdy != 0;
}

// Sweeps the classes in colour order, each relaxed in parallel unless the
// classes may hold adjacent nodes, with a check sweep after every 200th
// sweep. Returns the number of sweeps run, check sweeps not counted.
inline size_t relaxUntilStill(RelaxationArrays& a, const ColourClasses& toTreats,
                              bool classesAreIndependent) {
  for (size_t t = 0; t < MAX_SWEEPS; ++t) {
    for (const std::vector<unsigned int>& ids : toTreats) {
      if (ids.empty()) continue;
      if (classesAreIndependent)
        relaxClass(ids.data(), unsigned(ids.size()), a.cpunode.data(), a.cpugraph.data(),
                   a.cpuweights.data(), a.cpuinpos.data());
      else
        for (const unsigned int ni : ids)
          barycpukernel(ni, a.cpunode.data(), a.cpugraph.data(), a.cpuweights.data(),
                        a.cpuinpos.data(), a.cpuinpos.data());
    }
    if (t % CHECK_PERIOD == 0 && !checkSweepMoves(a, toTreats)) return t + 1;
  }
  return MAX_SWEEPS;
}

#endif
