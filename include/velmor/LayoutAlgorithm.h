// The base of the layout plug-ins.
#ifndef VELMOR_LAYOUTALGORITHM_H
#define VELMOR_LAYOUTALGORITHM_H

#include <velmor/TemplateAlgorithm.h>

namespace vmr {

class LayoutProperty;

// The core instantiates TemplateAlgorithm<LayoutProperty> once, so that this
// header does not need the whole of LayoutProperty.
extern template class TemplateAlgorithm<LayoutProperty>;

// A layout computes the node positions (and edge bends) of result.
class LayoutAlgorithm : public TemplateAlgorithm<LayoutProperty> {
public:
  explicit LayoutAlgorithm(const PluginContext* context);
  ~LayoutAlgorithm() override;

  std::string category() const override;
};

} // namespace vmr

#endif
