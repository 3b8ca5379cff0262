#include "JsonFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <optional>
#include <unordered_map>
#include <utility>

#include "DocumentBuilder.h"
#include "JsonConventions.h"
#include "JsonText.h"
#include "NumberText.h"
#include "SourceItem.h"
#include "SourceText.h"

namespace vmr::io {
namespace {

using detail::compactJson;
using detail::flippedY;
using detail::SourceItem;
constexpr std::string_view elementFields = detail::jsonElementFields;

// Compares sizes first, with no strlen of the name.
bool named(const SourceItem& item, std::string_view name) {
  return item.name == name;
}

// The first member of that name of a JSON object; Item is SourceItem or
// const SourceItem.
template <typename Item> Item* member(Item& object, std::string_view name) {
  if (object.type != AttributeType::List || object.text == "[]") return nullptr;
  for (Item& item : object.items)
    if (named(item, name)) return &item;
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

// networkx's pos: an array of two numbers.
bool isPair(const SourceItem& item) {
  return isArrayItem(&item) && item.items.size() == 2 && isNumber(item.items[0]) &&
         isNumber(item.items[1]);
}

class JsonReader {
public:
  JsonReader(GraphDocument& document, const std::string& fileName)
      : document(document), fileName(fileName), builder(document, fileName, true) {}

  void read(SourceItem& root) {
    if (!isObject(root)) fail(root.line, "the JSON text is not an object");
    if (member(root, "elements") != nullptr)
      readCytoscape(root);
    else
      readNodeLink(root);
    builder.finish();
  }

  // Room for that many more nodes or links, so that the document's arrays
  // grow without copying what they hold.
  void expect(std::string_view array, std::size_t elements) {
    if (array == "nodes")
      builder.expect(elements, 0);
    else
      builder.expect(0, elements);
  }

  // A node-link graph's node or link, taken as it is parsed.
  void element(std::string_view array, SourceItem& item) {
    if (array == "nodes")
      readNode(item);
    else
      readLink(item);
  }

private:
  GraphDocument& document;
  const std::string& fileName;
  detail::DocumentBuilder builder;
  // Nodes without an id are numbered by their place, if no node has one.
  bool someNodeHasId = false;
  std::optional<unsigned int> firstWithoutId; // its line

  [[noreturn]] void fail(unsigned int line, const std::string& message) const {
    throw FormatError(fileName, line, message);
  }

  bool flag(const SourceItem& item) const { return detail::booleanOf(item, "graph", fileName); }

  // numberOf, the owner's name made only for the message.
  template <typename Owner> double number(const SourceItem& item, Owner owner) const {
    if (isNumber(item)) {
      // The parser checked JSON's grammar, which from_chars reads; what lies
      // beyond a double's range goes the long way.
      double value = 0;
      const char* const end = item.text.data() + item.text.size();
      const auto [stop, error] = std::from_chars(item.text.data(), end, value);
      if (error == std::errc() && stop == end) return value;
      if (const std::optional<double> parsed = detail::parseReal(item.text)) return *parsed;
    }
    return detail::numberOf(item, owner(), fileName);
  }

  // An id as the text it is kept as, and its kind: 3, "3" and [3] name
  // three nodes, as they do in networkx.
  struct Id {
    std::string text;
    detail::IdKind kind = detail::IdKind::Text;
  };

  Id idOf(const SourceItem& item, const std::string& what) const {
    if (item.type == AttributeType::String) return {item.text, detail::IdKind::Text};
    if (isNumber(item)) return {item.text, detail::IdKind::Number};
    if (isArrayItem(&item))
      return {compactJson(detail::toAttribute(SourceItem(item))), detail::IdKind::List};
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
      if (named(item, "directed"))
        document.directed = flag(item);
      else if (named(item, "multigraph"))
        document.multigraph = flag(item);
      else if (named(item, "graph") && isObject(item))
        for (SourceItem& a : item.items)
          document.graphAttributes.push_back(detail::toAttribute(std::move(a)));
    }

    for (SourceItem& item : nodes->items)
      readNode(item);
    if (links != nullptr)
      for (SourceItem& item : links->items)
        readLink(item);
    if (someNodeHasId && firstWithoutId) fail(*firstWithoutId, "node without id");
  }

  void readNode(SourceItem& item) {
    if (!isObject(item)) fail(item.line, "node is not an object");
    DocumentNode node;
    const bool hasId = member(item, "id") != nullptr;
    if (!hasId) {
      node.id = std::to_string(document.nodes.size());
      node.numericId = true;
      if (!firstWithoutId) firstWithoutId = item.line;
    }
    someNodeHasId = someNodeHasId || hasId;
    readNodeFields(item, node, hasId, item.items, nullptr);
    builder.addNode(std::move(node), item.line);
  }

  void readLink(SourceItem& item) {
    if (!isObject(item)) fail(item.line, "link is not an object");
    DocumentEdge edge;
    const auto [source, target] = readEdgeFields(item, edge, item.items);
    addEdge(source, target, std::move(edge), item.line);
  }

  // The place of the node read so far whose id is the number id and also
  // its place, as networkx and generators number nodes; else none. Ids being
  // unique (or refused by finish()), that node is the one the id names.
  std::size_t numberedNode(const Id& id) const {
    std::size_t k = 0;
    const std::string& text = id.text;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), k);
    if (id.kind != detail::IdKind::Number || error != std::errc() ||
        end != text.data() + text.size() || k >= document.nodes.size() ||
        !document.nodes[k].numericId || document.nodes[k].id != text)
      return detail::NodeIndex::none;
    return k;
  }

