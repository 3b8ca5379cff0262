#include "io/GraphmlFormat.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <map>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <pugixml.hpp>

#include "io/FormatSupport.h"

namespace vmr::io {
namespace {

// The element's name without its namespace prefix.
std::string_view localName(const pugi::xml_node& n) {
  std::string_view name = n.name();
  const std::size_t colon = name.rfind(':');
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

std::string_view trimmed(std::string_view text) {
  const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!text.empty() && space(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && space(text.back()))
    text.remove_suffix(1);
  return text;
}

// All character data of an element, CDATA sections included, into text.
void textOf(const pugi::xml_node& n, std::string& text) {
  text.clear();
  for (const pugi::xml_node& c : n.children())
    if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) text += c.value();
}

std::string textOf(const pugi::xml_node& n) {
  std::string text;
  textOf(n, text);
  return text;
}

bool hasElementChildren(const pugi::xml_node& n) {
  for (const pugi::xml_node& c : n.children())
    if (c.type() == pugi::node_element) return true;
  return false;
}

// A descendant element of that local name, searched breadth-first only as
// deep as yEd nests its graphics.
pugi::xml_node findDescendant(const pugi::xml_node& n, std::string_view name,
                              unsigned int depth = 3) {
  for (const pugi::xml_node& c : n.children())
    if (c.type() == pugi::node_element && localName(c) == name) return c;
  if (depth > 1)
    for (const pugi::xml_node& c : n.children())
      if (c.type() == pugi::node_element)
        if (pugi::xml_node found = findDescendant(c, name, depth - 1)) return found;
  return {};
}

struct Key {
  std::string name;
  AttributeType type = AttributeType::String;
  std::string domain = "all";
  std::optional<std::string> defaultValue;

  bool appliesTo(std::string_view element) const { return domain == "all" || domain == element; }
};

AttributeType typeOfKey(std::string_view attrType) {
  if (attrType == "boolean") return AttributeType::Boolean;
  if (attrType == "int" || attrType == "long") return AttributeType::Integer;
  if (attrType == "float" || attrType == "double") return AttributeType::Real;
  return AttributeType::String;
}

// A value of a typed key; text that does not fit the type is kept as a string.
Attribute typedAttribute(const Key& key, const std::string& text) {
  const std::string_view t = trimmed(text);
  switch (key.type) {
  case AttributeType::Boolean:
    if (std::optional<bool> b = detail::parseBoolean(t))
      return {key.name, *b ? "true" : "false", AttributeType::Boolean, {}};
    break;
  case AttributeType::Integer:
    if (detail::isInteger(t)) return {key.name, std::string(t), AttributeType::Integer, {}};
    break;
  case AttributeType::Real:
    if (detail::parseReal(t)) return {key.name, std::string(t), AttributeType::Real, {}};
    break;
  default:
    break;
  }
  return {key.name, text, AttributeType::String, {}};
}

// One <data> (or a key's default) of an element, before it is interpreted.
struct DataValue {
  const Key* key;
  std::string text;
  pugi::xml_node element; // null for a default
};

class GraphmlReader {
public:
  GraphmlReader(std::string_view text, const std::string& fileName, GraphDocument& document)
      : text(text), fileName(fileName), document(document), builder(document, fileName),
        lines(text) {}

  void read() {
    pugi::xml_document xml;
    const pugi::xml_parse_result result =
        xml.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result)
      throw FormatError(fileName, detail::lineAt(text, static_cast<std::size_t>(result.offset)),
                        std::string("XML error: ") + result.description());
    const pugi::xml_node root = xml.document_element();
    if (localName(root) != "graphml")
      fail(root, "not a GraphML file: the root element is <" + std::string(root.name()) + ">");
    readKeys(root);
    pugi::xml_node graph;
    for (const pugi::xml_node& c : root.children())
      if (c.type() == pugi::node_element && localName(c) == "graph") {
        graph = c;
        break;
      }
    if (!graph) fail(root, "no <graph> element");
    readGraph(graph);
    builder.finish();
  }

private:
  std::string_view text;
  const std::string& fileName;
  GraphDocument& document;
  detail::DocumentBuilder builder;
  mutable detail::LineCounter lines;
  std::deque<Key> keyList; // in declaration order; a deque keeps the pointers valid
  std::unordered_map<std::string, Key*> keys;
  // Nodes of graphs nested inside nodes: skipped, with the edges that meet them.
  std::unordered_set<std::string> nestedNodes;
  // Some key has a default value.
  bool withDefaults = false;
  std::vector<DataValue> values;
  std::vector<const Key*> given;

