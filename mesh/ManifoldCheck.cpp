#include "mesh/ManifoldCheck.h"

#include <algorithm>
#include <vector>

#include "mesh/halfedges.h"

namespace vmr::mesh {
namespace {

std::optional<MeshFault> findRepeatedVertex(const Mesh& mesh) {
  // The last face seen at each vertex: a face that meets its own mark has
  // passed the vertex before.
  std::vector<Index> lastFace(mesh.vertexCount(), NO_INDEX);
  for (Index f = 0; f < mesh.faceCount(); ++f)
    for (const Index* v = mesh.faceBegin(f); v != mesh.faceEnd(f); ++v) {
      if (lastFace[*v] == f)
        return MeshFault{MeshFaultKind::REPEATED_VERTEX, {*v, 0}, {f, 0, 0}, 0};
      lastFace[*v] = f;
    }
  return std::nullopt;
}

Index low(const HalfEdges& he, Index h) {
  return std::min(he.from(h), he.to(h));
}
Index high(const HalfEdges& he, Index h) {
  return std::max(he.from(h), he.to(h));
}

// The n half-edges item(0) .. item(n - 1) stably ordered by key(h), which
// is below keys, by counting.
template <typename Item, typename Key>
std::vector<Index> countingSort(std::size_t n, Item item, std::size_t keys, Key key) {
  std::vector<Index> start(keys + 1, 0);
  for (std::size_t i = 0; i < n; ++i)
    ++start[key(item(i)) + 1];
  for (std::size_t k = 0; k < keys; ++k)
    start[k + 1] += start[k];
  std::vector<Index> sorted(n);
  for (std::size_t i = 0; i < n; ++i)
    sorted[start[key(item(i))]++] = item(i);
  return sorted;
}

// The half-edges ordered by their edge, (low end, high end), so that the
// half-edges of one edge are side by side.
std::vector<Index> halfEdgesByEdge(const HalfEdges& he, std::size_t vertexCount) {
  const std::vector<Index> byHigh = countingSort(
      he.count(), [](std::size_t i) { return Index(i); }, vertexCount,
      [&](Index h) { return high(he, h); });
  return countingSort(
      he.count(), [&](std::size_t i) { return byHigh[i]; }, vertexCount,
      [&](Index h) { return low(he, h); });
}

// The first edge, in the order of its ends, that has more than two
// half-edges or two in the same direction.
std::optional<MeshFault> findEdgeFault(const HalfEdges& he, std::size_t vertexCount) {
  const std::vector<Index> sorted = halfEdgesByEdge(he, vertexCount);
  for (std::size_t i = 0; i < sorted.size();) {
    const Index a = sorted[i];
    std::size_t j = i + 1;
    while (j < sorted.size() && low(he, sorted[j]) == low(he, a) &&
           high(he, sorted[j]) == high(he, a))
      ++j;
    const std::array<Index, 2> ends{low(he, a), high(he, a)};
    if (j - i > 2)
      return MeshFault{MeshFaultKind::EDGE_IN_MANY_FACES,
                       ends,
                       {he.face(a), he.face(sorted[i + 1]), he.face(sorted[i + 2])},
                       j - i};
    if (j - i == 2 && he.from(a) == he.from(sorted[i + 1]))
      return MeshFault{
          MeshFaultKind::EDGE_SAME_DIRECTION, ends, {he.face(a), he.face(sorted[i + 1]), 0}, 2};
    i = j;
  }
  return std::nullopt;
}

// The half-edge leaving h's start before h, clockwise: the way back of
// nextAround.
Index previousAround(const HalfEdges& he, Index h) {
  return he.onBoundary(h) ? NO_INDEX : he.next(he.twin(h));
}

// Walks each vertex's fans, each once from its first half-edge (the
// border's, or any on a closed fan); a vertex that starts a second fan is
// the fault. Every edge must have passed findEdgeFault, so that the twins
// are the edges' other halves.
std::optional<MeshFault> findVertexNotFan(const HalfEdges& he, std::size_t vertexCount) {
  std::vector<Index> firstFan(vertexCount, NO_INDEX);
  std::vector<bool> walked(he.count(), false);
  for (Index h = 0; h < he.count(); ++h) {
    if (walked[h]) continue;
    const Index v = he.from(h);
    if (firstFan[v] != NO_INDEX)
      return MeshFault{
          MeshFaultKind::VERTEX_NOT_FAN, {v, 0}, {he.face(firstFan[v]), he.face(h), 0}, 0};
    firstFan[v] = h;
    Index start = h;
    for (Index b = previousAround(he, start); b != NO_INDEX && b != h; b = previousAround(he, b))
      start = b;
    Index t = start;
    do {
      walked[t] = true;
      t = he.nextAround(t);
    } while (t != NO_INDEX && t != start);
  }
  return std::nullopt;
}

} // namespace

std::optional<MeshFault> findManifoldFault(const Mesh& mesh) {
  if (std::optional<MeshFault> repeated = findRepeatedVertex(mesh)) return repeated;
  const HalfEdges halfEdges(mesh);
  if (std::optional<MeshFault> edge = findEdgeFault(halfEdges, mesh.vertexCount())) return edge;
  return findVertexNotFan(halfEdges, mesh.vertexCount());
}

} // namespace vmr::mesh
