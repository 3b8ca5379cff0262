#include <velmor/PluginLoader.h>

#include <algorithm>
#include <dlfcn.h>
#include <filesystem>
#include <ostream>
#include <set>
#include <system_error>
#include <vector>

#include <velmor/Diagnostics.h>
#include <velmor/PluginLister.h>

namespace vmr {

namespace {

bool isPluginLibraryName(const std::string& fileName) {
  return fileName.size() > 6 && fileName.starts_with("lib") && fileName.ends_with(".so");
}

// The libraries that registered a plug-in while this loader opened them
// first: opening one again registers nothing, yet it holds plug-ins.
std::set<void*>& pluginLibraries() {
  static std::set<void*>* libraries = new std::set<void*>;
  return *libraries;
}

void* openLibrary(const std::string& path, std::string& errorMessage) {
  const unsigned int registered = PluginLister::registrationCount();
  void* library = dlopen(path.c_str(), RTLD_NOW);
  if (library == nullptr) {
    const char* reason = dlerror();
    errorMessage = reason != nullptr ? std::string(reason) : path + ": cannot be loaded";
    return nullptr;
  }
  if (PluginLister::registrationCount() != registered) pluginLibraries().insert(library);
  return library;
}

} // namespace

bool PluginLoader::loadPluginLibrary(const std::string& path, std::string& errorMessage) {
  // The handle is dropped on purpose: the library's factories are now in the
  // registry, so it must never be closed.
  return openLibrary(path, errorMessage) != nullptr;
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
    void* library = openLibrary(path, message);
    if (library == nullptr) {
      error() << "Plugin not loaded: " << message << std::endl;
    } else if (pluginLibraries().count(library) == 0) {
      // Nothing in the registry points into it, so it can go again.
      dlclose(library);
      error() << "Plugin not loaded: " << path << ": it registers no plug-in" << std::endl;
    } else {
      ++loaded;
    }
  }
  return loaded;
}

} // namespace vmr
