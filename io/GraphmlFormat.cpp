#include "io/GraphmlFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <deque>
#include <map>
#include <optional>
#include <stdexcept>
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

// The content of the element whose start tag begins at text[start], as
// written: from the end of its start tag to the start of its end tag. The
// text is well-formed XML, as the parser found it.
std::string_view elementContent(std::string_view text, std::size_t start) {
  const auto past = [&](std::size_t from, std::string_view end) {
    const std::size_t at = text.find(end, from);
    return at == std::string_view::npos ? text.size() : at + end.size();
  };
  std::size_t depth = 0, contentBegin = 0;
  for (std::size_t i = start; i < text.size();) {
    if (text[i] != '<') {
      ++i;
    } else if (text.compare(i, 4, "<!--") == 0) {
      i = past(i, "-->");
    } else if (text.compare(i, 9, "<![CDATA[") == 0) {
      i = past(i, "]]>");
    } else if (text.compare(i, 2, "<?") == 0) {
      i = past(i, "?>");
    } else {
      std::size_t end = i + 1;
      for (char quote = 0; end < text.size() && (quote != 0 || text[end] != '>'); ++end)
        if (quote == 0 && (text[end] == '"' || text[end] == '\''))
          quote = text[end];
        else if (text[end] == quote)
          quote = 0;
      if (text[i + 1] == '/') {
        if (--depth == 0) return text.substr(contentBegin, i - contentBegin);
      } else if (text[end - 1] != '/') {
        if (depth++ == 0) contentBegin = end + 1;
      } else if (depth == 0) {
        return {};
      }
      i = end + 1;
    }
  }
  return {};
}

struct Key {
  std::string name;
  AttributeType type = AttributeType::String;
  std::string domain = "all";
  std::optional<std::string> defaultValue;
  // The key's XML attributes but its id, for data kept as markup.
  std::vector<Attribute> declaration;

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
    for (const pugi::xml_attribute& a : root.attributes())
      if (std::strncmp(a.name(), "xmlns:", 6) == 0 && std::strcmp(a.name(), "xmlns:xsi") != 0)
        document.namespaces.push_back({a.name(), a.value(), AttributeType::String, {}});
    readKeys(root);
    pugi::xml_node graph;
    for (const pugi::xml_node& c : root.children())
      if (c.type() == pugi::node_element && localName(c) == "graph") {
        graph = c;
        break;
      }
    if (!graph) fail(root, "no <graph> element");
    readGraph(graph);
    for (const DataValue& v : dataOf(root, "graphml"))
      if (v.element && hasElementChildren(v.element)) document.graphAttributes.push_back(markup(v));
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
      // yEd's keys of graphics have no name but a type, which unlike the id
      // stays the same from file to file.
      key.name = k.attribute("attr.name")     ? k.attribute("attr.name").value()
                 : k.attribute("yfiles.type") ? k.attribute("yfiles.type").value()
                                              : id;
      key.type = typeOfKey(k.attribute("attr.type").value());
      if (k.attribute("for")) key.domain = k.attribute("for").value();
      for (const pugi::xml_attribute& a : k.attributes())
        if (std::strcmp(a.name(), "id") != 0)
          key.declaration.push_back({a.name(), a.value(), AttributeType::String, {}});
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
        keyList.push_back(Key{id, AttributeType::String, "all", std::nullopt, {}});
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

  // Data holding elements, kept as the file wrote them.
  Attribute markup(const DataValue& v) const {
    const std::ptrdiff_t name = v.element.offset_debug();
    const std::string_view content =
        name > 0 ? elementContent(text, static_cast<std::size_t>(name) - 1) : std::string_view();
    Attribute a{v.key->name, std::string(content), AttributeType::Markup, v.key->declaration};
    if (a.children.empty()) a.children.push_back({"for", v.key->domain, AttributeType::String, {}});
    return a;
  }

