// velmor-make-examples FOLDER: writes the example graphs, each with an
// initial drawing, in every format: FOLDER/<name>.gml, .graphml, .dot, .json.
//
// The drawings are deterministic (a fixed seed of a generator whose output
// the C++ standard defines), so running this again reproduces the committed
// files. Every drawing is planar, and the free nodes are placed off their
// barycentres so that a layout has something to do.
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <numbers>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include <velmor/io/GraphDocument.h>
#include <velmor/io/GraphFormats.h>

namespace {

using vmr::io::GraphDocument;

class Jitter {
public:
  explicit Jitter(uint32_t seed) : random(seed) {}
  // Uniform in [-amplitude, amplitude], from the raw 32-bit output alone.
  double operator()(double amplitude) {
    return amplitude * (2.0 * double(random()) / 4294967295.0 - 1.0);
  }

private:
  std::mt19937 random;
};

class Builder {
public:
  unsigned int node(double x, double y) {
    vmr::io::DocumentNode n;
    n.id = std::to_string(doc.nodes.size());
    n.numericId = true;
    n.x = rounded(x);
    n.y = rounded(y);
    doc.nodes.push_back(n);
    return unsigned(doc.nodes.size() - 1);
  }
  vmr::io::DocumentEdge& edge(unsigned int source, unsigned int target) {
    vmr::io::DocumentEdge e;
    e.source = static_cast<std::uint32_t>(source);
    e.target = static_cast<std::uint32_t>(target);
    doc.edges.push_back(e);
    return doc.edges.back();
  }
  GraphDocument document() const { return doc; }

private:
  // Two decimals keep the files readable; adding zero turns -0 into 0.
  static double rounded(double v) { return std::round(v * 100) / 100 + 0.0; }

