// A JSON text as simdjson's On-Demand parser reads it: the root object's
// fields one after the other, each value as a SourceItem, the elements of a
// long array one at a time, so that no tree of the whole text is built.
// Internal to velmor-io.
#ifndef VELMOR_IO_JSONTEXT_H
#define VELMOR_IO_JSONTEXT_H

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "SourceItem.h"

namespace vmr::io::detail {

// Bytes past the end of a text that the parser reads, whatever they hold;
// a text parsed in place must be followed by this many bytes of its own.
constexpr std::size_t jsonPadding = 64;

// JSON's own number syntax: -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
bool isJsonNumber(std::string_view text);

// Takes the root object's fields as they are parsed.
class JsonSink {
public:
  // Whether the elements of the root's array of this name go to element(),
  // one by one, rather than the whole array to field().
  virtual bool takesElements(std::string_view array) = 0;
  // How many elements such an array holds, before the first of them.
  virtual void expect(std::string_view array, std::size_t elements) = 0;
  // One element of such an array; the item is reused for the next one.
  virtual void element(std::string_view array, SourceItem& item) = 0;
  // Any other field of the root; the item may be moved from.
  virtual void field(SourceItem& item) = 0;

protected:
  ~JsonSink() = default;
};

class JsonText {
public:
  // Parses a copy of text.
  JsonText(std::string_view text, const std::string& fileName);
  // Parses text where it stands: comments are blanked in it, and it must be
  // followed by jsonPadding bytes that may be read.
  JsonText(char* text, std::size_t size, const std::string& fileName);
  ~JsonText();
  JsonText(const JsonText&) = delete;
  JsonText& operator=(const JsonText&) = delete;

  // Hands the root object's fields to sink, in file order; may be called
  // again, and starts from the beginning each time. Returns the line the root
  // starts on. Throws FormatError on the first fault, with its line.
  unsigned int read(JsonSink& sink);

private:
  class Walk;
  struct Parser;

  void parse(char* text, std::size_t size);
  void index();

  const std::string& fileName;
  std::unique_ptr<char[]> copy;
  std::string_view text;
  std::unique_ptr<Parser> parser;
  bool walked = false;
  bool failed = false;
};

} // namespace vmr::io::detail

#endif
