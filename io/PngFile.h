// PNG files of cairo's images, compressed on several threads: the image's
// rows are cut into bands, each deflated on a thread of its own and ended
// on a byte boundary, so that the bands follow one another as one zlib
// stream, as a single deflate would have written it less a few bytes.
// Cairo's own writer deflates on one thread, which on a big page takes
// longer than drawing it.
#ifndef VELMOR_IO_PNGFILE_H
#define VELMOR_IO_PNGFILE_H

#include <string>

#include <cairo.h>

namespace vmr::io {

// The PNG file of image, an RGB24 or ARGB32 image surface (alpha left out),
// deflated over at most threads threads (0: the OpenMP runtime's default).
// \throws std::runtime_error when zlib fails.
std::string pngFile(cairo_surface_t* image, unsigned int threads);

} // namespace vmr::io

#endif
