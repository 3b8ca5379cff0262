/// \file
/// What a plug-in library registers: an object that makes plug-in objects.
#ifndef VELMOR_FACTORYINTERFACE_H
#define VELMOR_FACTORYINTERFACE_H

namespace vmr {

class Plugin;
struct PluginContext;

/// A factory is a static object of its plug-in library; it registers itself
/// from its constructor and lives until the library is unloaded. Nobody
/// deletes it through this class, hence no virtual destructor.
class FactoryInterface {
public:
  /// A new plug-in object, owned by the caller. The registry passes a null
  /// context once, at registration, to read the metadata and parameters.
  virtual Plugin* createPluginObject(PluginContext* context) = 0;

protected:
  FactoryInterface() = default;
  ~FactoryInterface() = default;
};

} // namespace vmr

#endif