  unsigned int lineOf(const pugi::xml_node& n) const {
    const std::ptrdiff_t offset = n.offset_debug();
    return offset < 0 ? 0 : lines.lineAt(static_cast<std::size_t>(offset));
  }

  [[noreturn]] void fail(const pugi::xml_node& n, const std::string& message) const {
    throw FormatError(fileName, lineOf(n), message);
  }

  void readKeys(const pugi::xml_node& root) {
    for (const pugi::xml_node& k : root.children()) {
      if (k.type() != pugi::node_element || localName(k) != "key") continue;
      const char* id = k.attribute("id").value();
      if (*id == '\0') fail(k, "key without id");
      Key key;
      key.name = k.attribute("attr.name") ? k.attribute("attr.name").value() : id;
      key.type = typeOfKey(k.attribute("attr.type").value());
      if (k.attribute("for")) key.domain = k.attribute("for").value();
      for (const pugi::xml_node& d : k.children())
        if (d.type() == pugi::node_element && localName(d) == "default")
          key.defaultValue = textOf(d);
      withDefaults = withDefaults || key.defaultValue.has_value();
      if (const auto at = keys.find(id); at != keys.end()) {
        *at->second = std::move(key);
      } else {
        keyList.push_back(std::move(key));
        keys.emplace(id, &keyList.back());
      }
    }
  }

  // The element's data, then the defaults of the keys it has no data for,
  // in the order the keys were declared.
  // Valid until the next call: the buffers are reused from element to
  // element, which otherwise would allocate them for each.
  const std::vector<DataValue>& dataOf(const pugi::xml_node& n, std::string_view element) {
    values.clear();
    given.clear();
    std::size_t count = 0;
    for (const pugi::xml_node& d : n.children()) {
      if (d.type() != pugi::node_element || localName(d) != "data") continue;
      const std::string id = d.attribute("key").value();
      auto at = keys.find(id);
      if (at == keys.end()) {
        // Undeclared: kept under its key id, as text.
        keyList.push_back(Key{id, AttributeType::String, "all", std::nullopt});
        at = keys.emplace(id, &keyList.back()).first;
      }
      given.push_back(at->second);
      if (values.size() == count) values.emplace_back();
      DataValue& v = values[count++];
      v.key = at->second;
      textOf(d, v.text);
      v.element = d;
    }
    values.resize(count);
    if (!withDefaults) return values;
    for (const Key& key : keyList)
      if (key.defaultValue && key.appliesTo(element) &&
          std::find(given.begin(), given.end(), &key) == given.end())
        values.push_back({&key, *key.defaultValue, {}});
    return values;
  }

  unsigned int lineOf(const DataValue& v, const pugi::xml_node& owner) const {
    return lineOf(v.element ? v.element : owner);
  }

  void readGraph(const pugi::xml_node& graph) {
    document.name = graph.attribute("id").value();
    document.directed = std::strcmp(graph.attribute("edgedefault").value(), "directed") == 0;
    for (const DataValue& v : dataOf(graph, "graph"))
      if (!v.element || !hasElementChildren(v.element))
        document.graphAttributes.push_back(typedAttribute(*v.key, v.text));

    collectNested(graph);
    std::size_t nodes = 0, edges = 0;
    for (const pugi::xml_node& n : graph.children()) {
      nodes += n.type() == pugi::node_element && localName(n) == "node";
      edges += n.type() == pugi::node_element && localName(n) == "edge";
    }
    builder.expect(nodes, edges);
    for (const pugi::xml_node& n : graph.children()) {
      if (n.type() != pugi::node_element) continue;
      if (localName(n) == "node")
        readNode(n);
      else if (localName(n) == "edge")
        readEdge(n);
    }
  }

  // The graphs inside the nodes of graph, at any depth; with a stack of its
  // own, since nesting in a file has no bound.
  void collectNested(const pugi::xml_node& graph) {
    std::vector<pugi::xml_node> inside;
    const auto pushGraphsOf = [&](const pugi::xml_node& node) {
      for (const pugi::xml_node& inner : node.children())
        if (inner.type() == pugi::node_element && localName(inner) == "graph")
          inside.push_back(inner);
    };
    for (const pugi::xml_node& n : graph.children())
      if (n.type() == pugi::node_element && localName(n) == "node") pushGraphsOf(n);
    while (!inside.empty()) {
      const pugi::xml_node g = inside.back();
      inside.pop_back();
      for (const pugi::xml_node& n : g.children())
        if (n.type() == pugi::node_element && localName(n) == "node") {
          nestedNodes.insert(n.attribute("id").value());
          pushGraphsOf(n);
        }
    }
  }

