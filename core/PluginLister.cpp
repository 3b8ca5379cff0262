#include <velmor/PluginLister.h>

#include <map>
#include <memory>
#include <ostream>

#include <velmor/Diagnostics.h>
#include <velmor/FactoryInterface.h>
#include <velmor/Plugin.h>

namespace vmr {

namespace {

struct Registration {
  FactoryInterface* factory;
  // Made with a null context at registration; answers metadata queries.
  std::unique_ptr<Plugin> information;
};

struct Registry {
  std::map<std::string, Registration> plugins;
  unsigned int registerCalls = 0;
};

// Allocated on first use and never freed: plug-in libraries register from
// their static initialisers, possibly before this library's own statics are
// built, and the framework may look plug-ins up while statics are destroyed
// at exit.
Registry& registry() {
  static Registry* instance = new Registry;
  return *instance;
}

const Registration* findRegistration(const std::string& name) {
  const auto found = registry().plugins.find(name);
  return found == registry().plugins.end() ? nullptr : &found->second;
}

} // namespace

void PluginLister::registerPlugin(FactoryInterface* factory) {
  Registry& r = registry();
  ++r.registerCalls;
  std::unique_ptr<Plugin> information(factory->createPluginObject(nullptr));
  const std::string name = information->name();
  if (r.plugins.count(name) != 0) {
    warning() << "A plugin named \"" << name
              << "\" is already registered; the first registration is kept" << std::endl;
    return;
  }
  r.plugins.emplace(name, Registration{factory, std::move(information)});
}

bool PluginLister::pluginExists(const std::string& name) {
  return findRegistration(name) != nullptr;
}

std::vector<std::string> PluginLister::availablePlugins() {
  std::vector<std::string> names;
  for (const auto& entry : registry().plugins)
    names.push_back(entry.first);
  return names;
}

Plugin* PluginLister::getPluginObject(const std::string& name, PluginContext* context) {
  const Registration* registration = findRegistration(name);
  return registration == nullptr ? nullptr : registration->factory->createPluginObject(context);
}

const Plugin* PluginLister::pluginInformation(const std::string& name) {
  const Registration* registration = findRegistration(name);
  return registration == nullptr ? nullptr : registration->information.get();
}

unsigned int PluginLister::registrationCount() {
  return registry().registerCalls;
}

} // namespace vmr
