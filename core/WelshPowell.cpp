// The built-in colouring "Welsh & Powell": a proper node colouring, greedy in
// order of decreasing degree, registered with the plug-in registry when the
// core library loads.
#include <algorithm>
#include <climits>
#include <string>
#include <utility>
#include <vector>

#include <velmor/DoubleProperty.h>
#include <velmor/FactoryInterface.h>
#include <velmor/Graph.h>
#include <velmor/PluginLister.h>
#include <velmor/TemplateAlgorithm.h>

#include <velmor/ParallelWalk.h>

namespace vmr {

namespace {

// Every node of the graph gets a whole colour in [0, K), where K is the number
// of colours used; the two ends of an edge never share one, except for a loop,
// which constrains nothing. Nodes are coloured in order of decreasing
// degree(), ties kept in the graph's node order, each taking the smallest
// colour none of its coloured neighbours has. O(V + E + the largest degree).
class WelshPowell : public TemplateAlgorithm<DoubleProperty> {
public:
  explicit WelshPowell(const PluginContext* context) : TemplateAlgorithm<DoubleProperty>(context) {}

  std::string category() const override { return DOUBLE_ALGORITHM_CATEGORY; }
  std::string name() const override { return "Welsh & Powell"; }
  std::string group() const override { return "Graph"; }
  std::string author() const override { return "Velmor developers"; }
  std::string date() const override { return "01/01/2024"; }
  std::string info() const override {
    return "Colours the nodes so that adjacent nodes differ, greedily in order of decreasing "
           "degree.";
  }
  std::string release() const override { return "1.0"; }
  std::string velmorRelease() const override { return "5.0.0"; }

  bool check(std::string& errorMessage) override {
    if (graph == nullptr) {
      errorMessage = "Welsh & Powell needs a graph";
      return false;
    }
    if (result == nullptr) {
      errorMessage = "Welsh & Powell needs a DoubleProperty as its result";
      return false;
    }
    return true;
  }

  bool run() override {
    if (graph == nullptr || result == nullptr) return false;
    const std::vector<node>& nodes = graph->nodeVector();
    const Adjacency adjacency(graph);
    // By position in nodes; UNCOLOURED until the node's turn.
    FlatArray<unsigned int> colourOf = filledArray(nodes.size(), UNCOLOURED);
    // takenBy[c] == rank + 1 when the node of that rank in the order sees
    // colour c on a neighbour. A node has fewer than nodeCount() neighbours,
    // so its colour stays below nodeCount().
    FlatArray<unsigned int> takenBy = filledArray(nodes.size() + 1, 0u);
    const FlatArray<unsigned int> order = degreeOrder(adjacency);
    for (unsigned int rank = 0; rank < adjacency.nodeCount; ++rank) {
      const unsigned int v = order[rank];
      for (size_t k = adjacency.start[v]; k < adjacency.start[v + 1]; ++k) {
        const unsigned int u = adjacency.neighbour[k];
        if (u != NONE && colourOf[u] != UNCOLOURED) takenBy[colourOf[u]] = rank + 1;
      }
      unsigned int colour = 0;
      while (takenBy[colour] == rank + 1)
        ++colour;
      colourOf[v] = colour;
    }
    // In the graph's order: written in the order of the colouring, the ids
    // of a graph whose degrees vary would come scattered, and the result's
    // store would hold them sparse for a while, at a cost.
    for (size_t v = 0; v < nodes.size(); ++v)
      result->setNodeValue(nodes[v], colourOf[v]);
    return true;
  }

private:
  static constexpr unsigned int UNCOLOURED = UINT_MAX;
  static constexpr unsigned int NONE = NOT_INDEXED;

  // Each node's neighbours by position in nodeVector(), one entry per
  // incident edge in the graph's order, NONE for the ends of a loop: read
  // once, in the graph's order, so that the colouring's jumps from node to
  // node in degree order land in one array. Laid out first, then filled by
  // every node in parallel.
  struct Adjacency {
    unsigned int nodeCount;
    FlatArray<size_t> start;
    FlatArray<unsigned int> neighbour;

    explicit Adjacency(const Graph* graph) {
      const std::vector<node>& nodes = graph->nodeVector();
      const long count = long(nodes.size());
      const bool parallel = nodes.size() >= PARALLEL_WALK_FROM;
      const FlatArray<unsigned int> position = denseIndex(nodes);
      nodeCount = unsigned(nodes.size());
      start = FlatArray<size_t>(nodes.size() + 1);
#pragma omp parallel for if (parallel)
      for (long v = 0; v < count; ++v)
        start[v] = graph->degree(nodes[v]);
      size_t cells = 0;
      for (size_t v = 0; v < nodes.size(); ++v)
        cells += std::exchange(start[v], cells);
      start[nodes.size()] = cells;
      neighbour = FlatArray<unsigned int>(cells);
#pragma omp parallel for schedule(dynamic, 1024) if (parallel)
      for (long v = 0; v < count; ++v) {
        size_t k = start[v];
        for (const edge e : graph->incidentEdgeVector(nodes[v])) {
          const node other = graph->otherEnd(e, nodes[v]);
          neighbour[k++] =
              other != nodes[v] && other.id < position.size() ? position[other.id] : NONE;
        }
      }
    }

    unsigned int degree(unsigned int v) const {
      return unsigned(start[v + 1] - start[v]);
    }
  };

  // The positions by decreasing degree, ties in the graph's order: a
  // counting sort, stable like the order it replaces.
  static FlatArray<unsigned int> degreeOrder(const Adjacency& adjacency) {
    const unsigned int count = adjacency.nodeCount;
    unsigned int maxDegree = 0;
    for (unsigned int v = 0; v < count; ++v)
      maxDegree = std::max(maxDegree, adjacency.degree(v));
    // first[maxDegree - d]: where the nodes of degree d begin.
    std::vector<size_t> first(size_t(maxDegree) + 2, 0);
    for (unsigned int v = 0; v < count; ++v)
      ++first[maxDegree - adjacency.degree(v) + 1];
    for (size_t k = 1; k < first.size(); ++k)
      first[k] += first[k - 1];
    FlatArray<unsigned int> order(count);
    for (unsigned int v = 0; v < count; ++v)
      order[first[maxDegree - adjacency.degree(v)]++] = v;
    return order;
  }
};

class WelshPowellFactory : public FactoryInterface {
public:
  WelshPowellFactory() { PluginLister::registerPlugin(this); }
  Plugin* createPluginObject(PluginContext* context) override { return new WelshPowell(context); }
};

WelshPowellFactory welshPowellFactory;

} // namespace

} // namespace vmr
