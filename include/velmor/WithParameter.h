/// \file
/// The parameters a plug-in declares: what a caller may put into the data set
/// it hands over, with the documentation shown to users.
#ifndef VELMOR_WITHPARAMETER_H
#define VELMOR_WITHPARAMETER_H

#include <string>
#include <vector>

namespace vmr {

enum ParameterDirection { IN_PARAM = 0, OUT_PARAM = 1, INOUT_PARAM = 2 };

/// One declared parameter.
struct ParameterDescription {
  /// The key of the value in the data set.
  std::string name;
  /// The run-time type name of the value's class, typeid(T).name().
  std::string type;
  /// HTML documentation, made by
  /// ParameterDescriptionList::generateParameterHTMLDocumentation.
  std::string help;
  /// The default in text form.
  std::string defaultValue;
  bool mandatory;
  ParameterDirection direction;
};

/// The declarations of one plug-in, in declaration order.
class ParameterDescriptionList {
public:
  /// Declares a parameter whose value is a T. A second declaration of a name
  /// already declared (same bytes) is ignored: the first one holds.
  template <typename T>
  void add(const std::string& parameterName, const std::string& help,
           const std::string& defaultValue, bool isMandatory = true,
           ParameterDirection direction = IN_PARAM, const std::string& valuesDescription = "");

  /// An HTML fragment that shows the parameter's name, value type, default,
  /// accepted values (when described) and direction, followed by help, which
  /// is HTML already and is kept as it is.
  static std::string generateParameterHTMLDocumentation(const std::string& name,
                                                        const std::string& help,
                                                        const std::string& type,
                                                        const std::string& defaultValue,
                                                        const std::string& valuesDescription,
                                                        const ParameterDirection& direction);

  const std::vector<ParameterDescription>& descriptions() const { return parameters; }

private:
  void addDescription(const std::string& parameterName, const std::string& type,
                      const std::string& help, const std::string& defaultValue, bool isMandatory,
                      ParameterDirection direction, const std::string& valuesDescription);

  std::vector<ParameterDescription> parameters;
};

/// Mix-in of every plug-in: the parameters it declares in its constructor.
class WithParameter {
public:
  const ParameterDescriptionList& getParameters() const { return parameters; }

protected:
  template <typename T>
  void addInParameter(const std::string& name, const std::string& help,
                      const std::string& defaultValue, bool isMandatory = true,
                      const std::string& valuesDescription = "");
  template <typename T>
  void addOutParameter(const std::string& name, const std::string& help,
                       const std::string& defaultValue, bool isMandatory = true,
                       const std::string& valuesDescription = "");
  template <typename T>
  void addInOutParameter(const std::string& name, const std::string& help,
                         const std::string& defaultValue, bool isMandatory = true,
                         const std::string& valuesDescription = "");

  ParameterDescriptionList parameters;
};

} // namespace vmr

#include <velmor/cxx/WithParameter.cxx>

#endif
