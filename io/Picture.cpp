#include "Picture.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <stdexcept>

#include <omp.h>

#include "DensityImage.h"
#include "FaceColours.h"
#include "PictureLegend.h"
#include "PngFile.h"
#include "SvgPicture.h"

namespace vmr::io {

namespace {

constexpr Rgb BACKGROUND{1, 1, 1};

// The median edge of the page is read from at most this many edges, taken
// evenly through the list.
constexpr std::size_t EDGES_MEASURED = std::size_t(1) << 16;

void setColour(cairo_t* cr, const Rgb& c) {
  cairo_set_source_rgb(cr, c[0], c[1], c[2]);
}

// The range test must come first, as it guards the two reads of positions after it.
bool drawable(const Drawing& d, unsigned int n) {
  return n < d.positions.size() && std::isfinite(d.positions[n].x()) &&
         std::isfinite(d.positions[n].y());
}

bool drawable(const Drawing& d, const std::pair<unsigned int, unsigned int>& e) {
  return drawable(d, e.first) && drawable(d, e.second);
}

// A node beyond the end of fixed counts as free, so an empty vector means no fixed nodes.
bool isFixed(const Drawing& d, unsigned int n) {
  return n < d.fixed.size() && d.fixed[n];
}

// Dots scale with the typical edge on the page, so that a dense mesh does not
// turn into a blot and a triangle does not show pin-pricks.
double nodeRadius(const Drawing& d, const PageFrame& f, const PictureOptions& o) {
  const double largest = std::max(1.0, o.size / 100);
  std::vector<double> lengths;
  const std::size_t step = d.edges.size() / EDGES_MEASURED + 1;
  for (std::size_t k = 0; k < d.edges.size(); k += step) {
    const auto& e = d.edges[k];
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

double edgeWidth(const PageFrame& f) {
  return std::max(0.6, f.nodeRadius / 2.5);
}

// The rows of the page a thread paints, widened by what a dot or a line
// just outside them reaches in; everything drawn elsewhere is skipped.
struct Rows {
  double top = -HUGE_VAL;
  double bottom = HUGE_VAL;

  bool meet(double y0, double y1) const {
    return std::max(y0, y1) >= top && std::min(y0, y1) <= bottom;
  }
};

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
void drawFaces(cairo_t* cr, const Drawing& d, const PageFrame& f, const Rows& rows) {
  auto levels = facesByLevel(d);
  for (auto& level : levels)
    std::erase_if(level, [&](std::size_t face) {
      double top = HUGE_VAL, bottom = -HUGE_VAL;
      for (unsigned int k = d.faces.start[face]; k < d.faces.start[face + 1]; ++k) {
        const double y = f.pageY(d.positions[d.faces.corners[k]].y());
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
      return !rows.meet(top, bottom);
    });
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

// Words in the top margin, from x on; x moves past them.
void marginText(cairo_t* cr, double& x, const std::string& words) {
  setColour(cr, LABEL_COLOUR);
  cairo_move_to(cr, x, 10);
  cairo_show_text(cr, words.c_str());
  cairo_text_extents_t extents;
  cairo_text_extents(cr, words.c_str(), &extents);
  x += extents.x_advance + 3;
}

void legendFont(cairo_t* cr) {
  cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, 8);
}

// In the top margin: the map from 0 to infinity, its middle at 1, and the
// mark.
void drawFaceLegend(cairo_t* cr, const Drawing& d) {
  legendFont(cr);
  double x = 6;
  if (!d.faces.values.empty()) {
    marginText(cr, x, "0");
    constexpr double width = 80;
    for (int level = 0; level < FACE_LEVELS; ++level) {
      setColour(cr, levelColour(level));
      cairo_rectangle(cr, x + width * level / FACE_LEVELS, 3, width / FACE_LEVELS + 0.3, 8);
      cairo_fill(cr);
    }
    x += width + 3;
    marginText(cr, x, "\u221e  " + d.faces.valueName + " (1 midway)");
  }
  if (std::find(d.faces.marked.begin(), d.faces.marked.end(), true) == d.faces.marked.end()) return;
  x += 6;
  setColour(cr, MARKED_FACE);
  cairo_set_line_width(cr, 1.5);
  cairo_rectangle(cr, x, 3, 8, 8);
  cairo_stroke(cr);
  x += 11;
  marginText(cr, x, d.faces.markName);
}

// Each entry's swatch, 8 points wide, its words beside it, on a veil of
// the page's colour that keeps it legible over the drawing.
void drawLegend(cairo_t* cr, const Drawing& d, bool density) {
  legendFont(cr);
  const std::vector<LegendEntry> entries = legendEntries(d, density);
  double width = 6;
  for (const LegendEntry& entry : entries) {
    cairo_text_extents_t extents;
    cairo_text_extents(cr, entry.words.c_str(), &extents);
    width += 11 + extents.x_advance + 9 + (entry.swatch == Swatch::DENSITY ? 8 : 0);
  }
  cairo_set_source_rgba(cr, BACKGROUND[0], BACKGROUND[1], BACKGROUND[2], LEGEND_VEIL);
  cairo_rectangle(cr, 0, 0, width, 14);
  cairo_fill(cr);
  double x = 6;
  for (const LegendEntry& entry : entries) {
    cairo_new_path(cr);
    switch (entry.swatch) {
    case Swatch::FIXED_NODE:
    case Swatch::FREE_NODE:
      setColour(cr, entry.swatch == Swatch::FIXED_NODE ? FIXED_COLOUR : FREE_COLOUR);
      cairo_arc(cr, x + 3, 7, 3, 0, 2 * M_PI);
      cairo_fill(cr);
      break;
    case Swatch::DENSITY:
      for (int step = 0; step < 8; ++step) {
        setColour(cr, mapColour(0.12 + 0.88 * step / 7.0));
        cairo_rectangle(cr, x + step * 2, 3, 2.3, 8);
        cairo_fill(cr);
      }
      x += 8;
      break;
    case Swatch::CROSSING:
      setColour(cr, CROSSING_COLOUR);
      cairo_set_line_width(cr, 1.2);
      cairo_move_to(cr, x, 3);
      cairo_line_to(cr, x + 8, 11);
      cairo_move_to(cr, x + 8, 3);
      cairo_line_to(cr, x, 11);
      cairo_stroke(cr);
      break;
    case Swatch::SHARED:
      setColour(cr, SHARED_COLOUR);
      cairo_set_line_width(cr, 1.2);
      cairo_arc(cr, x + 4, 7, 3.5, 0, 2 * M_PI);
      cairo_stroke(cr);
      break;
    case Swatch::BORDER:
      setColour(cr, FIXED_COLOUR);
      cairo_set_line_width(cr, 1.5);
      cairo_rectangle(cr, x + 0.5, 3.5, 7, 7);
      cairo_stroke(cr);
      break;
    }
    x += 11;
    marginText(cr, x, entry.words);
    x += 6;
  }
}

void drawEdges(cairo_t* cr, const Drawing& d, const PageFrame& f, const Rows& rows) {
  setColour(cr, EDGE_COLOUR);
  cairo_set_line_width(cr, edgeWidth(f));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (const auto& e : d.edges) {
    if (!drawable(d, e)) continue;
    const double y0 = f.pageY(d.positions[e.first].y()), y1 = f.pageY(d.positions[e.second].y());
    if (!rows.meet(y0, y1)) continue;
    cairo_move_to(cr, f.pageX(d.positions[e.first].x()), y0);
    cairo_line_to(cr, f.pageX(d.positions[e.second].x()), y1);
  }
  cairo_stroke(cr);
}

PagePoint pagePoint(const Drawing& d, const PageFrame& f, unsigned int n) {
  return {f.pageX(d.positions[n].x()), f.pageY(d.positions[n].y())};
}

// Each component's fixed border as a closed line, beneath the nodes.
void drawBorders(cairo_t* cr, const Drawing& d, const PageFrame& f) {
  const NodeLists& borders = d.marks.borders;
  for (std::size_t k = 0; k < borders.count(); ++k) {
    bool first = true;
    for (const unsigned int n : borders[k]) {
      if (!drawable(d, n)) continue;
      const PagePoint p = pagePoint(d, f, n);
      if (first)
        cairo_move_to(cr, p.x, p.y);
      else
        cairo_line_to(cr, p.x, p.y);
      first = false;
    }
    cairo_close_path(cr);
  }
  setColour(cr, FIXED_COLOUR);
  cairo_set_line_width(cr, markLineWidth(f));
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// Fixed nodes last and a little larger, so that the contour stands out; on
// a density image only they are drawn.
void drawNodes(cairo_t* cr, const Drawing& d, const PageFrame& f, bool density, const Rows& rows) {
  for (const bool fixedPass : {false, true}) {
    if (density && !fixedPass) continue;
    setColour(cr, fixedPass ? FIXED_COLOUR : FREE_COLOUR);
    const double radius = fixedPass ? 1.4 * f.nodeRadius : f.nodeRadius;
    for (unsigned int n = 0; n < d.positions.size(); ++n) {
      if (!drawable(d, n) || isFixed(d, n) != fixedPass) continue;
      const PagePoint p = pagePoint(d, f, n);
      if (!rows.meet(p.y, p.y)) continue;
      cairo_new_sub_path(cr);
      cairo_arc(cr, p.x, p.y, radius, 0, 2 * M_PI);
    }
    cairo_fill(cr);
  }
}

// Both edges of each crossing pair in red, a ring where they meet; a ring
// round each spot that nodes share.
void drawMarks(cairo_t* cr, const Drawing& d, const PageFrame& f) {
  const DrawingMarks& m = d.marks;
  const double ring = markRingRadius(f);
  cairo_set_line_width(cr, markLineWidth(f));
  setColour(cr, CROSSING_COLOUR);
  for (const auto& [i, j] : m.crossings) {
    if (i >= d.edges.size() || j >= d.edges.size() || !drawable(d, d.edges[i]) ||
        !drawable(d, d.edges[j]))
      continue;
    const PagePoint a = pagePoint(d, f, d.edges[i].first), b = pagePoint(d, f, d.edges[i].second);
    const PagePoint c = pagePoint(d, f, d.edges[j].first), e = pagePoint(d, f, d.edges[j].second);
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
    cairo_move_to(cr, c.x, c.y);
    cairo_line_to(cr, e.x, e.y);
    if (const auto at = meetingPoint(a, b, c, e)) {
      cairo_new_sub_path(cr);
      cairo_arc(cr, at->x, at->y, ring, 0, 2 * M_PI);
    }
  }
  cairo_stroke(cr);
  setColour(cr, SHARED_COLOUR);
  for (std::size_t k = 0; k < m.coincident.count(); ++k) {
    const auto group = m.coincident[k];
    if (group.empty() || !drawable(d, group.front())) continue;
    const PagePoint p = pagePoint(d, f, group.front());
    cairo_new_sub_path(cr);
    cairo_arc(cr, p.x, p.y, ring * 1.3, 0, 2 * M_PI);
  }
  cairo_stroke(cr);
}

void drawLabels(cairo_t* cr, const Drawing& d, const PageFrame& f) {
  const double r = f.nodeRadius;
  setColour(cr, LABEL_COLOUR);
  cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, std::max(7.0, 2.5 * r));
  for (unsigned int n = 0; n < d.positions.size() && n < d.labels.size(); ++n) {
    if (!drawable(d, n) || d.labels[n].empty()) continue;
    // Beside the dot, up and to the right unless that leaves the page.
    cairo_text_extents_t extents;
    cairo_text_extents(cr, d.labels[n].c_str(), &extents);
    const PagePoint p = pagePoint(d, f, n);
    double x = p.x + 1.5 * r, y = p.y - 1.5 * r;
    if (x + extents.x_advance > f.width) x = p.x - 1.5 * r - extents.x_advance;
    if (y + extents.y_bearing < 0) y = p.y + 1.5 * r - extents.y_bearing;
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, d.labels[n].c_str());
  }
}

struct ContextDeleter {
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
using Context = std::unique_ptr<cairo_t, ContextDeleter>;

// The bulk of the page, which threads can share a band of rows each: the
// background, the faces, the edges and the nodes; only the nodes when the
// edges are painted already, as ink.
void drawBody(cairo_t* cr, const Drawing& d, const PageFrame& f, bool inked, const Rows& rows) {
  if (!inked) {
    setColour(cr, BACKGROUND);
    cairo_paint(cr);
    if (d.faces.count() > 0) drawFaces(cr, d, f, rows);
    drawEdges(cr, d, f, rows);
  }
  if (d.dots) drawNodes(cr, d, f, false, rows);
}

// From this many edges on, thin ones are painted as their ink per pixel
// rather than stroked by cairo, which takes microseconds each; fewer keep
// cairo's round caps and exact coverage.
constexpr std::size_t INKED_EDGES = 8192;
constexpr double INKED_WIDTH = 1.5;

bool inkedEdges(const Drawing& d, const PageFrame& f) {
  return d.faces.count() == 0 && d.edges.size() >= INKED_EDGES && edgeWidth(f) <= INKED_WIDTH;
}

// What lies over the body: the fixed border, the report's marks, labels and
// legends.
void drawOverlay(cairo_t* cr, const Drawing& d, const PageFrame& f, const PictureOptions& o,
                 bool density) {
  if (density && d.dots) drawNodes(cr, d, f, true, Rows{});
  if (d.marks.borders.count() > 0) drawBorders(cr, d, f);
  if (!d.marks.empty()) drawMarks(cr, d, f);
  if (o.labels && !density) drawLabels(cr, d, f);
  if (d.faces.count() > 0) drawFaceLegend(cr, d);
  if (d.dots) drawLegend(cr, d, density);
}

// Fewer edges or faces a thread would spend more on starting it than on
// them.
constexpr std::size_t ELEMENTS_PER_BAND = 2048;
constexpr int ROWS_PER_BAND = 16;

// The body painted in bands of rows, one thread each, every thread on a
// surface of its own over its rows of image's pixels.
void drawBodyInBands(cairo_surface_t* image, const Drawing& d, const PageFrame& f,
                     const PictureOptions& o, bool inked) {
  cairo_surface_flush(image);
  const int width = cairo_image_surface_get_width(image);
  const int height = cairo_image_surface_get_height(image);
  const int stride = cairo_image_surface_get_stride(image);
  unsigned char* data = cairo_image_surface_get_data(image);
  const std::size_t elements = d.edges.size() + d.faces.count() + d.positions.size();
  const int most = o.threads > 0 ? int(o.threads) : omp_get_max_threads();
  const int bands = std::clamp(int(elements / ELEMENTS_PER_BAND), 1,
                               std::max(1, std::min(most, height / ROWS_PER_BAND)));
  // A dot or a round cap reaches this far beyond its centre.
  const double reach = 1.4 * f.nodeRadius + edgeWidth(f) + 1;
  std::vector<cairo_status_t> status(std::size_t(bands), CAIRO_STATUS_SUCCESS);
#pragma omp parallel for schedule(static, 1) num_threads(bands)
  for (int b = 0; b < bands; ++b) {
    const int top = height * b / bands, bottom = height * (b + 1) / bands;
    Surface rows(cairo_image_surface_create_for_data(
        data + std::ptrdiff_t(top) * stride, CAIRO_FORMAT_RGB24, width, bottom - top, stride));
    Context cr(cairo_create(rows.get()));
    cairo_translate(cr.get(), 0, -top);
    drawBody(cr.get(), d, f, inked, Rows{top - reach, bottom + reach});
    status[std::size_t(b)] = cairo_status(cr.get());
  }
  for (const cairo_status_t s : status)
    checkCairo(s, "cannot draw the picture");
  cairo_surface_mark_dirty(image);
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
  // The legend has a band of its own above the top margin, within the page.
  const double band = hasLegend(d) ? LEGEND_BAND : 0;
  if (extent > 0) {
    const double room = std::max(o.size - 2 * o.margin, 1.0);
    f.scale = std::min(room / extent, h > 0 ? std::max(room - band, 1.0) / h : HUGE_VAL);
    f.width = w * f.scale + 2 * o.margin;
    f.height = h * f.scale + 2 * o.margin + band;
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

bool drawnAsDensity(const Drawing& d, const PageFrame& f) {
  return d.faces.count() == 0 &&
         double(d.positions.size()) * DENSITY_PIXELS_PER_NODE > f.width * f.height;
}

void draw(cairo_t* cr, const Drawing& d, const PictureOptions& o) {
  const PageFrame f = pageFrame(d, o);
  const bool density = drawnAsDensity(d, f);
  if (density) {
    const Surface image = densitySurface(d, f, pagePixels(f.width), pagePixels(f.height), o);
    cairo_set_source_surface(cr, image.get(), 0, 0);
    cairo_paint(cr);
  } else {
    drawBody(cr, d, f, false, Rows{});
  }
  drawOverlay(cr, d, f, o, density);
}

void writePicture(std::ostream& out, const Drawing& d, PictureFormat format,
                  const PictureOptions& o, std::vector<std::string>* warnings) {
  if (format == PictureFormat::SVG) {
    const std::vector<std::string> lines = writeSvg(out, d, o);
    if (warnings != nullptr) warnings->insert(warnings->end(), lines.begin(), lines.end());
    return;
  }
  const PageFrame f = pageFrame(d, o);
  const bool density = drawnAsDensity(d, f);
  const int width = pagePixels(f.width), height = pagePixels(f.height);
  Surface image = density ? densitySurface(d, f, width, height, o)
                          : Surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
  checkCairo(cairo_surface_status(image.get()), "cannot create the picture");
  if (!density) {
    const bool inked = inkedEdges(d, f);
    if (inked)
      paintInk(image.get(), inkOf(d, f, width, height, o, 0), edgeWidth(f), EDGE_COLOUR, BACKGROUND,
               o.threads);
    drawBodyInBands(image.get(), d, f, o, inked);
  }
  {
    Context cr(cairo_create(image.get()));
    drawOverlay(cr.get(), d, f, o, density);
    checkCairo(cairo_status(cr.get()), "cannot draw the picture");
  }
  const std::string bytes = pngFile(image.get(), o.threads);
  out.write(bytes.data(), std::streamsize(bytes.size()));
  if (!out) throw std::runtime_error("cannot write the PNG picture");
}

} // namespace vmr::io
