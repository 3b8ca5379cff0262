/// \file
/// The base of the layout plug-ins.
#ifndef VELMOR_LAYOUTALGORITHM_H
#define VELMOR_LAYOUTALGORITHM_H

#include <velmor/TemplateAlgorithm.h>

namespace vmr {

class LayoutProperty;

/// The core instantiates TemplateAlgorithm<LayoutProperty> once, so that this
/// header does not need the whole of LayoutProperty.
extern template class TemplateAlgorithm<LayoutProperty>;

/// A layout computes the node positions (and edge bends) of result. It is run
/// through Graph::applyPropertyAlgorithm with a DataSet of its parameters; an
/// empty DataSet takes the declared defaults, and without one the barycentric
/// layouts refuse to run. What "Barycenter" and "Barycenter (exact)" read and
/// write on the graph:
/// - "viewLayout" (LayoutProperty): the initial drawing, unless the parameter
/// \code
///  "initial layout" names another;
/// \endcode
/// - "viewSelection" (BooleanProperty): overwritten with the fixed nodes,
/// \code
///  unless the parameter "fixed nodes" names another;
/// \endcode
/// - "weights" (SizeProperty): an edge's width is its weight seen from its
/// \code
///  source, its height seen from its target; created with (1, 1, 0) on
///  every edge when missing.
/// \endcode
/// "viewLayout" and "viewSelection" are created empty when the graph has
/// none. velmor-layout --list prints every plug-in's parameters.
class LayoutAlgorithm : public TemplateAlgorithm<LayoutProperty> {
public:
  explicit LayoutAlgorithm(const PluginContext* context);
  ~LayoutAlgorithm() override;

  std::string category() const override;
};

} // namespace vmr

#endif
