#include "io/JsonFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <optional>
#include <unordered_map>
#include <utility>

#include <nlohmann/json.hpp>

#include "io/FormatSupport.h"

namespace vmr::io {
namespace {

using detail::SourceItem;
using Json = nlohmann::ordered_json;

// Cytoscape.js elements carry fields of their own beside "data" and
// "position" (classes, selected, locked, ...); they are kept together in one
// list attribute of this name, which writers of other formats leave out.
constexpr std::string_view elementFields = "_element";

// Python's json module writes NaN, Infinity and -Infinity, which JSON
// lacks; networkx users' files hold them. They are turned into strings that
// start with a NUL character (which no file can hold unescaped), and back
// into reals by TreeBuilder.
std::string withPythonNumbersMarked(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (c == '"') {
      const std::size_t start = i++;
      while (i < text.size() && text[i] != '"')
        i += text[i] == '\\' ? 2 : 1;
      i = std::min(i + 1, text.size());
      out.append(text, start, i - start);
      continue;
    }
    bool marked = false;
    for (std::string_view literal : {"NaN", "Infinity", "-Infinity"})
      if (text.substr(i, literal.size()) == literal) {
        out += "\"\\u0000";
        out += literal;
        out += '"';
        i += literal.size();
        marked = true;
        break;
      }
    if (!marked) out += text[i++];
  }
  return out;
}

// A character iterator that remembers the last character the parser looked
// at, so that every value can be given the line it was read on.
class TrackedIterator {
public:
  using iterator_category = std::forward_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  TrackedIterator() = default;
  TrackedIterator(const char* p, const char** seen) : p(p), seen(seen) {}

  reference operator*() const {
    *seen = p;
    return *p;
  }
  TrackedIterator& operator++() {
    ++p;
    return *this;
  }
  TrackedIterator operator++(int) {
    TrackedIterator old = *this;
    ++p;
    return old;
  }
  bool operator==(const TrackedIterator& o) const { return p == o.p; }
  bool operator!=(const TrackedIterator& o) const { return p != o.p; }

private:
  const char* p = nullptr;
  const char** seen = nullptr;
};

// Builds a SourceItem tree from the parser's events, without recursion.
class TreeBuilder : public nlohmann::json_sax<nlohmann::json> {
public:
  TreeBuilder(std::string_view text, const std::string& fileName)
      : text(text), fileName(fileName), seen(text.data()), lines(text) {}

  SourceItem parse() {
    const TrackedIterator first(text.data(), &seen), last(text.data() + text.size(), &seen);
    const bool parsed = nlohmann::json::sax_parse(first, last, this,
                                                  nlohmann::json::input_format_t::json, true, true);
    if (error) throw *error;
    if (!parsed) throw FormatError(fileName, 0, "not a JSON text");
    return std::move(root);
  }

  bool null() override { return add(AttributeType::Null, "null"); }
  bool boolean(bool value) override {
    return add(AttributeType::Boolean, value ? "true" : "false");
  }
  bool number_integer(number_integer_t value) override {
    return add(AttributeType::Integer, std::to_string(value));
  }
  bool number_unsigned(number_unsigned_t value) override {
    return add(AttributeType::Integer, std::to_string(value));
  }
  bool number_float(number_float_t, const string_t& text) override {
    return add(AttributeType::Real, text);
  }
  bool string(string_t& value) override {
    if (!value.empty() && value[0] == '\0' &&
        (value == std::string("\0NaN", 4) || value == std::string("\0Infinity", 9) ||
         value == std::string("\0-Infinity", 10)))
      return add(AttributeType::Real, value.substr(1));
    return add(AttributeType::String, std::move(value));
  }
  bool binary(binary_t&) override { return add(AttributeType::Null, "null"); }
  bool key(string_t& name) override {
    pendingKey = std::move(name);
    return true;
  }
  bool start_object(std::size_t) override { return open(""); }
  bool start_array(std::size_t) override { return open("[]"); }
  bool end_object() override { return close(); }
  bool end_array() override { return close(); }
  bool parse_error(std::size_t position, const std::string&,
                   const nlohmann::detail::exception& e) override {
    error = FormatError(fileName, detail::lineAt(text, position == 0 ? 0 : position - 1),
                        describe(e.what()));
    return false;
  }

private:
  std::string_view text;
  const std::string& fileName;
  const char* seen;
  detail::LineCounter lines;
  SourceItem root;
  std::vector<SourceItem*> open_;
  std::string pendingKey;
  std::optional<FormatError> error;

