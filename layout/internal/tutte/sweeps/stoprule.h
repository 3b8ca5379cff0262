// When the sweep loop ends, judged at each check sweep from the largest
// movement of a node in it.
//
// Each sweep is a step of a Gauss-Seidel iteration, whose error shrinks by a
// nearly constant factor per sweep once the slowest mode dominates; the
// movements of the nodes shrink with it. Two check sweeps CHECK_PERIOD + 1
// relaxations apart give that factor, and the movements still to come, a
// geometric series, the distance left to the solution.
#ifndef VELMOR_TUTTE_STOPRULE_H
#define VELMOR_TUTTE_STOPRULE_H

#include <cmath>
#include <cstddef>
#include <limits>

namespace vmr::tutte {

constexpr size_t MAX_SWEEPS = 2000000;
constexpr size_t CHECK_PERIOD = 200;
constexpr double MOVEMENT_THRESHOLD = 0.001;

struct StopRule {
  // Checks in a row without progress after which TOLERANCE gives up.
  static constexpr size_t STALLS = 3;

  enum class Kind {
    // No node moved by more than MOVEMENT_THRESHOLD, whatever the drawing's
    // size: the plug-in's rule.
    STILL,
    // The distance left is at most `tolerance`, in the drawing's units.
    TOLERANCE,
    // Never: the checks are only watched.
    WATCH
  };
  Kind kind = Kind::STILL;
  double tolerance = 0;

  // The largest movements of the last two check sweeps, and the checks seen.
  double last = std::numeric_limits<double>::quiet_NaN();
  double before = std::numeric_limits<double>::quiet_NaN();
  size_t checks = 0;
  // The factor per relaxation of the last two checks whose movement shrank;
  // 1 before there are any.
  double rate = 1;
  // Checks in a row whose movement did not shrink.
  size_t stalled = 0;
  // The check from which a rate is trusted.
  size_t firstRated = 3;

  static StopRule within(double tolerance) { return {Kind::TOLERANCE, tolerance}; }
  // Watches sweeps that go on from where others stopped, past the start's
  // settling, so that its first two checks already give a rate.
  static StopRule watchingOnwards() {
    StopRule rule{Kind::WATCH};
    rule.firstRated = 2;
    return rule;
  }

  // Takes a check sweep's largest movement; whether the loop ends after it.
  // The first check follows the very first sweep, whose movements are those
  // of the starting drawing's settling rather than of the slowest mode, so
  // a rate is trusted from the third check on, unless the sweeps go on from
  // others.
  bool stopsAfter(double largest) {
    before = last;
    last = largest;
    ++checks;
    if (checks >= firstRated && last < before && before > 0)
      rate = std::pow(last / before, 1.0 / double(CHECK_PERIOD + 1));
    stalled = checks >= firstRated && !(last < before) ? stalled + 1 : 0;
    switch (kind) {
    case Kind::STILL:
      return !(largest > MOVEMENT_THRESHOLD);
    case Kind::TOLERANCE:
      // Movements that no longer shrink are the rounding of the positions
      // to floats, which more sweeps do not take any closer.
      return largest == 0 || (checks >= firstRated && remaining() <= tolerance) ||
             stalled >= STALLS;
    case Kind::WATCH:
      break;
    }
    return false;
  }

  // Whether the checks have given a rate, or seen the nodes come to rest.
  bool judged() const { return rate < 1 || last == 0; }

  // The distance the nodes still move after the last check, at most one of
  // them in x or y: the movements to come summed at the rate; infinite
  // before a rate is known, and 0 once nothing moves.
  double remaining() const {
    if (last == 0) return 0;
    if (!(rate < 1)) return std::numeric_limits<double>::infinity();
    return last * rate / (1 - rate);
  }
};

} // namespace vmr::tutte

#endif
