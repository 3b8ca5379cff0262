// Drawings of graph families for the layout suites, the exact barycentric
// solution they should converge to, and a plane-drawing check.
#ifndef VELMOR_TEST_LAYOUTFIXTURES_H
#define VELMOR_TEST_LAYOUTFIXTURES_H

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <Eigen/Sparse>
#include <Eigen/SparseLU>

#include <velmor/BooleanProperty.h>
#include <velmor/ForEach.h>
#include <velmor/Graph.h>
#include <velmor/LayoutProperty.h>
#include <velmor/SizeProperty.h>

#include "Crossings.h"
#include "generators.h"

namespace fixtures {

struct Drawing {
  std::unique_ptr<vmr::Graph> graph;
  std::vector<vmr::node> nodes;
  vmr::LayoutProperty* layout = nullptr;
};

// A graph with its drawing in "viewLayout" and its edge orders set
// counter-clockwise from that drawing.
inline Drawing makeDrawing(const std::vector<vmr::Coord>& positions,
                           const std::vector<std::pair<int, int>>& edges) {
  Drawing d;
  d.graph.reset(vmr::newGraph());
  d.layout = d.graph->getProperty<vmr::LayoutProperty>("viewLayout");
  for (const vmr::Coord& p : positions) {
    d.nodes.push_back(d.graph->addNode());
    d.layout->setNodeValue(d.nodes.back(), p);
  }
  for (const auto& [a, b] : edges)
    d.graph->addEdge(d.nodes[a], d.nodes[b]);
  d.layout->computeEmbedding(d.graph.get());
  return d;
}

// The positions of d's nodes in l, in the order of d.nodes.
inline std::vector<vmr::Coord> positionsIn(const Drawing& d, const vmr::LayoutProperty& l) {
  std::vector<vmr::Coord> p;
  for (const vmr::node n : d.nodes)
    p.push_back(l.getNodeValue(n));
  return p;
}

// The largest of the drawing's width and height.
inline double extentOf(const std::vector<vmr::Coord>& positions) {
  double minX = INFINITY, maxX = -INFINITY, minY = INFINITY, maxY = -INFINITY;
  for (const vmr::Coord& p : positions) {
    minX = std::min(minX, double(p.x())), maxX = std::max(maxX, double(p.x()));
    minY = std::min(minY, double(p.y())), maxY = std::max(maxY, double(p.y()));
  }
  return std::max(maxX - minX, maxY - minY);
}

// A rim of k nodes on the unit circle scaled by radius, and a hub (node k)
// placed off-centre at hub.
inline Drawing wheel(int k, float radius, vmr::Coord hub) {
  std::vector<vmr::Coord> p;
  std::vector<std::pair<int, int>> e;
  for (int i = 0; i < k; ++i) {
    const double a = 2 * M_PI * i / k;
    p.emplace_back(radius * std::cos(a), radius * std::sin(a), 0);
    e.emplace_back(i, (i + 1) % k);
    e.emplace_back(i, k);
  }
  p.push_back(hub);
  return makeDrawing(p, e);
}

// A fixed square A(0, 0) B(4, 0) C(4, 4) D(0, 4) with u (node 4, at u) joined
// to A and D, v (node 5, at v) to B and C, and the edge u -> v, the last
// edge, weighted weight; every other edge (1, 1, 0). At rest u lies at
// x = 2 and v at x = 10/3 for the weight (3, 1, 0), at 1 and 3 for (1, 1, 0).
inline Drawing squareWithWeightedRung(const vmr::Size& weight, vmr::Coord u, vmr::Coord v) {
  Drawing d = makeDrawing({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}, u, v},
                          {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 4}, {3, 4}, {1, 5}, {2, 5}, {4, 5}});
  vmr::SizeProperty* weights = d.graph->getProperty<vmr::SizeProperty>("weights");
  weights->setAllEdgeValue(vmr::Size(1, 1, 0));
  weights->setEdgeValue(d.graph->edgeVector().back(), weight);
  return d;
}

// An n x n grid of unit squares, each cut by one diagonal, with interior
// points moved at random (the drawing stays planar): triconnected, its outer
// face the square's boundary.
inline Drawing triangulatedGrid(int n, unsigned int seed) {
  const graphgen::PlanarDrawing grid = graphgen::triangulatedGrid(unsigned(n), 0.19, seed);
  std::vector<vmr::Coord> p;
  for (const graphgen::Point& q : grid.positions)
    p.emplace_back(q.x, q.y, 0);
  std::vector<std::pair<int, int>> e(grid.edges.begin(), grid.edges.end());
  return makeDrawing(p, e);
}