  // ownerName() names the element for a message, made only for one.
  template <typename OwnerName>
  double coordinate(const DataValue& v, const pugi::xml_node& owner, OwnerName ownerName) const {
    if (std::optional<double> value = detail::parseReal(trimmed(v.text))) return *value;
    throw detail::notANumber(fileName, lineOf(v, owner), ownerName(), v.key->name,
                             detail::quoted(v.text));
  }

  // yEd's node graphics: the upper-left corner and the size of the shape.
  void readYedGraphics(const pugi::xml_node& data, DocumentNode& node, std::optional<double>& x,
                       std::optional<double>& y, const std::string& owner) const {
    const pugi::xml_node geometry = findDescendant(data, "Geometry");
    if (geometry) {
      const auto number = [&](const char* name) -> double {
        const pugi::xml_attribute a = geometry.attribute(name);
        if (!a) return 0;
        if (std::optional<double> value = detail::parseReal(trimmed(a.value()))) return *value;
        throw detail::notANumber(fileName, lineOf(geometry), owner, name,
                                 detail::quoted(a.value()));
      };
      if (geometry.attribute("x") && geometry.attribute("y")) {
        x = number("x") + number("width") / 2;
        y = number("y") + number("height") / 2;
      }
    }
    const pugi::xml_node label = findDescendant(data, "NodeLabel");
    if (label && !node.label) node.label = textOf(label);
  }

  void readNode(const pugi::xml_node& n) {
    DocumentNode node;
    if (!n.attribute("id")) fail(n, "node without id");
    node.id = n.attribute("id").value();
    const auto owner = [&] { return "node " + detail::quoted(node.id); };
    std::optional<double> xpos, ypos, yedX, yedY;
    for (const DataValue& v : dataOf(n, "node")) {
      if (v.element && hasElementChildren(v.element)) {
        readYedGraphics(v.element, node, yedX, yedY, owner());
        continue;
      }
      const std::string& name = v.key->name;
      if (name == "x" && !node.x)
        node.x = coordinate(v, n, owner);
      else if (name == "y" && !node.y)
        node.y = coordinate(v, n, owner);
      else if (name == "xpos" && !xpos)
        xpos = coordinate(v, n, owner);
      else if (name == "ypos" && !ypos)
        ypos = coordinate(v, n, owner);
      else if (name == "label" && !node.label)
        node.label = v.text;
      else if (name == "fixed" && !node.fixed) {
        const std::optional<bool> fixed = detail::parseBoolean(trimmed(v.text));
        if (!fixed)
          throw detail::notABoolean(fileName, lineOf(v, n), owner(), name, detail::quoted(v.text));
        node.fixed = fixed;
      } else {
        node.attributes.push_back(typedAttribute(*v.key, v.text));
      }
    }
    if (!node.x && !node.y) {
      const bool named = xpos || ypos;
      node.x = named ? xpos : yedX;
      node.y = named ? ypos : yedY;
    }
    builder.addNode(std::move(node), lineOf(n));
  }

