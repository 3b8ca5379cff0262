/*
 * Turns GML text into a GraphDocument and back. On reading, readGml checks the text and GmlParser
 * splits it into nested items; nodes and edges of the first graph list go to readNode and readEdge
 * while parsing still runs, and these fill a DocumentBuilder. The graph's other entries are read
 * once the parser returns, and the builder's finish() comes last, because an edge may stand before
 * its nodes. On writing, GmlWriter first decides whether the ids can stand as GML integers, since
 * each node and edge it then writes depends on that choice.
 */
#include "io/GmlFormat.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

#include "io/FormatSupport.h"

namespace vmr::io {
namespace {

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

// Characters outside the Latin-1 run, so each name carries its own code point.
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

// A name's place in latin1Entities is its offset from U+00A0, so the order of that table carries
// meaning: "copy" is at index 9 and gives 0xA9. The comparison is case-sensitive, as "Auml" and
// "auml" are different letters.
std::optional<char32_t> namedEntity(std::string_view name) {
  for (std::size_t k = 0; k < latin1Entities.size(); ++k)
    if (latin1Entities[k] == name) return static_cast<char32_t>(0xA0 + k);
  for (const auto& [entity, codePoint] : otherEntities)
    if (entity == name) return codePoint;
  return std::nullopt;
}

// Takes what follows the '#': "65" and "x41" both give U+0041. A missing digit or a foreign
// character gives nullopt, and decodeEntity then leaves the text as it stands.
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
    // Checked after every digit, so value is at most 0x10FFFF before the next multiplication and
    // the 32-bit arithmetic cannot wrap, however many digits follow.
    if (value > 0x10FFFF) return std::nullopt;
  }
  // Surrogates have no valid UTF-8 form, and zero would put a NUL byte into the string.
  if (value == 0 || (value >= 0xD800 && value <= 0xDFFF)) return std::nullopt;
  return value;
}

