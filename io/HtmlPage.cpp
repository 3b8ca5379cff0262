#include "HtmlPage.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <string_view>

#include <nlohmann/json.hpp>

#include "HtmlPageText.h"

namespace vmr::io {
namespace {

// Base64 written as the bytes come, a buffer at a time, so that an array of
// millions of numbers is never held whole as text.
class Base64Out {
public:
  explicit Base64Out(std::ostream& out) : out(out) {}
  Base64Out(const Base64Out&) = delete;
  Base64Out& operator=(const Base64Out&) = delete;

  void byte(std::uint8_t b) {
    group[held++] = b;
    if (held == 3) emitGroup();
  }
  // Little-endian, whatever the machine, as the page's typed arrays read it.
  void word(std::uint32_t w) {
    for (int shift = 0; shift < 32; shift += 8)
      byte(std::uint8_t(w >> shift));
  }
  void finish() {
    if (held > 0) {
      const std::size_t real = held;
      while (held < 3)
        group[held++] = 0;
      emitGroup();
      for (std::size_t k = real + 1; k < 4; ++k)
        text[used - 4 + k] = '=';
    }
    flush();
  }

private:
  static constexpr std::string_view alphabet =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

  void emitGroup() {
    const std::uint32_t bits = (std::uint32_t(group[0]) << 16) | (group[1] << 8) | group[2];
    for (int shift = 18; shift >= 0; shift -= 6)
      text[used++] = alphabet[(bits >> shift) & 63];
    held = 0;
    if (used == text.size()) flush();
  }
  void flush() {
    out.write(text.data(), std::streamsize(used));
    used = 0;
  }

  std::ostream& out;
  std::array<std::uint8_t, 3> group{};
  std::size_t held = 0;
  std::array<char, 4 * 16384> text{};
  std::size_t used = 0;
};

// JSON that can stand in a script element: "<" escaped wherever it is,
// which can only be inside a string, so that no "</script" ends the
// element early.
std::string scriptJson(std::string_view json) {
  std::string text;
  text.reserve(json.size());
  for (const char c : json)
    if (c == '<')
      text += "\\u003c";
    else
      text += c;
  return text;
}

std::string jsonString(const std::string& text) {
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void beginData(std::ostream& out, const char* name, const char* type) {
  out << "<script type=\"" << type << "\" id=\"velmor-" << name << "\">";
}

void endData(std::ostream& out) {
  out << "</script>\n";
}

template <typename Values, typename Emit>
void writeNumbers(std::ostream& out, const char* name, const Values& values, Emit emit) {
  if (values.empty()) return;
  beginData(out, name, "application/octet-stream");
  Base64Out base64(out);
  for (const auto& value : values)
    emit(base64, value);
  base64.finish();
  endData(out);
}

// A JSON array of texts, null where given says there is none.
template <typename Text>
void writeTexts(std::ostream& out, const char* name, std::size_t count, Text text) {
  beginData(out, name, "application/json");
  out << '[';
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) out << ',';
    const std::optional<std::string> value = text(i);
    out << (value ? scriptJson(jsonString(*value)) : "null");
  }
  out << ']';
  endData(out);
}

// The id the page takes for a node without one: its index.
std::string idOf(const Drawing& drawing, std::size_t i) {
  return i < drawing.ids.size() ? drawing.ids[i] : std::to_string(i);
}

// Ids that are the nodes' indices, and labels that are the ids, are left
// out, as the page takes them.
bool idsAreIndices(const Drawing& drawing) {
  for (std::size_t i = 0; i < drawing.ids.size(); ++i)
    if (drawing.ids[i] != std::to_string(i)) return false;
  return true;
}

bool labelsAreIds(const Drawing& drawing) {
  for (std::size_t i = 0; i < drawing.labels.size(); ++i)
    if (drawing.labels[i] != idOf(drawing, i)) return false;
  return true;
}

void writeFacts(std::ostream& out, const PageOptions& options) {
  beginData(out, "facts", "application/json");
  out << "{\"title\":" << scriptJson(jsonString(options.title))
      << ",\"report\":" << (options.report.empty() ? "null" : scriptJson(options.report)) << '}';
  endData(out);
}

// The report's marks as the page draws them: the edges of the crossing
// pairs, each once; the nodes sharing a spot; each border's sides as pairs
// of nodes, closed around. What names no node or edge of the drawing is
// left out, as the GPU would refuse to draw it.
void writeMarks(std::ostream& out, const Drawing& drawing) {
  const DrawingMarks& marks = drawing.marks;
  const std::size_t nodes = drawing.positions.size();
  std::vector<unsigned int> crossing;
  for (const auto& [first, second] : marks.crossings)
    for (const unsigned int e : {first, second})
      if (e < drawing.edges.size()) crossing.push_back(e);
  std::sort(crossing.begin(), crossing.end());
  crossing.erase(std::unique(crossing.begin(), crossing.end()), crossing.end());
  std::vector<unsigned int> shared;
  std::copy_if(marks.coincident.items.begin(), marks.coincident.items.end(),
               std::back_inserter(shared), [nodes](unsigned int n) { return n < nodes; });
  std::vector<unsigned int> sides;
  for (std::size_t k = 0; k < marks.borders.count(); ++k) {
    const auto border = marks.borders[k];
    for (std::size_t i = 0; border.size() > 1 && i < border.size(); ++i) {
      const unsigned int from = border[i];
      const unsigned int to = border[(i + 1) % border.size()];
      if (from < nodes && to < nodes) sides.insert(sides.end(), {from, to});
    }
  }
  const auto word = [](Base64Out& b, unsigned int w) { b.word(w); };
  writeNumbers(out, "crossing-edges", crossing, word);
  writeNumbers(out, "shared-nodes", shared, word);
  writeNumbers(out, "border", sides, word);
}

void writeAttributes(std::ostream& out, const std::vector<NodeAttributeColumn>& columns) {
  if (columns.empty()) return;
  beginData(out, "attributes", "application/json");
  out << "{\"names\":[";
  for (std::size_t k = 0; k < columns.size(); ++k)
    out << (k > 0 ? "," : "") << scriptJson(jsonString(columns[k].name));
  out << "],\"values\":[";
  for (std::size_t k = 0; k < columns.size(); ++k) {
    out << (k > 0 ? "," : "") << '[';
    const auto& values = columns[k].values;
    for (std::size_t i = 0; i < values.size(); ++i)
      out << (i > 0 ? "," : "") << (values[i] ? scriptJson(jsonString(*values[i])) : "null");
    out << ']';
  }
  out << "]}";
  endData(out);
}

} // namespace