// The graph of a stack of prisms closed by a pyramid: rings of m nodes, each
// ring joined to the next by spokes, the innermost ring to an apex. A
// polyhedron's graph, so triconnected and planar; drawn as concentric
// circles with the rings turned at random, the outermost ring outside.
inline Drawing ringedPyramid(int rings, int m, unsigned int seed) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> turn(-0.3, 0.3);
  std::vector<vmr::Coord> p;
  std::vector<std::pair<int, int>> e;
  for (int r = 0; r < rings; ++r) {
    const double radius = 10.0 * (rings - r), offset = r == 0 ? 0 : turn(rng) * M_PI / m;
    for (int i = 0; i < m; ++i) {
      const double a = 2 * M_PI * i / m + offset;
      p.emplace_back(radius * std::cos(a), radius * std::sin(a), 0);
      e.emplace_back(r * m + i, r * m + (i + 1) % m);
      if (r > 0) e.emplace_back((r - 1) * m + i, r * m + i);
    }
  }
  p.emplace_back(0.5, -0.25, 0);
  for (int i = 0; i < m; ++i)
    e.emplace_back((rings - 1) * m + i, rings * m);
  return makeDrawing(p, e);
}

// The fixed point of the relaxation, solved directly: every free node at the
// weighted barycentre of its neighbours, weights read from "weights" as the
// layout reads them (1 when the graph has none), fixed nodes where they are.
inline std::vector<vmr::Coord> exactBarycentres(const Drawing& d,
                                                const vmr::BooleanProperty* fixed) {
  vmr::Graph* g = d.graph.get();
  vmr::SizeProperty* w =
      g->hasProperty("weights") ? g->getProperty<vmr::SizeProperty>("weights") : nullptr;
  const int n = int(d.nodes.size());
  std::unordered_map<unsigned int, int> dense;
  for (int i = 0; i < n; ++i)
    dense[d.nodes[i].id] = i;
  std::vector<Eigen::Triplet<double>> entries;
  Eigen::VectorXd bx = Eigen::VectorXd::Zero(n), by = Eigen::VectorXd::Zero(n);
  for (int i = 0; i < n; ++i) {
    const vmr::node v = d.nodes[i];
    if (fixed->getNodeValue(v) || g->degree(v) == 0) {
      entries.emplace_back(i, i, 1.0);
      bx[i] = d.layout->getNodeValue(v).x();
      by[i] = d.layout->getNodeValue(v).y();
      continue;
    }
    // Each row divided by its sum, p_i - sum_j (w_ij / s_i) p_j = 0, so that
    // weights of any magnitude give entries of at most about 1.
    std::vector<std::pair<int, double>> row;
    double sum = 0;
    vmr::edge e;
    forEach (e, g->incidentEdges(v)) {
      const vmr::Size s = w ? w->getEdgeValue(e) : vmr::Size(1, 1, 0);
      const double weight = g->sourceOf(e) == v ? s.width() : s.height();
      sum += weight;
      row.emplace_back(dense.at(g->otherEnd(e, v).id), -weight);
    }
    row.emplace_back(i, sum);
    for (const auto& [column, value] : row)
      entries.emplace_back(i, column, sum != 0 ? value / sum : value);
  }
  Eigen::SparseMatrix<double> a(n, n);
  a.setFromTriplets(entries.begin(), entries.end());
  Eigen::SparseLU<Eigen::SparseMatrix<double>> solver(a);
  const Eigen::VectorXd x = solver.solve(bx), y = solver.solve(by);
  std::vector<vmr::Coord> out;
  for (int i = 0; i < n; ++i)
    out.emplace_back(x[i], y[i], 0);
  return out;
}

// What keeps the drawing in l from being a plane drawing (edges that cross
// or overlap, nodes on one spot); empty when it is one.
inline std::vector<std::string> planeDrawingFaults(const vmr::Graph* g,
                                                   const vmr::LayoutProperty* l) {
  std::unordered_map<unsigned int, unsigned int> dense;
  std::vector<vmr::Vec2f> positions;
  for (const vmr::node n : g->nodeVector()) {
    dense[n.id] = unsigned(positions.size());
    positions.emplace_back(l->getNodeValue(n).x(), l->getNodeValue(n).y());
  }
  std::vector<std::pair<unsigned int, unsigned int>> edges;
  for (const vmr::edge e : g->edgeVector())
    edges.emplace_back(dense.at(g->source(e).id), dense.at(g->target(e).id));
  return vmr::test::planeDrawingFaults(positions, edges);
}

} // namespace fixtures

#endif
