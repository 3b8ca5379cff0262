/// \file
/// A graph as a file holds it, independent of the file's format.
///
/// Readers fill a GraphDocument from a file and writers write one back; the
/// graph store is built from it, and the positions of a layout are put back
/// into it (GraphConversion.h). Everything a reader does not interpret is kept
/// as an ordered list of attributes, so that a file read and written again in
/// the same format keeps what it held.
///
/// \code
///  std::ifstream in("g.gml");
///  vmr::io::GraphDocument doc = vmr::io::readDocument(in, vmr::io::Format::GML, "g.gml");
///  for (const vmr::io::DocumentNode& n : doc.nodes)
///    if (n.x && n.y) std::cout << n.id << " at " << *n.x << ", " << *n.y << '\n';
/// \endcode
#ifndef VELMOR_IO_GRAPHDOCUMENT_H
#define VELMOR_IO_GRAPHDOCUMENT_H

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "OptionalReal.h"
#include "OptionalText.h"

namespace vmr::io {

enum class AttributeType { Boolean, Integer, Real, String, List, Null, Markup };

/// One attribute as written: a scalar in text form (Boolean: "true" /
/// "false"; Integer and Real: decimal text; String: the decoded text), or a
/// List of nested attributes (a GML [ ... ] list, a JSON object; a JSON array
/// is a List whose value is "[]" and whose children have empty names). Null
/// is JSON's null. Markup is text in the file's own markup, kept as written:
/// the content of a GraphML `<data>` with elements (its children: the XML
/// attributes of the `<key>` it belongs to, "for" included), or a DOT HTML-like
/// string without its outer < > (no children). Other formats take it as a
/// string.
struct Attribute {
  std::string name;
  std::string value;
  AttributeType type = AttributeType::String;
  std::vector<Attribute> children;
  /// The element had no value of its own: this is the file's default for
  /// it (a GraphML key's `<default>`, in GraphDocument::keyDefaults), which
  /// a GraphML writer leaves to the key while the value stays the default.
  bool implied = false;
};

/// The fields of a node or an edge whose value is the file's default rather
/// than the element's own, as Attribute::implied says for an attribute.
enum ImpliedField : std::uint8_t {
  ImpliedX = 1,
  ImpliedY = 2,
  ImpliedLabel = 4,
  ImpliedFixed = 8,
  ImpliedWeight = 16,
  ImpliedSourceWeight = 32,
  ImpliedTargetWeight = 64
};

/// The attributes of one node or edge, in file order, with the interface of
/// a vector. Most elements of big files have none: an empty list costs one
/// pointer, the vector being made at the first attribute. Copies copy the
/// attributes.
class ElementAttributes {
public:
  using value_type = Attribute;
  using iterator = Attribute*;
  using const_iterator = const Attribute*;

  ElementAttributes() = default;
  ElementAttributes(std::initializer_list<Attribute> list)
      : list(list.size() == 0 ? nullptr : std::make_unique<std::vector<Attribute>>(list)) {}
  ElementAttributes(const ElementAttributes& o)
      : list(o.empty() ? nullptr : std::make_unique<std::vector<Attribute>>(*o.list)) {}
  ElementAttributes(ElementAttributes&&) noexcept = default;
  ElementAttributes& operator=(const ElementAttributes& o) {
    if (this != &o) list = o.empty() ? nullptr : std::make_unique<std::vector<Attribute>>(*o.list);
    return *this;
  }
  ElementAttributes& operator=(ElementAttributes&&) noexcept = default;

  /// The list as a vector, for code that takes one; valid until the list
  /// changes.
  operator const std::vector<Attribute>&() const { return list ? *list : none(); }

  bool empty() const { return !list || list->empty(); }
  std::size_t size() const { return list ? list->size() : 0; }
  Attribute* begin() { return list ? list->data() : nullptr; }
  Attribute* end() { return list ? list->data() + list->size() : nullptr; }
  const Attribute* begin() const { return list ? list->data() : nullptr; }
  const Attribute* end() const { return list ? list->data() + list->size() : nullptr; }
  Attribute& operator[](std::size_t i) { return (*list)[i]; }
  const Attribute& operator[](std::size_t i) const { return (*list)[i]; }
  Attribute& front() { return list->front(); }
  Attribute& back() { return list->back(); }

  void push_back(const Attribute& a) { made().push_back(a); }
  void push_back(Attribute&& a) { made().push_back(std::move(a)); }
  template <class... Args> Attribute& emplace_back(Args&&... args) {
    return made().emplace_back(std::forward<Args>(args)...);
  }
  void clear() { list.reset(); }
  /// Removes the attributes for which remove is true; returns how many.
  template <class Predicate> std::size_t eraseIf(Predicate remove) {
    return list ? std::erase_if(*list, remove) : 0;
  }

private:
  static const std::vector<Attribute>& none() {
    static const std::vector<Attribute> empty;
    return empty;
  }
  std::vector<Attribute>& made() {
    if (!list) list = std::make_unique<std::vector<Attribute>>();
    return *list;
  }

