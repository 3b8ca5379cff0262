// The seconds each phase of a run took, for --timings: where a run's time
// goes, told after the summary line.
#ifndef VELMOR_TOOLS_PHASETIMES_H
#define VELMOR_TOOLS_PHASETIMES_H

#include <chrono>
#include <string>
#include <vector>

namespace vmr::tools {

// Phases run one after the other; the time between them (loading the
// plug-ins, freeing the graph at the end) is told as "other".
class PhaseTimes {
public:
  using Clock = std::chrono::steady_clock;

  PhaseTimes() : begun(Clock::now()) {}

  // Starts the phase of that name, or goes on with it: a phase may come
  // back (writing before the report and after it). The one running ends.
  void start(std::string name);
  // Ends the phase running, if any.
  void stop();
  // A phase timed elsewhere, which ran between the last one and now; the
  // one running ends.
  void add(std::string name, double seconds);

  // "reading 1.62 s, graph 0.52 s, ..., other 0.08 s, whole run 7.80 s".
  std::string line();

private:
  struct Phase {
    std::string name;
    double seconds;
  };

  Clock::time_point begun;
  Clock::time_point since;
  std::string running;
  std::vector<Phase> phases;
};

} // namespace vmr::tools

#endif
