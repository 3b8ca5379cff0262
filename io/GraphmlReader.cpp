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

#include "DocumentBuilder.h"
#include "NumberText.h"
#include "SourceItem.h"
#include "SourceText.h"
#include "XmlEvents.h"
#include "XmlSpace.h"

namespace vmr::io {
namespace {

using detail::isXmlSpace;
using detail::qualifiedName;
using detail::TagPosition;
using detail::trimmedXml;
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

struct Key {
  std::string name;
  AttributeType type = AttributeType::String;
  std::string domain = "all";
  std::optional<std::string> defaultValue;
  // The key's XML attributes but its id, for data kept as markup.
  std::vector<Attribute> declaration;
  Field field = Field::Other;

  bool appliesTo(std::string_view element) const { return domain == "all" || domain == element; }
};

AttributeType typeOfKey(std::string_view attrType) {
  if (attrType == "boolean") return AttributeType::Boolean;
  if (attrType == "int" || attrType == "long") return AttributeType::Integer;
  if (attrType == "float" || attrType == "double") return AttributeType::Real;
  return AttributeType::String;
}

// A value of a typed key; text that does not fit the type is kept as a string.
Attribute typedAttribute(const Key& key, const std::string& text) {
  const std::string_view t = trimmedXml(text);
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
// space only (yEd indents the models that follow a label's text). A value
// (keep) keeps them while it holds no element: networkx reads "  " as it
// stands.
class TextCollector {
public:
  void begin(std::string& target, std::size_t depth, bool keep = false) {
    into = &target;
    into->clear();
    at = depth;
    runStart = 0;
    blank = true;
    keepBlank = keep;
  }
  void characters(std::string_view text, std::size_t depth) {
    if (into == nullptr || depth != at) return;
    into->append(text);
    blank = blank && std::all_of(text.begin(), text.end(), isXmlSpace);
  }
  void cdata(std::string_view text, std::size_t depth) {
    breakRun();
    if (into == nullptr || depth != at) return;
    into->append(text);
    runStart = into->size();
  }
  // Any markup ends the run of text before it; an element ends keeping
  // runs of white space.
  void breakRun(bool element = false) {
    if (into == nullptr) return;
    keepBlank = keepBlank && !element;
    if (blank && !keepBlank) into->resize(runStart);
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
  bool keepBlank = false;
};

// What yEd's node graphics hold: the first Geometry's corner and size, and
// the first NodeLabel's text, as deep as yEd nests them.
struct YedShape {
  // A group's geometry: ProxyAutoBoundsNode, Realizers, GroupNode, Geometry.
  static constexpr std::size_t deepest = 4;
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
  // The key's default, for an element without data of that key.
  bool implied = false;
};

// The data of one element. The values are reused from element to element,
// which otherwise would allocate their texts for each.
class ElementData {
public:
  DataValue& add(const Key* key, TagPosition at) {
    if (values.size() == count) values.emplace_back();
    DataValue& v = values[count++];
    v.key = key;
    v.at = at;
    // Only markup has a shape.
    if (v.markup) v.shape = {};
    v.markup = false;
    v.content = {};
    v.implied = false;
    return v;
  }
  void dropLast() { --count; }
  // The defaults of the keys that no data of the element names, in the
  // order the keys were declared.
  void addDefaults(const std::deque<Key>& keys, std::string_view element, TagPosition owner) {
    const std::size_t given = count;
    for (const Key& key : keys)
      if (key.defaultValue && key.appliesTo(element) &&
          std::none_of(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(given),
                       [&](const DataValue& v) { return v.key == &key; })) {
        DataValue& v = add(&key, owner);
        v.text = *key.defaultValue;
        v.implied = true;
      }
  }
  const DataValue* begin() const { return values.data(); }
  const DataValue* end() const { return values.data() + count; }
  void clear() { count = 0; }

private:
  std::vector<DataValue> values;
  std::size_t count = 0;
};

class GraphmlReader final : detail::XmlHandler {
public:
  GraphmlReader(std::string_view text, const std::string& fileName, GraphDocument& document)
      : text(text), fileName(fileName), document(document), builder(document, fileName) {}

  void read() {
    expectElements();
    XmlParser xml(text, fileName);
    names.emplace(xml);
    xml.parse(*this);
    // networkx and igraph add the nodes an edge names and no node declares.
    builder.finish(detail::MissingEnds::Added);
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
    // A node that holds a graph (a yEd group), already in the document.
    Group,
    NestedGraph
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
          rectangle(p.name("RectD")), hyperedge(p.name("hyperedge")),
          nodeLabel(p.name("NodeLabel")) {}
    XmlName graphml, key, graph, node, edge, data, defaultValue, id, attrName, attrType, yfilesType,
        domain, source, target, directed, edgedefault, x, y, width, height, geometry, rectangle,
        hyperedge, nodeLabel;
  };
  std::optional<Names> names;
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
  // The graphs nested in nodes that are open, outermost first; those nested
  // deeper than the readers' bound are counted only, their nodes kept in
  // the deepest group.
  std::vector<DocumentSubgraph> groups;
  std::size_t deeperGroups = 0;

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
    collected.breakRun(true);
    const Place place = open.empty() ? startRoot(tag) : placeOf(open.back(), tag);
    open.push_back(place);
    if (place == Place::Data) startData(tag);
    if (place == Place::Default) {
      keyHasDefault = true;
      collected.begin(keyDefault, open.size(), true);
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
    case Place::NestedGraph:
      endGroup();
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

  Place placeOf(Place parent, const XmlTag& tag) {
    const Names& n = *names;
    const XmlName name = tag.local;
    switch (parent) {
    case Place::Root:
      if (name == n.key) return startKey(tag);
      if (name == n.graph && !graphRead) return startGraph(tag);
      if (name == n.data) return dataOf(fileData);
      return Place::Other;
    case Place::Key:
      return name == n.defaultValue ? Place::Default : Place::Other;
    case Place::Graph:
    case Place::NestedGraph:
      if (name == n.node) return startNode(tag);
      if (name == n.edge) return startEdge(tag);
      if (name == n.data && parent == Place::Graph) return dataOf(graphData);
      // The layout joins two ends an edge; a hyperedge is counted for the
      // warning that it was left out.
      document.hyperedgesLeftOut += name == n.hyperedge;
      return Place::Other;
    case Place::Node:
      if (name == n.data) return dataOf(elementData);
      return name == n.graph ? startGroup(tag) : Place::Other;
    case Place::Edge:
      return name == n.data ? dataOf(elementData) : Place::Other;
    case Place::Data:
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
    for (const Key& k : keyList)
      if (k.defaultValue) {
        Attribute& a = document.keyDefaults.emplace_back(typedAttribute(k, *k.defaultValue));
        a.children.push_back({"for", k.domain, AttributeType::String, {}});
      }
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
    withDefaults = withDefaults || key.defaultValue.has_value();
    if (const auto at = keys.find(keyId); at != keys.end()) {
      *at->second = std::move(key);
    } else {
      keyList.push_back(std::move(key));
      keys.emplace(keyId, &keyList.back());
    }
  }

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
    document.directed = tag.attributes.find(names->edgedefault) == "directed";
    graphAt = tag.position;
    return Place::Graph;
  }

  void endGraph() {
    if (withDefaults) graphData.addDefaults(keyList, "graph", graphAt);
    for (const DataValue& v : graphData)
      document.graphAttributes.push_back(v.markup ? markup(v) : valueOf(v));
  }

  static Attribute valueOf(const DataValue& v) {
    Attribute a = typedAttribute(*v.key, v.text);
    a.implied = v.implied;
    return a;
  }

  // ---- data

  void startData(const XmlTag& tag) {
    data = &dataOwner->add(keyNamed(tag.attributes.find(names->key, scratch).value_or("")),
                           tag.position);
    dataDepth = open.size();
    contentBegin = tag.position.end + 1;
    collected.begin(data->text, dataDepth, true);
  }

  void endData(std::size_t past) {
    const std::size_t contentEnd = text.rfind('<', past - 1);
    const bool content = contentEnd != std::string_view::npos && contentEnd > contentBegin;
    if (data->markup) data->content = text.substr(contentBegin, contentEnd - contentBegin);
    // Content without text or elements (comments only) is no value, as
    // networkx reads it; an empty <data> is the empty string.
    else if (content && data->text.empty())
      dataOwner->dropLast();
    data = nullptr;
  }

  // Only nodes' graphics give positions and labels.
  void startMarkup(const XmlTag& tag) {
    const Names& n = *names;
    const std::size_t depth = open.size() - dataDepth;
    if (dataOwner != &elementData || open[dataDepth - 2] != Place::Node ||
        depth > YedShape::deepest)
      return;
    YedShape& shape = data->shape;
    // yFiles 2 writes the geometry as a RectD of the same attributes.
    if ((tag.local == n.geometry || tag.local == n.rectangle) && !shape.geometry) {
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
    edgeSource = *source;
    const std::optional<std::string_view> target = tag.attributes.find(n.target, scratch);
    if (!target) fail(elementLine, "edge without target");
    edgeTarget = *target;
    edge = DocumentEdge();
    if (std::optional<std::string> id = tag.attributes.find(n.id); id && !id->empty())
      edge.id = std::move(*id);
    if (const std::optional<std::string> directed = tag.attributes.find(n.directed)) {
      edge.directed = detail::parseBoolean(*directed);
      if (!edge.directed)
        throw detail::notABoolean(fileName, elementLine, detail::edgeOwner(edgeSource, edgeTarget),
                                  "directed", detail::quoted(*directed));
    }
    elementData.clear();
    return Place::Edge;
  }

  // A graph nested in the node open (yEd's group): the node goes into the
  // document with the data read so far, and the nodes and edges inside
  // follow it as the graph's own, as networkx and igraph read them. The
  // group is kept as a subgraph, for GraphML to write back.
  Place startGroup(const XmlTag& tag) {
    endNode();
    open.back() = Place::Group;
    if (groups.size() == detail::maxNesting) {
      ++deeperGroups;
      return Place::NestedGraph;
    }
    DocumentSubgraph& group = groups.emplace_back();
    group.name = tag.attributes.find(names->id).value_or("");
    group.groupNode = document.nodes.size() - 1;
    return Place::NestedGraph;
  }

  void endGroup() {
    if (deeperGroups != 0) {
      --deeperGroups;
      return;
    }
    DocumentSubgraph group = std::move(groups.back());
    groups.pop_back();
    (groups.empty() ? document.subgraphs : groups.back().subgraphs).push_back(std::move(group));
  }

  // ownerName() names the element for a message, made only for one.
  template <typename OwnerName> double coordinate(const DataValue& v, OwnerName ownerName) const {
    if (std::optional<double> value = detail::parseReal(trimmedXml(v.text))) return *value;
    throw detail::notANumber(fileName, v.at.line(text), ownerName(), v.key->name,
                             detail::quoted(v.text));
  }

  // yEd's node graphics: the upper-left corner and the size of the shape,
  // y growing down.
  void readYedGraphics(const YedShape& shape, std::optional<double>& x, std::optional<double>& y,
                       OptionalText& label, const std::string& owner) const {
    if (shape.geometry && shape.x && shape.y) {
      const auto number = [&](const std::optional<std::string>& a, const char* name) -> double {
        if (!a) return 0;
        if (std::optional<double> value = detail::parseReal(trimmedXml(*a))) return *value;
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
        if (!yedX) readYedGraphics(v.shape, yedX, yedY, yedLabel, owner());
        node.attributes.push_back(markup(v));
        continue;
      }
      const Field field = v.key->field;
      const std::uint8_t implied = v.implied ? 0xFF : 0;
      if (field == Field::X && !node.x) {
        node.x = coordinate(v, owner);
        node.impliedFields |= implied & ImpliedX;
      } else if (field == Field::Y && !node.y) {
        node.y = coordinate(v, owner);
        node.impliedFields |= implied & ImpliedY;
      } else if (field == Field::XPos && !xpos)
        xpos = coordinate(v, owner);
      else if (field == Field::YPos && !ypos)
        ypos = coordinate(v, owner);
      else if (field == Field::Label && !node.label) {
        Attribute label = typedAttribute(*v.key, v.text);
        node.label = std::move(label.value);
        node.labelType = label.type;
        node.impliedFields |= implied & ImpliedLabel;
      } else if (field == Field::Fixed && !node.fixed) {
        const std::optional<bool> fixed = detail::parseBoolean(trimmedXml(v.text));
        if (!fixed)
          throw detail::notABoolean(fileName, v.at.line(text), owner(), v.key->name,
                                    detail::quoted(v.text));
        node.fixed = fixed;
        node.impliedFields |= implied & ImpliedFixed;
      } else {
        node.attributes.push_back(valueOf(v));
      }
    }
    if (!node.x && !node.y) {
      const bool named = xpos || ypos;
      node.x = named ? xpos : yedX;
      node.y = named ? ypos : yedY;
      node.yedGraphics = !named && yedX && !node.label;
    }
    if (!node.label) node.label = std::move(yedLabel);
    builder.addNode(std::move(node), elementLine);
    for (DocumentSubgraph& group : groups)
      group.nodes.push_back(document.nodes.size() - 1);
  }

  void endEdge() {
    if (withDefaults) elementData.addDefaults(keyList, "edge", elementAt);
    bool textWeight = false;
    for (const DataValue& v : elementData) {
      const Field field = v.key->field;
      OptionalReal* weight = field == Field::Weight         ? &edge.weight
                             : field == Field::SourceWeight ? &edge.sourceWeight
                             : field == Field::TargetWeight ? &edge.targetWeight
                                                            : nullptr;
      const std::uint8_t bit = field == Field::Weight         ? ImpliedWeight
                               : field == Field::SourceWeight ? ImpliedSourceWeight
                                                              : ImpliedTargetWeight;
      const std::optional<double> value = weight != nullptr && !*weight && !v.markup
                                              ? detail::parseReal(trimmedXml(v.text))
                                              : std::nullopt;
      if (v.markup) {
        edge.attributes.push_back(markup(v));
      } else if (value) {
        *weight = *value;
        if (v.implied) edge.impliedFields |= bit;
      } else {
        textWeight = textWeight || (weight != nullptr && !*weight);
        edge.attributes.push_back(valueOf(v));
      }
    }
    document.weightsNotNumbers += textWeight;
    builder.addEdge(edgeSource, edgeTarget, std::move(edge), elementLine);
    for (DocumentSubgraph& group : groups)
      group.edges.push_back(document.edges.size() - 1);
  }
};

} // namespace

GraphDocument readGraphml(std::string_view text, const std::string& fileName) {
  text = detail::checkedText(text, fileName);
  GraphDocument document;
  GraphmlReader(text, fileName, document).read();
  return document;
}

} // namespace vmr::io
