#include "JsonFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <optional>
#include <unordered_map>
#include <utility>

#include "DocumentWalk.h"
#include "JsonConventions.h"
#include "JsonText.h"
#include "NumberText.h"
#include "SourceText.h"
#include "TextOutput.h"
#include "Utf8.h"

namespace vmr::io {
namespace {

using detail::flippedY;
constexpr std::string_view elementFields = detail::jsonElementFields;

// A text appended to, as TextOutput is written to: for the compact JSON of
// an array id.
struct TextAppender {
  std::string& text;
  TextAppender& operator<<(std::string_view piece) {
    text += piece;
    return *this;
  }
  TextAppender& operator<<(char c) {
    text += c;
    return *this;
  }
};

// A character a JSON string holds as it stands: no escape, and not part of
// a multi-byte UTF-8 sequence, which must be checked.
bool writtenAsIs(unsigned char c) {
  return c >= 0x20 && c != '"' && c != '\\' && c < 0x80;
}

// JSON's escapes; invalid UTF-8, which only a document made in memory can
// hold, becomes U+FFFD.
template <typename Out> void writeString(Out& out, std::string_view text) {
  out << '"';
  std::size_t plain = 0;
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (writtenAsIs(c)) {
      ++i;
      continue;
    }
    out << text.substr(plain, i - plain);
    if (c >= 0x80) {
      const std::size_t start = i;
      detail::nextCodePoint(text, i);
      out << (i == start + 1 ? std::string_view("\xEF\xBF\xBD") : text.substr(start, i - start));
      plain = i;
      continue;
    }
    plain = ++i;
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
      const char escape[] = {'\\', 'u', '0', '0', hex[c >> 4], hex[c & 15]};
      out << std::string_view(escape, sizeof escape);
    }
    }
  }
  out << text.substr(plain) << '"';
}

// The shortest text that reads back as value, with a point or an exponent;
// null when not finite, which JSON has instead. Into buffer, which holds
// realRoom characters; returns the text's end.
constexpr std::size_t realRoom = 64;

char* realText(double value, char* buffer) {
  if (!std::isfinite(value)) return std::copy_n("null", 4, buffer);
  char* const end = std::to_chars(buffer, buffer + realRoom, value).ptr;
  if (std::find_if(buffer, end, [](char c) { return c == '.' || c == 'e'; }) != end) return end;
  return std::copy_n(".0", 2, end);
}

template <typename Out> void writeReal(Out& out, double value) {
  char buffer[realRoom];
  out << std::string_view(buffer, std::size_t(realText(value, buffer) - buffer));
}

// What Python's json module writes, and networkx reads back, for a number
// that is not finite: a coordinate, a weight or an id that JSON's null
// would lose.
std::string_view pythonNonFinite(double value) {
  return std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
}

// A number as its text stands where JSON can hold it (a JSON file's own
// numbers, integers of any size to the digit), an integer of another format
// without its plus sign and leading zeros, else the value; false when the
// text is no number.
template <typename Out> bool writeNumber(Out& out, std::string_view text) {
  if (detail::isJsonNumber(text)) {
    out << text;
    return true;
  }
  if (detail::isInteger(text)) {
    const bool negative = text[0] == '-';
    text.remove_prefix(text[0] == '-' || text[0] == '+' ? 1 : 0);
    text.remove_prefix(std::min(text.find_first_not_of('0'), text.size() - 1));
    if (negative && text != "0") out << '-';
    out << text;
    return true;
  }
  const std::optional<double> value = detail::parseReal(text);
  if (value) writeReal(out, *value);
  return value.has_value();
}

// The names of an object's members so far, each with its place. Nearly
// every object has a few, looked up in a row; beyond that many they are
// hashed, so that an object with any number of members is written in time
// linear in them.
class MemberNames {
public:
  static constexpr std::size_t none = SIZE_MAX;

  // The place of name, or none.
  std::size_t find(std::string_view name) const {
    if (!hashed.empty()) {
      const auto at = hashed.find(name);
      return at == hashed.end() ? none : at->second;
    }
    const auto at = std::find(names.begin(), names.end(), name);
    return at == names.end() ? none : std::size_t(at - names.begin());
  }
  bool contains(std::string_view name) const { return find(name) != none; }
  bool empty() const { return names.empty(); }
  // Adds name, which it does not hold, at the next place.
  void add(std::string_view name) {
    names.push_back(name);
    if (!hashed.empty() || names.size() > fewest) {
      if (hashed.empty())
        for (std::size_t k = 0; k + 1 < names.size(); ++k)
          hashed.emplace(names[k], k);
      hashed.emplace(name, names.size() - 1);
    }
  }
  void clear() {
    names.clear();
    hashed.clear();
  }

private:
  static constexpr std::size_t fewest = 16;
  std::vector<std::string_view> names;
  std::unordered_map<std::string_view, std::size_t> hashed;
};

