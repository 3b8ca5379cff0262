/*
 * Sorts the nodes or edges of a graph by the numeric values this property gives them. Each public
 * method picks a graph and a key, a single double or a pair of them, and hands both to sortedBy,
 * which leaves the graph's own vector untouched and returns a new one. The before overloads order
 * the keys, so NaN values and ties behave alike in all the sorts.
 */
#include <velmor/NumericProperty.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include <velmor/Graph.h>

namespace vmr {

namespace {

// A strict weak order on doubles that puts every NaN after every number, so
// that sorting stays defined whatever the values.
bool before(double a, double b) {
  if (std::isnan(a)) return false;
  if (std::isnan(b)) return true;
  return a < b;
}

// Lexicographic: (1, 3) comes before (1, 5), and (1, 5) before (2, 0). Two NaN first values count
// as equal, so the second values decide; the pair's own operator< would break the ordering on NaN.
bool before(const std::pair<double, double>& a, const std::pair<double, double>& b) {
  if (before(a.first, b.first)) return true;
  if (before(b.first, a.first)) return false;
  return before(a.second, b.second);
}

// Each key is computed once, then the elements are sorted stably by it.
template <typename T, typename KeyOf>
std::vector<T> sortedBy(const std::vector<T>& elements, KeyOf keyOf, bool ascendingOrder) {
  using Key = decltype(keyOf(T()));
  std::vector<std::pair<Key, T>> keyed;
  keyed.reserve(elements.size());
  for (const T element : elements)
    keyed.emplace_back(keyOf(element), element);
  std::stable_sort(keyed.begin(), keyed.end(), [ascendingOrder](const auto& a, const auto& b) {
    // Descending order swaps the arguments instead of reversing the result, so equal keys keep
    // their graph order both ways. Keys 2, NaN, 1 give 1, 2, NaN ascending and NaN, 2, 1
    // descending.
    return ascendingOrder ? before(a.first, b.first) : before(b.first, a.first);
  });
  std::vector<T> sorted;
  sorted.reserve(keyed.size());
  for (const auto& entry : keyed)
    sorted.push_back(entry.second);
  return sorted;
}

} // namespace

std::vector<node> NumericProperty::getSortedNodes(const Graph* sg, bool ascendingOrder) const {
  if (sg == nullptr) sg = graph;
  return sortedBy(
      sg->nodeVector(), [this](const node n) { return getNodeDoubleValue(n); }, ascendingOrder);
}

std::vector<edge> NumericProperty::getSortedEdges(const Graph* sg, bool ascendingOrder) const {
  if (sg == nullptr) sg = graph;
  return sortedBy(
      sg->edgeVector(), [this](const edge e) { return getEdgeDoubleValue(e); }, ascendingOrder);
}

std::vector<edge> NumericProperty::getSortedEdgesBySourceValue(const Graph* sg,
                                                               bool ascendingOrder) const {
  // Must come before the lambda, which captures sg by value and dereferences it for each edge.
  if (sg == nullptr) sg = graph;
  return sortedBy(
      sg->edgeVector(),
      [this, sg](const edge e) { return getNodeDoubleValue(sg->endsOf(e).first); }, ascendingOrder);
}

std::vector<edge> NumericProperty::getSortedEdgesByTargetValue(const Graph* sg,
                                                               bool ascendingOrder) const {
  if (sg == nullptr) sg = graph;
  return sortedBy(
      sg->edgeVector(),
      [this, sg](const edge e) { return getNodeDoubleValue(sg->endsOf(e).second); },
      ascendingOrder);
}

std::vector<edge> NumericProperty::getSortedEdgesByExtremitiesValues(const Graph* sg,
                                                                     bool ascendingOrder) const {
  if (sg == nullptr) sg = graph;
  return sortedBy(
      sg->edgeVector(),
      [this, sg](const edge e) {
        const std::pair<node, node>& ends = sg->endsOf(e);
        return std::make_pair(getNodeDoubleValue(ends.first), getNodeDoubleValue(ends.second));
      },
      ascendingOrder);
}

} // namespace vmr
