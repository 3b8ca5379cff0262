/// \file
/// A property algorithm whose result is a property of one given class.
#ifndef VELMOR_TEMPLATEALGORITHM_H
#define VELMOR_TEMPLATEALGORITHM_H

#include <velmor/PropertyAlgorithm.h>

namespace vmr {

/// result is the context's result property when that is a Property, else
/// null. It belongs to the caller; the algorithm only writes its values.
template <class Property> class TemplateAlgorithm : public PropertyAlgorithm {
public:
  explicit TemplateAlgorithm(const PluginContext* context);

  Property* result;
};

} // namespace vmr

#include <velmor/cxx/TemplateAlgorithm.cxx>

#endif
