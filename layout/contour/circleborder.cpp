#include "tutte/contour/circleborder.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <numbers>

#include <velmor/RowPacking.h>

#include "tutte/contour/components.h"
#include "tutte/flat/denseindex.h"

namespace vmr::tutte {

namespace {

using Point = Vec2d;

// The bounding box of the finite points added.
struct Box {
  double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;

  void add(double x, double y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    x0 = std::min(x0, x);
    x1 = std::max(x1, x);
    y0 = std::min(y0, y);
    y1 = std::max(y1, y);
  }
  void add(const Box& b) {
    x0 = std::min(x0, b.x0);
    x1 = std::max(x1, b.x1);
    y0 = std::min(y0, b.y0);
    y1 = std::max(y1, b.y1);
  }
  bool empty() const { return x0 > x1; }
  Point centre() const { return empty() ? Point(0, 0) : Point((x0 + x1) / 2, (y0 + y1) / 2); }
  double side() const { return empty() ? 0 : std::max(x1 - x0, y1 - y0); }
};

// The component a walk goes round: its drawing's box and its node count.
struct Part {
  Box box;
  unsigned int nodes = 0;
};

// Each node's part, by its place in nodeVector(): the index of the walk
// around its component, or NO_INDEX; and the nodes alone in their component.
struct Parts {
  std::vector<unsigned int> of;
  std::vector<Part> parts;
  std::vector<node> lone;
};

Parts partsOf(const Graph* graph, const NodePositions& layout,
              const std::vector<ContourOrder>& orders) {
  const std::vector<node>& nodes = graph->nodeVector();
  Components components(graph);
  std::vector<unsigned int> partOfRoot(nodes.size(), NO_INDEX);
  for (unsigned int k = 0; k < orders.size(); ++k)
    partOfRoot[components.rootOf(orders[k].nodes.front())] = k;
  std::vector<unsigned int> size(nodes.size(), 0);
  for (unsigned int i = 0; i < nodes.size(); ++i)
    ++size[components.root(i)];

  Parts p;
  p.of.resize(nodes.size());
  p.parts.resize(orders.size());
  for (unsigned int i = 0; i < nodes.size(); ++i) {
    const unsigned int root = components.root(i);
    const unsigned int k = p.of[i] = partOfRoot[root];
    if (k != NO_INDEX) {
      const Vec2d& q = layout[nodes[i]];
      p.parts[k].box.add(q.x(), q.y());
      ++p.parts[k].nodes;
    } else if (size[root] == 1) {
      p.lone.push_back(nodes[i]);
    }
  }
  return p;
}

// A part's circle is as wide as the longer side of its drawing, or, drawn
// on one point, as a square grid of its nodes a unit apart would be.
double diameterOf(const Part& part) {
  const double side = part.box.side();
  return side > 0 ? side : std::sqrt(double(part.nodes));
}

// Each circle is packed in a square cell a tenth wider than itself, so that
// neighbours keep apart by a twentieth of each one's diameter.
constexpr double CELL = 1.1;

struct Circle {
  Point centre;
  double radius = 0;
};

// The circles and the row of lone nodes, about the centre of the packing
// until centred moves them: the row's first node and the step to the next;
// reach holds every circle and the row.
struct Plan {
  std::vector<Circle> circles;
  Point rowStart;
  double rowStep = 0;
  Box reach;
};

// The row spans the packing's width, a tenth of the smallest circle's
// diameter below it.
Plan planOf(const std::vector<Part>& parts, std::size_t lone) {
  std::vector<double> diameters;
  std::vector<Point> cells;
  for (const Part& part : parts) {
    diameters.push_back(diameterOf(part));
    cells.emplace_back(CELL * diameters.back(), CELL * diameters.back());
  }
  const RowPacking packing = packInRows(cells);
  const Point half = packing.extent / 2.0;
  Plan plan;
  for (std::size_t k = 0; k < parts.size(); ++k) {
    const Circle c{packing.corners[k] + cells[k] / 2.0 - half, diameters[k] / 2};
    plan.circles.push_back(c);
    plan.reach.add(c.centre.x() - c.radius, c.centre.y() - c.radius);
    plan.reach.add(c.centre.x() + c.radius, c.centre.y() + c.radius);
  }
  if (lone > 0) {
    const double gap = (CELL - 1) * *std::min_element(diameters.begin(), diameters.end());
    plan.rowStep = packing.extent.x() / double(lone);
    plan.rowStart = Point(plan.rowStep / 2 - half.x(), -half.y() - gap);
    plan.reach.add(plan.rowStart.x(), plan.rowStart.y());
    plan.reach.add(plan.rowStart.x() + plan.rowStep * double(lone - 1), plan.rowStart.y());
  }
  return plan;
}

// 1, or less when reach about centre would go past the largest float, which
// the sweeps hold.
double fittingScale(const Point& centre, const Box& reach) {
  const double rx = std::max(-reach.x0, reach.x1), ry = std::max(-reach.y0, reach.y1);
  double scale = 1;
  if (rx > 0) scale = std::min(scale, (FLT_MAX - std::abs(centre.x())) / rx);
  if (ry > 0) scale = std::min(scale, (FLT_MAX - std::abs(centre.y())) / ry);
  return scale;
}

// The plan moved to the centre of the parts' drawings.
void centred(Plan& plan, const std::vector<Part>& parts) {
  Box drawing;
  for (const Part& part : parts)
    drawing.add(part.box);
  const Point centre = drawing.centre();
  const double scale = fittingScale(centre, plan.reach);
  for (Circle& c : plan.circles) {
    c.centre = centre + c.centre * scale;
    c.radius *= scale;
  }
  plan.rowStart = centre + plan.rowStart * scale;
  plan.rowStep *= scale;
}

// Every node of a part moved and scaled as its drawing's box onto its
// circle's square; a node at no finite position stays.
void moveParts(const Graph* graph, const Parts& parts, const std::vector<Circle>& circles,
               NodePositions& layout) {
  const std::vector<node>& nodes = graph->nodeVector();
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const unsigned int k = parts.of[i];
    if (k == NO_INDEX) continue;
    Vec2d& p = layout[nodes[i]];
    if (!std::isfinite(p.x()) || !std::isfinite(p.y())) continue;
    const Box& box = parts.parts[k].box;
    const double side = box.side(), scale = side > 0 ? 2 * circles[k].radius / side : 0;
    p = circles[k].centre + (p - box.centre()) * scale;
  }
}

// Counter-clockwise from the bottom.
void placeOnCircle(const ContourOrder& order, const Circle& circle, Spacing spacing,
                   NodePositions& layout) {
  const bool byLength =
      spacing == Spacing::LENGTH && order.length > 0 && std::isfinite(order.length);
  const double whole = byLength ? order.length : double(order.nodes.size());
  for (std::size_t k = 0; k < order.nodes.size(); ++k) {
    const double along = byLength ? order.distance[k] : double(k);
    const double angle = -std::numbers::pi / 2 + 2 * std::numbers::pi * along / whole;
    layout[order.nodes[k]] =
        circle.centre + Point(std::cos(angle), std::sin(angle)) * circle.radius;
  }
}

void placeInRow(const std::vector<node>& lone, const Plan& plan, NodePositions& layout) {
  for (std::size_t i = 0; i < lone.size(); ++i)
    layout[lone[i]] = Point(plan.rowStart.x() + plan.rowStep * double(i), plan.rowStart.y());
}

} // namespace

void placeOnCircles(const Graph* graph, const std::vector<ContourOrder>& orders, Spacing spacing,
                    NodePositions& layout) {
  const Parts parts = partsOf(graph, layout, orders);
  if (parts.parts.empty()) return;
  Plan plan = planOf(parts.parts, parts.lone.size());
  centred(plan, parts.parts);
  moveParts(graph, parts, plan.circles, layout);
  for (std::size_t k = 0; k < orders.size(); ++k)
    placeOnCircle(orders[k], plan.circles[k], spacing, layout);
  placeInRow(parts.lone, plan, layout);
}

} // namespace vmr::tutte
