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
#include <optional>
#include <string>
#include <vector>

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
};

/// Where a node's position stood in the file, for a writer of the same format
/// to put it back there: Usual is the format's own place (GML graphics
/// [ x y ], JSON x and y), Separate the node's own x and y keys (as networkx
/// and igraph write GML), Pair one pos key holding x and y (networkx's
/// layouts).
enum class PositionForm { Usual, Separate, Pair };

struct DocumentNode {
  /// The id as written. numericId: the file wrote it as a number (GML ids,
  /// JSON numbers), so that a writer can keep 3 and "3" apart.
  std::string id;
  bool numericId = false;
  std::optional<std::string> label;
  /// The node's centre, in the file's own units, y up: the reader of a format
  /// whose y grows down turns it around, and its writer turns it back.
  std::optional<double> x;
  std::optional<double> y;
  std::optional<bool> fixed;
  std::vector<Attribute> attributes;
  /// The position as the file wrote it (DOT "30,20!"), written back as it
  /// stands while the node stays at that point.
  std::string positionText;
  /// x, y and the label were read from yEd's graphics among the attributes
  /// (y negated, since yEd's y grows down); a GraphML writer puts them back
  /// there instead of writing keys of their own.
  bool yedGraphics = false;
  /// The id was a JSON array (networkx writes tuples so); id holds that array
  /// as compact JSON.
  bool listId = false;
  PositionForm positionForm = PositionForm::Usual;
};

struct DocumentEdge {
  /// The edge's own id where the format has one (GraphML id), else empty.
  std::string id;
  std::string source;
  std::string target;
  /// A GraphML edge's own directed mark; empty when it follows the graph.
  std::optional<bool> directed;
  std::optional<double> weight;
  /// The weight as seen from the source and from the target, when they
  /// differ (attributes source_weight and target_weight).
  std::optional<double> sourceWeight;
  std::optional<double> targetWeight;
  std::vector<Attribute> attributes;
};

/// A DOT subgraph or cluster: its attributes as written, the nodes and the
/// edges it holds (indices into GraphDocument::nodes and ::edges, in file
/// order, nested subgraphs' included; the ends of its edges are among its
/// nodes) and the subgraphs inside it. An anonymous one has an empty name.
struct DocumentSubgraph {
  std::string name;
  std::vector<Attribute> attributes;
  std::vector<std::size_t> nodes;
  std::vector<std::size_t> edges;
  std::vector<DocumentSubgraph> subgraphs;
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
  /// XML namespaces the GraphML file declared beyond GraphML's own (name
  /// "xmlns:y", value the URI), which its Markup attributes use.
  std::vector<Attribute> namespaces;
  std::vector<DocumentSubgraph> subgraphs;
  /// In file order; ids are unique, and every edge names two of them.
  std::vector<DocumentNode> nodes;
  std::vector<DocumentEdge> edges;
};

} // namespace vmr::io

#endif
