/*
 * Reads GraphML into a GraphDocument and writes one back, keeping yEd's graphics as raw markup.
 * The reader runs on parser events: startElement gives a new element a Place that depends on its
 * parent's, a stack holds the open Places, and endElement turns what was gathered into keys, nodes
 * and edges for the builder. Data is stored as text first and interpreted at its owner's end tag,
 * when defaults can be added. The writer goes through the document twice, to declare the keys and
 * then to write the data that refers to them, so both passes must select the same attributes.
 */
#include "GraphmlFormat.h"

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

#include "FormatSupport.h"
#include "XmlEvents.h"

namespace vmr::io {
namespace {

bool isXmlSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isXmlSpace(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && isXmlSpace(text.back()))
    text.remove_suffix(1);
  return text;
}

using detail::qualifiedName;
using detail::TagPosition;
using detail::view;
using detail::XmlName;
using detail::XmlParser;
using detail::XmlTag;

// ---- GraphML's structure

// What the reader makes of a key's data, from the key's name.
enum class Field : unsigned char {
  Other,
  X,
  Y,
  XPos,
  YPos,
  Label,
  Fixed,
  Weight,
  SourceWeight,
  TargetWeight
};

// The match is exact, case included. "Edge Weight" fills the same field as "weight", and the
// writer declares that field as "weight", so the value comes back under that name.
Field fieldNamed(std::string_view name) {
  static const std::pair<std::string_view, Field> fields[] = {
      {"x", Field::X},
      {"y", Field::Y},
      {"xpos", Field::XPos},
      {"ypos", Field::YPos},
      {"label", Field::Label},
      {"fixed", Field::Fixed},
      {"weight", Field::Weight},
      {"Edge Weight", Field::Weight},
      {"source_weight", Field::SourceWeight},
      {"target_weight", Field::TargetWeight}};
  for (const auto& [text, field] : fields)
    if (name == text) return field;
  return Field::Other;
}

// A declared key, or one made up by keyNamed for data whose key was not declared. Stored data
// points to it, so it must not move in memory once it is in the list.
struct Key {
  std::string name;
  AttributeType type = AttributeType::String;
  std::string domain = "all";
  std::optional<std::string> defaultValue;
  // The key's XML attributes but its id, for data kept as markup.
  std::vector<Attribute> declaration;
  Field field = Field::Other;

