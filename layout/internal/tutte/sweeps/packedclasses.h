// The colour classes packed for the sweeps: their nodes renumbered class
// after class, so that each class is one contiguous stretch of records and
// positions and a sweep streams through memory once. Within a class the
// nodes are independent, so the renumbering changes nothing a kernel call
// reads.
#ifndef VELMOR_TUTTE_PACKEDCLASSES_H
#define VELMOR_TUTTE_PACKEDCLASSES_H

#include <atomic>
#include <utility>
#include <vector>

#include <velmor/ParallelWalk.h>

#include "tutte/sweeps/bucketsinorder.h"
#include "tutte/sweeps/relaxationarrays.h"

namespace vmr::tutte {

// The classes renumbered class after class: packed index k < bounds.back()
// is the node original[k] of the unpacked arrays, class j covers the packed
// indices [bounds[j], bounds[j + 1]), and the nodes of no class (fixed ones,
// those without a barycentre) follow in their old order, with positions but
// no records.
struct PackedClasses {
  RelaxationArrays arrays;
  std::vector<unsigned int> bounds;
  vmr::FlatArray<unsigned int> original;
};

// Packs the non-empty classes of toTreats, keeping each class's order.
// False, leaving packed unspecified, when a node belongs to several classes:
// such a node has several places in the sweep order, which one packed
// position cannot give.
inline bool packClasses(const RelaxationArrays& a, const ColourClasses& toTreats,
                        PackedClasses& packed) {
  const unsigned int N = unsigned(a.cpuinpos.size());
  const bool parallel = N >= vmr::PARALLEL_WALK_FROM;
  RelaxationArrays& p = packed.arrays;
  packed.bounds.assign(1, 0);
  std::vector<const std::vector<unsigned int>*> classes;
  for (const std::vector<unsigned int>& ids : toTreats) {
    if (ids.empty()) continue;
    classes.push_back(&ids);
    packed.bounds.push_back(packed.bounds.back() + unsigned(ids.size()));
  }
  const unsigned int classNodes = packed.bounds.back();
  if (classNodes > N) return false;

  // Every class member to its place; a node of several classes is given
  // several places, all but one of which it then does not hold.
  packed.original.resize(N);
  vmr::FlatArray<unsigned int> packedIndex(N);
#pragma omp parallel for schedule(static) if (parallel)
  for (unsigned int i = 0; i < N; ++i)
    packedIndex[i] = NO_INDEX;
  for (size_t j = 0; j < classes.size(); ++j) {
    const std::vector<unsigned int>& ids = *classes[j];
    const unsigned int first = packed.bounds[j];
    const long members = long(ids.size());
#pragma omp parallel for schedule(static) if (parallel)
    for (long m = 0; m < members; ++m) {
      packed.original[first + m] = ids[m];
      std::atomic_ref<unsigned int>(packedIndex[ids[m]])
          .store(first + unsigned(m), std::memory_order_relaxed);
    }
  }
  bool several = false;
#pragma omp parallel for schedule(static) reduction(|| : several) if (parallel)
  for (unsigned int k = 0; k < classNodes; ++k)
    several = several || packedIndex[packed.original[k]] != k;
  if (several) return false;

  const std::vector<unsigned int> rest = std::move(bucketsInOrder(
      N, 1, [&](unsigned int i) { return packedIndex[i] == NO_INDEX ? 0 : NO_INDEX; },
      parallel)[0]);
  const long restCount = long(rest.size());
#pragma omp parallel for schedule(static) if (parallel)
  for (long r = 0; r < restCount; ++r) {
    packed.original[classNodes + r] = rest[r];
    packedIndex[rest[r]] = classNodes + unsigned(r);
  }

  p.cpunode.resize(classNodes);
#pragma omp parallel for schedule(static) if (parallel)
  for (unsigned int k = 0; k < classNodes; ++k)
    p.cpunode[k] = 1 + a.cpugraph[a.cpunode[packed.original[k]]];
  int cells = 0;
  for (int& offset : p.cpunode)
    cells += std::exchange(offset, cells);

  // The copies are independent.
  p.cpugraph.resize(size_t(cells));
  p.cpuweights.resize(size_t(cells));
  p.cpuinpos.resize(N);
#pragma omp parallel for schedule(static) if (classNodes >= vmr::PARALLEL_WALK_FROM)
  for (unsigned int k = 0; k < classNodes; ++k) {
    const int o = a.cpunode[packed.original[k]];
    const int d = a.cpugraph[o];
    const int cell = p.cpunode[k];
    p.cpugraph[cell] = d;
    p.cpuweights[cell] = a.cpuweights[o];
    for (int j = 1; j <= d; ++j) {
      p.cpugraph[cell + j] = int(packedIndex[a.cpugraph[o + j]]);
      p.cpuweights[cell + j] = a.cpuweights[o + j];
    }
  }
#pragma omp parallel for schedule(static) if (N >= vmr::PARALLEL_WALK_FROM)
  for (unsigned int k = 0; k < N; ++k)
    p.cpuinpos[k] = a.cpuinpos[packed.original[k]];
  return true;
}

} // namespace vmr::tutte

#endif
