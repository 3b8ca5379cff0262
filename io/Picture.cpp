#include "Picture.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <stdexcept>

#include "FaceColours.h"
#include "SvgPicture.h"

namespace vmr::io {

namespace {

struct Colour {
  double r, g, b;
};
constexpr Colour background{1, 1, 1};
constexpr Colour edgeColour{0.55, 0.57, 0.62};
constexpr Colour freeColour{0.12, 0.29, 0.56};
constexpr Colour fixedColour{0.85, 0.27, 0.08};
constexpr Colour labelColour{0.1, 0.1, 0.1};

void setColour(cairo_t* cr, const Colour& c) {
  cairo_set_source_rgb(cr, c.r, c.g, c.b);
}

bool drawable(const Drawing& d, unsigned int n) {
  return n < d.positions.size() && std::isfinite(d.positions[n].x()) &&
         std::isfinite(d.positions[n].y());
}

bool drawable(const Drawing& d, const std::pair<unsigned int, unsigned int>& e) {
  return drawable(d, e.first) && drawable(d, e.second);
}

bool isFixed(const Drawing& d, unsigned int n) {
  return n < d.fixed.size() && d.fixed[n];
}

// Dots scale with the typical edge on the page, so that a dense mesh does not
// turn into a blot and a triangle does not show pin-pricks.
double nodeRadius(const Drawing& d, const PageFrame& f, const PictureOptions& o) {
  const double largest = std::max(1.0, o.size / 100);
  std::vector<double> lengths;
  for (const auto& e : d.edges) {
    if (!drawable(d, e)) continue;
    const Vec2f a = d.positions[e.first], b = d.positions[e.second];
    const double length = std::hypot(double(a.x()) - b.x(), double(a.y()) - b.y()) * f.scale;
    if (length > 0) lengths.push_back(length);
  }
  if (lengths.empty()) return std::max(1.0, o.size / 200);
  auto middle = lengths.begin() + std::ptrdiff_t(lengths.size() / 2);
  std::nth_element(lengths.begin(), middle, lengths.end());
  return std::clamp(0.14 * *middle, 1.0, largest);
}

void setColour(cairo_t* cr, const std::array<double, 3>& c) {
  cairo_set_source_rgb(cr, c[0], c[1], c[2]);
}

void facePath(cairo_t* cr, const Drawing& d, const PageFrame& f, std::size_t face) {
  for (unsigned int k = d.faces.start[face]; k < d.faces.start[face + 1]; ++k) {
    const Vec2f& p = d.positions[d.faces.corners[k]];
    if (k == d.faces.start[face])
      cairo_move_to(cr, f.pageX(p.x()), f.pageY(p.y()));
    else
      cairo_line_to(cr, f.pageX(p.x()), f.pageY(p.y()));
  }
  cairo_close_path(cr);
}

// Each level filled as one path, and stroked in its own colour, thinly, so
// that no seam of background shows between neighbours; the marked faces
// outlined on top.
void drawFaces(cairo_t* cr, const Drawing& d, const PageFrame& f) {
  const auto levels = facesByLevel(d);
  cairo_set_line_width(cr, 0.5);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  for (int level = 0; level < FACE_LEVELS; ++level) {
    if (levels[level].empty()) continue;
    for (const std::size_t face : levels[level])
      facePath(cr, d, f, face);
    setColour(cr, d.faces.values.empty() ? PLAIN_FACE : levelColour(level));
    cairo_fill_preserve(cr);
    cairo_stroke(cr);
  }
  bool anyMarked = false;
  for (const auto& level : levels)
    for (const std::size_t face : level)
      if (marked(d, face)) {
        facePath(cr, d, f, face);
        anyMarked = true;
      }
  if (!anyMarked) return;
  setColour(cr, MARKED_FACE);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

// In the top margin: the map from 0 to infinity, its middle at 1, and the
// mark.
void drawFaceLegend(cairo_t* cr, const Drawing& d) {
  cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, 8);
  double x = 6;
  const auto text = [&](const std::string& words) {
    setColour(cr, labelColour);
    cairo_move_to(cr, x, 10);
    cairo_show_text(cr, words.c_str());
    cairo_text_extents_t extents;
    cairo_text_extents(cr, words.c_str(), &extents);
    x += extents.x_advance + 3;
  };
  if (!d.faces.values.empty()) {
    text("0");
    constexpr double width = 80;
    for (int level = 0; level < FACE_LEVELS; ++level) {
      setColour(cr, levelColour(level));
      cairo_rectangle(cr, x + width * level / FACE_LEVELS, 3, width / FACE_LEVELS + 0.3, 8);
      cairo_fill(cr);
    }
    x += width + 3;
    text("\u221e  " + d.faces.valueName + " (1 midway)");
  }
  if (std::find(d.faces.marked.begin(), d.faces.marked.end(), true) == d.faces.marked.end()) return;
  x += 6;
  setColour(cr, MARKED_FACE);
  cairo_set_line_width(cr, 1.5);
  cairo_rectangle(cr, x, 3, 8, 8);
  cairo_stroke(cr);
  x += 11;
  text(d.faces.markName);
}

cairo_status_t writeToStream(void* closure, const unsigned char* data, unsigned int length) {
  auto& out = *static_cast<std::ostream*>(closure);
  out.write(reinterpret_cast<const char*>(data), length);
  return out ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}

struct SurfaceDeleter {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using Context = std::unique_ptr<cairo_t, ContextDeleter>;

void check(cairo_status_t status, const char* what) {
  if (status != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error(std::string(what) + ": " + cairo_status_to_string(status));
}

void drawOn(cairo_surface_t* surface, const Drawing& d, const PictureOptions& o) {
  check(cairo_surface_status(surface), "cannot create the picture");
  Context cr(cairo_create(surface));
  draw(cr.get(), d, o);
  check(cairo_status(cr.get()), "cannot draw the picture");
}

} // namespace

PageFrame pageFrame(const Drawing& d, const PictureOptions& o) {
  PageFrame f;
  bool any = false;
  double maxX = 0, maxY = 0;
  for (unsigned int n = 0; n < d.positions.size(); ++n) {
    if (!drawable(d, n)) continue;
    const double x = d.positions[n].x(), y = d.positions[n].y();
    if (!any) {
      f.minX = maxX = x;
      f.minY = maxY = y;
      any = true;
    }
    f.minX = std::min(f.minX, x);
    f.minY = std::min(f.minY, y);
    maxX = std::max(maxX, x);
    maxY = std::max(maxY, y);
  }
  const double w = maxX - f.minX, h = maxY - f.minY, extent = std::max(w, h);
  if (extent > 0) {
    f.scale = std::max(o.size - 2 * o.margin, 1.0) / extent;
    f.width = w * f.scale + 2 * o.margin;
    f.height = h * f.scale + 2 * o.margin;
    f.left = o.margin;
    f.bottom = f.height - o.margin;
  } else {
    // Nothing, or every node on one spot: a square page with the spot in
    // its middle.
    f.width = f.height = o.size;
    f.left = f.bottom = o.size / 2;
  }
  f.nodeRadius = nodeRadius(d, f, o);
  return f;
}

void draw(cairo_t* cr, const Drawing& d, const PictureOptions& o) {
  const PageFrame f = pageFrame(d, o);
  const double r = f.nodeRadius;
  auto X = [&](unsigned int n) { return f.pageX(d.positions[n].x()); };
  auto Y = [&](unsigned int n) { return f.pageY(d.positions[n].y()); };

  setColour(cr, background);
  cairo_paint(cr);
  if (d.faces.count() > 0) drawFaces(cr, d, f);

  setColour(cr, edgeColour);
  cairo_set_line_width(cr, std::max(0.6, r / 2.5));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (const auto& e : d.edges) {
    if (!drawable(d, e)) continue;
    cairo_move_to(cr, X(e.first), Y(e.first));
    cairo_line_to(cr, X(e.second), Y(e.second));
  }
  cairo_stroke(cr);

  // Fixed nodes last and a little larger, so that the contour stands out.
  for (const bool fixedPass : {false, true}) {
    if (!d.dots) break;
    setColour(cr, fixedPass ? fixedColour : freeColour);
    const double radius = fixedPass ? 1.4 * r : r;
    for (unsigned int n = 0; n < d.positions.size(); ++n) {
      if (!drawable(d, n) || isFixed(d, n) != fixedPass) continue;
      cairo_new_sub_path(cr);
      cairo_arc(cr, X(n), Y(n), radius, 0, 2 * M_PI);
    }
    cairo_fill(cr);
  }

  if (d.faces.count() > 0) drawFaceLegend(cr, d);
  if (!o.labels) return;
  setColour(cr, labelColour);
  cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, std::max(7.0, 2.5 * r));
  for (unsigned int n = 0; n < d.positions.size() && n < d.labels.size(); ++n) {
    if (!drawable(d, n) || d.labels[n].empty()) continue;
    // Beside the dot, up and to the right unless that leaves the page.
    cairo_text_extents_t extents;
    cairo_text_extents(cr, d.labels[n].c_str(), &extents);
    double x = X(n) + 1.5 * r, y = Y(n) - 1.5 * r;
    if (x + extents.x_advance > f.width) x = X(n) - 1.5 * r - extents.x_advance;
    if (y + extents.y_bearing < 0) y = Y(n) + 1.5 * r - extents.y_bearing;
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, d.labels[n].c_str());
  }
}

void writePicture(std::ostream& out, const Drawing& d, PictureFormat format,
                  const PictureOptions& o, std::vector<std::string>* warnings) {
  if (format == PictureFormat::SVG) {
    const std::vector<std::string> lines = writeSvg(out, d, o);
    if (warnings != nullptr) warnings->insert(warnings->end(), lines.begin(), lines.end());
    return;
  }
  const PageFrame f = pageFrame(d, o);
  // Cairo's image surfaces stop at 32767 pixels a side.
  auto pixels = [](double side) { return int(std::clamp(std::ceil(side), 1.0, 32767.0)); };
  Surface surface(
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, pixels(f.width), pixels(f.height)));
  drawOn(surface.get(), d, o);
  cairo_surface_flush(surface.get());
  check(cairo_surface_write_to_png_stream(surface.get(), writeToStream, &out),
        "cannot write the PNG picture");
}

} // namespace vmr::io
