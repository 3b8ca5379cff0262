/*
 * Checks a graph and its sub-graphs from the outside: small fixed shapes are built, changed and
 * read back through counts, vectors, iterators and incident orders. An event log registered on one
 * or more graphs keeps a single sequence of what they announce, so tests can compare the order of
 * events across a whole hierarchy. Refused operations are recognised by the number of lines on the
 * error stream together with unchanged contents. One randomised test compares edge places with a
 * plain search after each step, and the last tests cover property lookup, ownership and the moment
 * values are erased. Tests that log events clear the log after their setup, so only the change
 * under test is compared.
 */
#include <algorithm>
#include <climits>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velmor/Diagnostics.h>
#include <velmor/DoubleProperty.h>
#include <velmor/Graph.h>
#include <velmor/GraphEvent.h>

#include "Drain.h"

using namespace vmr;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAreArray;

namespace {

// One graph event as a listener saw it, with what the graph answered about
// the element while the event was being delivered.
struct Seen {
  const Graph* graph;
  GraphEvent::GraphEventType type;
  unsigned int id;
  // These two are answers taken during delivery, kept because the graph may answer differently
  // once the change is complete.
  bool present = true;
  std::pair<node, node> ends;

  // Leaves out present and ends, so an expected value from ev(), which fills them with fixed
  // defaults, matches an event whatever the graph answered at that moment. Tests that care about
  // those answers read the fields directly.
  bool operator==(const Seen& o) const {
    return std::tie(graph, type, id) == std::tie(o.graph, o.type, o.id);
  }
};

std::ostream& operator<<(std::ostream& os, const Seen& s) {
  return os << "{graph " << s.graph->getId() << ", type " << s.type << ", id " << s.id << "}";
}

class EventLog : public Observable {
public:
  void treatEvent(const Event& event) override {
    // The cast gives null for an event of another class, so it has to be checked before use. A
    // failed ASSERT here only leaves this handler; the test goes on and is reported as failed.
    const auto* ge = dynamic_cast<const GraphEvent*>(&event);
    ASSERT_NE(ge, nullptr);
    const Graph* g = ge->getGraph();
    ASSERT_EQ(g, event.sender());
    // Whatever is not a node addition or deletion is read as an edge event, which is how reversals
    // get their id and ends recorded.
    const bool isNode =
        ge->getType() == GraphEvent::VMR_ADD_NODE || ge->getType() == GraphEvent::VMR_DEL_NODE;
    Seen s{g, ge->getType(), isNode ? ge->getNode().id : ge->getEdge().id, true, {}};
    if (isNode) {
      // Asked now rather than by the test afterwards: for a deletion this tells whether the
      // element is still readable while listeners run.
      s.present = g->containsNode(ge->getNode());
    } else {
      s.present = g->containsEdge(ge->getEdge());
      s.ends = g->endsOf(ge->getEdge());
    }
    seen.push_back(s);
  }
  // One log may listen to several graphs; seen then holds their events interleaved in order of
  // delivery, and each entry's graph field tells them apart.
  void listenTo(std::initializer_list<const Graph*> graphs) {
    for (const Graph* g : graphs)
      g->addListener(this);
  }
  std::vector<Seen> seen;
};

// Builds an expected entry. The last two fields are fillers that the comparison ignores.
Seen ev(const Graph* g, GraphEvent::GraphEventType type, node n) {
  return {g, type, n.id, true, {}};
}
Seen ev(const Graph* g, GraphEvent::GraphEventType type, edge e) {
  return {g, type, e.id, true, {}};
}

// Captures what is written to the error stream while it lives.
class ErrorCapture {
public:
  ErrorCapture() { setErrorStream(text); }
  // Runs before the member text is destroyed, so the error stream does not refer to a dead buffer.
  // It puts back std::cerr and not whatever stream was set earlier, so captures must not be
  // nested.
  ~ErrorCapture() { setErrorStream(std::cerr); }
  unsigned int lines() const {
    const std::string s = text.str();
    // Counts line ends, so a message is counted only once its newline has been written.
    return std::count(s.begin(), s.end(), '\n');
  }

private:
  std::ostringstream text;
};

// a, b, c with the edges ab, bc, ca, a loop at a and a second edge a -> b.
class GraphFixture : public ::testing::Test {
protected:
  // The order of creation matters: the incident orders expected by the tests follow from it, and
  // node(3) and edge(5) serve as ids that are not in the graph.
  void SetUp() override {
    g.reset(newGraph());
    a = g->addNode();
    b = g->addNode();
    c = g->addNode();
    ab = g->addEdge(a, b);
    bc = g->addEdge(b, c);
    ca = g->addEdge(c, a);
    aa = g->addEdge(a, a);
    ab2 = g->addEdge(a, b);
  }

