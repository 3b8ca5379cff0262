/*
 * Answers questions about a finished document without changing it. The lookups work on one
 * attribute list, node or edge, while the whole-document tests scan the nodes or edges anew at
 * each call and keep no result. The parallel-edge test passes over edges that lack an end, and the
 * id test builds a NodeIndex that ignores kinds, whose result becomes the exception's message.
 */
#include "DocumentWalk.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "DocumentBuilder.h"
#include "SourceText.h"

namespace vmr::io::detail {

// With repeated names the first attribute wins. The pointer leads into the caller's vector and
// holds only until that changes.
const Attribute* findAttribute(const std::vector<Attribute>& attributes, std::string_view name) {
  const auto at = std::find_if(attributes.begin(), attributes.end(),
                               [&](const Attribute& a) { return a.name == name; });
  return at == attributes.end() ? nullptr : &*at;
}

bool isArray(const Attribute& list) {
  return list.type == AttributeType::List && list.value == "[]";
}

// A label that is set wins, even an empty one. Markup that has children is not taken as text.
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
  // Counts go one slot up so that the running sum turns them into starts: undirected edges 0-1,
  // 2-1 and 1-0 among three nodes count as 0,2,1,0 and sum to 0,2,3,3.
  std::vector<std::uint32_t> first(nodes + 1, 0);
  for (const DocumentEdge& e : document.edges)
    if (joinsNodes(document, e)) ++first[ends(e).first + 1];
  for (std::size_t n = 0; n < nodes; ++n)
    first[n + 1] += first[n];
  std::vector<std::uint32_t> others(first[nodes]);
  // A moving copy, since first must still give each node's range afterwards.
  std::vector<std::uint32_t> next(first.begin(), first.end() - 1);
  // Has to pass by the same edges as the counting loop, or a node's ends would spill out of its
  // range.
  for (const DocumentEdge& e : document.edges)
    if (joinsNodes(document, e)) {
      const auto [from, to] = ends(e);
      others[next[from]++] = to;
    }
  for (std::size_t n = 0; n < nodes; ++n) {
    const auto begin = others.begin() + first[n], end = others.begin() + first[n + 1];
    std::sort(begin, end);
    // In the example node 0 holds 1,1, so the answer is true. Two loops on one node count as well.
    if (std::adjacent_find(begin, end) != end) return true;
  }
  return false;
}

namespace {

// An id as its kind was written: a number or an array as it stands, a text
// quoted.
std::string shownWithKind(const DocumentNode& n) {
  return idKind(n) == IdKind::Text ? quoted(n.id) : n.id;
}

} // namespace

std::size_t firstSharedTextId(const GraphDocument& document) {
  // The reader made ids of one kind unique: only mixed kinds can meet.
  const std::vector<DocumentNode>& nodes = document.nodes;
  // With no nodes the lambda never runs, so front() is not called on an empty vector.
  if (std::all_of(nodes.begin(), nodes.end(),
                  [&](const DocumentNode& n) { return idKind(n) == idKind(nodes.front()); }))
    return SIZE_MAX;
  const std::size_t k = NodeIndex(nodes, false).firstDuplicate();
  return k == NodeIndex::none ? SIZE_MAX : k;
}

void checkTextIdsApart(const GraphDocument& document, std::string_view format) {
  const std::size_t k = firstSharedTextId(document);
  if (k == SIZE_MAX) return;
  const std::vector<DocumentNode>& nodes = document.nodes;
  // Stops at node k at the latest, so first is never end().
  const auto first = std::find_if(nodes.begin(), nodes.end(),
                                  [&](const DocumentNode& n) { return n.id == nodes[k].id; });
  throw std::invalid_argument("cannot write " + std::string(format) + ": node ids " +
                              shownWithKind(*first) + " and " + shownWithKind(nodes[k]) +
                              " would be one id in " + std::string(format));
}

} // namespace vmr::io::detail