  void readEdge(const pugi::xml_node& e) {
    DocumentEdge edge;
    if (!e.attribute("source")) fail(e, "edge without source");
    if (!e.attribute("target")) fail(e, "edge without target");
    edge.source = e.attribute("source").value();
    edge.target = e.attribute("target").value();
    if (!nestedNodes.empty() &&
        (nestedNodes.count(edge.source) != 0 || nestedNodes.count(edge.target) != 0))
      return;
    edge.id = e.attribute("id").value();
    const auto owner = [&] { return detail::edgeOwner(edge.source, edge.target); };
    if (const pugi::xml_attribute d = e.attribute("directed")) {
      edge.directed = detail::parseBoolean(d.value());
      if (!edge.directed)
        throw detail::notABoolean(fileName, lineOf(e), owner(), "directed",
                                  detail::quoted(d.value()));
    }
    for (const DataValue& v : dataOf(e, "edge")) {
      if (v.element && hasElementChildren(v.element)) continue;
      const std::string& name = v.key->name;
      if ((name == "weight" || name == "Edge Weight") && !edge.weight)
        edge.weight = coordinate(v, e, owner);
      else if (name == "source_weight" && !edge.sourceWeight)
        edge.sourceWeight = coordinate(v, e, owner);
      else if (name == "target_weight" && !edge.targetWeight)
        edge.targetWeight = coordinate(v, e, owner);
      else
        edge.attributes.push_back(typedAttribute(*v.key, v.text));
    }
    builder.addEdge(std::move(edge), lineOf(e));
  }
};

// ---- writing

const char* typeName(AttributeType type) {
  switch (type) {
  case AttributeType::Boolean:
    return "boolean";
  case AttributeType::Integer:
    return "long";
  case AttributeType::Real:
    return "double";
  default:
    return "string";
  }
}

std::string realText(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  return detail::formatReal(value);
}

std::string scalarText(const Attribute& a) {
  if (a.type == AttributeType::Real)
    if (std::optional<double> v = detail::parseReal(a.value)) return realText(*v);
  return a.value;
}

bool isScalar(const Attribute& a) {
  return a.type != AttributeType::List && a.type != AttributeType::Null;
}

// XML text with the characters that would end it or change it escaped:
// & < > always, " in attribute values, and control characters as numeric
// references (also tabs and line ends in attribute values, which a parser
// would turn into spaces).
void putEscaped(detail::TextOutput& out, std::string_view text, bool attribute) {
  std::size_t plain = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    const bool special = c == '&' || c == '<' || c == '>' || (attribute && c == '"') ||
                         (c < 0x20 && (attribute || (c != '\t' && c != '\n')));
    if (!special) continue;
    out << text.substr(plain, i - plain);
    plain = i + 1;
    switch (c) {
    case '&':
      out << "&amp;";
      break;
    case '<':
      out << "&lt;";
      break;
    case '>':
      out << "&gt;";
      break;
    case '"':
      out << "&quot;";
      break;
    default:
      out << "&#" << std::size_t(c) << ';';
    }
  }
  out << text.substr(plain);
}

class GraphmlWriter {
public:
  GraphmlWriter(std::ostream& stream, const GraphDocument& document)
      : out(stream), document(document) {}

  void write() {
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\" "
           "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
           "xsi:schemaLocation=\"http://graphml.graphdrawing.org/xmlns "
           "http://graphml.graphdrawing.org/xmlns/1.0/graphml.xsd\">\n";
    declareKeys();
    out << "  <graph id=\"";
    putEscaped(out, document.name.empty() ? "G" : document.name, true);
    out << (document.directed ? "\" edgedefault=\"directed\">\n"
                              : "\" edgedefault=\"undirected\">\n");
    for (const Attribute& a : document.graphAttributes)
      if (isScalar(a)) addData("    ", keyOf("graph", a), scalarText(a));
    for (const DocumentNode& n : document.nodes)
      writeNode(n);
    for (const DocumentEdge* e : detail::edgesBetweenNodes(document))
      writeEdge(*e);
    out << "  </graph>\n</graphml>\n";
    out.flush();
  }

private:
  using KeyId = std::tuple<std::string, std::string, AttributeType>; // for, name, type

  detail::TextOutput out;
  const GraphDocument& document;
  std::map<KeyId, std::string> keyIds;
  // The keys of the fields every node and edge may have, looked up once.
  struct {
    std::string x, y, label, fixed, weight, sourceWeight, targetWeight;
  } fieldKeys;

  const std::string& declare(const char* domain, const std::string& name, AttributeType type) {
    KeyId id{domain, name, type};
    if (const auto at = keyIds.find(id); at != keyIds.end()) return at->second;
    const std::string keyId = "d" + std::to_string(keyIds.size());
    out << "  <key id=\"" << keyId << "\" for=\"" << domain << "\" attr.name=\"";
    putEscaped(out, name, true);
    out << "\" attr.type=\"" << typeName(type) << "\" />\n";
    return keyIds.emplace(std::move(id), keyId).first->second;
  }

  const std::string& keyOf(const char* domain, const Attribute& a) const {
    return keyIds.at(KeyId{domain, a.name, a.type});
  }

  static bool reservedForNode(const std::string& name) {
    return name == "x" || name == "y" || name == "label" || name == "fixed";
  }
  static bool reservedForEdge(const std::string& name) {
    return name == "weight" || name == "source_weight" || name == "target_weight";
  }

