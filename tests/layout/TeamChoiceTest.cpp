#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tutte/sweeps/teamchoice.h"

using namespace vmr::tutte;

namespace {

// The teams of `stretches` stretches, each stretch timed by secondsPerSweep
// of its team and of the stretch's number.
std::vector<unsigned int> teamsChosen(TeamChoice& choice, size_t stretches,
                                      const std::function<double(unsigned int, size_t)>& time) {
  std::vector<unsigned int> teams;
  for (size_t s = 0; s < stretches; ++s) {
    const unsigned int team = choice.team(choice.next());
    teams.push_back(team);
    choice.record(time(team, s));
  }
  return teams;
}

size_t countOf(const std::vector<unsigned int>& teams, unsigned int team, size_t from = 0) {
  size_t count = 0;
  for (size_t s = from; s < teams.size(); ++s)
    count += teams[s] == team ? 1 : 0;
  return count;
}

TEST(TeamChoice, TheLadderHalvesTheTeamDownToOneThread) {
  TeamChoice fifteen(15);
  ASSERT_EQ(fifteen.rungs(), 4u);
  EXPECT_EQ(fifteen.team(0), 15u);
  EXPECT_EQ(fifteen.team(1), 7u);
  EXPECT_EQ(fifteen.team(2), 3u);
  EXPECT_EQ(fifteen.team(3), 1u);
  TeamChoice one(1);
  ASSERT_EQ(one.rungs(), 1u);
  EXPECT_EQ(teamsChosen(one, 3, [](unsigned int, size_t) { return 1.0; }),
            (std::vector<unsigned int>{1, 1, 1}));
}

// Where every thread speeds the sweeps up, the largest team runs first and
// nearly always; the trials of the next rung thin out.
TEST(TeamChoice, OnAQuietMachineTheLargestTeamRunsNearlyAlways) {
  TeamChoice choice(15);
  const std::vector<unsigned int> teams =
      teamsChosen(choice, 400, [](unsigned int team, size_t) { return 1.0 / team; });
  EXPECT_EQ(teams.front(), 15u);
  EXPECT_GE(countOf(teams, 15), 390u);
  EXPECT_GE(countOf(teams, 15, 300), 98u);
}

// The first stretch starts the threads and may take many times as long; and
// on a quiet machine two teams' times differ by noise: neither moves the
// choice off the largest team, whose trials of a smaller one stay rare.
TEST(TeamChoice, AColdStartAndNoiseLeaveTheLargestTeam) {
  TeamChoice choice(15);
  std::vector<bool> trials;
  auto coldThenNoisy = [](unsigned int team, size_t s) {
    if (s == 0) return 100.0;
    // The smaller team looks up to a tenth faster than it is.
    return team == 15 ? 1.0 : (s % 2 == 0 ? 0.92 : 1.05);
  };
  std::vector<unsigned int> teams;
  for (size_t s = 0; s < 200; ++s) {
    teams.push_back(choice.team(choice.next()));
    trials.push_back(choice.trial());
    choice.record(coldThenNoisy(teams.back(), s));
  }
  EXPECT_EQ(teams[1], 15u);
  EXPECT_GE(countOf(teams, 15), 190u);
  for (size_t s = 0; s < teams.size(); ++s)
    EXPECT_EQ(trials[s], teams[s] != 15u) << "stretch " << s;
}

// Where every thread slows the sweeps down, the choice walks down the
// ladder to one thread and stays there but for rare trials.
TEST(TeamChoice, OnABusyMachineOneThreadRunsNearlyAlways) {
  TeamChoice choice(15);
  const std::vector<unsigned int> teams =
      teamsChosen(choice, 400, [](unsigned int team, size_t) { return double(team); });
  EXPECT_GE(countOf(teams, 1, 10), 380u);
  EXPECT_GE(countOf(teams, 1, 300), 98u);
}

// Load that comes and goes during a run: the choice follows it within a few
// stretches each way.
TEST(TeamChoice, TheChoiceFollowsTheLoadAsItChanges) {
  TeamChoice choice(15);
  auto busyFrom100To200 = [](unsigned int team, size_t s) {
    return s >= 100 && s < 200 ? double(team) : 1.0 / team;
  };
  const std::vector<unsigned int> teams = teamsChosen(choice, 400, busyFrom100To200);
  EXPECT_EQ(teams[99], 15u);
  EXPECT_GE(countOf(teams, 1, 100) - countOf(teams, 1, 200), 80u);
  EXPECT_GE(countOf(teams, 15, 200), 160u);
}

} // namespace
