/*
 * Looks for the first reason why a run's outputs cannot all be written, and returns it as text
 * without opening or writing anything. Each destination is compared with the input, then with the
 * destinations after it. Files that exist are matched by identity, others by their normalised
 * absolute path.
 */
#include "OutputClash.h"

#include <filesystem>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

namespace vmr::tools {

namespace {

constexpr const char* standardStream = "-";

bool sameFile(const std::string& a, const std::string& b) {
  namespace fs = std::filesystem;
  std::error_code error;
  if (fs::equivalent(a, b, error)) return true;
  // Reached also when a file does not exist yet, which equivalent cannot match. In that case
  // "out/../a.svg" and "a.svg" still count as one file.
  return fs::absolute(a, error).lexically_normal() == fs::absolute(b, error).lexically_normal();
}

// True when path names the regular file that standard input reads, which
// its name cannot tell.
bool isStandardInput(const std::string& path) {
  struct stat in, out;
  return ::fstat(STDIN_FILENO, &in) == 0 && S_ISREG(in.st_mode) &&
         ::stat(path.c_str(), &out) == 0 && in.st_dev == out.st_dev && in.st_ino == out.st_ino;
}

bool isInput(const std::string& input, const std::string& destination) {
  // Standard output has no path to compare with the input.
  if (destination == standardStream) return false;
  return input == standardStream ? isStandardInput(destination) : sameFile(destination, input);
}

} // namespace

std::string outputClash(const std::string& input, const std::vector<std::string>& destinations) {
  for (size_t i = 0; i < destinations.size(); ++i) {
    const std::string& d = destinations[i];
    if (isInput(input, d)) return "the output " + d + " is the input, which is never overwritten";
    for (size_t j = i + 1; j < destinations.size(); ++j) {
      if (d == standardStream && destinations[j] == standardStream)
        return "only one output can go to standard output";
      if (d != standardStream && destinations[j] != standardStream && sameFile(d, destinations[j]))
        return "two outputs go to " + d;
    }
  }
  return "";
}

} // namespace vmr::tools
