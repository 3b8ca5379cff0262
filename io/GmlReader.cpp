/*
 * Parses GML text and fills a GraphDocument from it in the same pass. readGml checks the text and
 * hands it to GmlParser, whose parseEntries and parseValue call each other once for each level of
 * brackets. Each node or edge list directly inside the first graph list goes, as soon as it is
 * closed, through the sink to readNode or readEdge, which pass it on to the one DocumentBuilder;
 * the rest stays in the tree of SourceItems. Once the parse is over, readGml takes the graph's own
 * keys from that tree and calls finish on the builder.
 */
#include "GmlFormat.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

#include "DocumentBuilder.h"
#include "DocumentWalk.h"
#include "GmlKeys.h"
#include "NumberText.h"
#include "SourceItem.h"
#include "SourceText.h"
#include "Utf8.h"

namespace vmr::io {
namespace {

using detail::isGmlKeyChar;
using detail::isGmlKeyStart;
using detail::SourceItem;

// HTML's named character references for the Latin-1 range, from U+00A0 on.
constexpr std::array<std::string_view, 96> latin1Entities = {
    "nbsp",   "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",   "uml",
    "copy",   "ordf",   "laquo",  "not",    "shy",    "reg",    "macr",   "deg",    "plusmn",
    "sup2",   "sup3",   "acute",  "micro",  "para",   "middot", "cedil",  "sup1",   "ordm",
    "raquo",  "frac14", "frac12", "frac34", "iquest", "Agrave", "Aacute", "Acirc",  "Atilde",
    "Auml",   "Aring",  "AElig",  "Ccedil", "Egrave", "Eacute", "Ecirc",  "Euml",   "Igrave",
    "Iacute", "Icirc",  "Iuml",   "ETH",    "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde",
    "Ouml",   "times",  "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",   "Yacute", "THORN",
    "szlig",  "agrave", "aacute", "acirc",  "atilde", "auml",   "aring",  "aelig",  "ccedil",
    "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc",  "iuml",   "eth",
    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide", "oslash", "ugrave",
    "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml"};

constexpr std::array<std::pair<std::string_view, char32_t>, 14> otherEntities = {{
    {"quot", 0x22},
    {"amp", 0x26},
    {"apos", 0x27},
    {"lt", 0x3C},
    {"gt", 0x3E},
    {"ndash", 0x2013},
    {"mdash", 0x2014},
    {"lsquo", 0x2018},
    {"rsquo", 0x2019},
    {"ldquo", 0x201C},
    {"rdquo", 0x201D},
    {"bull", 0x2022},
    {"hellip", 0x2026},
    {"euro", 0x20AC},
}};

// A name's index in latin1Entities is its distance from U+00A0, so the order of that table must
// not change: eacute is at index 73, and 160 + 73 = 233, which is U+00E9. Case counts, as Eacute
// and eacute are different letters.
std::optional<char32_t> namedEntity(std::string_view name) {
  for (std::size_t k = 0; k < latin1Entities.size(); ++k)
    if (latin1Entities[k] == name) return static_cast<char32_t>(0xA0 + k);
  for (const auto& [entity, codePoint] : otherEntities)
    if (entity == name) return codePoint;
  return std::nullopt;
}

std::optional<char32_t> numericEntity(std::string_view digits) {
  const bool hex = !digits.empty() && (digits[0] == 'x' || digits[0] == 'X');
  if (hex) digits.remove_prefix(1);
  if (digits.empty()) return std::nullopt;
  char32_t value = 0;
  for (char c : digits) {
    int d;
    if (c >= '0' && c <= '9')
      d = c - '0';
    else if (hex && c >= 'a' && c <= 'f')
      d = c - 'a' + 10;
    else if (hex && c >= 'A' && c <= 'F')
      d = c - 'A' + 10;
    else
      return std::nullopt;
    value = value * (hex ? 16 : 10) + d;
    // Tested after each digit, so a long run of digits cannot overflow: from at most 0x10FFFF one
    // more step reaches at most 0x10FFFFF, which fits in 32 bits.
    if (value > 0x10FFFF) return std::nullopt;
  }
  // Surrogates have no valid UTF-8 form. They and zero are refused, and the reference then stays
  // in the string as it was typed.
  if (value == 0 || (value >= 0xD800 && value <= 0xDFFF)) return std::nullopt;
  return value;
}

bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Parses GML into items. With a sink, the node and edge lists of the first
// graph [ ... ] go to it as each one is parsed instead of into the tree, so
// that the tree never holds them all.
class GmlParser {
public:
  using Sink = std::function<void(SourceItem&)>;

