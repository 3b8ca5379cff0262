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
// of local name Geometry (yEd) or RectD (yFiles 2), as they write node
// graphics; none found when there is no such element.
struct GeometryTag {
  ValueSpan x, y, width, height;

  explicit GeometryTag(std::string_view xml) {
    const std::size_t end = std::min(nameEnd(xml, "Geometry"), nameEnd(xml, "RectD"));
    if (end != std::string_view::npos) readAttributes(xml, end);
  }

private:
  // Where the name of the first start tag of that local name ends.
  static std::size_t nameEnd(std::string_view xml, std::string_view local) {
    for (std::size_t at = xml.find(local); at != std::string_view::npos;
         at = xml.find(local, at + 1)) {
      const std::size_t end = at + local.size();
      if (end >= xml.size() || isXmlNameChar(xml[end])) continue;
      std::size_t begin = at;
      if (begin > 0 && xml[begin - 1] == ':')
        for (--begin; begin > 0 && isXmlNameChar(xml[begin - 1]);)
          --begin;
      if (begin == 0 || xml[begin - 1] != '<') continue;
      return end;
    }
    return std::string_view::npos;
  }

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
      if (isWritable(a) && !isFileData(a) && !leftToKey("graph", a))
        addAttribute("    ", "graph", a);
    placeGroups(document.subgraphs);
    writeGraphOf(nullptr);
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
  // The groups (graphs nested in nodes) as GraphML holds them: the graph
  // each node holds, and the innermost group each node and edge is in, none
  // for the top graph.
  std::vector<const DocumentSubgraph*> heldBy, nodeGroup, edgeGroup;
  // Attributes GraphML cannot hold, as "node attribute \"tags\"", each once.
  detail::LeftOutAttributes dropped;
  std::size_t replaced = 0;

  // Data of the file itself, outside the graph (yEd's resources).
  static bool isFileData(const Attribute& a) {
    if (!isXml(a)) return false;
    const Attribute* domain = detail::findAttribute(a.children, "for");
    return domain != nullptr && domain->value == "graphml";
  }

  std::vector<std::string> warnings() const {
    std::vector<std::string> lines;
    dropped.warn("GraphML", lines);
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

  // A name of one kind of element whose values are of several types gets
  // one key, of a type that holds them all (long and double: double, else
  // string): two keys of one name would lose it in igraph.
  std::map<std::pair<std::string, std::string>, AttributeType> sharedTypes;

  void shareTypes(const char* domain, const std::vector<Attribute>& attributes) {
    for (const Attribute& a : attributes) {
      if (!isWritable(a) || isXml(a)) continue;
      const auto [at, isNew] = sharedTypes.try_emplace({domain, a.name}, keyType(a));
      const AttributeType type = keyType(a);
      if (isNew || at->second == type) continue;
      const bool numbers =
          (at->second == AttributeType::Integer || at->second == AttributeType::Real) &&
          (type == AttributeType::Integer || type == AttributeType::Real);
      at->second = numbers ? AttributeType::Real : AttributeType::String;
    }
  }

  AttributeType typeOf(const char* domain, const Attribute& a) const {
    if (isXml(a)) return keyType(a);
    const auto at = sharedTypes.find({domain, a.name});
    return at == sharedTypes.end() ? keyType(a) : at->second;
  }

  const std::string& declare(const char* domain, const Attribute& a) {
    KeyId id{domain, a.name, typeOf(domain, a)};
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
      out << "\" attr.type=\"" << typeName(typeOf(domain, a)) << '"';
    }
    if (const Attribute* given = defaultOf(domain, a.name); given != nullptr && !isXml(a)) {
      // In the form the key's type reads back, so that the text written
      // again is the same.
      Attribute declared = *given;
      declared.type = typeOf(domain, a);
      out << ">\n    <default>";
      putEscaped(scalarText(declared), false);
      out << "</default>\n  </key>\n";
    } else {
      out << " />\n";
    }
    return keyIds.emplace(std::move(id), keyId).first->second;
  }

  // The elements a key's default is for, as the key said ("all" too).
  static std::string_view domainOf(const Attribute& given) {
    const Attribute* of = detail::findAttribute(given.children, "for");
    return of != nullptr ? std::string_view(of->value) : std::string_view();
  }

