// A sort over the threads of the runtime's default team.
#ifndef VELMOR_DRAWING_SORTOVERTHREADS_H
#define VELMOR_DRAWING_SORTOVERTHREADS_H

#include <algorithm>
#include <cstddef>
#include <functional>
#include <vector>

#include <omp.h>

#include <velmor/ParallelWalk.h>

namespace vmr::drawing {

// Sorted in one stretch per thread, then neighbouring stretches merged
// pairwise, many merges at once.
template <typename T, typename Allocator, typename Less = std::less<T>>
void sortOverThreads(std::vector<T, Allocator>& v, Less less = Less()) {
  const long parts = v.size() >= vmr::PARALLEL_WALK_FROM ? std::max(omp_get_max_threads(), 1) : 1;
  const auto at = [&](long part) {
    return v.begin() + long(v.size() * size_t(part) / size_t(parts));
  };
#pragma omp parallel for schedule(static, 1) if (parts > 1)
  for (long i = 0; i < parts; ++i)
    std::sort(at(i), at(i + 1), less);
  for (long width = 1; width < parts; width *= 2) {
#pragma omp parallel for schedule(static, 1) if (parts > 2 * width)
    for (long i = 0; i < parts - width; i += 2 * width)
      std::inplace_merge(at(i), at(i + width), at(std::min(i + 2 * width, parts)), less);
  }
}

} // namespace vmr::drawing

#endif
