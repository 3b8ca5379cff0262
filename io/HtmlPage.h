/// \file
/// The interactive page of a drawing: one HTML file, whole in itself, that a
/// browser opens offline and draws with WebGL, to pan, zoom, search a node
/// by id or label and see its attributes, turn the fixed nodes and the
/// report's marks on and off, and read the report beside the drawing.
///
/// The page's script and its libraries are bundled into the library when it
/// is built; the drawing travels as base64 arrays of little-endian numbers
/// (positions as 32-bit floats, edges as pairs of 32-bit node indices), and
/// the nodes' texts as JSON the page reads only when a node is looked at.
///
/// \code
///  vmr::io::Drawing d;
///  d.positions = {{0, 0}, {1, 0}, {0, 1}};
///  d.edges = {{0, 1}, {1, 2}, {2, 0}};
///  std::ofstream out("triangle.html", std::ios::binary);
///  vmr::io::writeHtmlPage(out, d, {.title = "triangle"});
/// \endcode
#ifndef VELMOR_IO_HTMLPAGE_H
#define VELMOR_IO_HTMLPAGE_H

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Picture.h"

namespace vmr::io {

/// One attribute of the nodes, which the page shows for the node looked at.
struct NodeAttributeColumn {
  std::string name;
  /// One per node; none where the node has no such attribute.
  std::vector<std::optional<std::string>> values;
};

/// The columns of the nodes' attributes, built a value at a time: a column
/// per name, in the order the names are first met.
class NodeAttributeTable {
public:
  explicit NodeAttributeTable(std::size_t nodes) : nodes(nodes) {}
  /// Node's value of the attribute name.
  void set(std::size_t node, const std::string& name, std::string value);
  std::vector<NodeAttributeColumn> columns() && { return std::move(table); }

private:
  std::size_t nodes;
  std::vector<NodeAttributeColumn> table;
  std::unordered_map<std::string, std::size_t> columnOf;
};

/// What the page shows besides the drawing.
struct PageOptions {
  /// The page's title.
  std::string title;
  /// The report on the drawing as a JSON document, shown field by field
  /// beside the drawing; empty: none.
  std::string report;
  /// The nodes' attributes.
  std::vector<NodeAttributeColumn> attributes;
};

/// Writes the page of drawing to out: its positions, edges, fixed marks,
/// ids, labels and the report's marks (Drawing::marks, each a layer); nodes
/// whose coordinates are not finite are not drawn.
/// \throws std::runtime_error when the stream refuses the bytes.
/// \complexity O(N + E).
void writeHtmlPage(std::ostream& out, const Drawing& drawing, const PageOptions& options);

} // namespace vmr::io

#endif
