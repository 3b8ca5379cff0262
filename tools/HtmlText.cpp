/*
 * Scans the HTML once from left to right into a raw string, then lets tidy() settle the white
 * space. htmlToText() copies plain characters, passes short entities to decodeEntity() and drops
 * comments and tags, adding a line break where isBlock() knows the tag or isSkipped() removes an
 * element. Surplus breaks do no harm, since tidy() runs last.
 */
#include "HtmlText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <sstream>

namespace vmr::tools {

namespace {

std::string lower(std::string_view s) {
  std::string result(s);
  // tolower() is undefined for a negative char, hence the cast. Bytes map one to one, so the
  // length stays the same, which htmlToText() needs for its offsets.
  for (char& c : result)
    c = char(std::tolower(static_cast<unsigned char>(c)));
  return result;
}

// Spreads the bits of c six at a time over the trailing bytes: 0x20AC becomes E2 82 AC. The range
// of c is not checked here but in decodeEntity().
void appendUtf8(std::string& out, uint32_t c) {
  if (c < 0x80) {
    out += char(c);
  } else if (c < 0x800) {
    out += char(0xC0 | c >> 6);
    out += char(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += char(0xE0 | c >> 12);
    out += char(0x80 | (c >> 6 & 0x3F));
    out += char(0x80 | (c & 0x3F));
  } else {
    out += char(0xF0 | c >> 18);
    out += char(0x80 | (c >> 12 & 0x3F));
    out += char(0x80 | (c >> 6 & 0x3F));
    out += char(0x80 | (c & 0x3F));
  }
}

// Decodes the entity whose name (between '&' and ';') is entity; false when
// it is not one we know, so that the text is kept as written.
bool decodeEntity(std::string_view entity, std::string& out) {
  static constexpr std::array<std::pair<std::string_view, char>, 6> named{
      {{"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}, {"nbsp", ' '}}};
  for (const auto& [name, c] : named)
    if (entity == name) {
      out += c;
      return true;
    }
  if (entity.size() < 2 || entity[0] != '#') return false;
  const bool hex = entity[1] == 'x' || entity[1] == 'X';
  const std::string_view digits = entity.substr(hex ? 2 : 1);
  uint32_t code = 0;
  const auto [end, error] =
      std::from_chars(digits.data(), digits.data() + digits.size(), code, hex ? 16 : 10);
  // from_chars() stops at the first character that is no digit, so it must have reached the end:
  // "#12a" is refused.
  if (error != std::errc() || end != digits.data() + digits.size() || digits.empty() || code == 0 ||
      code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
    return false;
  appendUtf8(out, code);
  return true;
}

bool isBlock(const std::string& tag) {
  static constexpr std::array<std::string_view, 13> blocks{
      "p", "div", "br", "li", "ul", "ol", "h1", "h2", "h3", "h4", "h5", "h6", "body"};
  return std::find(blocks.begin(), blocks.end(), tag) != blocks.end();
}

bool isSkipped(const std::string& tag) {
  return tag == "head" || tag == "style" || tag == "script" || tag == "table";
}

// One line per block; runs of white space become one blank, and blank lines
// go.
std::string tidy(const std::string& raw) {
  std::istringstream lines(raw);
  std::string line, result;
  while (std::getline(lines, line)) {
    std::string words;
    std::istringstream split(line);
    for (std::string word; split >> word;)
      words += (words.empty() ? "" : " ") + word;
    if (words.empty()) continue;
    if (!result.empty()) result += '\n';
    result += words;
  }
  return result;
}

} // namespace

std::string htmlToText(std::string_view html) {
  std::string raw;
  size_t i = 0;
  while (i < html.size()) {
    const char c = html[i];
    if (c == '&') {
      // The ';' may stand at most 10 places after the '&', which leaves nine characters for the
      // name, enough for "#x10FFFF".
      const size_t semicolon = html.find(';', i + 1);
      if (semicolon != std::string_view::npos && semicolon - i <= 10 &&
          decodeEntity(html.substr(i + 1, semicolon - i - 1), raw)) {
        // Goes on behind the ';', so a '<' decoded from "&lt;" is text and cannot start a tag.
        i = semicolon + 1;
      } else {
        raw += c;
        ++i;
      }
      continue;
    }
    if (c != '<') {
      raw += c;
      ++i;
      continue;
    }
    // Tested before tags, because a '>' inside a comment does not end it.
    if (html.compare(i, 4, "<!--") == 0) {
      const size_t end = html.find("-->", i + 4);
      i = end == std::string_view::npos ? html.size() : end + 3;
      continue;
    }
    const size_t close = html.find('>', i);
    if (close == std::string_view::npos) break;
    const std::string_view inside = html.substr(i + 1, close - i - 1);
    const bool closing = !inside.empty() && inside[0] == '/';
    const std::string_view rest = inside.substr(closing ? 1 : 0);
    const std::string tag =
        lower(rest.substr(0, std::min(rest.find_first_of(" \t\r\n/"), rest.size())));
    i = close + 1;
    if (!closing && isSkipped(tag)) {
      // end counts from i, not from the start of html. Without a closing tag npos carries over to
      // gt, and the rest is dropped.
      const size_t end = lower(html.substr(i)).find("</" + tag);
      const size_t gt = end == std::string::npos ? end : html.find('>', i + end);
      i = gt == std::string_view::npos ? html.size() : gt + 1;
      raw += '\n';
    } else if (isBlock(tag)) {
      raw += '\n';
    }
  }
  return tidy(raw);
}

} // namespace vmr::tools