void NodeAttributeTable::set(std::size_t node, const std::string& name, std::string value) {
  const auto [at, added] = columnOf.try_emplace(name, table.size());
  if (added) table.push_back({name, std::vector<std::optional<std::string>>(nodes)});
  table[at->second].values[node] = std::move(value);
}

void writeHtmlPage(std::ostream& out, const Drawing& drawing, const PageOptions& options) {
  out << detail::pageBeforeDrawing;
  writeFacts(out, options);
  writeNumbers(out, "positions", drawing.positions, [](Base64Out& b, const Vec2f& p) {
    b.word(std::bit_cast<std::uint32_t>(p.x()));
    b.word(std::bit_cast<std::uint32_t>(p.y()));
  });
  // An edge with an end out of range becomes a line of no length, so that
  // the marks' edge indices still name the drawing's edges.
  const auto count = static_cast<unsigned int>(drawing.positions.size());
  writeNumbers(out, "edges", drawing.edges, [count](Base64Out& b, const auto& e) {
    const bool drawn = e.first < count && e.second < count;
    b.word(drawn ? e.first : 0);
    b.word(drawn ? e.second : 0);
  });
  writeNumbers(out, "fixed", drawing.fixed,
               [](Base64Out& b, bool fixed) { b.byte(fixed ? 1 : 0); });
  if (!drawing.ids.empty() && !idsAreIndices(drawing))
    writeTexts(out, "ids", drawing.ids.size(),
               [&](std::size_t i) { return std::optional(drawing.ids[i]); });
  if (!drawing.labels.empty() && !labelsAreIds(drawing))
    writeTexts(out, "labels", drawing.labels.size(), [&](std::size_t i) {
      return drawing.labels[i] == idOf(drawing, i) ? std::nullopt
                                                   : std::optional(drawing.labels[i]);
    });
  writeMarks(out, drawing);
  writeAttributes(out, options.attributes);
  out << detail::pageAfterDrawing;
  if (!out) throw std::runtime_error("cannot write the HTML page");
}

} // namespace vmr::io
