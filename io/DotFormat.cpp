#include "io/DotFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <graphviz/cgraph.h>

#include "io/FormatSupport.h"

namespace vmr::io {
namespace {

struct GraphCloser {
  void operator()(Agraph_t* g) const { agclose(g); }
};
using GraphHandle = std::unique_ptr<Agraph_t, GraphCloser>;

// cgraph takes names and values as char*; it copies them.
char* text(const std::string& s) {
  return const_cast<char*>(s.c_str());
}

// cgraph keeps the name given to agsetfile for its messages, so it must
// outlive the read: one buffer for the process.
std::string& inputName() {
  static std::string name;
  return name;
}

// Turns "g.gv: syntax error in line 4 near '}'" into line 4 and "syntax
// error near '}'".
FormatError readError(const std::string& fileName) {
  std::string message;
  if (agerrors() != 0) {
    char* last = aglasterr();
    if (last != nullptr) {
      message = last;
      std::free(last);
    }
  }
  message = message.substr(0, message.find('\n'));
  if (message.empty()) return FormatError(fileName, 0, "no graph in the file");
  if (message.compare(0, fileName.size() + 2, fileName + ": ") == 0)
    message.erase(0, fileName.size() + 2);
  unsigned int line = 0;
  const std::string marker = " in line ";
  if (const std::size_t at = message.find(marker); at != std::string::npos) {
    std::size_t end = at + marker.size();
    while (end < message.size() && message[end] >= '0' && message[end] <= '9') {
      line = std::min(line * 10 + static_cast<unsigned int>(message[end] - '0'), 100000000u);
      ++end;
    }
    message.erase(at, end - at);
  }
  return FormatError(fileName, line, message);
}

// The text cgraph reads, handed out by its io discipline.
struct TextChannel {
  std::string_view rest;
};

int readText(void* chan, char* buffer, int size) {
  TextChannel& channel = *static_cast<TextChannel*>(chan);
  const std::size_t n = std::min(channel.rest.size(), static_cast<std::size_t>(std::max(size, 0)));
  std::copy_n(channel.rest.data(), n, buffer);
  channel.rest.remove_prefix(n);
  return static_cast<int>(n);
}

Agiodisc_t textIo = {readText, nullptr, nullptr};
Agdisc_t textDiscipline = {&AgMemDisc, &AgIdDisc, &textIo};

// The first graph of the text. cgraph's scanner keeps what it has buffered
// from one read to the next, so the rest of the text is read too, graph by
// graph, up to its end: that also catches text the first graph leaves
// unparsed, such as a stray '}'.
GraphHandle readFirstGraph(std::string_view dotText, const std::string& fileName) {
  TextChannel channel{dotText};
  agseterr(AGMAX);
  agreseterrors();
  inputName() = fileName;
  agsetfile(text(inputName()));
  agreadline(1);
  GraphHandle g(agread(&channel, &textDiscipline));
  if (!g) throw readError(fileName);
  while (GraphHandle more{agread(&channel, &textDiscipline)})
    continue;
  if (agerrors() != 0) throw readError(fileName);
  return g;
}

bool isIdChar(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
         c >= 0x80;
}

// cgraph's scanner takes time quadratic in the length of a token (a
// several-megabyte label takes most of a minute), so longer tokens are
// refused before it sees them: names and numbers, quoted strings with the
// ones joined to them by '+', and <...> strings.
constexpr std::size_t longestToken = std::size_t(1) << 18;

// The end of the quoted string that starts at text[i], or text.size().
std::size_t quotedEnd(std::string_view text, std::size_t i) {
  for (++i; i < text.size() && text[i] != '"'; ++i)
    if (text[i] == '\\') ++i;
  return std::min(i + 1, text.size());
}

std::size_t htmlEnd(std::string_view text, std::size_t i) {
  std::size_t depth = 0;
  for (; i < text.size(); ++i)
    if (text[i] == '<')
      ++depth;
    else if (text[i] == '>' && --depth == 0)
      return i + 1;
  return text.size();
}

std::size_t skipSpace(std::string_view text, std::size_t i) {
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' ||
                             text[i] == '\r' || text[i] == '\f' || text[i] == '\v'))
    ++i;
  return i;
}

