/*
 * Runs the registered "Welsh & Powell" algorithm on small graphs and checks the colours it writes
 * into a DoubleProperty. Builder functions fill an empty graph for each parameterised case; the
 * test then colours it, checks that the colours are whole, without gaps and different across
 * edges, and recomputes the greedy choice node by node. Separate tests fix how loops count towards
 * the degree, how a sub-graph is coloured and how the algorithm is registered.
 */
#include <velmor/DoubleProperty.h>
#include <velmor/Graph.h>
#include <velmor/Plugin.h>
#include <velmor/PluginLister.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using vmr::DoubleProperty;
using vmr::edge;
using vmr::Graph;
using vmr::node;

// Returns the nodes in the order they were added, which the builders rely on when they compute
// indices. A count of 0 gives an empty vector.
std::vector<node> addNodes(Graph* g, int count) {
  std::vector<node> nodes;
  for (int i = 0; i < count; ++i)
    nodes.push_back(g->addNode());
  return nodes;
}

// Joins a hub to every node of a cycle. The rim needs at least 3 nodes: with 2 the cycle becomes a
// pair of parallel edges, with 1 a loop.
void wheel(Graph* g, int rim) {
  const node hub = g->addNode();
  const std::vector<node> r = addNodes(g, rim);
  for (int i = 0; i < rim; ++i) {
    g->addEdge(hub, r[i]);
    // The modulo closes the cycle: with a rim of 6, i = 5 joins r[5] to r[0].
    g->addEdge(r[i], r[(i + 1) % rim]);
  }
}

void grid(Graph* g, int width, int height) {
  const std::vector<node> n = addNodes(g, width * height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // Node (x, y) has index y * width + x. Linking only to the right and to the next row adds
      // each side once; a 4 by 3 grid gets 9 + 8 = 17 edges.
      if (x + 1 < width) g->addEdge(n[y * width + x], n[y * width + x + 1]);
      if (y + 1 < height) g->addEdge(n[y * width + x], n[(y + 1) * width + x]);
    }
}

void complete(Graph* g, int size) {
  const std::vector<node> n = addNodes(g, size);
  for (int i = 0; i < size; ++i)
    for (int j = i + 1; j < size; ++j)
      g->addEdge(n[i], n[j]);
}

// A triangle with a loop on each corner, a doubled side and a pendant node
// joined twice to one corner.
void loopsAndParallelEdges(Graph* g) {
  // With a loop counting twice the degrees are 5, 5, 6 and 2, so n[2] takes colour 0, n[0] colour
  // 1, n[1] colour 2 and the pendant n[3] colour 1: three colours.
  const std::vector<node> n = addNodes(g, 4);
  g->addEdge(n[0], n[1]);
  g->addEdge(n[1], n[2]);
  g->addEdge(n[2], n[0]);
  g->addEdge(n[1], n[0]);
  for (int i = 0; i < 3; ++i)
    g->addEdge(n[i], n[i]);
  g->addEdge(n[3], n[2]);
  g->addEdge(n[2], n[3]);
}

struct ColouringCase {
  std::string name;
  std::function<void(Graph*)> build;
  // 0 when the number of colours is not pinned down.
  unsigned int colours;
};

class ColouringTest : public ::testing::TestWithParam<ColouringCase> {
protected:
  // Colours graph through the registry, as the layout does.
  void colour() {
    std::string message;
    ASSERT_TRUE(graph->applyPropertyAlgorithm("Welsh & Powell", &colours, message)) << message;
  }

  // The nodes in colouring order: decreasing degree, ties in node order.
  std::vector<node> degreeOrder() const {
    std::vector<node> order = graph->nodeVector();
    // The sort must be stable, since nodes of equal degree keep their node order and the greedy
    // check depends on that order.
    std::stable_sort(order.begin(), order.end(),
                     [this](node a, node b) { return graph->degree(a) > graph->degree(b); });
    return order;
  }

  std::unique_ptr<Graph> graph{vmr::newGraph()};
  DoubleProperty colours{graph.get()};
};

TEST_P(ColouringTest, ColoursAreProperWholeAndGreedyInDegreeOrder) {
  GetParam().build(graph.get());
  colour();

  // An ordered set, so its last element is the largest colour and its size the number of distinct
  // colours.
  std::set<double> used;
  for (node n : graph->nodeVector()) {
    const double c = colours.getNodeValue(n);
    EXPECT_EQ(c, std::floor(c)) << "node " << n.id;
    EXPECT_GE(c, 0) << "node " << n.id;
    used.insert(c);
  }
  // Every colour below the largest one is used: the colours are [0, K).
  const unsigned int k = used.size();
  // An empty graph has no largest colour to read. Otherwise k distinct whole numbers from 0 up
  // whose largest is k - 1 leave no room for a gap.
  if (k > 0) {
    EXPECT_EQ(*used.rbegin(), k - 1.0);
  }
  if (GetParam().colours != 0) {
    EXPECT_EQ(k, GetParam().colours);
  }

  for (edge e : graph->edgeVector()) {
    const auto& [s, t] = graph->endsOf(e);
    // A loop joins a node to itself and cannot have two colours.
    if (s != t) {
      EXPECT_NE(colours.getNodeValue(s), colours.getNodeValue(t)) << "edge " << e.id;
    }
  }

  // Each node takes the smallest colour that no neighbour coloured before it
  // has.
  std::vector<node> earlier;
  for (node n : degreeOrder()) {
    std::set<double> around;
    for (node m : earlier)
      for (edge e : graph->edgeVector()) {
        const auto& [s, t] = graph->endsOf(e);
        // An edge counts in either direction. Parallel edges insert the same colour again, which
        // the set ignores, and loops never match because n is not yet among the earlier nodes.
        if ((s == n && t == m) || (s == m && t == n)) around.insert(colours.getNodeValue(m));
      }
    // Climbs to the first free colour: neighbours with 0, 1 and 3 give 2, and no coloured
    // neighbours give 0.
    double smallest = 0;
    while (around.count(smallest) != 0)
      ++smallest;
    EXPECT_EQ(colours.getNodeValue(n), smallest) << "node " << n.id;
    earlier.push_back(n);
  }
}

