/*
 * Checks raw text, parses and prints numbers, and assembles a GraphDocument for readers and
 * writers. A reader such as readDot passes its input through checkedText first, so that later
 * steps see valid UTF-8 without NUL, then hands nodes and edges to DocumentBuilder. Edges may name
 * their ends by id before those nodes are added: the ids wait in one shared string until finish()
 * builds a NodeIndex, refuses duplicate nodes and turns the ids into indexes. So finish() has to
 * come after the last addNode and addEdge. For writing, TextOutput gathers text in a buffer, which
 * flush() must empty at the end.
 */
#include "FormatSupport.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <istream>
#include <iterator>
#include <limits>
#include <ostream>
#include <sstream>

namespace vmr::io::detail {
namespace {

bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Only a is folded to lower case, so b must be given in lower case. The folding covers ASCII
// letters and does not depend on the locale.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return (x >= 'A' && x <= 'Z' ? x - 'A' + 'a' : x) == y;
         });
}

// Length of the UTF-8 sequence starting at text[i], 0 when it is not valid
// (overlong forms, surrogates and code points past U+10FFFF included).
std::size_t utf8Length(std::string_view text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char c = byte(i);
  if (c < 0x80) return 1;
  std::size_t n;
  // The range allowed for the second byte. Some lead bytes narrow it below; the third and fourth
  // bytes always take the full 0x80 to 0xBF.
  unsigned char low = 0x80, high = 0xBF;
  // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII characters.
  if (c >= 0xC2 && c <= 0xDF)
    n = 2;
  else if (c >= 0xE0 && c <= 0xEF) {
    n = 3;
    // After 0xE0 a second byte below 0xA0 would be an overlong form; after 0xED one above 0x9F
    // would be a surrogate, from U+D800 on.
    if (c == 0xE0) low = 0xA0;
    if (c == 0xED) high = 0x9F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4;
    // The same for four bytes: 0xF0 needs at least 0x90 to reach U+10000, and 0xF4 at most 0x8F to
    // stay within U+10FFFF.
    if (c == 0xF0) low = 0x90;
    if (c == 0xF4) high = 0x8F;
  } else
    return 0;
  if (i + n > text.size()) return 0;
  if (byte(i + 1) < low || byte(i + 1) > high) return 0;
  for (std::size_t k = 2; k < n; ++k)
    if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
  return n;
}

// A decimal number too large or too small for a double: infinity or zero,
// told apart by the position of its first significant digit.
double outOfRange(std::string_view digits, bool negative) {
  // The power of ten just above the first significant digit. "1e400" gives 1 + 400 = 401, so
  // infinity; "0.001e-400" gives -2 - 400 = -402, so zero.
  long long magnitude = 0;
  bool seenPoint = false, significant = false;
  std::size_t i = 0;
  for (; i < digits.size() && digits[i] != 'e' && digits[i] != 'E'; ++i) {
    if (digits[i] == '.') {
      seenPoint = true;
    } else if (!significant && digits[i] == '0') {
      if (seenPoint) --magnitude;
    } else {
      significant = true;
      if (!seenPoint) ++magnitude;
    }
  }
  if (i < digits.size()) {
    long long exponent = 0;
    bool negativeExponent = false;
    for (++i; i < digits.size(); ++i) {
      if (digits[i] == '-')
        negativeExponent = true;
      else if (digits[i] != '+')
        exponent = std::min(exponent * 10 + (digits[i] - '0'), 1LL << 40);
    }
    magnitude += negativeExponent ? -exponent : exponent;
  }
  const double value = magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  return negative ? -value : value;
}

} // namespace

std::string readAll(std::istream& in) {
  std::ostringstream buffer;
  // An empty input inserts nothing and sets buffer's failbit; the result is then simply an empty
  // string.
  buffer << in.rdbuf();
  return std::move(buffer).str();
}

