// Stretches of a matrix's rows in their own order, as the ranks of a
// multigrid solve would hold them, and whether that order keeps the
// drawing's neighbours together.
#ifndef VELMOR_TUTTE_ROWSTRETCHES_H
#define VELMOR_TUTTE_ROWSTRETCHES_H

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "tutte/solvers/barycentricsystem.h"

namespace vmr::tutte {

// The stretch of parts equal stretches of n rows that row r lies in.
inline int stretchOf(int r, int n, int parts) {
  return int(int64_t(r) * parts / n);
}

// The stretch of each of n rows.
inline std::vector<int> stretches(int n, int parts) {
  std::vector<int> part(size_t(n), 0);
  for (int r = 0; r < n; ++r)
    part[size_t(r)] = stretchOf(r, n, parts);
  return part;
}

// A planar mesh of n nodes splits into p compact parts along some
// c sqrt(p n) nodes, c a small constant; stretches whose borders hold at
// most this many times sqrt(p n) rows are compact enough. A grid's rows in
// order have 1.4 sqrt(p n) on 2 ranks and 5 on 8, and so has a
// triangulation numbered along strips; numbered at random, nearly every row
// lies on a border.
constexpr double COMPACT_BORDER = 8;

// Whether stretches of a's rows in their order, parts of them, keep
// neighbours together: few rows have a neighbour in another stretch.
inline bool stretchesAreCompact(const CompressedRows& a, int parts) {
  const int n = a.size();
  size_t border = 0;
  for (int r = 0; r < n; ++r) {
    const int own = stretchOf(r, n, parts);
    for (int e = a.rowStart[size_t(r)]; e < a.rowStart[size_t(r) + 1]; ++e)
      if (stretchOf(a.columns[size_t(e)], n, parts) != own) {
        ++border;
        break;
      }
  }
  return double(border) <= COMPACT_BORDER * std::sqrt(double(parts) * n);
}

} // namespace vmr::tutte

#endif