// The reader lets a key start with an underscore; the writer's isWritableKey is stricter.
bool isKeyStart(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
bool isKeyChar(char c) {
  return isKeyStart(c) || (c >= '0' && c <= '9');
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

  // Keeps a view of the text and a reference to the file name, so both must outlive the parser.
  GmlParser(std::string_view text, const std::string& fileName, Sink sink = {})
      : text(text), fileName(fileName), sink(std::move(sink)) {}

  // Good for one call, since pos stays at the end of the text. With a sink, the graph item
  // returned lacks the node and edge lists that were handed over.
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
  // Set once a top-level graph has proved to be a list, so after "graph 1" a following "graph ["
  // is still streamed. readGml picks its graph by the same rule.
  bool graphSeen = false;
  std::size_t pos = 0;
  // Kept in step with pos by advance(). Code that moves pos directly must not step over a newline,
  // or later messages name the wrong line.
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
        // Stops at the newline rather than after it, so that the next round counts it through
        // advance().
        while (pos < text.size() && text[pos] != '\n')
          ++pos;
      } else if (isSpace(text[pos])) {
        advance();
      } else {
        return;
      }
    }
  }

  // Ends at white space, a bracket or a quote, so "node[" gives "node". It cannot contain a
  // newline, which is why pos moves without advance(). Callers rule out a bracket or quote at pos
  // first; otherwise the result would be empty.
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
      if (!isKeyStart(text[pos])) {
        const std::string_view found =
            text[pos] == '[' || text[pos] == '"' ? text.substr(pos, 1) : word();
        fail(keyLine, "expected a key, found " + detail::quoted(found));
      }
      const std::string_view key = word();
      // word() also takes in characters that no key may hold, so "my-key" is refused as a whole
      // instead of being split.
      if (!std::all_of(key.begin(), key.end(), isKeyChar))
        fail(keyLine, "expected a key, found " + detail::quoted(key));
      SourceItem item;
      item.name = std::string(key);
      const bool graph = sink && depth == 0 && !graphSeen && key == "graph";
      // Must be set before parseValue, which recurses into parseEntries with this very vector. The
      // pointer refers to the local item and is cleared before that item is moved away.
      if (graph) streamed = &item.items;
      parseValue(item, depth);
      if (graph) {
        streamed = nullptr;
        graphSeen = item.type == AttributeType::List;
      }
      // Comparing addresses limits streaming to direct entries of the graph list; a "node" list
      // nested deeper stays in the tree. A node or edge that is not a list also stays there, for
      // readGml to refuse.
      if (&items == streamed && item.type == AttributeType::List &&
          (item.name == "node" || item.name == "edge")) {
        // The sink may move the contents out, so the item is dropped afterwards.
        sink(item);
        continue;
      }
      items.push_back(std::move(item));
    }
  }

  void parseValue(SourceItem& item, unsigned int depth) {
    skipBlanks();
    // Taken after the blanks, so this is the line of the value, which can be later than that of
    // its key.
    item.line = line;
    if (pos == text.size() || text[pos] == ']')
      fail(line, "key " + detail::quoted(item.name) + " has no value");
    if (text[pos] == '[') {
      // depth is that of the enclosing entries, so a top-level list counts as 1; the 512th level
      // is accepted and the 513th refused.
      if (depth + 1 > detail::maxNesting) fail(line, "lists nested too deeply");
      ++pos;
      item.type = AttributeType::List;
      parseEntries(item.items, depth + 1, item.line);
    } else if (text[pos] == '"') {
      item.type = AttributeType::String;
      item.text = parseString();
    } else {
      const std::string_view value = word();
      // Integers are tested first because parseReal accepts them too; the other way round, "12"
      // would become a Real. The text itself is kept as written.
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
    // An unterminated string runs to the end of the file, so the error names the line of the
    // opening quote instead.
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
      if (c == '\\' && pos + 1 < text.size()) {
        // An escaped quote or backslash yields the second character, and a backslash at a line end
        // joins the two lines. Before anything else the backslash is ordinary text: "C:\temp"
        // stays as it is.
        const char next = text[pos + 1];
        if (next == '"' || next == '\\') {
          value += next;
          pos += 2;
          continue;
        }
        if (next == '\n' || (next == '\r' && pos + 2 < text.size() && text[pos + 2] == '\n')) {
          // Moves to the newline itself, past a carriage return if there is one, and leaves the
          // newline to advance() so that the line is counted.
          pos += next == '\n' ? 1 : 2;
          advance();
          continue;
        }
      }
      // An ampersand that starts no known entity is kept as a plain character, as in "AT&T".
      if (c == '&' && decodeEntity(value)) continue;
      // Drops the carriage return of a CRLF pair, so line breaks within strings come out as a
      // single newline. A lone carriage return is kept.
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
    // Limits the search for the semicolon, so a string full of ampersands is not scanned to its
    // end for each one. Ten characters hold every name in the tables and the highest code point,
    // "#1114111" or "#x10FFFF".
    constexpr std::size_t longest = 10;
    const std::size_t length = text.substr(pos + 1, longest + 1).find(';');
    if (length == std::string_view::npos) return false;
    const std::string_view name = text.substr(pos + 1, length);
    const std::optional<char32_t> c =
        !name.empty() && name[0] == '#' ? numericEntity(name.substr(1)) : namedEntity(name);
    if (!c) return false;
    detail::appendUtf8(value, *c);
    // The 2 stands for the ampersand and the semicolon: "&amp;" has length 3 and moves pos by 5.
    // No accepted name contains a newline, so line needs no update.
    pos += length + 2;
    return true;
  }
};

std::string nodeOwner(const std::string& id) {
  return "node " + detail::quoted(id);
}

// Lets a list that happens to be called "id" or "label" pass as an ordinary attribute.
bool isScalar(const SourceItem& item) {
  return item.type != AttributeType::List;
}