  // nlohmann's text without its "[json.exception...] parse error at line
  // L, column C: " prefix, which repeats what FormatError says.
  static std::string describe(const std::string& what) {
    const std::size_t colon = what.find(": ");
    return colon == std::string::npos ? what : what.substr(colon + 2);
  }

  unsigned int currentLine() { return lines.lineAt(static_cast<std::size_t>(seen - text.data())); }

  SourceItem* place() {
    SourceItem* item;
    if (open_.empty()) {
      item = &root;
    } else {
      SourceItem& parent = *open_.back();
      parent.items.emplace_back();
      item = &parent.items.back();
      if (parent.text != "[]") item->name = std::move(pendingKey);
    }
    item->line = currentLine();
    return item;
  }

  bool add(AttributeType type, std::string value) {
    SourceItem* item = place();
    item->type = type;
    item->text = std::move(value);
    return true;
  }

  bool open(const char* marker) {
    if (open_.size() >= detail::maxNesting) {
      error = FormatError(fileName, currentLine(), "values nested too deeply");
      return false;
    }
    SourceItem* item = place();
    item->type = AttributeType::List;
    item->text = marker;
    open_.push_back(item);
    return true;
  }

  bool close() {
    open_.pop_back();
    return true;
  }
};

// ---- reading

// The first member of that name of a JSON object; Item is SourceItem or
// const SourceItem.
template <typename Item> Item* member(Item& object, std::string_view name) {
  if (object.type != AttributeType::List || object.text == "[]") return nullptr;
  for (Item& item : object.items)
    if (item.name == name) return &item;
  return nullptr;
}

bool isObject(const SourceItem& item) {
  return item.type == AttributeType::List && item.text != "[]";
}
bool isArrayItem(const SourceItem* item) {
  return item != nullptr && item->type == AttributeType::List && item->text == "[]";
}
bool isNumber(const SourceItem& item) {
  return item.type == AttributeType::Integer || item.type == AttributeType::Real;
}

class JsonReader {
public:
  JsonReader(GraphDocument& document, const std::string& fileName)
      : document(document), fileName(fileName), builder(document, fileName) {}

  void read(SourceItem& root) {
    if (!isObject(root)) fail(root.line, "the JSON text is not an object");
    if (member(root, "elements") != nullptr)
      readCytoscape(root);
    else
      readNodeLink(root);
    builder.finish();
  }

private:
  GraphDocument& document;
  const std::string& fileName;
  detail::DocumentBuilder builder;

  [[noreturn]] void fail(unsigned int line, const std::string& message) const {
    throw FormatError(fileName, line, message);
  }

  bool flag(const SourceItem& item) const { return detail::booleanOf(item, "graph", fileName); }

  std::string idOf(const SourceItem& item, const std::string& what) const {
    if (item.type == AttributeType::String || isNumber(item)) return item.text;
    // d3 replaces the ends of a link by the node objects themselves.
    if (const SourceItem* id = isObject(item) ? member(item, "id") : nullptr)
      return idOf(*id, what);
    fail(item.line, what + " is not a string or a number");
  }

  void readNodeLink(SourceItem& root) {
    SourceItem* links = member(root, "links");
    document.jsonStyle = JsonStyle::NodeLinkLinks;
    if (links == nullptr && (links = member(root, "edges")) != nullptr)
      document.jsonStyle = JsonStyle::NodeLinkEdges;
    SourceItem* nodes = member(root, "nodes");
    if (nodes == nullptr) fail(root.line, "no \"nodes\" array");
    if (!isArrayItem(nodes)) fail(nodes->line, "\"nodes\" is not an array");
    if (links != nullptr && !isArrayItem(links))
      fail(links->line, "\"" + links->name + "\" is not an array");

    for (SourceItem& item : root.items) {
      if (item.name == "directed")
        document.directed = flag(item);
      else if (item.name == "multigraph")
        document.multigraph = flag(item);
      else if (item.name == "graph" && isObject(item))
        for (SourceItem& a : item.items)
          document.graphAttributes.push_back(detail::toAttribute(std::move(a)));
    }

    std::vector<SourceItem>& nodeItems = nodes->items;
    const bool numbered = std::none_of(nodeItems.begin(), nodeItems.end(), [](const SourceItem& n) {
      return member(n, "id") != nullptr;
    });
    for (std::size_t k = 0; k < nodeItems.size(); ++k) {
      SourceItem& item = nodeItems[k];
      if (!isObject(item)) fail(item.line, "node is not an object");
      DocumentNode node;
      if (numbered) {
        node.id = std::to_string(k);
        node.numericId = true;
      }
      readNodeFields(item, node, !numbered, item.items, nullptr);
      builder.addNode(std::move(node), item.line);
    }
    if (links != nullptr)
      for (SourceItem& item : links->items) {
        if (!isObject(item)) fail(item.line, "link is not an object");
        DocumentEdge edge;
        readEdgeFields(item, edge, item.items);
        builder.addEdge(std::move(edge), item.line);
      }
  }