// The result is a view into the caller's text, less a leading byte order mark, so it lives only as
// long as that text. Throws when the text is blank, holds a NUL or is not UTF-8.
std::string_view checkedText(std::string_view text, const std::string& fileName) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  if (std::all_of(text.begin(), text.end(), isSpace)) throw FormatError(fileName, 0, "empty file");
  for (std::size_t i = 0; i < text.size();) {
    // Eight bytes at a time while they are ASCII and none is NUL, as most
    // of a graph file is.
    while (i + 8 <= text.size()) {
      std::uint64_t word;
      std::memcpy(&word, text.data() + i, 8);
      constexpr std::uint64_t ones = 0x0101010101010101, highs = 0x8080808080808080;
      // The first test finds a byte with its high bit set. The second finds a zero byte:
      // subtracting 1 from 0x00 borrows and sets the high bit, while ~word rules out bytes that
      // had it already. Either way the slower code below looks at the bytes one sequence at a time
      // and names the exact place.
      if ((word & highs) != 0 || ((word - ones) & ~word & highs) != 0) break;
      i += 8;
    }
    // The loop above can stop exactly at the end, where text[i] must not be read.
    if (i == text.size()) break;
    if (text[i] == '\0') throw FormatError(fileName, lineAt(text, i), "not a text file (NUL byte)");
    const std::size_t n = utf8Length(text, i);
    if (n == 0) throw FormatError(fileName, lineAt(text, i), "not a text file (invalid UTF-8)");
    i += n;
  }
  return text;
}

// Matches do not overlap: "aa" occurs twice in "aaaa". The needle must not be empty, since the
// search moves on by its size.
std::size_t occurrences(std::string_view text, std::string_view needle) {
  std::size_t n = 0;
  for (std::size_t at = text.find(needle); at != std::string_view::npos;
       at = text.find(needle, at + needle.size()))
    ++n;
  return n;
}

unsigned int lineAt(std::string_view text, std::size_t offset) {
  offset = std::min(offset, text.size());
  return 1 + static_cast<unsigned int>(std::count(text.begin(), text.begin() + offset, '\n'));
}

unsigned int LineCounter::lineAt(std::size_t offset) {
  offset = std::min(offset, text.size());
  if (offset < counted) {
    counted = 0;
    line = 1;
  }
  line +=
      static_cast<unsigned int>(std::count(text.begin() + counted, text.begin() + offset, '\n'));
  counted = offset;
  return line;
}

// Makes a value fit for a one-line message: control characters become \x0a and the like, and only
// the first 60 bytes are shown. The limit counts bytes of the input, so escapes can make the
// result longer.
std::string quoted(std::string_view text) {
  constexpr std::size_t longest = 60;
  std::string out = "\"";
  for (std::size_t i = 0; i < text.size() && i < longest; ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20 || c == 0x7F) {
      static const char hex[] = "0123456789abcdef";
      out += "\\x";
      out += hex[c >> 4];
      out += hex[c & 15];
    } else
      out += static_cast<char>(c);
  }
  if (text.size() > longest) {
    // Do not leave half a UTF-8 sequence before the ellipsis.
    while (out.size() > 1 && (static_cast<unsigned char>(out.back()) & 0xC0) == 0x80)
      out.pop_back();
    // The loop took off the continuation bytes; this takes the lead byte they belonged to. A
    // sequence that was complete at the cut goes too. The size checks keep the opening quote.
    if (out.size() > 1 && static_cast<unsigned char>(out.back()) >= 0xC0) out.pop_back();
    out += "...";
  }
  return out + "\"";
}

// The whole text must be the number: no spaces around it and nothing after it. "1.", ".5" and
// "+2e3" are accepted, while ".", "1e" and "--5" give nullopt.
std::optional<double> parseReal(std::string_view text) {
  bool negative = false;
  std::string_view body = text;
  // The sign is taken off here because std::from_chars does not accept a '+'.
  if (!body.empty() && (body[0] == '+' || body[0] == '-')) {
    negative = body[0] == '-';
    body.remove_prefix(1);
  }
  if (equalsIgnoringCase(body, "inf") || equalsIgnoringCase(body, "infinity"))
    return negative ? -std::numeric_limits<double>::infinity()
                    : std::numeric_limits<double>::infinity();
  if (equalsIgnoringCase(body, "nan")) return std::numeric_limits<double>::quiet_NaN();

  // The form is checked by hand before converting, since std::from_chars alone would take a second
  // '-' left in body. digits counts the mantissa's digits on both sides of the point, so that one
  // side may be empty but not both.
  std::size_t i = 0, digits = 0;
  const auto isDigit = [&](std::size_t k) {
    return k < body.size() && body[k] >= '0' && body[k] <= '9';
  };
  while (isDigit(i))
    ++i, ++digits;
  if (i < body.size() && body[i] == '.') {
    ++i;
    while (isDigit(i))
      ++i, ++digits;
  }
  if (digits == 0) return std::nullopt;
  if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
    ++i;
    if (i < body.size() && (body[i] == '+' || body[i] == '-')) ++i;
    if (!isDigit(i)) return std::nullopt;
    while (isDigit(i))
      ++i;
  }
  if (i != body.size()) return std::nullopt;

  double value = 0;
  const auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), value);
  // std::from_chars reports overflow and underflow with the same error and leaves value unset, so
  // outOfRange works out which it was.
  if (error == std::errc::result_out_of_range) return outOfRange(body, negative);
  if (error != std::errc() || end != body.data() + body.size()) return std::nullopt;
  return negative ? -value : value;
}

