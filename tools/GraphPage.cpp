#include "GraphPage.h"

#include <string>
#include <unordered_map>

namespace vmr::tools {
namespace {

std::string attributeText(const io::Attribute& a) {
  if (a.type != io::AttributeType::List) return a.value;
  std::string text = "[";
  for (const io::Attribute& child : a.children)
    text += (text.size() > 1 ? ", " : "") + child.name + " " + attributeText(child);
  return text + "]";
}

} // namespace

std::vector<io::NodeAttributeColumn> nodeAttributes(const io::GraphDocument& document) {
  std::vector<io::NodeAttributeColumn> columns;
  std::unordered_map<std::string, std::size_t> columnOf;
  const std::size_t count = document.nodes.size();
  for (std::size_t i = 0; i < count; ++i)
    for (const io::Attribute& a : document.nodes[i].attributes) {
      const auto [at, added] = columnOf.try_emplace(a.name, columns.size());
      if (added) columns.push_back({a.name, std::vector<std::optional<std::string>>(count)});
      columns[at->second].values[i] = attributeText(a);
    }
  return columns;
}

} // namespace vmr::tools
