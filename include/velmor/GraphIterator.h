/// \file
/// Node and edge iterators of the framework templates: an adapter from id
/// iterators, a filter on a property value and a filter on graph membership.
///
/// Every iterator here owns the iterator it wraps and deletes it in its own
/// destructor; whoever receives one of them deletes it through Iterator<T>.
#ifndef VELMOR_GRAPHITERATOR_H
#define VELMOR_GRAPHITERATOR_H

#include <velmor/Graph.h>
#include <velmor/GraphElements.h>
#include <velmor/Iterator.h>
#include <velmor/MutableContainer.h>
#include <velmor/memorypool.h>

namespace vmr {

/// Yields the handle of each id that it yields; T is node or edge.
template <typename T> class UINTIterator : public Iterator<T> {
public:
  explicit UINTIterator(Iterator<unsigned int>* it) : it(it) {}
  ~UINTIterator() override;
  T next() override;
  bool hasNext() override;

private:
  Iterator<unsigned int>* it;
};

class NodeIterator : public Iterator<node> {};
class EdgeIterator : public Iterator<edge> {};

/// Bases of the iterators that walk one graph of a hierarchy.
class FactorNodeIterator : public NodeIterator {
public:
  explicit FactorNodeIterator(const Graph* sg) : _parentGraph(sg->parentGraph()) {}

protected:
  Graph* _parentGraph;
};

class FactorEdgeIterator : public EdgeIterator {
public:
  explicit FactorEdgeIterator(const Graph* sg) : _parentGraph(sg->parentGraph()) {}

protected:
  Graph* _parentGraph;
};

/// The nodes of sg, in the order of sg->allNodes(), whose value in filter
/// equals value (T's ==, so a NaN matches nothing). filter must outlive the
/// iterator and not change while it runs. Storage comes from the calling
/// thread's pool.
template <typename T>
class SGraphNodeIterator : public FactorNodeIterator, public MemoryPool<SGraphNodeIterator<T>> {
public:
  SGraphNodeIterator(const Graph* sg, const MutableContainer<T>& filter, const T& value);
  ~SGraphNodeIterator() override;
  node next() override;
  bool hasNext() override;

private:
  const Graph* sg;
  Iterator<node>* it;
  node curNode; ///< what next() returns; invalid when nothing is left
  T value;
  const MutableContainer<T>& _filter;
};

/// The edge twin of SGraphNodeIterator, over sg->allEdges().
template <typename T>
class SGraphEdgeIterator : public FactorEdgeIterator, public MemoryPool<SGraphEdgeIterator<T>> {
public:
  SGraphEdgeIterator(const Graph* sg, const MutableContainer<T>& filter, const T& value);
  ~SGraphEdgeIterator() override;
  edge next() override;
  bool hasNext() override;

private:
  const Graph* sg;
  Iterator<edge>* it;
  edge curEdge; ///< what next() returns; invalid when nothing is left
  T value;
  const MutableContainer<T>& _filter;
};

} // namespace vmr

/// The elements of it, in its order, that belong to graph; all of them when
/// graph is null. T is node or edge.
template <typename T> class GraphEltIterator : public vmr::Iterator<T> {
public:
  GraphEltIterator(const vmr::Graph* g, vmr::Iterator<T>* it);
  ~GraphEltIterator() override;
  T next() override;
  bool hasNext() override;

private:
  vmr::Iterator<T>* it;
  const vmr::Graph* graph;
  T curElt; ///< what next() returns while _hasnext holds
  bool _hasnext;
};

#include <velmor/cxx/GraphIterator.cxx>

#endif