// Checks the form only: the number may have more digits than an integer type can hold. A sign
// alone is no integer.
bool isInteger(std::string_view text) {
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) text.remove_prefix(1);
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Upper and lower case are alike, so "Yes" is true. Anything else, the empty text included, gives
// nullopt, which callers can tell from false.
std::optional<bool> parseBoolean(std::string_view text) {
  for (std::string_view yes : {"true", "yes", "1"})
    if (equalsIgnoringCase(text, yes)) return true;
  for (std::string_view no : {"false", "no", "0"})
    if (equalsIgnoringCase(text, no)) return false;
  return std::nullopt;
}

// Writes the shortest digits that read back as the same double, with a point in every case: 3
// becomes "3.0" and 1e42 becomes "1.0e+42". Returns the length and adds no terminating NUL. It
// writes at most 44 bytes, 42 plus ".0", and value must be finite.
std::size_t formatReal(double value, char* buffer) {
  // Fixed notation is unreadable for magnitudes beyond about 1e40 or below
  // 1e-20; those get a mantissa with a point and an exponent instead.
  constexpr std::size_t longestPlain = 42;
  // Large enough for any double in fixed notation, which can take over 300 characters; the
  // caller's buffer is touched only once the length is known.
  char fixed[512];
  const auto [end, error] =
      std::to_chars(fixed, fixed + sizeof fixed, value, std::chars_format::fixed);
  std::size_t length = std::size_t(end - fixed);
  if (error == std::errc() && length <= longestPlain) {
    std::copy(fixed, end, buffer);
    if (std::find(buffer, buffer + length, '.') == buffer + length) {
      buffer[length++] = '.';
      buffer[length++] = '0';
    }
    return length;
  }
  char* const last = std::to_chars(buffer, buffer + 40, value, std::chars_format::scientific).ptr;
  length = std::size_t(last - buffer);
  char* const e = std::find(buffer, last, 'e');
  if (std::find(buffer, e, '.') == e) {
    // Moves the exponent two places right to make room for ".0". Source and target overlap, so the
    // copy has to run from the back.
    std::copy_backward(e, last, last + 2);
    e[0] = '.';
    e[1] = '0';
    length += 2;
  }
  return length;
}

std::string formatReal(double value) {
  char buffer[64];
  return std::string(buffer, formatReal(value, buffer));
}

// The buffer is left uninitialized; only its first used bytes are ever written out.
TextOutput::TextOutput(std::ostream& out)
    : out(out), buffer(std::make_unique_for_overwrite<char[]>(capacity)) {}

// Flushing first keeps the output in order. Text as large as the buffer then goes straight to the
// stream, and shorter text starts the emptied buffer.
TextOutput& TextOutput::putLarge(std::string_view text) {
  flush();
  if (text.size() >= capacity) {
    out.write(text.data(), std::streamsize(text.size()));
    return *this;
  }
  return *this << text;
}

TextOutput& TextOutput::operator<<(std::size_t value) {
  // A 64-bit value has at most 20 digits, so with 24 bytes free the conversion cannot run out of
  // room.
  if (capacity - used < 24) flush();
  used = std::size_t(std::to_chars(buffer.get() + used, buffer.get() + capacity, value).ptr -
                     buffer.get());
  return *this;
}

void TextOutput::real(double value) {
  // More than the 44 bytes formatReal can write.
  if (capacity - used < 64) flush();
  used += formatReal(value, buffer.get() + used);
}

// Hands the gathered bytes to the stream but does not flush the stream itself.
void TextOutput::flush() {
  out.write(buffer.get(), std::streamsize(used));
  used = 0;
}

