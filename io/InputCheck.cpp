/*
 * Checks a growing text for NUL bytes, an unknown start and overlong tokens, and reads a whole
 * stream that way. InputCheck::check settles the encoding once, decodes new bytes if it must, and
 * hands the UTF-8 text to checkUtf8, which tells the format and then runs a TokenScan over it.
 * Positions are kept as offsets into the text, so a caller passes the whole text so far, not just
 * the new piece. TokenScan is a state machine whose state, token start and next byte outlive a
 * call, so a token may be cut anywhere between pieces.
 */
#include "InputCheck.h"

#include <array>
#include <cstring>
#include <istream>

#include "DotValues.h"
#include "SourceText.h"

namespace vmr::io::detail {
namespace {

using State = TokenScan::State;

bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// The cast keeps bytes from 0x80 up from reaching isDotIdChar as negative values where char is
// signed.
bool isDotWordChar(char c) {
  return isDotIdChar(static_cast<unsigned char>(c)) || c == '.' || c == '-';
}

bool isJsonStructural(char c) {
  return c == '{' || c == '}' || c == '[' || c == ']' || c == ',' || c == ':';
}

// Whether c ends a word (a name, number or literal) of the format.
bool endsWord(Format format, char c) {
  switch (format) {
  case Format::DOT:
    return !isDotWordChar(c);
  case Format::JSON:
    return isBlank(c) || isJsonStructural(c) || c == '"' || c == '/';
  case Format::GML:
    return isBlank(c) || c == '[' || c == ']' || c == '"';
  // GraphML has no words: begin gives it tags and texts, which end at markupStops.
  case Format::GraphML:
    break;
  }
  return true;
}

// The bytes that end a run of bytes: one table a kind of run, for the loops
// that cross most of a text.
using Stops = std::array<bool, 256>;

// The index is the byte as an unsigned value, the way skip looks it up; the predicate gets the
// same byte as a char.
template <typename Ends> Stops stopsWhere(Ends ends) {
  Stops stops{};
  for (unsigned int c = 0; c < 256; ++c)
    stops[c] = ends(static_cast<char>(c));
  return stops;
}

const Stops& wordStops(Format format) {
  // Indexed by the value of Format, so the entries must stand in the order of its enumerators.
  static const std::array<Stops, 4> tables{
      stopsWhere([](char c) { return endsWord(Format::GML, c); }),
      stopsWhere([](char c) { return endsWord(Format::GraphML, c); }),
      stopsWhere([](char c) { return endsWord(Format::DOT, c); }),
      stopsWhere([](char c) { return endsWord(Format::JSON, c); })};
  return tables[static_cast<std::size_t>(format)];
}

const Stops blankStops = stopsWhere([](char c) { return !isBlank(c); });
// A backslash stops the run as well, so that an escaped quote is not taken for the closing one.
const Stops stringStops = stopsWhere([](char c) { return c == '"' || c == '\\'; });
const Stops markupStops = stopsWhere([](char c) { return c == '<' || c == '>'; });

// The first byte from i on that stops is true of, or text.size().
std::size_t skip(std::string_view text, std::size_t i, const Stops& stops) {
  while (i < text.size() && !stops[static_cast<unsigned char>(text[i])])
    ++i;
  return i;
}

// The default covers the states of a quoted or HTML-like string. Between is not asked about, since
// refuse runs while a token is open.
const char* kindOf(State state) {
  switch (state) {
  case State::Blank:
    return "run of white space";
  case State::Word:
    return "name or number";
  case State::Slash:
  case State::LineComment:
  case State::BlockComment:
  case State::BlockCommentStar:
    return "comment";
  case State::Tag:
    return "tag";
  case State::Text:
    return "text between tags";
  default:
    return "string";
  }
}

} // namespace

std::size_t longestToken(Format format) {
  // 262144 bytes for DOT, 67108864 for the others.
  return format == Format::DOT ? std::size_t(1) << 18 : std::size_t(1) << 26;
}

// fileName is kept by reference, so the caller's string must outlive the scan.
TokenScan::TokenScan(Format format, const std::string& fileName)
    : format(format), limit(longestToken(format)), fileName(fileName) {}

// The token that starts with text[i]: its state, or Between for a byte that
// is a token of its own.
void TokenScan::begin(std::string_view text, std::size_t i) {
  const char c = text[i];
  start = i;
  if (format == Format::GraphML) {
    // In "<a>x" the tag is "<a", the '>' a token of its own and "x" a text.
    state = c == '<' ? State::Tag : c == '>' ? State::Between : State::Text;
    return;
  }
  if (isBlank(c)) {
    state = State::Blank;
  } else if (c == '"') {
    state = State::String;
  } else if (format == Format::GML) {
    state = c == '#' ? State::LineComment : c == '[' || c == ']' ? State::Between : State::Word;
  } else if (c == '/') {
    state = State::Slash;
  } else if (format == Format::JSON) {
    state = isJsonStructural(c) ? State::Between : State::Word;
  } else if (c == '<') {
    state = State::Html;
    // The opening '<' is already passed when the Html state reads its first byte, so it is counted
    // here.
    depth = 1;
  } else if (c == '#' && (i == 0 || text[i - 1] == '\n')) {
    // To DOT a '#' opens a comment just at the start of a line; elsewhere it is a token of its
    // own.
    state = State::LineComment;
  } else {
    state = isDotWordChar(c) ? State::Word : State::Between;
  }
}

void TokenScan::scan(std::string_view text) {
  const std::size_t n = text.size();
  // A case that breaks has used up one byte, which the ++at below the switch passes; a case that
  // continues has set at itself, or leaves the byte to be read again in the new state.
  while (at < n) {
    const char c = text[at];
    switch (state) {
    case State::Between:
      begin(text, at++);
      continue;
    case State::Blank:
    case State::Word:
    case State::Tag:
    case State::Text:
      at = skip(text, at,
                state == State::Blank  ? blankStops
                : state == State::Word ? wordStops(format)
                                       : markupStops);
      // The byte at the stop is not part of the token, and the next round begins a token with it.
      // With the text used up the token stays open for the next piece.
      if (at < n) end(text, at);
      continue;
    case State::String:
      at = skip(text, at, stringStops);
      if (at == n) continue;
      // skip has moved at since c was read, so the byte is fetched anew.
      if (text[at] == '\\') {
        state = State::StringEscape;
      } else if (format == Format::DOT) {
        state = State::JoinedString;
        plus = false;
      } else {
        end(text, ++at);
        continue;
      }
      break;
    case State::StringEscape:
      state = State::String;
      break;
    case State::JoinedString:
      // "a" + "b" is one string to DOT: the token runs on over the '+'.
      if (c == '+' && !plus) {
        plus = true;
      } else if (c == '"' && plus) {
        state = State::String;
      } else if (!isBlank(c)) {
        // The blanks and '+' passed since the closing quote count towards the length, as the token
        // is measured up to here.
        end(text, at);
        continue;
      }
      break;
    case State::Slash:
      if (c == '/') {
        state = State::LineComment;
      } else if (c == '*') {
        state = State::BlockComment;
      } else {
        // A lone '/' is a token by itself; c is read again as the start of the next one.
        state = State::Between;
        continue;
      }
      break;
    case State::LineComment: {
      const void* newline = std::memchr(text.data() + at, '\n', n - at);
      at = newline == nullptr ? n : std::size_t(static_cast<const char*>(newline) - text.data());
      if (newline != nullptr) end(text, at);
      continue;
    }
    case State::BlockComment: {
      const void* star = std::memchr(text.data() + at, '*', n - at);
      at = star == nullptr ? n : std::size_t(static_cast<const char*>(star) - text.data());
      if (star != nullptr) state = State::BlockCommentStar;
      continue;
    }
    case State::BlockCommentStar:
      if (c == '/') {
        end(text, ++at);
        continue;
      }
      state = c == '*' ? State::BlockCommentStar : State::BlockComment;
      break;
    case State::Html:
      if (c == '<') ++depth;
      // For "<a<b>c>" depth goes 1, 2, 1, 0, and the last '>' ends the token.
      if (c == '>' && --depth == 0) {
        end(text, ++at);
        continue;
      }
      break;
    }
    ++at;
  }
  // The token still open: as much of it as has come.
  if (state != State::Between && n - start > limit) refuse(text);
}

void TokenScan::end(std::string_view text, std::size_t past) {
  // A token of exactly limit bytes passes. The test comes before the state is reset because refuse
  // names the token by its state.
  if (past - start > limit) refuse(text);
  state = State::Between;
}

void TokenScan::refuse(std::string_view text) const {
  throw FormatError(fileName, lineAt(text, start),
                    std::string("a ") + kindOf(state) + " longer than " + std::to_string(limit) +
                        " bytes is refused");
}

InputCheck::InputCheck(std::optional<Format> format, const std::string& fileName)
    : named(format), fileName(fileName) {}

void InputCheck::check(std::string_view text, bool complete) {
  if (!encodingTold) {
    // Too few bytes to tell the encoding: nothing is checked yet, and the next call sees them
    // again.
    if (text.size() < TextDecoder::startBytes && !complete) return;
    decoder = TextDecoder::forStart(text, fileName);
    encodingTold = true;
  }
  if (!decoder) return checkUtf8(text, complete);
  // The decoder gets just the bytes added since the last call; the checks then run on decoded in
  // place of text.
  decoder->decode(text.substr(undecoded), decoded, complete);
  undecoded = text.size();
  checkUtf8(decoded, complete);
}

void InputCheck::checkUtf8(std::string_view text, bool complete) {
  if (const void* nul = std::memchr(text.data() + checked, '\0', text.size() - checked))
    throw FormatError(fileName,
                      lineAt(text, std::size_t(static_cast<const char*>(nul) - text.data())),
                      "not a text file (NUL byte)");
  checked = text.size();
  if (!tokens && !cannotTell) tellFormat(text, complete);
  // A new TokenScan starts at offset 0, so the bytes that came before the format was told are
  // scanned now.
  if (tokens) tokens->scan(text);
}

// A start that tells no format may only be the first bytes of one that
// will: the format is told once the start says it, or the window is full.
// A named format whose start does not show is left to its reader when the
// text is short, since its reader says best what is wrong.
void InputCheck::tellFormat(std::string_view text, bool complete) {
  const std::string_view window = text.substr(0, startWindow);
  const std::optional<Format> sniffed = sniffFormat(window);
  const bool full = window.size() == startWindow;
  // With a format named, a start that looks like another format does not count as told.
  if (sniffed && (!named || sniffed == named)) {
    told = sniffed;
  } else if (named && full) {
    throw FormatError(fileName, 0,
                      "not a " + std::string(graphFormat(*named).names.title) +
                          " file: its first " + std::to_string(startWindow) +
                          " bytes do not start one");
  } else if (full) {
    cannotTell = true;
  }
  // format() yields the told format, else the named one. A complete text with neither gets no
  // token scan.
  if (told || (named && complete)) tokens.emplace(*format(), fileName);
}

std::string readChecked(std::istream& in, InputCheck& check) {
  constexpr std::size_t piece = std::size_t(1) << 20;
  std::string text;
  while (in && !check.undecidable()) {
    const std::size_t had = text.size();
    text.resize(had + piece);
    in.read(text.data() + had, std::streamsize(piece));
    // A short read leaves the tail of the resized string unfilled; it is cut off before the check,
    // which would take its NUL bytes for the file's.
    text.resize(had + std::size_t(in.gcount()));
    check.check(text, false);
  }
  // The last call lets a short text settle its encoding and format, which the calls before may
  // have put off.
  if (!check.undecidable()) check.check(text, true);
  if (std::string* decoded = check.decodedText()) return std::move(*decoded);
  return text;
}

} // namespace vmr::io::detail
