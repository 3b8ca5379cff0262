/*
 * Turns parsed items into attributes, numbers and booleans, and words the errors for those that do
 * not read as such. numberOf and booleanOf check the item's type before they parse its text, and
 * throw with the file, line and owner when either step fails.
 */
#include "SourceItem.h"

#include <utility>

#include "NumberText.h"
#include "SourceText.h"

namespace vmr::io::detail {

// Consumes the item and, by recursion, all its children; the line numbers are dropped.
Attribute toAttribute(SourceItem&& item) {
  Attribute attribute{std::move(item.name), std::move(item.text), item.type, {}};
  attribute.children.reserve(item.items.size());
  for (SourceItem& child : item.items)
    attribute.children.push_back(toAttribute(std::move(child)));
  return attribute;
}

FormatError notANumber(const std::string& fileName, unsigned int line, const std::string& owner,
                       const std::string& name, const std::string& shownValue) {
  return FormatError(fileName, line, owner + ": " + name + " is not a number: " + shownValue);
}

FormatError notABoolean(const std::string& fileName, unsigned int line, const std::string& owner,
                        const std::string& name, const std::string& shownValue) {
  return FormatError(fileName, line, owner + ": " + name + " is not a boolean: " + shownValue);
}

namespace {

// A list is named in words, since its text does not hold its elements.
std::string shown(const SourceItem& item) {
  if (item.type == AttributeType::List) return "a list";
  return item.type == AttributeType::Null ? std::string("null") : quoted(item.text);
}

} // namespace

std::string edgeOwner(std::string_view source, std::string_view target) {
  return "edge " + quoted(source) + " -> " + quoted(target);
}

double numberOf(const SourceItem& item, const std::string& owner, const std::string& fileName) {
  // A string that looks like a number is refused by its type; a numeric item whose text parseReal
  // rejects reaches the same throw.
  if (item.type == AttributeType::Integer || item.type == AttributeType::Real)
    if (std::optional<double> value = parseReal(item.text)) return *value;
  throw notANumber(fileName, item.line, owner, item.name, shown(item));
}

bool booleanOf(const SourceItem& item, const std::string& owner, const std::string& fileName) {
  if (item.type != AttributeType::List)
    if (std::optional<bool> value = parseBoolean(item.text)) return *value;
  throw notABoolean(fileName, item.line, owner, item.name, shown(item));
}

} // namespace vmr::io::detail
