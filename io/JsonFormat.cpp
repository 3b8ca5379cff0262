/*
 * Reads and writes graphs as JSON in two layouts, node-link and Cytoscape.js. For reading,
 * nlohmann's parser sends events to TreeBuilder, which builds SourceItem trees; JsonReader turns
 * these into a GraphDocument. On the first try JsonReader is also the builder's sink and takes
 * nodes and links as they close, and readParsed falls back to a whole tree when that fails. For
 * writing, JsonWriter streams the known fields itself and sends other attributes through toJson
 * and nlohmann's dump. Arrays and objects are both List items, told apart by the text "[]" that
 * marks an array.
 */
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
  // No line break is added or dropped, so the line numbers in messages still fit the file.
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    // Strings are copied whole, so a NaN inside a label stays as it is.
    if (c == '"') {
      const std::size_t start = i++;
      while (i < text.size() && text[i] != '"')
        i += text[i] == '\\' ? 2 : 1;
      // An escape at the very end, or a string left open, may have carried i past the text; the
      // bound keeps the slice inside it.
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
  // seen is the address of TreeBuilder's own pointer, so copies of the iterator that the parser
  // makes report to the same place.
  TrackedIterator(const char* p, const char** seen) : p(p), seen(seen) {}

  // Reading a character is what records it; stepping alone does not.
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
  // Position alone decides equality, which is what the parser needs to find the end.
  bool operator==(const TrackedIterator& o) const { return p == o.p; }
  bool operator!=(const TrackedIterator& o) const { return p != o.p; }

private:
  const char* p = nullptr;
  const char** seen = nullptr;
};

// Takes the elements of the root's arrays "nodes", "links" and "edges" as
// each one is parsed, so that the tree never holds them all.
class ElementSink {
public:
  // The item is dropped from the tree after the call, so the sink may move out of it.
  virtual void element(const std::string& array, SourceItem& item) = 0;

protected:
  // Protected and not virtual: a sink is not deleted through this base, and the builder does not
  // own it.
  ~ElementSink() = default;
};

// Builds a SourceItem tree from the parser's events, without recursion;
// with a sink, without the elements it takes.
class TreeBuilder : public nlohmann::json_sax<nlohmann::json> {
public:
  // Both text and fileName are referred to, not copied, and must outlive the builder.
  TreeBuilder(std::string_view text, const std::string& fileName, ElementSink* sink = nullptr)
      : text(text), fileName(fileName), seen(text.data()), lines(text), sink(sink) {}

  // The sink was handed elements that were not a node-link graph's: the
  // root also holds "elements" (Cytoscape.js), or a name of those arrays
  // twice, or both "links" and "edges".
  bool sinkMisled() const {
    // With nothing handed over, the tree is still whole and can be read whatever the names.
    // Otherwise a second "nodes", say, would have mixed its elements with those of the first,
    // while a tree reading takes the first alone.
    return handed && (rootNames.elements > 0 || rootNames.nodes > 1 || rootNames.links > 1 ||
                      rootNames.edges > 1 || (rootNames.links > 0 && rootNames.edges > 0));
  }

