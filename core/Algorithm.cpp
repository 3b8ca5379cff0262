/*
 * Gives a plugin algorithm its working state: the constructor copies the graph, progress and data
 * set pointers out of the context, and the defaults supply an icon, a category and a check that
 * accepts whatever graph it gets.
 */
#include <velmor/Algorithm.h>

#include <velmor/PluginContext.h>

namespace vmr {

namespace {

const AlgorithmContext* algorithmContext(const PluginContext* context) {
  return dynamic_cast<const AlgorithmContext*>(context);
}

} // namespace

Algorithm::Algorithm(const PluginContext* context)
    : graph(nullptr), pluginProgress(nullptr), dataSet(nullptr) {
  // A null context, or one of another class, fails the cast and leaves all three pointers null.
  if (const AlgorithmContext* c = algorithmContext(context)) {
    graph = c->graph;
    pluginProgress = c->pluginProgress;
    dataSet = c->dataSet;
  }
}

Algorithm::~Algorithm() = default;

std::string Algorithm::icon() const {
  return ":/velmor/gui/icons/32/plugin_algorithm.png";
}
std::string Algorithm::category() const {
  return ALGORITHM_CATEGORY;
}
bool Algorithm::check(std::string&) {
  return true;
}

} // namespace vmr
