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

#include <optional>
#include <string>
#include <vector>

namespace vmr::io {

enum class AttributeType { Boolean, Integer, Real, String, List, Null };

/// One attribute as written: a scalar in text form (Boolean: "true" /
/// "false"; Integer and Real: decimal text; String: the decoded text), or a
/// List of nested attributes (a GML [ ... ] list, a JSON object; a JSON array
/// is a List whose value is "[]" and whose children have empty names). Null
/// is JSON's null.
struct Attribute {
  std::string name;
  std::string value;
  AttributeType type = AttributeType::String;
  std::vector<Attribute> children;
};

struct DocumentNode {
  /// The id as written. numericId: the file wrote it as a number (GML ids,
  /// JSON numbers), so that a writer can keep 3 and "3" apart.
  std::string id;
  bool numericId = false;
  std::optional<std::string> label;
  /// The node's centre, in the file's own units and orientation (DOT: points,
  /// y up; yEd: y down).
  std::optional<double> x;
  std::optional<double> y;
  std::optional<bool> fixed;
  std::vector<Attribute> attributes;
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
  /// In file order; ids are unique, and every edge names two of them.
  std::vector<DocumentNode> nodes;
  std::vector<DocumentEdge> edges;
};

} // namespace vmr::io

#endif
