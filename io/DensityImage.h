// A drawing too dense for strokes, painted as the ink its edges leave on
// each pixel: every edge adds its length in pixels along the pixels it runs
// through, every node a little, and the sums are tone-mapped on a log scale
// onto the faces' colour map, white where nothing lies. Nodes by the
// million then show where they crowd and where they thin out, at the cost
// of one pass over the edges on the run's threads. The same ink, unsmoothed,
// paints the thin edges of a drawing of thousands of nodes faster than
// cairo strokes them one by one.
#ifndef VELMOR_IO_DENSITYIMAGE_H
#define VELMOR_IO_DENSITYIMAGE_H

#include <memory>
#include <string>
#include <vector>

#include <cairo.h>

#include "Picture.h"
#include "PictureLegend.h"

namespace vmr::io {

struct SurfaceDeleter {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

// Throws std::runtime_error with what and cairo's words unless status is
// success.
void checkCairo(cairo_status_t status, const char* what);

// A page side as a count of pixels: cairo's image surfaces stop at 32767.
int pagePixels(double side);

// The edges of drawing on frame's page as ink per pixel, width by height,
// plus nodeInk per node, over options.threads threads.
// \throws PictureStopped when options.stopAsked says so.
std::vector<float> inkOf(const Drawing& drawing, const PageFrame& frame, int width, int height,
                         const PictureOptions& options, float nodeInk);

// Paints image (RGB24, of ink's size) with edges lineWidth wide: each
// pixel the edge colour over the background as far as lineWidth * ink
// covers it.
void paintInk(cairo_surface_t* image, const std::vector<float>& ink, double lineWidth,
              const Rgb& edge, const Rgb& background, unsigned int threads);

// The density image of drawing on frame's page, width by height pixels, as
// a cairo image surface; the page's (0, 0) is the image's. The edges are
// shared out to options.threads threads, each adding into an image of its
// own.
// \throws PictureStopped when options.stopAsked says so.
Surface densitySurface(const Drawing& drawing, const PageFrame& frame, int width, int height,
                       const PictureOptions& options);

} // namespace vmr::io

#endif
