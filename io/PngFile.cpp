/*
 * Builds a whole PNG file in memory from a cairo image surface. pngFile hands each band of rows to
 * filteredRows and then deflateBand inside an OpenMP loop, where an iteration writes to its own
 * Band and to nothing shared. One thread then joins the bands in row order, combines their
 * checksums and wraps the result in chunks. A zlib failure is kept as a flag in the Band and
 * thrown after the loop, because an exception must not leave an OpenMP region.
 */
#include "PngFile.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include <omp.h>
#include <zlib.h>

namespace vmr::io {

namespace {

// Fewer rows a band compress worse and gain nothing on time.
constexpr int ROWS_PER_BAND = 64;

void appendBigEndian(std::string& out, std::uint32_t v) {
  for (const int shift : {24, 16, 8, 0})
    out += char(v >> shift & 0xff);
}

// The length counts the data alone, while the CRC covers type and data, so start is taken between
// the two. type must hold at least four characters.
void appendChunk(std::string& out, const char* type, const std::string& data) {
  appendBigEndian(out, std::uint32_t(data.size()));
  const std::size_t start = out.size();
  out.append(type, 4);
  out += data;
  const auto* bytes = reinterpret_cast<const Bytef*>(out.data() + start);
  appendBigEndian(out, std::uint32_t(crc32(crc32(0, nullptr, 0), bytes, uInt(out.size() - start))));
}

// Each row as PNG writes it: the Sub filter, which leaves the small steps
// between neighbouring pixels, then red, green and blue.
std::string filteredRows(const unsigned char* data, int stride, int width, int from, int to) {
  // One filter byte, then three bytes a pixel: a row of 2 pixels takes 7 bytes.
  const std::size_t rowBytes = 1 + 3 * std::size_t(width);
  std::string rows(rowBytes * std::size_t(to - from), '\0');
  for (int y = from; y < to; ++y) {
    // A pixel is one native 32-bit word with red in bits 16 to 23, so shifts find the channels on
    // either byte order.
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(data + std::ptrdiff_t(y) * stride);
    char* row = rows.data() + rowBytes * std::size_t(y - from);
    row[0] = 1;
    std::uint32_t left = 0;
    for (int x = 0; x < width; ++x) {
      const std::uint32_t p = pixels[x];
      // Shifting before subtracting keeps a borrow in a lower channel out of this one. The cast
      // keeps the low byte, so differences wrap modulo 256: red 10 after red 250 is stored as 16.
      row[1 + 3 * x] = char((p >> 16) - (left >> 16));
      row[2 + 3 * x] = char((p >> 8) - (left >> 8));
      row[3 + 3 * x] = char(p - left);
      left = p;
    }
  }
  return rows;
}

struct Band {
  std::string deflated;
  uLong adler = 0;
  std::size_t length = 0;
  bool failed = false;
};

// A raw deflate of the band's rows, ended by a sync flush, or by the stream's
// end for the last band.
Band deflateBand(const std::string& rows, bool last) {
  Band band;
  band.adler = adler32(adler32(0, nullptr, 0), reinterpret_cast<const Bytef*>(rows.data()),
                       uInt(rows.size()));
  band.length = rows.size();
  z_stream z{};
  // Negative window bits ask for raw deflate without zlib's header and trailer, which pngFile
  // writes once for all bands.
  if (deflateInit2(&z, Z_BEST_SPEED, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
    band.failed = true;
    return band;
  }
  // The bound leaves out the flush's few bytes.
  band.deflated.resize(deflateBound(&z, uLong(rows.size())) + 64);
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(rows.data()));
  z.avail_in = uInt(rows.size());
  z.next_out = reinterpret_cast<Bytef*>(band.deflated.data());
  z.avail_out = uInt(band.deflated.size());
  const int status = deflate(&z, last ? Z_FINISH : Z_SYNC_FLUSH);
  // A single call must take all the input, so input left over counts as a failure too.
  band.failed = (last ? status != Z_STREAM_END : status != Z_OK) || z.avail_in != 0;
  band.deflated.resize(z.total_out);
  deflateEnd(&z);
  return band;
}

} // namespace

std::string pngFile(cairo_surface_t* image, unsigned int threads) {
  cairo_surface_flush(image);
  const int width = cairo_image_surface_get_width(image);
  const int height = cairo_image_surface_get_height(image);
  const int stride = cairo_image_surface_get_stride(image);
  const unsigned char* data = cairo_image_surface_get_data(image);
  // Rounds up, so 65 rows make 2 bands. An image without rows still gets one band, whose Z_FINISH
  // ends the stream.
  const int bands = std::max(1, (height + ROWS_PER_BAND - 1) / ROWS_PER_BAND);
  std::vector<Band> deflated(std::size_t(bands), Band{});
  const int team = std::clamp(threads > 0 ? int(threads) : omp_get_max_threads(), 1, bands);
#pragma omp parallel for schedule(dynamic, 1) num_threads(team)
  for (int b = 0; b < bands; ++b) {
    const int from = b * ROWS_PER_BAND, to = std::min(height, from + ROWS_PER_BAND);
    deflated[std::size_t(b)] =
        deflateBand(filteredRows(data, stride, width, from, to), b + 1 == bands);
  }
  std::string stream("\x78\x01", 2);
  uLong adler = adler32(0, nullptr, 0);
  for (const Band& band : deflated) {
    if (band.failed) throw std::runtime_error("cannot write the PNG picture: zlib failed");
    stream += band.deflated;
    // Combining needs the length before compression and the bands in row order.
    adler = adler32_combine(adler, band.adler, z_off_t(band.length));
  }
  appendBigEndian(stream, std::uint32_t(adler));

  std::string header;
  appendBigEndian(header, std::uint32_t(width));
  appendBigEndian(header, std::uint32_t(height));
  // 8 bits a channel, RGB, deflate, adaptive filters, not interlaced.
  header += std::string("\x08\x02\x00\x00\x00", 5);
  std::string file("\x89PNG\r\n\x1a\n", 8);
  appendChunk(file, "IHDR", header);
  appendChunk(file, "IDAT", stream);
  appendChunk(file, "IEND", "");
  return file;
}

} // namespace vmr::io