  // The default the file's key of that name declared for that kind of
  // element, if any.
  const Attribute* defaultOf(std::string_view domain, std::string_view name) const {
    for (const Attribute& given : document.keyDefaults)
      if (given.name == name && (domainOf(given) == domain || domainOf(given) == "all"))
        return &given;
    return nullptr;
  }

  // An implied value still the key's default is left to the key's
  // <default>, as the file had it; one the document changed is written.
  bool leftToKey(std::string_view domain, std::string_view name, bool implied,
                 std::string_view value) const {
    const Attribute* given = implied ? defaultOf(domain, name) : nullptr;
    return given != nullptr && given->value == value;
  }
  bool leftToKey(std::string_view domain, std::string_view name, bool implied, double value) const {
    const Attribute* given = implied ? defaultOf(domain, name) : nullptr;
    return given != nullptr && detail::parseReal(given->value) == value;
  }
  bool leftToKey(std::string_view domain, const Attribute& a) const {
    return leftToKey(domain, a.name, a.implied, std::string_view(a.value));
  }

  const std::string& declareField(const char* domain, const char* name, AttributeType type) {
    return declare(domain, Attribute{name, {}, type, {}});
  }

  const std::string& keyOf(const char* domain, const Attribute& a) const {
    return keyIds.at(KeyId{domain, a.name, typeOf(domain, a)});
  }

  // The type the nodes' own labels share (long and double: double), else
  // string.
  AttributeType labelType() const {
    std::optional<AttributeType> shared;
    for (const DocumentNode& n : document.nodes) {
      if (n.yedGraphics) continue;
      if (!n.label && detail::labelText(n)) return AttributeType::String;
      if (!n.label) continue;
      const bool numbers =
          shared && (*shared == AttributeType::Integer || *shared == AttributeType::Real) &&
          (n.labelType == AttributeType::Integer || n.labelType == AttributeType::Real);
      if (!shared || *shared == n.labelType)
        shared = n.labelType;
      else if (numbers)
        shared = AttributeType::Real;
      else
        return AttributeType::String;
    }
    return shared.value_or(AttributeType::String);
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
    dropped.add(domain, a.name);
  }