  SourceItem parse() {
    const TrackedIterator first(text.data(), &seen), last(text.data() + text.size(), &seen);
    // The last two arguments ask for nothing to follow the value and for comments to be skipped.
    const bool parsed = nlohmann::json::sax_parse(first, last, this,
                                                  nlohmann::json::input_format_t::json, true, true);
    // A FormatError noted by a callback goes first, since it has the line and the reason. Errors
    // the sink throws do not come this way but pass straight through the parser.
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
  // An integer too big for 64 bits comes here too, with its digits.
  bool number_float(number_float_t, const string_t& text) override {
    // The digits are kept as text, so 123456789012345678901 stays an Integer with none lost, and
    // 1.50 stays a Real written as in the file.
    return add(detail::isInteger(text) ? AttributeType::Integer : AttributeType::Real, text);
  }
  bool string(string_t& value) override {
    // The lengths are given because a C string would end at its leading NUL: 1 + 3, 1 + 8 and 1 +
    // 9 characters. substr then drops the NUL and leaves the literal as the Real's text.
    if (!value.empty() && value[0] == '\0' &&
        (value == std::string("\0NaN", 4) || value == std::string("\0Infinity", 9) ||
         value == std::string("\0-Infinity", 10)))
      return add(AttributeType::Real, value.substr(1));
    return add(AttributeType::String, std::move(value));
  }
  // JSON text has no binary values; the interface demands the method.
  bool binary(binary_t&) override { return add(AttributeType::Null, "null"); }
  bool key(string_t& name) override {
    // One open value means the key belongs to the root. The counts are what sinkMisled decides by.
    if (open_.size() == 1) {
      rootNames.elements += name == "elements";
      rootNames.nodes += name == "nodes";
      rootNames.links += name == "links";
      rootNames.edges += name == "edges";
    }
    // Held until place() makes the item of the value that follows.
    pendingKey = std::move(name);
    return true;
  }
  bool start_object(std::size_t) override { return open(""); }
  bool start_array(std::size_t) override { return open("[]"); }
  bool end_object() override { return close(); }
  bool end_array() override { return close(); }
  bool parse_error(std::size_t position, const std::string&,
                   const nlohmann::detail::exception& e) override {
    // The parser counts the characters read, so the one at fault lies one before the count; 0 is
    // kept from wrapping round.
    error = FormatError(fileName, detail::lineAt(text, position == 0 ? 0 : position - 1),
                        describe(e.what()));
    // False ends the parse, and parse() then throws the error.
    return false;
  }

private:
  std::string_view text;
  const std::string& fileName;
  const char* seen;
  detail::LineCounter lines;
  SourceItem root;
  // The chain of open values, root first. The pointers stay valid because place() appends to the
  // innermost open value alone, whose earlier children are closed and no longer in the chain.
  std::vector<SourceItem*> open_;
  std::string pendingKey;
  std::optional<FormatError> error;
  ElementSink* sink;
  bool handed = false;
  struct {
    unsigned int elements = 0, nodes = 0, links = 0, edges = 0;
  } rootNames;

  // An element just closed is one of a root array's that the sink takes.
  bool forSink() const {
    // Three open values are the root object, its array and the element itself. Numbers or strings
    // placed right in the array are never opened, so they stay in the tree, and the reader refuses
    // them later.
    if (sink == nullptr || open_.size() != 3 || open_[0]->text == "[]" || open_[1]->text != "[]")
      return false;
    const std::string& array = open_[1]->name;
    return array == "nodes" || array == "links" || array == "edges";
  }

  // nlohmann's text without its "[json.exception...] " tag and its "parse
  // error at line L, column C: " prefix, which repeats what FormatError says.
  static std::string_view describe(std::string_view what) {
    if (const std::size_t tag = what.find("] ");
        !what.empty() && what[0] == '[' && tag != std::string_view::npos)
      what.remove_prefix(tag + 2);
    // The search stops at the first quote mark, so that a ": " inside quoted input does not cut
    // the message.
    const std::size_t colon = what.substr(0, what.find('\'')).find(": ");
    return colon == std::string_view::npos ? what : what.substr(colon + 2);
  }

  // The line of the last character the parser looked at, which for a value just reported is at or
  // next to its end.
  unsigned int currentLine() { return lines.lineAt(static_cast<std::size_t>(seen - text.data())); }

  SourceItem* place() {
    SourceItem* item;
    if (open_.empty()) {
      item = &root;
    } else {
      SourceItem& parent = *open_.back();
      parent.items.emplace_back();
      item = &parent.items.back();
      // Array items have no name, and a pending key is moved into the one value it belongs to.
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
    // Bounds the depth of the tree, and with it the recursion of functions such as toJson that
    // walk nested values.
    if (open_.size() >= detail::maxNesting) {
      error = FormatError(fileName, currentLine(), "values nested too deeply");
      return false;
    }
    SourceItem* item = place();
    item->type = AttributeType::List;
    item->text = marker;
    // From here on the values that arrive become children of item, until close().
    open_.push_back(item);
    return true;
  }

  bool close() {
    // Tested while the element is still open, since forSink looks at the whole chain.
    if (forSink()) {
      handed = true;
      sink->element(open_[1]->name, *open_[2]);
      // Frees the element just handed over. open_.back() points to it until the pop below, so
      // nothing may use that pointer in between.
      open_[1]->items.pop_back();
    }
    open_.pop_back();
    return true;
  }
};

// ---- reading

// The first member of that name of a JSON object; Item is SourceItem or
// const SourceItem.
template <typename Item> Item* member(Item& object, std::string_view name) {
  // Arrays and plain values have no members and give null, which lets callers ask without testing
  // first.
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

Json toJson(const Attribute& a);

// The y axis of Cytoscape.js points down.
double flippedY(double y) {
  // Subtracting from zero turns 0 into 0.0, where a minus sign would give -0.0. Applied twice it
  // gives the value back, so reader and writer share it.
  return 0.0 - y;
}

// networkx's pos: an array of two numbers.
bool isPair(const SourceItem& item) {
  return isArrayItem(&item) && item.items.size() == 2 && isNumber(item.items[0]) &&
         isNumber(item.items[1]);
}

class JsonReader : public ElementSink {
public:
  // builder fills the same document that this class sets flags and attributes on; document and
  // fileName are held by reference.
  JsonReader(GraphDocument& document, const std::string& fileName)
      : document(document), fileName(fileName), builder(document, fileName) {}

  // Called once, after parsing. Where this reader was the sink, the nodes and links are already in
  // the builder and the root holds what is left, so finish() has to wait until here.
  void read(SourceItem& root) {
    if (!isObject(root)) fail(root.line, "the JSON text is not an object");
    if (member(root, "elements") != nullptr)
      readCytoscape(root);
    else
      readNodeLink(root);
    builder.finish();
  }

  // Room for about as many nodes and links as the text names ids and
  // sources, which costs a fraction of parsing it.
  void expect(std::string_view text) {
    const std::size_t sources = detail::occurrences(text, "\"source\""),
                      ids = detail::occurrences(text, "\"id\"");
    // A "source" is taken as one link, and an "id" beyond the number of links as a node. The min
    // keeps the unsigned difference from wrapping: with 2 ids and 5 sources it is 2 - 2 = 0.
    builder.expect(ids - std::min(ids, sources), sources);
  }

  // A node-link graph's node or link, taken as it is parsed.
  void element(const std::string& array, SourceItem& item) override {
    // forSink lets three names through, so what is not "nodes" is "links" or "edges".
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

  std::string idOf(const SourceItem& item, const std::string& what) const {
    // A number's id is its text, so the node id 1 and a link's source "1" name the same node.
    if (item.type == AttributeType::String || isNumber(item)) return item.text;
    // An array id becomes its JSON on one line, such as [1,"a"], by which links can name it. The
    // item is copied because toAttribute consumes what it gets, and the caller still needs the
    // original.
    if (isArrayItem(&item)) return toJson(detail::toAttribute(SourceItem(item))).dump();
    // d3 replaces the ends of a link by the node objects themselves.
    if (const SourceItem* id = isObject(item) ? member(item, "id") : nullptr)
      return idOf(*id, what);
    fail(item.line, what + " is not a string or a number");
  }

  void readNodeLink(SourceItem& root) {
    SourceItem* links = member(root, "links");
    document.jsonStyle = JsonStyle::NodeLinkLinks;
    // "edges" is looked at just when there is no "links". The style remembers which it was, so
    // that the writer uses the same name.
    if (links == nullptr && (links = member(root, "edges")) != nullptr)
      document.jsonStyle = JsonStyle::NodeLinkEdges;
    SourceItem* nodes = member(root, "nodes");
    if (nodes == nullptr) fail(root.line, "no \"nodes\" array");
    if (!isArrayItem(nodes)) fail(nodes->line, "\"nodes\" is not an array");
    // A graph without links is accepted; a "links" of another kind is not.
    if (links != nullptr && !isArrayItem(links))
      fail(links->line, "\"" + links->name + "\" is not an array");

    // Root members other than these three are not kept, nor is a "graph" that is not an object.
    for (SourceItem& item : root.items) {
      if (item.name == "directed")
        document.directed = flag(item);
      else if (item.name == "multigraph")
        document.multigraph = flag(item);
      else if (item.name == "graph" && isObject(item))
        for (SourceItem& a : item.items)
          document.graphAttributes.push_back(detail::toAttribute(std::move(a)));
    }

    // After a parse with the sink these arrays hold just the items it did not take, which are not
    // objects and are refused here.
    for (SourceItem& item : nodes->items)
      readNode(item);
    if (links != nullptr)
      for (SourceItem& item : links->items)
        readLink(item);
    // Known at the end alone, since a node with an id may follow one without. Numbered ids next to
    // given ones could clash, so a mix is an error at the first node that lacks one.
    if (someNodeHasId && firstWithoutId) fail(*firstWithoutId, "node without id");
  }

  void readNode(SourceItem& item) {
    if (!isObject(item)) fail(item.line, "node is not an object");
    DocumentNode node;
    const bool hasId = member(item, "id") != nullptr;
    if (!hasId) {
      // The number of nodes already there: the third node gets "2".
      node.id = std::to_string(document.nodes.size());
      node.numericId = true;
      if (!firstWithoutId) firstWithoutId = item.line;
    }
    someNodeHasId = someNodeHasId || hasId;
    // The node object serves as its own list of fields, and with no separate position its x and y
    // are taken from there.
    readNodeFields(item, node, hasId, item.items, nullptr);
    builder.addNode(std::move(node), item.line);
  }

  void readLink(SourceItem& item) {
    if (!isObject(item)) fail(item.line, "link is not an object");
    DocumentEdge edge;
    const auto [source, target] = readEdgeFields(item, edge, item.items);
    builder.addEdge(source, target, std::move(edge), item.line);
  }

  // Fills node from fields (the node object, or a Cytoscape element's data);
  // position, when given, holds x and y instead.
  void readNodeFields(const SourceItem& element, DocumentNode& node, bool needId,
                      std::vector<SourceItem>& fields, const SourceItem* position) {
    // Without needId the caller has already set a numbered id.
    if (needId) {
      const auto id = std::find_if(fields.begin(), fields.end(),
                                   [](const SourceItem& f) { return f.name == "id"; });
      if (id == fields.end()) fail(element.line, "node without id");
      node.id = idOf(*id, "node id");
      // The two flags let the writer give the id back as a number or an array instead of a string.
      node.numericId = isNumber(*id);
      node.listId = isArrayItem(&*id);
    }
    const std::string owner = "node " + detail::quoted(node.id);
    // Cytoscape's position: y is flipped here, while x and y among the fields below are taken as
    // they stand.
    if (position != nullptr) {
      if (const SourceItem* x = member(*position, "x"))
        node.x = detail::numberOf(*x, owner, fileName);
      if (const SourceItem* y = member(*position, "y"))
        node.y = flippedY(detail::numberOf(*y, owner, fileName));
    }
    // Fields x and y win over "pos" wherever they stand in the object, so this is settled before
    // the loop: {"pos": [1, 2], "x": 0} keeps pos as an attribute.
    const bool separate =
        position == nullptr && std::any_of(fields.begin(), fields.end(), [](const SourceItem& f) {
          return f.name == "x" || f.name == "y";
        });
    bool seenId = !needId;
    // The first field of a name that fits is taken; a repeated one, or one of the wrong kind for
    // label or pos, ends up among the attributes, so no field is lost.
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
      else if (f.name == "pos" && !separate && position == nullptr &&
               node.positionForm == PositionForm::Usual && isPair(f)) {
        // {"pos": [1, 2]} gives x = 1 and y = 2, and the form is noted so that the writer writes a
        // pair again.
        node.x = detail::numberOf(f.items[0], owner, fileName);
        node.y = detail::numberOf(f.items[1], owner, fileName);
        node.positionForm = PositionForm::Pair;
      } else
        node.attributes.push_back(detail::toAttribute(std::move(f)));
    }
  }

  // Returns the ids of the edge's source and target.
  std::pair<std::string, std::string> readEdgeFields(const SourceItem& element, DocumentEdge& edge,
                                                     std::vector<SourceItem>& fields) {
    const auto find = [&](std::string_view name) {
      return std::find_if(fields.begin(), fields.end(),
                          [&](const SourceItem& f) { return f.name == name; });
    };
    const auto source = find("source"), target = find("target");
    if (source == fields.end()) fail(element.line, "edge without source");
    if (target == fields.end()) fail(element.line, "edge without target");
    // Copied before the loop below, which moves the other fields away.
    std::pair<std::string, std::string> ends{idOf(*source, "edge source"),
                                             idOf(*target, "edge target")};
    // A function, so that the text for messages is built just for edges that have a weight to
    // read.
    const auto owner = [&] { return detail::edgeOwner(ends.first, ends.second); };
    // Looked up ahead of the loop because "weight" may come after "value": {"value": 3} gives
    // weight 3, but {"value": 3, "weight": 2} gives 2 and keeps value as an attribute.
    const bool hasWeight = find("weight") != fields.end();
    bool seenId = false;
    for (auto f = fields.begin(); f != fields.end(); ++f) {
      if (f == source || f == target) continue;
      if (f->name == "id" && !seenId && (f->type == AttributeType::String || isNumber(*f))) {
        seenId = true;
        // An empty id counts as none, yet is used up and does not become an attribute.
        if (!f->text.empty()) edge.id = f->text;
      } else if (f->name == "weight" && !edge.weight) {
        edge.weight = detail::numberOf(*f, owner(), fileName);
      } else if (f->name == "value" && !hasWeight && !edge.weight && isNumber(*f)) {
        edge.weight = detail::numberOf(*f, owner(), fileName);
      } else if (f->name == "source_weight" && !edge.sourceWeight) {
        edge.sourceWeight = detail::numberOf(*f, owner(), fileName);
      } else if (f->name == "target_weight" && !edge.targetWeight) {
        edge.targetWeight = detail::numberOf(*f, owner(), fileName);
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
      // The first "elements" is the graph, the same one member() found in read(), so the pointer
      // is set after the loop. A second one is kept as an attribute like the other root members.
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
        // "group" decides when present; else data with a "source" is an edge, and what is left is
        // a node.
        const bool isEdge = group != nullptr
                                ? group->text == "edges"
                                : data != nullptr && member(*data, "source") != nullptr;
        (isEdge ? edges : nodes).push_back(&e);
      }
    } else {
      for (SourceItem& list : elements->items) {
        // Other lists beside "nodes" and "edges" are passed over.
        if (list.name != "nodes" && list.name != "edges") continue;
        if (!isArrayItem(&list)) fail(list.line, "\"" + list.name + "\" is not an array");
        for (SourceItem& e : list.items) {
          if (!isObject(e)) fail(e.line, "element is not an object");
          (list.name == "edges" ? edges : nodes).push_back(&e);
        }
      }
    }
    // Nodes go in before edges, whatever their order in the file. The pointers stay good since no
    // list of elements changes in size meanwhile.
    for (SourceItem* e : nodes) {
      DocumentNode node;
      SourceItem& data = dataOf(*e);
      const SourceItem* position = member(*e, "position");
      if (position != nullptr && !isObject(*position))
        fail(position->line, "position is not an object");
      // Moves fields out of data but leaves the element's other members alone, which
      // keepElementFields takes next.
      readNodeFields(*e, node, true, data.items, position);
      keepElementFields(*e, node.attributes);
      builder.addNode(std::move(node), e->line);
    }
    for (SourceItem* e : edges) {
      DocumentEdge edge;
      const auto [source, target] = readEdgeFields(*e, edge, dataOf(*e).items);
      keepElementFields(*e, edge.attributes);
      builder.addEdge(source, target, std::move(edge), e->line);
    }
  }

  // The first "data" counts. The non-const reference matters, as the callers move fields out of
  // it.
  SourceItem& dataOf(SourceItem& element) {
    for (SourceItem& item : element.items)
      if (item.name == "data") {
        if (!isObject(item)) fail(item.line, "element data is not an object");
        return item;
      }
    fail(element.line, "element without data");
  }

  // Gathers what stands beside data, such as classes or selected, for JsonWriter::element to write
  // back in the same place. "group" is left out because the list the element is written in says
  // it.
  static void keepElementFields(SourceItem& element, ElementAttributes& attributes) {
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

// Digits as JSON writes an integer: no plus sign, no leading zero.
bool isJsonInteger(std::string_view text) {
  // "-12" and "0" pass; "007", "+7" and a lone "-" do not.
  if (!text.empty() && text[0] == '-') text.remove_prefix(1);
  return !text.empty() && (text[0] != '0' || text.size() == 1) &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

Json numberFromText(const std::string& text) {
  std::int64_t i;
  // The test of end rejects a text that merely starts with an integer: "1e3" stops after the 1 and
  // goes on to the real number below.
  if (auto [end, e] = std::from_chars(text.data(), text.data() + text.size(), i);
      e == std::errc() && end == text.data() + text.size())
    return i;
  // For values past the signed range, such as 9223372036854775808.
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
  case AttributeType::Markup:
    return a.value;
  case AttributeType::Null:
    return nullptr;
  case AttributeType::List:
    // Lists are handled below, as an array or as an object.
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
      // Two members a with 1 and 2 become "a": [1, 2]: the second turns the first value into an
      // array and is then appended.
      if (!at->is_array()) *at = Json::array({*at});
      at->push_back(toJson(child));
    }
  }
  return object;
}

void addAttributes(Json& object, const std::vector<Attribute>& attributes) {
  // The first value of a name stays; later ones are left out.
  for (const Attribute& a : attributes)
    if (a.name != elementFields && !object.contains(a.name)) object[a.name] = toJson(a);
}

// A value as nlohmann writes it with an indent of 2, its lines after the
// first indented by indent.
std::string dumped(const Json& value, std::string_view indent = {}) {
  // With the replace handler, bytes that are not valid UTF-8 come out as the replacement
  // character, where the default would throw.
  std::string text = value.dump(2, ' ', false, Json::error_handler_t::replace);
  if (indent.empty()) return text;
  std::string shifted;
  shifted.reserve(text.size());
  for (const char c : text) {
    shifted += c;
    // A line break inside a JSON string is written as an escape, so the ones met here belong to
    // the layout and the shift changes no value.
    if (c == '\n') shifted += indent;
  }
  return shifted;
}

// Streams the document laid out as nlohmann's dump with an indent of 2: the
// fields every element may have are written here, other attributes through
// nlohmann.
class JsonWriter {
public:
  // The document is referred to, and views of its strings are held while writing, so it must not
  // change meanwhile.
  JsonWriter(std::ostream& stream, const GraphDocument& document)
      : out(stream), document(document) {}

  void write() {
    if (document.jsonStyle == JsonStyle::Cytoscape)
      cytoscape();
    else
      nodeLink();
    out.flush();
  }

private:
  detail::TextOutput out;
  const GraphDocument& document;
  // The names an element's object holds so far: JSON objects do not repeat
  // a name, and the first value given wins.
  std::vector<std::string_view> names;
  // The indent of the open object's fields.
  std::string_view fieldIndent;

  void string(std::string_view text) {
    // Text beyond ASCII goes through nlohmann, which checks its UTF-8; plain ASCII takes the
    // faster way below.
    if (std::any_of(text.begin(), text.end(), [](char c) { return (c & 0x80) != 0; })) {
      out << dumped(Json(std::string(text)));
      return;
    }
    out << '"';
    // Where the run not yet written begins. Runs go out in one piece, broken just at characters
    // that need an escape.
    std::size_t plain = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
      const unsigned char c = static_cast<unsigned char>(text[i]);
      if (c >= 0x20 && c != '"' && c != '\\') continue;
      out << text.substr(plain, i - plain);
      plain = i + 1;
      switch (c) {
      case '"':
        out << "\\\"";
        break;
      case '\\':
        out << "\\\\";
        break;
      case '\n':
        out << "\\n";
        break;
      case '\t':
        out << "\\t";
        break;
      case '\r':
        out << "\\r";
        break;
      case '\b':
        out << "\\b";
        break;
      case '\f':
        out << "\\f";
        break;
      default: {
        static const char hex[] = "0123456789abcdef";
        out << "\\u00" << hex[c >> 4] << hex[c & 15];
      }
      }
    }
    out << text.substr(plain) << '"';
  }

  // A name of the element's object, after the ones before it.
  void name(std::string_view key) {
    out << (names.empty() ? "\n" : ",\n") << fieldIndent;
    string(key);
    out << ": ";
    // Keeps a view, not a copy: key must be a literal or a string of the document.
    names.push_back(key);
  }

  bool has(std::string_view key) const {
    return std::find(names.begin(), names.end(), key) != names.end();
  }

  // Non-finite values are null, which JSON has instead of them.
  void coordinate(double value) {
    if (!std::isfinite(value)) {
      out << "null";
      return;
    }
    char buffer[64];
    // The shortest digits that read back as the same double.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    const std::string_view text(buffer, std::size_t(end - buffer));
    out << text;
    // 3 is written as 3.0, so that it reads back as a real; 1e+20 has its mark already.
    if (text.find_first_of(".e") == std::string_view::npos) out << ".0";
  }

  // An id as the file had it: a number when it was one (an integer as its
  // digits, however many), an array, else a string.
  void id(const std::string& text, bool numeric, bool list) {
    // A list id is JSON text already. Integers are copied digit by digit, so those beyond 64 bits
    // do not lose precision in a double.
    if (list || (numeric && isJsonInteger(text))) {
      out << text;
      return;
    }
    if (numeric) {
      const Json number = numberFromText(text);
      // A numeric id without a finite value gives no number here and is written as a string.
      if (number.is_number()) {
        out << dumped(number);
        return;
      }
    }
    string(text);
  }

  void end(std::uint32_t node) {
    // An edge holds the index of its node. Writing the node's own id in its own form keeps the two
    // alike.
    const DocumentNode& n = document.nodes[node];
    id(n.id, n.numericId, n.listId);
  }

  void attributes(const std::vector<Attribute>& list) {
    for (const Attribute& a : list)
      if (a.name != elementFields && !has(a.name)) {
        name(a.name);
        out << dumped(toJson(a), fieldIndent);
      }
  }

  // An object whose fields are indented by indent.
  void beginObject(std::string_view indent) {
    // One set of names serves the object being written, so an object begun here must be ended
    // before the next begins.
    names.clear();
    fieldIndent = indent;
    out << '{';
  }
  void endObject() {
    // The closing brace stands two spaces to the left of the fields; an object without fields is
    // written as {}.
    if (!names.empty()) out << '\n' << fieldIndent.substr(2);
    out << '}';
  }

  // withPosition is false for Cytoscape, where element() writes the position beside the data.
  void nodeData(const DocumentNode& n, bool withPosition, std::string_view indent) {
    beginObject(indent);
    name("id");
    id(n.id, n.numericId, n.listId);
    if (n.label) {
      name("label");
      string(*n.label);
    }
    // A pair needs both numbers. With one missing, the other is written under its own name.
    if (withPosition && n.positionForm == PositionForm::Pair && n.x && n.y) {
      name("pos");
      out << '[';
      coordinate(*n.x);
      out << ", ";
      coordinate(*n.y);
      out << ']';
    } else {
      if (withPosition && n.x) {
        name("x");
        coordinate(*n.x);
      }
      if (withPosition && n.y) {
        name("y");
        coordinate(*n.y);
      }
    }
    if (n.fixed) {
      name("fixed");
      out << (*n.fixed ? "true" : "false");
    }
    attributes(n.attributes);
    endObject();
  }

  void edgeData(const DocumentEdge& e, std::string_view indent) {
    beginObject(indent);
    if (e.id) {
      name("id");
      string(*e.id);
    }
    name("source");
    end(e.source);
    name("target");
    end(e.target);
    // Pointers to the optionals, so that the three weights share one body and an unset one is
    // skipped.
    for (const auto& [key, value] :
         {std::pair{"weight", &e.weight}, std::pair{"source_weight", &e.sourceWeight},
          std::pair{"target_weight", &e.targetWeight}})
      if (*value) {
        name(key);
        coordinate(**value);
      }
    attributes(e.attributes);
    endObject();
  }

  template <typename Elements, typename WriteOne>
  void array(const Elements& elements, const char* indent, WriteOne writeOne) {
    out << '[';
    bool first = true;
    for (const auto& element : elements) {
      out << (first ? "\n" : ",\n") << indent;
      first = false;
      writeOne(element);
    }
    // An empty list is written as [] with no line break inside.
    if (!first) out << '\n' << std::string_view(indent).substr(2);
    out << ']';
  }

  void nodeLink() {
    out << "{\n  \"directed\": " << (document.directed ? "true" : "false");
    // Parallel edges make it a multigraph even when the document does not say so, or a reader that
    // trusts the flag could merge them.
    out << ",\n  \"multigraph\": "
        << (document.multigraph || detail::hasParallelEdges(document) ? "true" : "false");
    Json graph = Json::object();
    addAttributes(graph, document.graphAttributes);
    out << ",\n  \"graph\": " << dumped(graph, "  ") << ",\n  \"nodes\": ";
    array(document.nodes, "    ", [&](const DocumentNode& n) { nodeData(n, true, "      "); });
    // Any style but NodeLinkEdges that gets here writes "links".
    out << (document.jsonStyle == JsonStyle::NodeLinkEdges ? ",\n  \"edges\": "
                                                           : ",\n  \"links\": ");
    array(detail::edgesBetweenNodes(document), "    ",
          [&](const DocumentEdge* e) { edgeData(*e, "      "); });
    out << "\n}\n";
  }

  // A Cytoscape element: its data, position and other fields at indent.
  template <typename WriteData>
  void element(const std::vector<Attribute>& list, const DocumentNode* n, WriteData writeData) {
    constexpr std::string_view indent = "        ";
    out << "{\n" << indent << "\"data\": ";
    writeData();
    // Names already written in this element, so that a kept field cannot repeat "data" or a
    // position that was given.
    std::vector<std::string_view> taken{"data"};
    if (n != nullptr && (n->x || n->y)) {
      out << ",\n" << indent << "\"position\": {";
      if (n->x) {
        out << '\n' << indent << "  \"x\": ";
        coordinate(*n->x);
      }
      if (n->y) {
        out << (n->x ? ",\n" : "\n") << indent << "  \"y\": ";
        // Back to an axis that points down, undoing what readNodeFields did.
        coordinate(flippedY(*n->y));
      }
      out << '\n' << indent << '}';
      taken.push_back("position");
    }
    // Fields that keepElementFields stored on reading go back beside data; nodeData and edgeData
    // leave that attribute out.
    if (const Attribute* kept = detail::findAttribute(list, elementFields))
      for (const Attribute& a : kept->children)
        if (std::find(taken.begin(), taken.end(), a.name) == taken.end()) {
          taken.push_back(a.name);
          out << ",\n" << indent << dumped(Json(a.name)) << ": " << dumped(toJson(a), indent);
        }
    out << '\n' << indent.substr(2) << '}';
  }

  void cytoscape() {
    out << "{\n";
    if (document.directed) out << "  \"directed\": true,\n";
    out << "  \"elements\": {\n    \"nodes\": ";
    array(document.nodes, "      ", [&](const DocumentNode& n) {
      element(n.attributes, &n, [&] { nodeData(n, false, "          "); });
    });
    out << ",\n    \"edges\": ";
    array(detail::edgesBetweenNodes(document), "      ", [&](const DocumentEdge* e) {
      element(e->attributes, nullptr, [&] { edgeData(*e, "          "); });
    });
    out << "\n  }";
    std::vector<std::string_view> taken{"elements"};
    // Reserved just when it was written above: a "directed" that was not a boolean was kept as an
    // attribute and is written below if the name is free.
    if (document.directed) taken.push_back("directed");
    for (const Attribute& a : document.graphAttributes)
      if (a.name != elementFields && std::find(taken.begin(), taken.end(), a.name) == taken.end()) {
        taken.push_back(a.name);
        out << ",\n  " << dumped(Json(a.name)) << ": " << dumped(toJson(a), "  ");
      }
    out << "\n}\n";
  }
};

} // namespace

namespace {

// Python's literals, which only a file written by Python's json module
// holds, and then mostly as numbers.
bool mayHoldPythonNumbers(std::string_view text) {
  // A hit inside a string does no harm, as the marking copies strings unchanged; it costs one copy
  // of the text.
  return text.find("NaN") != std::string_view::npos ||
         text.find("Infinity") != std::string_view::npos;
}

// Reads a node-link graph's nodes and links as they are parsed; when that
// guess of the file's layout was wrong, or an element was refused (maybe as
// a node of a file that turns out to hold another layout), the whole text
// again as a tree.
GraphDocument readParsed(std::string_view text, const std::string& fileName) {
  // The error is dropped on purpose: if the fault is real, the second pass meets it again and
  // throws it, and if it came from a wrong guess of the layout, the second pass succeeds.
  try {
    GraphDocument document;
    JsonReader reader(document, fileName);
    reader.expect(text);
    TreeBuilder tree(text, fileName, &reader);
    SourceItem root = tree.parse();
    // When misled, the part-filled document and reader are thrown away with this block.
    if (!tree.sinkMisled()) {
      reader.read(root);
      return document;
    }
  } catch (const FormatError&) {
  }
  // A new document, since the first may hold nodes of the failed try. Without a sink the tree
  // keeps the elements, which takes more memory but works for both layouts.
  GraphDocument document;
  SourceItem root = TreeBuilder(text, fileName).parse();
  JsonReader(document, fileName).read(root);
  return document;
}

} // namespace

GraphDocument readJson(std::string_view text, const std::string& fileName) {
  text = detail::checkedText(text, fileName);
  if (!mayHoldPythonNumbers(text)) return readParsed(text, fileName);
  // The marked copy is a temporary that lives until readParsed returns, as long as the builder's
  // views into it are in use.
  return readParsed(withPythonNumbersMarked(text), fileName);
}

void writeJson(std::ostream& out, const GraphDocument& document) {
  JsonWriter(out, document).write();
}

} // namespace vmr::io
