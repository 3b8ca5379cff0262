// The built-in colouring "Welsh & Powell": a proper node colouring, greedy in
// order of decreasing degree, registered with the plug-in registry when the
// core library loads.
#include <algorithm>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <velmor/DoubleProperty.h>
#include <velmor/FactoryInterface.h>
#include <velmor/ForEach.h>
#include <velmor/Graph.h>
#include <velmor/PluginLister.h>
#include <velmor/TemplateAlgorithm.h>

namespace vmr {

namespace {

// Every node of the graph gets a whole colour in [0, K), where K is the number
// of colours used; the two ends of an edge never share one, except for a loop,
// which constrains nothing. Nodes are coloured in order of decreasing
// degree(), ties kept in the graph's node order, each taking the smallest
// colour none of its coloured neighbours has. O(V log V + E).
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
    std::unordered_map<unsigned int, unsigned int> colourOf;
    colourOf.reserve(graph->nodeCount());
    // takenBy[c] == rank + 1 when the node of that rank in the order sees
    // colour c on a neighbour. A node has fewer than nodeCount() neighbours,
    // so its colour stays below nodeCount().
    std::vector<unsigned int> takenBy(graph->nodeCount() + 1, 0);
    const std::vector<node> order = degreeOrder();
    for (unsigned int rank = 0; rank < order.size(); ++rank) {
      const node n = order[rank];
      markNeighbourColours(n, rank + 1, colourOf, takenBy);
      unsigned int colour = 0;
      while (takenBy[colour] == rank + 1)
        ++colour;
      colourOf[n.id] = colour;
      result->setNodeValue(n, colour);
    }
    return true;
  }

private:
  // The nodes by decreasing degree; stable, so ties keep the graph's order.
  std::vector<node> degreeOrder() const {
    std::vector<std::pair<unsigned int, node>> byDegree;
    byDegree.reserve(graph->nodeCount());
    for (node n : graph->nodeVector())
      byDegree.emplace_back(graph->degree(n), n);
    std::stable_sort(byDegree.begin(), byDegree.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<node> order;
    order.reserve(byDegree.size());
    for (const auto& entry : byDegree)
      order.push_back(entry.second);
    return order;
  }

  void markNeighbourColours(const node n, unsigned int stamp,
                            const std::unordered_map<unsigned int, unsigned int>& colourOf,
                            std::vector<unsigned int>& takenBy) const {
    edge e;
    forEach(e, graph->incidentEdges(n)) {
      const node neighbour = graph->otherEnd(e, n);
      if (neighbour == n) continue;
      const auto coloured = colourOf.find(neighbour.id);
      if (coloured != colourOf.end()) takenBy[coloured->second] = stamp;
    }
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
