// The graph element iterators; included at the end of GraphIterator.h.
#include <type_traits>

namespace vmr {

// The wrapped iterator belongs to this one and is deleted with it, so it must come from new and
// must not be deleted elsewhere.
template <typename T> UINTIterator<T>::~UINTIterator() {
  delete it;
}

// Builds a T from each id as it comes; nothing here checks that the id still names an element of a
// graph.
template <typename T> T UINTIterator<T>::next() {
  return T(it->next());
}

template <typename T> bool UINTIterator<T>::hasNext() {
  return it->hasNext();
}

// The next element of it whose value in filter equals value, or an invalid
// handle when it runs out first.
template <typename Element, typename T>
Element nextElementWithValue(Iterator<Element>* it, const MutableContainer<T>& filter,
                             const T& value) {
  while (it->hasNext()) {
    const Element candidate = it->next();
    // Rejected candidates are consumed for good, so each call resumes just after the previous
    // match and a full pass visits every element once.
    if (filter.get(candidate.id) == value) return candidate;
  }
  return Element();
}

template <typename T>
SGraphNodeIterator<T>::SGraphNodeIterator(const Graph* sg, const MutableContainer<T>& filter,
                                          const T& value)
    : FactorNodeIterator(sg), sg(sg), it(sg->allNodes()), curNode(), value(value), _filter(filter) {
  // The first match is loaded before any call to next(), because hasNext() only looks at curNode.
  // The parameter hides the member of the same name, hence this->value.
  curNode = nextElementWithValue(it, _filter, this->value);
}

template <typename T> SGraphNodeIterator<T>::~SGraphNodeIterator() {
  delete it;
}

// Returns the match found earlier and looks up the following one. With values 5, 7, 5 on nodes 0,
// 1, 2 and 5 sought, the constructor loads node 0, the first call returns it and loads node 2, and
// the second returns node 2 and leaves curNode invalid.
template <typename T> node SGraphNodeIterator<T>::next() {
  const node current = curNode;
  curNode = nextElementWithValue(it, _filter, value);
  return current;
}

template <typename T> bool SGraphNodeIterator<T>::hasNext() {
  return curNode.isValid();
}

template <typename T>
SGraphEdgeIterator<T>::SGraphEdgeIterator(const Graph* sg, const MutableContainer<T>& filter,
                                          const T& value)
    : FactorEdgeIterator(sg), sg(sg), it(sg->allEdges()), curEdge(), value(value), _filter(filter) {
  // As for nodes, the look-ahead must be filled here, or hasNext() would report an empty sequence
  // from the start.
  curEdge = nextElementWithValue(it, _filter, this->value);
}

template <typename T> SGraphEdgeIterator<T>::~SGraphEdgeIterator() {
  delete it;
}

template <typename T> edge SGraphEdgeIterator<T>::next() {
  const edge current = curEdge;
  curEdge = nextElementWithValue(it, _filter, value);
  return current;
}

template <typename T> bool SGraphEdgeIterator<T>::hasNext() {
  return curEdge.isValid();
}

} // namespace vmr

template <typename T>
GraphEltIterator<T>::GraphEltIterator(const vmr::Graph* g, vmr::Iterator<T>* it)
    : it(it), graph(g), curElt(), _hasnext(false) {
  // Loads the first member; the invalid element it returns is of no use.
  next();
}

template <typename T> GraphEltIterator<T>::~GraphEltIterator() {
  delete it;
}

// Works one element ahead, and tests membership when an element is loaded, not when it is
// returned.
template <typename T> T GraphEltIterator<T>::next() {
  const T current = curElt;
  // Cleared before the scan, so that running out of members leaves it false. curElt is not reset
  // then and may still hold a rejected element, which is why hasNext() relies on this flag and not
  // on the validity of curElt.
  _hasnext = false;
  while (it->hasNext()) {
    curElt = it->next();
    bool member;
    // The choice is made at compile time because containsNode() and containsEdge() take different
    // handle types. A null graph accepts every element.
    if constexpr (std::is_same_v<T, vmr::node>)
      member = graph == nullptr || graph->containsNode(curElt);
    else
      member = graph == nullptr || graph->containsEdge(curElt);
    if (member) {
      _hasnext = true;
      break;
    }
  }
  return current;
}

template <typename T> bool GraphEltIterator<T>::hasNext() {
  return _hasnext;
}
