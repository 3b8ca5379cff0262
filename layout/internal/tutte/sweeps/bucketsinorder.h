// Indices sorted into buckets, each bucket in increasing index order, over
// the threads.
#ifndef VELMOR_TUTTE_BUCKETSINORDER_H
#define VELMOR_TUTTE_BUCKETSINORDER_H

#include <cstddef>
#include <utility>
#include <vector>

#include <omp.h>

#include "tutte/flat/denseindex.h"

namespace vmr::tutte {

// The indices 0 .. count - 1 by bucketOf(i), a bucket below buckets or
// NO_INDEX for none. Every thread counts the members of its static share
// of the indices, then writes them at its own offsets, so that each bucket
// holds its indices in order whatever the number of threads. bucketOf is
// called twice for every index and must give the same answer both times.
template <typename BucketOf>
std::vector<std::vector<unsigned int>>
bucketsInOrder(const unsigned int count, const size_t buckets, const BucketOf& bucketOf,
               const bool parallel) {
  std::vector<std::vector<unsigned int>> result(buckets);
  // Per thread and bucket: the members counted, then where the next goes.
  std::vector<std::vector<size_t>> next;
  const long indices = long(count);
#pragma omp parallel if (parallel)
  {
#pragma omp single
    next.assign(size_t(omp_get_num_threads()), std::vector<size_t>(buckets, 0));
    std::vector<size_t>& mine = next[size_t(omp_get_thread_num())];
#pragma omp for schedule(static)
    for (long i = 0; i < indices; ++i) {
      const unsigned int b = bucketOf(unsigned(i));
      if (b != NO_INDEX) ++mine[b];
    }
#pragma omp single
    for (size_t b = 0; b < buckets; ++b) {
      size_t members = 0;
      for (std::vector<size_t>& counted : next)
        members += std::exchange(counted[b], members);
      result[b].resize(members);
    }
#pragma omp for schedule(static)
    for (long i = 0; i < indices; ++i) {
      const unsigned int b = bucketOf(unsigned(i));
      if (b != NO_INDEX) result[b][mine[b]++] = unsigned(i);
    }
  }
  return result;
}

} // namespace vmr::tutte

#endif
