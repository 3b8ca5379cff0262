/*
 * Turns JSON text into SourceItems for a sink. A constructor blanks comments and runs simdjson's
 * first pass over the text; each read() then sends one Walk through the resulting document. Walk
 * takes raw tokens from simdjson, judges numbers, literals and the ends of strings itself, and
 * leaves structure and escapes to the library. Tokens are views into the one text buffer, and line
 * numbers come from their addresses, so that buffer has to stay in place for as long as read() may
 * be called. Faults in the text end the walk with a FormatError.
 */
#include "JsonText.h"
#include "NumberText.h"
#include "SourceText.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <new>
#include <utility>

#include <simdjson.h>

namespace vmr::io::detail {
namespace {

namespace od = simdjson::ondemand;

// The header states its own padding so that it need not include simdjson; the build stops if the
// library ever wants more.
static_assert(jsonPadding >= simdjson::SIMDJSON_PADDING);

bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// A token as simdjson hands it runs up to the next one: without the blanks.
std::string_view trimmed(std::string_view token) {
  // Only the end needs trimming, since a token starts at its first character.
  while (!token.empty() && isBlank(token.back()))
    token.remove_suffix(1);
  return token;
}

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// The spelling decides, not the value: 1e2 and 1.0 are Real, 100 is Integer.
enum class NumberKind { None, Integer, Real };

// JSON's grammar of numbers: -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
NumberKind numberKind(std::string_view t) {
  std::size_t i = t.size() > 0 && t[0] == '-' ? 1 : 0;
  const auto digits = [&] {
    const std::size_t start = i;
    while (i < t.size() && isDigit(t[i]))
      ++i;
    return i - start;
  };
  const std::size_t whole = i;
  // A zero may only stand alone before the point: in "01" the run is 2 long and starts with '0',
  // so it is refused. Empty text and a lone "-" have no digits at all.
  if (digits() == 0 || (t[whole] == '0' && i - whole > 1)) return NumberKind::None;
  NumberKind kind = NumberKind::Integer;
  if (i < t.size() && t[i] == '.') {
    ++i;
    if (digits() == 0) return NumberKind::None;
    kind = NumberKind::Real;
  }
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    if (digits() == 0) return NumberKind::None;
    kind = NumberKind::Real;
  }
  // Anything left over spoils the number: "12a" stops at 2 of 3 characters.
  return i == t.size() ? kind : NumberKind::None;
}

// A double overflows only with an exponent or more digits than its range
// has; only those are converted to see.
bool overflows(std::string_view number) {
  constexpr std::size_t longestFinite = 309;
  // Without an exponent, 308 characters stay below 1e308, and the largest double is about 1.8e308.
  if (number.size() < longestFinite &&
      std::none_of(number.begin(), number.end(), [](char c) { return c == 'e' || c == 'E'; }))
    return false;
  const std::optional<double> value = parseReal(number);
  return value && std::isinf(*value);
}

// simdjson reads strict JSON; comments (// to the end of the line, /* */)
// become blanks, newlines kept so that lines keep their numbers.
void blankComments(char* text, std::size_t size) {
  for (std::size_t i = 0; i < size; ++i) {
    if (text[i] == '"') {
      for (++i; i < size && text[i] != '"'; ++i)
        if (text[i] == '\\') ++i;
      continue;
    }
    if (text[i] != '/' || i + 1 == size) continue;
    if (text[i + 1] == '/') {
      for (; i < size && text[i] != '\n'; ++i)
        text[i] = ' ';
    } else if (text[i + 1] == '*') {
      const char* end = static_cast<const char*>(memmem(text + i + 2, size - i - 2, "*/", 2));
      if (end == nullptr) return; // left for the parser to refuse
      for (const std::size_t last = std::size_t(end - text) + 1; i <= last; ++i)
        if (text[i] != '\n') text[i] = ' ';
      --i;
    }
  }
}

// Where simdjson's first pass stopped: a string that does not end, or holds
// a control character, which JSON wants escaped.
FormatError stringFault(std::string_view text, const std::string& fileName) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '"') continue;
    const std::size_t start = i;
    for (++i; i < text.size() && text[i] != '"'; ++i) {
      // The cast keeps UTF-8 bytes from 0x80 up from counting as negative, and so as control
      // characters, where char is signed.
      if (static_cast<unsigned char>(text[i]) < 0x20)
        return FormatError(fileName, lineAt(text, i),
                           "invalid string: control characters must be escaped");
      if (text[i] == '\\') ++i;
    }
    // A backslash as the last character moves i one past the size, hence >=. The line given is
    // where the string opens, not where the text ends.
    if (i >= text.size()) return FormatError(fileName, lineAt(text, start), "unterminated string");
  }
  return FormatError(fileName, 0, "not a JSON text");
}

} // namespace

bool isJsonNumber(std::string_view text) {
  return numberKind(text) != NumberKind::None;
}

// The document works on buffers the parser owns, so the two live together; the document, declared
// last, is destroyed first.
struct JsonText::Parser {
  od::parser parser;
  od::document document;
};