// In both wheels the hub has the highest degree and takes 0, then the rim alternates 1 and 2. A
// rim of 6 closes that way; in a rim of 7 the last node lies between a 2 and a 1 and needs 3, the
// fourth colour.
INSTANTIATE_TEST_SUITE_P(
    Graphs, ColouringTest,
    ::testing::Values(ColouringCase{"Empty", [](Graph*) {}, 0},
                      ColouringCase{"OneNode", [](Graph* g) { g->addNode(); }, 1},
                      ColouringCase{"EvenWheel", [](Graph* g) { wheel(g, 6); }, 3},
                      ColouringCase{"OddWheel", [](Graph* g) { wheel(g, 7); }, 4},
                      ColouringCase{"Grid", [](Graph* g) { grid(g, 4, 3); }, 0},
                      ColouringCase{"K5", [](Graph* g) { complete(g, 5); }, 5},
                      ColouringCase{"LoopsAndParallelEdges", loopsAndParallelEdges, 3}),
    [](const ::testing::TestParamInfo<ColouringCase>& info) { return info.param.name; });

TEST(ColouringOrderTest, HighestDegreeFirstWithLoopsCountedAsTheGraphCountsThem) {
  std::unique_ptr<Graph> graph(vmr::newGraph());
  // A star whose centre is the last node: node order alone would give the
  // centre colour 1.
  const std::vector<node> leaves = addNodes(graph.get(), 3);
  const node centre = graph->addNode();
  for (node leaf : leaves)
    graph->addEdge(leaf, centre);
  // A path a - b - c with a loop on a: degree(a) = 3 beats degree(b) = 2.
  const std::vector<node> path = addNodes(graph.get(), 3);
  // The order a, b, c gives the colours 0, 1, 0. If the loop did not count, b would come first
  // with degree 2 against 1 and take 0 instead.
  graph->addEdge(path[0], path[1]);
  graph->addEdge(path[1], path[2]);
  graph->addEdge(path[0], path[0]);

  DoubleProperty colours(graph.get());
  std::string message;
  ASSERT_TRUE(graph->applyPropertyAlgorithm("Welsh & Powell", &colours, message)) << message;
  EXPECT_EQ(colours.getNodeValue(centre), 0);
  for (node leaf : leaves)
    EXPECT_EQ(colours.getNodeValue(leaf), 1);
  EXPECT_EQ(colours.getNodeValue(path[0]), 0);
  EXPECT_EQ(colours.getNodeValue(path[1]), 1);
  EXPECT_EQ(colours.getNodeValue(path[2]), 0);
}

TEST(ColouringOrderTest, ColoursOnlyTheNodesOfASubGraph) {
  std::unique_ptr<Graph> graph(vmr::newGraph());
  const std::vector<node> n = addNodes(graph.get(), 3);
  graph->addEdge(n[0], n[1]);
  graph->addEdge(n[1], n[2]);
  graph->addEdge(n[2], n[0]);
  Graph* sub = graph->addSubGraph();
  // Only the nodes are added, so the edge between them stays outside the sub-graph.
  sub->addNode(n[0]);
  sub->addNode(n[1]);

  DoubleProperty colours(graph.get());
  // No colour is negative, so -1 marks a node the algorithm did not write; n[2], outside the
  // sub-graph, must keep it.
  colours.setAllNodeValue(-1);
  std::string message;
  ASSERT_TRUE(sub->applyPropertyAlgorithm("Welsh & Powell", &colours, message)) << message;
  // Without the sub-graph's edge, its two nodes are not adjacent there.
  EXPECT_EQ(colours.getNodeValue(n[0]), 0);
  EXPECT_EQ(colours.getNodeValue(n[1]), 0);
  EXPECT_EQ(colours.getNodeValue(n[2]), -1);
}

TEST(ColouringRegistrationTest, TheCoreRegistersTheColouringAsAMeasure) {
  ASSERT_TRUE(vmr::PluginLister::pluginExists("Welsh & Powell"));
  const vmr::Plugin* information = vmr::PluginLister::pluginInformation("Welsh & Powell");
  // Stops here on null, as the next lines follow the pointer.
  ASSERT_NE(information, nullptr);
  EXPECT_EQ(information->category(), "Measure");
  EXPECT_EQ(information->name(), "Welsh & Powell");
}

} // namespace