void refuseLongTokens(std::string_view text, const std::string& fileName) {
  detail::LineCounter lines(text);
  const auto check = [&](std::size_t start, std::size_t length) {
    if (length > longestToken)
      throw FormatError(fileName, lines.lineAt(start),
                        "a string or name of " + std::to_string(length) + " bytes: longer than " +
                            std::to_string(longestToken) + " bytes is refused");
  };
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (c == '"') {
      const std::size_t start = i;
      std::size_t length = 0, end = quotedEnd(text, i);
      for (;;) {
        length += end - i;
        const std::size_t next = skipSpace(text, end);
        if (next >= text.size() || text[next] != '+') break;
        const std::size_t joined = skipSpace(text, next + 1);
        if (joined >= text.size() || text[joined] != '"') break;
        i = joined;
        end = quotedEnd(text, i);
      }
      check(start, length);
      i = end;
    } else if (c == '<') {
      const std::size_t end = htmlEnd(text, i);
      check(i, end - i);
      i = end;
    } else if (text.substr(i, 2) == "/*") {
      const std::size_t end = text.find("*/", i + 2);
      i = end == std::string_view::npos ? text.size() : end + 2;
    } else if (text.substr(i, 2) == "//" || (c == '#' && (i == 0 || text[i - 1] == '\n'))) {
      const std::size_t end = text.find('\n', i);
      i = end == std::string_view::npos ? text.size() : end;
    } else if (isIdChar(static_cast<unsigned char>(c)) || c == '.' || c == '-') {
      const std::size_t start = i;
      while (i < text.size() &&
             (isIdChar(static_cast<unsigned char>(text[i])) || text[i] == '.' || text[i] == '-'))
        ++i;
      check(start, i - start);
    } else {
      ++i;
    }
  }
}

std::vector<Agsym_t*> symbols(Agraph_t* g, int kind) {
  std::vector<Agsym_t*> all;
  for (Agsym_t* s = agnxtattr(g, kind, nullptr); s != nullptr; s = agnxtattr(g, kind, s))
    all.push_back(s);
  return all;
}

bool isInternalName(const char* name) {
  return name == nullptr || *name == '\0' || *name == '%';
}

// cgraph takes a name that starts with '%' for one of its own and renames
// it, so such names are written with a backslash before the '%' and read
// back without it.
std::string nameOf(const char* name) {
  return name[0] == '\\' && name[1] == '%' ? std::string(name + 1) : std::string(name);
}

// A value as written: an HTML-like string <...> stays one.
Attribute attributeOf(const char* name, char* value) {
  return {name, value, aghtmlstr(value) ? AttributeType::Markup : AttributeType::String, {}};
}

// "x,y", "x,y,z", each optionally followed by '!'.
std::optional<std::pair<double, double>> parsePoint(std::string_view pos, bool& pinned) {
  pinned = !pos.empty() && pos.back() == '!';
  if (pinned) pos.remove_suffix(1);
  const std::size_t comma = pos.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  std::string_view ys = pos.substr(comma + 1);
  ys = ys.substr(0, ys.find(','));
  const std::optional<double> x = detail::parseReal(pos.substr(0, comma));
  const std::optional<double> y = detail::parseReal(ys);
  if (!x || !y) return std::nullopt;
  return std::make_pair(*x, *y);
}

