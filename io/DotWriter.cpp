#include "DotFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <unordered_set>
#include <vector>

#include "DocumentWalk.h"
#include "DotValues.h"
#include "DrawingUnits.h"
#include "NumberText.h"
#include "SourceText.h"
#include "TextOutput.h"
#include "Utf8.h"

namespace vmr::io {
namespace {

using detail::isDotIdChar;
using detail::parseDotPoint;

std::optional<std::string> valueText(const Attribute& a) {
  switch (a.type) {
  case AttributeType::Real:
    if (std::optional<double> v = detail::parseReal(a.value); v && std::isfinite(*v))
      return detail::formatReal(*v);
    return a.value;
  case AttributeType::Boolean:
  case AttributeType::Integer:
  case AttributeType::String:
    return a.value;
  case AttributeType::Markup:
    // GraphML's markup means nothing to Graphviz.
    if (a.children.empty()) return a.value;
    break;
  case AttributeType::List:
  case AttributeType::Null:
    break;
  }
  return std::nullopt;
}

bool isHtml(const Attribute& a) {
  return a.type == AttributeType::Markup && a.children.empty();
}

// A weight without a fraction is written as an integer, as dot requires.
std::string_view weightText(double weight, char* buffer) {
  // A weight that is not finite is the user's, kept as strtod reads it back.
  if (!std::isfinite(weight)) return std::isnan(weight) ? "nan" : weight > 0 ? "inf" : "-inf";
  if (weight == std::trunc(weight) && std::fabs(weight) < 9007199254740992.0) {
    const int length = std::snprintf(buffer, 64, "%lld", static_cast<long long>(weight));
    return std::string_view(buffer, static_cast<std::size_t>(length));
  }
  return std::string_view(buffer, detail::formatReal(weight, buffer));
}

constexpr double pointsPerInch = 72;

double lengthInPoints(const DocumentNode& n, const char* name, double fallback) {
  const Attribute* a = detail::findAttribute(n.attributes, name);
  if (a == nullptr) return fallback;
  const std::optional<double> inches = detail::parseReal(a->value);
  return inches && std::isfinite(*inches) && *inches > 0 ? *inches * pointsPerInch : fallback;
}

bool hasPosition(const DocumentNode& n) {
  return n.x && n.y && std::isfinite(*n.x) && std::isfinite(*n.y);
}

// Whether Graphviz's own writer leaves text unquoted: a name of letters,
// digits and underscores not starting with a digit, or a number, and not a
// keyword of the language.
bool isBareId(std::string_view text) {
  if (text.empty()) return false;
  const unsigned char first = static_cast<unsigned char>(text[0]);
  if (first == '-' || first == '.' || (first >= '0' && first <= '9')) {
    if (text.size() == 1 && first != '.' && first != '-') return true;
    std::size_t points = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
      const char c = text[i];
      if (c == '.' && ++points > 1) return false;
      if (c == '-' && i != 0) return false;
      if (c != '.' && c != '-' && (c < '0' || c > '9')) return false;
    }
    return text.size() > 1;
  }
  if (!std::all_of(text.begin(), text.end(), [](char c) { return isDotIdChar(c); })) return false;
  static constexpr std::string_view keywords[] = {"node",  "edge",    "strict",
                                                  "graph", "digraph", "subgraph"};
  return std::none_of(std::begin(keywords), std::end(keywords), [&](std::string_view k) {
    return k.size() == text.size() &&
           std::equal(k.begin(), k.end(), text.begin(), [](char a, char b) {
             return a == (b >= 'A' && b <= 'Z' ? b - 'A' + 'a' : b);
           });
  });
}

// What DOT cannot hold as it stands, changed on the way out and told once
// each: U+0000, which ends Graphviz's strings, written as U+FFFD; and a
// lone backslash before a quote, the end of the string or a line end,
// which Graphviz would take for an escape of it, doubled (Graphviz's
// labels show "\\" as one backslash).
struct DotChanges {
  std::size_t nulls = 0;
  std::size_t backslashes = 0;

  std::vector<std::string> warnings() const {
    std::vector<std::string> lines;
    if (nulls != 0) lines.push_back(detail::replacedWarning("DOT cannot hold U+0000", nulls));
    if (backslashes != 0)
      lines.push_back("DOT reads a lone backslash before a quote or a line end as an escape: " +
                      std::to_string(backslashes) + " of them doubled");
    return lines;
  }
};

// A DOT id: bare where it can be, else quoted with its quotes escaped. A
// name of a graph, node or edge that starts with '%' is written as nameOf
// reads it.
void putId(TextOutput& out, std::string_view text, DotChanges& changes, bool name = true) {
  if (isBareId(text)) {
    out << text;
    return;
  }
  out << '"';
  if (name && text.substr(0, 1) == "%") out << '\\';
  std::size_t plain = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\\') {
      // Graphviz reads backslashes in pairs, and a lone one before a quote
      // or a line end as its escape: a run that ends there is made even.
      std::size_t end = i;
      while (end < text.size() && text[end] == '\\')
        ++end;
      const bool beforeEscaped =
          end == text.size() || text[end] == '"' || text[end] == '\n' || text[end] == '\r';
      if (beforeEscaped && (end - i) % 2 == 1) {
        out << text.substr(plain, end - plain) << '\\';
        plain = end;
        ++changes.backslashes;
      }
      i = end - 1;
      continue;
    }
    if (c != '"' && c != '\0') continue;
    out << text.substr(plain, i - plain);
    plain = i + 1;
    if (c == '"') {
      out << "\\\"";
    } else {
      out << detail::replacementCharacter;
      ++changes.nulls;
    }
  }
  out << text.substr(plain) << '"';
}

