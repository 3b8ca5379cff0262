#include <velmor/drawing/PlanarDrawing.h>

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <utility>

#include <velmor/RowPacking.h>

#include "drawing/HalfEdgeMap.h"
#include "drawing/PlanarCompletion.h"
#include "drawing/PlanarEmbedding.h"
#include "drawing/ShiftDrawing.h"

namespace vmr {

namespace {

using EdgeList = std::vector<std::pair<unsigned int, unsigned int>>;

EdgeList simpleEdges(unsigned int nodeCount, const EdgeList& edges) {
  std::vector<std::pair<unsigned int, unsigned int>> simple;
  simple.reserve(edges.size());
  for (auto [u, v] : edges)
    if (u != v && u < nodeCount && v < nodeCount) simple.emplace_back(std::minmax(u, v));
  std::sort(simple.begin(), simple.end());
  simple.erase(std::unique(simple.begin(), simple.end()), simple.end());
  return simple;
}

// The drawing of a connected graph of simple edges; nullopt when it is not
// planar.
std::optional<std::vector<Vec2f>> drawConnected(unsigned int nodeCount, const EdgeList& edges) {
  if (nodeCount < 3) {
    std::vector<Vec2f> line;
    for (unsigned int n = 0; n < nodeCount; ++n)
      line.emplace_back(float(n), 0.f);
    return line;
  }
  const std::optional<drawing::Rotation> rotation = drawing::planarEmbedding(nodeCount, edges);
  if (!rotation) return std::nullopt;
  drawing::HalfEdgeMap map(nodeCount, edges, *rotation);

  // The drawing's outer face is a triangle around the hub, which sits in
  // the largest face and is left out: that face becomes the outer one, and
  // a barycentric layout then fixes as many nodes as any face offers, rather
  // than perhaps a triangle, which squeezes the inside beyond what floats
  // tell apart.
  const unsigned int hub = drawing::triangulateAroundLargestFace(map);
  const std::vector<drawing::GridPoint> grid = drawing::shiftDrawing(map, map.out[hub]);

  std::vector<Vec2f> positions;
  positions.reserve(nodeCount);
  for (unsigned int v = 0; v < nodeCount; ++v)
    positions.emplace_back(float(grid[v].x), float(grid[v].y));
  return positions;
}

// A connected component: its nodes in increasing order, and its edges
// between their places in that order.
struct Component {
  std::vector<unsigned int> nodes;
  EdgeList edges;
};

// Components numbered in the order of their smallest nodes, found by
// joining the ends of every edge in a union-find forest.
std::vector<Component> componentsOf(unsigned int nodeCount, const EdgeList& edges) {
  std::vector<unsigned int> parent(nodeCount);
  std::iota(parent.begin(), parent.end(), 0U);
  auto root = [&parent](unsigned int v) {
    while (parent[v] != v)
      v = parent[v] = parent[parent[v]];
    return v;
  };
  for (auto [u, v] : edges) {
    const unsigned int a = root(u), b = root(v);
    parent[std::max(a, b)] = std::min(a, b);
  }
  std::vector<unsigned int> of(nodeCount);
  std::vector<Component> components;
  std::vector<unsigned int> place(nodeCount);
  for (unsigned int n = 0; n < nodeCount; ++n) {
    const unsigned int r = root(n);
    if (r == n) {
      of[n] = unsigned(components.size());
      components.emplace_back();
    } else {
      of[n] = of[r];
    }
    place[n] = unsigned(components[of[n]].nodes.size());
    components[of[n]].nodes.push_back(n);
  }
  for (auto [u, v] : edges)
    components[of[u]].edges.emplace_back(place[u], place[v]);
  return components;
}

// Two grid units between components, twice the least distance between the
// nodes of one.
constexpr double MARGIN = 1;

using Size2 = Vector<double, 2>;

struct Bounds {
  Size2 low, high;
};

Bounds boundsOf(const std::vector<Vec2f>& drawing) {
  Bounds b{{drawing[0].x(), drawing[0].y()}, {drawing[0].x(), drawing[0].y()}};
  for (const Vec2f& p : drawing) {
    b.low = Size2(std::min(b.low.x(), double(p.x())), std::min(b.low.y(), double(p.y())));
    b.high = Size2(std::max(b.high.x(), double(p.x())), std::max(b.high.y(), double(p.y())));
  }
  return b;
}

// The components' drawings side by side, in rows by size; the largest keeps
// its drawing's place.
std::vector<Vec2f> packed(unsigned int nodeCount, const std::vector<Component>& components,
                          const std::vector<std::vector<Vec2f>>& drawings) {
  if (components.empty()) return {};
  std::vector<Bounds> bounds;
  std::vector<Size2> cells;
  for (const std::vector<Vec2f>& drawing : drawings) {
    bounds.push_back(boundsOf(drawing));
    cells.push_back(bounds.back().high - bounds.back().low + Size2(2 * MARGIN, 2 * MARGIN));
  }
  const RowPacking packing = packInRows(cells);
  const std::size_t largest = packing.order.front();
  const Size2 shift = bounds[largest].low - packing.corners[largest] - Size2(MARGIN, MARGIN);
  std::vector<Vec2f> positions(nodeCount);
  for (std::size_t k = 0; k < components.size(); ++k) {
    const Size2 move = packing.corners[k] + Size2(MARGIN, MARGIN) - bounds[k].low + shift;
    for (std::size_t i = 0; i < components[k].nodes.size(); ++i)
      positions[components[k].nodes[i]] =
          Vec2f(float(drawings[k][i].x() + move.x()), float(drawings[k][i].y() + move.y()));
  }
  return positions;
}

} // namespace

std::optional<std::vector<Vec2f>>
planarStraightLineDrawing(unsigned int nodeCount,
                          const std::vector<std::pair<unsigned int, unsigned int>>& edges) {
  const std::vector<Component> components = componentsOf(nodeCount, simpleEdges(nodeCount, edges));
  std::vector<std::vector<Vec2f>> drawings;
  for (const Component& c : components) {
    std::optional<std::vector<Vec2f>> drawing = drawConnected(unsigned(c.nodes.size()), c.edges);
    if (!drawing) return std::nullopt;
    drawings.push_back(std::move(*drawing));
  }
  return packed(nodeCount, components, drawings);
}

} // namespace vmr