// Each byte after the first carries six bits: U+00E9 becomes 0xC3 0xA9, and U+20AC becomes 0xE2
// 0x82 0xAC. c is not checked, so the caller must rule out surrogates and values past U+10FFFF.
void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Reads the code point at i and moves i past it; i must be inside the text. An invalid byte counts
// as one character with the byte's own value, so i moves on in every case and a loop over the text
// ends.
char32_t nextCodePoint(std::string_view text, std::size_t& i) {
  const std::size_t n = std::max<std::size_t>(1, utf8Length(text, i));
  char32_t c = static_cast<unsigned char>(text[i]);
  if (n > 1) {
    // Keeps the lead byte's payload: 0x1F for two bytes, 0x0F for three, 0x07 for four. For 0xE2
    // 0x82 0xAC c goes from 2 to 0x82 to 0x20AC.
    c &= 0x7F >> n;
    for (std::size_t k = 1; k < n; ++k)
      c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
  }
  i += n;
  return c;
}

// Converts the whole tree by recursion, keeping the order of the children. Texts are moved out, so
// item must not be used for its content afterwards, and its line is not carried over.
Attribute toAttribute(SourceItem&& item) {
  Attribute attribute{std::move(item.name), std::move(item.text), item.type, {}};
  attribute.children.reserve(item.items.size());
  for (SourceItem& child : item.items)
    attribute.children.push_back(toAttribute(std::move(child)));
  return attribute;
}

// The error is returned for the caller to throw. shownValue goes into the message as it is, so the
// caller passes it through quoted() first.
FormatError notANumber(const std::string& fileName, unsigned int line, const std::string& owner,
                       const std::string& name, const std::string& shownValue) {
  return FormatError(fileName, line, owner + ": " + name + " is not a number: " + shownValue);
}

FormatError notABoolean(const std::string& fileName, unsigned int line, const std::string& owner,
                        const std::string& name, const std::string& shownValue) {
  return FormatError(fileName, line, owner + ": " + name + " is not a boolean: " + shownValue);
}

namespace {

std::string shown(const SourceItem& item) {
  if (item.type == AttributeType::List) return "a list";
  return item.type == AttributeType::Null ? std::string("null") : quoted(item.text);
}

} // namespace

std::string edgeOwner(std::string_view source, std::string_view target) {
  return "edge " + quoted(source) + " -> " + quoted(target);
}

// The item's type decides first: a string "5" is refused although its text would parse.
double numberOf(const SourceItem& item, const std::string& owner, const std::string& fileName) {
  if (item.type == AttributeType::Integer || item.type == AttributeType::Real)
    if (std::optional<double> value = parseReal(item.text)) return *value;
  throw notANumber(fileName, item.line, owner, item.name, shown(item));
}

// Looser than numberOf: apart from a list, an item of any type counts if parseBoolean knows its
// text, so both the string "yes" and the integer 1 are true.
bool booleanOf(const SourceItem& item, const std::string& owner, const std::string& fileName) {
  if (item.type != AttributeType::List)
    if (std::optional<bool> value = parseBoolean(item.text)) return *value;
  throw notABoolean(fileName, item.line, owner, item.name, shown(item));
}

namespace {

// The value of an id written as a plain non-negative integer without
// leading zeros, or SIZE_MAX.
std::size_t plainValue(std::string_view id) {
  std::size_t value = 0;
  // "7" and "007" are different ids, so leading zeros are refused to keep one id per value.
  // Eighteen digits stay below 10^18, which fits 64 bits and cannot be mistaken for SIZE_MAX.
  if (id.empty() || id.size() > 18 || (id[0] == '0' && id.size() > 1)) return SIZE_MAX;
  const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), value);
  return error == std::errc() && end == id.data() + id.size() ? value : SIZE_MAX;
}

} // namespace

NodeIndex::NodeIndex(const std::vector<DocumentNode>& nodes) {
  // Sparse integer ids would make the table large: beyond this many slots
  // per node the hash map serves instead.
  constexpr std::size_t slotsPerNode = 4;
  // Ten nodes allow ids up to 55. An id of 56 or more, or one that is not a plain number
  // (SIZE_MAX), sends all nodes to the hash map.
  const std::size_t limit = slotsPerNode * nodes.size() + 16;
  bool plain = true;
  std::size_t largest = 0;
  for (const DocumentNode& n : nodes) {
    const std::size_t value = plainValue(n.id);
    if (value >= limit) {
      plain = false;
      break;
    }
    largest = std::max(largest, value);
  }
  if (plain) {
    // A slot holds the node's index plus one, so that 0 can mean no node.
    byValue.assign(nodes.empty() ? 0 : largest + 1, 0);
    for (std::size_t k = 0; k < nodes.size(); ++k) {
      std::size_t& slot = byValue[plainValue(nodes[k].id)];
      // The first node with an id keeps the slot, and duplicate records the first repetition. For
      // ids "3", "5", "3" find("3") gives 0 and duplicate is 2.
      if (slot == 0)
        slot = k + 1;
      else if (duplicate == none)
        duplicate = k;
    }
    return;
  }
  byName.reserve(nodes.size());
  for (std::size_t k = 0; k < nodes.size(); ++k)
    if (!byName.emplace(nodes[k].id, k).second && duplicate == none) duplicate = k;
}