void readNode(Agnode_t* n, const std::vector<Agsym_t*>& attributes,
              detail::DocumentBuilder& builder, const std::string& fileName) {
  DocumentNode node;
  node.id = nameOf(agnameof(n));
  const std::string owner = "node " + detail::quoted(node.id);
  bool pinned = false, pin = false;
  for (Agsym_t* s : attributes) {
    char* raw = agxget(n, s);
    const std::string name = s->name, value = raw;
    if (value.empty()) continue;
    if (name == "pos") {
      const auto point = parsePoint(value, pinned);
      if (!point)
        throw FormatError(fileName, 0,
                          owner + ": pos is not a point \"x,y\": " + detail::quoted(value));
      node.x = point->first;
      node.y = point->second;
      node.positionText = value;
    } else if (name == "label" && !aghtmlstr(raw)) {
      // "\N" stands for the node's name: the node has no label of its own.
      if (value != "\\N") node.label = value;
    } else if (name == "fixed") {
      node.fixed = detail::parseBoolean(value);
      if (!node.fixed) throw detail::notABoolean(fileName, 0, owner, name, detail::quoted(value));
    } else {
      // neato's pin=true holds the node where pos puts it, as a '!' does.
      if (name == "pin") pin = detail::parseBoolean(value).value_or(false);
      node.attributes.push_back(attributeOf(s->name, raw));
    }
  }
  if ((pinned || pin) && !node.fixed) node.fixed = true;
  builder.addNode(std::move(node), 0);
}

// indexBySeq: a node's index in the document by its sequence number.
void readEdge(Agedge_t* e, const std::vector<Agsym_t*>& attributes,
              const std::vector<std::uint32_t>& indexBySeq, detail::DocumentBuilder& builder,
              const std::string& fileName) {
  DocumentEdge edge;
  edge.source = indexBySeq[AGSEQ(agtail(e))];
  edge.target = indexBySeq[AGSEQ(aghead(e))];
  if (const char* key = agnameof(e); !isInternalName(key) && *key != '\0') edge.id = nameOf(key);
  for (Agsym_t* s : attributes) {
    char* raw = agxget(e, s);
    const std::string name = s->name, value = raw;
    if (value.empty()) continue;
    OptionalReal* weight = name == "weight"          ? &edge.weight
                           : name == "source_weight" ? &edge.sourceWeight
                           : name == "target_weight" ? &edge.targetWeight
                                                     : nullptr;
    if (weight != nullptr) {
      *weight = detail::parseReal(value);
      if (!*weight)
        throw detail::notANumber(
            fileName, 0,
            detail::edgeOwner(nameOf(agnameof(agtail(e))), nameOf(agnameof(aghead(e)))), name,
            detail::quoted(value));
    } else {
      edge.attributes.push_back(attributeOf(s->name, raw));
    }
  }
  builder.addEdge(std::move(edge), 0);
}

// Bounding boxes and label positions computed for the old drawing.
bool isDrawnBox(const char* name) {
  return std::strcmp(name, "bb") == 0 || std::strcmp(name, "lp") == 0;
}

// The subgraphs of g, with the attributes each sets for itself. An
// anonymous one with nothing of its own (as a { } of an edge statement
// makes) is left out.
std::vector<DocumentSubgraph>
readSubgraphs(Agraph_t* g, const std::vector<Agsym_t*>& graphAttributes,
              const std::unordered_map<Agnode_t*, std::size_t>& nodeIndex) {
  std::vector<DocumentSubgraph> subgraphs;
  for (Agraph_t* sub = agfstsubg(g); sub != nullptr; sub = agnxtsubg(sub)) {
    DocumentSubgraph s;
    if (const char* name = agnameof(sub); !isInternalName(name)) s.name = nameOf(name);
    for (Agsym_t* a : graphAttributes) {
      char* value = agxget(sub, a);
      if (!isDrawnBox(a->name) && std::strcmp(value, a->defval) != 0)
        s.attributes.push_back(attributeOf(a->name, value));
    }
    s.subgraphs = readSubgraphs(sub, graphAttributes, nodeIndex);
    if (s.name.empty() && s.attributes.empty() && s.subgraphs.empty()) continue;
    for (Agnode_t* n = agfstnode(sub); n != nullptr; n = agnxtnode(sub, n))
      s.nodes.push_back(nodeIndex.at(n));
    subgraphs.push_back(std::move(s));
  }
  return subgraphs;
}

