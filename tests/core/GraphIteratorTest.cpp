/*
 * Tests the iterators that turn ids into handles, pick elements by stored value or filter by graph
 * membership, and the forEach loop that owns its iterator. Ownership is observed through
 * ListIterator, which adds one to a counter when it is destroyed. Most graph tests share a row of
 * six nodes with a sub-graph of the even positions. Draining a heap iterator also deletes it, so a
 * count of 1 afterwards proves that the wrapped iterator went with its wrapper, exactly once.
 */
#include <velmor/ForEach.h>
#include <velmor/GraphIterator.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Drain.h"

namespace {

using vmr::edge;
using vmr::Graph;
using vmr::node;

// Yields a fixed sequence and counts its own deletions, so that a test can
// see who deleted it and how often.
template <typename T> class ListIterator : public vmr::Iterator<T> {
public:
  // The counter is not owned and must outlive the iterator; with null, deletions go uncounted.
  ListIterator(std::vector<T> items, int* deletions = nullptr)
      : items(std::move(items)), deletions(deletions) {}
  ~ListIterator() override {
    if (deletions != nullptr) ++*deletions;
  }
  // Has no bounds check, so hasNext must have returned true before each call.
  T next() override { return items[pos++]; }
  bool hasNext() override { return pos < items.size(); }

private:
  std::vector<T> items;
  std::size_t pos = 0;
  int* deletions;
};

std::vector<unsigned int> ids(const std::vector<node>& nodes) {
  std::vector<unsigned int> result;
  for (node n : nodes)
    result.push_back(n.id);
  return result;
}

TEST(UINTIteratorTest, TurnsEachIdIntoAHandle) {
  int deletions = 0;
  // The wrapper owns the inner iterator: drain deletes the wrapper, and that must delete the inner
  // one.
  auto* it = new vmr::UINTIterator<edge>(new ListIterator<unsigned int>({4, 0, 9}, &deletions));
  const std::vector<edge> seen = drain<edge>(it);
  EXPECT_EQ(seen, (std::vector<edge>{edge(4), edge(0), edge(9)}));
  EXPECT_EQ(deletions, 1);
}

// Six nodes in a row, each joined to the next; the sub-graph holds the nodes
// with an even position and no edge.
class SGraphIteratorTest : public ::testing::Test {
protected:
  // Edge i joins nodes i and i+1, so there are five edges.
  void SetUp() override {
    for (int i = 0; i < 6; ++i)
      nodes.push_back(graph->addNode());
    for (int i = 0; i + 1 < 6; ++i)
      edges.push_back(graph->addEdge(nodes[i], nodes[i + 1]));
    sub = graph->addSubGraph("even");
    for (int i = 0; i < 6; i += 2)
      sub->addNode(nodes[i]);
  }