  // The text and the file name are not copied, so both must outlive the parser.
  GmlParser(std::string_view text, const std::string& fileName, Sink sink = {})
      : text(text), fileName(fileName), sink(std::move(sink)) {}

  std::vector<SourceItem> parseFile() {
    std::vector<SourceItem> items;
    parseEntries(items, 0, 0);
    return items;
  }

private:
  std::string_view text;
  const std::string& fileName;
  Sink sink;
  // The items of the graph list whose nodes and edges go to the sink.
  std::vector<SourceItem>* streamed = nullptr;
  bool graphSeen = false;
  std::size_t pos = 0;
  // The line pos is on. It stays right because a line feed is stepped over only by advance; the
  // places that raise pos directly pass characters that are known not to be line feeds.
  unsigned int line = 1;

  [[noreturn]] void fail(unsigned int at, const std::string& message) const {
    throw FormatError(fileName, at, message);
  }

  void advance() {
    if (text[pos] == '\n') ++line;
    ++pos;
  }

  void skipBlanks() {
    while (pos < text.size()) {
      if (text[pos] == '#') {
        while (pos < text.size() && text[pos] != '\n')
          ++pos;
      } else if (isSpace(text[pos])) {
        advance();
      } else {
        return;
      }
    }
  }

  // A bracket or a quote ends a word as a blank does, so node[ gives the key node and then a list.
  // The callers have ruled out these characters at pos, so the word is never empty.
  std::string_view word() {
    const std::size_t start = pos;
    while (pos < text.size() && !isSpace(text[pos]) && text[pos] != '[' && text[pos] != ']' &&
           text[pos] != '"')
      ++pos;
    return text.substr(start, pos - start);
  }

  // The entries of the file (depth 0) or of a list opened in openLine, up to
  // and including its closing bracket.
  void parseEntries(std::vector<SourceItem>& items, unsigned int depth, unsigned int openLine) {
    for (;;) {
      skipBlanks();
      if (pos == text.size()) {
        if (depth == 0) return;
        fail(line,
             "unexpected end of file: '[' of line " + std::to_string(openLine) + " is not closed");
      }
      if (text[pos] == ']') {
        if (depth == 0) fail(line, "']' without a matching '['");
        ++pos;
        return;
      }
      const unsigned int keyLine = line;
      if (!isGmlKeyStart(text[pos])) {
        const std::string_view found =
            text[pos] == '[' || text[pos] == '"' ? text.substr(pos, 1) : word();
        fail(keyLine, "expected a key, found " + detail::quoted(found));
      }
      const std::string_view key = word();
      if (!std::all_of(key.begin(), key.end(), isGmlKeyChar))
        fail(keyLine, "expected a key, found " + detail::quoted(key));
      SourceItem item;
      item.name = std::string(key);
      // Only a top-level graph key can start the streaming. streamed points into the local item,
      // so it is set just before the value is parsed and cleared right after, before the item is
      // moved away.
      const bool graph = sink && depth == 0 && !graphSeen && key == "graph";
      if (graph) streamed = &item.items;
      parseValue(item, depth);
      if (graph) {
        streamed = nullptr;
        // A graph key with a plain value, such as graph 1, does not count, and the next graph key
        // gets its turn.
        graphSeen = item.type == AttributeType::List;
      }
      // Comparing addresses limits this to entries directly in the graph list; a node list nested
      // deeper stays with its parent. The item is dropped after the call, so the sink may move
      // from it.
      if (&items == streamed && item.type == AttributeType::List &&
          (item.name == "node" || item.name == "edge")) {
        sink(item);
        continue;
      }
      items.push_back(std::move(item));
    }
  }

