#include "XmlEvents.h"

#include <algorithm>
#include <cstring>
#include <new>

#include <libxml/parser.h>

namespace vmr::io::detail {

std::string_view view(const xmlChar* text) {
  return text == nullptr ? std::string_view() : reinterpret_cast<const char*>(text);
}

std::string qualifiedName(XmlName prefix, XmlName local) {
  if (prefix == nullptr) return std::string(view(local));
  return std::string(view(prefix)) + ':' + std::string(view(local));
}

std::string decodedValue(std::string_view value) {
  std::string text;
  std::size_t plain = 0;
  for (std::size_t at = value.find('&'); at != std::string_view::npos;
       at = value.find('&', plain)) {
    text.append(value, plain, at - plain);
    text += '&';
    plain = value.compare(at, 5, "&#38;") == 0 ? at + 5 : at + 1;
  }
  text.append(value, plain);
  return text;
}

namespace {

// libxml2's messages quote names from the text, which can be long.
std::string shortened(std::string message) {
  while (!message.empty() && std::strchr(" \t\r\n", message.back()) != nullptr)
    message.pop_back();
  constexpr std::size_t longest = 160;
  if (message.size() <= longest) return message;
  std::size_t cut = longest;
  while (cut > 0 && (static_cast<unsigned char>(message[cut]) & 0xC0) == 0x80)
    --cut;
  message.resize(cut);
  return message + "...";
}

} // namespace

// ---- tags

// The attributes a DTD would add by default come last: left out, as
// GraphML has none.
TagAttributes::TagAttributes(const xmlChar** attributes, int count)
    : attributes(attributes), count(static_cast<std::size_t>(std::max(count, 0))) {}

std::string TagAttributes::name(std::size_t i) const {
  return qualifiedName(attributes[5 * i + 1], attributes[5 * i]);
}

std::string TagAttributes::value(std::size_t i) const {
  return decodedValue(raw(i));
}

std::optional<std::string> TagAttributes::find(XmlName local) const {
  for (std::size_t i = 0; i < count; ++i)
    if (isUnprefixed(i, local)) return value(i);
  return std::nullopt;
}

std::optional<std::string_view> TagAttributes::find(XmlName local, std::string& scratch) const {
  for (std::size_t i = 0; i < count; ++i)
    if (isUnprefixed(i, local)) {
      const std::string_view text = raw(i);
      if (text.find('&') == std::string_view::npos) return text;
      return scratch = decodedValue(text);
    }
  return std::nullopt;
}

std::string_view TagAttributes::raw(std::size_t i) const {
  const char* begin = reinterpret_cast<const char*>(attributes[5 * i + 3]);
  const char* end = reinterpret_cast<const char*>(attributes[5 * i + 4]);
  return {begin, static_cast<std::size_t>(end - begin)};
}

// No attribute value holds a raw '<': the last one before the tag's end is
// its start.
unsigned int TagPosition::line(std::string_view text) const {
  const void* open = memrchr(text.data(), '<', end);
  const char* at = open == nullptr ? text.data() : static_cast<const char*>(open);
  const char* const stop = text.data() + end;
  int breaks = 0;
  while ((at = static_cast<const char*>(std::memchr(at, '\n', std::size_t(stop - at)))) !=
         nullptr) {
    ++breaks;
    ++at;
  }
  return static_cast<unsigned int>(std::max(lineAtEnd - breaks, 1));
}

// ---- the parser

// libxml2's callbacks. Exceptions must not cross its frames: the first one
// stops the parser and is thrown once it has returned.
struct XmlParser::Events {
  template <typename Event> static void guarded(void* self, Event event) {
    XmlParser& parser = *static_cast<XmlParser*>(self);
    if (parser.failed()) return;
    try {
      event(parser);
    } catch (...) {
      parser.failure = std::current_exception();
      xmlStopParser(parser.context);
    }
  }

  static std::size_t offset(const XmlParser& p) {
    return static_cast<std::size_t>(xmlByteConsumed(p.context));
  }

