// libFuzzer target: the layout function on tiny graphs whose drawing, edges,
// weights, fixed marks and options come from the input: coinciding points,
// no numbers, infinities, values near the float limits, loops, parallel
// edges, zero and negative weights; either fixed-node mode, border and
// spacing, each solver, with and without the completion, in single or double
// precision. Each run must return; a run that is done leaves every node at
// z = 0 with a finite x and y or with its own initial ones, and one that is
// not says why and writes nothing; a weight that is not finite fails the
// run. The sweeps are stopped through the
// progress after a few of them, so that no input costs many: what is
// checked must hold after any number of sweeps.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <velmor/BooleanProperty.h>
#include <velmor/Graph.h>
#include <velmor/LayoutProperty.h>
#include <velmor/NodePositions.h>
#include <velmor/PluginProgress.h>
#include <velmor/SizeProperty.h>
#include <velmor/TutteLayout.h>

namespace {

constexpr unsigned int MAX_NODES = 12;
constexpr unsigned int MAX_EDGES = 3 * MAX_NODES;
constexpr int FUZZ_SWEEPS = 1000;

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

// Stops the sweeps once they have run FUZZ_SWEEPS; lets every other step go
// on.
class FewSweeps : public vmr::PluginProgress {
public:
  vmr::ProgressState progress(int step, int maxStep) override {
    return maxStep > 2 && step >= FUZZ_SWEEPS ? vmr::VMR_STOP : vmr::VMR_CONTINUE;
  }
};

// The options one byte picks, a bit each, and how the result is held.
struct Choice {
  vmr::TutteLayoutOptions options;
  bool doubles = false;

  explicit Choice(uint8_t b) {
    options.fixedNodes = b & 1 ? vmr::FixedNodes::GIVEN : vmr::FixedNodes::OUTER_CONTOUR;
    options.border = b & 2 ? vmr::Border::CIRCLE : vmr::Border::KEEP;
    options.spacing = b & 4 ? vmr::Spacing::LENGTH : vmr::Spacing::EVEN;
    const vmr::Solver solvers[] = {vmr::Solver::AUTO, vmr::Solver::SWEEPS, vmr::Solver::DIRECT,
                                   vmr::Solver::SWEEPS};
    options.solver = solvers[b >> 3 & 3];
    options.sweepsStop = b & 32 ? vmr::SweepsStop::STILL : vmr::SweepsStop::TOLERANCE;
    options.complete = (b & 64) == 0;
    options.edgeOrders = b & 128 ? vmr::EdgeOrders::DRAWING : vmr::EdgeOrders::GRAPH;
    options.exactSolver = vmr::ExactSolver::DIRECT;
    doubles = b & 16;
  }
};

// The graph the input describes, its drawing in "viewLayout", some nodes
// marked fixed.
struct Tiny {
  std::unique_ptr<vmr::Graph> graph{vmr::newGraph()};
  std::vector<vmr::node> nodes;
  std::vector<vmr::Coord> initial;
  vmr::LayoutProperty* l = graph->getProperty<vmr::LayoutProperty>("viewLayout");
  vmr::SizeProperty* weights = graph->getProperty<vmr::SizeProperty>("weights");
  vmr::BooleanProperty* fixed = graph->getProperty<vmr::BooleanProperty>("viewSelection");

  explicit Tiny(Bytes& in) {
    const unsigned int count = 1 + in.next() % MAX_NODES;
    for (unsigned int i = 0; i < count; ++i) {
      nodes.push_back(graph->addNode());
      const float x = value(in), y = value(in);
      l->setNodeValue(nodes.back(), vmr::Coord(x, y, value(in)));
      initial.push_back(l->getNodeValue(nodes.back()));
    }
    const uint8_t marks = in.next();
    for (unsigned int i = 0; i < count; ++i)
      fixed->setNodeValue(nodes[i], (marks >> (i % 8) & 1) != 0);
    for (unsigned int e = 0; e < MAX_EDGES && !in.empty(); ++e) {
      const vmr::node a = nodes[in.next() % count], b = nodes[in.next() % count];
      const float toward = value(in), back = value(in);
      weights->setEdgeValue(graph->addEdge(a, b), vmr::Size(toward, back, 0));
    }
  }

  // Whether every weight can enter a layout; one that cannot must fail it.
  bool weightsUsable() const {
    for (const vmr::edge e : graph->edgeVector()) {
      const vmr::Size& w = weights->getEdgeValue(e);
      if (!vmr::usableWeight(w.width()) || !vmr::usableWeight(w.height())) return false;
    }
    return true;
  }

  // Stops the process when node i's x and y are neither finite nor where it
  // started, or its z is not 0.
  void check(size_t i, double x, double y, double z) const {
    const bool finite = std::isfinite(x) && std::isfinite(y);
    const bool kept = sameFloat(float(x), initial[i].x()) && sameFloat(float(y), initial[i].y());
    if ((finite || kept) && z == 0) return;
    std::cerr << "node " << i << " written at (" << x << ", " << y << ", " << z << "), from ("
              << initial[i].x() << ", " << initial[i].y() << ")\n";
    std::abort();
  }
};

void failWhen(bool wrong, const char* what) {
  if (!wrong) return;
  std::cerr << what << "\n";
  std::abort();
}

// The layout in the graph store's floats.
void layOutInFloats(const Tiny& g, const Choice& c) {
  vmr::LayoutProperty result(g.graph.get());
  FewSweeps progress;
  const vmr::TutteLayoutOutcome outcome =
      vmr::tutteLayout(g.graph.get(), g.l, g.fixed, g.weights, &result, c.options, &progress);
  failWhen(!g.weightsUsable() && outcome.done, "a weight that is not finite was laid out");
  if (!outcome.done) {
    failWhen(outcome.error.empty(), "not done, and no error");
    failWhen(result.numberOfNonDefaultValuatedNodes() != 0, "not done, yet written");
    return;
  }
  for (size_t i = 0; i < g.nodes.size(); ++i) {
    const vmr::Coord& p = result.getNodeValue(g.nodes[i]);
    g.check(i, p.x(), p.y(), p.z());
  }
}

// The layout in doubles, which refuses a start beyond the floats.
void layOutInDoubles(const Tiny& g, const Choice& c) {
  const vmr::NodePositions start(g.graph.get(), *g.l);
  vmr::NodePositions result(g.graph.get());
  FewSweeps progress;
  const vmr::TutteLayoutOutcome outcome =
      vmr::tutteLayout(g.graph.get(), start, g.fixed, g.weights, result, c.options, &progress);
  bool usable = true;
  for (const vmr::node n : g.nodes)
    usable = usable && vmr::usableStart(start[n].x(), start[n].y());
  failWhen(!usable && outcome.done, "a start beyond the floats was laid out");
  failWhen(!g.weightsUsable() && outcome.done, "a weight that is not finite was laid out");
  if (!outcome.done) {
    failWhen(outcome.error.empty(), "not done, and no error");
    return;
  }
  for (size_t i = 0; i < g.nodes.size(); ++i)
    g.check(i, result[g.nodes[i]].x(), result[g.nodes[i]].y(), 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Bytes in(data, size);
  const Choice choice(in.next());
  const Tiny g(in);
  failWhen(choice.options.fixedNodes == vmr::FixedNodes::GIVEN &&
               choice.options.border == vmr::Border::CIRCLE &&
               vmr::tutteLayout(g.graph.get(), g.l, g.fixed, g.weights, g.l, choice.options).done,
           "given fixed nodes were put on a circle");
  if (choice.doubles)
    layOutInDoubles(g, choice);
  else
    layOutInFloats(g, choice);
  return 0;
}
