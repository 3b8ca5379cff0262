// The seconds each phase of a run took, for --timings: where a run's time
// goes, told after the summary line.
#ifndef VELMOR_TOOLS_PHASETIMES_H
#define VELMOR_TOOLS_PHASETIMES_H

#include <chrono>
#include <string>
#include <vector>

namespace vmr::tools {

// Phases run one after the other; the time between them (loading the
// plug-ins, waiting for a phase run beside another to end, freeing the graph
// at the end) is told as "other".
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
  void add(const std::string& name, double seconds);
  // Time of the phase name that ran on another thread beside the phase
  // named beside (on the same thread as the others, so that it is not
  // counted twice in the whole run).
  void addBeside(const std::string& name, double seconds, std::string beside);
  // What the phase name did, told after its seconds: "by multigrid on 4
  // ranks".
  void note(const std::string& name, std::string what);

  // "reading 1.62 s, graph 0.52 s, layout 2.10 s by multigrid on 4 ranks,
  // ..., writing 1.10 s (0.90 s beside report), other 0.08 s, whole run
  // 7.80 s": each phase once.
  std::string line();

private:
  struct Phase {
    std::string name;
    // All of its time, on this thread and beside another phase.
    double seconds = 0;
    double besideSeconds = 0;
    // Empty while no time of it ran beside another phase.
    std::string beside;
    std::string note;
  };

  Phase& phaseNamed(const std::string& name);

  Clock::time_point begun;
  Clock::time_point since;
  std::string running;
  std::vector<Phase> phases;
};

} // namespace vmr::tools

#endif
