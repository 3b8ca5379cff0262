// libFuzzer target: the layout run on tiny graphs whose drawing, edges and
// weights come from the input: coinciding points, no numbers, infinities,
// values near the float limits, loops, parallel edges, zero and negative
// weights. The run must return, and every node must end at z = 0 with a
// finite x and y or with its own initial ones. The sweeps are cut short, so
// that no input costs many of them: what is checked must hold after any
// number of sweeps.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <limits>
#include <memory>
#include <vector>

#include <velmor/BooleanProperty.h>
#include <velmor/Graph.h>
#include <velmor/LayoutProperty.h>
#include <velmor/SizeProperty.h>

#include "barycenterlayout/layoutrun.h"

namespace {

constexpr unsigned int MAX_NODES = 12;
constexpr unsigned int MAX_EDGES = 3 * MAX_NODES;
constexpr size_t FUZZ_SWEEPS = 1000;

// The input, read byte after byte; zeros once it runs out.
class Bytes {
public:
  Bytes(const uint8_t* data, size_t size) : data(data), size(size) {}
  bool empty() const { return at >= size; }
  uint8_t next() { return at < size ? data[at++] : 0; }
  float raw() {
    uint32_t bits = 0;
    for (int i = 0; i < 4; ++i)
      bits = bits << 8 | next();
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
  }

private:
  const uint8_t* data;
  size_t size;
  size_t at = 0;
};

// A value picked by one byte: the awkward ones from a table, small whole
// numbers, or (from 0xf0 on) the next four bytes as a float.
float value(Bytes& in) {
  constexpr float inf = std::numeric_limits<float>::infinity();
  constexpr float big = std::numeric_limits<float>::max();
  static const float awkward[] = {
      0,    1,    -1,    std::numeric_limits<float>::quiet_NaN(),  inf,   -inf,
      big,  -big, 1e-6f, std::numeric_limits<float>::denorm_min(), 1e30f, -1e30f,
      0.5f, 3};
  constexpr unsigned int tableSize = sizeof awkward / sizeof awkward[0];
  const uint8_t b = in.next();
  if (b >= 0xf0) return in.raw();
  if (b < tableSize) return awkward[b];
  return float(int(b % 32) - 8);
}

bool sameFloat(float a, float b) {
  return a == b || (std::isnan(a) && std::isnan(b));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The run's messages ("grid error", ...) would drown the fuzzer's.
  std::cout.rdbuf(nullptr);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Bytes in(data, size);
  const unsigned int nodes = 1 + in.next() % MAX_NODES;
  std::unique_ptr<vmr::Graph> graph(vmr::newGraph());
  vmr::LayoutProperty* l = graph->getProperty<vmr::LayoutProperty>("viewLayout");
  std::vector<vmr::node> v;
  for (unsigned int i = 0; i < nodes; ++i) {
    v.push_back(graph->addNode());
    const float x = value(in), y = value(in);
    l->setNodeValue(v.back(), vmr::Coord(x, y, value(in)));
  }
  vmr::SizeProperty* weights = graph->getProperty<vmr::SizeProperty>("weights");
  for (unsigned int e = 0; e < MAX_EDGES && !in.empty(); ++e) {
    const vmr::node a = v[in.next() % nodes], b = v[in.next() % nodes];
    const float toward = value(in), back = value(in);
    weights->setEdgeValue(graph->addEdge(a, b), vmr::Size(toward, back, 0));
  }

  std::vector<vmr::Coord> initial;
  for (const vmr::node n : v)
    initial.push_back(l->getNodeValue(n));
  vmr::BooleanProperty* sel = graph->getProperty<vmr::BooleanProperty>("viewSelection");
  vmr::LayoutProperty result(graph.get());
  layOut(graph.get(), l, sel, weights, nullptr, &result, SweepSettings{.maxSweeps = FUZZ_SWEEPS});

  for (unsigned int i = 0; i < nodes; ++i) {
    const vmr::Coord& p = result.getNodeValue(v[i]);
    const bool finite = std::isfinite(p.x()) && std::isfinite(p.y());
    const bool kept = sameFloat(p.x(), initial[i].x()) && sameFloat(p.y(), initial[i].y());
    if (!(finite || kept) || p.z() != 0) {
      std::cerr << "node " << i << " written at (" << p.x() << ", " << p.y() << ", " << p.z()
                << "), from (" << initial[i].x() << ", " << initial[i].y() << ")\n";
      std::abort();
    }
  }
  return 0;
}
