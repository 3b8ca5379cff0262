/// \file
/// What the framework knows of every plug-in: its metadata, its parameters and
/// its dependencies.
#ifndef VELMOR_PLUGIN_H
#define VELMOR_PLUGIN_H

#include <string>

#include <velmor/WithDependency.h>
#include <velmor/WithParameter.h>

namespace vmr {

/// Every string is returned as a new object. A plug-in object is made by its
/// factory and belongs to whoever asked for it, who deletes it through this
/// class.
class Plugin : public WithParameter, public WithDependency {
public:
  virtual ~Plugin();

  /// A resource path of the icon shown for the plug-in.
  virtual std::string icon() const = 0;
  /// One of the category names of PluginCategories.h.
  virtual std::string category() const = 0;
  /// The name the plug-in is registered and asked for under.
  virtual std::string name() const = 0;
  /// Where the plug-in is listed within its category.
  virtual std::string group() const = 0;
  virtual std::string author() const = 0;
  virtual std::string date() const = 0;
  /// A short note on the plug-in, such as its state of development.
  virtual std::string info() const = 0;
  /// The plug-in's own release, "major.minor".
  virtual std::string release() const = 0;
  /// The framework release the plug-in was built against, "major.minor.patch".
  virtual std::string velmorRelease() const = 0;

  /// The first and second dot-separated components of release() and of
  /// velmorRelease(); "0" for a component that is missing.
  virtual std::string major() const;
  virtual std::string minor() const;
  virtual std::string velmorMajor() const;
  virtual std::string velmorMinor() const;
  /// 0 unless the plug-in has a fixed number of its own.
  virtual int id() const;
  virtual std::string programmingLanguage() const;
};

} // namespace vmr

#endif
