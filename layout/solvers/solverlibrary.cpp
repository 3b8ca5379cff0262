/*
 * Places a solver library's file name in the directory of the binary that holds
 * PluginLister::registrationCount, as dladdr reports it.
 */
#include "tutte/solvers/solverlibrary.h"

#include <velmor/PluginLister.h>

namespace vmr::tutte {

std::string solverLibraryPath(const std::string& file) {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&vmr::PluginLister::registrationCount), &info) == 0 ||
      info.dli_fname == nullptr)
    return file;
  const std::string core = info.dli_fname;
  // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, leaving file alone.
  return core.substr(0, core.find_last_of('/') + 1) + file;
}

} // namespace vmr::tutte