  void declareKeys() {
    const auto any = [&](auto has) {
      return std::any_of(document.nodes.begin(), document.nodes.end(), has);
    };
    const auto anyEdge = [&](auto has) {
      return std::any_of(document.edges.begin(), document.edges.end(), has);
    };
    if (any([](const DocumentNode& n) { return n.x.has_value(); }))
      fieldKeys.x = declare("node", "x", AttributeType::Real);
    if (any([](const DocumentNode& n) { return n.y.has_value(); }))
      fieldKeys.y = declare("node", "y", AttributeType::Real);
    if (any([](const DocumentNode& n) { return n.label.has_value(); }))
      fieldKeys.label = declare("node", "label", AttributeType::String);
    if (any([](const DocumentNode& n) { return n.fixed.has_value(); }))
      fieldKeys.fixed = declare("node", "fixed", AttributeType::Boolean);
    for (const DocumentNode& n : document.nodes)
      for (const Attribute& a : n.attributes)
        if (isScalar(a) && !reservedForNode(a.name)) declare("node", a.name, a.type);
    if (anyEdge([](const DocumentEdge& e) { return e.weight.has_value(); }))
      fieldKeys.weight = declare("edge", "weight", AttributeType::Real);
    if (anyEdge([](const DocumentEdge& e) { return e.sourceWeight.has_value(); }))
      fieldKeys.sourceWeight = declare("edge", "source_weight", AttributeType::Real);
    if (anyEdge([](const DocumentEdge& e) { return e.targetWeight.has_value(); }))
      fieldKeys.targetWeight = declare("edge", "target_weight", AttributeType::Real);
    for (const DocumentEdge& e : document.edges)
      for (const Attribute& a : e.attributes)
        if (isScalar(a) && !reservedForEdge(a.name)) declare("edge", a.name, a.type);
    for (const Attribute& a : document.graphAttributes)
      if (isScalar(a)) declare("graph", a.name, a.type);
  }

  void addData(std::string_view indent, const std::string& key, std::string_view value) {
    out << indent << "<data key=\"" << key << "\">";
    putEscaped(out, value, false);
    out << "</data>\n";
  }

  void addReal(const std::string& key, double value) {
    out << "      <data key=\"" << key << "\">";
    if (std::isfinite(value))
      out.real(value);
    else
      out << realText(value);
    out << "</data>\n";
  }

  void writeNode(const DocumentNode& n) {
    out << "    <node id=\"";
    putEscaped(out, n.id, true);
    out << "\">\n";
    if (n.x) addReal(fieldKeys.x, *n.x);
    if (n.y) addReal(fieldKeys.y, *n.y);
    if (n.label) addData("      ", fieldKeys.label, *n.label);
    if (n.fixed) addData("      ", fieldKeys.fixed, *n.fixed ? "true" : "false");
    for (const Attribute& a : n.attributes)
      if (isScalar(a) && !reservedForNode(a.name))
        addData("      ", keyOf("node", a), scalarText(a));
    out << "    </node>\n";
  }

  void writeEdge(const DocumentEdge& e) {
    out << "    <edge";
    if (!e.id.empty()) {
      out << " id=\"";
      putEscaped(out, e.id, true);
      out << '"';
    }
    out << " source=\"";
    putEscaped(out, e.source, true);
    out << "\" target=\"";
    putEscaped(out, e.target, true);
    out << '"';
    if (e.directed) out << (*e.directed ? " directed=\"true\"" : " directed=\"false\"");
    const bool hasData =
        e.weight || e.sourceWeight || e.targetWeight ||
        std::any_of(e.attributes.begin(), e.attributes.end(),
                    [](const Attribute& a) { return isScalar(a) && !reservedForEdge(a.name); });
    if (!hasData) {
      out << " />\n";
      return;
    }
    out << ">\n";
    if (e.weight) addReal(fieldKeys.weight, *e.weight);
    if (e.sourceWeight) addReal(fieldKeys.sourceWeight, *e.sourceWeight);
    if (e.targetWeight) addReal(fieldKeys.targetWeight, *e.targetWeight);
    for (const Attribute& a : e.attributes)
      if (isScalar(a) && !reservedForEdge(a.name))
        addData("      ", keyOf("edge", a), scalarText(a));
    out << "    </edge>\n";
  }
};

} // namespace

GraphDocument readGraphml(std::string_view text, const std::string& fileName) {
  text = detail::checkedText(text, fileName);
  GraphDocument document;
  GraphmlReader(text, fileName, document).read();
  return document;
}

void writeGraphml(std::ostream& out, const GraphDocument& document) {
  GraphmlWriter(out, document).write();
}

} // namespace vmr::io