  std::unique_ptr<Graph> g;
  node a, b, c;
  edge ab, bc, ca, aa, ab2;
};

TEST_F(GraphFixture, AnswersEveryQueryOnTheGraphItWasBuiltAs) {
  EXPECT_EQ(g->nodeCount(), 3u);
  EXPECT_EQ(g->edgeCount(), 5u);
  EXPECT_EQ(g->parentGraph(), nullptr);
  EXPECT_EQ(g->getRoot(), g.get());
  EXPECT_THAT(g->nodeVector(), ElementsAre(a, b, c));
  EXPECT_THAT(g->edgeVector(), ElementsAre(ab, bc, ca, aa, ab2));
  // The iterators must give the same sequence as the vectors, not merely the same elements.
  EXPECT_THAT(drain(g->allNodes()), ElementsAreArray(g->nodeVector()));
  EXPECT_THAT(drain(g->allEdges()), ElementsAreArray(g->edgeVector()));

  EXPECT_EQ(g->source(ca), c);
  EXPECT_EQ(g->target(ca), a);
  EXPECT_EQ(g->sourceOf(ca), c);
  EXPECT_EQ(g->endsOf(ca), std::make_pair(c, a));
  EXPECT_EQ(g->otherEnd(ca, c), a);
  EXPECT_EQ(g->otherEnd(ca, a), c);
  // Both ends of a loop are the same node, so the other end is the node itself.
  EXPECT_EQ(g->otherEnd(aa, a), a);

  // New edges are appended at both ends; a loop occurs twice at its node.
  EXPECT_THAT(drain(g->incidentEdges(a)), ElementsAre(ab, ca, aa, aa, ab2));
  EXPECT_THAT(drain(g->incidentEdges(b)), ElementsAre(ab, bc, ab2));
  // Goes in step with the incident edges: ab gives b, ca gives c, the loop gives a twice and ab2
  // gives b again. Neighbours reached by parallel edges are therefore repeated.
  EXPECT_THAT(drain(g->adjacentNodes(a)), ElementsAre(b, c, a, a, b));
  // One each for ab, ca and ab2, and two for the loop.
  EXPECT_EQ(g->degree(a), 5u);

  EXPECT_TRUE(g->containsNode(c));
  EXPECT_FALSE(g->containsNode(node(3)));
  EXPECT_FALSE(g->containsNode(node()));
  EXPECT_TRUE(g->containsEdge(ab2));
  EXPECT_FALSE(g->containsEdge(edge(5)));
  EXPECT_FALSE(g->containsEdge(edge()));
  // A default-constructed node is answered with zero and an empty walk instead of an error.
  EXPECT_EQ(g->degree(node()), 0u);
  EXPECT_THAT(drain(g->incidentEdges(node())), IsEmpty());
}

TEST_F(GraphFixture, DegreeIsWhatIncidentAndAdjacentWalksYield) {
  // Makes the nodes differ before comparing: a keeps degree 5 with its loop, b has 2 parallel
  // edges, c is left with ca alone, and d has nothing but a loop, which counts as 2.
  g->delEdge(bc);
  const node d = g->addNode();
  g->addEdge(d, d);
  for (const node n : g->nodeVector()) {
    EXPECT_EQ(g->degree(n), drain(g->incidentEdges(n)).size()) << n.id;
    EXPECT_EQ(g->degree(n), drain(g->adjacentNodes(n)).size()) << n.id;
    for (const edge e : drain(g->incidentEdges(n)))
      EXPECT_TRUE(g->source(e) == n || g->target(e) == n);
  }
  EXPECT_EQ(g->degree(d), 2u);
}

TEST_F(GraphFixture, EachWalkIsANewIteratorOfItsOwn) {
  Iterator<node>* first = g->allNodes();
  Iterator<node>* second = g->allNodes();
  EXPECT_NE(first, second);
  // Moves only the first walk past a. If the two shared a position, the second would start at b.
  first->next();
  EXPECT_THAT(drain(second), ElementsAre(a, b, c));
  EXPECT_THAT(drain(first), ElementsAre(b, c));
}

TEST_F(GraphFixture, NodeAndEdgeIdsAreNeverReused) {
  // Removes the node with the highest id, along with bc and ca. An id derived from the current
  // count would now be handed out a second time, which the comparisons below would show.
  g->delNode(c);
  const node d = g->addNode();
  const edge e = g->addEdge(a, d);
  EXPECT_GT(d.id, c.id);
  EXPECT_GT(e.id, ab2.id);
  EXPECT_FALSE(g->containsNode(c));
  EXPECT_TRUE(g->containsNode(d));
}

TEST_F(GraphFixture, DeletingANodeDeletesItsEdgesFirstAndKeepsTheOtherOrders) {
  EventLog log;
  log.listenTo({g.get()});
  g->delNode(c);
  // The edges go in the order they have around c, and the node comes last, so a listener does not
  // see an edge whose end has already gone.
  EXPECT_THAT(log.seen, ElementsAre(ev(g.get(), GraphEvent::VMR_DEL_EDGE, bc),
                                    ev(g.get(), GraphEvent::VMR_DEL_EDGE, ca),
                                    ev(g.get(), GraphEvent::VMR_DEL_NODE, c)));
  EXPECT_EQ(g->nodeCount(), 2u);
  EXPECT_EQ(g->edgeCount(), 3u);
  // Only the set of remaining edges is fixed here; their order in the graph's list is left open.
  // The orders around a and b, checked next, must stay as they were minus the deleted edges.
  EXPECT_THAT(g->edgeVector(), UnorderedElementsAreArray({ab, aa, ab2}));
  EXPECT_THAT(drain(g->incidentEdges(a)), ElementsAre(ab, aa, aa, ab2));
  EXPECT_THAT(drain(g->incidentEdges(b)), ElementsAre(ab, ab2));
  EXPECT_FALSE(g->containsEdge(bc));
}

TEST_F(GraphFixture, ALoopIsDeletedWithBothItsOccurrences) {
  g->delEdge(aa);
  // One deletion removes both entries of the loop, taking the degree of a from 5 to 3.
  EXPECT_THAT(drain(g->incidentEdges(a)), ElementsAre(ab, ca, ab2));
  EXPECT_EQ(g->degree(a), 3u);
  // Takes ab, ca and ab2 with it, so only bc, which does not touch a, is left.
  g->delNode(a);
  EXPECT_THAT(g->edgeVector(), ElementsAre(bc));
}

TEST_F(GraphFixture, ADeletionIsAnnouncedWhileTheElementCanStillBeRead) {
  EventLog log;
  log.listenTo({g.get()});
  g->delEdge(ca);
  g->delNode(b);
  // One event for ca, then ab, bc and ab2 as the edges of b, then b itself. ASSERT is used because
  // the indexed reads below need these entries.
  ASSERT_EQ(log.seen.size(), 5u);
  for (const Seen& s : log.seen)
    EXPECT_TRUE(s.present) << s;
  EXPECT_EQ(log.seen[0].ends, std::make_pair(c, a));
  // Entry 1 is ab, the first edge around b; its ends were read during delivery, while b was still
  // in the graph.
  EXPECT_EQ(log.seen[1].ends, std::make_pair(a, b));
}

TEST_F(GraphFixture, ReversingAnEdgeSwapsItsEndsAndKeepsTheOrders) {
  EventLog log;
  log.listenTo({g.get()});
  // Only the direction changes: ab keeps its place around both nodes, and listeners get one
  // reversal instead of a deletion and an addition.
  g->reverseEdge(ab);
  EXPECT_EQ(g->endsOf(ab), std::make_pair(b, a));
  EXPECT_EQ(g->otherEnd(ab, b), a);
  EXPECT_THAT(drain(g->incidentEdges(a)), ElementsAre(ab, ca, aa, aa, ab2));
  EXPECT_THAT(drain(g->incidentEdges(b)), ElementsAre(ab, bc, ab2));
  EXPECT_THAT(log.seen, ElementsAre(ev(g.get(), GraphEvent::VMR_REVERSE_EDGE, ab)));
}

TEST_F(GraphFixture, EventsArriveInTheOrderOfTheChanges) {
  EventLog log;
  log.listenTo({g.get()});
  const node d = g->addNode();
  const edge e = g->addEdge(d, a);
  g->delEdge(e);
  g->delNode(d);
  EXPECT_THAT(log.seen, ElementsAre(ev(g.get(), GraphEvent::VMR_ADD_NODE, d),
                                    ev(g.get(), GraphEvent::VMR_ADD_EDGE, e),
                                    ev(g.get(), GraphEvent::VMR_DEL_EDGE, e),
                                    ev(g.get(), GraphEvent::VMR_DEL_NODE, d)));
  // Additions are announced after the element is in the graph, so a listener can query it straight
  // away.
  EXPECT_TRUE(log.seen[0].present);
  EXPECT_TRUE(log.seen[1].present);
}

TEST_F(GraphFixture, SetEdgeOrderTakesAPermutationAndNewEdgesGoLast) {
  ErrorCapture errors;
  // A permutation of the present order ab, ca, aa, aa, ab2. The loop has to appear twice, but its
  // two places need not be neighbours.
  g->setEdgeOrder(a, {aa, ab2, ca, aa, ab});
  EXPECT_THAT(drain(g->incidentEdges(a)), ElementsAre(aa, ab2, ca, aa, ab));
  EXPECT_THAT(drain(g->adjacentNodes(a)), ElementsAre(a, b, c, a, b));
  // Goes to the end of the order just set around a, and to the end of the order around c, which
  // the reordering at a did not touch.
  const edge ac = g->addEdge(a, c);
  EXPECT_THAT(drain(g->incidentEdges(a)), ElementsAre(aa, ab2, ca, aa, ab, ac));
  EXPECT_THAT(drain(g->incidentEdges(c)), ElementsAre(bc, ca, ac));
  EXPECT_EQ(errors.lines(), 0u);
}

struct BadOrder {
  std::string name;
  // Indices are used because the parameters are built before any fixture, when the edges do not
  // exist yet.
  std::vector<int> order; // indices into {ab, bc, ca, aa, ab2}
};

class SetEdgeOrderRefuses : public GraphFixture, public ::testing::WithParamInterface<BadOrder> {};

// A valid order for a would be the indices 0, 2, 3, 3, 4 in some arrangement. Each parameter
// breaks this in one way, and the old order must survive in full.
TEST_P(SetEdgeOrderRefuses, WithOneErrorLineAndNoChange) {
  // Must list the edges in the order the index comment in BadOrder gives, or the cases would test
  // something else.
  const std::vector<edge> all{ab, bc, ca, aa, ab2};
  std::vector<edge> order;
  for (int i : GetParam().order)
    order.push_back(all[i]);
  ErrorCapture errors;
  g->setEdgeOrder(a, order);
  EXPECT_EQ(errors.lines(), 1u);
  EXPECT_THAT(drain(g->incidentEdges(a)), ElementsAre(ab, ca, aa, aa, ab2));
}

// DuplicateForLoop is the subtle case: 0, 0, 2, 3, 4 has the right length and names only edges of
// a, but holds ab twice and the loop once. Checking length and membership alone would accept it,
// so occurrences have to be counted. Foreign also has the right length, but puts bc in the place
// of ca.
INSTANTIATE_TEST_SUITE_P(
    Graph, SetEdgeOrderRefuses,
    ::testing::Values(BadOrder{"Missing", {0, 2, 3, 3}}, BadOrder{"LoopOnce", {0, 2, 3, 4}},
                      BadOrder{"Foreign", {0, 1, 3, 3, 4}}, BadOrder{"Extra", {0, 2, 3, 3, 4, 4}},
                      BadOrder{"DuplicateForLoop", {0, 0, 2, 3, 4}}, BadOrder{"Empty", {}}),
    [](const auto& info) { return info.param.name; });

TEST(GraphErrors, RefusedOperationsWriteOneLineAndChangeNothing) {
  std::unique_ptr<Graph> g(newGraph());
  const node a = g->addNode();
  Graph* sub = g->addSubGraph();
  ErrorCapture errors;
  EXPECT_FALSE(g->addEdge(a, node(7)).isValid());
  // The parent holds a but the sub-graph does not, and creating an edge between two nodes does not
  // bring them in. Passing an existing edge of the parent, tested further below, does.
  EXPECT_FALSE(sub->addEdge(a, a).isValid());
  g->delNode(node(7));
  g->delEdge(edge(0));
  g->reverseEdge(edge(0));
  g->setEdgeOrder(node(7), {});
  // A root graph has no parent to take a node from, so an unknown id is refused rather than
  // created.
  g->addNode(node(7));
  // One line for each of the seven calls above; a call that reported twice, or not at all, would
  // change the sum.
  EXPECT_EQ(errors.lines(), 7u);
  EXPECT_EQ(g->nodeCount(), 1u);
  EXPECT_EQ(g->edgeCount(), 0u);
  EXPECT_EQ(sub->nodeCount(), 0u);
}

TEST(GraphEmpty, AnswersWithNothing) {
  std::unique_ptr<Graph> g(newGraph());
  EXPECT_EQ(g->nodeCount(), 0u);
  EXPECT_EQ(g->edgeCount(), 0u);
  EXPECT_THAT(drain(g->allNodes()), IsEmpty());
  EXPECT_THAT(drain(g->allEdges()), IsEmpty());
  // An edge that does not exist is answered with two default-constructed nodes.
  EXPECT_EQ(g->endsOf(edge(0)), std::make_pair(node(), node()));
}

// root > sub > subsub, and root > other.
class SubGraphFixture : public ::testing::Test {
protected:
  void SetUp() override {
    root.reset(newGraph());
    sub = root->addSubGraph("sub");
    subsub = sub->addSubGraph("subsub");
    other = root->addSubGraph("other");
    // The log is attached once the hierarchy stands, so building it leaves no entries.
    log.listenTo({root.get(), sub, subsub, other});
  }