// ---- writing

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
  if (weight == std::trunc(weight) && std::fabs(weight) < 9007199254740992.0) {
    const int length = std::snprintf(buffer, 64, "%lld", static_cast<long long>(weight));
    return std::string_view(buffer, static_cast<std::size_t>(length));
  }
  return std::string_view(buffer, detail::formatReal(weight, buffer));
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
  if (!std::all_of(text.begin(), text.end(), [](char c) { return isIdChar(c); })) return false;
  static constexpr std::string_view keywords[] = {"node",  "edge",    "strict",
                                                  "graph", "digraph", "subgraph"};
  return std::none_of(std::begin(keywords), std::end(keywords), [&](std::string_view k) {
    return k.size() == text.size() &&
           std::equal(k.begin(), k.end(), text.begin(), [](char a, char b) {
             return a == (b >= 'A' && b <= 'Z' ? b - 'A' + 'a' : b);
           });
  });
}

// A DOT id: bare where it can be, else quoted with its quotes escaped. A
// name of a graph, node or edge that starts with '%' is written as nameOf
// reads it.
void putId(detail::TextOutput& out, std::string_view text, bool name = true) {
  if (isBareId(text)) {
    out << text;
    return;
  }
  out << '"';
  if (name && text.substr(0, 1) == "%") out << '\\';
  std::size_t plain = 0;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] == '"') {
      out << text.substr(plain, i - plain) << "\\\"";
      plain = i + 1;
    }
  out << text.substr(plain) << '"';
}

// A statement's attribute list, opened by the first attribute. An
// attribute statement (lead "graph") is written only when it has one.
class AttributeList {
public:
  explicit AttributeList(detail::TextOutput& out, std::string_view lead = {})
      : out(out), lead(lead) {}

  void add(std::string_view name, std::string_view value, bool html = false) {
    if (!open) out << lead;
    out << (open ? ",\n\t\t" : "\t[");
    open = true;
    putId(out, name, false);
    out << '=';
    if (html)
      out << '<' << value << '>';
    else
      putId(out, value, false);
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
  detail::TextOutput& out;
  std::string_view lead;
  bool open = false;
};

class DotWriter {
public:
  DotWriter(std::ostream& stream, const GraphDocument& document)
      : out(stream), document(document) {}

  void write() {
    out << (document.directed ? "digraph " : "graph ");
    if (!document.name.empty()) {
      putId(out, document.name);
      out << ' ';
    }
    out << "{\n";
    writeGraphAttributes();
    for (const DocumentNode& n : document.nodes)
      writeNode(n);
    for (const DocumentSubgraph& s : document.subgraphs)
      writeSubgraph(s, 1);
    std::unordered_set<std::string_view> keys;
    for (const DocumentEdge* e : detail::edgesBetweenNodes(document))
      writeEdge(*e, keys);
    out << "}\n";
    out.flush();
  }

private:
  detail::TextOutput out;
  const GraphDocument& document;

  void writeGraphAttributes() {
    double minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (const DocumentNode& n : document.nodes)
      if (hasPosition(n)) {
        minX = std::min(minX, *n.x), maxX = std::max(maxX, *n.x);
        minY = std::min(minY, *n.y), maxY = std::max(maxY, *n.y);
      }
    AttributeList list(out, "\tgraph");
    addAll(list, document.graphAttributes, [](const Attribute& a) { return a.name != "bb"; });
    if (minX <= maxX) {
      char buffer[320];
      std::size_t length = 0;
      for (const double v : {minX, minY, maxX, maxY}) {
        if (length != 0) buffer[length++] = ',';
        length += detail::formatReal(v, buffer + length);
      }
      list.add("bb", std::string_view(buffer, length));
    }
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
    putId(out, n.id);
    AttributeList list(out);
    // A node still where the file put it keeps the file's text (a '!'
    // included) and its pin; one that moved is pinned no more.
    bool moved = false;
    if (hasPosition(n)) {
      bool pinned = false;
      const auto given = parsePoint(n.positionText.value_or(""), pinned);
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
      putId(out, s.name);
      out << ' ';
    }
    out << "{\n";
    if (!s.attributes.empty()) {
      out << indent;
      AttributeList list(out, "\tgraph");
      addAll(list, s.attributes, [](const Attribute&) { return true; });
      list.close();
    }
    for (const DocumentSubgraph& inner : s.subgraphs)
      writeSubgraph(inner, depth + 1);
    for (const std::size_t i : s.nodes)
      if (i < document.nodes.size()) {
        out << indent << '\t';
        putId(out, document.nodes[i].id);
        out << ";\n";
      }
    out << indent << "}\n";
  }