  // Fills node from fields (the node object, or a Cytoscape element's data);
  // position, when given, holds x and y instead.
  void readNodeFields(const SourceItem& element, DocumentNode& node, bool needId,
                      std::vector<SourceItem>& fields, const SourceItem* position) {
    if (needId) {
      const auto id = std::find_if(fields.begin(), fields.end(),
                                   [](const SourceItem& f) { return f.name == "id"; });
      if (id == fields.end()) fail(element.line, "node without id");
      node.id = idOf(*id, "node id");
      node.numericId = isNumber(*id);
    }
    const std::string owner = "node " + detail::quoted(node.id);
    if (position != nullptr) {
      if (const SourceItem* x = member(*position, "x"))
        node.x = detail::numberOf(*x, owner, fileName);
      if (const SourceItem* y = member(*position, "y"))
        node.y = detail::numberOf(*y, owner, fileName);
    }
    bool seenId = !needId;
    for (SourceItem& f : fields) {
      if (f.name == "id" && !seenId)
        seenId = true;
      else if (f.name == "label" && !node.label && (f.type == AttributeType::String || isNumber(f)))
        node.label = f.text;
      else if (f.name == "x" && position == nullptr && !node.x)
        node.x = detail::numberOf(f, owner, fileName);
      else if (f.name == "y" && position == nullptr && !node.y)
        node.y = detail::numberOf(f, owner, fileName);
      else if (f.name == "fixed" && !node.fixed)
        node.fixed = detail::booleanOf(f, owner, fileName);
      else
        node.attributes.push_back(detail::toAttribute(std::move(f)));
    }
  }

  void readEdgeFields(const SourceItem& element, DocumentEdge& edge,
                      std::vector<SourceItem>& fields) {
    const auto find = [&](std::string_view name) {
      return std::find_if(fields.begin(), fields.end(),
                          [&](const SourceItem& f) { return f.name == name; });
    };
    const auto source = find("source"), target = find("target");
    if (source == fields.end()) fail(element.line, "edge without source");
    if (target == fields.end()) fail(element.line, "edge without target");
    edge.source = idOf(*source, "edge source");
    edge.target = idOf(*target, "edge target");
    const std::string owner =
        "edge " + detail::quoted(edge.source) + " -> " + detail::quoted(edge.target);
    const bool hasWeight = find("weight") != fields.end();
    bool seenId = false;
    for (auto f = fields.begin(); f != fields.end(); ++f) {
      if (f == source || f == target) continue;
      if (f->name == "id" && !seenId && (f->type == AttributeType::String || isNumber(*f))) {
        seenId = true;
        edge.id = f->text;
      } else if (f->name == "weight" && !edge.weight) {
        edge.weight = detail::numberOf(*f, owner, fileName);
      } else if (f->name == "value" && !hasWeight && !edge.weight && isNumber(*f)) {
        edge.weight = detail::numberOf(*f, owner, fileName);
      } else if (f->name == "source_weight" && !edge.sourceWeight) {
        edge.sourceWeight = detail::numberOf(*f, owner, fileName);
      } else if (f->name == "target_weight" && !edge.targetWeight) {
        edge.targetWeight = detail::numberOf(*f, owner, fileName);
      } else {
        edge.attributes.push_back(detail::toAttribute(std::move(*f)));
      }
    }
  }

