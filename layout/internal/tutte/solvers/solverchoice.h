// When "auto" hands a system to multigrid or to the iterations in this
// process rather than to the factorisation. On one rank PETSc's multigrid
// loses to the factorisation (AMD ordering, CHOLMOD) at every size
// measured, grid or Delaunay triangulation (docs/multigrid.md), while the
// iterations in this process win from a few tens of thousands of unknowns
// on, where no weight is negative (docs/performance.md). Multigrid wins
// only on a team of ranks, once the ranks' shares pay for the distribution
// and the coarse levels that every rank waits for: when the rows come in an
// order that keeps neighbours together (a grid's rows, a mesh numbered
// along it), from a size that falls as the ranks grow, down to a floor
// where the two tie. Rows numbered at random cost multigrid a partition and
// a new order that more ranks do not speed up, and the factorisation a
// slower ordering: then from larger sizes.
#ifndef VELMOR_TUTTE_SOLVERCHOICE_H
#define VELMOR_TUTTE_SOLVERCHOICE_H

#include <cstddef>

#include "tutte/solvers/barycentricsystem.h"
#include "tutte/solvers/rowstretches.h"

namespace vmr::tutte {

// The unknowns times the ranks from which a team wins, and the fewest
// unknowns for any team, for rows in an order that keeps neighbours
// together and for scattered rows.
constexpr size_t MULTIGRID_FROM_TIMES_RANKS = 200000;
constexpr size_t MULTIGRID_FROM = 20000;
constexpr size_t SCATTERED_MULTIGRID_FROM_TIMES_RANKS = 1000000;
constexpr size_t SCATTERED_MULTIGRID_FROM = 250000;

// The unknowns from which the iterations in this process are as fast as
// the factorisation, for weights that are not negative; a smaller system
// is factorised, which gives the exact answer to the last bits.
constexpr size_t ITERATIVE_FROM = 20000;

// Whether multigrid on team ranks is faster than the factorisation on one,
// for a symmetric system of that many unknowns whose weights are not
// negative, its rows in an order that is scattered or not.
inline bool multigridPays(size_t unknowns, int team, bool scattered) {
  if (team < 2) return false;
  const size_t shares = unknowns * size_t(team);
  return scattered ? unknowns >= SCATTERED_MULTIGRID_FROM &&
                         shares >= SCATTERED_MULTIGRID_FROM_TIMES_RANKS
                   : unknowns >= MULTIGRID_FROM && shares >= MULTIGRID_FROM_TIMES_RANKS;
}

// The same for the matrix a, whose order is looked at only when its size
// leaves the choice open.
inline bool multigridPays(const CompressedRows& a, int team) {
  const size_t unknowns = size_t(a.size());
  return multigridPays(unknowns, team, false) &&
         multigridPays(unknowns, team, !stretchesAreCompact(a, team));
}

} // namespace vmr::tutte

#endif
