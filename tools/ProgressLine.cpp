/*
 * Paints the status line from a thread of its own, while the run's threads only store what it
 * should say. The mutex guards the texts, the start time and the shown flag; the step counts are
 * atomics, so an algorithm can report each step without waiting for the painter. phase() sets a
 * name and draws at once, the painter redraws until clear() empties the name, and the destructor
 * stops the painter before it erases the line.
 */
#include "ProgressLine.h"

#include <algorithm>
#include <cstdio>

#include <string>

#include <fcntl.h>
#include <unistd.h>

#include <velmor/TutteLayout.h>

namespace vmr::tools {

bool standardErrorIsTerminal() {
  if (::isatty(STDERR_FILENO) != 0) return true;
  if (vmr::launchedRanks() <= 1) return false;
  // The ranks on mpirun's own machine are its children.
  const std::string launcher = "/proc/" + std::to_string(::getppid()) + "/fd/2";
  // O_NOCTTY keeps the terminal opened here from becoming this process's controlling terminal.
  const int fd = ::open(launcher.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool terminal = ::isatty(fd) != 0;
  ::close(fd);
  return terminal;
}

ProgressLine::ProgressLine(bool enabled) : enabled(enabled) {
  if (enabled) painter = std::jthread([this](const std::stop_token& stop) { run(stop); });
}

ProgressLine::~ProgressLine() {
  if (!enabled) return;
  painter.request_stop();
  // Joined before the line is erased, or the painter could draw it again afterwards.
  painter.join();
  clear();
}

void ProgressLine::phase(const std::string& phaseName, const std::string& phaseCounts) {
  if (!enabled) return;
  {
    const std::lock_guard lock(mutex);
    name = phaseName;
    counts = phaseCounts;
    comment.clear();
    started = std::chrono::steady_clock::now();
    done = 0;
    of = 0;
    draw();
  }
}

void ProgressLine::step(int stepDone, int stepOf) {
  // The two stores are separate, so a redraw between them may pair a new step with the old total;
  // the next redraw corrects it.
  done.store(stepDone, std::memory_order_relaxed);
  of.store(stepOf, std::memory_order_relaxed);
}

void ProgressLine::clear() {
  if (!enabled) return;
  const std::lock_guard lock(mutex);
  if (shown) {
    static constexpr char erase[] = "\r\x1b[K";
    [[maybe_unused]] const ssize_t n = ::write(STDERR_FILENO, erase, sizeof erase - 1);
  }
  shown = false;
  // Without a name draw() does nothing, so the painter leaves the line alone until the next phase.
  name.clear();
}

void ProgressLine::run(const std::stop_token& stop) {
  std::unique_lock lock(mutex);
  for (;;) {
    // Releases the mutex while it waits. The condition is never true, so the wait ends only after
    // 250 ms or, at once, on a stop request.
    wake.wait_for(lock, stop, std::chrono::milliseconds(250), [] { return false; });
    if (stop.stop_requested()) return;
    draw();
  }
}

// Called with the mutex held.
void ProgressLine::draw() {
  if (name.empty()) return;
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  char step[64] = "";
  if (const int stepOf = of.load(std::memory_order_relaxed); stepOf > 0)
    std::snprintf(step, sizeof step, ", step %d of %d", done.load(std::memory_order_relaxed),
                  stepOf);
  char text[512];
  const int length =
      std::snprintf(text, sizeof text, "\rvelmor-layout: %s: %s%s%s%s, %.1f s\x1b[K", name.c_str(),
                    counts.c_str(), comment.empty() ? "" : ", ", comment.c_str(), step, seconds);
  if (length <= 0) return;
  [[maybe_unused]] const ssize_t n =
      ::write(STDERR_FILENO, text, std::min<std::size_t>(std::size_t(length), sizeof text - 1));
  shown = true;
}

ProgressState ProgressLine::AlgorithmProgress::progress(int step, int maxStep) {
  line.step(step, maxStep);
  return PluginProgress::progress(step, maxStep);
}

void ProgressLine::AlgorithmProgress::setComment(const std::string& text) {
  PluginProgress::setComment(text);
  if (!line.enabled) return;
  const std::lock_guard lock(line.mutex);
  // Not drawn here: the painter shows it at its next redraw, and phase() clears it.
  line.comment = text;
}

} // namespace vmr::tools
