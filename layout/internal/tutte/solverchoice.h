// When "auto" hands a system to multigrid rather than to the factorisation.
// On one rank the factorisation (AMD ordering, CHOLMOD) is the faster at
// every size measured, 1k to 4M nodes, grid or Delaunay triangulation.
// Multigrid wins only on a team of ranks, once each rank's share of the
// system pays for the distribution and the coarse levels that every rank
// waits for: from about 100k unknowns, on 2 ranks as on 8, when the rows
// come in an order that keeps neighbours together (a grid's rows, a mesh
// numbered along it). Rows numbered at random cost multigrid a partition and
// a new order besides, and the factorisation a slower ordering: the two then
// tie at 300k on 2 ranks, and below that the factorisation stays ahead even
// on 8.
#ifndef VELMOR_TUTTE_SOLVERCHOICE_H
#define VELMOR_TUTTE_SOLVERCHOICE_H

#include <cstddef>

#include "barycentricsystem.h"
#include "rowstretches.h"

// Below this many unknowns no team solves faster than the factorisation.
constexpr size_t MULTIGRID_FROM = 100000;
// The same for rows whose order scatters the drawing's neighbours.
constexpr size_t SCATTERED_MULTIGRID_FROM = 300000;

// Whether multigrid on team ranks is faster than the factorisation on one,
// for a symmetric system of that many unknowns whose weights are not
// negative, its rows in an order that is scattered or not.
inline bool multigridPays(size_t unknowns, int team, bool scattered) {
  return team >= 2 && unknowns >= (scattered ? SCATTERED_MULTIGRID_FROM : MULTIGRID_FROM);
}

// The same for the matrix a, whose order is looked at only when its size
// leaves the choice open.
inline bool multigridPays(const CompressedRows& a, int team) {
  const size_t unknowns = size_t(a.size());
  return multigridPays(unknowns, team, false) &&
         multigridPays(unknowns, team, !stretchesAreCompact(a, team));
}

#endif