  std::unique_ptr<Graph> root;
  // Plain pointers that the fixture does not delete; only the root is held by an owning pointer.
  Graph *sub, *subsub, *other;
  // Declared after root, hence destroyed before it: the listener is gone by the time the graphs
  // are torn down.
  EventLog log;
};

TEST_F(SubGraphFixture, KnowTheirPlaceInTheHierarchy) {
  EXPECT_EQ(sub->parentGraph(), root.get());
  EXPECT_EQ(subsub->parentGraph(), sub);
  EXPECT_EQ(subsub->getRoot(), root.get());
  EXPECT_EQ(sub->getName(), "sub");
  // Lists direct children only, in order of creation; subsub belongs to the list of sub.
  EXPECT_THAT(root->subGraphs(), ElementsAre(sub, other));

  EXPECT_TRUE(root->isAncestorOf(subsub));
  EXPECT_TRUE(sub->isAncestorOf(subsub));
  // The relation is strict: a graph is neither its own ancestor nor, as checked below, its own
  // descendant.
  EXPECT_FALSE(root->isAncestorOf(root.get()));
  EXPECT_FALSE(subsub->isAncestorOf(sub));
  EXPECT_FALSE(other->isAncestorOf(subsub));
  EXPECT_FALSE(root->isAncestorOf(nullptr));

  EXPECT_EQ(root->descendantById(subsub->getId()), subsub);
  EXPECT_EQ(root->descendantById(other->getId()), other);
  EXPECT_EQ(sub->descendantById(other->getId()), nullptr);
  EXPECT_EQ(root->descendantById(root->getId()), nullptr);

  // Ids must differ across separate hierarchies too, hence a second root among those compared.
  std::unique_ptr<Graph> second(newGraph());
  std::vector<unsigned int> ids{root->getId(), sub->getId(), subsub->getId(), other->getId(),
                                second->getId()};
  // Sorting brings equal ids next to each other, which is all adjacent_find can detect.
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
}

TEST_F(SubGraphFixture, CreationOnASubGraphReachesEveryAncestorFirst) {
  const node n = subsub->addNode();
  const node m = subsub->addNode();
  const edge e = subsub->addEdge(n, m);
  // Each change runs root, sub, subsub before the next one starts. When a graph announces an
  // element, its ancestors have already announced the same one.
  EXPECT_THAT(
      log.seen,
      ElementsAre(ev(root.get(), GraphEvent::VMR_ADD_NODE, n), ev(sub, GraphEvent::VMR_ADD_NODE, n),
                  ev(subsub, GraphEvent::VMR_ADD_NODE, n),
                  ev(root.get(), GraphEvent::VMR_ADD_NODE, m), ev(sub, GraphEvent::VMR_ADD_NODE, m),
                  ev(subsub, GraphEvent::VMR_ADD_NODE, m),
                  ev(root.get(), GraphEvent::VMR_ADD_EDGE, e), ev(sub, GraphEvent::VMR_ADD_EDGE, e),
                  ev(subsub, GraphEvent::VMR_ADD_EDGE, e)));
  for (const Graph* g : {root.get(), sub, subsub}) {
    EXPECT_TRUE(g->containsEdge(e));
    EXPECT_EQ(g->degree(n), 1u);
  }
  // Creation goes up the line of ancestors only; a sibling branch does not receive the element.
  EXPECT_EQ(other->nodeCount(), 0u);
}

TEST_F(SubGraphFixture, AddingAnEdgeOfTheParentBringsItsMissingEnds) {
  const node n = root->addNode();
  const node m = root->addNode();
  const edge e = root->addEdge(n, m);
  // With n already present, only m is missing, so the edge must bring exactly one node and no
  // second event for n.
  sub->addNode(n);
  log.seen.clear();
  sub->addEdge(e);
  // The missing end comes before the edge, so that the edge is announced with both ends in place.
  EXPECT_THAT(log.seen, ElementsAre(ev(sub, GraphEvent::VMR_ADD_NODE, m),
                                    ev(sub, GraphEvent::VMR_ADD_EDGE, e)));
  EXPECT_THAT(sub->nodeVector(), ElementsAre(n, m));
  EXPECT_THAT(drain(sub->incidentEdges(m)), ElementsAre(e));
  // Adding an edge that is already there changes nothing.
  sub->addEdge(e);
  EXPECT_EQ(sub->edgeCount(), 1u);
}

TEST_F(SubGraphFixture, AnElementTheParentLacksIsRefused) {
  const node n = root->addNode();
  const node m = root->addNode();
  const edge e = root->addEdge(n, m);
  log.seen.clear();
  ErrorCapture errors;
  // What counts is the direct parent: the root holds n, but sub does not, so subsub may not take
  // it. Sub is not filled in on the way.
  subsub->addNode(n);
  EXPECT_EQ(errors.lines(), 1u);
  subsub->addEdge(e);
  EXPECT_EQ(errors.lines(), 2u);
  EXPECT_EQ(subsub->nodeCount(), 0u);
  EXPECT_EQ(subsub->edgeCount(), 0u);
  EXPECT_THAT(log.seen, IsEmpty());
}

TEST_F(SubGraphFixture, DeletingFromASubGraphLeavesTheParentAlone) {
  const node n = subsub->addNode();
  const node m = subsub->addNode();
  const edge e = subsub->addEdge(n, m);
  log.seen.clear();
  sub->delNode(n);
  // Deletion runs the other way round from creation, descendants first. The edge leaves both
  // graphs before the node leaves either, so no sub-graph holds an element its parent lacks.
  EXPECT_THAT(log.seen, ElementsAre(ev(subsub, GraphEvent::VMR_DEL_EDGE, e),
                                    ev(sub, GraphEvent::VMR_DEL_EDGE, e),
                                    ev(subsub, GraphEvent::VMR_DEL_NODE, n),
                                    ev(sub, GraphEvent::VMR_DEL_NODE, n)));
  EXPECT_TRUE(root->containsNode(n));
  EXPECT_TRUE(root->containsEdge(e));
  EXPECT_FALSE(sub->containsNode(n));
  EXPECT_FALSE(subsub->containsEdge(e));
  EXPECT_THAT(sub->nodeVector(), ElementsAre(m));
  // The same node has different degrees: sub has lost the edge, while the root still holds it.
  EXPECT_EQ(sub->degree(m), 0u);
  EXPECT_EQ(root->degree(m), 1u);
}

TEST_F(SubGraphFixture, DeletingFromTheRootRemovesTheElementEverywhere) {
  const node n = subsub->addNode();
  const node m = other->addNode();
  // Now n lies in two branches, so its deletion has to visit both.
  other->addNode(n);
  const edge e = root->addEdge(n, m);
  other->addEdge(e);
  log.seen.clear();
  root->delEdge(e);
  // Only graphs that hold the edge announce its deletion. It was never added to sub or subsub, so
  // they stay silent.
  EXPECT_THAT(log.seen, ElementsAre(ev(other, GraphEvent::VMR_DEL_EDGE, e),
                                    ev(root.get(), GraphEvent::VMR_DEL_EDGE, e)));
  log.seen.clear();
  root->delNode(n);
  // Each branch is worked from the bottom up, in the order of the sub-graphs, and the root comes
  // last.
  EXPECT_THAT(log.seen, ElementsAre(ev(subsub, GraphEvent::VMR_DEL_NODE, n),
                                    ev(sub, GraphEvent::VMR_DEL_NODE, n),
                                    ev(other, GraphEvent::VMR_DEL_NODE, n),
                                    ev(root.get(), GraphEvent::VMR_DEL_NODE, n)));
  for (const Graph* g : {root.get(), sub, subsub, other})
    EXPECT_FALSE(g->containsNode(n));
}

TEST_F(SubGraphFixture, ReversingAnEdgeIsSeenByEveryGraphHoldingIt) {
  const node n = sub->addNode();
  const node m = sub->addNode();
  const edge e = sub->addEdge(n, m);
  log.seen.clear();
  sub->reverseEdge(e);
  // Called on sub, yet the root is told first: the ends of an edge are common to the hierarchy,
  // not a matter of one graph.
  EXPECT_THAT(log.seen, ElementsAre(ev(root.get(), GraphEvent::VMR_REVERSE_EDGE, e),
                                    ev(sub, GraphEvent::VMR_REVERSE_EDGE, e)));
  EXPECT_EQ(root->source(e), m);
  // Answers although subsub does not hold the edge, and with the new direction.
  EXPECT_EQ(subsub->endsOf(e), std::make_pair(m, n));
}

TEST_F(SubGraphFixture, EachGraphKeepsItsOwnCyclicOrder) {
  const node n = sub->addNode();
  const node m = sub->addNode();
  const edge e1 = sub->addEdge(n, m);
  const edge e2 = sub->addEdge(n, n);
  // Exists in the root only, so the order given to sub below must leave it out, and the root must
  // keep it at the end.
  const edge e3 = root->addEdge(n, m);
  sub->setEdgeOrder(n, {e2, e1, e2});
  EXPECT_THAT(drain(sub->incidentEdges(n)), ElementsAre(e2, e1, e2));
  // The root still has its order of insertion; reordering in sub is not passed upwards.
  EXPECT_THAT(drain(root->incidentEdges(n)), ElementsAre(e1, e2, e2, e3));
}

// Every edge's place around each of its ends, in the root and in a
// sub-graph, through every kind of change to the orders: additions (loops
// and parallel edges among them), reorders, reversals and deletions.
TEST(EdgePlaces, FollowEveryChangeOfTheOrders) {
  std::unique_ptr<Graph> g(newGraph());
  Graph* sg = g->addSubGraph("half");
  // The fixed seed makes a failing run repeatable with the same standard library.
  std::mt19937 rng(5);
  std::vector<node> nodes;
  for (int i = 0; i < 8; ++i)
    nodes.push_back(g->addNode());
  // Needs a non-empty container, since size() - 1 would wrap around at zero. That holds here:
  // nodes stays at 8 entries, and edges are picked only when the graph has at least 4.
  const auto pick = [&](const auto& from) {
    return from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(rng)];
  };
  // Compares the graph's answer with a linear search through the order. A failed ASSERT leaves
  // only this lambda, so later steps still run.
  const auto expectPlaces = [](const Graph* graph, int step) {
    for (const node n : graph->nodeVector()) {
      const std::vector<edge>& order = graph->incidentEdgeVector(n);
      for (const edge e : graph->edgeVector()) {
        const auto first = std::find(order.begin(), order.end(), e);
        // A loop is expected at the first of its two places, and an edge that does not touch the
        // node at UINT_MAX.
        const unsigned int expected = first == order.end() ? UINT_MAX : first - order.begin();
        ASSERT_EQ(graph->placeAround(e, n), expected)
            << "edge " << e.id << " around node " << n.id << " after step " << step;
      }
    }
  };
  for (int step = 0; step < 400; ++step) {
    const int what = std::uniform_int_distribution<int>(0, 9)(rng);
    // Out of ten draws four add an edge, two reorder, two reverse, one deletes an edge and one
    // replaces a node. With fewer than 4 edges a step adds one whatever was drawn, so the branches
    // below have something to pick from.
    if (what < 4 || g->edgeCount() < 4) {
      const edge e = g->addEdge(pick(nodes), pick(nodes));
      // About half of the new edges also enter the sub-graph, bringing their ends along, so the
      // two graphs drift apart and their places must be kept separately.
      if (what % 2 == 0) sg->addEdge(e);
    } else if (what < 6) {
      const node n = pick(nodes);
      std::vector<edge> order = g->incidentEdgeVector(n);
      std::shuffle(order.begin(), order.end(), rng);
      g->setEdgeOrder(n, order);
      // The sub-graph may lack the node, and where it has it, it may hold fewer of the edges. Its
      // order is therefore read and shuffled on its own; the root's order would be refused.
      if (sg->containsNode(n)) {
        order = sg->incidentEdgeVector(n);
        std::shuffle(order.begin(), order.end(), rng);
        sg->setEdgeOrder(n, order);
      }
    } else if (what < 8) {
      g->reverseEdge(pick(g->edgeVector()));
    } else if (what < 9 || g->nodeCount() < 4) {
      // An edge held by the sub-graph is deleted there alone and stays in the root, which tests
      // that the root's places do not move. Other edges are deleted from the root.
      const edge e = pick(g->edgeVector());
      (sg->containsEdge(e) && what % 2 == 0 ? sg : g.get())->delEdge(e);
    } else {
      const node n = pick(nodes);
      // Removes the node from both graphs along with its edges, which can close several gaps in
      // the neighbours' orders at once.
      g->delNode(n);
      std::erase(nodes, n);
      // Keeps the number of nodes at 8. The new node has a new id and starts without edges,
      // outside the sub-graph.
      nodes.push_back(g->addNode());
    }
    expectPlaces(g.get(), step);
    expectPlaces(sg, step);
  }
}