  std::unique_ptr<Graph> graph{vmr::newGraph()};
  // Belongs to graph, so it is not deleted here.
  Graph* sub = nullptr;
  std::vector<node> nodes;
  std::vector<edge> edges;
};

TEST_F(SGraphIteratorTest, YieldsTheMatchingNodesOfItsGraphInGraphOrder) {
  vmr::MutableContainer<bool> marks;
  for (int i : {1, 2, 4, 5})
    marks.set(nodes[i].id, true);

  EXPECT_EQ(ids(drain<node>(new vmr::SGraphNodeIterator<bool>(graph.get(), marks, true))),
            ids({nodes[1], nodes[2], nodes[4], nodes[5]}));
  // Nodes 0 and 3 were never written and match through the container's default, false.
  EXPECT_EQ(ids(drain<node>(new vmr::SGraphNodeIterator<bool>(graph.get(), marks, false))),
            ids({nodes[0], nodes[3]}));
  // Of the marked nodes 1, 2, 4 and 5 the sub-graph holds 2 and 4. Its node 0 is unmarked and
  // stays out.
  EXPECT_EQ(ids(drain<node>(new vmr::SGraphNodeIterator<bool>(sub, marks, true))),
            ids({nodes[2], nodes[4]}));
}

TEST_F(SGraphIteratorTest, NoMatchMeansNoElementAtOnce) {
  vmr::MutableContainer<bool> marks;
  vmr::SGraphNodeIterator<bool> it(graph.get(), marks, true);
  EXPECT_FALSE(it.hasNext());
  vmr::SGraphEdgeIterator<bool> edgeIt(graph.get(), marks, true);
  EXPECT_FALSE(edgeIt.hasNext());
}

TEST_F(SGraphIteratorTest, NaNMatchesNothingNotEvenAStoredNaN) {
  vmr::MutableContainer<double> values;
  // Makes NaN the default too, so both untouched and explicitly written elements hold it. None may
  // match, since NaN is not equal to itself.
  values.setAll(NAN);
  values.set(nodes[3].id, NAN);
  values.set(edges[1].id, NAN);
  vmr::SGraphNodeIterator<double> it(graph.get(), values, NAN);
  EXPECT_FALSE(it.hasNext());
  vmr::SGraphEdgeIterator<double> edgeIt(graph.get(), values, NAN);
  EXPECT_FALSE(edgeIt.hasNext());
}

TEST_F(SGraphIteratorTest, EdgeTwinYieldsTheMatchingEdges) {
  vmr::MutableContainer<double> weights;
  weights.set(edges[0].id, 2.5);
  weights.set(edges[3].id, 2.5);
  weights.set(edges[4].id, 1.0);
  EXPECT_EQ(drain<edge>(new vmr::SGraphEdgeIterator<double>(graph.get(), weights, 2.5)),
            (std::vector<edge>{edges[0], edges[3]}));
  // The weights do match, but the sub-graph has no edges; the graph decides what is visited, not
  // the container.
  EXPECT_TRUE(drain<edge>(new vmr::SGraphEdgeIterator<double>(sub, weights, 2.5)).empty());
}

TEST_F(SGraphIteratorTest, DeletedIteratorGoesBackToTheCallingThreadsPool) {
  using Pool = vmr::MemoryPool<vmr::SGraphNodeIterator<bool>>;
  vmr::MutableContainer<bool> marks;
  vmr::Iterator<node>* it = new vmr::SGraphNodeIterator<bool>(graph.get(), marks, false);
  // Read while the iterator holds its slot, so the delete must raise the count by exactly one.
  const std::size_t freeWhileInUse = Pool::freeCount(0);
  delete it;
  EXPECT_EQ(Pool::freeCount(0), freeWhileInUse + 1);
  // The next allocation takes the slot just freed, which is why the same address is expected.
  vmr::Iterator<node>* again = new vmr::SGraphNodeIterator<bool>(graph.get(), marks, false);
  EXPECT_EQ(again, it);
  delete again;
}

// Inner sequences of positions in SGraphIteratorTest's node row, walked
// through the "even" sub-graph or through no graph at all.
struct MembershipCase {
  std::string name;
  // False passes a null graph, which lets each inner element through.
  bool throughSubGraph;
  std::vector<int> inner;
  std::vector<int> expected;
};

// WithParamInterface adds just the parameter. TestWithParam would bring in testing::Test a second
// time, next to the one from the fixture.
class GraphEltIteratorTest : public SGraphIteratorTest,
                             public ::testing::WithParamInterface<MembershipCase> {};

TEST_P(GraphEltIteratorTest, YieldsTheMembersInTheInnerOrder) {
  const MembershipCase& c = GetParam();
  // Cases hold positions rather than nodes, because the nodes don't exist until SetUp has run.
  std::vector<node> inner;
  for (int i : c.inner)
    inner.push_back(nodes[i]);
  std::vector<node> expected;
  for (int i : c.expected)
    expected.push_back(nodes[i]);
  int deletions = 0;

  GraphEltIterator<node> it(c.throughSubGraph ? sub : nullptr,
                            new ListIterator<node>(inner, &deletions));
  std::vector<node> seen;
  while (it.hasNext())
    seen.push_back(it.next());
  EXPECT_EQ(ids(seen), ids(expected));
  EXPECT_FALSE(it.hasNext());
  // The inner iterator is exhausted but not yet deleted; that waits until the filter itself is
  // destroyed at the end of the scope.
  EXPECT_EQ(deletions, 0);
}

// The filter has to look ahead. In {0, 2, 1, 3, 5} the inner iterator still has three elements
// after 2, yet hasNext must already be false. Inner order is kept, so {4, 1, 5, 0} gives 4 then 0,
// and repeats such as 3, 3 survive.
INSTANTIATE_TEST_SUITE_P(
    Cases, GraphEltIteratorTest,
    ::testing::Values(MembershipCase{"NullGraphYieldsAll", false, {5, 0, 3, 3, 1}, {5, 0, 3, 3, 1}},
                      MembershipCase{"EmptyInner", true, {}, {}},
                      MembershipCase{"LeadingNonMembers", true, {1, 3, 2, 4}, {2, 4}},
                      MembershipCase{"TrailingNonMembers", true, {0, 2, 1, 3, 5}, {0, 2}},
                      MembershipCase{"NonMembersBetween", true, {4, 1, 5, 0}, {4, 0}},
                      MembershipCase{"NoMember", true, {1, 3, 5}, {}}),
    [](const ::testing::TestParamInfo<MembershipCase>& info) { return info.param.name; });

TEST_F(SGraphIteratorTest, GraphEltIteratorFiltersEdgesAndDeletesItsInner) {
  Graph* path = graph->addSubGraph("path");
  path->addEdge(edges[1]);
  path->addEdge(edges[3]);
  int deletions = 0;
  auto* it = new GraphEltIterator<edge>(path, new ListIterator<edge>(edges, &deletions));
  EXPECT_EQ(drain<edge>(it), (std::vector<edge>{edges[1], edges[3]}));
  EXPECT_EQ(deletions, 1);
}

// The for-each guard, observed through the deletions of its iterator.
int firstAbove(const std::vector<int>& items, int limit, int* deletions) {
  int item = 0;
  forEach (item, new ListIterator<int>(items, deletions)) {
    // Returns from inside the loop, so the iterator must be deleted by the guard going out of
    // scope, not by reaching the end.
    if (item > limit) return item;
  }
  return -1;
}

TEST(ForEachTest, IteratorIsDeletedOnceHoweverTheLoopIsLeft) {
  int deletions = 0;
  EXPECT_EQ(firstAbove({1, 7, 9}, 5, &deletions), 7);
  EXPECT_EQ(deletions, 1) << "left by return";

  deletions = 0;
  EXPECT_EQ(firstAbove({1, 2}, 5, &deletions), -1);
  EXPECT_EQ(deletions, 1) << "normal end";

  deletions = 0;
  int item = 0;
  forEach (item, new ListIterator<int>({3, 4, 5}, &deletions)) {
    if (item == 4) break;
  }
  // The loop assigns to a variable declared outside it, so the value at the break is still there
  // afterwards.
  EXPECT_EQ(item, 4);
  EXPECT_EQ(deletions, 1) << "left by break";

  deletions = 0;
  // The throw comes at the third element, and stack unwinding must delete the iterator before the
  // exception is caught.
  EXPECT_THROW(
      {
        forEach (item, new ListIterator<int>({3, 4, 5}, &deletions)) {
          if (item == 5)
            throw std::runtime_error("stop");
}
} // namespace
,
      std::runtime_error);
EXPECT_EQ(deletions, 1) << "left by an exception";
}

TEST(ForEachTest, NestedLoopsEachKeepTheirOwnIterator) {
  int outerDeletions = 0;
  int innerDeletions = 0;
  std::vector<std::pair<int, int>> pairs;
  int a = 0;
  int b = 0;
  forEach (a, new ListIterator<int>({1, 2}, &outerDeletions)) {
    forEach (b, new ListIterator<int>({10, 20, 30}, &innerDeletions)) {
      // Leaves the inner loop alone. Each of the two outer steps makes its own inner iterator,
      // hence two inner deletions and one outer.
      if (b == 30) break;
      pairs.emplace_back(a, b);
    }
  }
  EXPECT_EQ(pairs, (std::vector<std::pair<int, int>>{{1, 10}, {1, 20}, {2, 10}, {2, 20}}));
  EXPECT_EQ(outerDeletions, 1);
  EXPECT_EQ(innerDeletions, 2);
}

TEST(ForEachTest, ExhaustedIteratorLeavesTheVariableAlone) {
  int deletions = 0;
  // Uses the guard behind forEach directly. While an element is left, the test function stores it
  // in n and returns true; after that it returns false and must not touch n, so 42 stays.
  vmr::_VMR_IT<int> guard(new ListIterator<int>({8}, &deletions));
  int n = 0;
  EXPECT_TRUE(vmr::_vmr_if_test(n, guard));
  EXPECT_EQ(n, 8);
  n = 42;
  EXPECT_FALSE(vmr::_vmr_if_test(n, guard));
  EXPECT_EQ(n, 42);
  // The guard is still in scope, so its iterator must not have been deleted yet, even though it is
  // exhausted.
  EXPECT_EQ(deletions, 0);
}

} // namespace