  // An edge between numbered nodes goes in with its ends' places, which
  // spares the builder keeping their ids until all nodes are in.
  void addEdge(const Id& source, const Id& target, DocumentEdge&& edge, unsigned int line) {
    const std::size_t s = numberedNode(source), t = numberedNode(target);
    if (s == detail::NodeIndex::none || t == detail::NodeIndex::none) {
      builder.addEdge(source.text, target.text, std::move(edge), line, source.kind, target.kind);
      return;
    }
    edge.source = static_cast<std::uint32_t>(s);
    edge.target = static_cast<std::uint32_t>(t);
    builder.addEdge(std::move(edge), line);
  }

  // Fills node from fields (the node object, or a Cytoscape element's data);
  // position, when given, holds x and y instead.
  void readNodeFields(const SourceItem& element, DocumentNode& node, bool needId,
                      std::vector<SourceItem>& fields, const SourceItem* position) {
    if (needId) {
      const auto id = std::find_if(fields.begin(), fields.end(),
                                   [](const SourceItem& f) { return named(f, "id"); });
      if (id == fields.end()) fail(element.line, "node without id");
      Id read = idOf(*id, "node id");
      node.id = std::move(read.text);
      node.numericId = read.kind == detail::IdKind::Number;
      node.listId = read.kind == detail::IdKind::List;
    }
    const auto owner = [&] { return "node " + detail::quoted(node.id); };
    if (position != nullptr) {
      if (const SourceItem* x = member(*position, "x")) node.x = number(*x, owner);
      if (const SourceItem* y = member(*position, "y")) node.y = flippedY(number(*y, owner));
    }
    const bool separate =
        position == nullptr && std::any_of(fields.begin(), fields.end(), [](const SourceItem& f) {
          return named(f, "x") || named(f, "y");
        });
    bool seenId = !needId;
    for (SourceItem& f : fields) {
      if (named(f, "id") && !seenId)
        seenId = true;
      else if (named(f, "label") && !node.label && (f.type == AttributeType::String || isNumber(f)))
        node.label = f.text;
      else if (named(f, "x") && position == nullptr && !node.x)
        node.x = number(f, owner);
      else if (named(f, "y") && position == nullptr && !node.y)
        node.y = number(f, owner);
      else if (named(f, "fixed") && !node.fixed)
        node.fixed = detail::booleanOf(f, owner(), fileName);
      else if (named(f, "pos") && !separate && position == nullptr &&
               node.positionForm == PositionForm::Usual && isPair(f)) {
        node.x = number(f.items[0], owner);
        node.y = number(f.items[1], owner);
        node.positionForm = PositionForm::Pair;
      } else
        node.attributes.push_back(detail::toAttribute(std::move(f)));
    }
  }

  // Returns the ids of the edge's source and target.
  std::pair<Id, Id> readEdgeFields(const SourceItem& element, DocumentEdge& edge,
                                   std::vector<SourceItem>& fields) {
    const auto find = [&](std::string_view name) {
      return std::find_if(fields.begin(), fields.end(),
                          [&](const SourceItem& f) { return f.name == name; });
    };
    const auto source = find("source"), target = find("target");
    if (source == fields.end()) fail(element.line, "edge without source");
    if (target == fields.end()) fail(element.line, "edge without target");
    std::pair<Id, Id> ends{idOf(*source, "edge source"), idOf(*target, "edge target")};
    const auto owner = [&] { return detail::edgeOwner(ends.first.text, ends.second.text); };
    const bool hasWeight = find("weight") != fields.end();
    bool seenId = false;
    for (auto f = fields.begin(); f != fields.end(); ++f) {
      if (f == source || f == target) continue;
      if (named(*f, "id") && !seenId && (f->type == AttributeType::String || isNumber(*f))) {
        seenId = true;
        if (!f->text.empty()) edge.id = f->text;
      } else if (named(*f, "weight") && !edge.weight) {
        edge.weight = number(*f, owner);
      } else if (named(*f, "value") && !hasWeight && !edge.weight && isNumber(*f)) {
        edge.weight = number(*f, owner);
      } else if (named(*f, "source_weight") && !edge.sourceWeight) {
        edge.sourceWeight = number(*f, owner);
      } else if (named(*f, "target_weight") && !edge.targetWeight) {
        edge.targetWeight = number(*f, owner);
      } else {
        edge.attributes.push_back(detail::toAttribute(std::move(*f)));
      }
    }
    return ends;
  }