std::size_t NodeIndex::find(std::string_view id) const {
  // An empty byName means the table is in use, because the constructor falls back to the map only
  // when there is at least one node. With no nodes the table is empty too and each lookup gives
  // none.
  if (byName.empty()) {
    const std::size_t value = plainValue(id);
    return value < byValue.size() && byValue[value] != 0 ? byValue[value] - 1 : none;
  }
  const auto at = byName.find(id);
  return at == byName.end() ? none : at->second;
}

DocumentBuilder::DocumentBuilder(GraphDocument& document, const std::string& fileName)
    : document(document), fileName(fileName) {}

// Only reserves room on top of what is already there, so a wrong count costs time or memory but
// changes no result.
void DocumentBuilder::expect(std::size_t nodes, std::size_t edges) {
  document.nodes.reserve(document.nodes.size() + nodes);
  nodeLines.reserve(nodeLines.size() + nodes);
  document.edges.reserve(document.edges.size() + edges);
  edgeLines.reserve(edgeLines.size() + edges);
}

void DocumentBuilder::addNode(DocumentNode&& node, unsigned int line) {
  document.nodes.push_back(std::move(node));
  // nodeLines runs parallel to document.nodes, and edgeLines to document.edges, so that finish()
  // can still name the line of an error.
  nodeLines.push_back(line);
}

namespace {

// Marks an edge whose ends are still ids. finish() refuses so many nodes that this could be a real
// index.
constexpr std::uint32_t unnamed = UINT32_MAX;

} // namespace

void DocumentBuilder::addEdge(std::string_view source, std::string_view target, DocumentEdge&& edge,
                              unsigned int line) {
  // On the first named edge, makes room for two ends for each edge that expect() reserved and that
  // has not been added yet.
  if (endIdEnds.empty()) endIdEnds.reserve(2 * (document.edges.capacity() - document.edges.size()));
  edge.source = edge.target = unnamed;
  addEdge(std::move(edge), line);
  for (const std::string_view end : {source, target}) {
    // Ids are joined without separators and endIdEnds keeps where each stops: an edge from "a" to
    // "bc" adds "abc" with the ends 1 and 3. They must follow the order of the edges, as dropEdges
    // and resolveEnds pair them up by walking both.
    endIds += end;
    endIdEnds.push_back(endIds.size());
  }
}

void DocumentBuilder::addEdge(DocumentEdge&& edge, unsigned int line) {
  document.edges.push_back(std::move(edge));
  edgeLines.push_back(line);
}

// Removes the named edges for which drop(source, target) is true, closing the gaps in place and
// keeping the order. Edges added by index are kept without asking. It has to run before finish(),
// which replaces the ids by indexes.
void DocumentBuilder::dropEdges(
    const std::function<bool(std::string_view, std::string_view)>& drop) {
  std::string keptIds;
  std::vector<std::size_t> keptIdEnds;
  std::size_t kept = 0, end = 0;
  for (std::size_t k = 0; k < document.edges.size(); ++k) {
    if (document.edges[k].source == unnamed) {
      // end moves past both ids even if the edge is dropped, which keeps it in step with the
      // edges. The views point into endIds, so the kept ids are collected in a separate string.
      const std::string_view source = endId(end++), target = endId(end++);
      if (drop(source, target)) continue;
      keptIds.append(source).append(target);
      keptIdEnds.push_back(keptIds.size() - target.size());
      keptIdEnds.push_back(keptIds.size());
    }
    // Skipped until the first gap, as it would move an edge onto itself.
    if (kept != k) document.edges[kept] = std::move(document.edges[k]);
    edgeLines[kept++] = edgeLines[k];
  }
  document.edges.resize(kept);
  edgeLines.resize(kept);
  endIds = std::move(keptIds);
  endIdEnds = std::move(keptIdEnds);
}

