// The document as a reader assembles it, checked once all is in.
// Internal to velmor-io.
#ifndef VELMOR_IO_DOCUMENTBUILDER_H
#define VELMOR_IO_DOCUMENTBUILDER_H

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "GraphDocument.h"

namespace vmr::io::detail {

// A node's place in the document by its id. When every id is a small
// non-negative integer written plainly (as generators, networkx and GML
// write them) a table indexed by the id's value serves; other ids go
// through a hash map. Holds views of the ids: valid while the nodes are.
class NodeIndex {
public:
  static constexpr std::size_t none = SIZE_MAX;

  explicit NodeIndex(const std::vector<DocumentNode>& nodes);
  // The index of the first node of that id, or none.
  std::size_t find(std::string_view id) const;
  // The first node whose id an earlier node already has, or none.
  std::size_t firstDuplicate() const { return duplicate; }

private:
  std::vector<std::size_t> byValue; // id's value -> index + 1, 0 for none
  std::unordered_map<std::string_view, std::size_t> byName;
  std::size_t duplicate = none;
};

// Collects nodes and edges and checks, once all are in, what every format
// must hold: unique node ids, and edges between existing nodes. An edge may
// come before its ends: the ids of its ends are kept until finish() turns
// them into node indices. A reader that knows its nodes' indices as it
// reads an edge gives them instead.
class DocumentBuilder {
public:
  DocumentBuilder(GraphDocument& document, const std::string& fileName);

  // Room for that many more, when the reader can tell beforehand: the
  // document's arrays then grow without copying what they hold.
  void expect(std::size_t nodes, std::size_t edges);
  void addNode(DocumentNode&& node, unsigned int line);
  // edge's own source and target are set by finish().
  void addEdge(std::string_view source, std::string_view target, DocumentEdge&& edge,
               unsigned int line);
  // edge's source and target are node indices already.
  void addEdge(DocumentEdge&& edge, unsigned int line);
  // Takes back the edges given by name so far for whose ends' ids
  // drop(source, target) holds.
  void dropEdges(const std::function<bool(std::string_view, std::string_view)>& drop);
  // Checks the document and hands it the nodes' and edges' lines.
  void finish();

private:
  std::string_view endId(std::size_t end) const;
  void resolveEnds(const NodeIndex& index);

  GraphDocument& document;
  const std::string& fileName;
  std::vector<unsigned int> nodeLines;
  std::vector<unsigned int> edgeLines;
  // The ids of the ends of the edges given by name, source and target after
  // one another, and where each ends in it. Such an edge's ends are
  // unnamed until finish().
  std::string endIds;
  std::vector<std::size_t> endIdEnds;
};

} // namespace vmr::io::detail

#endif
