/*
 * Gathers the nodes and edges of a document with the line each came from, then turns edge ends
 * given as ids into node indexes. Nodes and edges may arrive in any order, because named ends are
 * queued and looked up only in finish. That step builds a NodeIndex over the nodes, refuses
 * duplicate ids, resolves the queue and hands the line numbers to the document. The index is a
 * plain table when the ids are small integers of one kind, and a hash map otherwise.
 */
#include "DocumentBuilder.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "FormatError.h"
#include "SourceText.h"

namespace vmr::io::detail {

namespace {

// The value of an id written as a plain non-negative integer without
// leading zeros, or SIZE_MAX.
std::size_t plainValue(std::string_view id) {
  std::size_t value = 0;
  // Eighteen digits always fit in 64 bits. Refusing "07" keeps it distinct from "7", which would
  // share its slot.
  if (id.empty() || id.size() > 18 || (id[0] == '0' && id.size() > 1)) return SIZE_MAX;
  const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), value);
  return error == std::errc() && end == id.data() + id.size() ? value : SIZE_MAX;
}

} // namespace

IdKind idKind(const DocumentNode& n) {
  return n.listId ? IdKind::List : n.numericId ? IdKind::Number : IdKind::Text;
}

// When typed is false every id counts as text, so a number 1 and a text "1" are duplicates; when
// true they are different ids, and such a mix goes to the hash map.
NodeIndex::NodeIndex(const std::vector<DocumentNode>& nodes, bool typed) {
  const auto kindOf = [typed](const DocumentNode& n) { return typed ? idKind(n) : IdKind::Text; };
  // Sparse integer ids would make the table large: beyond this many slots
  // per node the hash map serves instead.
  constexpr std::size_t slotsPerNode = 4;
  // With 5 nodes the limit is 36: ids up to "35" keep the table, and "36" moves all of them to the
  // map. An id that is no plain integer gives SIZE_MAX and so fails the same test.
  const std::size_t limit = slotsPerNode * nodes.size() + 16;
  if (!nodes.empty()) tableKind = kindOf(nodes.front());
  bool plain = true;
  std::size_t largest = 0;
  for (const DocumentNode& n : nodes) {
    const std::size_t value = plainValue(n.id);
    if (value >= limit || kindOf(n) != tableKind) {
      plain = false;
      break;
    }
    largest = std::max(largest, value);
  }
  if (plain) {
    byValue.assign(nodes.empty() ? 0 : largest + 1, 0);
    for (std::size_t k = 0; k < nodes.size(); ++k) {
      // A slot holds the node's index plus one, so that 0 can mean empty. The first node with an
      // id keeps the slot.
      std::size_t& slot = byValue[plainValue(nodes[k].id)];
      if (slot == 0)
        slot = k + 1;
      else if (duplicate == none)
        duplicate = k;
    }
    return;
  }
  byName.reserve(nodes.size());
  for (std::size_t k = 0; k < nodes.size(); ++k)
    if (!byName.emplace(Key{nodes[k].id, kindOf(nodes[k])}, k).second && duplicate == none)
      duplicate = k;
}

std::size_t NodeIndex::find(std::string_view id, IdKind kind) const {
  // An empty map means the table is in use, or that there are no nodes; then byValue is empty too
  // and nothing is found.
  if (byName.empty()) {
    const std::size_t value = plainValue(id);
    return kind == tableKind && value < byValue.size() && byValue[value] != 0 ? byValue[value] - 1
                                                                              : none;
  }
  const auto at = byName.find(Key{id, kind});
  return at == byName.end() ? none : at->second;
}

DocumentBuilder::DocumentBuilder(GraphDocument& document, const std::string& fileName,
                                 bool typedIds)
    : document(document), fileName(fileName), typedIds(typedIds) {}

void DocumentBuilder::expect(std::size_t nodes, std::size_t edges) {
  document.nodes.reserve(document.nodes.size() + nodes);
  nodeLines.reserve(nodeLines.size() + nodes);
  document.edges.reserve(document.edges.size() + edges);
  edgeLines.reserve(edgeLines.size() + edges);
}

void DocumentBuilder::addNode(DocumentNode&& node, unsigned int line) {
  document.nodes.push_back(std::move(node));
  nodeLines.push_back(line);
}

