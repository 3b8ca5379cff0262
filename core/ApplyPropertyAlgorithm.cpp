#include <velmor/Graph.h>

#include <memory>

#include <velmor/BooleanProperty.h>
#include <velmor/DoubleProperty.h>
#include <velmor/LayoutProperty.h>
#include <velmor/PluginContext.h>
#include <velmor/PluginLister.h>
#include <velmor/PluginProgress.h>
#include <velmor/PropertyAlgorithm.h>
#include <velmor/SizeProperty.h>

namespace vmr {

namespace {

template <class Property> bool isA(const PropertyInterface* property) {
  return dynamic_cast<const Property*>(property) != nullptr;
}

// The result class each category of property algorithm writes into.
struct ResultClass {
  const std::string& category;
  const char* className;
  bool (*fits)(const PropertyInterface*);
};

const ResultClass resultClasses[] = {
    {LAYOUT_ALGORITHM_CATEGORY, "LayoutProperty", isA<LayoutProperty>},
    {DOUBLE_ALGORITHM_CATEGORY, "DoubleProperty", isA<DoubleProperty>},
    {BOOLEAN_ALGORITHM_CATEGORY, "BooleanProperty", isA<BooleanProperty>},
    {SIZE_ALGORITHM_CATEGORY, "SizeProperty", isA<SizeProperty>},
};

// Empty when result suits the algorithm, else why it does not.
std::string resultMismatch(const std::string& algorithm, const Plugin& information,
                           const PropertyInterface* result) {
  if (dynamic_cast<const PropertyAlgorithm*>(&information) == nullptr)
    return "\"" + algorithm + "\" is not a property algorithm";
  const std::string category = information.category();
  for (const ResultClass& expected : resultClasses)
    if (expected.category == category && !expected.fits(result))
      return "\"" + algorithm + "\" needs a " + expected.className + " as its result";
  if (result == nullptr) return "\"" + algorithm + "\" needs a result property";
  return "";
}

} // namespace

bool Graph::applyPropertyAlgorithm(const std::string& algorithm, PropertyInterface* result,
                                   std::string& errorMessage, PluginProgress* progress,
                                   DataSet* parameters) {
  const Plugin* information = PluginLister::pluginInformation(algorithm);
  if (information == nullptr) {
    errorMessage = "No algorithm is registered as \"" + algorithm + "\"";
    return false;
  }
  errorMessage = resultMismatch(algorithm, *information, result);
  if (!errorMessage.empty()) return false;

  // Algorithms may report progress without checking for a progress object.
  PluginProgress ownProgress;
  if (progress == nullptr) progress = &ownProgress;
  PropertyContext context(this, parameters, progress, result);
  std::unique_ptr<Plugin> plugin(PluginLister::getPluginObject(algorithm, &context));
  // A factory makes objects of one class, that of its information object.
  PropertyAlgorithm* propertyAlgorithm = static_cast<PropertyAlgorithm*>(plugin.get());

  if (!propertyAlgorithm->check(errorMessage)) {
    if (errorMessage.empty()) errorMessage = "\"" + algorithm + "\" refused to run on this graph";
    return false;
  }
  errorMessage.clear();
  if (!propertyAlgorithm->run()) {
    errorMessage = progress->getError();
    if (errorMessage.empty()) errorMessage = "\"" + algorithm + "\" failed";
    // Algorithms with parameters read them from the data set and may refuse
    // to run without one, so say how to give it.
    if (parameters == nullptr && !information->getParameters().descriptions().empty())
      errorMessage += ": it was given no data set; pass a DataSet (an empty one takes the "
                      "declared defaults)";
    return false;
  }
  return true;
}

} // namespace vmr
