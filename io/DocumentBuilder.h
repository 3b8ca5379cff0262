// The document as a reader assembles it, checked once all is in.
// Internal to velmor-io.
#ifndef VELMOR_IO_DOCUMENTBUILDER_H
#define VELMOR_IO_DOCUMENTBUILDER_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "GraphDocument.h"
#include "StringSequence.h"

namespace vmr::io::detail {

// What an id was written as, where the format tells them apart (JSON: 3,
// "3" and [3] are three nodes); other formats' ids are all Text.
enum class IdKind : std::uint8_t { Text, Number, List };

// The kind of n's id, as a format that tells them apart sees it.
IdKind idKind(const DocumentNode& n);

// A node's place in the document by its id. When every id is a small
// non-negative integer written plainly (as generators, networkx and GML
// write them) and of one kind, a table indexed by the id's value serves;
// other ids go through a hash map. Holds views of the ids: valid while the
// nodes are.
class NodeIndex {
public:
  static constexpr std::size_t none = SIZE_MAX;

  // typed: the ids' kinds tell them apart, as idKind says.
  NodeIndex(const std::vector<DocumentNode>& nodes, bool typed);
  // The index of the first node of that id and kind, or none.
  std::size_t find(std::string_view id, IdKind kind = IdKind::Text) const;
  // The first node whose id an earlier node already has, or none.
  std::size_t firstDuplicate() const { return duplicate; }

private:
  struct Key {
    std::string_view id;
    IdKind kind;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const {
      return std::hash<std::string_view>()(k.id) ^ std::size_t(k.kind);
    }
  };

  std::vector<std::size_t> byValue; // id's value -> index + 1, 0 for none
  IdKind tableKind = IdKind::Text;  // the kind of the ids in byValue
  std::unordered_map<Key, std::size_t, KeyHash> byName;
  std::size_t duplicate = none;
};

// What finish() does with an edge's end that no node has: refuses it, or
// adds a node of that id after the others (GraphML's readers do).
enum class MissingEnds { Refused, Added };

// Collects nodes and edges and checks, once all are in, what every format
// must hold: unique node ids, and edges between existing nodes (or nodes
// it adds). An edge may
// come before its ends: the ids of its ends are kept until finish() turns
// them into node indices. A reader that knows its nodes' indices as it
// reads an edge gives them instead.
class DocumentBuilder {
public:
  // typedIds: ids of different kinds are different ids (see IdKind).
  DocumentBuilder(GraphDocument& document, const std::string& fileName, bool typedIds = false);

  // Room for that many more, when the reader can tell beforehand: the
  // document's arrays then grow without copying what they hold.
  void expect(std::size_t nodes, std::size_t edges);
  void addNode(DocumentNode&& node, unsigned int line);
  // edge's own source and target are set by finish().
  void addEdge(std::string_view source, std::string_view target, DocumentEdge&& edge,
               unsigned int line, IdKind sourceKind = IdKind::Text,
               IdKind targetKind = IdKind::Text);
  // edge's source and target are node indices already.
  void addEdge(DocumentEdge&& edge, unsigned int line);
  // Checks the document and hands it the nodes' and edges' lines.
  void finish(MissingEnds missing = MissingEnds::Refused);

private:
  void resolveEnds(const NodeIndex& index, MissingEnds missing);
  // An id in a message: quoted, unless typed ids show it as its kind was
  // written.
  std::string shownId(std::string_view id, IdKind kind) const;

  GraphDocument& document;
  const std::string& fileName;
  bool typedIds;
  std::vector<unsigned int> nodeLines;
  std::vector<unsigned int> edgeLines;
  // The ids of the ends of the edges given by name, source and target after
  // one another. Such an edge's ends are unnamed until finish().
  StringSequence endIds;
  // With typed ids, each end's kind, as endIds lists the ends.
  std::vector<IdKind> endIdKinds;
};

} // namespace vmr::io::detail

#endif
