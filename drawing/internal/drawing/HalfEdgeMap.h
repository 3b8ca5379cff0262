// A graph embedded in the plane, by half-edges in flat arrays: the steps that
// complete a planar graph to a triangulation and draw it walk and split its
// faces in constant time a step. Internal to velmor-drawing.
#ifndef VELMOR_DRAWING_HALFEDGEMAP_H
#define VELMOR_DRAWING_HALFEDGEMAP_H

#include <climits>
#include <cstddef>
#include <utility>
#include <vector>

#include "drawing/PlanarEmbedding.h"

namespace vmr::drawing {

// Half-edges 2k and 2k + 1 are edge k's two directions, each the twin of the
// other. A node's outgoing half-edges form a cycle through after (and
// before), in the rotation's sense; a face is walked from half-edge h to
// next(h), the half-edge after h's twin, so that the rotation's consecutive
// edges around a node bound one face. Every face of a triangulation is
// walked in three steps.
struct HalfEdgeMap {
  static constexpr unsigned int NONE = UINT_MAX;

  std::vector<unsigned int> target; // the node a half-edge points to
  std::vector<unsigned int> after, before;
  std::vector<unsigned int> out; // one half-edge out of each node, NONE if none
  std::vector<unsigned int> degree;

  HalfEdgeMap() = default;

  // The map of the rotation of a graph with those edges.
  HalfEdgeMap(unsigned int nodeCount,
              const std::vector<std::pair<unsigned int, unsigned int>>& edges,
              const Rotation& rotation);

  unsigned int nodeCount() const { return unsigned(out.size()); }
  unsigned int halfEdgeCount() const { return unsigned(target.size()); }
  static unsigned int twin(unsigned int h) { return h ^ 1U; }
  unsigned int source(unsigned int h) const { return target[twin(h)]; }
  unsigned int next(unsigned int h) const { return after[twin(h)]; }
  unsigned int previous(unsigned int h) const { return twin(before[h]); }

  unsigned int addNode() {
    out.push_back(NONE);
    degree.push_back(0);
    return nodeCount() - 1;
  }

  // A new edge from the head of xIn to the head of yIn, both half-edges of
  // one face, which it splits in two: one goes on from xIn to the new edge to
  // what followed yIn, the other from yIn to its twin to what followed xIn.
  // Returns the half-edge from xIn's head.
  unsigned int addChord(unsigned int xIn, unsigned int yIn) {
    const unsigned int c = newEdge(target[xIn], target[yIn]);
    insertAfter(twin(xIn), c);
    insertAfter(twin(yIn), twin(c));
    return c;
  }

  // A new edge from node u to node v, its half-edges in no rotation yet.
  unsigned int newEdge(unsigned int u, unsigned int v) {
    const auto c = unsigned(target.size());
    target.push_back(v);
    target.push_back(u);
    after.resize(target.size(), NONE);
    before.resize(target.size(), NONE);
    return c;
  }

  // Half-edge h, out of node `source(at)`, right after at in its rotation.
  void insertAfter(unsigned int at, unsigned int h) {
    after[h] = after[at];
    before[h] = at;
    before[after[at]] = h;
    after[at] = h;
    ++degree[target[twin(h)]];
  }

  // h alone in its source's rotation.
  void insertAlone(unsigned int h) {
    after[h] = before[h] = h;
    out[source(h)] = h;
    ++degree[source(h)];
  }
};

} // namespace vmr::drawing

#endif
