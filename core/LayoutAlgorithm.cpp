/*
 * Base for algorithms whose result is a LayoutProperty; its category is the one for which
 * applyPropertyAlgorithm insists on such a result.
 */
#include <velmor/LayoutAlgorithm.h>

#include <velmor/LayoutProperty.h>

namespace vmr {

template class TemplateAlgorithm<LayoutProperty>;

LayoutAlgorithm::LayoutAlgorithm(const PluginContext* context)
    : TemplateAlgorithm<LayoutProperty>(context) {}
LayoutAlgorithm::~LayoutAlgorithm() = default;
std::string LayoutAlgorithm::category() const {
  return LAYOUT_ALGORITHM_CATEGORY;
}

} // namespace vmr
