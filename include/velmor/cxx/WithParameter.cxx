// Parameter declarations by value type; included at the end of WithParameter.h.
#include <typeinfo>

namespace vmr {

// T appears in no argument, so it cannot be deduced and callers must name it, as in add<int>(...).
template <typename T>
void ParameterDescriptionList::add(const std::string& parameterName, const std::string& help,
                                   const std::string& defaultValue, bool isMandatory,
                                   ParameterDirection direction,
                                   const std::string& valuesDescription) {
  // The type is kept as the implementation's own spelling of its name, which differs between
  // compilers. typeid ignores references and top-level const, so int and const int& are recorded
  // alike. The default value is passed on as text and is not checked against T here.
  addDescription(parameterName, typeid(T).name(), help, defaultValue, isMandatory, direction,
                 valuesDescription);
}

template <typename T>
void WithParameter::addInParameter(const std::string& name, const std::string& help,
                                   const std::string& defaultValue, bool isMandatory,
                                   const std::string& valuesDescription) {
  // The direction is fixed by the method called; the other arguments pass through unchanged.
  parameters.add<T>(name, help, defaultValue, isMandatory, IN_PARAM, valuesDescription);
}

template <typename T>
void WithParameter::addOutParameter(const std::string& name, const std::string& help,
                                    const std::string& defaultValue, bool isMandatory,
                                    const std::string& valuesDescription) {
  // T must be repeated explicitly here, since the arguments alone do not carry it.
  parameters.add<T>(name, help, defaultValue, isMandatory, OUT_PARAM, valuesDescription);
}

template <typename T>
void WithParameter::addInOutParameter(const std::string& name, const std::string& help,
                                      const std::string& defaultValue, bool isMandatory,
                                      const std::string& valuesDescription) {
  // One description with a combined direction is added, not an input and an output entry.
  parameters.add<T>(name, help, defaultValue, isMandatory, INOUT_PARAM, valuesDescription);
}

} // namespace vmr