  static void start(void* self, const xmlChar* local, const xmlChar* prefix, const xmlChar*,
                    int namespaceCount, const xmlChar** namespaces, int attributeCount,
                    int defaulted, const xmlChar** attributes) {
    guarded(self, [&](XmlParser& p) {
      p.open.push_back({prefix, local, p.context->input->line});
      p.handler->startElement(XmlTag{prefix,
                                     local,
                                     TagAttributes(attributes, attributeCount - defaulted),
                                     namespaces,
                                     static_cast<std::size_t>(std::max(namespaceCount, 0)),
                                     {offset(p), p.context->input->line}});
    });
  }
  static void end(void* self, const xmlChar*, const xmlChar*, const xmlChar*) {
    guarded(self, [](XmlParser& p) {
      p.open.pop_back();
      p.handler->endElement(offset(p));
    });
  }
  static void characters(void* self, const xmlChar* chars, int length) {
    guarded(self, [&](XmlParser& p) {
      p.handler->characters({reinterpret_cast<const char*>(chars), std::size_t(length)});
    });
  }
  static void cdata(void* self, const xmlChar* chars, int length) {
    guarded(self, [&](XmlParser& p) {
      p.handler->cdata({reinterpret_cast<const char*>(chars), std::size_t(length)});
    });
  }
  static void comment(void* self, const xmlChar*) {
    guarded(self, [](XmlParser& p) { p.handler->otherMarkup(); });
  }
  static void instruction(void* self, const xmlChar*, const xmlChar*) {
    guarded(self, [](XmlParser& p) { p.handler->otherMarkup(); });
  }
  // An entity that a DTD outside the file might declare: refused, since
  // that DTD is not read.
  static void reference(void* self, const xmlChar* name) {
    guarded(self, [&](XmlParser& p) {
      p.fail(p.context->input->line,
             "XML error: Entity '" + shortened(std::string(view(name))) + "' not defined");
    });
  }
  // Warnings, and a prefix used without its declaration, leave the text
  // readable; anything else ends the parse.
  static void error(void* self, xmlErrorPtr e) {
    XmlParser& p = *static_cast<XmlParser*>(self);
    if (p.failed() || e->level < XML_ERR_ERROR || e->domain == XML_FROM_NAMESPACE) return;
    // The push parser tells a text cut short as content after its end.
    if (e->code == XML_ERR_DOCUMENT_END && !p.open.empty()) {
      const OpenTag& inner = p.open.back();
      p.fail(e->line, "XML error: the text ends inside <" +
                          shortened(qualifiedName(inner.prefix, inner.local)) + "> of line " +
                          std::to_string(inner.line));
      return;
    }
    p.fail(e->line, "XML error: " + shortened(e->message == nullptr ? "malformed" : e->message));
  }
};

XmlParser::XmlParser(std::string_view text, const std::string& fileName)
    : text(text), fileName(fileName) {
  static const bool initialised = (xmlInitParser(), true);
  (void)initialised;
  xmlSAXHandler sax{};
  sax.initialized = XML_SAX2_MAGIC;
  sax.startElementNs = Events::start;
  sax.endElementNs = Events::end;
  sax.characters = Events::characters;
  sax.ignorableWhitespace = Events::characters;
  sax.cdataBlock = Events::cdata;
  sax.comment = Events::comment;
  sax.processingInstruction = Events::instruction;
  sax.reference = Events::reference;
  sax.serror = Events::error;
  context = xmlCreatePushParserCtxt(&sax, this, nullptr, 0, nullptr);
  if (context == nullptr) throw std::bad_alloc();
  // Long names, texts and deep nesting, which only the memory bounds.
  xmlCtxtUseOptions(context, XML_PARSE_HUGE | XML_PARSE_NONET | XML_PARSE_IGNORE_ENC);
}

// libxml2 keeps the entities a DTD declares in a document of its own, which
// it leaves to its caller (and never looks them up for a SAX2 handler).
XmlParser::~XmlParser() {
  if (context->myDoc != nullptr) xmlFreeDoc(context->myDoc);
  xmlFreeParserCtxt(context);
}

XmlName XmlParser::name(const char* local) const {
  return xmlDictLookup(context->dict, reinterpret_cast<const xmlChar*>(local), -1);
}

void XmlParser::parse(XmlHandler& events) {
  handler = &events;
  for (std::size_t at = 0; at < text.size() && !failed();) {
    const std::size_t n = std::min(piece, text.size() - at);
    xmlParseChunk(context, text.data() + at, static_cast<int>(n), at + n == text.size());
    at += n;
  }
  if (failure) std::rethrow_exception(failure);
  if (error) throw *error;
}

void XmlParser::fail(int line, const std::string& message) {
  error.emplace(fileName, static_cast<unsigned int>(std::max(line, 0)), message);
  xmlStopParser(context);
}

} // namespace vmr::io::detail