  // A key names one edge between two nodes; a repeated one would merge
  // them, so only its first use is written.
  void writeEdge(const DocumentEdge& e, std::unordered_set<std::string_view>& keys) {
    out << '\t';
    putId(out, document.nodes[e.source].id);
    out << (document.directed ? " -> " : " -- ");
    putId(out, document.nodes[e.target].id);
    AttributeList list(out);
    if (e.id && !e.id->empty() && keys.insert(*e.id).second)
      list.add("key", e.id->front() == '%' ? "\\" + *e.id : *e.id);
    for (const auto& [name, weight] :
         {std::pair{"weight", &e.weight}, std::pair{"source_weight", &e.sourceWeight},
          std::pair{"target_weight", &e.targetWeight}})
      if (*weight && std::isfinite(**weight)) {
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

GraphDocument readDot(std::string_view dotText, const std::string& fileName) {
  const std::string_view text = detail::checkedText(dotText, fileName);
  refuseLongTokens(text, fileName);
  const GraphHandle g = readFirstGraph(text, fileName);

  GraphDocument document;
  document.directed = agisdirected(g.get());
  if (const char* name = agnameof(g.get()); !isInternalName(name)) document.name = nameOf(name);
  const std::vector<Agsym_t*> graphAttributes = symbols(g.get(), AGRAPH);
  for (Agsym_t* s : graphAttributes) {
    char* value = agxget(g.get(), s);
    // The bounding box is recomputed by the writer.
    if (*value != '\0' && std::strcmp(s->name, "bb") != 0)
      document.graphAttributes.push_back(attributeOf(s->name, value));
  }
  detail::DocumentBuilder builder(document, fileName);
  builder.expect(std::size_t(agnnodes(g.get())), std::size_t(agnedges(g.get())));
  const std::vector<Agsym_t*> nodeAttributes = symbols(g.get(), AGNODE);
  const std::vector<Agsym_t*> edgeAttributes = symbols(g.get(), AGEDGE);
  std::vector<Agedge_t*> edges;
  edges.reserve(std::size_t(agnedges(g.get())));
  // Only a graph with subgraphs needs to find its nodes' places.
  const bool withSubgraphs = agfstsubg(g.get()) != nullptr;
  std::unordered_map<Agnode_t*, std::size_t> nodeIndex;
  std::vector<std::uint32_t> indexBySeq;
  indexBySeq.reserve(std::size_t(agnnodes(g.get())) + 1);
  for (Agnode_t* n = agfstnode(g.get()); n != nullptr; n = agnxtnode(g.get(), n)) {
    if (withSubgraphs) nodeIndex.emplace(n, nodeIndex.size());
    if (AGSEQ(n) >= indexBySeq.size()) indexBySeq.resize(AGSEQ(n) + 1);
    indexBySeq[AGSEQ(n)] = std::uint32_t(document.nodes.size());
    readNode(n, nodeAttributes, builder, fileName);
    for (Agedge_t* e = agfstout(g.get(), n); e != nullptr; e = agnxtout(g.get(), e))
      edges.push_back(e);
  }
  // In the order the file wrote them.
  std::sort(edges.begin(), edges.end(),
            [](Agedge_t* a, Agedge_t* b) { return AGSEQ(a) < AGSEQ(b); });
  for (Agedge_t* e : edges)
    readEdge(e, edgeAttributes, indexBySeq, builder, fileName);
  builder.finish();
  if (withSubgraphs) document.subgraphs = readSubgraphs(g.get(), graphAttributes, nodeIndex);
  return document;
}

void writeDot(std::ostream& out, const GraphDocument& document) {
  DotWriter(out, document).write();
}

} // namespace vmr::io
