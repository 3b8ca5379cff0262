/*
 * Converts text in another encoding to UTF-8 through iconv, one piece at a time. forStart looks
 * for a UTF-16 mark or a declared name in the first bytes and opens the converter, or gives
 * nothing when there is none to use. decode then feeds each piece to that same converter; its
 * state and the bytes carried over join the pieces, so they must come in order.
 */
#include "TextEncoding.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>

#include <iconv.h>

#include "FormatError.h"
#include "SourceText.h"

namespace vmr::io::detail {
namespace {

bool sameIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

// The encoding an XML declaration at the text's start names: <?xml
// version="1.0" encoding="ISO-8859-1"?>; empty for none.
std::string_view declaredEncoding(std::string_view start) {
  if (start.substr(0, 3) == "\xEF\xBB\xBF") start.remove_prefix(3);
  if (start.substr(0, 5) != "<?xml") return {};
  // Without a "?>" in start, find gives npos and the declaration runs to the end of start.
  const std::string_view declaration = start.substr(0, start.find("?>"));
  std::size_t at = declaration.find("encoding");
  if (at == std::string_view::npos) return {};
  at += 8;
  const auto skipBlanks = [&] {
    while (at < declaration.size() && std::isspace(static_cast<unsigned char>(declaration[at])))
      ++at;
  };
  skipBlanks();
  if (at >= declaration.size() || declaration[at] != '=') return {};
  ++at;
  skipBlanks();
  if (at >= declaration.size() || (declaration[at] != '"' && declaration[at] != '\'')) return {};
  const std::size_t end = declaration.find(declaration[at], at + 1);
  if (end == std::string_view::npos) return {};
  return declaration.substr(at + 1, end - at - 1);
}

} // namespace

void TextDecoder::Close::operator()(void* c) const {
  iconv_close(static_cast<iconv_t>(c));
}

// Only the address of fileName is kept, so that string must outlive the decoder.
TextDecoder::TextDecoder(void* converter, std::string encoding, const std::string& fileName)
    : converter(converter), encoding(std::move(encoding)), fileName(&fileName) {}

std::optional<TextDecoder> TextDecoder::forStart(std::string_view start,
                                                 const std::string& fileName) {
  std::string encoding;
  // iconv's UTF-16 takes its byte order from the mark, and drops it.
  if (start.substr(0, 2) == "\xFF\xFE" || start.substr(0, 2) == "\xFE\xFF")
    encoding = "UTF-16";
  else
    encoding = declaredEncoding(start);
  if (encoding.empty() || sameIgnoringCase(encoding, "UTF-8") || sameIgnoringCase(encoding, "UTF8"))
    return std::nullopt;
  const iconv_t converter = iconv_open("UTF-8", encoding.c_str());
  // iconv_open reports failure as -1, not null, so it is caught here, before the unique_ptr would
  // own it and close it.
  if (reinterpret_cast<std::intptr_t>(converter) == -1) return std::nullopt;
  return TextDecoder(converter, std::move(encoding), fileName);
}

void TextDecoder::decode(std::string_view bytes, std::string& out, bool last) {
  std::string joined;
  if (!carried.empty()) {
    joined = carried + std::string(bytes);
    bytes = joined;
  }
  carried.clear();
  char* in = const_cast<char*>(bytes.data());
  std::size_t inLeft = bytes.size();
  while (inLeft > 0) {
    // Room for the most UTF-8 a byte of any of the encodings makes.
    const std::size_t had = out.size();
    out.resize(had + 2 * inLeft + 4);
    char* to = out.data() + had;
    std::size_t toLeft = out.size() - had;
    const std::size_t done =
        iconv(static_cast<iconv_t>(converter.get()), &in, &inLeft, &to, &toLeft);
    out.resize(std::size_t(to - out.data()));
    // E2BIG means only that out was full: iconv has moved in and inLeft on, so the next round
    // makes fresh room and continues from there.
    if (done != std::size_t(-1) || errno == E2BIG) continue;
    // EINVAL is a character cut at the end: five bytes of two-byte characters give two of them and
    // leave one byte to carry. In the last piece nothing can complete it, so it is an error.
    if (errno == EINVAL && !last) {
      carried.assign(in, inLeft);
      return;
    }
    throw FormatError(*fileName, lineAt(out, out.size()),
                      "not a text file (invalid " + encoding + ")");
  }
}

} // namespace vmr::io::detail