TEST(SubGraphLifetime, ADeletedSubGraphLeavesItsParent) {
  std::unique_ptr<Graph> root(newGraph());
  Graph* sub = root->addSubGraph();
  Graph* kept = root->addSubGraph();
  sub->addSubGraph();
  // The deleted graph has a child of its own; the child must not move up into the root's list.
  delete sub;
  EXPECT_THAT(root->subGraphs(), ElementsAre(kept));
}

class GraphProperties : public SubGraphFixture {};

TEST_F(GraphProperties, AreFoundLocallyThenInTheAncestors) {
  auto* weight = new DoubleProperty(root.get(), "weight");
  ASSERT_TRUE(root->registerLocalProperty("weight", weight));
  // The same name in a sub-graph is allowed and hides the root's property for sub and everything
  // below it.
  auto* shadow = new DoubleProperty(sub, "weight");
  ASSERT_TRUE(sub->registerLocalProperty("weight", shadow));

  EXPECT_EQ(root->propertyNamed("weight"), weight);
  EXPECT_EQ(sub->propertyNamed("weight"), shadow);
  // The search stops at the nearest ancestor that has the name, so subsub gets the one from sub,
  // while other goes straight to the root.
  EXPECT_EQ(subsub->propertyNamed("weight"), shadow);
  EXPECT_EQ(other->propertyNamed("weight"), weight);
  EXPECT_EQ(other->propertyNamed("height"), nullptr);
  EXPECT_TRUE(subsub->hasProperty("weight"));
  EXPECT_FALSE(subsub->hasLocalProperty("weight"));
  EXPECT_TRUE(sub->hasLocalProperty("weight"));
  EXPECT_THAT(root->localPropertyNames(), ElementsAre("weight"));
  EXPECT_EQ(sub->getProperty<DoubleProperty>("weight"), shadow);
}

