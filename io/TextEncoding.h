// A text in another encoding than UTF-8 made UTF-8 as its pieces come, for
// the readers, which read UTF-8: XML wants its readers to take UTF-16 with
// a byte-order mark and the encodings a declaration names (ISO-8859-1 as
// igraph and older yEd write it). Internal to velmor-io.
//
//   std::optional<TextDecoder> d = TextDecoder::forStart(start, "g.graphml");
//   if (d) d->decode(piece, utf8, last); // again for each piece
#ifndef VELMOR_IO_TEXTENCODING_H
#define VELMOR_IO_TEXTENCODING_H

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vmr::io::detail {

class TextDecoder {
public:
  // How much of a text's start tells its encoding.
  static constexpr std::size_t startBytes = 512;

  // The decoder the start of a text asks for: a UTF-16 byte-order mark, or
  // an XML declaration that names an encoding other than UTF-8 which the
  // system can convert. None for UTF-8, and for a name it does not know,
  // which the reader then finds the bytes of.
  static std::optional<TextDecoder> forStart(std::string_view start, const std::string& fileName);

  // Appends the UTF-8 of bytes to out; the bytes of a character cut at the
  // end of the piece wait for the next. last: no bytes follow. Throws
  // FormatError for bytes the encoding has no character for.
  void decode(std::string_view bytes, std::string& out, bool last);

private:
  struct Close {
    void operator()(void* converter) const;
  };
  TextDecoder(void* converter, std::string encoding, const std::string& fileName);

  std::unique_ptr<void, Close> converter;
  std::string encoding;
  const std::string* fileName;
  // The bytes of a character cut at the end of the last piece.
  std::string carried;
};

} // namespace vmr::io::detail

#endif
