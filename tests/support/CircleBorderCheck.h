// What a circle border with even spacing promises of a drawing: each
// border the corners of a regular polygon, counter-clockwise from the
// bottom; its component within its circle; the circles apart; every node of
// no bordered component outside them all.
#ifndef VELMOR_TEST_CIRCLEBORDERCHECK_H
#define VELMOR_TEST_CIRCLEBORDERCHECK_H

#include <cmath>
#include <numbers>
#include <string>
#include <unordered_map>
#include <vector>

#include <velmor/Graph.h>
#include <velmor/LayoutProperty.h>

namespace fixtures {

struct BorderCircle {
  double x = 0, y = 0, radius = 0;

  double distanceTo(const vmr::Coord& p) const { return std::hypot(p.x() - x, p.y() - y); }
};

// The circle of a border on a regular polygon: around the mean of its
// corners, through the first.
inline BorderCircle circleOf(const vmr::LayoutProperty& l, const std::vector<vmr::node>& border) {
  BorderCircle c;
  for (const vmr::node n : border) {
    c.x += l.getNodeValue(n).x() / double(border.size());
    c.y += l.getNodeValue(n).y() / double(border.size());
  }
  c.radius = c.distanceTo(l.getNodeValue(border.front()));
  return c;
}

// The index of the border whose component holds each node, by node id; -1
// for a node of no bordered component.
inline std::unordered_map<unsigned int, int>
componentBorders(const vmr::Graph* g, const std::vector<std::vector<vmr::node>>& borders) {
  std::unordered_map<unsigned int, int> of;
  for (const vmr::node n : g->nodeVector())
    of[n.id] = -1;
  for (size_t k = 0; k < borders.size(); ++k) {
    std::vector<vmr::node> reached = {borders[k].front()};
    of[reached.front().id] = int(k);
    while (!reached.empty()) {
      const vmr::node n = reached.back();
      reached.pop_back();
      for (const vmr::edge e : g->incidentEdgeVector(n)) {
        const vmr::node m = g->otherEnd(e, n);
        if (of[m.id] == -1) {
          of[m.id] = int(k);
          reached.push_back(m);
        }
      }
    }
  }
  return of;
}

// What keeps the drawing in l from keeping that promise; empty when it does.
inline std::vector<std::string>
circleBorderFaults(const vmr::Graph* g, const vmr::LayoutProperty& l,
                   const std::vector<std::vector<vmr::node>>& borders) {
  std::vector<std::string> faults;
  std::vector<BorderCircle> circles;
  for (size_t k = 0; k < borders.size(); ++k) {
    const BorderCircle c = circleOf(l, borders[k]);
    circles.push_back(c);
    const double n = double(borders[k].size());
    for (size_t i = 0; i < borders[k].size(); ++i) {
      const double angle = -std::numbers::pi / 2 + 2 * std::numbers::pi * double(i) / n;
      const vmr::Coord p = l.getNodeValue(borders[k][i]);
      if (std::hypot(p.x() - c.x - c.radius * std::cos(angle),
                     p.y() - c.y - c.radius * std::sin(angle)) > 1e-5 * c.radius)
        faults.push_back("border " + std::to_string(k) + ": node " + std::to_string(i) +
                         " is not at its corner");
    }
    for (size_t j = 0; j < k; ++j)
      if (std::hypot(c.x - circles[j].x, c.y - circles[j].y) <= c.radius + circles[j].radius)
        faults.push_back("the circles of borders " + std::to_string(j) + " and " +
                         std::to_string(k) + " overlap");
  }
  for (const auto& [id, k] : componentBorders(g, borders)) {
    const vmr::Coord p = l.getNodeValue(vmr::node(id));
    if (k >= 0 && circles[size_t(k)].distanceTo(p) > circles[size_t(k)].radius * (1 + 1e-6))
      faults.push_back("node " + std::to_string(id) + " is outside its circle");
    for (size_t j = 0; k < 0 && j < circles.size(); ++j)
      if (circles[j].distanceTo(p) <= circles[j].radius)
        faults.push_back("node " + std::to_string(id) + " is inside the circle of border " +
                         std::to_string(j));
  }
  return faults;
}

} // namespace fixtures

#endif