  GraphDocument doc;
};

double angle(double degrees) {
  return degrees * std::numbers::pi / 180;
}

std::vector<unsigned int> ring(Builder& b, unsigned int count, double cx, double cy, double radius,
                               double firstDegrees = 90) {
  std::vector<unsigned int> nodes;
  for (unsigned int i = 0; i < count; ++i) {
    const double a = angle(firstDegrees + 360.0 * i / count);
    nodes.push_back(b.node(cx + radius * std::cos(a), cy + radius * std::sin(a)));
  }
  for (unsigned int i = 0; i < count; ++i)
    b.edge(nodes[i], nodes[(i + 1) % count]);
  return nodes;
}

// A hub off the centre of a rim of 12.
GraphDocument wheel() {
  Builder b;
  const auto rim = ring(b, 12, 0, 0, 200);
  const unsigned int hub = b.node(70, -45);
  for (const unsigned int r : rim)
    b.edge(hub, r);
  return b.document();
}

// The dodecahedron drawn with one pentagon as the outer face around the rest:
// outer pentagon, a ring of ten, the inner pentagon; the inner nodes pushed
// off their places.
GraphDocument dodecahedron() {
  Builder b;
  Jitter jitter(12);
  const auto outer = ring(b, 5, 0, 0, 300);
  std::vector<unsigned int> middle, inner;
  for (unsigned int i = 0; i < 10; ++i) {
    const double a = angle(90 + 36.0 * i);
    middle.push_back(b.node(190 * std::cos(a) + jitter(15), 190 * std::sin(a) + jitter(15)));
  }
  for (unsigned int i = 0; i < 5; ++i) {
    const double a = angle(90 + 72.0 * i + 36);
    inner.push_back(b.node(80 * std::cos(a) + jitter(15), 80 * std::sin(a) + jitter(15)));
  }
  for (unsigned int i = 0; i < 10; ++i)
    b.edge(middle[i], middle[(i + 1) % 10]);
  for (size_t i = 0; i < 5; ++i) {
    b.edge(outer[i], middle[2 * i]);
    b.edge(middle[2 * i + 1], inner[i]);
    b.edge(inner[i], inner[(i + 1) % 5]);
  }
  return b.document();
}

// Calls link(i, j, k, l) for every edge, from (i, j) to (k, l), of a side
// by side grid whose squares are cut by the diagonal up and to the right.
template <typename Link> void gridEdges(unsigned int side, Link link) {
  for (unsigned int j = 0; j < side; ++j)
    for (unsigned int i = 0; i < side; ++i) {
      if (i + 1 < side) link(i, j, i + 1, j);
      if (j + 1 < side) link(i, j, i, j + 1);
      if (i + 1 < side && j + 1 < side) link(i, j, i + 1, j + 1);
    }
}

// Twice the signed area of the triangle abc: positive when counter-clockwise.
double turn(const GraphDocument& d, unsigned int a, unsigned int b, unsigned int c) {
  const auto& A = d.nodes[a];
  const auto& B = d.nodes[b];
  const auto& C = d.nodes[c];
  return (*B.x - *A.x) * (*C.y - *A.y) - (*B.y - *A.y) * (*C.x - *A.x);
}

// A side by side grid, each square cut by a diagonal, jittered inside and
// mapped onto a disc of that radius (the boundary lands on the circle).
GraphDocument mesh(unsigned int side, double radius) {
  Builder b;
  Jitter jitter(2025);
  auto id = [side](unsigned int i, unsigned int j) { return j * side + i; };
  for (unsigned int j = 0; j < side; ++j)
    for (unsigned int i = 0; i < side; ++i) {
      const bool boundary = i == 0 || j == 0 || i + 1 == side || j + 1 == side;
      const double step = 2.0 / (side - 1);
      const double u = -1 + step * (i + (boundary ? 0 : jitter(0.3)));
      const double v = -1 + step * (j + (boundary ? 0 : jitter(0.3)));
      b.node(radius * u * std::sqrt(1 - v * v / 2), radius * v * std::sqrt(1 - u * u / 2));
    }
  gridEdges(side, [&](unsigned int i, unsigned int j, unsigned int k, unsigned int l) {
    b.edge(id(i, j), id(k, l));
  });
  // The triangles all keep their orientation: the drawing is planar.
  GraphDocument d = b.document();
  for (unsigned int j = 0; j + 1 < side; ++j)
    for (unsigned int i = 0; i + 1 < side; ++i)
      if (turn(d, id(i, j), id(i + 1, j), id(i + 1, j + 1)) <= 0 ||
          turn(d, id(i, j), id(i + 1, j + 1), id(i, j + 1)) <= 0)
        throw std::logic_error("the mesh's jitter folds a triangle");
  return d;
}

// Two wheels joined by one edge, a bridge: their hubs off centre.
GraphDocument bridge() {
  Builder b;
  const auto left = ring(b, 6, -250, 0, 150, 0);
  const auto right = ring(b, 6, 250, 0, 150, 180);
  const unsigned int leftHub = b.node(-300, 50), rightHub = b.node(310, -60);
  for (unsigned int i = 0; i < 6; ++i) {
    b.edge(leftHub, left[i]);
    b.edge(rightHub, right[i]);
  }
  b.edge(left[0], right[0]);
  return b.document();
}

// A triangulated 7 by 7 grid whose edges grow heavier towards the upper
// right corner, which pulls the free nodes there; along the middle row the
// edges pull their source harder than their target.
GraphDocument weighted() {
  constexpr unsigned int side = 7;
  Builder b;
  Jitter jitter(7);
  auto id = [](unsigned int i, unsigned int j) { return j * side + i; };
  for (unsigned int j = 0; j < side; ++j)
    for (unsigned int i = 0; i < side; ++i) {
      const bool boundary = i == 0 || j == 0 || i + 1 == side || j + 1 == side;
      b.node(60.0 * i + (boundary ? 0 : jitter(18)), 60.0 * j + (boundary ? 0 : jitter(18)));
    }
  auto link = [&](unsigned int i, unsigned int j, unsigned int k, unsigned int l) {
    vmr::io::DocumentEdge& e = b.edge(id(i, j), id(k, l));
    if (j == side / 2 && l == side / 2) {
      e.sourceWeight = 4;
      e.targetWeight = 1;
    } else {
      // Whole weights from 1 up, as the file shows them.
      const unsigned int weight = 1 + (i + j + k + l) / 6;
      e.weight = weight;
    }
  };
  gridEdges(side, link);
  return b.document();
}

void write(const std::string& folder, const std::string& name, const GraphDocument& doc) {
  for (const vmr::io::GraphFormat& format : vmr::io::graphFormats()) {
    std::string path = folder;
    path += "/" + name + "." + std::string(format.names.extensions.front());
    std::ofstream out(path, std::ios::binary);
    vmr::io::writeDocument(out, doc, format.id);
    out.close();
    if (!out) throw std::runtime_error(path + ": cannot write");
  }
}

} // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: velmor-make-examples FOLDER\n";
    return 2;
  }
  try {
    write(argv[1], "wheel", wheel());
    write(argv[1], "dodecahedron", dodecahedron());
    write(argv[1], "mesh", mesh(45, 600));
    write(argv[1], "bridge", bridge());
    write(argv[1], "weighted", weighted());
  } catch (const std::exception& e) {
    std::cerr << "velmor-make-examples: " << e.what() << '\n';
    return 1;
  }
}
