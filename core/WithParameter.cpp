/*
 * Builds the list of parameters an algorithm declares, each with an HTML fact table made once,
 * when it is added. addDescription turns away a repeated name, then has
 * generateParameterHTMLDocumentation assemble the table from rows, with type identifiers demangled
 * first and text escaped after. The stored entry keeps the raw type and default beside that HTML.
 */
#include <velmor/WithParameter.h>

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace vmr {

namespace {

// Plain text made safe to place in HTML.
std::string escapeHtml(const std::string& text) {
  std::string result;
  result.reserve(text.size());
  for (const char c : text) {
    // Each input character is replaced once and the output is not rescanned, so "<" gives "&lt;",
    // but text already escaped is escaped again: "&lt;" gives "&amp;lt;".
    switch (c) {
    case '&':
      result += "&amp;";
      break;
    case '<':
      result += "&lt;";
      break;
    case '>':
      result += "&gt;";
      break;
    case '"':
      result += "&quot;";
      break;
    default:
      result += c;
    }
  }
  return result;
}

// The class name a type identifier stands for, as a user writes it
// ("N3vmr15BooleanPropertyE" is vmr::BooleanProperty); the identifier itself
// when it is not a mangled name.
std::string readableTypeName(const std::string& type) {
  int status = 0;
  // __cxa_demangle allocates its result with malloc, hence std::free as the deleter; a failure
  // gives null and a nonzero status.
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(type.c_str(), nullptr, nullptr, &status), std::free);
  return status == 0 && demangled != nullptr ? std::string(demangled.get()) : type;
}

const char* directionName(ParameterDirection direction) {
  switch (direction) {
  case IN_PARAM:
    return "input";
  case OUT_PARAM:
    return "output";
  case INOUT_PARAM:
    return "input/output";
  }
  return "unknown";
}

// Inserts both arguments verbatim, so callers must escape plain text first.
std::string row(const char* label, const std::string& html) {
  return std::string("<tr><th>") + label + "</th><td>" + html + "</td></tr>";
}

} // namespace

std::string ParameterDescriptionList::generateParameterHTMLDocumentation(
    const std::string& name, const std::string& help, const std::string& type,
    const std::string& defaultValue, const std::string& valuesDescription,
    const ParameterDirection& direction) {
  std::string doc = "<div class=\"parameter\"><table class=\"parameterfacts\">";
  doc += row("name", escapeHtml(name));
  doc += row("type", escapeHtml(readableTypeName(type)));
  doc += row("default", escapeHtml(defaultValue));
  if (!valuesDescription.empty()) doc += row("values", escapeHtml(valuesDescription));
  doc += row("direction", directionName(direction));
  // help is not escaped, so markup in it takes effect.
  doc += "</table>" + help + "</div>";
  return doc;
}

void ParameterDescriptionList::addDescription(const std::string& parameterName,
                                              const std::string& type, const std::string& help,
                                              const std::string& defaultValue, bool isMandatory,
                                              ParameterDirection direction,
                                              const std::string& valuesDescription) {
  // The first declaration of a name wins: a later one leaves its type, default and direction
  // unchanged.
  for (const ParameterDescription& declared : parameters)
    if (declared.name == parameterName) return;
  const std::string doc = generateParameterHTMLDocumentation(
      parameterName, help, type, defaultValue, valuesDescription, direction);
  parameters.push_back(
      ParameterDescription{parameterName, type, doc, defaultValue, isMandatory, direction});
}

} // namespace vmr
