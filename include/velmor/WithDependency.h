/// \file
/// The plug-ins a plug-in needs.
#ifndef VELMOR_WITHDEPENDENCY_H
#define VELMOR_WITHDEPENDENCY_H

#include <list>
#include <string>

namespace vmr {

/// A plug-in that must be registered, in a given release, for another to work.
struct Dependency {
  std::string pluginName;
  std::string pluginRelease;
};

/// Mix-in of every plug-in: the dependencies it declares in its constructor.
class WithDependency {
public:
  const std::list<Dependency>& dependencies() const { return _dependencies; }

protected:
  std::list<Dependency> _dependencies;
};

} // namespace vmr

#endif
