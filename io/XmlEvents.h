// An XML text as a stream of events, parsed by libxml2's SAX2 interface
// straight from the buffer that holds it: no tree, no copy of the text.
// Internal to velmor-io.
//
//   vmr::io::detail::XmlParser parser(text, "g.graphml");
//   const vmr::io::detail::XmlName node = parser.name("node");
//   parser.parse(handler); // handler.startElement(tag): tag.local == node, ...
#ifndef VELMOR_IO_XMLEVENTS_H
#define VELMOR_IO_XMLEVENTS_H

#include <cstddef>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "FormatError.h"

// libxml2's own names, declared here so that only XmlEvents.cpp needs its
// headers.
using xmlChar = unsigned char;
struct _xmlParserCtxt;

namespace vmr::io::detail {

// A name as the parser's dictionary holds it: element and attribute names
// compare by address.
using XmlName = const xmlChar*;

std::string_view view(const xmlChar* text);
// prefix:local, or local alone without a prefix.
std::string qualifiedName(XmlName prefix, XmlName local);
// An attribute value or namespace URI as SAX2 hands it over, which writes
// each & in it as "&#38;".
std::string decodedValue(std::string_view value);

// The attributes of a start tag, five pointers each as SAX2 hands them over
// (local name, prefix, URI, value, end of value); values decoded.
class TagAttributes {
public:
  TagAttributes(const xmlChar** attributes, int count);

  std::size_t size() const { return count; }
  // As written, prefix included.
  std::string name(std::size_t i) const;
  bool isUnprefixed(std::size_t i, XmlName local) const {
    return attributes[5 * i] == local && attributes[5 * i + 1] == nullptr;
  }
  std::string value(std::size_t i) const;
  // The unprefixed attribute of that name.
  std::optional<std::string> find(XmlName local) const;
  // The same without a copy where the value needs no decoding; scratch
  // holds it where it does.
  std::optional<std::string_view> find(XmlName local, std::string& scratch) const;

private:
  const xmlChar** attributes;
  std::size_t count;

  std::string_view raw(std::size_t i) const;
};

// Where a start tag stands, kept to find its line only when one is needed.
struct TagPosition {
  // The offset of the '>' (or "/>") that closes the tag, and the parser's
  // line there.
  std::size_t end = 0;
  int lineAtEnd = 0;

  // The line of the tag's '<' in the text parsed.
  unsigned int line(std::string_view text) const;
};

struct XmlTag {
  XmlName prefix, local;
  TagAttributes attributes;
  // The namespaces the tag declares, as (prefix, URI) pairs; a null prefix
  // for the default namespace.
  const xmlChar** namespaces;
  std::size_t namespaceCount;
  TagPosition position;
};

class XmlHandler {
public:
  virtual ~XmlHandler() = default;
  virtual void startElement(const XmlTag& tag) = 0;
  // past: the offset just past the element's end tag.
  virtual void endElement(std::size_t past) = 0;
  virtual void characters(std::string_view text) = 0;
  virtual void cdata(std::string_view text) = 0;
  // A comment or processing instruction, which parts the text around it.
  virtual void otherMarkup() = 0;
};

// libxml2's push parser, fed the text in pieces so that it never holds a
// copy of the whole. It declares no entity, loads no DTD and adds no DTD
// default, so that nothing beyond the text itself is read or expanded: an
// entity reference is an error, a DTD is passed over. The declared encoding
// is ignored (the text has been made UTF-8 before: TextEncoding.h), and namespace prefixes are kept
// as written, declared or not.
class XmlParser {
public:
  XmlParser(std::string_view text, const std::string& fileName);
  XmlParser(const XmlParser&) = delete;
  XmlParser& operator=(const XmlParser&) = delete;
  ~XmlParser();

  XmlName name(const char* local) const;

  // The parser is fed the text this many bytes at a time.
  static constexpr std::size_t piece = std::size_t(1) << 20;

  // Throws FormatError for the first error in the text, or what the handler
  // threw.
  void parse(XmlHandler& handler);

private:
  std::string_view text;
  const std::string& fileName;
  _xmlParserCtxt* context;
  XmlHandler* handler = nullptr;
  std::exception_ptr failure;
  std::optional<FormatError> error;
  // The elements open, innermost last, for a text that ends inside them.
  struct OpenTag {
    XmlName prefix, local;
    int line;
  };
  std::vector<OpenTag> open;

  struct Events;
  bool failed() const { return failure || error; }
  void fail(int line, const std::string& message);
};

} // namespace vmr::io::detail

#endif
