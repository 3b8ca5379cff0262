// The checks a graph file's bytes pass as they arrive, before a reader sees
// them, so that an input no reader takes is refused while little of it is
// held: a NUL byte, a start that is no graph format's (or not the format
// named), a token longer than its format takes. Internal to velmor-io.
//
//   vmr::io::detail::InputCheck check(vmr::io::Format::DOT, "g.gv");
//   text.append(piece);
//   check.check(text, false); // throws FormatError; again after each piece
#ifndef VELMOR_IO_INPUTCHECK_H
#define VELMOR_IO_INPUTCHECK_H

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "GraphFormats.h"
#include "TextEncoding.h"

namespace vmr::io::detail {

// The longest token (name, number, string, comment, run of white space; for
// GraphML a tag or a text between tags) a reader takes. DOT's scanner takes
// time quadratic in the length of a token, so DOT's bound is the smaller;
// the other readers hold a token whole, and a bound on it is a bound on
// what an input that never ends makes them hold.
std::size_t longestToken(Format format);

// The start of a text that tells its format: an input whose first this many
// bytes do not is no graph file.
constexpr std::size_t startWindow = std::size_t(1) << 20;

// One format's tokens, scanned a piece at a time: the state where the last
// piece ended carries over to the next.
class TokenScan {
public:
  TokenScan(Format format, const std::string& fileName);

  // Scans text past the bytes scanned before; text only grows. Throws
  // FormatError for a token longer than the format's bound, as soon as the
  // part of it seen is.
  void scan(std::string_view text);

  enum class State : std::uint8_t {
    Between,
    Blank,
    Word,
    String,
    StringEscape,
    JoinedString,
    Slash,
    LineComment,
    BlockComment,
    BlockCommentStar,
    Html,
    Tag,
    Text
  };

private:
  void begin(std::string_view text, std::size_t at);
  // The token open ends before text[past].
  void end(std::string_view text, std::size_t past);
  [[noreturn]] void refuse(std::string_view text) const;

  Format format;
  std::size_t limit;
  const std::string& fileName;
  State state = State::Between;
  // The first byte of the token open and the next byte to scan.
  std::size_t start = 0, at = 0;
  // DOT: the nesting of an HTML-like string <...>; whether a '+' after a
  // string asks for the next one to be joined to it.
  std::size_t depth = 0;
  bool plus = false;
};

class InputCheck {
public:
  // format: the input's format when it is named, else told from its start.
  InputCheck(std::optional<Format> format, const std::string& fileName);

  // Checks the bytes of text past those checked before: text is the input
  // so far and only grows; complete when it is the whole input. A text
  // whose start names another encoding than UTF-8 is made UTF-8 first, and
  // that is what is checked. Throws FormatError.
  void check(std::string_view text, bool complete);

  // The text made UTF-8, when it was in another encoding: the text to read
  // instead. Null for a UTF-8 text.
  std::string* decodedText() { return decoder ? &decoded : nullptr; }

  // The format named, or told from the text's start once it can be.
  std::optional<Format> format() const { return told ? told : named; }
  // The text's start is no graph format's: reading further cannot help.
  bool undecidable() const { return cannotTell; }

private:
  void checkUtf8(std::string_view text, bool complete);
  void tellFormat(std::string_view text, bool complete);

  std::optional<Format> named, told;
  const std::string& fileName;
  std::size_t checked = 0;
  std::optional<TokenScan> tokens;
  bool cannotTell = false;
  // The encoding, once the start has told it; the bytes decoded so far.
  bool encodingTold = false;
  std::optional<TextDecoder> decoder;
  std::string decoded;
  std::size_t undecoded = 0;
};

// The whole stream, checked a piece at a time; the start only when check
// finds it undecidable.
std::string readChecked(std::istream& in, InputCheck& check);

} // namespace vmr::io::detail

#endif