// An object's members as JSON holds them, each name once: a name that
// repeats (GML's way of writing arrays) with all its values when
// repeatsAsArray, else with its first.
std::vector<std::pair<std::string_view, std::vector<const Attribute*>>>
membersOf(const std::vector<Attribute>& attributes, bool repeatsAsArray) {
  std::vector<std::pair<std::string_view, std::vector<const Attribute*>>> members;
  MemberNames names;
  for (const Attribute& a : attributes) {
    if (a.name == elementFields) continue;
    const std::size_t at = names.find(a.name);
    if (at == MemberNames::none) {
      names.add(a.name);
      members.push_back({a.name, {&a}});
    } else if (repeatsAsArray) {
      members[at].second.push_back(&a);
    }
  }
  return members;
}

// Values laid out with an indent of 2 (each line of a nested value after
// its first indented by indent spaces more), or on one line when indent is
// compact.
template <typename Out> class ValueWriter {
public:
  static constexpr std::size_t compact = SIZE_MAX;

  explicit ValueWriter(Out& out) : out(out) {}

  void value(const Attribute& a, std::size_t indent) {
    switch (a.type) {
    case AttributeType::Boolean:
      out << (a.value == "true" ? "true" : "false");
      return;
    case AttributeType::Integer:
    case AttributeType::Real:
      if (!writeNumber(out, a.value)) writeString(out, a.value);
      return;
    case AttributeType::String:
    case AttributeType::Markup:
      writeString(out, a.value);
      return;
    case AttributeType::Null:
      out << "null";
      return;
    case AttributeType::List:
      break;
    }
    if (detail::isArray(a)) {
      std::vector<const Attribute*> elements;
      for (const Attribute& child : a.children)
        elements.push_back(&child);
      array(elements, indent);
    } else {
      object(membersOf(a.children, true), indent);
    }
  }

  void
  object(const std::vector<std::pair<std::string_view, std::vector<const Attribute*>>>& members,
         std::size_t indent) {
    out << '{';
    bool first = true;
    for (const auto& [name, values] : members) {
      separate(first, indent);
      writeString(out, name);
      out << (indent == compact ? ":" : ": ");
      if (values.size() == 1)
        value(*values[0], deeper(indent));
      else
        array(values, deeper(indent));
    }
    close(first, indent, '}');
  }

private:
  Out& out;

  static std::size_t deeper(std::size_t indent) { return indent == compact ? compact : indent + 2; }

  void array(const std::vector<const Attribute*>& elements, std::size_t indent) {
    out << '[';
    bool first = true;
    for (const Attribute* element : elements) {
      separate(first, indent);
      value(*element, deeper(indent));
    }
    close(first, indent, ']');
  }

  void separate(bool& first, std::size_t indent) {
    if (!first) out << ',';
    first = false;
    if (indent != compact) lineAt(indent + 2);
  }

  void close(bool empty, std::size_t indent, char bracket) {
    if (!empty && indent != compact) lineAt(indent);
    out << bracket;
  }

  void lineAt(std::size_t indent) {
    out << '\n';
    for (std::size_t i = 0; i < indent; ++i)
      out << ' ';
  }
};

} // namespace

std::string detail::compactJson(const Attribute& a) {
  std::string text;
  TextAppender out{text};
  ValueWriter<TextAppender>(out).value(a, ValueWriter<TextAppender>::compact);
  return text;
}

namespace {

// Streams the document with an indent of 2, each field on a line of its
// own.
class JsonWriter {
public:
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
  TextOutput out;
  ValueWriter<TextOutput> values{out};
  const GraphDocument& document;
  // The names an element's object holds so far: JSON objects do not repeat
  // a name, and the first value given wins.
  MemberNames names;
  // The indent of the open object's fields.
  std::string_view fieldIndent;

  void string(std::string_view text) { writeString(out, text); }

