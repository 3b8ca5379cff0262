// What the PNG and the SVG share beyond the page: the colours of nodes and
// marks, where a crossing lies, and the entries of the legend, so that both
// pictures name the same things in the same words.
#ifndef VELMOR_IO_PICTURELEGEND_H
#define VELMOR_IO_PICTURELEGEND_H

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "Picture.h"

namespace vmr::io {

using Rgb = std::array<double, 3>;

constexpr Rgb EDGE_COLOUR{0.55, 0.57, 0.62};
constexpr Rgb FREE_COLOUR{0.12, 0.29, 0.56};
constexpr Rgb FIXED_COLOUR{0.85, 0.27, 0.08};
constexpr Rgb LABEL_COLOUR{0.1, 0.1, 0.1};
// Red for crossings, as for a mesh's marked faces; purple for shared spots,
// which no other part of a picture uses.
constexpr Rgb CROSSING_COLOUR{0.85, 0.07, 0.07};
constexpr Rgb SHARED_COLOUR{0.55, 0.1, 0.75};

// The legend lies in the top margin on a band of the page's colour this
// opaque, over whatever of the drawing reaches there.
constexpr double LEGEND_VEIL = 0.8;

// The height the legend takes above the drawing's top margin.
constexpr double LEGEND_BAND = 12;

// Whether the page has a legend: a drawing's nodes, or a mesh's values or
// marked faces.
inline bool hasLegend(const Drawing& d) {
  return d.dots || !d.faces.values.empty() ||
         std::find(d.faces.marked.begin(), d.faces.marked.end(), true) != d.faces.marked.end();
}

// The legend's entries, left to right.
enum class Swatch { FIXED_NODE, FREE_NODE, DENSITY, CROSSING, SHARED, BORDER };

struct LegendEntry {
  Swatch swatch;
  std::string words;
};

inline bool anyFixed(const Drawing& d) {
  return std::find(d.fixed.begin(), d.fixed.end(), true) != d.fixed.end();
}

inline bool anyFree(const Drawing& d) {
  return d.fixed.size() < d.positions.size() ||
         std::find(d.fixed.begin(), d.fixed.end(), false) != d.fixed.end();
}

// What the picture shows, in the order the legend names it: the nodes, or
// the density that stands for them, then each kind of mark there is.
inline std::vector<LegendEntry> legendEntries(const Drawing& d, bool density) {
  std::vector<LegendEntry> entries;
  if (anyFixed(d)) entries.push_back({Swatch::FIXED_NODE, "fixed"});
  if (density)
    entries.push_back({Swatch::DENSITY, "edges per pixel, log scale"});
  else if (anyFree(d))
    entries.push_back({Swatch::FREE_NODE, "free"});
  const DrawingMarks& m = d.marks;
  if (!m.crossings.empty())
    entries.push_back({Swatch::CROSSING,
                       m.crossingsComplete ? "crossing edges" : "crossing edges (some of them)"});
  if (m.coincident.count() > 0) entries.push_back({Swatch::SHARED, "nodes sharing a position"});
  if (m.borders.count() > 0) entries.push_back({Swatch::BORDER, "fixed border"});
  return entries;
}

// Marks stand out from the edges, and stay thin on a page of big dots.
inline double markLineWidth(const PageFrame& f) {
  return std::max(2.0, f.nodeRadius / 2);
}
inline double markRingRadius(const PageFrame& f) {
  return std::max(4.0, 2.5 * f.nodeRadius);
}

struct PagePoint {
  double x, y;
};

// Where segments ab and cd meet, or the middle of their overlap when they
// lie along one line; none when they do not meet.
inline std::optional<PagePoint> meetingPoint(PagePoint a, PagePoint b, PagePoint c, PagePoint d) {
  const double rx = b.x - a.x, ry = b.y - a.y, sx = d.x - c.x, sy = d.y - c.y;
  const double denominator = rx * sy - ry * sx;
  const double qx = c.x - a.x, qy = c.y - a.y;
  if (denominator != 0) {
    const double t = (qx * sy - qy * sx) / denominator, u = (qx * ry - qy * rx) / denominator;
    if (t < 0 || t > 1 || u < 0 || u > 1) return std::nullopt;
    return PagePoint{a.x + t * rx, a.y + t * ry};
  }
  const double length = rx * rx + ry * ry;
  if (length == 0 || qx * ry - qy * rx != 0) return std::nullopt;
  const auto along = [&](PagePoint p) { return ((p.x - a.x) * rx + (p.y - a.y) * ry) / length; };
  const double from = std::max(0.0, std::min(along(c), along(d)));
  const double to = std::min(1.0, std::max(along(c), along(d)));
  if (from > to) return std::nullopt;
  const double t = (from + to) / 2;
  return PagePoint{a.x + t * rx, a.y + t * ry};
}

} // namespace vmr::io

#endif
