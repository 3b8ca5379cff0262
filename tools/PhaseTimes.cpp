/*
 * Adds up seconds by phase name and tells them in the order in which the names first appeared. At
 * most one phase runs at a time: start(), add(), addBeside() and line() all end the running one
 * first through stop().
 */
#include "PhaseTimes.h"

#include <cstdio>
#include <utility>

namespace vmr::tools {
namespace {

double secondsBetween(PhaseTimes::Clock::time_point from, PhaseTimes::Clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

std::string inSeconds(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f s", seconds);
  return text;
}

std::string part(const std::string& name, double seconds) {
  return name + " " + inSeconds(seconds);
}

} // namespace

void PhaseTimes::start(std::string name) {
  stop();
  running = std::move(name);
  since = Clock::now();
}

void PhaseTimes::stop() {
  if (running.empty()) return;
  const std::string name = std::move(running);
  // Must be empty before add(), which calls stop() again; otherwise the two would call each other
  // without end.
  running.clear();
  add(name, secondsBetween(since, Clock::now()));
}

void PhaseTimes::add(const std::string& name, double seconds) {
  stop();
  phaseNamed(name).seconds += seconds;
}

void PhaseTimes::addBeside(const std::string& name, double seconds, std::string beside) {
  stop();
  Phase& p = phaseNamed(name);
  p.seconds += seconds;
  p.besideSeconds += seconds;
  p.beside = std::move(beside);
}

void PhaseTimes::note(const std::string& name, std::string what) {
  phaseNamed(name).note = std::move(what);
}

PhaseTimes::Phase& PhaseTimes::phaseNamed(const std::string& name) {
  for (Phase& p : phases)
    if (p.name == name) return p;
  // May move the other phases in memory, so a reference from an earlier call must not be kept.
  phases.push_back({.name = name, .seconds = 0, .besideSeconds = 0, .beside = "", .note = ""});
  return phases.back();
}

std::string PhaseTimes::line() {
  stop();
  const double whole = secondsBetween(begun, Clock::now());
  double timed = 0;
  std::string text;
  for (const Phase& p : phases) {
    text += part(p.name, p.seconds) + p.note;
    if (!p.beside.empty()) text += " (" + inSeconds(p.besideSeconds) + " beside " + p.beside + ")";
    text += ", ";
    // Writing of 1.10 s with 0.90 s beside the report counts as 0.20 s here, as the report's own
    // time covers the rest.
    timed += p.seconds - p.besideSeconds;
  }
  return text + part("other", whole > timed ? whole - timed : 0) + ", " + part("whole run", whole);
}

} // namespace vmr::tools
