// When "auto" gives a system to multigrid: never to a team of one, from
// 300k unknowns on two ranks, and from 100k on four or more.
#include <cstddef>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "tutte/solverchoice.h"

namespace {

struct Choice {
  const char* name;
  size_t unknowns;
  int team;
  bool multigrid;
};

void PrintTo(const Choice& c, std::ostream* os) {
  *os << c.name;
}

class SolverChoice : public testing::TestWithParam<Choice> {};

TEST_P(SolverChoice, MultigridWhereTheTeamPays) {
  const Choice& c = GetParam();
  EXPECT_EQ(multigridPays(c.unknowns, c.team), c.multigrid);
}

INSTANTIATE_TEST_SUITE_P(Cases, SolverChoice,
                         testing::Values(Choice{"NoTeamAtAll", 4000000, 0, false},
                                         Choice{"OneRank", 4000000, 1, false},
                                         Choice{"TwoRanksBelow", 299999, 2, false},
                                         Choice{"TwoRanksFrom", 300000, 2, true},
                                         Choice{"ThreeRanksBelow", 149999, 3, false},
                                         Choice{"ThreeRanksFrom", 150000, 3, true},
                                         Choice{"FourRanksBelow", 99999, 4, false},
                                         Choice{"FourRanksFrom", 100000, 4, true},
                                         Choice{"ManyRanksBelowTheFloor", 99999, 64, false},
                                         Choice{"ManyRanksFrom", 100000, 64, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
