// A document as writers walk it: its attributes by name, and the edges
// they can write. Internal to velmor-io.
#ifndef VELMOR_IO_DOCUMENTWALK_H
#define VELMOR_IO_DOCUMENTWALK_H

#include <cstddef>
#include <string_view>
#include <vector>

#include "GraphDocument.h"

namespace vmr::io::detail {

// Attribute lists as writers walk them.
const Attribute* findAttribute(const std::vector<Attribute>& attributes, std::string_view name);
bool isArray(const Attribute& list);

// The text a node shows: its label, else a DOT HTML-like label's markup,
// which a format without such labels holds as text.
OptionalText labelText(const DocumentNode& n);

// Both ends of e are nodes of document.
bool joinsNodes(const GraphDocument& document, const DocumentEdge& e);

// The edges whose two ends are nodes of the document, the ones a writer can
// write, in document order: a walk over the document's edges that passes the
// others by, holding nothing of its own.
class EdgesBetweenNodes {
public:
  class Iterator {
  public:
    Iterator(const GraphDocument& document, std::size_t at) : document(&document), at(at) {
      skip();
    }
    const DocumentEdge* operator*() const { return &document->edges[at]; }
    Iterator& operator++() {
      ++at;
      skip();
      return *this;
    }
    bool operator==(const Iterator& o) const { return at == o.at; }

  private:
    void skip() {
      while (at < document->edges.size() && !joinsNodes(*document, document->edges[at]))
        ++at;
    }
    const GraphDocument* document;
    std::size_t at;
  };

  explicit EdgesBetweenNodes(const GraphDocument& document) : document(document) {}
  Iterator begin() const { return Iterator(document, 0); }
  Iterator end() const { return Iterator(document, document.edges.size()); }

private:
  const GraphDocument& document;
};

inline EdgesBetweenNodes edgesBetweenNodes(const GraphDocument& document) {
  return EdgesBetweenNodes(document);
}

// Two edges join the same ends (in either direction when undirected).
bool hasParallelEdges(const GraphDocument& document);

// The first node whose id has the text of an earlier node's id of another
// kind (JSON's 3 and "3"), which a format of text ids would make one node;
// SIZE_MAX when there is none.
std::size_t firstSharedTextId(const GraphDocument& document);

// Refuses, with std::invalid_argument naming format, a document in which
// firstSharedTextId finds a node.
void checkTextIdsApart(const GraphDocument& document, std::string_view format);

} // namespace vmr::io::detail

#endif