// Uses up entry, whose items are moved into the node. The id is found first because the error
// messages name the node by it, and the form of the position is settled before the last loop hands
// out the remaining items.
void readNode(SourceItem& entry, detail::DocumentBuilder& builder, const std::string& fileName) {
  DocumentNode node;
  // The first scalar id counts; a further one ends up among the attributes. The iterator is used
  // until the last loop, so entry.items must not gain or lose elements in between.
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
      // What is left of graphics becomes an attribute: "graphics [ x 1 y 2 w 3 ]" gives the
      // position 1, 2 and a graphics list holding w. If nothing is left, the last loop drops the
      // list.
      items.erase(at);
    }
  }

  // Without graphics, the position is the node's own x and y (networkx,
  // igraph), else networkx's pos written as two pos keys.
  const bool inGraphics = node.x || node.y;
  // Counted ahead of the last loop, because whether a pos key is a coordinate depends on all of
  // them: exactly two, both numbers. With three, or with one that is text, they all remain
  // attributes.
  std::size_t pairs = 0, numbers = 0;
  bool separate = false;
  for (const SourceItem& item : entry.items) {
    separate = separate || item.name == "x" || item.name == "y";
    if (item.name == "pos") {
      ++pairs;
      numbers += item.type == AttributeType::Integer || item.type == AttributeType::Real;
    }
  }
  // Must be corrected before pair is worked out. A position found in graphics outranks the node's
  // own x and y, and these outrank pos.
  separate = separate && !inGraphics;
  const bool pair = !inGraphics && !separate && pairs == 2 && numbers == 2;
  if (separate) node.positionForm = PositionForm::Separate;
  if (pair) node.positionForm = PositionForm::Pair;

  bool seenLabel = false, seenFixed = false;
  // A key is taken as a field the first time and kept as an attribute when repeated. If graphics
  // gave only one coordinate, the node's own x or y can still fill the other. For a pair, "pos 1
  // pos 2" sets x to 1 and then, x being taken, y to 2.
  for (SourceItem& item : entry.items) {
    if (&item == &*idItem) continue;
    if (item.name == "label" && isScalar(item) && !seenLabel) {
      seenLabel = true;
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
  builder.addNode(std::move(node), entry.line);
}

// Finds both ends before anything else, since messages about a weight name the edge by them. Like
// readNode, it moves the items out of entry.
void readEdge(SourceItem& entry, detail::DocumentBuilder& builder, const std::string& fileName) {
  DocumentEdge edge;
  const auto find = [&](std::string_view name) {
    return std::find_if(entry.items.begin(), entry.items.end(),
                        [&](const SourceItem& i) { return i.name == name && isScalar(i); });
  };
  const auto source = find("source"), target = find("target"), id = find("id");
  if (source == entry.items.end()) throw FormatError(fileName, entry.line, "edge without source");
  if (target == entry.items.end()) throw FormatError(fileName, entry.line, "edge without target");
  // An empty id leaves edge.id unset; the loop below skips the item all the same, so it does not
  // turn into an attribute.
  if (id != entry.items.end() && !id->text.empty()) edge.id = id->text;
  const auto owner = [&] { return detail::edgeOwner(source->text, target->text); };
  // Looked up beforehand so that the order of the keys does not matter: "value 2 weight 3" gives
  // the weight 3 and keeps value as an attribute. Without a weight, a numeric value serves as one,
  // and a textual value stays an attribute.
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
  // The loop passed over source and target, so their texts have not been moved away and can still
  // be read here.
  builder.addEdge(source->text, target->text, std::move(edge), entry.line);
}

// ---- writing

// An array id (compact JSON, as the JSON reader keeps it) as Python writes a
// tuple, "(0, 1)": networkx's literal_destringizer reads the label back as
// the tuple node it was.
std::string tupleText(std::string_view json) {
  // Expects JSON without spaces, since an empty array is recognised by the '[' directly before its
  // ']'. "[0,[1,2]]" becomes "(0, (1, 2))", "[5]" becomes "(5,)" and "[]" becomes "()".
  std::string out;
  std::vector<std::size_t> commas; // of each open array
  for (std::size_t i = 0; i < json.size(); ++i) {
    const char c = json[i];
    if (c == '"') {
      // Copies a string with its quotes unchanged, so commas and brackets inside it are not taken
      // for structure. Stepping over two characters at a backslash keeps an escaped quote from
      // ending it.
      const std::size_t start = i++;
      while (i < json.size() && json[i] != '"')
        i += json[i] == '\\' ? 2 : 1;
      out.append(json.substr(start, i + 1 - start));
    } else if (c == '[') {
      commas.push_back(0);
      out += '(';
    } else if (c == ']' && !commas.empty()) {
      // A tuple of one element keeps its comma.
      if (commas.back() == 0 && json[i - 1] != '[') out += ',';
      commas.pop_back();
      out += ')';
    } else if (c == ',') {
      // Counts for the innermost open array alone, so "[[1,2]]" gives "((1, 2),)": the inner comma
      // does not make the outer tuple look longer than one element.
      if (!commas.empty()) ++commas.back();
      out += ", ";
    } else if (json.compare(i, 4, "true") == 0) {
      out += "True";
      i += 3;
    } else if (json.compare(i, 5, "false") == 0) {
      out += "False";
      i += 4;
    } else if (json.compare(i, 4, "null") == 0) {
      out += "None";
      i += 3;
    } else {
      out += c;
    }
  }
  return out;
}

class GmlWriter {
public:
  GmlWriter(std::ostream& stream, const GraphDocument& document)
      : out(stream), document(document) {}

  void write() {
    // Decided for the whole document, because edges refer to nodes by the same numbers: with the
    // ids "1" and "a" both nodes are renumbered, to 0 and 1. writeNode then keeps the old ids as
    // text.
    renumbered = !std::all_of(document.nodes.begin(), document.nodes.end(),
                              [](const DocumentNode& n) { return isCanonicalInteger(n.id); });
    out << "graph [\n";
    if (document.directed) out << "  directed 1\n";
    // Parallel edges call for the mark even when the document does not carry it, as networkx
    // refuses a repeated edge in a graph not so marked.
    if (document.multigraph || detail::hasParallelEdges(document)) out << "  multigraph 1\n";
    for (const Attribute& a : document.graphAttributes)
      if (a.name != "directed" && a.name != "multigraph") writeAttribute(a, 1);
    for (const DocumentNode& n : document.nodes)
      writeNode(n);
    // Edges with an end outside the node list are passed by, which writeId relies on when it uses
    // an end as an index.
    for (const DocumentEdge* e : detail::edgesBetweenNodes(document))
      writeEdge(*e);
    out << "]\n";
    out.flush();
  }

private:
  // Lines stay shorter than 255 characters; strings are cut a little
  // earlier so that an escape never has to be split.
  static constexpr std::size_t stringLineLimit = 240;
  // With at most 64 columns of indentation, a key of this length and its opening quote take 194
  // columns, which leaves room for text before the first cut.
  static constexpr std::size_t longestKey = 128;
  static constexpr unsigned int deepestIndent = 32;

  detail::TextOutput out;
  const GraphDocument& document;
  bool renumbered = false;

  // Accepts an id only in the one spelling its number has, so that "7" and "007" cannot become the
  // same node for a reader that compares numbers. "+5", "-0" and a lone "-" fail too, and 18
  // characters stay within 64 bits.
  static bool isCanonicalInteger(const std::string& id) {
    if (id.empty() || id.size() > 18) return false;
    const std::size_t digits = id[0] == '-' ? 1 : 0;
    if (digits == id.size() || id == "-0") return false;
    if (id[digits] == '0' && id.size() > digits + 1) return false;
    return std::all_of(id.begin() + digits, id.end(), [](char c) { return c >= '0' && c <= '9'; });
  }

  // The node's id as written: its own, or its place when renumbered.
  void writeId(const char* key, std::uint32_t node) {
    out << key;
    if (renumbered)
      out << std::size_t(node);
    else
      out << document.nodes[node].id;
    out << '\n';
  }

  static bool isWritableKey(const std::string& name) {
    return !name.empty() && name.size() <= longestKey &&
           ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z')) &&
           std::all_of(name.begin(), name.end(), isKeyChar);
  }

  void indent(unsigned int depth) {
    static const std::string spaces(2 * deepestIndent, ' ');
    out << std::string_view(spaces).substr(0, 2 * std::min(depth, deepestIndent));
  }

  // Not-a-number and the infinities are spelled out here because TextOutput::real takes finite
  // values.
  void writeReal(const std::string& key, double value, unsigned int depth) {
    indent(depth);
    out << key << ' ';
    if (std::isnan(value))
      out << "NAN";
    else if (std::isinf(value))
      out << (value < 0 ? "-INF" : "+INF");
    else
      out.real(value);
    out << '\n';
  }

  // Writes pure ASCII: an é becomes "&#233;" and a line break "&#10;". A backslash is written as
  // "&#92;", so that a raw one at a line end can only mean a continued line. The value must be
  // valid UTF-8, as nextCodePoint requires.
  void writeString(const std::string& key, std::string_view value, unsigned int depth) {
    indent(depth);
    out << key << " \"";
    // Bytes on the current line so far: the indentation, the key, a space and the quote. Pieces
    // are ASCII, so their size is also their width.
    std::size_t column = 2 * std::min(depth, deepestIndent) + key.size() + 2;
    std::string piece;
    for (std::size_t i = 0; i < value.size();) {
      const char32_t c = detail::nextCodePoint(value, i);
      piece.clear();
      if (c == '"')
        piece = "&quot;";
      else if (c == '&')
        piece = "&amp;";
      else if (c == '\\' || c < 0x20 || c >= 0x7F)
        piece = "&#" + std::to_string(std::uint32_t(c)) + ";";
      else
        piece = static_cast<char>(c);
      if (column + piece.size() > stringLineLimit) {
        out << "\\\n";
        // The continued line starts without indentation, because parseString would read such
        // spaces as part of the value.
        column = 0;
      }
      out << piece;
      column += piece.size();
    }
    out << "\"\n";
  }

  void writeScalar(const std::string& key, const Attribute& a, unsigned int depth) {
    switch (a.type) {
    case AttributeType::Boolean:
      indent(depth);
      // Written as a number, so it reads back as an Integer and not as a Boolean.
      out << key << (a.value == "true" ? " 1\n" : " 0\n");
      return;
    case AttributeType::Integer: {
      // Readers such as networkx's take only 32-bit integers as numbers.
      const std::optional<double> v = detail::parseReal(a.value);
      // The bounds are exact in a double. 2147483647 is written as a number and 2147483648 as a
      // quoted string, which keeps its digits.
      if (detail::isInteger(a.value) && v && *v >= -2147483648.0 && *v < 2147483648.0) {
        indent(depth);
        out << key << ' ' << a.value << '\n';
      } else {
        writeString(key, a.value, depth);
      }
      return;
    }
    case AttributeType::Real:
      // The number is formatted anew rather than copied, so its spelling may change; text that is
      // no number is kept as a string.
      if (const std::optional<double> v = detail::parseReal(a.value))
        writeReal(key, *v, depth);
      else
        writeString(key, a.value, depth);
      return;
    case AttributeType::String:
    case AttributeType::Markup:
      writeString(key, a.value, depth);
      return;
    case AttributeType::List:
    // Lists are handled by writeAttribute before it comes here. A null can arrive as an array
    // element and is left out, so [1, null, 2] gives two keys.
    case AttributeType::Null:
      return;
    }
  }

  void writeAttribute(const Attribute& a, unsigned int depth) {
    // An attribute whose name GML cannot express is dropped together with everything below it.
    if (!isWritableKey(a.name)) return;
    if (a.type == AttributeType::Null) return;
    if (a.type != AttributeType::List) {
      writeScalar(a.name, a, depth);
    } else if (detail::isArray(a)) {
      // An array is written the way GML writes arrays: the key repeated.
      for (const Attribute& element : a.children)
        if (element.type == AttributeType::List)
          writeList(a.name, element.children, {}, depth);
        else
          writeScalar(a.name, element, depth);
    } else {
      writeList(a.name, a.children, {}, depth);
    }
  }

  // A list whose entries are first, then children.
  void writeList(const std::string& key, const std::vector<Attribute>& children,
                 const std::vector<std::pair<std::string, double>>& first, unsigned int depth) {
    if (depth > detail::maxNesting) return;
    indent(depth);
    out << key << " [\n";
    for (const auto& [name, value] : first)
      writeReal(name, value, depth + 1);
    for (const Attribute& child : children)
      writeAttribute(child, depth + 1);
    indent(depth);
    out << "]\n";
  }

  void writeNode(const DocumentNode& n) {
    out << "  node [\n";
    // The place is worked out from the address, so n must be an element of document.nodes and not
    // a copy.
    if (renumbered)
      out << "    id " << std::size_t(&n - document.nodes.data()) << '\n';
    else
      out << "    id " << n.id << '\n';
    // When a number replaces the id, the old id lives on as the label if the node has none, and
    // otherwise as a name. No name is added when the label already equals the id or the node has a
    // name of its own.
    const bool keepName = renumbered && n.label && *n.label != n.id &&
                          detail::findAttribute(n.attributes, "name") == nullptr;
    if (n.label)
      writeString("label", *n.label, 2);
    else if (renumbered)
      writeString("label", n.listId ? tupleText(n.id) : n.id, 2);
    if (keepName) writeString("name", n.id, 2);

    const Attribute* graphics = detail::findAttribute(n.attributes, "graphics");
    if (graphics != nullptr && graphics->type != AttributeType::List) graphics = nullptr;
    std::vector<std::pair<std::string, double>> position;
    if (n.x) position.emplace_back(n.positionForm == PositionForm::Pair ? "pos" : "x", *n.x);
    if (n.y) position.emplace_back(n.positionForm == PositionForm::Pair ? "pos" : "y", *n.y);
    if (n.positionForm != PositionForm::Usual) {
      for (const auto& [key, value] : position)
        writeReal(key, value, 2);
      // An empty position also tells the attribute loop below that graphics was not merged with it
      // and still has to be written.
      position.clear();
    } else if (!position.empty()) {
      // Coordinates and the remaining graphics entries share one list, with the position first
      // because readNode takes the first x and y it finds there.
      writeList("graphics", graphics != nullptr ? graphics->children : std::vector<Attribute>{},
                position, 2);
    }
    if (n.fixed) out << (*n.fixed ? "    fixed 1\n" : "    fixed 0\n");
    for (const Attribute& a : n.attributes) {
      if (&a == graphics && !position.empty()) continue;
      // Passes over keys already written above, which would otherwise appear twice in the node.
      if (a.name == "id" || (a.name == "label" && (n.label || renumbered)) ||
          (a.name == "fixed" && n.fixed))
        continue;
      writeAttribute(a, 2);
    }
    out << "  ]\n";
  }

  void writeEdge(const DocumentEdge& e) {
    out << "  edge [\n";
    if (e.id) writeString("id", *e.id, 2);
    writeId("    source ", e.source);
    writeId("    target ", e.target);
    // A weight that was read from a value key is written under this name as well.
    if (e.weight) writeReal("weight", *e.weight, 2);
    if (e.sourceWeight) writeReal("source_weight", *e.sourceWeight, 2);
    if (e.targetWeight) writeReal("target_weight", *e.targetWeight, 2);
    for (const Attribute& a : e.attributes) {
      if (a.name == "source" || a.name == "target" || (a.name == "id" && e.id) ||
          (a.name == "weight" && e.weight) || (a.name == "source_weight" && e.sourceWeight) ||
          (a.name == "target_weight" && e.targetWeight))
        continue;
      writeAttribute(a, 2);
    }
    out << "  ]\n";
  }
};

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
  // When this returns, the builder already holds the nodes and edges. They were read before
  // directed and multigraph are looked at below, so readNode and readEdge cannot depend on those
  // marks.
  std::vector<SourceItem> top = GmlParser(text, fileName, element).parseFile();
  // Other top-level entries, such as a creator line or a second graph, are parsed and must be well
  // formed, but are not used.
  const auto graph = std::find_if(top.begin(), top.end(), [](const SourceItem& i) {
    return i.name == "graph" && i.type == AttributeType::List;
  });
  if (graph == top.end()) throw FormatError(fileName, 0, "no graph [ ... ] in the file");

  for (SourceItem& item : graph->items) {
    if (item.name == "node" || item.name == "edge") {
      if (item.type != AttributeType::List)
        throw FormatError(fileName, item.line, item.name + " is not a list");
      element(item);
    } else if (item.name == "directed" && isScalar(item)) {
      // If the key is repeated, the last one counts, unlike the first-one rule for the keys of
      // nodes and edges.
      document.directed = detail::booleanOf(item, "graph", fileName);
    } else if (item.name == "multigraph" && isScalar(item)) {
      document.multigraph = detail::booleanOf(item, "graph", fileName);
    } else {
      document.graphAttributes.push_back(detail::toAttribute(std::move(item)));
    }
  }
  // Needs every node and edge to be in: duplicate ids and edges to unknown nodes come to light
  // here, after the whole file has been parsed.
  builder.finish();
  return document;
}

// A writer serves one document and one call; write() flushes its buffer itself, so the text has
// been handed to out on return.
void writeGml(std::ostream& out, const GraphDocument& document) {
  GmlWriter(out, document).write();
}

} // namespace vmr::io
