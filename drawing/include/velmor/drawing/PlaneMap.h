// A plane map in flat arrays: the rotation system of a graph whose cyclic
// orders are planar, simplified so that its faces are those a straight-line
// drawing can have, and its faces, walked once.
#ifndef VELMOR_DRAWING_PLANEMAP_H
#define VELMOR_DRAWING_PLANEMAP_H

#include <climits>
#include <vector>

#include <velmor/Graph.h>
#include <velmor/ParallelWalk.h>

namespace vmr {

constexpr unsigned int NO_DART = UINT_MAX;

// The incidences of a rotation system: node v's are offsets[v] ..
// offsets[v + 1] - 1, in its counter-clockwise order; incidence i leads to
// node head[i], and mate[i] is the incidence of the same edge at that end,
// NO_DART for a loop.
struct Rotations {
  std::vector<unsigned int> offsets;
  std::vector<unsigned int> head;
  std::vector<unsigned int> mate;
};

// The graph's orders as rotations, its nodes by their place in nodeVector()
// (place holds it by node id), the incidences of each in
// incidentEdgeVector() order.
Rotations rotationsOf(const vmr::Graph* graph, const vmr::FlatArray<unsigned int>& place);

// Darts d of node v are offsets[v] .. offsets[v + 1] - 1, counter-clockwise;
// d leaves tail[d] for head[d] and mate[d] is its reverse. The face on the
// right of d continues with next(d), which leaves head[d] along the dart
// after mate[d]: so face f is the closed walk faceDarts[faceOffsets[f]] ..
// faceDarts[faceOffsets[f + 1] - 1], and a corner of f is the tail of one of
// its darts. Loops are left out, and edges that bound a face of two sides
// between them are one dart each way, so that no face has fewer than three
// corners but the one face of a lone edge.
struct PlaneMap {
  std::vector<unsigned int> offsets, tail, head, mate;
  std::vector<unsigned int> faceOf, faceOffsets, faceDarts;
  // The node's connected component, and each component's nodes.
  std::vector<unsigned int> componentOf, componentNodes;
  // The dart that each incidence of the rotations was kept in, NO_DART for
  // a loop; incidence i of node v is keptOf[incidenceOffsets[v] + i].
  std::vector<unsigned int> incidenceOffsets, keptOf;

  unsigned int nodeCount() const { return unsigned(offsets.size() - 1); }
  unsigned int faceCount() const { return unsigned(faceOffsets.size() - 1); }
  unsigned int componentCount() const { return unsigned(componentNodes.size()); }
  // The dart after d around its tail, and the one before.
  unsigned int turn(unsigned int d) const {
    return d + 1 == offsets[tail[d] + 1] ? offsets[tail[d]] : d + 1;
  }
  unsigned int turnBack(unsigned int d) const {
    return d == offsets[tail[d]] ? offsets[tail[d] + 1] - 1 : d - 1;
  }
  unsigned int next(unsigned int d) const { return turn(mate[d]); }
  unsigned int componentOfFace(unsigned int f) const {
    return componentOf[tail[faceDarts[faceOffsets[f]]]];
  }
  unsigned int keptDart(unsigned int v, unsigned int incidence) const {
    return keptOf[incidenceOffsets[v] + incidence];
  }
  // Whether every component of an edge or more has V - E + F = 2: the
  // rotations are planar but for their loops, which a face walk passes.
  bool planar() const;
};

// The map of planar rotations.
// \complexity O(N + E).
PlaneMap planeMap(Rotations rotations);

} // namespace vmr

#endif