  // Asked for defaults only: data the file gives is kept whatever element its key was declared
  // for.
  bool appliesTo(std::string_view element) const { return domain == "all" || domain == element; }
};

// int and long both become Integer, float and double both Real, so the declared width of a plain
// value is lost; the writer declares long and double. An unknown or missing type counts as string.
AttributeType typeOfKey(std::string_view attrType) {
  if (attrType == "boolean") return AttributeType::Boolean;
  if (attrType == "int" || attrType == "long") return AttributeType::Integer;
  if (attrType == "float" || attrType == "double") return AttributeType::Real;
  return AttributeType::String;
}

// A value of a typed key; text that does not fit the type is kept as a string.
Attribute typedAttribute(const Key& key, const std::string& text) {
  // Numbers keep the digits the file wrote and lose just the space around them: " 42 " under an
  // int key becomes the Integer "42". The fallback at the end uses the untrimmed text, so a value
  // that does not fit is kept whole.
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

// The character data of an element, as GraphML readers take it: CDATA
// sections and every run of text between markup, except runs of white
// space only (yEd indents the models that follow a label's text).
class TextCollector {
public:
  // depth is the size of the reader's stack with the element already on it; text of deeper
  // elements has another depth and is ignored. Only a pointer to target is kept, so it must stay
  // in place until end(). A second begin() abandons the first target, as a NodeLabel does to the
  // text of its data, which markup does not use.
  void begin(std::string& target, std::size_t depth) {
    into = &target;
    into->clear();
    at = depth;
    runStart = 0;
    blank = true;
  }
  void characters(std::string_view text, std::size_t depth) {
    if (into == nullptr || depth != at) return;
    into->append(text);
    // One run may come in several calls, so blank gathers over them: a space followed by "a" is a
    // run to keep.
    blank = blank && std::all_of(text.begin(), text.end(), isXmlSpace);
  }
  void cdata(std::string_view text, std::size_t depth) {
    breakRun();
    if (into == nullptr || depth != at) return;
    into->append(text);
    // Moving runStart past the section puts it out of breakRun's reach, so a section of nothing
    // but spaces is kept.
    runStart = into->size();
  }
  // Any markup ends the run of text before it.
  void breakRun() {
    if (into == nullptr) return;
    // For a label holding "A", then an element, then a line feed and spaces, the first run stays
    // and the last is cut back to runStart, which leaves "A".
    if (blank) into->resize(runStart);
    runStart = into->size();
    blank = true;
  }
  void end(std::size_t depth) {
    if (into == nullptr || depth != at) return;
    breakRun();
    into = nullptr;
  }

private:
  std::string* into = nullptr;
  std::size_t at = 0;
  std::size_t runStart = 0;
  bool blank = true;
};

// What yEd's node graphics hold: the first Geometry's corner and size, and
// the first NodeLabel's text, as deep as yEd nests them.
struct YedShape {
  static constexpr std::size_t deepest = 3;
  bool geometry = false;
  TagPosition geometryAt;
  std::optional<std::string> x, y, width, height;
  std::optional<std::string> label;
};

// One <data> (or a key's default) of an element, before it is interpreted.
struct DataValue {
  const Key* key = nullptr;
  std::string text;
  TagPosition at;
  // The data holds elements: content is its markup as written, between its
  // tags.
  bool markup = false;
  std::string_view content;
  YedShape shape;
};

// The data of one element. The values are reused from element to element,
// which otherwise would allocate their texts for each.
class ElementData {
public:
  // The reference, and the pointer the reader keeps from it, hold until the next add() to the same
  // list, which may move the values. A reused value still has its old text: the caller must
  // overwrite it, as addDefaults does, or clear it, as TextCollector::begin does.
  DataValue& add(const Key* key, TagPosition at) {
    if (values.size() == count) values.emplace_back();
    DataValue& v = values[count++];
    v.key = key;
    v.at = at;
    // Only markup has a shape.
    if (v.markup) v.shape = {};
    v.markup = false;
    v.content = {};
    return v;
  }
  // The defaults of the keys that no data of the element names, in the
  // order the keys were declared.
  void addDefaults(const std::deque<Key>& keys, std::string_view element, TagPosition owner) {
    // The search covers the data the file gave, not the defaults appended meanwhile, which come
    // from different keys. values.begin() is taken anew for each key because add() may have moved
    // the values. With a key for nodes whose default is "1", a node without that data gains the
    // value "1", and messages about it point to the node's tag.
    const std::size_t given = count;
    for (const Key& key : keys)
      if (key.defaultValue && key.appliesTo(element) &&
          std::none_of(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(given),
                       [&](const DataValue& v) { return v.key == &key; }))
        add(&key, owner).text = *key.defaultValue;
  }
  const DataValue* begin() const { return values.data(); }
  // Not the vector's own end: the values past count are spares left from earlier elements.
  const DataValue* end() const { return values.data() + count; }
  void clear() { count = 0; }

private:
  std::vector<DataValue> values;
  std::size_t count = 0;
};

// Handles the parser's events for one file. It holds references to the text, the file name and the
// document, which must outlive it, and it serves one read(), as its flags and lists are not reset.
class GraphmlReader final : detail::XmlHandler {
public:
  GraphmlReader(std::string_view text, const std::string& fileName, GraphDocument& document)
      : text(text), fileName(fileName), document(document), builder(document, fileName) {}

  void read() {
    expectElements();
    XmlParser xml(text, fileName);
    // The handlers compare these names with those the events carry, so they must come from this
    // parser's dictionary and be there before parse() starts.
    names.emplace(xml);
    xml.parse(*this);
    // Waits for the end of the parse, when the nested nodes are known, and goes before finish(),
    // so that no edge to a skipped node is left by then.
    dropEdgesIntoNestedGraphs();
    builder.finish();
  }

private:
  // What an open element is to the reader; Other is skipped with all it
  // holds.
  enum class Place : unsigned char {
    Other,
    Root,
    Key,
    Default,
    Graph,
    Node,
    Edge,
    Data,
    Markup,
    NestedGraph,
    NestedNode
  };

  std::string_view text;
  const std::string& fileName;
  GraphDocument& document;
  detail::DocumentBuilder builder;
  // The names the reader looks for, as the parser's dictionary holds them.
  struct Names {
    explicit Names(const XmlParser& p)
        : graphml(p.name("graphml")), key(p.name("key")), graph(p.name("graph")),
          node(p.name("node")), edge(p.name("edge")), data(p.name("data")),
          defaultValue(p.name("default")), id(p.name("id")), attrName(p.name("attr.name")),
          attrType(p.name("attr.type")), yfilesType(p.name("yfiles.type")), domain(p.name("for")),
          source(p.name("source")), target(p.name("target")), directed(p.name("directed")),
          edgedefault(p.name("edgedefault")), x(p.name("x")), y(p.name("y")),
          width(p.name("width")), height(p.name("height")), geometry(p.name("Geometry")),
          nodeLabel(p.name("NodeLabel")) {}
    XmlName graphml, key, graph, node, edge, data, defaultValue, id, attrName, attrType, yfilesType,
        domain, source, target, directed, edgedefault, x, y, width, height, geometry, nodeLabel;
  };
  std::optional<Names> names;
  // Storage for attribute lookups that return a view; treat such a view as good only until the
  // next lookup that uses scratch.
  std::string scratch;
  std::vector<Place> open;
  TextCollector collected;

  std::deque<Key> keyList; // in declaration order; a deque keeps the pointers valid
  struct Hash : std::hash<std::string_view> {
    using is_transparent = void;
  };
  std::unordered_map<std::string, Key*, Hash, std::equal_to<>> keys;
  // Some key has a default value.
  bool withDefaults = false;
  Key key;
  std::string keyId;
  std::string keyDefault;
  bool keyHasDefault = false;

  TagPosition rootAt, graphAt;
  bool graphRead = false;
  // Nodes of graphs nested inside nodes: skipped, with the edges that meet them.
  std::unordered_set<std::string, Hash, std::equal_to<>> nestedNodes;

  // The data of the file, of the graph and of the node or edge open.
  ElementData fileData, graphData, elementData;
  DocumentNode node;
  DocumentEdge edge;
  std::string edgeSource, edgeTarget;
  TagPosition elementAt;
  unsigned int elementLine = 0;
  // The data open: whose, where it starts, and where its markup begins.
  ElementData* dataOwner = nullptr;
  DataValue* data = nullptr;
  std::size_t dataDepth = 0;
  std::size_t contentBegin = 0;

  // Room for the nodes and edges the text holds (nested ones too), counted
  // in one pass, so that the document grows without copying.
  void expectElements() {
    // The counts are estimates: a prefixed <g:node> is missed, while <nodes> or a tag inside a
    // comment is counted. The length test in the loop keeps memcmp, which reads the four
    // characters after '<', inside the text.
    std::size_t nodes = 0, edges = 0;
    const char* const end = text.data() + text.size();
    for (const char* at = text.data();
         (at = static_cast<const char*>(std::memchr(at, '<', std::size_t(end - at)))) != nullptr;
         ++at)
      if (end - at > 5) {
        nodes += std::memcmp(at + 1, "node", 4) == 0;
        edges += std::memcmp(at + 1, "edge", 4) == 0;
      }
    builder.expect(nodes, edges);
  }

  [[noreturn]] void fail(unsigned int line, const std::string& message) const {
    throw FormatError(fileName, line, message);
  }

  // ---- events

  void startElement(const XmlTag& tag) override {
    // Comes before all else, while the collector still has its old target: this tag ends the text
    // before it.
    collected.breakRun();
    const Place place = open.empty() ? startRoot(tag) : placeOf(open.back(), tag);
    // Pushed before a collector starts, so that open.size() counts this element. endElement ends
    // the collector before it pops, and so sees the same depth.
    open.push_back(place);
    if (place == Place::Data) startData(tag);
    if (place == Place::Default) {
      keyHasDefault = true;
      // begin() clears the text, so the last of several defaults in a key wins.
      collected.begin(keyDefault, open.size());
    }
    if (place == Place::Markup) startMarkup(tag);
  }

  void endElement(std::size_t past) override {
    collected.breakRun();
    collected.end(open.size());
    const Place place = open.back();
    open.pop_back();
    switch (place) {
    case Place::Root:
      endRoot();
      break;
    case Place::Key:
      endKey();
      break;
    case Place::Graph:
      endGraph();
      break;
    case Place::Node:
      endNode();
      break;
    case Place::Edge:
      endEdge();
      break;
    case Place::Data:
      endData(past);
      break;
    default:
      break;
    }
  }

  void characters(std::string_view chars) override { collected.characters(chars, open.size()); }
  void cdata(std::string_view chars) override { collected.cdata(chars, open.size()); }
  void otherMarkup() override { collected.breakRun(); }

  // Decides by the parent's Place, so one name can mean different things: a graph under Root is
  // read, one under Node is merely searched for node ids. The children of Other are Other too,
  // which skips a whole subtree. For keys, graphs, nodes and edges the start functions called here
  // also reset and fill the reader's fields.
  Place placeOf(Place parent, const XmlTag& tag) {
    const Names& n = *names;
    const XmlName name = tag.local;
    switch (parent) {
    case Place::Root:
      if (name == n.key) return startKey(tag);
      // graphRead is set when the first graph starts, so a second one beside it is skipped.
      if (name == n.graph && !graphRead) return startGraph(tag);
      if (name == n.data) return dataOf(fileData);
      return Place::Other;
    case Place::Key:
      return name == n.defaultValue ? Place::Default : Place::Other;
    case Place::Graph:
      if (name == n.node) return startNode(tag);
      if (name == n.edge) return startEdge(tag);
      if (name == n.data) return dataOf(graphData);
      return Place::Other;
    case Place::Node:
      if (name == n.data) return dataOf(elementData);
      return name == n.graph ? Place::NestedGraph : Place::Other;
    case Place::Edge:
      return name == n.data ? dataOf(elementData) : Place::Other;
    case Place::NestedGraph:
      if (name != n.node) return Place::Other;
      // Just the id is kept, to recognise edges that meet this node. Graphs inside nested nodes
      // lead here again, so deeper nodes are recorded as well.
      nestedNodes.insert(tag.attributes.find(n.id).value_or(""));
      return Place::NestedNode;
    case Place::NestedNode:
      return name == n.graph ? Place::NestedGraph : Place::Other;
    case Place::Data:
      // The first child element turns the data into markup. From then on its raw content counts
      // and the text collected for it does not.
      data->markup = true;
      return Place::Markup;
    case Place::Markup:
      return Place::Markup;
    default:
      return Place::Other;
    }
  }

  Place dataOf(ElementData& owner) {
    dataOwner = &owner;
    return Place::Data;
  }

  // ---- the file, its keys and its graph

  Place startRoot(const XmlTag& tag) {
    rootAt = tag.position;
    if (tag.local != names->graphml)
      fail(rootAt.line(text), "not a GraphML file: the root element is <" +
                                  qualifiedName(tag.prefix, tag.local) + ">");
    for (std::size_t i = 0; i < tag.namespaceCount; ++i) {
      // The parser gives prefix and URI in pairs. Prefixes are kept because markup is written back
      // as raw text that uses them. The default namespace and xsi are left out, since the writer
      // declares both itself and XML allows no attribute twice in a tag.
      const std::string_view prefix = view(tag.namespaces[2 * i]);
      if (!prefix.empty() && prefix != "xsi")
        document.namespaces.push_back({"xmlns:" + std::string(prefix),
                                       detail::decodedValue(view(tag.namespaces[2 * i + 1])),
                                       AttributeType::String,
                                       {}});
    }
    return Place::Root;
  }

  void endRoot() {
    if (!graphRead) fail(rootAt.line(text), "no <graph> element");
    // Comes after the graph's own attributes, which endGraph has added by now. Of the data at file
    // level, just the markup is kept.
    for (const DataValue& v : fileData)
      if (v.markup) document.graphAttributes.push_back(markup(v));
  }

  Place startKey(const XmlTag& tag) {
    const Names& n = *names;
    std::optional<std::string> id = tag.attributes.find(n.id);
    if (!id || id->empty()) fail(tag.position.line(text), "key without id");
    keyId = std::move(*id);
    key = Key();
    // yEd's keys of graphics have no name but a type, which unlike the id
    // stays the same from file to file.
    key.name =
        tag.attributes.find(n.attrName).value_or(tag.attributes.find(n.yfilesType).value_or(keyId));
    key.type = typeOfKey(tag.attributes.find(n.attrType).value_or(""));
    key.domain = tag.attributes.find(n.domain).value_or("all");
    // The id is left out because the writer numbers the keys anew.
    for (std::size_t i = 0; i < tag.attributes.size(); ++i)
      if (!tag.attributes.isUnprefixed(i, n.id))
        key.declaration.push_back(
            {tag.attributes.name(i), tag.attributes.value(i), AttributeType::String, {}});
    keyHasDefault = false;
    return Place::Key;
  }

  void endKey() {
    if (keyHasDefault) key.defaultValue = keyDefault;
    key.field = fieldNamed(key.name);
    // Lets a file without defaults skip the search through its keys at the end of each node and
    // edge.
    withDefaults = withDefaults || key.defaultValue.has_value();
    // A key declared twice, or used before its declaration, is overwritten in place, so that data
    // already pointing to it stays valid.
    if (const auto at = keys.find(keyId); at != keys.end()) {
      *at->second = std::move(key);
    } else {
      keyList.push_back(std::move(key));
      keys.emplace(keyId, &keyList.back());
    }
  }

  // Never returns null. Data is interpreted at its owner's end tag, so a declaration that follows
  // that tag comes too late for it. An undeclared key can still mean a field: data with the key
  // "x" gives a node its coordinate.
  const Key* keyNamed(std::string_view id) {
    if (const auto at = keys.find(id); at != keys.end()) return at->second;
    // Undeclared: kept under its key id, as text.
    keyList.push_back(
        Key{std::string(id), AttributeType::String, "all", std::nullopt, {}, fieldNamed(id)});
    return keys.emplace(std::string(id), &keyList.back()).first->second;
  }

  Place startGraph(const XmlTag& tag) {
    graphRead = true;
    document.name = tag.attributes.find(names->id).value_or("");
    // A missing edgedefault compares unequal and gives an undirected graph.
    document.directed = tag.attributes.find(names->edgedefault) == "directed";
    graphAt = tag.position;
    return Place::Graph;
  }

  void endGraph() {
    if (withDefaults) graphData.addDefaults(keyList, "graph", graphAt);
    for (const DataValue& v : graphData)
      document.graphAttributes.push_back(v.markup ? markup(v) : typedAttribute(*v.key, v.text));
  }

  // ---- data

  void startData(const XmlTag& tag) {
    // The pointer stays valid up to endData, because elements inside the data become Markup and so
    // add no values to the owner's list.
    data = &dataOwner->add(keyNamed(tag.attributes.find(names->key, scratch).value_or("")),
                           tag.position);
    dataDepth = open.size();
    contentBegin = tag.position.end + 1;
    collected.begin(data->text, dataDepth);
  }

  void endData(std::size_t past) {
    if (data->markup) {
      // past is the offset just after the end tag, which holds no '<' but its first character, so
      // the nearest one before past is where the tag starts. With past at 30 and the seven
      // characters of </data>, contentEnd is 23.
      const std::size_t contentEnd = text.rfind('<', past - 1);
      data->content = text.substr(contentBegin, contentEnd - contentBegin);
    }
    data = nullptr;
  }

  // Only nodes' graphics give positions and labels.
  void startMarkup(const XmlTag& tag) {
    const Names& n = *names;
    // A child of the data element has depth 1. The data itself is at open[dataDepth - 1], so the
    // entry before it is the owner; looking there tells nodes from edges, which share elementData.
    const std::size_t depth = open.size() - dataDepth;
    if (dataOwner != &elementData || open[dataDepth - 2] != Place::Node ||
        depth > YedShape::deepest)
      return;
    YedShape& shape = data->shape;
    if (tag.local == n.geometry && !shape.geometry) {
      shape.geometry = true;
      shape.geometryAt = tag.position;
      shape.x = tag.attributes.find(n.x);
      shape.y = tag.attributes.find(n.y);
      shape.width = tag.attributes.find(n.width);
      shape.height = tag.attributes.find(n.height);
    } else if (tag.local == n.nodeLabel && !shape.label) {
      collected.begin(shape.label.emplace(), open.size());
    }
  }

  // Data holding elements, kept as the file wrote them.
  static Attribute markup(const DataValue& v) {
    Attribute a{v.key->name, std::string(v.content), AttributeType::Markup, v.key->declaration};
    // isXml tells GraphML's markup from other markup by its children, so they must not be empty.
    // They would be for an undeclared key, or for one declared with nothing but an id.
    if (a.children.empty()) a.children.push_back({"for", v.key->domain, AttributeType::String, {}});
    return a;
  }

  // ---- nodes and edges

  Place startNode(const XmlTag& tag) {
    elementAt = tag.position;
    elementLine = tag.position.line(text);
    std::optional<std::string> id = tag.attributes.find(names->id);
    if (!id) fail(elementLine, "node without id");
    node = DocumentNode();
    node.id = std::move(*id);
    elementData.clear();
    return Place::Node;
  }

  Place startEdge(const XmlTag& tag) {
    const Names& n = *names;
    elementAt = tag.position;
    elementLine = tag.position.line(text);
    const std::optional<std::string_view> source = tag.attributes.find(n.source, scratch);
    if (!source) fail(elementLine, "edge without source");
    // Copied before the target is looked up, since that lookup may overwrite scratch, where the
    // view may lie.
    edgeSource = *source;
    const std::optional<std::string_view> target = tag.attributes.find(n.target, scratch);
    if (!target) fail(elementLine, "edge without target");
    edgeTarget = *target;
    // As Other, the edge is skipped together with its data. This catches nested nodes seen so far;
    // dropEdgesIntoNestedGraphs takes the edges that came before theirs.
    if (touchesNestedNode(edgeSource, edgeTarget)) return Place::Other;
    edge = DocumentEdge();
    if (std::optional<std::string> id = tag.attributes.find(n.id); id && !id->empty())
      edge.id = std::move(*id);
    // Without the attribute, edge.directed stays empty and the writer writes none, which leaves
    // the edge to the graph's edgedefault.
    if (const std::optional<std::string> directed = tag.attributes.find(n.directed)) {
      edge.directed = detail::parseBoolean(*directed);
      if (!edge.directed)
        throw detail::notABoolean(fileName, elementLine, detail::edgeOwner(edgeSource, edgeTarget),
                                  "directed", detail::quoted(*directed));
    }
    elementData.clear();
    return Place::Edge;
  }

  bool touchesNestedNode(std::string_view source, std::string_view target) const {
    return !nestedNodes.empty() &&
           (nestedNodes.count(source) != 0 || nestedNodes.count(target) != 0);
  }

  // An edge read before the nested graph that holds one of its ends.
  void dropEdgesIntoNestedGraphs() {
    if (!nestedNodes.empty())
      builder.dropEdges([&](std::string_view source, std::string_view target) {
        return touchesNestedNode(source, target);
      });
  }

  // ownerName() names the element for a message, made only for one.
  template <typename OwnerName> double coordinate(const DataValue& v, OwnerName ownerName) const {
    if (std::optional<double> value = detail::parseReal(trimmed(v.text))) return *value;
    throw detail::notANumber(fileName, v.at.line(text), ownerName(), v.key->name,
                             detail::quoted(v.text));
  }

  // yEd's node graphics: the upper-left corner and the size of the shape,
  // y growing down.
  void readYedGraphics(const YedShape& shape, std::optional<double>& x, std::optional<double>& y,
                       OptionalText& label, const std::string& owner) const {
    // Without both x and y the geometry is ignored, while a missing width or height counts as 0. A
    // corner at (10, 20) with a size of 30 by 40 gives x = 10 + 15 = 25 and y = -(20 + 20) = -40.
    // movedGeometry repeats these steps and compares the results exactly, so the two must change
    // together.
    if (shape.geometry && shape.x && shape.y) {
      const auto number = [&](const std::optional<std::string>& a, const char* name) -> double {
        if (!a) return 0;
        if (std::optional<double> value = detail::parseReal(trimmed(*a))) return *value;
        throw detail::notANumber(fileName, shape.geometryAt.line(text), owner, name,
                                 detail::quoted(*a));
      };
      x = number(shape.x, "x") + number(shape.width, "width") / 2;
      y = -(number(shape.y, "y") + number(shape.height, "height") / 2);
    }
    if (shape.label && !label) label = shape.label;
  }

  void endNode() {
    if (withDefaults) elementData.addDefaults(keyList, "node", elementAt);
    const auto owner = [&] { return "node " + detail::quoted(node.id); };
    std::optional<double> xpos, ypos, yedX, yedY;
    OptionalText yedLabel;
    for (const DataValue& v : elementData) {
      if (v.markup) {
        // Once one graphics has given a position, later ones are not looked at. One without a
        // usable geometry can still give the label.
        if (!yedX) readYedGraphics(v.shape, yedX, yedY, yedLabel, owner());
        node.attributes.push_back(markup(v));
        continue;
      }
      // The first value for a field fills it, and a repeated one falls through to the plain
      // attributes. Defaults stand last in the list, so where two keys share a name, the data the
      // file gave comes first.
      const Field field = v.key->field;
      if (field == Field::X && !node.x)
        node.x = coordinate(v, owner);
      else if (field == Field::Y && !node.y)
        node.y = coordinate(v, owner);
      else if (field == Field::XPos && !xpos)
        xpos = coordinate(v, owner);
      else if (field == Field::YPos && !ypos)
        ypos = coordinate(v, owner);
      else if (field == Field::Label && !node.label)
        node.label = v.text;
      else if (field == Field::Fixed && !node.fixed) {
        const std::optional<bool> fixed = detail::parseBoolean(trimmed(v.text));
        if (!fixed)
          throw detail::notABoolean(fileName, v.at.line(text), owner(), v.key->name,
                                    detail::quoted(v.text));
        node.fixed = fixed;
      } else {
        node.attributes.push_back(typedAttribute(*v.key, v.text));
      }
    }
    // x and y win over xpos and ypos, and those over yEd's geometry. The sources are not mixed:
    // with x alone given, neither ypos nor the geometry supplies a y.
    if (!node.x && !node.y) {
      const bool named = xpos || ypos;
      node.x = named ? xpos : yedX;
      node.y = named ? ypos : yedY;
      // Tells the writer that position and label live in the graphics, so that it moves the
      // geometry there and writes no data of their own for them. A label given as separate data
      // rules this out. The flag must be set before yEd's label is copied into node.label below,
      // or it would be false for each node with such a label.
      node.yedGraphics = !named && yedX && !node.label;
    }
    if (!node.label) node.label = std::move(yedLabel);
    builder.addNode(std::move(node), elementLine);
  }

  // Works as endNode does, with the three weights as fields. Names such as x or label mean nothing
  // special on an edge and stay attributes.
  void endEdge() {
    if (withDefaults) elementData.addDefaults(keyList, "edge", elementAt);
    const auto owner = [&] { return detail::edgeOwner(edgeSource, edgeTarget); };
    for (const DataValue& v : elementData) {
      const Field field = v.key->field;
      if (v.markup)
        edge.attributes.push_back(markup(v));
      else if (field == Field::Weight && !edge.weight)
        edge.weight = coordinate(v, owner);
      else if (field == Field::SourceWeight && !edge.sourceWeight)
        edge.sourceWeight = coordinate(v, owner);
      else if (field == Field::TargetWeight && !edge.targetWeight)
        edge.targetWeight = coordinate(v, owner);
      else
        edge.attributes.push_back(typedAttribute(*v.key, v.text));
    }
    builder.addEdge(edgeSource, edgeTarget, std::move(edge), elementLine);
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

// XML Schema's doubles spell these values NaN, INF and -INF, so formatReal is left with the finite
// ones.
std::string realText(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  return detail::formatReal(value);
}

std::string scalarText(const Attribute& a) {
  // Spells the number anew, so that infinities and NaN get XML's form; text that does not parse is
  // written as it stands.
  if (a.type == AttributeType::Real)
    if (std::optional<double> v = detail::parseReal(a.value)) return realText(*v);
  return a.value;
}

// Markup read from GraphML, written back as it stands; other markup (DOT's
// HTML-like labels) is text here.
bool isXml(const Attribute& a) {
  return a.type == AttributeType::Markup && !a.children.empty();
}

// Other markup shares a key with strings of the same name and domain, since both are written as
// escaped text.
AttributeType keyType(const Attribute& a) {
  return a.type == AttributeType::Markup && !isXml(a) ? AttributeType::String : a.type;
}

// Both passes of the writer filter by this, so a change here reaches the declarations and the data
// together.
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
    // Each hit is checked on both sides. "GeometryX" fails on the character after the word. In
    // <y:Geometry the walk back passes the colon and the "y" and ends at '<'; in </y:Geometry> it
    // ends at '/' and the hit is passed over.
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
      // Neither '>' nor '/' is a name character, so the end of the tag ends the loop.
      if (i >= xml.size() || !isXmlNameChar(xml[i])) return;
      const std::size_t nameBegin = i;
      while (i < xml.size() && isXmlNameChar(xml[i]))
        ++i;
      const std::string_view name = xml.substr(nameBegin, i - nameBegin);
      while (i < xml.size() && (isXmlSpace(xml[i]) || xml[i] == '='))
        ++i;
      if (i >= xml.size()) return;
      // xml[i] is the opening quote, single or double, and the value runs to the next one of its
      // kind. Going on after that quote keeps a '>' or '=' inside a value from being taken for the
      // tag's own.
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

// Where the reader throws, this is lenient: a missing or unreadable number counts as 0.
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
  // Turns the centre back into yEd's corner. With a width of 30 and a wanted x of 50, the corner
  // goes to 50 - 15 = 35; with a height of 40 and a wanted y of -60, it goes to 60 - 20 = 40.
  const double halfWidth = spanValue(xml, tag.width) / 2,
               halfHeight = spanValue(xml, tag.height) / 2;
  const auto put = [&](const ValueSpan& span, double now, double wanted, double corner) {
    // For a node that has not moved, both sides come from the same arithmetic and are exactly
    // equal, so a value written as "10.0" is not spelled anew.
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
  // In UTF-8, U+FFFE is EF BF BE and U+FFFF is EF BF BF. Masking off the lowest bit matches both
  // last bytes in one test. The BD of U+FFFD does not match, as BD & FE is BC.
  if (c == 0xEF && i + 2 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0xBF &&
      (static_cast<unsigned char>(text[i + 2]) & 0xFE) == 0xBE)
    return {static_cast<unsigned char>(text[i + 2]) == 0xBE ? 0xFFFEu : 0xFFFFu, 3};
  return {};
}

// Writes one document in one call of write(). Keys must stand before the graph, so declareKeys
// looks through the attributes first and fills keyIds and fieldKeys; the steps after it just look
// the ids up.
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
    // A graph without a name is written as "G" and so reads back with that name.
    putId(document.name.empty() ? "G" : document.name, "the graph id");
    out << (document.directed ? "\" edgedefault=\"directed\">\n"
                              : "\" edgedefault=\"undirected\">\n");
    // Data of the file itself is held back here and written after the graph's end tag.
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
    // Must come last, since replaced grows while the text is being written.
    return warnings();
  }

private:
  using KeyId = std::tuple<std::string, std::string, AttributeType>; // for, name, type

  detail::TextOutput out;
  const GraphDocument& document;
  // The type is part of the key because one name may hold numbers on some nodes and text on
  // others; each combination then gets a declaration of its own.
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
      // 0xEF is listed as the possible first byte of U+FFFE or U+FFFF. Other characters that start
      // with it are passed over below and stay in the plain run.
      const bool special =
          c == '&' || c == '<' || c == '>' || (attribute && c == '"') || c < 0x20 || c == 0xEF;
      if (!special) continue;
      const Forbidden forbidden = forbiddenAt(text, i);
      if (c == 0xEF && forbidden.length == 0) continue;
      out << text.substr(plain, i - plain);
      // Steps over one byte, or over three for U+FFFE and U+FFFF. With such a character at offset
      // 1, plain becomes 4 and i is set to 3, so the loop goes on at 4.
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
        // Of the control characters, just tab, line feed and carriage return get this far, since
        // forbiddenAt has caught the others. In element text a tab or line feed is written as it
        // is.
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
    // The whole id is checked before its first byte is written, but what stands before it in the
    // file may already have gone out when this throws.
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

  // Writes the key element at the first call for a combination, so it must not be called once the
  // graph has begun. For markup, the declaration carried by the first such attribute is the one
  // written. The returned reference stays valid because a std::map does not move its entries.
  const std::string& declare(const char* domain, const Attribute& a) {
    KeyId id{domain, a.name, keyType(a)};
    if (const auto at = keyIds.find(id); at != keyIds.end()) return at->second;
    const std::string keyId = "d" + std::to_string(keyIds.size());
    out << "  <key id=\"" << keyId << "\" for=\"" << domain << '"';
    // The "for" among the children is skipped, since domain has just been written as one.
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
    // at() throws for a key that was not declared, so declareKeys must have seen every attribute
    // that is written.
    return keyIds.at(KeyId{domain, a.name, keyType(a)});
  }

  // Attributes of these names are neither declared nor written, as the names belong to the keys of
  // the fields.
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

  // Field keys are declared when some node or edge needs them, so a document without weights gets
  // no weight key. The lists of attributes are walked in full, as one attribute of a late node is
  // enough to need a key.
  void declareKeys() {
    const auto any = [&](auto has) {
      return std::any_of(document.nodes.begin(), document.nodes.end(), has);
    };
    const auto anyEdge = [&](auto has) {
      return std::any_of(document.edges.begin(), document.edges.end(), has);
    };
    // Nodes whose position lives in yEd's graphics do not call for these keys, but a single node
    // with a position of its own does.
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
    // The domain chosen here must be the one write() passes for the same attribute, or keyOf finds
    // no key.
    for (const Attribute& a : document.graphAttributes)
      declareOrDrop(isFileData(a) ? "graphml" : "graph", a);
  }

  void addData(std::string_view indent, const std::string& key, std::string_view value) {
    out << indent << "<data key=\"" << key << "\">";
    putEscaped(value, false);
    out << "</data>\n";
  }

  // moved is given for the one markup value whose geometry has to follow its node. That node must
  // have both x and y, which are read without a test.
  void addAttribute(std::string_view indent, const char* domain, const Attribute& a,
                    const DocumentNode* moved = nullptr) {
    if (!isXml(a)) {
      addData(indent, keyOf(domain, a), scalarText(a));
      return;
    }
    // The value goes out unescaped, because it is markup already and escaping would turn its tags
    // into text.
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
        // True for one attribute at most. A node whose position is not in its graphics, or is not
        // finite, starts out as placed, and its markup is written unchanged.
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
    // source and target are indices into the nodes, so this relies on edgesBetweenNodes having
    // left out edges with an end outside the list.
    putId(document.nodes[e.source].id, "node id");
    out << "\" target=\"";
    putId(document.nodes[e.target].id, "node id");
    out << '"';
    if (e.directed) out << (*e.directed ? " directed=\"true\"" : " directed=\"false\"");
    // Asks for the same attributes as the loop below writes, so that an edge with nothing to write
    // becomes an empty element.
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
  // The parser's positions are offsets into this view, and line numbers and raw markup are taken
  // from it, so the reader must get what checkedText returns.
  text = detail::checkedText(text, fileName);
  GraphDocument document;
  GraphmlReader(text, fileName, document).read();
  return document;
}

std::vector<std::string> writeGraphml(std::ostream& out, const GraphDocument& document) {
  return GraphmlWriter(out, document).write();
}

} // namespace vmr::io