// The copy supplies the padding. fileName is kept as a reference and must outlive this object.
JsonText::JsonText(std::string_view text, const std::string& fileName)
    : fileName(fileName), copy(std::make_unique_for_overwrite<char[]>(text.size() + jsonPadding)) {
  std::memcpy(copy.get(), text.data(), text.size());
  std::memset(copy.get() + text.size(), 0, jsonPadding);
  parse(copy.get(), text.size());
}

// Here copy stays null and the caller keeps ownership of the bytes, which later calls of read() go
// back to.
JsonText::JsonText(char* text, std::size_t size, const std::string& fileName) : fileName(fileName) {
  parse(text, size);
}

// Defined here because deleting a Parser needs its full type, which the header lacks.
JsonText::~JsonText() = default;

void JsonText::parse(char* bytes, std::size_t size) {
  // Comments have to go before index(), as a quote inside one would upset simdjson's search for
  // strings. A text without a slash has none and is not scanned further.
  if (std::memchr(bytes, '/', size) != nullptr) blankComments(bytes, size);
  text = std::string_view(bytes, size);
  parser = std::make_unique<Parser>();
  index();
}

void JsonText::index() {
  switch (parser->parser.iterate(text.data(), text.size(), text.size() + jsonPadding)
              .get(parser->document)) {
  case simdjson::SUCCESS:
    return;
  case simdjson::MEMALLOC:
    throw std::bad_alloc();
  case simdjson::CAPACITY:
    throw FormatError(fileName, 0, "larger than the 4 GiB the JSON reader takes");
  default:
    throw stringFault(text, fileName);
  }
}

// One pass over the document: every value read whole, so that simdjson
// checks all of it.
class JsonText::Walk {
public:
  Walk(std::string_view text, od::document& document, const std::string& fileName)
      : text(text), document(document), fileName(fileName), counted(text.data()) {}

  unsigned int root(JsonSink& sink) {
    // A blank or empty text gives npos, which min turns into the text's size, so the test below
    // refuses it.
    const std::size_t first = std::min(text.find_first_not_of(" \t\n\r"), text.size());
    const unsigned int rootLine = lineOf(text.data() + first);
    if (first == text.size() || text[first] != '{')
      throw FormatError(fileName, rootLine, "the JSON text is not an object");
    od::value root;
    check(document.get_value().get(root));
    SourceItem element;
    eachField(root, [&](std::string_view name, od::value& value) {
      if (value.raw_json_token()[0] == '[' && sink.takesElements(name)) {
        od::array array;
        check(value.get_array().get(array));
        std::size_t count = 0;
        // Counting runs over the array and returns to its start, so the elements can still be read
        // afterwards.
        check(array.count_elements().get(count));
        sink.expect(name, count);
        eachElement(array, [&](od::value& v) {
          read(v, element, 2);
          sink.element(name, element);
        });
      } else {
        SourceItem item;
        item.name = name;
        read(value, item, 1);
        sink.field(item);
      }
    });
    const char* after = nullptr;
    if (document.current_location().get(after) == simdjson::SUCCESS && after < end())
      throw FormatError(fileName, lineOf(after), "text after the JSON value: " + excerpt(after));
    return rootLine;
  }

private:
  std::string_view text;
  od::document& document;
  const std::string& fileName;
  // Lines are counted on from the last place asked for, as the walk meets
  // them: the whole text costs one pass.
  const char* counted;
  unsigned int line = 1;

  const char* end() const { return text.data() + text.size(); }

  unsigned int lineOf(const char* at) {
    at = std::min(at, end());
    // A place before the last one is counted from the start of the text, and the running count
    // stays where it was.
    if (at < counted) return lineAt(text, std::size_t(at - text.data()));
    line += static_cast<unsigned int>(std::count(counted, at, '\n'));
    counted = at;
    return line;
  }

  // The rest of the line from at, as far as a message quotes it.
  std::string excerpt(const char* at) const {
    const std::string_view rest(at, std::size_t(end() - at));
    return quoted(trimmed(rest.substr(0, std::min<std::size_t>(rest.find('\n'), 40))));
  }

  // simdjson's fault, at the token where it stopped.
  void check(simdjson::error_code error) {
    if (error == simdjson::SUCCESS) return;
    const char* at = nullptr;
    // No location, or one in the padding, means the text broke off, so its last line is reported.
    if (document.current_location().get(at) != simdjson::SUCCESS || at >= end())
      throw FormatError(fileName, lineAt(text, text.size()), "unexpected end of input");
    const char* what =
        error == simdjson::STRING_ERROR ? "invalid string near " : "syntax error near ";
    throw FormatError(fileName, lineOf(at), what + excerpt(at));
  }

  // token must be a view into text, as its address gives the line.
  [[noreturn]] void fail(std::string_view token, const std::string& message) {
    throw FormatError(fileName, lineOf(token.data()), message + quoted(trimmed(token)));
  }

  std::string_view key(od::field& field) {
    const char* const start = field.key().raw();
    for (const char* p = start;; ++p) {
      // A key without a backslash is returned as a view into the text, with nothing copied. The
      // loop needs no bound because the first pass refuses strings that do not close.
      if (*p == '"') return std::string_view(start, std::size_t(p - start));
      if (*p == '\\') break;
    }
    std::string_view unescaped;
    check(field.unescaped_key().get(unescaped));
    return unescaped;
  }