  void readCytoscape(SourceItem& root) {
    document.jsonStyle = JsonStyle::Cytoscape;
    SourceItem* elements = nullptr;
    for (SourceItem& item : root.items) {
      if (item.name == "elements" && elements == nullptr)
        elements = &item;
      else if (item.name == "directed" && item.type == AttributeType::Boolean)
        document.directed = flag(item);
      else
        document.graphAttributes.push_back(detail::toAttribute(std::move(item)));
    }
    if (elements->type != AttributeType::List)
      fail(elements->line, "\"elements\" is neither an object nor an array");
    std::vector<SourceItem*> nodes, edges;
    if (isArrayItem(elements)) {
      for (SourceItem& e : elements->items) {
        if (!isObject(e)) fail(e.line, "element is not an object");
        const SourceItem* group = member(e, "group");
        const SourceItem* data = member(e, "data");
        const bool isEdge = group != nullptr
                                ? group->text == "edges"
                                : data != nullptr && member(*data, "source") != nullptr;
        (isEdge ? edges : nodes).push_back(&e);
      }
    } else {
      for (SourceItem& list : elements->items) {
        if (list.name != "nodes" && list.name != "edges") continue;
        if (!isArrayItem(&list)) fail(list.line, "\"" + list.name + "\" is not an array");
        for (SourceItem& e : list.items) {
          if (!isObject(e)) fail(e.line, "element is not an object");
          (list.name == "edges" ? edges : nodes).push_back(&e);
        }
      }
    }
    for (SourceItem* e : nodes) {
      DocumentNode node;
      SourceItem& data = dataOf(*e);
      const SourceItem* position = member(*e, "position");
      if (position != nullptr && !isObject(*position))
        fail(position->line, "position is not an object");
      readNodeFields(*e, node, true, data.items, position);
      keepElementFields(*e, node.attributes);
      builder.addNode(std::move(node), e->line);
    }
    for (SourceItem* e : edges) {
      DocumentEdge edge;
      readEdgeFields(*e, edge, dataOf(*e).items);
      keepElementFields(*e, edge.attributes);
      builder.addEdge(std::move(edge), e->line);
    }
  }

  SourceItem& dataOf(SourceItem& element) {
    for (SourceItem& item : element.items)
      if (item.name == "data") {
        if (!isObject(item)) fail(item.line, "element data is not an object");
        return item;
      }
    fail(element.line, "element without data");
  }

  static void keepElementFields(SourceItem& element, std::vector<Attribute>& attributes) {
    SourceItem kept;
    kept.name = std::string(elementFields);
    kept.type = AttributeType::List;
    for (SourceItem& item : element.items)
      if (item.name != "data" && item.name != "position" && item.name != "group")
        kept.items.push_back(std::move(item));
    if (!kept.items.empty()) attributes.push_back(detail::toAttribute(std::move(kept)));
  }
};

// ---- writing

Json numberFromText(const std::string& text) {
  std::int64_t i;
  if (auto [end, e] = std::from_chars(text.data(), text.data() + text.size(), i);
      e == std::errc() && end == text.data() + text.size())
    return i;
  std::uint64_t u;
  if (auto [end, e] = std::from_chars(text.data(), text.data() + text.size(), u);
      e == std::errc() && end == text.data() + text.size())
    return u;
  if (std::optional<double> d = detail::parseReal(text))
    return std::isfinite(*d) ? Json(*d) : Json();
  return text;
}

Json toJson(const Attribute& a) {
  switch (a.type) {
  case AttributeType::Boolean:
    return a.value == "true";
  case AttributeType::Integer:
  case AttributeType::Real:
    return numberFromText(a.value);
  case AttributeType::String:
    return a.value;
  case AttributeType::Null:
    return nullptr;
  case AttributeType::List:
    break;
  }
  if (detail::isArray(a)) {
    Json array = Json::array();
    for (const Attribute& child : a.children)
      array.push_back(toJson(child));
    return array;
  }
  Json object = Json::object();
  for (const Attribute& child : a.children) {
    // A key that repeats (GML's way of writing arrays) becomes an array.
    auto at = object.find(child.name);
    if (at == object.end()) {
      object[child.name] = toJson(child);
    } else {
      if (!at->is_array()) *at = Json::array({*at});
      at->push_back(toJson(child));
    }
  }
  return object;
}

Json coordinate(double value) {
  return std::isfinite(value) ? Json(value) : Json();
}

void addAttributes(Json& object, const std::vector<Attribute>& attributes) {
  for (const Attribute& a : attributes)
    if (a.name != elementFields && !object.contains(a.name)) object[a.name] = toJson(a);
}

class JsonWriter {
public:
  explicit JsonWriter(const GraphDocument& document) : document(document) {
    for (const DocumentNode& n : document.nodes)
      ids.emplace(n.id, idValue(n));
  }

