#include "io/DotFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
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

std::vector<Agsym_t*> symbols(Agraph_t* g, int kind) {
  std::vector<Agsym_t*> all;
  for (Agsym_t* s = agnxtattr(g, kind, nullptr); s != nullptr; s = agnxtattr(g, kind, s))
    all.push_back(s);
  return all;
}

bool isInternalName(const char* name) {
  return name == nullptr || *name == '\0' || *name == '%';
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
  node.id = agnameof(n);
  const std::string owner = "node " + detail::quoted(node.id);
  bool pinned = false, pin = false;
  for (Agsym_t* s : attributes) {
    const std::string name = s->name, value = agxget(n, s);
    if (value.empty()) continue;
    if (name == "pos") {
      const auto point = parsePoint(value, pinned);
      if (!point)
        throw FormatError(fileName, 0,
                          owner + ": pos is not a point \"x,y\": " + detail::quoted(value));
      node.x = point->first;
      node.y = point->second;
    } else if (name == "label") {
      // "\N" stands for the node's name: the node has no label of its own.
      if (value != "\\N") node.label = value;
    } else if (name == "fixed") {
      node.fixed = detail::parseBoolean(value);
      if (!node.fixed) throw detail::notABoolean(fileName, 0, owner, name, detail::quoted(value));
    } else {
      // neato's pin=true holds the node where pos puts it, as a '!' does.
      if (name == "pin") pin = detail::parseBoolean(value).value_or(false);
      node.attributes.push_back({name, value, AttributeType::String, {}});
    }
  }
  if ((pinned || pin) && !node.fixed) node.fixed = true;
  builder.addNode(std::move(node), 0);
}

DocumentEdge readEdge(Agedge_t* e, const std::vector<Agsym_t*>& attributes,
                      const std::string& fileName) {
  DocumentEdge edge;
  edge.source = agnameof(agtail(e));
  edge.target = agnameof(aghead(e));
  if (const char* key = agnameof(e); !isInternalName(key)) edge.id = key;
  const std::string owner =
      "edge " + detail::quoted(edge.source) + " -> " + detail::quoted(edge.target);
  for (Agsym_t* s : attributes) {
    const std::string name = s->name, value = agxget(e, s);
    if (value.empty()) continue;
    std::optional<double>* weight = name == "weight"          ? &edge.weight
                                    : name == "source_weight" ? &edge.sourceWeight
                                    : name == "target_weight" ? &edge.targetWeight
                                                              : nullptr;
    if (weight != nullptr) {
      *weight = detail::parseReal(value);
      if (!*weight) throw detail::notANumber(fileName, 0, owner, name, detail::quoted(value));
    } else {
      edge.attributes.push_back({name, value, AttributeType::String, {}});
    }
  }
  return edge;
}

// ---- writing

int putString(void* chan, const char* s) {
  std::ostream& out = *static_cast<std::ostream*>(chan);
  out << s;
  return out ? 0 : EOF;
}

int flushStream(void* chan) {
  std::ostream& out = *static_cast<std::ostream*>(chan);
  out.flush();
  return out ? 0 : EOF;
}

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
  case AttributeType::List:
  case AttributeType::Null:
    break;
  }
  return std::nullopt;
}

bool hasPosition(const DocumentNode& n) {
  return n.x && n.y && std::isfinite(*n.x) && std::isfinite(*n.y);
}

std::string point(double x, double y) {
  return detail::formatReal(x) + "," + detail::formatReal(y);
}

// Declares the attribute of that kind on first use and sets it on obj.
class AttributeSetter {
public:
  AttributeSetter(Agraph_t* g, int kind) : g(g), kind(kind) {}
  void set(void* obj, const std::string& name, const std::string& value) {
    Agsym_t* s = agattr(g, kind, text(name), nullptr);
    if (s == nullptr) s = agattr(g, kind, text(name), text(std::string()));
    agxset(obj, s, text(value));
  }

private:
  Agraph_t* g;
  int kind;
};

} // namespace