  void read(od::value& value, SourceItem& item, unsigned int depth) {
    const std::string_view token = value.raw_json_token();
    item.line = lineOf(token.data());
    if (token[0] == '{' || token[0] == '[') {
      // Checked before going deeper, which bounds the recursion; scalars do not count as a level.
      if (depth >= maxNesting) throw FormatError(fileName, item.line, "values nested too deeply");
      item.type = AttributeType::List;
      if (token[0] == '{') {
        item.text.clear();
        readObject(value, item, depth);
      } else {
        item.text = "[]";
        readArray(value, item, depth);
      }
      return;
    }
    // item may be a reused one that held a list before.
    item.items.clear();
    if (token[0] == '"')
      readString(value, token, item);
    else
      readScalar(token, item);
  }

  // Reuses the items item already holds, and their strings.
  SourceItem& nextChild(SourceItem& item, std::size_t& count) {
    // With 3 items held and count at 1, this returns items[1] and leaves count at 2. The reference
    // lasts only until the next call, as appending may move the items.
    return count++ < item.items.size() ? item.items[count - 1] : item.items.emplace_back();
  }

  template <typename Take> void eachField(od::value& value, Take take) {
    od::object object;
    check(value.get_object().get(object));
    for (auto member : object) {
      od::field field;
      check(std::move(member).get(field));
      take(key(field), field.value());
    }
  }

  template <typename Take> void eachElement(od::array& array, Take take) {
    for (auto each : array) {
      od::value value;
      check(each.get(value));
      take(value);
    }
  }

  void readObject(od::value& value, SourceItem& item, unsigned int depth) {
    std::size_t count = 0;
    eachField(value, [&](std::string_view name, od::value& v) {
      SourceItem& child = nextChild(item, count);
      child.name = name;
      read(v, child, depth + 1);
    });
    // Drops children left from an earlier use: if item held 5 and this object has 2, the last 3
    // go.
    item.items.resize(count);
  }

  void readArray(od::value& value, SourceItem& item, unsigned int depth) {
    od::array array;
    check(value.get_array().get(array));
    std::size_t count = 0;
    eachElement(array, [&](od::value& v) {
      SourceItem& child = nextChild(item, count);
      // A reused child may still carry the name of an object's member.
      child.name.clear();
      read(v, child, depth + 1);
    });
    item.items.resize(count);
  }

  void readString(od::value& value, std::string_view token, SourceItem& item) {
    item.type = AttributeType::String;
    bool escaped = false;
    std::size_t close = 1;
    for (; close < token.size() && token[close] != '"'; ++close)
      if (token[close] == '\\') {
        escaped = true;
        ++close;
      }
    // The token reaches to the next one, so in "a"b the stray b is still part of it and is caught
    // here.
    if (close + 1 < token.size() && !trimmed(token.substr(close + 1)).empty())
      fail(token.substr(close + 1), "syntax error near ");
    if (!escaped) {
      item.text.assign(token.substr(1, close - 1));
      return;
    }
    std::string_view unescaped;
    if (value.get_string().get(unescaped) != simdjson::SUCCESS)
      fail(token, "invalid escape in the string ");
    item.text.assign(unescaped);
  }

  // Python's json module writes NaN, Infinity and -Infinity, which JSON
  // lacks; networkx users' files hold them.
  void readScalar(std::string_view token, SourceItem& item) {
    const std::string_view t = trimmed(token);
    if (t == "true" || t == "false") {
      item.type = AttributeType::Boolean;
    } else if (t == "null") {
      item.type = AttributeType::Null;
    } else if (t == "NaN" || t == "Infinity" || t == "-Infinity") {
      item.type = AttributeType::Real;
    } else {
      // simdjson steps over a scalar it is not asked to convert, so its grammar is checked here;
      // that is also what lets NaN through above.
      const NumberKind kind = numberKind(t);
      if (kind == NumberKind::None) {
        fail(token, isDigit(t[0]) || t[0] == '-'                     ? "invalid number "
                    : std::isalpha(static_cast<unsigned char>(t[0])) ? "invalid literal "
                                                                     : "syntax error near ");
      }
      // 1e400 is refused, while the word Infinity was accepted before this point.
      if (overflows(t)) fail(token, "number overflow ");
      item.type = kind == NumberKind::Integer ? AttributeType::Integer : AttributeType::Real;
    }
    // The text is kept as written, so long integers lose no digits.
    item.text.assign(t);
  }
};

unsigned int JsonText::read(JsonSink& sink) {
  // simdjson lets go of a document it found a fault in: it is indexed again.
  if (failed)
    index();
  else if (walked)
    parser->document.rewind();
  // Set before the walk, so that an exception from the parser or the sink leaves failed true and
  // the next call indexes again; only a finished walk clears it.
  walked = failed = true;
  const unsigned int line = Walk(text, parser->document, fileName).root(sink);
  failed = false;
  return line;
}

} // namespace vmr::io::detail
