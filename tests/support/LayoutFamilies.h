// The graph families that users bring, as the layout contract runs them:
// each a drawing with the outer contour of every component and, where it
// matters, its weights, its edge orders and whether its barycentric drawing
// is a plane one.
#ifndef VELMOR_TEST_LAYOUTFAMILIES_H
#define VELMOR_TEST_LAYOUTFAMILIES_H

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <velmor/Graph.h>
#include <velmor/SizeProperty.h>

#include "LayoutFixtures.h"
#include "generators.h"

namespace fixtures {

// A drawing being put together, with the nodes of the outer contour of
// each of its components.
struct Sketch {
  std::vector<vmr::Coord> positions;
  std::vector<std::pair<int, int>> edges;
  std::vector<int> contour;
  // The edges around every node in clockwise order, still planar.
  bool clockwise = false;

  int add(vmr::Coord p) {
    positions.push_back(p);
    return int(positions.size()) - 1;
  }
  // A convex rim through the given points, counter-clockwise, every one on
  // the contour, and a hub joined to each; the hub's index.
  int wheel(const std::vector<int>& rim, vmr::Coord hub) {
    const int h = add(hub);
    for (size_t i = 0; i < rim.size(); ++i) {
      edges.emplace_back(rim[i], rim[(i + 1) % rim.size()]);
      edges.emplace_back(rim[i], h);
    }
    contour.insert(contour.end(), rim.begin(), rim.end());
    return h;
  }
  // A wheel whose rim is the square of the given side from corner up and to
  // the right.
  int square(vmr::Coord corner, float side, vmr::Coord hub) {
    return wheel({add(corner), add(corner + vmr::Coord(side, 0, 0)),
                  add(corner + vmr::Coord(side, side, 0)), add(corner + vmr::Coord(0, side, 0))},
                 hub);
  }
  // A wheel with k rim nodes on a circle, the first at angle turn.
  int wheel(vmr::Coord centre, float radius, int k, double turn = 0.3) {
    std::vector<int> rim;
    for (int i = 0; i < k; ++i) {
      const double a = turn + 2 * M_PI * i / k;
      rim.push_back(add(centre + vmr::Coord(radius * std::cos(a), radius * std::sin(a), 0)));
    }
    return wheel(rim, centre + vmr::Coord(radius / 3, radius / 5, 1));
  }
  // The generated drawing, each coordinate times scale, moved by offset, its
  // outer face the contour.
  void planar(const graphgen::PlanarDrawing& g, float scale = 1, vmr::Coord offset = {}) {
    const int first = int(positions.size());
    for (const graphgen::Point& q : g.positions)
      add(offset + vmr::Coord(float(q.x) * scale, float(q.y) * scale, 0));
    for (const auto& [a, b] : g.edges)
      edges.emplace_back(first + int(a), first + int(b));
    for (const unsigned int n : g.outerFace)
      contour.push_back(first + int(n));
  }
  // The fixture's drawing, the first k nodes its contour.
  void drawing(const Drawing& d, int k) {
    const int first = int(positions.size());
    for (const vmr::node n : d.nodes)
      add(d.layout->getNodeValue(n));
    for (const vmr::edge e : d.graph->edgeVector())
      edges.emplace_back(first + int(d.graph->source(e).id), first + int(d.graph->target(e).id));
    for (int i = 0; i < k; ++i)
      contour.push_back(first + i);
  }
  // The rim node of lowest y among the first k.
  int lowest(int k) const {
    return int(
        std::min_element(positions.begin(), positions.begin() + k,
                         [](const vmr::Coord& a, const vmr::Coord& b) { return a.y() < b.y(); }) -
        positions.begin());
  }
};

struct Family {
  std::string name;
  std::function<Sketch()> sketch;
  // Its barycentric drawing with the contour fixed is a plane drawing.
  bool plane = true;
  // (edge index, weight) for the edges that do not weigh (1, 1, 0).
  std::vector<std::pair<int, vmr::Size>> weights = {};
};

inline void PrintTo(const Family& f, std::ostream* os) {
  *os << f.name;
}

// Every edge weighs (1, 1, 0) but those of (edge index, weight).
inline void setWeights(const Drawing& d, const std::vector<std::pair<int, vmr::Size>>& weights) {
  vmr::SizeProperty* w = d.graph->getProperty<vmr::SizeProperty>("weights");
  w->setAllEdgeValue(vmr::Size(1, 1, 0));
  for (const auto& [e, value] : weights)
    w->setEdgeValue(d.graph->edgeVector()[size_t(e)], value);
}

inline const std::vector<Family>& families() {
  static const std::vector<Family> all = {
      {"Empty", [] { return Sketch(); }},
      {"OneNode",
       [] {
         Sketch s;
         s.add(vmr::Coord(3, 4, 5));
         return s;
       }},
      {"OneEdge",
       [] {
         Sketch s;
         s.edges.emplace_back(s.add(vmr::Coord(0, 0, 1)), s.add(vmr::Coord(3, 1, 0)));
         s.contour = {0, 1};
         return s;
       }},
      {"Path",
       [] {
         Sketch s;
         for (int i = 0; i < 5; ++i) {
           s.add(vmr::Coord(float(i), float(i % 2), 0));
           if (i > 0) s.edges.emplace_back(i - 1, i);
           s.contour.push_back(i);
         }
         return s;
       }},
      {"Cycle",
       [] {
         Sketch s;
         for (int i = 0; i < 7; ++i) {
           s.add(vmr::Coord(5 * float(std::cos(2 * M_PI * i / 7)),
                            5 * float(std::sin(2 * M_PI * i / 7)), float(i + 1)));
           s.edges.emplace_back(i, (i + 1) % 7);
           s.contour.push_back(i);
         }
         return s;
       }},
      {"Wheel",
       [] {
         Sketch s;
         s.wheel(vmr::Coord(0, 0, 0), 10, 8);
         return s;
       }},
      {"TriangulatedGrid",
       [] {
         Sketch s;
         s.planar(graphgen::triangulatedGrid(8, 0.19, 7));
         return s;
       }},
      {"Delaunay",
       [] {
         Sketch s;
         s.planar(graphgen::randomTriangulation(80, 3));
         return s;
       }},
      // Numbered at random, as a file may number a mesh: too scattered for
      // multigrid's ranks to take the rows in their order.
      {"ShuffledDelaunay",
       [] {
         Sketch s;
         s.planar(graphgen::shuffled(graphgen::randomTriangulation(600, 5), 5));
         return s;
       }},
      // Faces of four sides, not triangles only.
      {"RingedPyramid",
       [] {
         Sketch s;
         s.drawing(ringedPyramid(6, 12, 7), 12);
         return s;
       }},
      {"ClockwiseOrders",
       [] {
         Sketch s;
         s.wheel(vmr::Coord(0, 0, 0), 10, 8);
         s.clockwise = true;
         return s;
       }},
      // And a node without edges below both.
      {"TwoComponents",
       [] {
         Sketch s;
         s.wheel(vmr::Coord(0, 0, 0), 10, 6);
         s.wheel(vmr::Coord(40, 5, 0), 10, 5);
         s.add(vmr::Coord(20, -30, 0));
         return s;
       }},
      // A wheel inside the face (0, 0), (100, 0), hub of a square wheel.
      {"ComponentInAFace",
       [] {
         Sketch s;
         s.square(vmr::Coord(0, 0, 0), 100, vmr::Coord(40, 60, 0));
         s.wheel(vmr::Coord(50, 20, 0), 5, 6);
         return s;
       }},
      // The same, and a grid beside them, of three sizes, with depth.
      {"ThreeComponents",
       [] {
         Sketch s;
         s.square(vmr::Coord(0, 0, 0), 100, vmr::Coord(40, 60, 0));
         s.wheel(vmr::Coord(50, 20, 0), 5, 6);
         s.planar(graphgen::triangulatedGrid(6, 0.19, 2), 4, vmr::Coord(120, 10, 3));
         return s;
       }},
      {"Star",
       [] {
         Sketch s;
         const int hub = s.add(vmr::Coord(0, 0, 0));
         for (int i = 0; i < 9; ++i) {
           const double a = 0.2 + 2 * M_PI * i / 9;
           s.edges.emplace_back(
               hub, s.add(vmr::Coord(float(4 * std::cos(a)), float(4 * std::sin(a)), 0)));
           s.contour.push_back(i + 1);
         }
         s.contour.push_back(hub);
         return s;
       }},
      // Two wheels whose rims share their lowest node.
      {"BowTie",
       [] {
         Sketch s;
         const int shared = s.add(vmr::Coord(0, 0, 0));
         s.wheel({shared, s.add(vmr::Coord(-2, 4, 0)), s.add(vmr::Coord(-6, 5, 0)),
                  s.add(vmr::Coord(-5, 1, 0))},
                 vmr::Coord(-4, 4, 0));
         s.wheel({shared, s.add(vmr::Coord(5, 1, 0)), s.add(vmr::Coord(6, 5, 0)),
                  s.add(vmr::Coord(2, 4, 0))},
                 vmr::Coord(4, 1.5f, 0));
         return s;
       }},
      // And one at the hub.
      {"LoopsOnTheContour",
       [] {
         Sketch s;
         const int hub = s.wheel(vmr::Coord(0, 0, 0), 10, 7);
         const int low = s.lowest(7);
         s.edges.emplace_back(low, low);
         s.edges.emplace_back((low + 3) % 7, (low + 3) % 7);
         s.edges.emplace_back(hub, hub);
         return s;
       }},
      {"ParallelEdgeOnTheContour",
       [] {
         Sketch s;
         s.wheel(vmr::Coord(0, 0, 0), 10, 7);
         const int low = s.lowest(7);
         s.edges.emplace_back(low, (low + 1) % 7);
         s.edges.emplace_back((low + 6) % 7, low);
         return s;
       }},
      {"SquareWithADoubledSide",
       [] {
         Sketch s;
         s.square(vmr::Coord(0, 0, 0), 4, vmr::Coord(1.5f, 1, 0));
         s.edges.emplace_back(1, 0);
         return s;
       }},
      {"GridWithADoubledEdge",
       [] {
         Sketch s;
         s.planar(graphgen::triangulatedGrid(10, 0.19, 3));
         s.edges.emplace_back(0, 1);
         return s;
       }},
      // Half of the copies the other way round.
      {"EveryEdgeDoubled",
       [] {
         Sketch s;
         s.planar(graphgen::triangulatedGrid(6, 0.19, 5));
         const std::vector<std::pair<int, int>> once = s.edges;
         for (size_t i = 0; i < once.size(); ++i)
           s.edges.emplace_back(i % 2 == 0 ? once[i] : std::pair(once[i].second, once[i].first));
         return s;
       }},
      {"NegativeAndZeroWeights",
       [] {
         Sketch s;
         s.planar(graphgen::triangulatedGrid(6, 0.19, 9));
         return s;
       },
       false,
       {{0, vmr::Size(0, 1, 0)},
        {5, vmr::Size(0, 0, 0)},
        {20, vmr::Size(-0.5f, 1, 0)},
        {31, vmr::Size(1, -0.25f, 0)},
        {40, vmr::Size(-1, -1, 0)}}},
      // Rim nodes 4.2e38 apart, more than a float holds, and a hub off to
      // the lower right, in the direction the contour's walk would take
      // were the rim's directions lost to an overflow.
      {"CoordinatesAtTheFloatLimit",
       [] {
         Sketch s;
         const int hub = s.wheel(vmr::Coord(0, 0, 0), 3e38f, 4, -M_PI / 2);
         s.positions[size_t(hub)] = vmr::Coord(1e38f, -1e38f, 0);
         return s;
       }},
      // Corners 6e38 apart in x and in y; the hub's barycentre overflows
      // on the way in single precision.
      {"SquareAtTheFloatLimit",
       [] {
         Sketch s;
         const float big = 3e38f;
         s.wheel({s.add(vmr::Coord(-big, -big, 0)), s.add(vmr::Coord(big, -big, 0)),
                  s.add(vmr::Coord(big, big, 0)), s.add(vmr::Coord(-big, big, 0))},
                 vmr::Coord(1e37f, 0, 0));
         return s;
       },
       false},
  };
  return all;
}

// The family's drawing, with its weights.
inline Drawing draw(const Family& f, std::vector<int>* contour = nullptr) {
  const Sketch s = f.sketch();
  Drawing d = makeDrawing(s.positions, s.edges);
  if (s.clockwise)
    for (const vmr::node n : d.nodes) {
      std::vector<vmr::edge> order = d.graph->incidentEdgeVector(n);
      std::reverse(order.begin(), order.end());
      d.graph->setEdgeOrder(n, order);
    }
  if (!f.weights.empty()) setWeights(d, f.weights);
  if (contour != nullptr) {
    *contour = s.contour;
    std::sort(contour->begin(), contour->end());
    contour->erase(std::unique(contour->begin(), contour->end()), contour->end());
  }
  return d;
}

} // namespace fixtures

#endif