  void readCytoscape(SourceItem& root) {
    document.jsonStyle = JsonStyle::Cytoscape;
    SourceItem* elements = nullptr;
    for (SourceItem& item : root.items) {
      if (named(item, "elements") && elements == nullptr)
        elements = &item;
      else if (named(item, "directed") && item.type == AttributeType::Boolean)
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
        if (!named(list, "nodes") && !named(list, "edges")) continue;
        if (!isArrayItem(&list)) fail(list.line, "\"" + list.name + "\" is not an array");
        for (SourceItem& e : list.items) {
          if (!isObject(e)) fail(e.line, "element is not an object");
          (named(list, "edges") ? edges : nodes).push_back(&e);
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
      const auto [source, target] = readEdgeFields(*e, edge, dataOf(*e).items);
      keepElementFields(*e, edge.attributes);
      addEdge(source, target, std::move(edge), e->line);
    }
  }

  SourceItem& dataOf(SourceItem& element) {
    for (SourceItem& item : element.items)
      if (named(item, "data")) {
        if (!isObject(item)) fail(item.line, "element data is not an object");
        return item;
      }
    fail(element.line, "element without data");
  }

  static void keepElementFields(SourceItem& element, ElementAttributes& attributes) {
    SourceItem kept;
    kept.name = std::string(elementFields);
    kept.type = AttributeType::List;
    for (SourceItem& item : element.items)
      if (!named(item, "data") && !named(item, "position") && !named(item, "group"))
        kept.items.push_back(std::move(item));
    if (!kept.items.empty()) attributes.push_back(detail::toAttribute(std::move(kept)));
  }
};
// Collects the root's fields; with a reader, hands it the elements of a
// node-link graph's "nodes" and "links" (or "edges") as they are parsed, so
// that no tree holds them all.
class RootSink : public detail::JsonSink {
public:
  explicit RootSink(JsonReader* reader = nullptr) : reader(reader) {
    root.type = AttributeType::List;
  }

  SourceItem root;

  // The reader was handed elements that were not a node-link graph's: the
  // root also holds "elements" (Cytoscape.js), or a name of those arrays
  // twice, or both "links" and "edges".
  bool misled() const {
    return handed && (names.elements > 0 || names.nodes > 1 || names.links > 1 || names.edges > 1 ||
                      (names.links > 0 && names.edges > 0));
  }

  bool takesElements(std::string_view array) override {
    if (reader == nullptr || names.elements > 0 || !isElementArray(array) || seen(array) > 0 ||
        (array != "nodes" && names.links + names.edges > 0))
      return false;
    count(array);
    handed = true;
    SourceItem& placeholder = root.items.emplace_back();
    placeholder.name = array;
    placeholder.type = AttributeType::List;
    placeholder.text = "[]";
    return true;
  }

  void expect(std::string_view array, std::size_t elements) override {
    reader->expect(array, elements);
  }

  void element(std::string_view array, SourceItem& item) override { reader->element(array, item); }

  void field(SourceItem& item) override {
    count(item.name);
    root.items.push_back(std::move(item));
  }

private:
  JsonReader* reader;
  bool handed = false;
  struct {
    unsigned int elements = 0, nodes = 0, links = 0, edges = 0;
  } names;

  static bool isElementArray(std::string_view name) {
    return name == "nodes" || name == "links" || name == "edges";
  }

  unsigned int seen(std::string_view name) const {
    return name == "nodes" ? names.nodes : name == "links" ? names.links : names.edges;
  }

  void count(std::string_view name) {
    names.elements += name == "elements";
    names.nodes += name == "nodes";
    names.links += name == "links";
    names.edges += name == "edges";
  }
};

// Reads a node-link graph's nodes and links as they are parsed; when that
// guess of the file's layout was wrong, or an element was refused (maybe as
// a node of a file that turns out to hold another layout), the whole text
// again as a tree.
GraphDocument readParsed(detail::JsonText& json, const std::string& fileName) {
  try {
    GraphDocument document;
    JsonReader reader(document, fileName);
    RootSink sink(&reader);
    sink.root.line = json.read(sink);
    if (!sink.misled()) {
      reader.read(sink.root);
      return document;
    }
  } catch (const FormatError&) {
  }
  GraphDocument document;
  RootSink tree;
  tree.root.line = json.read(tree);
  JsonReader(document, fileName).read(tree.root);
  return document;
}

} // namespace

GraphDocument readJson(std::string_view text, const std::string& fileName) {
  text = detail::checkedText(text, fileName);
  detail::JsonText json(text, fileName);
  return readParsed(json, fileName);
}

GraphDocument readJson(char* text, std::size_t size, const std::string& fileName) {
  const std::string_view checked = detail::checkedText(std::string_view(text, size), fileName);
  detail::JsonText json(text + (checked.data() - text), checked.size(), fileName);
  return readParsed(json, fileName);
}

} // namespace vmr::io
