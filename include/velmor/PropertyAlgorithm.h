/// \file
/// The base of the algorithms whose outcome is the values of a property.
#ifndef VELMOR_PROPERTYALGORITHM_H
#define VELMOR_PROPERTYALGORITHM_H

#include <velmor/Algorithm.h>

namespace vmr {

class PropertyAlgorithm : public Algorithm {
public:
  explicit PropertyAlgorithm(const PluginContext* context);
  ~PropertyAlgorithm() override;

  std::string category() const override;
};

} // namespace vmr

#endif
