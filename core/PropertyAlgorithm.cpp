/*
 * Base for property algorithms: hands the context to Algorithm and reports one shared category.
 */
#include <velmor/PropertyAlgorithm.h>

namespace vmr {

PropertyAlgorithm::PropertyAlgorithm(const PluginContext* context) : Algorithm(context) {}
PropertyAlgorithm::~PropertyAlgorithm() = default;
std::string PropertyAlgorithm::category() const {
  return PROPERTY_ALGORITHM_CATEGORY;
}

} // namespace vmr
