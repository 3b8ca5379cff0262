// When "auto" hands a system to multigrid rather than to the factorisation.
// On one rank the factorisation (AMD ordering, CHOLMOD) is the faster at
// every size measured, 1k to 4M nodes, grid or Delaunay triangulation.
// Multigrid wins only on a team of ranks, and only once each rank's share of
// the system pays for the partition, the distribution and the coarse levels
// that every rank waits for: on 3 ranks from about 150k unknowns, on 4 or
// more from about 100k. On 2 ranks a grid gains from 200k, while on a
// Delaunay triangulation the factorisation stays up to 12% ahead up to 1M
// and multigrid gains from 2M; the rule takes 300k, where the two tie on a
// quiet machine.
#ifndef VELMOR_TUTTE_SOLVERCHOICE_H
#define VELMOR_TUTTE_SOLVERCHOICE_H

#include <algorithm>
#include <cstddef>

// Below this many unknowns no team solves faster than the factorisation.
constexpr size_t MULTIGRID_FROM = 100000;
// The unknowns from which a team of one more rank than rank 0 wins; each
// further rank brings the point down in proportion.
constexpr size_t MULTIGRID_FROM_ON_TWO_RANKS = 300000;

// Whether multigrid on team ranks is faster than the factorisation on one,
// for a symmetric system of that many unknowns whose weights are not
// negative.
inline bool multigridPays(size_t unknowns, int team) {
  if (team < 2) return false;
  return unknowns >= std::max(MULTIGRID_FROM, MULTIGRID_FROM_ON_TWO_RANKS / size_t(team - 1));
}

#endif