namespace {

constexpr std::uint32_t unnamed = UINT32_MAX;

} // namespace

void DocumentBuilder::addEdge(std::string_view source, std::string_view target, DocumentEdge&& edge,
                              unsigned int line, IdKind sourceKind, IdKind targetKind) {
  // Marks both ends as waiting for resolveEnds, which reads the queued ids back in the order of
  // the edges, source before target.
  edge.source = edge.target = unnamed;
  addEdge(std::move(edge), line);
  endIds.push_back(source);
  endIds.push_back(target);
  if (typedIds) endIdKinds.insert(endIdKinds.end(), {sourceKind, targetKind});
}

void DocumentBuilder::addEdge(DocumentEdge&& edge, unsigned int line) {
  document.edges.push_back(std::move(edge));
  edgeLines.push_back(line);
}

void DocumentBuilder::resolveEnds(const NodeIndex& index, MissingEnds missing) {
  // The nodes to add, by id, numbered after the others; they join the
  // document once all ends are resolved, since the index holds views of
  // the ids of the nodes there.
  std::unordered_map<std::string_view, std::size_t> added;
  std::vector<std::pair<std::string_view, unsigned int>> addedNodes; // id, line
  StringSequence::Reader ends(endIds);
  std::size_t end = 0;
  for (std::size_t k = 0; k < document.edges.size(); ++k) {
    DocumentEdge& e = document.edges[k];
    // Edges added with their indexes already set queued no ids, so they must not advance the
    // reader.
    if (e.source != unnamed) continue;
    for (std::uint32_t* side : {&e.source, &e.target}) {
      const IdKind kind = typedIds ? endIdKinds[end++] : IdKind::Text;
      const std::string_view id = ends.next();
      std::size_t at = index.find(id, kind);
      if (at == NodeIndex::none && missing == MissingEnds::Refused)
        throw FormatError(fileName, edgeLines[k], "edge to missing node " + shownId(id, kind));
      if (at == NodeIndex::none) {
        // With 3 nodes present, the first missing id becomes node 3 and the next new one node 4; a
        // repeated id gets its earlier number back.
        const auto [place, isNew] =
            added.try_emplace(id, document.nodes.size() + addedNodes.size());
        if (isNew) addedNodes.emplace_back(id, edgeLines[k]);
        at = place->second;
      }
      *side = static_cast<std::uint32_t>(at);
    }
  }
  if (document.nodes.size() + addedNodes.size() >= unnamed)
    throw FormatError(fileName, 0, "more than " + std::to_string(unnamed - 1) + " nodes");
  for (const auto& [id, line] : addedNodes) {
    document.nodes.emplace_back().id = std::string(id);
    nodeLines.push_back(line);
  }
  // Released only now, after the added ids have been copied into their nodes.
  endIds = StringSequence();
  endIdKinds = std::vector<IdKind>();
}

std::string DocumentBuilder::shownId(std::string_view id, IdKind kind) const {
  // A number or a JSON array holds no character a message must escape; one
  // too long to show whole is shortened as a quoted text.
  constexpr std::size_t longestShown = 60;
  if (typedIds && kind != IdKind::Text && id.size() <= longestShown) return std::string(id);
  return quoted(id);
}

void DocumentBuilder::finish(MissingEnds missing) {
  if (document.nodes.size() >= unnamed)
    throw FormatError(fileName, 0, "more than " + std::to_string(unnamed - 1) + " nodes");
  const NodeIndex index(document.nodes, typedIds);
  if (const std::size_t k = index.firstDuplicate(); k != NodeIndex::none) {
    const DocumentNode& n = document.nodes[k];
    const IdKind kind = typedIds ? idKind(n) : IdKind::Text;
    std::string message = "duplicate node id " + shownId(n.id, kind);
    if (const unsigned int first = nodeLines[index.find(n.id, kind)]; first != 0)
      message += " (first in line " + std::to_string(first) + ")";
    throw FormatError(fileName, nodeLines[k], message);
  }
  if (!endIds.empty()) resolveEnds(index, missing);
  // Moved last, because resolveEnds appends to nodeLines and takes error lines from edgeLines.
  document.nodeLines = std::move(nodeLines);
  document.edgeLines = std::move(edgeLines);
}

} // namespace vmr::io::detail
