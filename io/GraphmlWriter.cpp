#include "GraphmlFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "DocumentWalk.h"
#include "NumberText.h"
#include "SourceText.h"
#include "TextOutput.h"
#include "XmlSpace.h"
#include "XmlText.h"

namespace vmr::io {
namespace {

using detail::Forbidden;
using detail::forbiddenAt;
using detail::isXmlSpace;
using detail::trimmedXml;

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
  return detail::parseReal(trimmedXml(xml.substr(span.begin, span.end - span.begin))).value_or(0);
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

class GraphmlWriter {
public:
  GraphmlWriter(std::ostream& stream, const GraphDocument& document)
      : out(stream), document(document) {}

  std::vector<std::string> write() {
    detail::checkTextIdsApart(document, "GraphML");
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

  TextOutput out;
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
      lines.push_back(detail::replacedWarning(
          "XML 1.0 cannot hold control characters, U+FFFE or U+FFFF", replaced));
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
    // Appended rather than "d" + std::to_string(...), on which g++ 12 warns
    // of an overlapping copy that cannot happen (-Wrestrict).
    std::string keyId = "d";
    keyId += std::to_string(keyIds.size());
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
    if (any([](const DocumentNode& n) { return detail::labelText(n) && !n.yedGraphics; }))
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
      if (const OptionalText label = detail::labelText(n))
        addData("      ", fieldKeys.label, *label);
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

std::vector<std::string> writeGraphml(std::ostream& out, const GraphDocument& document) {
  return GraphmlWriter(out, document).write();
}

} // namespace vmr::io
