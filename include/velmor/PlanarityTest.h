/// \file
/// Whether the cyclic edge orders of a graph describe a drawing in the plane.
#ifndef VELMOR_PLANARITYTEST_H
#define VELMOR_PLANARITYTEST_H

namespace vmr {

class Graph;

class PlanarityTest {
public:
  /// True when the cyclic orders of the graph's nodes, read as a rotation
  /// system, form a planar map: V - E + F = 2 for every connected component,
  /// an isolated node being a component with one face. Loops and parallel
  /// edges count like any edge. The empty graph is planar.
  ///
  /// Faces are traced over darts (each edge gives one dart per direction):
  /// the dart that follows u -> v on its face leaves v along the edge that
  /// comes after the edge of v -> u in v's order. With counter-clockwise
  /// orders each face then lies on the right of its darts, as in the contour
  /// walk of EdgeMapIterator.
  /// \complexity O(V + E).
  static bool isPlanarEmbedding(const Graph* graph);
};

} // namespace vmr

#endif
