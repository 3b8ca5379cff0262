/*
 * Adds up seconds per phase and formats them as one line. At most one phase runs at a time: start,
 * add, addBeside and line all call stop first, which books the running phase through add.
 */
#include "PhaseTimes.h"

#include <cstdio>
#include <utility>

namespace vmr::tools {
namespace {

double secondsBetween(PhaseTimes::Clock::time_point from, PhaseTimes::Clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

std::string part(const std::string& name, double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, " %.3f s", seconds);
  return name + text;
}

} // namespace

void PhaseTimes::start(std::string name) {
  stop();
  running = std::move(name);
  since = Clock::now();
}

void PhaseTimes::stop() {
  if (running.empty()) return;
  // Emptied before add, since add comes back to stop through addBeside; a name still set would
  // recurse without end.
  std::string name = std::move(running);
  running.clear();
  add(std::move(name), secondsBetween(since, Clock::now()));
}

void PhaseTimes::add(std::string name, double seconds) {
  addBeside(std::move(name), seconds, "");
}

void PhaseTimes::addBeside(std::string name, double seconds, std::string beside) {
  stop();
  for (Phase& p : phases)
    if (p.name == name && p.beside == beside) {
      p.seconds += seconds;
      return;
    }
  phases.push_back({std::move(name), seconds, std::move(beside)});
}

std::string PhaseTimes::line() {
  stop();
  const double whole = secondsBetween(begun, Clock::now());
  double timed = 0;
  std::string text;
  for (const Phase& p : phases) {
    text += part(p.name, p.seconds) + (p.beside.empty() ? "" : " beside " + p.beside) + ", ";
    // A beside phase overlaps another, so it stays out of the sum: graph 3 s, writing 1 s beside
    // report, whole 5 s gives other 2 s.
    if (p.beside.empty()) timed += p.seconds;
  }
  return text + part("other", whole > timed ? whole - timed : 0) + ", " + part("whole run", whole);
}

} // namespace vmr::tools