// With the ends 1 and 3, end 1 is the two bytes from offset 1. The view holds only until endIds
// changes.
std::string_view DocumentBuilder::endId(std::size_t end) const {
  const std::size_t from = end == 0 ? 0 : endIdEnds[end - 1];
  return std::string_view(endIds).substr(from, endIdEnds[end] - from);
}

void DocumentBuilder::resolveEnds(const NodeIndex& index) {
  std::size_t end = 0;
  for (std::size_t k = 0; k < document.edges.size(); ++k) {
    DocumentEdge& e = document.edges[k];
    // Edges added by index have no stored ids, so end must not advance for them.
    if (e.source != unnamed) continue;
    for (std::uint32_t* side : {&e.source, &e.target}) {
      const std::string_view id = endId(end++);
      const std::size_t at = index.find(id);
      if (at == NodeIndex::none)
        throw FormatError(fileName, edgeLines[k], "edge to missing node " + quoted(id));
      *side = static_cast<std::uint32_t>(at);
    }
  }
  // Assigning new objects instead of calling clear() lets go of the memory, which the ids no
  // longer need.
  endIds = std::string();
  endIdEnds = std::vector<std::size_t>();
}

void DocumentBuilder::finish() {
  // Checked before the ends are resolved, so that each index fits 32 bits and differs from the
  // unnamed mark.
  if (document.nodes.size() >= unnamed)
    throw FormatError(fileName, 0, "more than " + std::to_string(unnamed - 1) + " nodes");
  const NodeIndex index(document.nodes);
  if (const std::size_t k = index.firstDuplicate(); k != NodeIndex::none) {
    const std::string& id = document.nodes[k].id;
    std::string message = "duplicate node id " + quoted(id);
    if (const unsigned int first = nodeLines[index.find(id)]; first != 0)
      message += " (first in line " + std::to_string(first) + ")";
    throw FormatError(fileName, nodeLines[k], message);
  }
  if (!endIdEnds.empty()) resolveEnds(index);
}

// Gives the first match when a name is repeated, or null. The pointer goes stale when the vector
// changes.
const Attribute* findAttribute(const std::vector<Attribute>& attributes, std::string_view name) {
  const auto at = std::find_if(attributes.begin(), attributes.end(),
                               [&](const Attribute& a) { return a.name == name; });
  return at == attributes.end() ? nullptr : &*at;
}

bool isArray(const Attribute& list) {
  return list.type == AttributeType::List && list.value == "[]";
}

// False for an edge still marked unnamed as well, since that value is beyond any node index
// finish() lets through.
bool joinsNodes(const GraphDocument& document, const DocumentEdge& e) {
  return e.source < document.nodes.size() && e.target < document.nodes.size();
}

bool hasParallelEdges(const GraphDocument& document) {
  // The edges by their smaller end (by source when directed), counted then
  // placed, so that each node's few other ends are checked on their own.
  const std::size_t nodes = document.nodes.size();
  const auto ends = [&](const DocumentEdge& e) {
    return document.directed || e.source <= e.target ? std::pair(e.source, e.target)
                                                     : std::pair(e.target, e.source);
  };
  // Counts go one place up, so that after the running sum node n's other ends lie from first[n] up
  // to first[n + 1].
  std::vector<std::uint32_t> first(nodes + 1, 0);
  for (const DocumentEdge& e : document.edges)
    if (joinsNodes(document, e)) ++first[ends(e).first + 1];
  for (std::size_t n = 0; n < nodes; ++n)
    first[n + 1] += first[n];
  std::vector<std::uint32_t> others(first[nodes]);
  // The next free place for each node; first itself must stay unchanged for the check at the end.
  std::vector<std::uint32_t> next(first.begin(), first.end() - 1);
  for (const DocumentEdge& e : document.edges)
    if (joinsNodes(document, e)) {
      const auto [from, to] = ends(e);
      others[next[from]++] = to;
    }
  for (std::size_t n = 0; n < nodes; ++n) {
    const auto begin = others.begin() + first[n], end = others.begin() + first[n + 1];
    // Sorting brings equal ends together. Undirected edges 0-1 and 1-0 both give node 0 the other
    // end 1, so they are parallel; directed, they fall under different nodes and are not. Two
    // loops on one node count as parallel.
    std::sort(begin, end);
    if (std::adjacent_find(begin, end) != end) return true;
  }
  return false;
}

} // namespace vmr::io::detail
