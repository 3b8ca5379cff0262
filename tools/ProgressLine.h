// One line on standard error that shows what a long run is doing: the phase,
// its counts and the time it has taken, redrawn in place.
#ifndef VELMOR_TOOLS_PROGRESSLINE_H
#define VELMOR_TOOLS_PROGRESSLINE_H

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include <velmor/PluginProgress.h>

namespace vmr::tools {

// Shown only when enabled (standard error is a terminal and the user did not
// ask for quiet); otherwise every call does nothing. The line is redrawn
// four times a second by a thread of its own, and cleared by clear() or the
// destructor, so that messages after it start on a clean line.
// Whether what goes to standard error reaches a terminal: standard error is
// one, or, on a rank of mpirun, which forwards a rank's standard error
// through a pipe of its own, mpirun's standard error is.
bool standardErrorIsTerminal();

class ProgressLine {
public:
  explicit ProgressLine(bool enabled);
  ~ProgressLine();
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;

  // A new phase ("reading", "layout", ...) with what it works on.
  void phase(const std::string& name, const std::string& counts);
  // The step of the phase, as an algorithm reports it; 0 of 0 for none.
  void step(int done, int of);
  void clear();

  // Shows an algorithm's progress and comments on the line.
  class AlgorithmProgress : public PluginProgress {
  public:
    explicit AlgorithmProgress(ProgressLine& line) : line(line) {}
    ProgressState progress(int step, int maxStep) override;
    void setComment(const std::string& text) override;

  private:
    ProgressLine& line;
  };

private:
  void run(const std::stop_token& stop);
  void draw();

  bool enabled;
  std::mutex mutex;
  std::condition_variable_any wake;
  std::string name, counts, comment;
  std::chrono::steady_clock::time_point started;
  std::atomic<int> done{0}, of{0};
  bool shown = false;
  std::jthread painter;
};

} // namespace vmr::tools

#endif
