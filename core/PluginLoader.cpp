#include <velmor/PluginLoader.h>

#include <algorithm>
#include <dlfcn.h>
#include <filesystem>
#include <ostream>
#include <system_error>
#include <vector>

#include <velmor/Diagnostics.h>

namespace vmr {

namespace {

bool isPluginLibraryName(const std::string& fileName) {
  return fileName.size() > 6 && fileName.starts_with("lib") && fileName.ends_with(".so");
}

} // namespace

bool PluginLoader::loadPluginLibrary(const std::string& path, std::string& errorMessage) {
  // The handle is dropped on purpose: the library's factories are now in the
  // registry, so it must never be closed.
  if (dlopen(path.c_str(), RTLD_NOW) != nullptr) return true;
  const char* reason = dlerror();
  errorMessage = reason != nullptr ? std::string(reason) : path + ": cannot be loaded";
  return false;
}

unsigned int PluginLoader::loadPluginsFrom(const std::string& folder) {
  std::error_code ec;
  std::vector<std::string> paths;
  std::filesystem::directory_iterator it(folder, ec);
  for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec))
    if (isPluginLibraryName(it->path().filename().string())) paths.push_back(it->path());
  if (ec) {
    error() << "Cannot read the plugin folder " << folder << ": " << ec.message() << std::endl;
    return 0;
  }
  std::sort(paths.begin(), paths.end());
  unsigned int loaded = 0;
  for (const std::string& path : paths) {
    std::string message;
    if (loadPluginLibrary(path, message))
      ++loaded;
    else
      error() << "Plugin not loaded: " << message << std::endl;
  }
  return loaded;
}

} // namespace vmr