  void readGraph(const pugi::xml_node& graph) {
    document.name = graph.attribute("id").value();
    document.directed = std::strcmp(graph.attribute("edgedefault").value(), "directed") == 0;
    for (const DataValue& v : dataOf(graph, "graph"))
      document.graphAttributes.push_back(
          v.element && hasElementChildren(v.element) ? markup(v) : typedAttribute(*v.key, v.text));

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

  // yEd's node graphics: the upper-left corner and the size of the shape,
  // y growing down.
  void readYedGraphics(const pugi::xml_node& data, std::optional<double>& x,
                       std::optional<double>& y, std::optional<std::string>& label,
                       const std::string& owner) const {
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
        y = -(number("y") + number("height") / 2);
      }
    }
    if (const pugi::xml_node nodeLabel = findDescendant(data, "NodeLabel"); nodeLabel && !label)
      label = textOf(nodeLabel);
  }

  void readNode(const pugi::xml_node& n) {
    DocumentNode node;
    if (!n.attribute("id")) fail(n, "node without id");
    node.id = n.attribute("id").value();
    const auto owner = [&] { return "node " + detail::quoted(node.id); };
    std::optional<double> xpos, ypos, yedX, yedY;
    std::optional<std::string> yedLabel;
    for (const DataValue& v : dataOf(n, "node")) {
      if (v.element && hasElementChildren(v.element)) {
        if (!yedX) readYedGraphics(v.element, yedX, yedY, yedLabel, owner());
        node.attributes.push_back(markup(v));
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
      node.yedGraphics = !named && yedX && !node.label;
    }
    if (!node.label) node.label = std::move(yedLabel);
    builder.addNode(std::move(node), lineOf(n));
  }

  void readEdge(const pugi::xml_node& e) {
    DocumentEdge edge;
    if (!e.attribute("source")) fail(e, "edge without source");
    if (!e.attribute("target")) fail(e, "edge without target");
    const std::string_view source = e.attribute("source").value();
    const std::string_view target = e.attribute("target").value();
    if (!nestedNodes.empty() && (nestedNodes.count(std::string(source)) != 0 ||
                                 nestedNodes.count(std::string(target)) != 0))
      return;
    if (const char* id = e.attribute("id").value(); *id != '\0') edge.id = id;
    const auto owner = [&] { return detail::edgeOwner(source, target); };
    if (const pugi::xml_attribute d = e.attribute("directed")) {
      edge.directed = detail::parseBoolean(d.value());
      if (!edge.directed)
        throw detail::notABoolean(fileName, lineOf(e), owner(), "directed",
                                  detail::quoted(d.value()));
    }
    for (const DataValue& v : dataOf(e, "edge")) {
      const std::string& name = v.key->name;
      if (v.element && hasElementChildren(v.element))
        edge.attributes.push_back(markup(v));
      else if ((name == "weight" || name == "Edge Weight") && !edge.weight)
        edge.weight = coordinate(v, e, owner);
      else if (name == "source_weight" && !edge.sourceWeight)
        edge.sourceWeight = coordinate(v, e, owner);
      else if (name == "target_weight" && !edge.targetWeight)
        edge.targetWeight = coordinate(v, e, owner);
      else
        edge.attributes.push_back(typedAttribute(*v.key, v.text));
    }
    builder.addEdge(source, target, std::move(edge), lineOf(e));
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

// Markup read from GraphML, written back as it stands; other markup (DOT's
// HTML-like labels) is text here.
bool isXml(const Attribute& a) {
  return a.type == AttributeType::Markup && !a.children.empty();
}

AttributeType keyType(const Attribute& a) {
  return a.type == AttributeType::Markup && !isXml(a) ? AttributeType::String : a.type;
}

bool isWritable(const Attribute& a) {
  return a.type != AttributeType::List && a.type != AttributeType::Null;
}

bool isXmlSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isXmlNameChar(char c) {
  return !isXmlSpace(c) && c != '<' && c != '>' && c != '/' && c != '=' && c != '"' && c != '\'';
}

// Where the value of an attribute of a start tag lies in the text.
struct ValueSpan {
  std::size_t begin = 0, end = 0;
  bool found = false;
};

// The spans of x, y, width and height in the start tag of the first element
// of local name Geometry, as yEd writes its node graphics; none found when
// there is no such element.
struct GeometryTag {
  ValueSpan x, y, width, height;

  explicit GeometryTag(std::string_view xml) {
    for (std::size_t at = xml.find("Geometry"); at != std::string_view::npos;
         at = xml.find("Geometry", at + 1)) {
      const std::size_t end = at + 8;
      if (end >= xml.size() || isXmlNameChar(xml[end])) continue;
      std::size_t begin = at;
      if (begin > 0 && xml[begin - 1] == ':')
        for (--begin; begin > 0 && isXmlNameChar(xml[begin - 1]);)
          --begin;
      if (begin == 0 || xml[begin - 1] != '<') continue;
      readAttributes(xml, end);
      return;
    }
  }

private:
  void readAttributes(std::string_view xml, std::size_t i) {
    while (i < xml.size()) {
      while (i < xml.size() && isXmlSpace(xml[i]))
        ++i;
      if (i >= xml.size() || !isXmlNameChar(xml[i])) return;
      const std::size_t nameBegin = i;
      while (i < xml.size() && isXmlNameChar(xml[i]))
        ++i;
      const std::string_view name = xml.substr(nameBegin, i - nameBegin);
      while (i < xml.size() && (isXmlSpace(xml[i]) || xml[i] == '='))
        ++i;
      if (i >= xml.size()) return;
      const std::size_t close = xml.find(xml[i], i + 1);
      if (close == std::string_view::npos) return;
      const ValueSpan span{i + 1, close, true};
      if (name == "x")
        x = span;
      else if (name == "y")
        y = span;
      else if (name == "width")
        width = span;
      else if (name == "height")
        height = span;
      i = close + 1;
    }
  }
};

double spanValue(std::string_view xml, const ValueSpan& span) {
  if (!span.found) return 0;
  return detail::parseReal(trimmed(xml.substr(span.begin, span.end - span.begin))).value_or(0);
}

// yEd's graphics with the shape moved so that its centre is at (x, -y); a
// coordinate that already puts it there keeps its text.
std::string movedGeometry(std::string_view xml, double x, double y) {
  const GeometryTag tag(xml);
  std::string moved(xml);
  if (!tag.x.found || !tag.y.found) return moved;
  const double halfWidth = spanValue(xml, tag.width) / 2,
               halfHeight = spanValue(xml, tag.height) / 2;
  const auto put = [&](const ValueSpan& span, double now, double wanted, double corner) {
    if (now != wanted) moved.replace(span.begin, span.end - span.begin, detail::formatReal(corner));
  };
  // The later span first, so that the earlier one's offsets still hold.
  const auto putX = [&] { put(tag.x, spanValue(xml, tag.x) + halfWidth, x, x - halfWidth); };
  const auto putY = [&] { put(tag.y, -(spanValue(xml, tag.y) + halfHeight), y, -y - halfHeight); };
  if (tag.x.begin > tag.y.begin) {
    putX();
    putY();
  } else {
    putY();
    putX();
  }
  return moved;
}

// A character that XML 1.0 cannot hold, even as a reference: a control
// character but tab, line feed and carriage return; U+FFFE and U+FFFF.
struct Forbidden {
  char32_t codePoint = 0;
  std::size_t length = 0; // in UTF-8 bytes; 0 for a character XML holds
};

Forbidden forbiddenAt(std::string_view text, std::size_t i) {
  const unsigned char c = static_cast<unsigned char>(text[i]);
  if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') return {c, 1};
  if (c == 0xEF && i + 2 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0xBF &&
      (static_cast<unsigned char>(text[i + 2]) & 0xFE) == 0xBE)
    return {static_cast<unsigned char>(text[i + 2]) == 0xBE ? 0xFFFEu : 0xFFFFu, 3};
  return {};
}

class GraphmlWriter {
public:
  GraphmlWriter(std::ostream& stream, const GraphDocument& document)
      : out(stream), document(document) {}

  std::vector<std::string> write() {
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\" "
           "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"";
    for (const Attribute& ns : document.namespaces) {
      out << ' ' << ns.name << "=\"";
      putEscaped(ns.value, true);
      out << '"';
    }
    out << " xsi:schemaLocation=\"http://graphml.graphdrawing.org/xmlns "
           "http://graphml.graphdrawing.org/xmlns/1.0/graphml.xsd\">\n";
    declareKeys();
    out << "  <graph id=\"";
    putId(document.name.empty() ? "G" : document.name, "the graph id");
    out << (document.directed ? "\" edgedefault=\"directed\">\n"
                              : "\" edgedefault=\"undirected\">\n");
    for (const Attribute& a : document.graphAttributes)
      if (isWritable(a) && !isFileData(a)) addAttribute("    ", "graph", a);
    for (const DocumentNode& n : document.nodes)
      writeNode(n);
    for (const DocumentEdge* e : detail::edgesBetweenNodes(document))
      writeEdge(*e);
    out << "  </graph>\n";
    for (const Attribute& a : document.graphAttributes)
      if (isFileData(a)) addAttribute("  ", "graphml", a);
    out << "</graphml>\n";
    out.flush();
    return warnings();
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
  // Attributes GraphML cannot hold, as "node attribute \"tags\"", each once.
  std::vector<std::string> dropped;
  std::size_t replaced = 0;

  // Data of the file itself, outside the graph (yEd's resources).
  static bool isFileData(const Attribute& a) {
    if (!isXml(a)) return false;
    const Attribute* domain = detail::findAttribute(a.children, "for");
    return domain != nullptr && domain->value == "graphml";
  }

  std::vector<std::string> warnings() const {
    std::vector<std::string> lines;
    if (!dropped.empty()) {
      std::string line = "GraphML cannot hold lists, objects or nulls: left out ";
      for (std::size_t i = 0; i < dropped.size(); ++i)
        line += (i == 0 ? "" : ", ") + dropped[i];
      lines.push_back(std::move(line));
    }
    if (replaced != 0)
      lines.push_back("XML 1.0 cannot hold control characters, U+FFFE or U+FFFF: " +
                      std::to_string(replaced) + " of them written as U+FFFD");
    return lines;
  }

  // XML text with the characters that would end it or change it escaped:
  // & < > always, " in attribute values, and tabs and line ends as numeric
  // references where a parser would change them (carriage returns always;
  // tabs and line feeds in attribute values, which become spaces). What
  // XML 1.0 cannot hold, even as a reference, becomes U+FFFD.
  void putEscaped(std::string_view text, bool attribute) {
    std::size_t plain = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
      const unsigned char c = static_cast<unsigned char>(text[i]);
      const bool special =
          c == '&' || c == '<' || c == '>' || (attribute && c == '"') || c < 0x20 || c == 0xEF;
      if (!special) continue;
      const Forbidden forbidden = forbiddenAt(text, i);
      if (c == 0xEF && forbidden.length == 0) continue;
      out << text.substr(plain, i - plain);
      plain = i + std::max<std::size_t>(forbidden.length, 1);
      if (forbidden.length != 0) {
        out << "\xEF\xBF\xBD";
        ++replaced;
        i = plain - 1;
        continue;
      }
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
        if (attribute || c == '\r')
          out << "&#" << std::size_t(c) << ';';
        else
          out << static_cast<char>(c);
      }
    }
    out << text.substr(plain);
  }

  // An id is refused rather than changed, since a changed one may meet
  // another.
  void putId(std::string_view id, std::string_view what) {
    for (std::size_t i = 0; i < id.size(); ++i)
      if (const Forbidden forbidden = forbiddenAt(id, i); forbidden.length != 0) {
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned int>(forbidden.codePoint));
        throw std::invalid_argument("cannot write GraphML: " + std::string(what) + " " +
                                    detail::quoted(id) + " holds " + code +
                                    ", which XML 1.0 cannot hold");
      }
    putEscaped(id, true);
  }

  const std::string& declare(const char* domain, const Attribute& a) {
    KeyId id{domain, a.name, keyType(a)};
    if (const auto at = keyIds.find(id); at != keyIds.end()) return at->second;
    const std::string keyId = "d" + std::to_string(keyIds.size());
    out << "  <key id=\"" << keyId << "\" for=\"" << domain << '"';
    if (isXml(a)) {
      // As the file declared it: yEd's keys of graphics have no name.
      for (const Attribute& x : a.children)
        if (x.name != "for") {
          out << ' ' << x.name << "=\"";
          putEscaped(x.value, true);
          out << '"';
        }
    } else {
      out << " attr.name=\"";
      putId(a.name, "the attribute name");
      out << "\" attr.type=\"" << typeName(keyType(a)) << '"';
    }
    out << " />\n";
    return keyIds.emplace(std::move(id), keyId).first->second;
  }

  const std::string& declareField(const char* domain, const char* name, AttributeType type) {
    return declare(domain, Attribute{name, {}, type, {}});
  }

  const std::string& keyOf(const char* domain, const Attribute& a) const {
    return keyIds.at(KeyId{domain, a.name, keyType(a)});
  }

  static bool reservedForNode(const std::string& name) {
    return name == "x" || name == "y" || name == "label" || name == "fixed";
  }
  static bool reservedForEdge(const std::string& name) {
    return name == "weight" || name == "source_weight" || name == "target_weight";
  }

  void declareOrDrop(const char* domain, const Attribute& a) {
    if (isWritable(a)) {
      declare(domain, a);
      return;
    }
    const std::string what = std::string(domain) + " attribute " + detail::quoted(a.name);
    if (std::find(dropped.begin(), dropped.end(), what) == dropped.end()) dropped.push_back(what);
  }

  void declareKeys() {
    const auto any = [&](auto has) {
      return std::any_of(document.nodes.begin(), document.nodes.end(), has);
    };
    const auto anyEdge = [&](auto has) {
      return std::any_of(document.edges.begin(), document.edges.end(), has);
    };
    if (any([](const DocumentNode& n) { return n.x.has_value() && !n.yedGraphics; })) {
      fieldKeys.x = declareField("node", "x", AttributeType::Real);
      fieldKeys.y = declareField("node", "y", AttributeType::Real);
    }
    if (any([](const DocumentNode& n) { return n.label.has_value() && !n.yedGraphics; }))
      fieldKeys.label = declareField("node", "label", AttributeType::String);
    if (any([](const DocumentNode& n) { return n.fixed.has_value(); }))
      fieldKeys.fixed = declareField("node", "fixed", AttributeType::Boolean);
    for (const DocumentNode& n : document.nodes)
      for (const Attribute& a : n.attributes)
        if (!reservedForNode(a.name)) declareOrDrop("node", a);
    if (anyEdge([](const DocumentEdge& e) { return e.weight.has_value(); }))
      fieldKeys.weight = declareField("edge", "weight", AttributeType::Real);
    if (anyEdge([](const DocumentEdge& e) { return e.sourceWeight.has_value(); }))
      fieldKeys.sourceWeight = declareField("edge", "source_weight", AttributeType::Real);
    if (anyEdge([](const DocumentEdge& e) { return e.targetWeight.has_value(); }))
      fieldKeys.targetWeight = declareField("edge", "target_weight", AttributeType::Real);
    for (const DocumentEdge& e : document.edges)
      for (const Attribute& a : e.attributes)
        if (!reservedForEdge(a.name)) declareOrDrop("edge", a);
    for (const Attribute& a : document.graphAttributes)
      declareOrDrop(isFileData(a) ? "graphml" : "graph", a);
  }

  void addData(std::string_view indent, const std::string& key, std::string_view value) {
    out << indent << "<data key=\"" << key << "\">";
    putEscaped(value, false);
    out << "</data>\n";
  }

  void addAttribute(std::string_view indent, const char* domain, const Attribute& a,
                    const DocumentNode* moved = nullptr) {
    if (!isXml(a)) {
      addData(indent, keyOf(domain, a), scalarText(a));
      return;
    }
    out << indent << "<data key=\"" << keyOf(domain, a) << "\">";
    if (moved != nullptr)
      out << movedGeometry(a.value, *moved->x, *moved->y);
    else
      out << a.value;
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
    putId(n.id, "node id");
    out << "\">\n";
    if (!n.yedGraphics) {
      if (n.x) addReal(fieldKeys.x, *n.x);
      if (n.y) addReal(fieldKeys.y, *n.y);
      if (n.label) addData("      ", fieldKeys.label, *n.label);
    }
    if (n.fixed) addData("      ", fieldKeys.fixed, *n.fixed ? "true" : "false");
    // The first graphics with a geometry hold the position.
    bool placed = !n.yedGraphics || !n.x || !n.y || !std::isfinite(*n.x) || !std::isfinite(*n.y);
    for (const Attribute& a : n.attributes)
      if (isWritable(a) && !reservedForNode(a.name)) {
        const bool here = !placed && isXml(a) && GeometryTag(a.value).x.found;
        placed = placed || here;
        addAttribute("      ", "node", a, here ? &n : nullptr);
      }
    out << "    </node>\n";
  }

  void writeEdge(const DocumentEdge& e) {
    out << "    <edge";
    if (e.id) {
      out << " id=\"";
      putId(*e.id, "edge id");
      out << '"';
    }
    out << " source=\"";
    putId(document.nodes[e.source].id, "node id");
    out << "\" target=\"";
    putId(document.nodes[e.target].id, "node id");
    out << '"';
    if (e.directed) out << (*e.directed ? " directed=\"true\"" : " directed=\"false\"");
    const bool hasData =
        e.weight || e.sourceWeight || e.targetWeight ||
        std::any_of(e.attributes.begin(), e.attributes.end(),
                    [](const Attribute& a) { return isWritable(a) && !reservedForEdge(a.name); });
    if (!hasData) {
      out << " />\n";
      return;
    }
    out << ">\n";
    if (e.weight) addReal(fieldKeys.weight, *e.weight);
    if (e.sourceWeight) addReal(fieldKeys.sourceWeight, *e.sourceWeight);
    if (e.targetWeight) addReal(fieldKeys.targetWeight, *e.targetWeight);
    for (const Attribute& a : e.attributes)
      if (isWritable(a) && !reservedForEdge(a.name)) addAttribute("      ", "edge", a);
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

std::vector<std::string> writeGraphml(std::ostream& out, const GraphDocument& document) {
  return GraphmlWriter(out, document).write();
}

} // namespace vmr::io