TEST_F(GraphProperties, ATakenNameLeavesThePropertyToTheCaller) {
  ASSERT_TRUE(root->registerLocalProperty("weight", new DoubleProperty(root.get(), "weight")));
  // Held by a unique_ptr because a refused property is not taken over by the graph; the ones
  // registered successfully are left to it.
  auto refused = std::make_unique<DoubleProperty>(root.get(), "weight");
  EXPECT_FALSE(root->registerLocalProperty("weight", refused.get()));
  EXPECT_NE(root->propertyNamed("weight"), refused.get());
  // Names are unique within one graph only, so the same name is free in sub.
  EXPECT_TRUE(sub->registerLocalProperty("weight", new DoubleProperty(sub, "weight")));
}

TEST_F(GraphProperties, APropertyDeletedByHandLeavesItsGraph) {
  auto* weight = new DoubleProperty(sub, "weight");
  ASSERT_TRUE(sub->registerLocalProperty("weight", weight));
  // Deleting a registered property must also remove its name from the graph, or the graph would
  // keep a dangling pointer.
  delete weight;
  EXPECT_FALSE(sub->hasLocalProperty("weight"));
  EXPECT_THAT(sub->localPropertyNames(), IsEmpty());
}

// Reads a property's value of the deleted node while the deletion is
// announced.
class ValueAtDeletion : public Observable {
public:
  explicit ValueAtDeletion(const DoubleProperty& p) : p(p) {}
  void treatEvent(const Event& event) override {
    // Unchecked cast: this listener may only be attached to senders of GraphEvent.
    const auto& ge = static_cast<const GraphEvent&>(event);
    if (ge.getType() == GraphEvent::VMR_DEL_NODE) read.push_back(p.getNodeValue(ge.getNode()));
  }
  // A reference, so the property has to outlive the reader.
  const DoubleProperty& p;
  std::vector<double> read;
};