// The id of a graph, subgraph or node: refused rather than changed where
// DOT cannot hold it, since a changed one may meet another.
void putName(TextOutput& out, std::string_view id, std::string_view what, DotChanges& changes) {
  if (id.find('\0') != std::string_view::npos)
    throw std::invalid_argument("cannot write DOT: " + std::string(what) + " " +
                                detail::quoted(id) + " holds U+0000, which DOT cannot hold");
  putId(out, id, changes);
}

// A statement's attribute list, opened by the first attribute. An
// attribute statement (lead "graph") is written only when it has one.
class AttributeList {
public:
  AttributeList(TextOutput& out, DotChanges& changes, std::string_view lead = {})
      : out(out), changes(changes), lead(lead) {}

  void add(std::string_view name, std::string_view value, bool html = false) {
    if (!open) out << lead;
    out << (open ? ",\n\t\t" : "\t[");
    open = true;
    putId(out, name, changes, false);
    out << '=';
    if (html)
      out << '<' << value << '>';
    else
      putId(out, value, changes, false);
  }
  void point(std::string_view name, double x, double y) {
    char buffer[160];
    std::size_t length = detail::formatReal(x, buffer);
    buffer[length++] = ',';
    length += detail::formatReal(y, buffer + length);
    add(name, std::string_view(buffer, length));
  }
  void close() {
    if (open)
      out << "];\n";
    else if (lead.empty())
      out << ";\n";
  }

private:
  TextOutput& out;
  DotChanges& changes;
  std::string_view lead;
  bool open = false;
};

// "llx,lly,urx,ury", as Graphviz writes a bb.
std::string boxText(double minX, double minY, double maxX, double maxY) {
  char buffer[320];
  std::size_t length = 0;
  for (const double v : {minX, minY, maxX, maxY}) {
    if (length != 0) buffer[length++] = ',';
    length += detail::formatReal(v, buffer + length);
  }
  return std::string(buffer, length);
}

class DotWriter {
public:
  DotWriter(std::ostream& stream, const GraphDocument& document)
      : out(stream), document(document) {}

  std::vector<std::string> write() {
    detail::checkTextIdsApart(document, "DOT");
    out << (document.directed ? "digraph " : "graph ");
    if (!document.name.empty()) {
      putName(out, document.name, "the graph id", changes);
      out << ' ';
    }
    out << "{\n";
    writeGraphAttributes();
    for (const DocumentNode& n : document.nodes)
      writeNode(n);
    home.assign(document.edges.size(), nullptr);
    placeEdges(document.subgraphs);
    for (const DocumentSubgraph& s : document.subgraphs)
      writeSubgraph(s, 1);
    for (std::size_t i = 0; i < document.edges.size(); ++i)
      if (home[i] == nullptr) writeEdge(i, 1);
    out << "}\n";
    out.flush();
    return changes.warnings();
  }

private:
  TextOutput out;
  const GraphDocument& document;
  DotChanges changes;
  // Each edge is written once: in the first subgraph, in file order, that
  // holds it while none of the subgraphs inside it does, which makes it an
  // edge of every subgraph around that one too; an edge of no subgraph at
  // the top level.
  std::vector<const DocumentSubgraph*> home;
  std::unordered_set<std::string_view> keys;

  void placeEdges(const std::vector<DocumentSubgraph>& subgraphs) {
    for (const DocumentSubgraph& s : subgraphs) {
      placeEdges(s.subgraphs);
      for (const std::size_t i : s.edges)
        if (i < home.size() && home[i] == nullptr) home[i] = &s;
    }
  }

  void writeGraphAttributes() {
    double minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (const DocumentNode& n : document.nodes)
      if (hasPosition(n)) {
        minX = std::min(minX, *n.x), maxX = std::max(maxX, *n.x);
        minY = std::min(minY, *n.y), maxY = std::max(maxY, *n.y);
      }
    AttributeList list(out, changes, "\tgraph");
    addAll(list, document.graphAttributes, [](const Attribute& a) { return a.name != "bb"; });
    if (minX <= maxX) list.add("bb", boxText(minX, minY, maxX, maxY));
    list.close();
  }

  template <typename Keep>
  static void addAll(AttributeList& list, const std::vector<Attribute>& attributes, Keep keep) {
    for (const Attribute& a : attributes)
      if (keep(a))
        if (std::optional<std::string> value = valueText(a)) list.add(a.name, *value, isHtml(a));
  }

