// The sweep loop in its plain form, kept as the reference that the
// production loop must match bit for bit and as the baseline it is timed
// against: every non-empty class relaxed by a parallel region of its own,
// opened and joined once per class and sweep, and a check sweep on the
// calling thread after every sweep t with t mod 200 = 0.
#ifndef VELMOR_TEST_LITERAL_SWEEPS_H
#define VELMOR_TEST_LITERAL_SWEEPS_H

#include <cmath>
#include <cstddef>
#include <vector>

#include "tutte/sweeps/relaxation.h"
#include "tutte/sweeps/sweeps.h"

namespace literal {

using namespace vmr::tutte;

// Relaxes the nbb nodes ids[0 .. nbb - 1] of one class, spread over the
// runtime's default number of threads in contiguous blocks, and returns once
// every node is done. The nodes of a class must be pairwise non-adjacent:
// then no call reads a position that another call writes, and the outcome
// does not depend on the number of threads nor on the order of the calls.
inline void relaxClass(const unsigned int* ids, unsigned int nbb, const int* cpunode,
                       const int* cpugraph, const float* cpuweights, vmr::Vec2f* cpuinpos) {
#pragma omp parallel for schedule(static)
  for (unsigned int k = 0; k < nbb; ++k)
    barycpukernel(ids[k], cpunode, cpugraph, cpuweights, cpuinpos, cpuinpos);
}

// Relaxes every node of every class once more, one node after the other on
// the calling thread, and tells whether any moved by more than the threshold
// in x or in y.
inline bool checkSweepMoves(RelaxationArrays& a, const ColourClasses& toTreats) {
  unsigned int posdx = 0, posdy = 0;
  for (const std::vector<unsigned int>& ids : toTreats) {
    for (const unsigned int ni : ids) {
      const float prevx = a.cpuinpos[ni].x();
      const float prevy = a.cpuinpos[ni].y();
      barycpukernel(ni, a.cpunode.data(), a.cpugraph.data(), a.cpuweights.data(), a.cpuinpos.data(),
                    a.cpuinpos.data());
      const double deltax = std::fabs(double(a.cpuinpos[ni].x()) - prevx);
      const double deltay = std::fabs(double(a.cpuinpos[ni].y()) - prevy);
      if (deltax > MOVEMENT_THRESHOLD) ++posdx;
      if (deltay > MOVEMENT_THRESHOLD) ++posdy;
    }
  }
  return posdx != 0 || posdy != 0;
}

// One sweep: the classes in colour order, each relaxed by its own parallel
// region unless the classes may hold adjacent nodes.
inline void sweep(RelaxationArrays& a, const ColourClasses& toTreats, bool classesAreIndependent) {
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
}

// Sweeps until a check sweep sees no node move, or maxSweeps sweeps have
// run. Returns the number of sweeps run, check sweeps not counted.
inline size_t relaxUntilStill(RelaxationArrays& a, const ColourClasses& toTreats,
                              bool classesAreIndependent, size_t maxSweeps = MAX_SWEEPS) {
  for (size_t t = 0; t < maxSweeps; ++t) {
    sweep(a, toTreats, classesAreIndependent);
    if (t % CHECK_PERIOD == 0 && !checkSweepMoves(a, toTreats)) return t + 1;
  }
  return maxSweeps;
}

} // namespace literal

#endif
