#include "DocumentWalk.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace vmr::io::detail {

const Attribute* findAttribute(const std::vector<Attribute>& attributes, std::string_view name) {
  const auto at = std::find_if(attributes.begin(), attributes.end(),
                               [&](const Attribute& a) { return a.name == name; });
  return at == attributes.end() ? nullptr : &*at;
}

bool isArray(const Attribute& list) {
  return list.type == AttributeType::List && list.value == "[]";
}

OptionalText labelText(const DocumentNode& n) {
  if (n.label) return n.label;
  const Attribute* html = findAttribute(n.attributes, "label");
  if (html != nullptr && html->type == AttributeType::Markup && html->children.empty())
    return html->value;
  return std::nullopt;
}

bool joinsNodes(const GraphDocument& document, const DocumentEdge& e) {
  return e.source < document.nodes.size() && e.target < document.nodes.size();
}

bool hasParallelEdges(const GraphDocument& document) {
  // The edges by their smaller end (by source when directed), counted then
  // placed, so that each node's few other ends are checked on their own.
  const std::size_t nodes = document.nodes.size();
  const auto ends = [&](const DocumentEdge& e) {
    return document.directed || e.source <= e.target ? std::pair(e.source, e.target)
                                                     : std::pair(e.target, e.source);
  };
  std::vector<std::uint32_t> first(nodes + 1, 0);
  for (const DocumentEdge& e : document.edges)
    if (joinsNodes(document, e)) ++first[ends(e).first + 1];
  for (std::size_t n = 0; n < nodes; ++n)
    first[n + 1] += first[n];
  std::vector<std::uint32_t> others(first[nodes]);
  std::vector<std::uint32_t> next(first.begin(), first.end() - 1);
  for (const DocumentEdge& e : document.edges)
    if (joinsNodes(document, e)) {
      const auto [from, to] = ends(e);
      others[next[from]++] = to;
    }
  for (std::size_t n = 0; n < nodes; ++n) {
    const auto begin = others.begin() + first[n], end = others.begin() + first[n + 1];
    std::sort(begin, end);
    if (std::adjacent_find(begin, end) != end) return true;
  }
  return false;
}

} // namespace vmr::io::detail