  void writeNode(const DocumentNode& n) {
    out << '\t';
    putName(out, n.id, "node id", changes);
    AttributeList list(out, changes);
    // A node still where the file put it keeps the file's text (a '!'
    // included) and its pin; one that moved is pinned no more.
    bool moved = false;
    if (hasPosition(n)) {
      bool pinned = false;
      const auto given = parseDotPoint(n.positionText.value_or(""), pinned);
      moved = !given || given->first != *n.x || given->second != *n.y;
      if (moved)
        list.point("pos", *n.x, *n.y);
      else
        list.add("pos", *n.positionText);
    }
    if (n.label) list.add("label", *n.label);
    if (n.fixed) list.add("fixed", *n.fixed ? "true" : "false");
    addAll(list, n.attributes, [&](const Attribute& a) {
      return a.name != "pos" && !(a.name == "label" && n.label) &&
             !(a.name == "fixed" && n.fixed) && !(a.name == "pin" && moved);
    });
    list.close();
  }

  void writeSubgraph(const DocumentSubgraph& s, unsigned int depth) {
    const std::string indent(depth, '\t');
    out << indent << "subgraph ";
    if (!s.name.empty()) {
      putName(out, s.name, "subgraph id", changes);
      out << ' ';
    }
    out << "{\n";
    {
      out << indent;
      AttributeList list(out, changes, "\tgraph");
      addAll(list, s.attributes, [](const Attribute&) { return true; });
      if (s.name.compare(0, 7, "cluster") == 0) addClusterBox(list, s);
      list.close();
    }
    for (const std::size_t i : s.nodes)
      if (i < document.nodes.size()) {
        out << indent << '\t';
        putName(out, document.nodes[i].id, "node id", changes);
        out << ";\n";
      }
    // Its own edges before those of the subgraphs inside it, as they read
    // back: a file we write comes back in the order we wrote it.
    for (const std::size_t i : s.edges)
      if (i < home.size() && home[i] == &s) writeEdge(i, depth + 1);
    for (const DocumentSubgraph& inner : s.subgraphs)
      writeSubgraph(inner, depth + 1);
    out << indent << "}\n";
  }

  // A cluster's box, bb, around its nodes where they now stand, at their
  // sizes, with Graphviz's margin, and room above them for its label,
  // whose place is lp, as dot draws a cluster.
  void addClusterBox(AttributeList& list, const DocumentSubgraph& s) const {
    constexpr double margin = 8, labelRoom = 23;
    double minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (const std::size_t i : s.nodes)
      if (i < document.nodes.size() && hasPosition(document.nodes[i])) {
        const DocumentNode& n = document.nodes[i];
        const double halfWidth = detail::nodeWidth(n) / 2, halfHeight = detail::nodeHeight(n) / 2;
        minX = std::min(minX, *n.x - halfWidth), maxX = std::max(maxX, *n.x + halfWidth);
        minY = std::min(minY, *n.y - halfHeight), maxY = std::max(maxY, *n.y + halfHeight);
      }
    if (!(minX <= maxX)) return;
    minX -= margin, minY -= margin, maxX += margin, maxY += margin;
    const Attribute* label = detail::findAttribute(s.attributes, "label");
    const bool labelled = label != nullptr && !label->value.empty();
    if (labelled) maxY += labelRoom;
    list.add("bb", boxText(minX, minY, maxX, maxY));
    if (labelled) list.point("lp", (minX + maxX) / 2, maxY - labelRoom / 2);
  }

  // A key names one edge between two nodes; a repeated one would merge
  // them, so only its first use is written.
  void writeEdge(std::size_t i, unsigned int depth) {
    const DocumentEdge& e = document.edges[i];
    if (!detail::joinsNodes(document, e)) return;
    out << std::string(depth, '\t');
    putName(out, document.nodes[e.source].id, "node id", changes);
    out << (document.directed ? " -> " : " -- ");
    putName(out, document.nodes[e.target].id, "node id", changes);
    AttributeList list(out, changes);
    if (e.id && !e.id->empty() && keys.insert(*e.id).second)
      list.add("key", e.id->front() == '%' ? "\\" + *e.id : *e.id);
    for (const auto& [name, weight] :
         {std::pair{"weight", &e.weight}, std::pair{"source_weight", &e.sourceWeight},
          std::pair{"target_weight", &e.targetWeight}})
      if (*weight) {
        char buffer[64];
        list.add(name, weightText(**weight, buffer));
      }
    addAll(list, e.attributes, [&](const Attribute& a) {
      return !(a.name == "weight" && e.weight) && !(a.name == "source_weight" && e.sourceWeight) &&
             !(a.name == "target_weight" && e.targetWeight) && a.name != "key";
    });
    list.close();
  }
};

} // namespace

double detail::nodeWidth(const DocumentNode& n) {
  return lengthInPoints(n, "width", dotNodeWidth);
}

double detail::nodeHeight(const DocumentNode& n) {
  return lengthInPoints(n, "height", dotNodeHeight);
}

std::vector<std::string> writeDot(std::ostream& out, const GraphDocument& document) {
  return DotWriter(out, document).write();
}

} // namespace vmr::io
