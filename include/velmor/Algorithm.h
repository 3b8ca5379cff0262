/// \file
/// The base of every algorithm plug-in.
#ifndef VELMOR_ALGORITHM_H
#define VELMOR_ALGORITHM_H

#include <string>

#include <velmor/Plugin.h>
#include <velmor/PluginCategories.h>

namespace vmr {

class DataSet;
class Graph;
class PluginProgress;
struct PluginContext;

/// An algorithm works on graph with the parameters in dataSet and reports to
/// pluginProgress, all three taken from the AlgorithmContext it was made with
/// (null when made without one). The framework calls check(), then run()
/// when check() agreed.
class Algorithm : public Plugin {
public:
  explicit Algorithm(const PluginContext* context);
  ~Algorithm() override;

  std::string icon() const override;
  std::string category() const override;

  /// Does the work; false when it could not be done.
  virtual bool run() = 0;
  /// Whether run() can work on this graph with these parameters; when not, it
  /// says why in errorMessage. Agrees unless overridden.
  virtual bool check(std::string& errorMessage);

  Graph* graph;
  PluginProgress* pluginProgress;
  DataSet* dataSet;
};

} // namespace vmr

#endif
