/// \file
/// The registry of the plug-ins the process knows, by name.
#ifndef VELMOR_PLUGINLISTER_H
#define VELMOR_PLUGINLISTER_H

#include <string>
#include <vector>

namespace vmr {

class FactoryInterface;
class Plugin;
struct PluginContext;

/// One registry per process, shared by the core and every plug-in library.
/// It is never destroyed, so that it stays usable while the statics of the
/// libraries are torn down at exit; a library unloaded after registering
/// leaves its entry behind, which must then not be used.
class PluginLister {
public:
  /// Called by a factory's constructor, in its library's static
  /// initialisation. The registry makes one object with a null context to
  /// learn the name and keep the metadata; a name that is already registered
  /// is reported on warning() and the first registration is kept.
  static void registerPlugin(FactoryInterface* factory);

  static bool pluginExists(const std::string& name);
  /// The registered names, in alphabetical order.
  static std::vector<std::string> availablePlugins();
  /// A new object of the plug-in registered under name, made with context and
  /// owned by the caller; null when no plug-in has that name.
  static Plugin* getPluginObject(const std::string& name, PluginContext* context);
  /// The object kept since registration, for its metadata and parameter
  /// list; owned by the registry. Null when no plug-in has that name.
  static const Plugin* pluginInformation(const std::string& name);
  /// How many times registerPlugin() was called, duplicates included.
  static unsigned int registrationCount();
};

} // namespace vmr

#endif