  void declareKeys() {
    for (const DocumentNode& n : document.nodes)
      shareTypes("node", n.attributes);
    for (const DocumentEdge& e : document.edges)
      shareTypes("edge", e.attributes);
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
      fieldKeys.label = declareField("node", "label", labelType());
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
    // A default no element of this document holds is declared all the same.
    for (const Attribute& given : document.keyDefaults) {
      const std::string_view domain = domainOf(given);
      if (domain == "node" && !reservedForNode(given.name))
        declareOrDrop("node", given);
      else if (domain == "edge" && !reservedForEdge(given.name))
        declareOrDrop("edge", given);
      else if (domain == "graph")
        declareOrDrop("graph", given);
    }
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

  void placeGroups(const std::vector<DocumentSubgraph>& subgraphs) {
    for (const DocumentSubgraph& s : subgraphs) {
      if (!s.groupNode || *s.groupNode >= document.nodes.size()) continue;
      if (heldBy.empty()) {
        heldBy.assign(document.nodes.size(), nullptr);
        nodeGroup.assign(document.nodes.size(), nullptr);
        edgeGroup.assign(document.edges.size(), nullptr);
      }
      heldBy[*s.groupNode] = &s;
      for (const std::size_t i : s.nodes)
        if (i < nodeGroup.size() && i != *s.groupNode) nodeGroup[i] = &s;
      for (const std::size_t i : s.edges)
        if (i < edgeGroup.size()) edgeGroup[i] = &s;
      placeGroups(s.subgraphs);
    }
  }

  // The nodes and edges of a group, or of the top graph; a group's lists
  // hold those of the groups inside it too.
  void writeGraphOf(const DocumentSubgraph* group) {
    const auto in = [&](const std::vector<const DocumentSubgraph*>& of, std::size_t i) {
      return of.empty() ? group == nullptr : of[i] == group;
    };
    if (group == nullptr) {
      for (std::size_t i = 0; i < document.nodes.size(); ++i)
        if (in(nodeGroup, i)) writeNode(document.nodes[i]);
      for (const DocumentEdge* e : detail::edgesBetweenNodes(document))
        if (in(edgeGroup, std::size_t(e - document.edges.data()))) writeEdge(*e);
      return;
    }
    for (const std::size_t i : group->nodes)
      if (i < nodeGroup.size() && in(nodeGroup, i)) writeNode(document.nodes[i]);
    for (const std::size_t i : group->edges)
      if (i < edgeGroup.size() && in(edgeGroup, i) &&
          detail::joinsNodes(document, document.edges[i]))
        writeEdge(document.edges[i]);
  }

  void writeNode(const DocumentNode& n) {
    const std::size_t index = std::size_t(&n - document.nodes.data());
    const DocumentSubgraph* held = heldBy.empty() ? nullptr : heldBy[index];
    out << "    <node id=\"";
    putId(n.id, "node id");
    // networkx reads the graph inside a node only when yEd's mark says it
    // is a group.
    out << (held != nullptr ? "\" yfiles.foldertype=\"group\">\n" : "\">\n");
    const auto implied = [&](std::uint8_t field) { return (n.impliedFields & field) != 0; };
    if (!n.yedGraphics) {
      if (n.x && !leftToKey("node", "x", implied(ImpliedX), *n.x)) addReal(fieldKeys.x, *n.x);
      if (n.y && !leftToKey("node", "y", implied(ImpliedY), *n.y)) addReal(fieldKeys.y, *n.y);
      const OptionalText label = detail::labelText(n);
      if (label && !leftToKey("node", "label", implied(ImpliedLabel), std::string_view(*label)))
        addData("      ", fieldKeys.label, *label);
    }
    const char* const fixed = n.fixed.value_or(false) ? "true" : "false";
    if (n.fixed && !leftToKey("node", "fixed", implied(ImpliedFixed), std::string_view(fixed)))
      addData("      ", fieldKeys.fixed, fixed);
    // The first graphics with a geometry hold the position.
    bool placed = !n.yedGraphics || !n.x || !n.y || !std::isfinite(*n.x) || !std::isfinite(*n.y);
    for (const Attribute& a : n.attributes)
      if (isWritable(a) && !reservedForNode(a.name) && !leftToKey("node", a)) {
        const bool here = !placed && isXml(a) && GeometryTag(a.value).x.found;
        placed = placed || here;
        addAttribute("      ", "node", a, here ? &n : nullptr);
      }
    if (held != nullptr) {
      out << "      <graph id=\"";
      putId(held->name, "the graph id");
      out << (document.directed ? "\" edgedefault=\"directed\">\n"
                                : "\" edgedefault=\"undirected\">\n");
      writeGraphOf(held);
      out << "      </graph>\n";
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
    const auto own = [&](const OptionalReal& weight, const char* name, std::uint8_t field) {
      return weight && !leftToKey("edge", name, (e.impliedFields & field) != 0, *weight);
    };
    const bool weight = own(e.weight, "weight", ImpliedWeight),
               sourceWeight = own(e.sourceWeight, "source_weight", ImpliedSourceWeight),
               targetWeight = own(e.targetWeight, "target_weight", ImpliedTargetWeight);
    const auto written = [&](const Attribute& a) {
      return isWritable(a) && !reservedForEdge(a.name) && !leftToKey("edge", a);
    };
    if (!weight && !sourceWeight && !targetWeight &&
        std::none_of(e.attributes.begin(), e.attributes.end(), written)) {
      out << " />\n";
      return;
    }
    out << ">\n";
    if (weight) addReal(fieldKeys.weight, *e.weight);
    if (sourceWeight) addReal(fieldKeys.sourceWeight, *e.sourceWeight);
    if (targetWeight) addReal(fieldKeys.targetWeight, *e.targetWeight);
    for (const Attribute& a : e.attributes)
      if (written(a)) addAttribute("      ", "edge", a);
    out << "    </edge>\n";
  }
};

} // namespace

std::vector<std::string> writeGraphml(std::ostream& out, const GraphDocument& document) {
  return GraphmlWriter(out, document).write();
}

} // namespace vmr::io
