/*
 * Writes a GraphDocument as GML through GmlWriter. Its write method first goes over the nodes to
 * settle three flags: whether ids are replaced by places, whether the nodes' own labels can serve,
 * and whether kept names can. writeNode and writeEdge rely on these. The graph's own keys, the
 * nodes and the edges follow in that order. Quoted strings pass through writeString, which counts
 * the characters it replaces, and write turns that count into the returned warning.
 */
#include "GmlFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

#include "DocumentWalk.h"
#include "GmlKeys.h"
#include "NumberText.h"
#include "SourceText.h"
#include "TextOutput.h"
#include "Utf8.h"

namespace vmr::io {
namespace {

using detail::isGmlKeyChar;
// An array id (compact JSON, as the JSON reader keeps it) as Python writes a
// tuple, "(0, 1)": networkx's literal_destringizer reads the label back as
// the tuple node it was.
std::string tupleText(std::string_view json) {
  std::string out;
  // Nested arrays need a count each: [[0],1] becomes ((0,), 1), where the inner array has counted
  // no comma and gets one, while the outer has counted one. An empty array gives (), which is
  // recognised by the bracket right before its end, so the JSON must hold no blanks there.
  std::vector<std::size_t> commas; // of each open array
  for (std::size_t i = 0; i < json.size(); ++i) {
    const char c = json[i];
    if (c == '"') {
      // Copies a string whole, so that brackets, commas and words such as true inside it stay as
      // they are. A backslash takes the next character with it, so an escaped quote does not end
      // the string.
      const std::size_t start = i++;
      while (i < json.size() && json[i] != '"')
        i += json[i] == '\\' ? 2 : 1;
      out.append(json.substr(start, i + 1 - start));
    } else if (c == '[') {
      commas.push_back(0);
      out += '(';
    } else if (c == ']' && !commas.empty()) {
      // A tuple of one element keeps its comma.
      if (commas.back() == 0 && json[i - 1] != '[') out += ',';
      commas.pop_back();
      out += ')';
    } else if (c == ',') {
      if (!commas.empty()) ++commas.back();
      out += ", ";
    } else if (json.compare(i, 4, "true") == 0) {
      out += "True";
      i += 3;
    } else if (json.compare(i, 5, "false") == 0) {
      out += "False";
      i += 4;
    } else if (json.compare(i, 4, "null") == 0) {
      out += "None";
      i += 3;
    } else {
      out += c;
    }
  }
  return out;
}

class GmlWriter {
public:
  GmlWriter(std::ostream& stream, const GraphDocument& document)
      : out(stream), document(document) {}

  std::vector<std::string> write() {
    // The order of these three matters: nameOf, which the other two use, reads renumbered, and
    // keptNames is worked out only when ownLabels is false. A single id that is no canonical
    // integer renumbers all the nodes.
    renumbered = !std::all_of(document.nodes.begin(), document.nodes.end(),
                              [](const DocumentNode& n) { return isCanonicalInteger(n.id); }) ||
                 detail::firstSharedTextId(document) != SIZE_MAX;
    // A node without a label counts with its name, so a node a labelled b clashes with an
    // unlabelled node b. Both are then labelled by name, and a keeps b as display_label.
    ownLabels = areUnique([&](const DocumentNode& n) {
      const OptionalText label = detail::labelText(n);
      return label ? *label : nameOf(n);
    });
    keptNames = !ownLabels && areUnique([&](const DocumentNode& n) { return keptName(n); });
    out << "graph [\n";
    if (document.directed) out << "  directed 1\n";
    // Parallel edges call for the key even when the document does not set it, since networkx's
    // reader refuses a repeated edge in a graph that is not a multigraph.
    if (document.multigraph || detail::hasParallelEdges(document)) out << "  multigraph 1\n";
    for (const Attribute& a : document.graphAttributes)
      if (a.name != "directed" && a.name != "multigraph") writeAttribute(a, 1);
    for (const DocumentNode& n : document.nodes)
      writeNode(n);
    for (const DocumentEdge* e : detail::edgesBetweenNodes(document))
      writeEdge(*e);
    out << "]\n";
    out.flush();
    if (replaced == 0) return {};
    return {detail::replacedWarning("GML's readers cannot hold control characters or noncharacters",
                                    replaced)};
  }

private:
  static constexpr std::size_t longestKey = 128;
  static constexpr unsigned int deepestIndent = 32;

  TextOutput out;
  const GraphDocument& document;
  bool renumbered = false;
  // Each node's label is its own, else its name; when two would be the
  // same, every node's is its name.
  bool ownLabels = true;
  // Every node's name is the one a name attribute keeps, where it has one
  // (a node renumbered by an earlier writing), those being unique too.
  bool keptNames = false;
  std::size_t replaced = 0;

