/// \file
/// Loading plug-in libraries at run time.
#ifndef VELMOR_PLUGINLOADER_H
#define VELMOR_PLUGINLOADER_H

#include <string>

namespace vmr {

/// Loading a library runs its static initialisers, which register its
/// factories with the PluginLister. A loaded library stays loaded until the
/// process ends: the registry keeps pointers into it.
class PluginLoader {
public:
  /// Loads the shared library at path, resolving all its symbols at once.
  /// Loading a library again does nothing.
  /// \param path the library's file.
  /// \param errorMessage the loader's reason when it cannot be loaded.
  /// \return false when the library cannot be loaded.
  static bool loadPluginLibrary(const std::string& path, std::string& errorMessage);
  /// Loads every file lib*.so of folder, in alphabetical order. A library
  /// that registers no plug-in is closed again. Each failure, each such
  /// library, and a folder that cannot be read, is reported as one line on
  /// error(); the others are still loaded.
  /// \return how many plug-in libraries were loaded.
  static unsigned int loadPluginsFrom(const std::string& folder);
};

} // namespace vmr

#endif