  // A name of the element's object, after the ones before it. A name that
  // needs no escape, as nearly all do, goes in with its line's start in one
  // piece.
  void name(std::string_view key) {
    constexpr std::size_t longestPlain = 64;
    const auto plain = [](char c) { return writtenAsIs(static_cast<unsigned char>(c)); };
    if (key.size() <= longestPlain && std::all_of(key.begin(), key.end(), plain)) {
      char* to = out.room(key.size() + fieldIndent.size() + 6);
      if (!names.empty()) *to++ = ',';
      *to++ = '\n';
      to = std::copy(fieldIndent.begin(), fieldIndent.end(), to);
      *to++ = '"';
      to = std::copy(key.begin(), key.end(), to);
      out.took(std::copy_n("\": ", 3, to));
    } else {
      out << (names.empty() ? "\n" : ",\n") << fieldIndent;
      string(key);
      out << ": ";
    }
    names.add(key);
  }

  bool has(std::string_view key) const { return names.contains(key); }

  // A coordinate or weight, kept whatever its value: one that is not finite
  // as Python writes it, which the reader takes back.
  void coordinate(double value) {
    if (std::isfinite(value))
      out.took(realText(value, out.room(realRoom)));
    else
      out << pythonNonFinite(value);
  }

  // An id as the file had it: a number when it was one (an integer as its
  // digits, however many), an array, else a string.
  void id(const std::string& text, bool numeric, bool list) {
    const std::optional<double> value =
        numeric && !detail::isInteger(text) ? detail::parseReal(text) : std::nullopt;
    if (list)
      out << text;
    else if (value && !std::isfinite(*value))
      out << pythonNonFinite(*value);
    else if (!numeric || !writeNumber(out, text))
      string(text);
  }

  void end(std::uint32_t node) {
    const DocumentNode& n = document.nodes[node];
    id(n.id, n.numericId, n.listId);
  }

  void attributes(const std::vector<Attribute>& list) {
    for (const Attribute& a : list)
      if (a.name != elementFields && !has(a.name)) {
        name(a.name);
        values.value(a, fieldIndent.size());
      }
  }

  // An object whose fields are indented by indent.
  void beginObject(std::string_view indent) {
    names.clear();
    fieldIndent = indent;
    out << '{';
  }
  void endObject() {
    if (!names.empty()) out << '\n' << fieldIndent.substr(2);
    out << '}';
  }

  void nodeData(const DocumentNode& n, bool withPosition, std::string_view indent) {
    beginObject(indent);
    name("id");
    id(n.id, n.numericId, n.listId);
    if (n.label) {
      name("label");
      string(*n.label);
    }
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
    if (!first) out << '\n' << std::string_view(indent).substr(2);
    out << ']';
  }

  void nodeLink() {
    out << "{\n  \"directed\": " << (document.directed ? "true" : "false");
    out << ",\n  \"multigraph\": "
        << (document.multigraph || detail::hasParallelEdges(document) ? "true" : "false");
    out << ",\n  \"graph\": ";
    values.object(membersOf(document.graphAttributes, false), 2);
    out << ",\n  \"nodes\": ";
    array(document.nodes, "    ", [&](const DocumentNode& n) { nodeData(n, true, "      "); });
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
    MemberNames taken;
    taken.add("data");
    if (n != nullptr && (n->x || n->y)) {
      out << ",\n" << indent << "\"position\": {";
      if (n->x) {
        out << '\n' << indent << "  \"x\": ";
        coordinate(*n->x);
      }
      if (n->y) {
        out << (n->x ? ",\n" : "\n") << indent << "  \"y\": ";
        coordinate(flippedY(*n->y));
      }
      out << '\n' << indent << '}';
      taken.add("position");
    }
    if (const Attribute* kept = detail::findAttribute(list, elementFields))
      for (const Attribute& a : kept->children)
        if (!taken.contains(a.name)) {
          taken.add(a.name);
          out << ",\n" << indent;
          string(a.name);
          out << ": ";
          values.value(a, indent.size());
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
    MemberNames taken;
    taken.add("elements");
    if (document.directed) taken.add("directed");
    for (const Attribute& a : document.graphAttributes)
      if (a.name != elementFields && !taken.contains(a.name)) {
        taken.add(a.name);
        out << ",\n  ";
        string(a.name);
        out << ": ";
        values.value(a, 2);
      }
    out << "\n}\n";
  }
};

} // namespace

void writeJson(std::ostream& out, const GraphDocument& document) {
  JsonWriter(out, document).write();
}

} // namespace vmr::io