  void parseValue(SourceItem& item, unsigned int depth) {
    skipBlanks();
    // The line where the value begins, which may be below its key. For a list it is the line of
    // the opening bracket.
    item.line = line;
    if (pos == text.size() || text[pos] == ']')
      fail(line, "key " + detail::quoted(item.name) + " has no value");
    if (text[pos] == '[') {
      // Bounds the recursion between parseValue and parseEntries, so very deep nesting ends in a
      // FormatError instead of using up the stack.
      if (depth + 1 > detail::maxNesting) fail(line, "lists nested too deeply");
      ++pos;
      item.type = AttributeType::List;
      parseEntries(item.items, depth + 1, item.line);
    } else if (text[pos] == '"') {
      item.type = AttributeType::String;
      item.text = parseString();
    } else {
      const std::string_view value = word();
      if (detail::isInteger(value))
        item.type = AttributeType::Integer;
      else if (detail::parseReal(value))
        item.type = AttributeType::Real;
      else
        item.type = AttributeType::String; // a bare word, as Gephi writes ids
      item.text = std::string(value);
    }
  }

  std::string parseString() {
    const unsigned int startLine = line;
    std::string value;
    ++pos;
    for (;;) {
      if (pos == text.size()) fail(startLine, "unterminated string");
      const char c = text[pos];
      if (c == '"') {
        ++pos;
        return value;
      }
      // Only a quote, a backslash or a line end is special after a backslash. Before anything else
      // the backslash is an ordinary character, so \t gives a backslash and a t.
      if (c == '\\' && pos + 1 < text.size()) {
        const char next = text[pos + 1];
        if (next == '"' || next == '\\') {
          value += next;
          pos += 2;
          continue;
        }
        if (next == '\n' || (next == '\r' && pos + 2 < text.size() && text[pos + 2] == '\n')) {
          // Moves onto the line feed, past the backslash and a carriage return if there is one, so
          // that advance counts the line.
          pos += next == '\n' ? 1 : 2;
          advance();
          continue;
        }
      }
      // A decoded character is not looked at again: &amp;quot; gives &quot; and not a quote. An
      // ampersand that starts no known entity is added as it stands.
      if (c == '&' && decodeEntity(value)) continue;
      if (c == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') {
        ++pos;
        continue;
      }
      value += c;
      advance();
    }
  }

