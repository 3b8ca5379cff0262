/// \file
/// What the framework hands to a factory when it asks for a plug-in object.
#ifndef VELMOR_PLUGINCONTEXT_H
#define VELMOR_PLUGINCONTEXT_H

namespace vmr {

class DataSet;
class Graph;
class PluginProgress;
class PropertyInterface;

/// The base of every context; a plug-in finds the kind it expects with a
/// dynamic_cast. The pointers are borrowed: the context owns none of them.
struct PluginContext {
  virtual ~PluginContext() = default;
};

/// For an algorithm: the graph it works on, its parameters (null when the
/// caller gave none) and the progress object it reports to.
struct AlgorithmContext : public PluginContext {
  AlgorithmContext(Graph* graph = nullptr, DataSet* dataSet = nullptr,
                   PluginProgress* pluginProgress = nullptr)
      : graph(graph), dataSet(dataSet), pluginProgress(pluginProgress) {}

  Graph* graph;
  DataSet* dataSet;
  PluginProgress* pluginProgress;
};

/// For a property algorithm: also the property that receives the outcome.
struct PropertyContext : public AlgorithmContext {
  PropertyContext(Graph* graph = nullptr, DataSet* dataSet = nullptr,
                  PluginProgress* pluginProgress = nullptr,
                  PropertyInterface* propertyResult = nullptr)
      : AlgorithmContext(graph, dataSet, pluginProgress), propertyResult(propertyResult) {}

  PropertyInterface* propertyResult;
};

} // namespace vmr

#endif