  Json write() const {
    return document.jsonStyle == JsonStyle::Cytoscape ? cytoscape() : nodeLink();
  }

private:
  const GraphDocument& document;
  std::unordered_map<std::string, Json> ids;

  static Json idValue(const DocumentNode& n) {
    if (n.numericId && detail::parseReal(n.id)) {
      Json number = numberFromText(n.id);
      if (number.is_number()) return number;
    }
    return n.id;
  }

  Json endValue(const std::string& id) const {
    const auto at = ids.find(id);
    return at == ids.end() ? Json(id) : at->second;
  }

  Json nodeData(const DocumentNode& n, bool withPosition) const {
    Json data = Json::object();
    data["id"] = ids.at(n.id);
    if (n.label) data["label"] = *n.label;
    if (withPosition && n.x) data["x"] = coordinate(*n.x);
    if (withPosition && n.y) data["y"] = coordinate(*n.y);
    if (n.fixed) data["fixed"] = *n.fixed;
    addAttributes(data, n.attributes);
    return data;
  }

  Json edgeData(const DocumentEdge& e) const {
    Json data = Json::object();
    if (!e.id.empty()) data["id"] = e.id;
    data["source"] = endValue(e.source);
    data["target"] = endValue(e.target);
    if (e.weight) data["weight"] = coordinate(*e.weight);
    if (e.sourceWeight) data["source_weight"] = coordinate(*e.sourceWeight);
    if (e.targetWeight) data["target_weight"] = coordinate(*e.targetWeight);
    addAttributes(data, e.attributes);
    return data;
  }

  Json nodeLink() const {
    Json root = Json::object();
    root["directed"] = document.directed;
    root["multigraph"] = document.multigraph || detail::hasParallelEdges(document);
    Json graph = Json::object();
    addAttributes(graph, document.graphAttributes);
    root["graph"] = graph;
    Json nodes = Json::array(), links = Json::array();
    for (const DocumentNode& n : document.nodes)
      nodes.push_back(nodeData(n, true));
    for (const DocumentEdge* e : detail::edgesBetweenNodes(document))
      links.push_back(edgeData(*e));
    root["nodes"] = std::move(nodes);
    root[document.jsonStyle == JsonStyle::NodeLinkEdges ? "edges" : "links"] = std::move(links);
    return root;
  }

  static void addElementFields(Json& element, const std::vector<Attribute>& attributes) {
    if (const Attribute* kept = detail::findAttribute(attributes, elementFields))
      for (const Attribute& a : kept->children)
        if (!element.contains(a.name)) element[a.name] = toJson(a);
  }

  Json cytoscape() const {
    Json nodes = Json::array(), edges = Json::array();
    for (const DocumentNode& n : document.nodes) {
      Json element = Json::object();
      element["data"] = nodeData(n, false);
      if (n.x || n.y) {
        Json position = Json::object();
        if (n.x) position["x"] = coordinate(*n.x);
        if (n.y) position["y"] = coordinate(*n.y);
        element["position"] = std::move(position);
      }
      addElementFields(element, n.attributes);
      nodes.push_back(std::move(element));
    }
    for (const DocumentEdge* e : detail::edgesBetweenNodes(document)) {
      Json element = Json::object();
      element["data"] = edgeData(*e);
      addElementFields(element, e->attributes);
      edges.push_back(std::move(element));
    }
    Json root = Json::object();
    if (document.directed) root["directed"] = true;
    root["elements"] = Json{{"nodes", std::move(nodes)}, {"edges", std::move(edges)}};
    addAttributes(root, document.graphAttributes);
    return root;
  }
};

} // namespace

GraphDocument readJson(std::string_view text, const std::string& fileName) {
  text = detail::checkedText(text, fileName);
  const std::string marked = withPythonNumbersMarked(text);
  SourceItem root = TreeBuilder(marked, fileName).parse();
  GraphDocument document;
  JsonReader(document, fileName).read(root);
  return document;
}

void writeJson(std::ostream& out, const GraphDocument& document) {
  out << JsonWriter(document).write().dump(2, ' ', false, Json::error_handler_t::replace) << '\n';
}

} // namespace vmr::io