  std::unique_ptr<std::vector<Attribute>> list;
};

/// Where a node's position stood in the file, for a writer of the same format
/// to put it back there: Usual is the format's own place (GML graphics
/// [ x y ] with the node's own x and y beside it, which igraph's reader
/// alone finds; JSON x and y), Graphics GML's graphics alone (as yEd writes
/// it), Separate the node's own x and y keys (as networkx and igraph write
/// GML), Pair one pos key holding x and y (networkx's layouts).
enum class PositionForm : std::uint8_t { Usual, Separate, Pair, Graphics };

struct DocumentNode {
  /// The id as written. numericId: the file wrote it as a number (GML ids,
  /// JSON numbers), so that a writer can keep 3 and "3" apart.
  std::string id;
  bool numericId = false;
  OptionalText label;
  /// The node's centre, in the file's own units, y up: the reader of a format
  /// whose y grows down turns it around, and its writer turns it back.
  OptionalReal x;
  OptionalReal y;
  std::optional<bool> fixed;
  ElementAttributes attributes;
  /// The position as the file wrote it (DOT "30,20!"), written back as it
  /// stands while the node stays at that point.
  OptionalText positionText;
  /// x, y and the label were read from yEd's graphics among the attributes
  /// (y negated, since yEd's y grows down); a GraphML writer puts them back
  /// there instead of writing keys of their own.
  bool yedGraphics = false;
  /// The id was a JSON array (networkx writes tuples so); id holds that array
  /// as compact JSON.
  bool listId = false;
  PositionForm positionForm = PositionForm::Usual;
  /// The type the file gave the label, for a writer that can say it: a
  /// number (GML, JSON, a typed GraphML key) or a boolean (GraphML).
  AttributeType labelType = AttributeType::String;
  /// The ImpliedField bits of the fields that hold the file's default.
  std::uint8_t impliedFields = 0;
};

/// An edge names its ends by their index in GraphDocument::nodes. A big
/// file holds millions: the small fields stand together, leaving no padding
/// between them.
struct DocumentEdge {
  /// The edge's own id where the format has one (GraphML id, DOT key).
  OptionalText id;
  std::uint32_t source = 0;
  std::uint32_t target = 0;
  /// A GraphML edge's own directed mark; absent when it follows the graph.
  std::optional<bool> directed;
  /// How the file wrote the weight, for a writer of the same format: as an
  /// integer (2, not 2.0), and under the name value (GML, JSON), as Gephi
  /// and d3 do.
  bool integerWeight = false;
  bool weightAsValue = false;
  /// The ImpliedField bits of the fields that hold the file's default.
  std::uint8_t impliedFields = 0;
  OptionalReal weight;
  /// The weight as seen from the source and from the target, when they
  /// differ (attributes source_weight and target_weight).
  OptionalReal sourceWeight;
  OptionalReal targetWeight;
  ElementAttributes attributes;
};

/// A DOT subgraph or cluster, or a GraphML graph nested in a node (a yEd
/// group): its attributes as written, the nodes and the edges it holds
/// (indices into GraphDocument::nodes and GraphDocument::edges, in file
/// order, nested subgraphs' included; a DOT subgraph's edges have their ends
/// among its nodes) and the subgraphs inside it. An anonymous one has an
/// empty name.
struct DocumentSubgraph {
  std::string name;
  std::vector<Attribute> attributes;
  std::vector<std::size_t> nodes;
  std::vector<std::size_t> edges;
  std::vector<DocumentSubgraph> subgraphs;
  /// The node a GraphML nested graph belongs to; none for DOT's.
  std::optional<std::size_t> groupNode;
};

/// How the JSON writer lays out the file: networkx node-link with "links" or
/// with "edges", or Cytoscape.js "elements". The JSON reader records what it
/// read; other readers leave the default.
enum class JsonStyle { NodeLinkLinks, NodeLinkEdges, Cytoscape };

struct GraphDocument {
  bool directed = false;
  /// The file declared a multigraph (GML and JSON node-link "multigraph");
  /// writers declare one also whenever two edges join the same nodes.
  bool multigraph = false;
  /// The graph's name or id where the format has one (DOT, GraphML).
  std::string name;
  JsonStyle jsonStyle = JsonStyle::NodeLinkLinks;
  std::vector<Attribute> graphAttributes;
  /// The defaults a GraphML file's keys declare, for a GraphML writer to
  /// declare again: name the key's name, value and type its default's,
  /// children one attribute "for" naming the elements it is for (as the
  /// key's for, "all" included). Elements without a value of their own hold
  /// the default as an implied one.
  std::vector<Attribute> keyDefaults;
  /// XML namespaces the GraphML file declared beyond GraphML's own (name
  /// "xmlns:y", value the URI), which its Markup attributes use.
  std::vector<Attribute> namespaces;
  std::vector<DocumentSubgraph> subgraphs;
  /// How many edges give a weight that is not a number ("A", false), as
  /// networkx and igraph read without a word: such a weight is kept among
  /// the edge's attributes as written, and the edge weighs 1.
  std::size_t weightsNotNumbers = 0;
  /// How many GraphML hyperedges the file holds, which are left out: a
  /// document's edges join two ends.
  std::size_t hyperedgesLeftOut = 0;
  /// In file order; ids are unique, and every edge's ends are indices into
  /// nodes.
  std::vector<DocumentNode> nodes;
  std::vector<DocumentEdge> edges;
  /// The line of the file each node and each edge starts on, by index, for
  /// messages about them; a document made in memory has none, and 0 is a
  /// line not known. lineOf() reads them.
  std::vector<unsigned int> nodeLines;
  std::vector<unsigned int> edgeLines;
};

/// The line of lines[index], or 0 when it is not known.
inline unsigned int lineOf(const std::vector<unsigned int>& lines, std::size_t index) {
  return index < lines.size() ? lines[index] : 0;
}

} // namespace vmr::io

#endif
