#include "DotFormat.h"

#include <algorithm>
#include <cctype>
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

// cgraph's scanner, whose state outlives a read: a text that ends inside a
// quoted string leaves it scanning one. Exported by cgraph, not declared.
extern "C" int aaglex_destroy(void);

#include "DocumentBuilder.h"
#include "DotValues.h"
#include "NumberText.h"
#include "SourceItem.h"
#include "SourceText.h"
#include "Utf8.h"

namespace vmr::io {
namespace {

using detail::parseDotPoint;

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
  // What an earlier text left of the scanner's state would read this one.
  aaglex_destroy();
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

std::size_t skipSpace(std::string_view text, std::size_t i) {
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' ||
                             text[i] == '\r' || text[i] == '\f' || text[i] == '\v'))
    ++i;
  return i;
}

// Graphviz's names of Latin-1 for the charset attribute.
bool namesLatin1(std::string value) {
  std::transform(value.begin(), value.end(), value.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  static constexpr std::string_view names[] = {"latin-1",    "latin1",    "l1",        "iso-8859-1",
                                               "iso_8859-1", "iso8859-1", "iso-ir-100"};
  return std::find(std::begin(names), std::end(names), value) != std::end(names);
}

// The text sets charset to Latin-1, which Graphviz then reads byte by byte.
bool declaresLatin1(std::string_view text) {
  constexpr std::string_view key = "charset";
  for (std::size_t at = text.find(key); at != std::string_view::npos; at = text.find(key, at + 1)) {
    std::size_t i = skipSpace(text, at + key.size());
    if (i >= text.size() || text[i] != '=') continue;
    i = skipSpace(text, i + 1);
    const bool quoted = i < text.size() && text[i] == '"';
    const std::size_t start = i + (quoted ? 1 : 0);
    std::size_t end = start;
    while (end < text.size() &&
           (quoted
                ? text[end] != '"'
                : detail::isDotIdChar(static_cast<unsigned char>(text[end])) || text[end] == '-'))
      ++end;
    if (namesLatin1(std::string(text.substr(start, end - start)))) return true;
  }
  return false;
}

std::string utf8FromLatin1(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 8);
  for (const char c : text)
    detail::appendUtf8(out, static_cast<unsigned char>(c));
  return out;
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
      const auto point = parseDotPoint(value, pinned);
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

// Finds a document edge by its cgraph edge: the document holds them in the
// order of their sequence numbers.
class EdgeIndex {
public:
  explicit EdgeIndex(const std::vector<Agedge_t*>& edges) : edges(edges) {}
  std::size_t of(Agedge_t* e) const {
    return std::size_t(
        std::lower_bound(edges.begin(), edges.end(), e,
                         [](Agedge_t* a, Agedge_t* b) { return AGSEQ(a) < AGSEQ(b); }) -
        edges.begin());
  }

private:
  const std::vector<Agedge_t*>& edges;
};

// The subgraphs of g, with the attributes each sets for itself (a subgraph
// starts with the values of the graph around it) and the edges it holds. An
// anonymous one with nothing of its own, as the { } of an edge statement
// makes, is left out: its nodes and edges are those of the graph around it.
std::vector<DocumentSubgraph>
readSubgraphs(Agraph_t* g, const std::vector<Agsym_t*>& graphAttributes,
              const std::unordered_map<Agnode_t*, std::size_t>& nodeIndex,
              const EdgeIndex& edgeIndex) {
  // cgraph keeps subgraphs by the address of their names: sorted by their
  // sequence numbers, they come in file order.
  std::vector<Agraph_t*> inside;
  for (Agraph_t* sub = agfstsubg(g); sub != nullptr; sub = agnxtsubg(sub))
    inside.push_back(sub);
  std::sort(inside.begin(), inside.end(),
            [](Agraph_t* a, Agraph_t* b) { return AGSEQ(a) < AGSEQ(b); });
  std::vector<DocumentSubgraph> subgraphs;
  for (Agraph_t* sub : inside) {
    DocumentSubgraph s;
    if (const char* name = agnameof(sub); !isInternalName(name)) s.name = nameOf(name);
    for (Agsym_t* a : graphAttributes) {
      char* value = agxget(sub, a);
      if (!isDrawnBox(a->name) && std::strcmp(value, agxget(g, a)) != 0)
        s.attributes.push_back(attributeOf(a->name, value));
    }
    s.subgraphs = readSubgraphs(sub, graphAttributes, nodeIndex, edgeIndex);
    if (s.name.empty() && s.attributes.empty() && s.subgraphs.empty()) continue;
    for (Agnode_t* n = agfstnode(sub); n != nullptr; n = agnxtnode(sub, n)) {
      s.nodes.push_back(nodeIndex.at(n));
      for (Agedge_t* e = agfstout(sub, n); e != nullptr; e = agnxtout(sub, e))
        s.edges.push_back(edgeIndex.of(e));
    }
    std::sort(s.edges.begin(), s.edges.end());
    subgraphs.push_back(std::move(s));
  }
  return subgraphs;
}

} // namespace