  // A character that networkx, reading a character reference the HTML way,
  // would turn into another or drop: a control character but tab, line
  // feed and carriage return, and a noncharacter.
  static bool unreadable(char32_t c) {
    // The last test finds the final two code points of every plane: 0x1FFFF & 0xFFFE is 0xFFFE.
    // The range up to U+009F matters because HTML reads &#128; as the euro sign.
    return (c < 0x20 && c != '\t' && c != '\n' && c != '\r') || (c >= 0x7F && c <= 0x9F) ||
           (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE;
  }

  static bool isCanonicalInteger(const std::string& id) {
    // Numbers of up to 18 characters fit in a signed 64-bit integer. The tests below refuse 007,
    // -0 and +7, so an id that a reader turns into a number still has the same text when printed.
    if (id.empty() || id.size() > 18) return false;
    const std::size_t digits = id[0] == '-' ? 1 : 0;
    if (digits == id.size() || id == "-0") return false;
    if (id[digits] == '0' && id.size() > digits + 1) return false;
    return std::all_of(id.begin() + digits, id.end(), [](char c) { return c >= '0' && c <= '9'; });
  }

  // The node's name: its id as the file had it.
  std::string nameOf(const DocumentNode& n) const {
    return renumbered && n.listId ? tupleText(n.id) : n.id;
  }

  std::string keptName(const DocumentNode& n) const {
    const Attribute* name = detail::findAttribute(n.attributes, "name");
    return name != nullptr && name->type != AttributeType::List ? name->value : nameOf(n);
  }

  template <typename Text> bool areUnique(Text text) const {
    std::unordered_set<std::string> seen;
    seen.reserve(document.nodes.size());
    return std::all_of(document.nodes.begin(), document.nodes.end(),
                       [&](const DocumentNode& n) { return seen.insert(text(n)).second; });
  }

  // The node's id as written: its own, or its place when renumbered.
  void writeId(const char* key, std::uint32_t node) {
    out << key;
    // node is a place in document.nodes, the same number writeNode gives as id, so the ends of an
    // edge match their nodes.
    if (renumbered)
      out << std::size_t(node);
    else
      out << document.nodes[node].id;
    out << '\n';
  }

  // Stricter than isGmlKeyStart: a name that begins with an underscore is refused, though
  // GmlParser takes such keys. writeAttribute leaves out what is refused here.
  static bool isWritableKey(const std::string& name) {
    return !name.empty() && name.size() <= longestKey &&
           ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z')) &&
           std::all_of(name.begin(), name.end(), isGmlKeyChar);
  }

  void indent(unsigned int depth) {
    static const std::string spaces(2 * deepestIndent, ' ');
    out << std::string_view(spaces).substr(0, 2 * std::min(depth, deepestIndent));
  }

  void writeReal(const std::string& key, double value, unsigned int depth) {
    indent(depth);
    out << key << ' ';
    if (std::isnan(value))
      out << "NAN";
    else if (std::isinf(value))
      out << (value < 0 ? "-INF" : "+INF");
    else
      out.real(value);
    out << '\n';
  }

  // On one line however long: networkx's reader refuses a string continued
  // with a backslash, and igraph's keeps the backslash and the line end.
  void writeString(const std::string& key, std::string_view value, unsigned int depth) {
    indent(depth);
    out << key << " \"";
    // Start of the text not written yet, so that ordinary characters go out in whole runs. For a&b
    // the run a is written at the ampersand, then &amp;, and b after the loop. A line feed becomes
    // &#10; and a backslash &#92;, which GmlParser decodes without taking it for an escape.
    std::size_t plain = 0;
    for (std::size_t i = 0; i < value.size();) {
      const std::size_t at = i;
      char32_t c = detail::nextCodePoint(value, i);
      if (c >= 0x20 && c < 0x7F && c != '"' && c != '&' && c != '\\') continue;
      out << value.substr(plain, at - plain);
      plain = i;
      if (unreadable(c)) {
        c = 0xFFFD;
        ++replaced;
      }
      if (c == '"')
        out << "&quot;";
      else if (c == '&')
        out << "&amp;";
      else
        out << "&#" << std::size_t(c) << ';';
    }
    out << value.substr(plain) << "\"\n";
  }

  void writeScalar(const std::string& key, const Attribute& a, unsigned int depth) {
    switch (a.type) {
    case AttributeType::Boolean:
      indent(depth);
      out << key << (a.value == "true" ? " 1\n" : " 0\n");
      return;
    case AttributeType::Integer:
      // To the digit, whatever its size: networkx's reader takes any
      // integer exactly, igraph's as a real.
      if (detail::isInteger(a.value)) {
        indent(depth);
        out << key << ' ' << a.value << '\n';
      } else {
        writeString(key, a.value, depth);
      }
      return;
    case AttributeType::Real:
      if (const std::optional<double> v = detail::parseReal(a.value))
        writeReal(key, *v, depth);
      else
        writeString(key, a.value, depth);
      return;
    case AttributeType::String:
    case AttributeType::Markup:
      writeString(key, a.value, depth);
      return;
    // Nothing is written. writeAttribute handles lists itself, but a null inside an array gets
    // here, so [1, null, 2] gives two entries.
    case AttributeType::List:
    case AttributeType::Null:
      return;
    }
  }

  void writeAttribute(const Attribute& a, unsigned int depth) {
    if (!isWritableKey(a.name)) return;
    if (a.type == AttributeType::Null) return;
    if (a.type != AttributeType::List) {
      writeScalar(a.name, a, depth);
    } else if (detail::isArray(a)) {
      // An array is written the way GML writes arrays: the key repeated.
      for (const Attribute& element : a.children)
        if (element.type == AttributeType::List)
          writeList(a.name, element.children, {}, depth);
        else
          writeScalar(a.name, element, depth);
    } else {
      writeList(a.name, a.children, {}, depth);
    }
  }

  // A list whose entries are first, then children.
  void writeList(const std::string& key, const std::vector<Attribute>& children,
                 const std::vector<std::pair<std::string, double>>& first, unsigned int depth) {
    if (depth > detail::maxNesting) return;
    indent(depth);
    out << key << " [\n";
    for (const auto& [name, value] : first)
      writeReal(name, value, depth + 1);
    for (const Attribute& child : children)
      writeAttribute(child, depth + 1);
    indent(depth);
    out << "]\n";
  }

  void writeNode(const DocumentNode& n) {
    out << "  node [\n";
    if (renumbered)
      out << "    id " << std::size_t(&n - document.nodes.data()) << '\n';
    else
      out << "    id " << n.id << '\n';
    const OptionalText label = detail::labelText(n);
    // The number in id replaces the original id and the label says something else, so the id goes
    // out as name: a first node a labelled Alice becomes id 0, label Alice, name a.
    const bool keepName = renumbered && ownLabels && label && *label != n.id &&
                          detail::findAttribute(n.attributes, "name") == nullptr;
    // When labels repeat, names take their place: nodes a and b, both labelled X, get the labels a
    // and b with X as display_label, which readNode turns back into the label X and the names a
    // and b.
    writeString("label", label && ownLabels ? *label : keptNames ? keptName(n) : nameOf(n), 2);
    if (label && !ownLabels) writeString(detail::gmlDisplayLabel, *label, 2);
    if (keepName) writeString("name", n.id, 2);

    const Attribute* graphics = detail::findAttribute(n.attributes, "graphics");
    if (graphics != nullptr && graphics->type != AttributeType::List) graphics = nullptr;
    std::vector<std::pair<std::string, double>> position;
    if (n.x) position.emplace_back(n.positionForm == PositionForm::Pair ? "pos" : "x", *n.x);
    if (n.y) position.emplace_back(n.positionForm == PositionForm::Pair ? "pos" : "y", *n.y);
    if (n.positionForm != PositionForm::Usual) {
      for (const auto& [key, value] : position)
        writeReal(key, value, 2);
      // Emptied so that the loop below still writes a graphics attribute. If position has entries
      // there, a graphics list is already out, merged with them.
      position.clear();
    } else if (!position.empty()) {
      writeList("graphics", graphics != nullptr ? graphics->children : std::vector<Attribute>{},
                position, 2);
    }
    if (n.fixed) out << (*n.fixed ? "    fixed 1\n" : "    fixed 0\n");
    for (const Attribute& a : n.attributes) {
      if (&a == graphics && !position.empty()) continue;
      // id and label are out by now. name is left out only under keptNames, where the label is
      // taken from it if it is a scalar, and display_label only when the node has a label.
      if (a.name == "id" || a.name == "label" || (a.name == "name" && keptNames) ||
          (a.name == detail::gmlDisplayLabel && label) || (a.name == "fixed" && n.fixed))
        continue;
      writeAttribute(a, 2);
    }
    out << "  ]\n";
  }

  void writeEdge(const DocumentEdge& e) {
    out << "  edge [\n";
    if (e.id) writeString("id", *e.id, 2);
    writeId("    source ", e.source);
    writeId("    target ", e.target);
    if (e.weight) writeReal("weight", *e.weight, 2);
    if (e.sourceWeight) writeReal("source_weight", *e.sourceWeight, 2);
    if (e.targetWeight) writeReal("target_weight", *e.targetWeight, 2);
    // An attribute gives way to the field of the same name only when that field is set. source and
    // target always give way, because writeId has written them.
    for (const Attribute& a : e.attributes) {
      if (a.name == "source" || a.name == "target" || (a.name == "id" && e.id) ||
          (a.name == "weight" && e.weight) || (a.name == "source_weight" && e.sourceWeight) ||
          (a.name == "target_weight" && e.targetWeight))
        continue;
      writeAttribute(a, 2);
    }
    out << "  ]\n";
  }
};

} // namespace

std::vector<std::string> writeGml(std::ostream& out, const GraphDocument& document) {
  return GmlWriter(out, document).write();
}

} // namespace vmr::io