GraphDocument readDot(std::string_view dotText, const std::string& fileName) {
  const GraphHandle g = readFirstGraph(detail::checkedText(dotText, fileName), fileName);

  GraphDocument document;
  document.directed = agisdirected(g.get());
  if (const char* name = agnameof(g.get()); !isInternalName(name)) document.name = name;
  for (Agsym_t* s : symbols(g.get(), AGRAPH)) {
    const std::string name = s->name, value = agget(g.get(), s->name);
    // The bounding box is recomputed by the writer.
    if (!value.empty() && name != "bb")
      document.graphAttributes.push_back({name, value, AttributeType::String, {}});
  }
  detail::DocumentBuilder builder(document, fileName);
  const std::vector<Agsym_t*> nodeAttributes = symbols(g.get(), AGNODE);
  const std::vector<Agsym_t*> edgeAttributes = symbols(g.get(), AGEDGE);
  std::vector<Agedge_t*> edges;
  for (Agnode_t* n = agfstnode(g.get()); n != nullptr; n = agnxtnode(g.get(), n)) {
    readNode(n, nodeAttributes, builder, fileName);
    for (Agedge_t* e = agfstout(g.get(), n); e != nullptr; e = agnxtout(g.get(), e))
      edges.push_back(e);
  }
  // In the order the file wrote them.
  std::sort(edges.begin(), edges.end(),
            [](Agedge_t* a, Agedge_t* b) { return AGSEQ(a) < AGSEQ(b); });
  for (Agedge_t* e : edges)
    builder.addEdge(readEdge(e, edgeAttributes, fileName), 0);
  builder.finish();
  return document;
}

void writeDot(std::ostream& out, const GraphDocument& document) {
  Agiodisc_t io = {nullptr, putString, flushStream};
  Agdisc_t discipline = {&AgMemDisc, &AgIdDisc, &io};
  const GraphHandle g(agopen(document.name.empty() ? nullptr : text(document.name),
                             document.directed ? Agdirected : Agundirected, &discipline));

  AttributeSetter graphAttribute(g.get(), AGRAPH), nodeAttribute(g.get(), AGNODE),
      edgeAttribute(g.get(), AGEDGE);
  for (const Attribute& a : document.graphAttributes)
    if (a.name != "bb")
      if (std::optional<std::string> value = valueText(a))
        graphAttribute.set(g.get(), a.name, *value);

  double minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
  for (const DocumentNode& n : document.nodes) {
    Agnode_t* v = agnode(g.get(), text(n.id), 1);
    if (hasPosition(n)) {
      nodeAttribute.set(v, "pos", point(*n.x, *n.y));
      minX = std::min(minX, *n.x), maxX = std::max(maxX, *n.x);
      minY = std::min(minY, *n.y), maxY = std::max(maxY, *n.y);
    }
    if (n.label) nodeAttribute.set(v, "label", *n.label);
    if (n.fixed) nodeAttribute.set(v, "fixed", *n.fixed ? "true" : "false");
    for (const Attribute& a : n.attributes)
      if (a.name != "pos" && !(a.name == "label" && n.label) && !(a.name == "fixed" && n.fixed))
        if (std::optional<std::string> value = valueText(a)) nodeAttribute.set(v, a.name, *value);
  }
  if (minX <= maxX) graphAttribute.set(g.get(), "bb", point(minX, minY) + "," + point(maxX, maxY));

  std::unordered_set<std::string> keys;
  for (const DocumentEdge& e : document.edges) {
    Agnode_t* tail = agnode(g.get(), text(e.source), 0);
    Agnode_t* head = agnode(g.get(), text(e.target), 0);
    if (tail == nullptr || head == nullptr) continue;
    // A key names one edge between two nodes; a repeated one would merge them.
    const bool keyed = !e.id.empty() && keys.insert(e.id).second;
    Agedge_t* edge = agedge(g.get(), tail, head, keyed ? text(e.id) : nullptr, 1);
    const auto real = [](double w) { return detail::formatReal(w); };
    if (e.weight && std::isfinite(*e.weight)) edgeAttribute.set(edge, "weight", real(*e.weight));
    if (e.sourceWeight && std::isfinite(*e.sourceWeight))
      edgeAttribute.set(edge, "source_weight", real(*e.sourceWeight));
    if (e.targetWeight && std::isfinite(*e.targetWeight))
      edgeAttribute.set(edge, "target_weight", real(*e.targetWeight));
    for (const Attribute& a : e.attributes)
      if (!(a.name == "weight" && e.weight) && !(a.name == "source_weight" && e.sourceWeight) &&
          !(a.name == "target_weight" && e.targetWeight) && a.name != "key")
        if (std::optional<std::string> value = valueText(a))
          edgeAttribute.set(edge, a.name, *value);
  }
  agwrite(g.get(), &out);
}

} // namespace vmr::io
