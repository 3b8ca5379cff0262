// What the readers and writers of every format share: checks on the raw text,
// numbers in and out, and the assembly of a checked document. Internal to
// velmor-io.
#ifndef VELMOR_IO_FORMATSUPPORT_H
#define VELMOR_IO_FORMATSUPPORT_H

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "FormatError.h"
#include "GraphDocument.h"

namespace vmr::io::detail {

// Readers refuse lists nested deeper than this rather than recurse without
// bound on hostile input.
constexpr unsigned int maxNesting = 512;

std::string readAll(std::istream& in);

// The text without a UTF-8 byte-order mark. Throws FormatError for a text
// that is empty or white space only, holds a NUL byte or is not UTF-8.
std::string_view checkedText(std::string_view text, const std::string& fileName);

// How often needle occurs in text, without overlaps.
std::size_t occurrences(std::string_view text, std::string_view needle);

// 1-based line of the byte at offset.
unsigned int lineAt(std::string_view text, std::size_t offset);

// lineAt for offsets that mostly grow, as a parser meets them: counts on
// from the last offset asked for, so that a whole file costs one pass.
class LineCounter {
public:
  explicit LineCounter(std::string_view text) : text(text) {}
  unsigned int lineAt(std::size_t offset);

private:
  std::string_view text;
  std::size_t counted = 0;
  unsigned int line = 1;
};

// The id or value for a message: quoted, control characters escaped, long
// texts shortened.
std::string quoted(std::string_view text);

// A whole decimal number: an optional sign, digits with at most one point
// (on either side), an optional exponent; also INF, INFINITY and NAN in any
// case. Integers are accepted.
std::optional<double> parseReal(std::string_view text);
// An optional sign and digits only.
bool isInteger(std::string_view text);
// true / false, yes / no, 1 / 0, in any case.
std::optional<bool> parseBoolean(std::string_view text);

// A finite value as a plain decimal with a point and the fewest digits that
// read back to the same double ("10.5", "2.0", "0.0000001"); an exponent only
// when the plain form would be unreasonably long.
std::string formatReal(double value);

// formatReal's text into buffer, which must hold 64 characters; returns its
// length.
std::size_t formatReal(double value, char* buffer);

// A writer's text gathered in a buffer of its own and handed to the stream
// in large pieces, since writers put millions of small ones. flush() at the
// end; the destructor does not.
class TextOutput {
public:
  explicit TextOutput(std::ostream& out);
  TextOutput(const TextOutput&) = delete;
  TextOutput& operator=(const TextOutput&) = delete;

  TextOutput& operator<<(std::string_view text) {
    if (text.size() > capacity - used) return putLarge(text);
    std::copy(text.begin(), text.end(), buffer.get() + used);
    used += text.size();
    return *this;
  }
  TextOutput& operator<<(char c) {
    if (used == capacity) flush();
    buffer[used++] = c;
    return *this;
  }
  TextOutput& operator<<(std::size_t value);
  // Room for n more characters (at most the buffer's 1 MiB), to be written
  // from the pointer returned; took(end) keeps what was written up to end.
  char* room(std::size_t n) {
    if (n > capacity - used) flush();
    return buffer.get() + used;
  }
  void took(const char* end) { used = std::size_t(end - buffer.get()); }
  // A finite value as formatReal writes it.
  void real(double value);
  void flush();

private:
  static constexpr std::size_t capacity = std::size_t(1) << 20;
  TextOutput& putLarge(std::string_view text);

  std::ostream& out;
  std::unique_ptr<char[]> buffer;
  std::size_t used = 0;
};

void appendUtf8(std::string& out, char32_t codePoint);
// The next code point of a valid UTF-8 text, advancing i.
char32_t nextCodePoint(std::string_view text, std::size_t& i);

// A parsed value of a format that nests (GML, JSON), with the line it starts
// on, before it is interpreted as nodes, edges and attributes. For a List,
// text is "[]" when it is an array.
struct SourceItem {
  std::string name;
  AttributeType type = AttributeType::String;
  std::string text;
  std::vector<SourceItem> items;
  unsigned int line = 0;
};

Attribute toAttribute(SourceItem&& item);

// The errors of a coordinate, weight or mark that does not read as one.
FormatError notANumber(const std::string& fileName, unsigned int line, const std::string& owner,
                       const std::string& name, const std::string& shownValue);
FormatError notABoolean(const std::string& fileName, unsigned int line, const std::string& owner,
                        const std::string& name, const std::string& shownValue);

// "edge \"a\" -> \"b\"", for messages about an edge.
std::string edgeOwner(std::string_view source, std::string_view target);

// The number held by a coordinate or weight item; throws FormatError naming
// the owner ("node \"a\"") and the item when it is not a number.
double numberOf(const SourceItem& item, const std::string& owner, const std::string& fileName);
bool booleanOf(const SourceItem& item, const std::string& owner, const std::string& fileName);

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
// Attribute lists as writers walk them.
const Attribute* findAttribute(const std::vector<Attribute>& attributes, std::string_view name);
bool isArray(const Attribute& list);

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

} // namespace vmr::io::detail

#endif
