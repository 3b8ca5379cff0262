// Which team sweeps the next stretch of sweeps. On a quiet machine the
// largest team is the fastest; on a busy one a thread of the team may lose
// its core at any time and hold up its partners, and a smaller team, or one
// thread, can be faster. The result does not depend on the team, so the
// choice is made from the times the stretches took: the teams form a
// ladder (most, most / 2, ..., 1), the stretches run on the fastest rung so
// far, and now and then one runs on a rung next to it, to notice that the
// load has changed. A rung that loses such a trial is tried again only
// after twice as many stretches as before. The run's first stretch starts
// the threads and fills the caches, so its time is not kept; and a
// neighbour takes over only when it is clearly faster, since on a quiet
// machine two rungs' times differ by noise as much as by their teams.
#ifndef VELMOR_TUTTE_TEAMCHOICE_H
#define VELMOR_TUTTE_TEAMCHOICE_H

#include <algorithm>
#include <cstddef>
#include <vector>

namespace vmr::tutte {

class TeamChoice {
public:
  explicit TeamChoice(unsigned int most) {
    for (unsigned int team = std::max(most, 1u); team > 1; team /= 2)
      ladder.push_back(Rung{team});
    ladder.push_back(Rung{1});
  }

  size_t rungs() const { return ladder.size(); }
  unsigned int team(size_t rung) const { return ladder[rung].team; }

  // The rung of the next stretch: a neighbour of the fastest whose trial is
  // due, else the fastest.
  size_t next() {
    current = fastest;
    if (!ladder[fastest].measured) return current;
    // Below rung 0 the index wraps around, past the ladder's end.
    for (const size_t n : {fastest + 1, fastest - 1})
      if (n < ladder.size() && due(ladder[n])) {
        current = n;
        break;
      }
    return current;
  }

  // Whether the stretch next() gave is a trial of a rung that is not the
  // fastest: a trial needs only enough sweeps to be timed.
  bool trial() const { return current != fastest; }

  // The time per sweep of the stretch just run on the rung next() gave.
  void record(double secondsPerSweep) {
    if (stretches++ == 0) return;
    Rung& r = ladder[current];
    r.secondsPerSweep = secondsPerSweep;
    r.measured = true;
    r.measuredAt = stretches;
    const size_t was = fastest;
    for (const size_t n : {fastest - 1, fastest + 1})
      if (n < ladder.size() && ladder[n].measured &&
          ladder[n].secondsPerSweep < CLEARLY_FASTER * ladder[fastest].secondsPerSweep)
        fastest = n;
    if (current == was) return;
    r.patience = current == fastest ? FIRST_PATIENCE : std::min(2 * r.patience, MOST_PATIENCE);
  }

private:
  static constexpr size_t FIRST_PATIENCE = 4;
  static constexpr size_t MOST_PATIENCE = 64;
  static constexpr double CLEARLY_FASTER = 0.875;

  struct Rung {
    unsigned int team;
    double secondsPerSweep = 0;
    bool measured = false;
    size_t measuredAt = 0;
    size_t patience = FIRST_PATIENCE;
  };

  bool due(const Rung& r) const { return !r.measured || stretches - r.measuredAt >= r.patience; }

  std::vector<Rung> ladder;
  size_t fastest = 0, current = 0, stretches = 0;
};

} // namespace vmr::tutte

#endif