  // Appends the character of the entity at pos and steps over it; false,
  // leaving pos, when the text there is not a known entity.
  bool decodeEntity(std::string& value) {
    // Limits the search for the semicolon after a stray ampersand. Known names have up to 6
    // characters and #x10FFFF has 8; a number padded with zeros to more than 10 characters stays
    // text.
    constexpr std::size_t longest = 10;
    const std::size_t length = text.substr(pos + 1, longest + 1).find(';');
    if (length == std::string_view::npos) return false;
    const std::string_view name = text.substr(pos + 1, length);
    const std::optional<char32_t> c =
        !name.empty() && name[0] == '#' ? numericEntity(name.substr(1)) : namedEntity(name);
    if (!c) return false;
    detail::appendUtf8(value, *c);
    pos += length + 2;
    return true;
  }
};

std::string nodeOwner(const std::string& id) {
  return "node " + detail::quoted(id);
}

bool isScalar(const SourceItem& item) {
  return item.type != AttributeType::List;
}

// A label that repeats the id is the node's name, as networkx writes one
// for every node, not a label of its own. Beside a display label, the label
// is the node's name: its id in another file, which a renumbered node keeps
// as name.
void keepName(DocumentNode& node, OptionalText&& label) {
  if (!label || *label == node.id) return;
  if (!node.label) {
    node.label = std::move(label);
    return;
  }
  // A name attribute from the file wins, and the label is then dropped. With id 0, label a and
  // display_label Alice, the node's label is Alice and a becomes its name.
  if (detail::findAttribute(node.attributes, "name") == nullptr)
    node.attributes.push_back({"name", *label, AttributeType::String, {}});
}

void readNode(SourceItem& entry, detail::DocumentBuilder& builder, const std::string& fileName) {
  DocumentNode node;
  // The first scalar id counts; a list called id, or a second id, ends up among the attributes.
  const auto idItem = std::find_if(entry.items.begin(), entry.items.end(), [](const SourceItem& i) {
    return i.name == "id" && isScalar(i);
  });
  if (idItem == entry.items.end()) throw FormatError(fileName, entry.line, "node without id");
  node.id = idItem->text;
  node.numericId = idItem->type == AttributeType::Integer || idItem->type == AttributeType::Real;
  const std::string owner = nodeOwner(node.id);

  SourceItem* graphics = nullptr;
  for (SourceItem& item : entry.items)
    if (item.name == "graphics" && item.type == AttributeType::List) {
      graphics = &item;
      break;
    }
  if (graphics != nullptr) {
    auto& items = graphics->items;
    for (const char* coordinate : {"x", "y"}) {
      const auto at = std::find_if(items.begin(), items.end(),
                                   [&](const SourceItem& i) { return i.name == coordinate; });
      if (at == items.end()) continue;
      (coordinate[0] == 'x' ? node.x : node.y) = detail::numberOf(*at, owner, fileName);
      // Taken out, so that graphics keeps only what is not the position. If nothing is left in it,
      // the last branch of the loop below drops it.
      items.erase(at);
    }
  }

  // Without graphics, the position is the node's own x and y (networkx,
  // igraph), else networkx's pos written as two pos keys.
  const bool inGraphics = node.x || node.y;
  // Only two pos keys, both numbers, make a position: pos 1.5 and pos 2 give x = 1.5 and y = 2. A
  // single pos, three of them, or one that is a word stay attributes.
  std::size_t pairs = 0, numbers = 0;
  bool separate = false;
  for (const SourceItem& item : entry.items) {
    separate = separate || item.name == "x" || item.name == "y";
    if (item.name == "pos") {
      ++pairs;
      numbers += item.type == AttributeType::Integer || item.type == AttributeType::Real;
    }
  }
  separate = separate && !inGraphics;
  const bool pair = !inGraphics && !separate && pairs == 2 && numbers == 2;
  if (separate) node.positionForm = PositionForm::Separate;
  if (pair) node.positionForm = PositionForm::Pair;

  bool seenLabel = false, seenFixed = false;
  OptionalText name;
  // An entry whose field is already set falls through to the attributes: with an x in graphics,
  // the node's own x is kept as an attribute.
  for (SourceItem& item : entry.items) {
    if (&item == &*idItem) continue;
    if (item.name == "label" && isScalar(item) && !seenLabel) {
      seenLabel = true;
      name = item.text;
    } else if (item.name == detail::gmlDisplayLabel && isScalar(item) && !node.label) {
      node.label = item.text;
    } else if (item.name == "x" && !node.x) {
      node.x = detail::numberOf(item, owner, fileName);
    } else if (item.name == "y" && !node.y) {
      node.y = detail::numberOf(item, owner, fileName);
    } else if (item.name == "pos" && pair) {
      (node.x ? node.y : node.x) = detail::numberOf(item, owner, fileName);
    } else if (item.name == "fixed" && !seenFixed) {
      seenFixed = true;
      node.fixed = detail::booleanOf(item, owner, fileName);
    } else if (&item != graphics || !item.items.empty()) {
      node.attributes.push_back(detail::toAttribute(std::move(item)));
    }
  }
  // Left until all entries are read, because label may come before display_label or name, and
  // keepName needs to know whether those are there.
  keepName(node, std::move(name));
  builder.addNode(std::move(node), entry.line);
}

void readEdge(SourceItem& entry, detail::DocumentBuilder& builder, const std::string& fileName) {
  DocumentEdge edge;
  const auto find = [&](std::string_view name) {
    return std::find_if(entry.items.begin(), entry.items.end(),
                        [&](const SourceItem& i) { return i.name == name && isScalar(i); });
  };
  const auto source = find("source"), target = find("target"), id = find("id");
  if (source == entry.items.end()) throw FormatError(fileName, entry.line, "edge without source");
  if (target == entry.items.end()) throw FormatError(fileName, entry.line, "edge without target");
  if (id != entry.items.end() && !id->text.empty()) edge.id = id->text;
  const auto owner = [&] { return detail::edgeOwner(source->text, target->text); };
  // Looked up ahead of the loop, because value must yield to a weight that comes later: value 3
  // followed by weight 2 gives the weight 2 and an attribute value 3.
  const bool hasWeight = find("weight") != entry.items.end();

  for (auto item = entry.items.begin(); item != entry.items.end(); ++item) {
    if (item == source || item == target || item == id) continue;
    if (item->name == "weight" && !edge.weight) {
      edge.weight = detail::numberOf(*item, owner(), fileName);
    } else if (item->name == "value" && !hasWeight && !edge.weight &&
               (item->type == AttributeType::Integer || item->type == AttributeType::Real)) {
      edge.weight = detail::numberOf(*item, owner(), fileName);
    } else if (item->name == "source_weight" && !edge.sourceWeight) {
      edge.sourceWeight = detail::numberOf(*item, owner(), fileName);
    } else if (item->name == "target_weight" && !edge.targetWeight) {
      edge.targetWeight = detail::numberOf(*item, owner(), fileName);
    } else {
      edge.attributes.push_back(detail::toAttribute(std::move(*item)));
    }
  }
  builder.addEdge(source->text, target->text, std::move(edge), entry.line);
}

} // namespace

GraphDocument readGml(std::string_view text, const std::string& fileName) {
  text = detail::checkedText(text, fileName);
  GraphDocument document;
  detail::DocumentBuilder builder(document, fileName);
  // As writers write them; only room is reserved by it.
  builder.expect(detail::occurrences(text, "node ["), detail::occurrences(text, "edge ["));
  const auto element = [&](SourceItem& item) {
    if (item.name == "node")
      readNode(item, builder, fileName);
    else
      readEdge(item, builder, fileName);
  };
  // Nodes and edges are read during this call, so a node without id is reported even when a syntax
  // error follows further down.
  std::vector<SourceItem> top = GmlParser(text, fileName, element).parseFile();
  const auto graph = std::find_if(top.begin(), top.end(), [](const SourceItem& i) {
    return i.name == "graph" && i.type == AttributeType::List;
  });
  if (graph == top.end()) throw FormatError(fileName, 0, "no graph [ ... ] in the file");

  // Of the top-level entries only this graph is used; others, such as a second graph, must parse
  // but are then dropped. A repeated scalar directed or multigraph overwrites the one before.
  for (SourceItem& item : graph->items) {
    if (item.name == "node" || item.name == "edge") {
      if (item.type != AttributeType::List)
        throw FormatError(fileName, item.line, item.name + " is not a list");
      element(item);
    } else if (item.name == "directed" && isScalar(item)) {
      document.directed = detail::booleanOf(item, "graph", fileName);
    } else if (item.name == "multigraph" && isScalar(item)) {
      document.multigraph = detail::booleanOf(item, "graph", fileName);
    } else {
      document.graphAttributes.push_back(detail::toAttribute(std::move(item)));
    }
  }
  builder.finish();
  return document;
}

} // namespace vmr::io
