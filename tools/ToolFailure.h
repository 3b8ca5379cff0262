// How a run of velmor-layout ends early: a message for its user and the exit
// status that tells bad input from a usage error.
#ifndef VELMOR_TOOLS_TOOLFAILURE_H
#define VELMOR_TOOLS_TOOLFAILURE_H

#include <string>

namespace vmr::tools {

// The name the tool's messages start with.
inline constexpr const char* PROGRAM = "velmor-layout";

constexpr int EXIT_BAD_INPUT = 1;
constexpr int EXIT_USAGE = 2;
// As a shell tells a program that a Ctrl-C ended.
constexpr int EXIT_INTERRUPTED = 130;

// Ends the run: the message is printed after the program's name.
struct Failure {
  int exitCode;
  std::string message;
};

inline Failure usage(const std::string& message) {
  return {EXIT_USAGE, message};
}

} // namespace vmr::tools

#endif
