// When "auto" gives a system to multigrid: never to a team of one, to a
// larger team from fewer unknowns down to a floor, and from more when the
// rows' order scatters the drawing's neighbours. The tests hold the rule's
// shape, not its thresholds, which measurements move.
#include <algorithm>
#include <cstddef>
#include <vector>

#include <gtest/gtest.h>

#include "generators.h"
#include "tutte/solvers/solverchoice.h"

using namespace vmr::tutte;

namespace {

// Sizes from a few nodes to past any floor, in steps that cross every
// threshold the rule may hold.
std::vector<size_t> sizes() {
  std::vector<size_t> all;
  for (size_t n = 1000; n <= 8000000; n += n / 8)
    all.push_back(n);
  return all;
}

TEST(SolverChoice, NeverWithoutATeam) {
  for (const size_t n : sizes())
    for (const bool scattered : {false, true})
      for (const int team : {0, 1})
        EXPECT_FALSE(multigridPays(n, team, scattered)) << n << " unknowns on " << team;
}

// What pays on a team pays on a larger one and for a larger system, and
// something pays on some team once the system is large enough.
TEST(SolverChoice, MoreRanksOrMoreUnknownsNeverTakeMultigridAway) {
  for (const bool scattered : {false, true}) {
    bool somewhere = false;
    for (const size_t n : sizes())
      for (int team = 2; team <= 64; ++team) {
        if (!multigridPays(n, team, scattered)) continue;
        somewhere = true;
        EXPECT_TRUE(multigridPays(n, team + 1, scattered)) << n << " unknowns on " << team;
        EXPECT_TRUE(multigridPays(n + n / 8, team, scattered)) << n << " unknowns on " << team;
      }
    EXPECT_TRUE(somewhere) << (scattered ? "scattered" : "in order");
  }
}

// A larger team lowers the size from which multigrid pays, down to a floor
// that no team goes below.
TEST(SolverChoice, LargerTeamsPayFromFewerUnknownsDownToAFloor) {
  for (const bool scattered : {false, true}) {
    auto from = [&](int team) {
      for (const size_t n : sizes())
        if (multigridPays(n, team, scattered)) return n;
      return size_t(0);
    };
    ASSERT_NE(from(2), 0u);
    EXPECT_LT(from(4), from(2)) << (scattered ? "scattered" : "in order");
    EXPECT_EQ(from(4096), from(8192)) << (scattered ? "scattered" : "in order");
    EXPECT_GT(from(8192), sizes().front());
  }
}

// Scattered rows need more unknowns: whatever pays for them pays for rows
// in order, and not the other way round.
TEST(SolverChoice, ScatteredRowsNeedMore) {
  bool more = false;
  for (const size_t n : sizes())
    for (int team = 2; team <= 64; ++team) {
      if (multigridPays(n, team, true)) {
        EXPECT_TRUE(multigridPays(n, team, false)) << n;
      }
      more = more || (multigridPays(n, team, false) && !multigridPays(n, team, true));
    }
  EXPECT_TRUE(more);
}

// A matrix is scattered when its rows' order leaves neighbours apart: a
// grid's rows in order are not, the same rows shuffled are.
TEST(SolverChoice, LooksAtTheOrderOfTheRows) {
  const int side = 400;
  const graphgen::PlanarDrawing grid = graphgen::triangulatedGrid(side, 0, 1);
  for (const bool shuffle : {false, true}) {
    const graphgen::PlanarDrawing d = shuffle ? graphgen::shuffled(grid, 2) : grid;
    CompressedRows a;
    std::vector<std::vector<int>> neighbours(d.positions.size());
    for (const auto& [u, v] : d.edges) {
      neighbours[u].push_back(int(v));
      neighbours[v].push_back(int(u));
    }
    a.rowStart.push_back(0);
    for (std::vector<int>& row : neighbours) {
      std::sort(row.begin(), row.end());
      a.columns.insert(a.columns.end(), row.begin(), row.end());
      a.values.resize(a.columns.size(), -1.0);
      a.rowStart.push_back(int(a.columns.size()));
    }
    EXPECT_EQ(stretchesAreCompact(a, 2), !shuffle);
    EXPECT_EQ(stretchesAreCompact(a, 8), !shuffle);
    // 160k unknowns: enough for multigrid in order, not scattered.
    EXPECT_EQ(multigridPays(a, 2), !shuffle);
  }
}

} // namespace
