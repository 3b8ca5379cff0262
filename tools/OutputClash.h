// Whether a run's outputs can all be written without one spoiling another
// or the input.
#ifndef VELMOR_TOOLS_OUTPUTCLASH_H
#define VELMOR_TOOLS_OUTPUTCLASH_H

#include <string>
#include <vector>

namespace vmr::tools {

// Why outputs to destinations ("-" for standard output) cannot all be
// written by a run that reads input ("-" for standard input): one of them is
// the input, which is never overwritten, two go to one file, or two to
// standard output. Empty when they can.
std::string outputClash(const std::string& input, const std::vector<std::string>& destinations);

} // namespace vmr::tools

#endif
