/*
 * Opens closed components in two steps: shortSeam picks a path of two edges from a start vertex,
 * and cutAlongSeams doubles the inner vertices of such paths and gives the copies to the faces on
 * one side. Both turn around vertices through half-edges that read the mesh's corners as they
 * stand, so the cut collects its changes before writing them.
 */
#include "mesh/seamcut.h"

#include <cstddef>
#include <limits>

#include "mesh/edgelength.h"

namespace vmr::mesh {

namespace {

// The half-edge from a to b, a closed component's vertices.
Index halfEdgeBetween(const HalfEdges& halfEdges, Index a, Index b) {
  const Index first = halfEdges.leaving(a);
  Index h = first;
  while (halfEdges.to(h) != b) {
    h = halfEdges.nextAround(h);
    if (h == first || h == NO_INDEX) return NO_INDEX;
  }
  return h;
}

} // namespace

std::vector<Index> shortSeam(const Mesh& mesh, const HalfEdges& halfEdges, Index start,
                             std::vector<Index>& stamp) {
  const Index first = halfEdges.leaving(start);
  // Marks the neighbours with start's own number, so that marks left by other starts do not count.
  for (Index h = first; h != NO_INDEX;) {
    stamp[halfEdges.to(h)] = start;
    h = halfEdges.nextAround(h);
    if (h == first) break;
  }
  std::vector<Index> best;
  bool bestReachesAcross = false;
  double bestLength = std::numeric_limits<double>::infinity();
  for (Index h = first; h != NO_INDEX;) {
    const Index middle = halfEdges.to(h);
    const Index around = halfEdges.twin(h);
    for (Index g = halfEdges.nextAround(around); g != around && g != NO_INDEX;
         g = halfEdges.nextAround(g)) {
      const Index end = halfEdges.to(g);
      const bool across = stamp[end] != start;
      const double length = edgeLength(mesh, start, middle) + edgeLength(mesh, middle, end);
      // A seam ending away from start's neighbours beats one that ends on them, whatever the
      // lengths; between two of a kind the shorter wins, and on a tie the first met.
      if ((across && !bestReachesAcross) || (across == bestReachesAcross && length < bestLength)) {
        best = {start, middle, end};
        bestReachesAcross = across;
        bestLength = length;
      }
    }
    h = halfEdges.nextAround(h);
    if (h == first) break;
  }
  return best;
}

void cutAlongSeams(Mesh& mesh, std::vector<Index>& original, const HalfEdges& halfEdges,
                   const std::vector<std::vector<Index>>& seams) {
  // The corners to move are all found before any moves, as turning around
  // a vertex reads the corners of its faces.
  std::vector<Index> moved, copyOf;
  Index copy = Index(mesh.vertexCount());
  for (const std::vector<Index>& seam : seams)
    for (std::size_t i = 1; i + 1 < seam.size(); ++i, ++copy) {
      const Index first = halfEdgeBetween(halfEdges, seam[i], seam[i + 1]);
      for (Index h = first; h != NO_INDEX;) {
        moved.push_back(h);
        copyOf.push_back(copy);
        // This face is the last on the seam's left: turning further would move the right side's
        // corners too, and the slit would not open.
        if (halfEdges.from(halfEdges.prev(h)) == seam[i - 1]) break;
        h = halfEdges.nextAround(h);
        if (h == first) break;
      }
    }
  for (std::size_t k = 0; k < moved.size(); ++k)
    mesh.corners[moved[k]] = copyOf[k];
  // Runs in the order that numbered the copies above, so that each new point lands at its copy's
  // index.
  for (const std::vector<Index>& seam : seams)
    for (std::size_t i = 1; i + 1 < seam.size(); ++i) {
      for (std::size_t axis = 0; axis < 3; ++axis) {
        const double x = mesh.points[3 * std::size_t(seam[i]) + axis];
        mesh.points.push_back(x);
      }
      const Index stands = original[seam[i]];
      original.push_back(stands);
    }
}

} // namespace vmr::mesh
