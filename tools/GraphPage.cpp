/*
 * Flattens each node attribute to text and files it in a table by node index and attribute name,
 * whose columns the page shows.
 */
#include "GraphPage.h"

#include <string>
#include <utility>

namespace vmr::tools {
namespace {

std::string attributeText(const io::Attribute& a) {
  if (a.type != io::AttributeType::List) return a.value;
  std::string text = "[";
  // Text longer than "[" means a child came before: "[x 1, y 2]", or "[]" without children.
  for (const io::Attribute& child : a.children)
    text += (text.size() > 1 ? ", " : "") + child.name + " " + attributeText(child);
  return text + "]";
}

} // namespace

std::vector<io::NodeAttributeColumn> nodeAttributes(const io::GraphDocument& document) {
  io::NodeAttributeTable table(document.nodes.size());
  for (std::size_t i = 0; i < document.nodes.size(); ++i)
    for (const io::Attribute& a : document.nodes[i].attributes)
      table.set(i, a.name, attributeText(a));
  return std::move(table).columns();
}

} // namespace vmr::tools