TEST_F(GraphProperties, DeletionFromTheRootErasesTheValuesAfterAnnouncingIt) {
  auto* onRoot = root->getLocalProperty<DoubleProperty>("onRoot");
  auto* onSub = subsub->getLocalProperty<DoubleProperty>("onSub");
  const node n = subsub->addNode();
  const node kept = subsub->addNode();
  const edge e = subsub->addEdge(n, kept);
  for (DoubleProperty* p : {onRoot, onSub}) {
    p->setNodeValue(n, 3);
    p->setNodeValue(kept, 4);
    p->setEdgeValue(e, 5);
  }
  // Hears the root and subsub but not sub, so each of the two deletions below is read exactly
  // once.
  ValueAtDeletion reader(*onSub);
  root->addListener(&reader);
  subsub->addListener(&reader);

  sub->delNode(n);
  // The node still exists in the root, so its values stay, even in a property of a sub-graph it
  // has just left.
  EXPECT_EQ(onSub->getNodeValue(n), 3);
  EXPECT_EQ(onSub->getEdgeValue(e), 5);

  root->delNode(n);
  // The first 3 was read when subsub lost the node, the second when the root did. The second shows
  // that the value is erased only after listeners have run.
  EXPECT_THAT(reader.read, ElementsAre(3, 3));
  for (DoubleProperty* p : {onRoot, onSub}) {
    // Erasing brings back the default 0 in the properties of the whole hierarchy, including one
    // whose graph had lost the node earlier.
    EXPECT_EQ(p->getNodeValue(n), 0);
    EXPECT_EQ(p->getEdgeValue(e), 0);
    EXPECT_EQ(p->getNodeValue(kept), 4);
  }
}

} // namespace
