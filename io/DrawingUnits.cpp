#include "DrawingUnits.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <set>
#include <utility>

#include "DotValues.h"

namespace vmr::io {
namespace {

// The size of a cell that every node fits in, with room to spare around it.
struct Cell {
  double width = 1, height = 1;
};

// The widest and the tallest DOT node with the gap beside it, so that two
// nodes a cell apart along some axis cannot meet.
Cell dotCell(const GraphDocument& document) {
  double width = dotNodeWidth, height = dotNodeHeight;
  for (const DocumentNode& n : document.nodes) {
    width = std::max(width, detail::nodeWidth(n));
    height = std::max(height, detail::nodeHeight(n));
  }
  return {width + dotNodeGap, height + dotNodeGap};
}

// The least distance between two distinct points in cells, taken along the
// axis where they lie farther apart (two cells centred on them then just
// touch); infinity with fewer than two distinct points. A sweep in x over
// the points sorted, holding those within that distance behind it by y.
double closestInCells(const std::vector<Vec2d>& drawing, const Cell& cell) {
  std::vector<std::pair<double, double>> points;
  points.reserve(drawing.size());
  for (const Vec2d& p : drawing)
    if (std::isfinite(p.x()) && std::isfinite(p.y()))
      points.emplace_back(p.x() / cell.width, p.y() / cell.height);
  std::sort(points.begin(), points.end());
  points.erase(std::unique(points.begin(), points.end()), points.end());

  double best = std::numeric_limits<double>::infinity();
  std::set<std::pair<double, double>> near; // (y, x) of the points within best behind
  std::size_t behind = 0;
  for (const auto& [x, y] : points) {
    for (; points[behind].first < x - best; ++behind)
      near.erase({points[behind].second, points[behind].first});
    for (auto at = near.lower_bound({y - best, -std::numeric_limits<double>::infinity()});
         at != near.end() && at->first <= y + best; ++at)
      best = std::min(best, std::max(x - at->second, std::fabs(y - at->first)));
    near.emplace(y, x);
  }
  return best;
}

// Scaled about the origin so that the closest nodes lie a cell apart.
DrawingTransform spacedInCells(const std::vector<Vec2d>& drawing, const Cell& cell) {
  const double closest = closestInCells(drawing, cell);
  DrawingTransform t;
  if (std::isfinite(closest)) t.scale = 1 / closest;
  return t;
}

struct Box {
  double minX = std::numeric_limits<double>::infinity(), minY = minX;
  double maxX = -minX, maxY = -minX;

  void add(double x, double y) {
    minX = std::min(minX, x), maxX = std::max(maxX, x);
    minY = std::min(minY, y), maxY = std::max(maxY, y);
  }
  double width() const { return maxX - minX; }
  double height() const { return maxY - minY; }
  Vec2d centre() const { return Vec2d((minX + maxX) / 2, (minY + maxY) / 2); }
};

// The box of the document's own positions, when every node has one.
std::optional<Box> documentBox(const GraphDocument& document) {
  Box box;
  for (const DocumentNode& n : document.nodes) {
    if (!n.x || !n.y || !std::isfinite(*n.x) || !std::isfinite(*n.y)) return std::nullopt;
    box.add(*n.x, *n.y);
  }
  return box;
}

// The drawing as large as fits in the box, centred in it.
std::optional<DrawingTransform> fittedInto(const Box& box, const std::vector<Vec2d>& drawing) {
  Box drawn;
  for (const Vec2d& p : drawing)
    if (std::isfinite(p.x()) && std::isfinite(p.y())) drawn.add(p.x(), p.y());
  if (!(box.width() > 0 && box.height() > 0) || !(drawn.width() > 0 || drawn.height() > 0))
    return std::nullopt;
  DrawingTransform t;
  t.scale = std::numeric_limits<double>::infinity();
  if (drawn.width() > 0) t.scale = box.width() / drawn.width();
  if (drawn.height() > 0) t.scale = std::min(t.scale, box.height() / drawn.height());
  const Vec2d from = drawn.centre(), to = box.centre();
  t.offset = Vec2d(to.x() - t.scale * from.x(), to.y() - t.scale * from.y());
  return t;
}

} // namespace

DrawingTransform fileUnits(const GraphDocument& document, Format format,
                           const std::vector<Vec2d>& drawing) {
  if (format == Format::DOT) return spacedInCells(drawing, dotCell(document));
  if (const std::optional<Box> box = documentBox(document))
    if (const std::optional<DrawingTransform> fitted = fittedInto(*box, drawing)) return *fitted;
  return spacedInCells(drawing, Cell{});
}

} // namespace vmr::io