std::optional<std::pair<double, double>> detail::parseDotPoint(std::string_view pos, bool& pinned) {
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

GraphDocument readDot(std::string_view dotText, const std::string& fileName) {
  // A Latin-1 file is read as its text in UTF-8, which the document holds
  // and writers write: its charset no longer applies.
  const bool latin1 = declaresLatin1(dotText);
  const std::string transcoded = latin1 ? utf8FromLatin1(dotText) : std::string();
  const std::string_view text = detail::checkedText(latin1 ? transcoded : dotText, fileName);
  const GraphHandle g = readFirstGraph(text, fileName);

  GraphDocument document;
  document.directed = agisdirected(g.get());
  if (const char* name = agnameof(g.get()); !isInternalName(name)) document.name = nameOf(name);
  const std::vector<Agsym_t*> graphAttributes = symbols(g.get(), AGRAPH);
  for (Agsym_t* s : graphAttributes) {
    char* value = agxget(g.get(), s);
    // The bounding box is recomputed by the writer.
    if (*value != '\0' && std::strcmp(s->name, "bb") != 0 &&
        !(latin1 && std::strcmp(s->name, "charset") == 0))
      document.graphAttributes.push_back(attributeOf(s->name, value));
  }
  // The nodes and edges are gathered by walking them rather than counted by
  // agnnodes and agnedges, whose counts recurse once for each element of a
  // set and run out of stack on a few hundred thousand parallel edges.
  std::size_t nodeCount = 0;
  std::vector<Agedge_t*> edges;
  for (Agnode_t* n = agfstnode(g.get()); n != nullptr; n = agnxtnode(g.get(), n), ++nodeCount)
    for (Agedge_t* e = agfstout(g.get(), n); e != nullptr; e = agnxtout(g.get(), e))
      edges.push_back(e);
  detail::DocumentBuilder builder(document, fileName);
  builder.expect(nodeCount, edges.size());
  const std::vector<Agsym_t*> nodeAttributes = symbols(g.get(), AGNODE);
  const std::vector<Agsym_t*> edgeAttributes = symbols(g.get(), AGEDGE);
  // Only a graph with subgraphs needs to find its nodes' places.
  const bool withSubgraphs = agfstsubg(g.get()) != nullptr;
  std::unordered_map<Agnode_t*, std::size_t> nodeIndex;
  std::vector<std::uint32_t> indexBySeq;
  indexBySeq.reserve(nodeCount + 1);
  for (Agnode_t* n = agfstnode(g.get()); n != nullptr; n = agnxtnode(g.get(), n)) {
    if (withSubgraphs) nodeIndex.emplace(n, nodeIndex.size());
    if (AGSEQ(n) >= indexBySeq.size()) indexBySeq.resize(AGSEQ(n) + 1);
    indexBySeq[AGSEQ(n)] = std::uint32_t(document.nodes.size());
    readNode(n, nodeAttributes, builder, fileName);
  }
  // In the order the file wrote them.
  std::sort(edges.begin(), edges.end(),
            [](Agedge_t* a, Agedge_t* b) { return AGSEQ(a) < AGSEQ(b); });
  for (Agedge_t* e : edges)
    readEdge(e, edgeAttributes, indexBySeq, builder, fileName);
  builder.finish();
  if (withSubgraphs)
    document.subgraphs = readSubgraphs(g.get(), graphAttributes, nodeIndex, EdgeIndex(edges));
  return document;
}

} // namespace vmr::io
