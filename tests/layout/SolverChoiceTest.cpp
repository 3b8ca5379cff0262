// When "auto" gives a system to multigrid: never to a team of one, to a
// larger team from fewer unknowns down to a floor, and from more when the
// rows' order scatters the drawing's neighbours.
#include <algorithm>
#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "generators.h"
#include "tutte/solvers/solverchoice.h"

using namespace vmr::tutte;

namespace {

struct Choice {
  const char* name;
  size_t unknowns;
  int team;
  bool scattered;
  bool multigrid;
};

void PrintTo(const Choice& c, std::ostream* os) {
  *os << c.name;
}

class SolverChoice : public testing::TestWithParam<Choice> {};

TEST_P(SolverChoice, MultigridWhereTheTeamPays) {
  const Choice& c = GetParam();
  EXPECT_EQ(multigridPays(c.unknowns, c.team, c.scattered), c.multigrid);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SolverChoice,
    testing::Values(Choice{"NoTeamAtAll", 4000000, 0, false, false},
                    Choice{"OneRank", 4000000, 1, false, false},
                    Choice{"TwoRanksBelow", 99999, 2, false, false},
                    Choice{"TwoRanksFrom", 100000, 2, false, true},
                    Choice{"FourRanksBelow", 49999, 4, false, false},
                    Choice{"FourRanksFrom", 50000, 4, false, true},
                    Choice{"ManyRanksBelowTheFloor", 19999, 64, false, false},
                    Choice{"ManyRanksFromTheFloor", 20000, 64, false, true},
                    Choice{"ScatteredOnTwoRanksBelow", 499999, 2, true, false},
                    Choice{"ScatteredOnTwoRanksFrom", 500000, 2, true, true},
                    Choice{"ScatteredOnManyRanksBelowTheFloor", 249999, 64, true, false},
                    Choice{"ScatteredOnManyRanksFromTheFloor", 250000, 64, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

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
