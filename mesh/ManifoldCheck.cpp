#include "mesh/ManifoldCheck.h"

#include <cstdint>
#include <vector>

namespace vmr::mesh {
namespace {

constexpr Index NONE = UINT32_MAX;

// Each corner stands for the half-edge from its vertex to the next corner's:
// the faces' corners give the half-edges in turn, and a corner's face is
// what the messages name.
struct Corners {
  const Mesh& mesh;
  std::vector<Index> face;

  explicit Corners(const Mesh& m) : mesh(m), face(m.corners.size()) {
    for (Index f = 0; f < m.faceCount(); ++f)
      for (Index c = m.faceStart[f]; c < m.faceStart[f + 1]; ++c)
        face[c] = f;
  }
  Index next(Index c) const {
    return c + 1 == mesh.faceStart[face[c] + 1] ? mesh.faceStart[face[c]] : c + 1;
  }
  Index prev(Index c) const {
    return c == mesh.faceStart[face[c]] ? mesh.faceStart[face[c] + 1] - 1 : c - 1;
  }
  Index from(Index c) const { return mesh.corners[c]; }
  Index to(Index c) const { return mesh.corners[next(c)]; }
  Index low(Index c) const { return std::min(from(c), to(c)); }
  Index high(Index c) const { return std::max(from(c), to(c)); }
};

std::optional<MeshFault> findRepeatedVertex(const Mesh& mesh) {
  // The last face seen at each vertex: a face that meets its own mark has
  // passed the vertex before.
  std::vector<Index> lastFace(mesh.vertexCount(), NONE);
  for (Index f = 0; f < mesh.faceCount(); ++f)
    for (const Index* v = mesh.faceBegin(f); v != mesh.faceEnd(f); ++v) {
      if (lastFace[*v] == f)
        return MeshFault{MeshFaultKind::REPEATED_VERTEX, {*v, 0}, {f, 0, 0}, 0};
      lastFace[*v] = f;
    }
  return std::nullopt;
}

// The n half-edges item(0) .. item(n - 1) stably ordered by key(c), which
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
std::vector<Index> halfEdgesByEdge(const Corners& corners) {
  const std::size_t n = corners.mesh.corners.size(), keys = corners.mesh.vertexCount();
  const std::vector<Index> byHigh = countingSort(
      n, [](std::size_t i) { return Index(i); }, keys, [&](Index c) { return corners.high(c); });
  return countingSort(
      n, [&](std::size_t i) { return byHigh[i]; }, keys, [&](Index c) { return corners.low(c); });
}

// Each half-edge's opposite (NONE on the border), or the first edge that
// has more than two half-edges or two in the same direction.
std::optional<MeshFault> findOpposites(const Corners& corners, std::vector<Index>& opposite) {
  const std::vector<Index> sorted = halfEdgesByEdge(corners);
  opposite.assign(sorted.size(), NONE);
  for (std::size_t i = 0; i < sorted.size();) {
    const Index a = sorted[i];
    std::size_t j = i + 1;
    while (j < sorted.size() && corners.low(sorted[j]) == corners.low(a) &&
           corners.high(sorted[j]) == corners.high(a))
      ++j;
    const std::array<Index, 2> ends{corners.low(a), corners.high(a)};
    if (j - i > 2)
      return MeshFault{MeshFaultKind::EDGE_IN_MANY_FACES,
                       ends,
                       {corners.face[a], corners.face[sorted[i + 1]], corners.face[sorted[i + 2]]},
                       j - i};
    if (j - i == 2) {
      const Index b = sorted[i + 1];
      if (corners.from(a) == corners.from(b))
        return MeshFault{
            MeshFaultKind::EDGE_SAME_DIRECTION, ends, {corners.face[a], corners.face[b], 0}, 2};
      opposite[a] = b;
      opposite[b] = a;
    }
    i = j;
  }
  return std::nullopt;
}

// Around a vertex, from one of its corners to the next, turning
// counter-clockwise: the incoming half-edge's opposite leaves the vertex in
// the next face. NONE at the border.
Index turnForward(const Corners& corners, const std::vector<Index>& opposite, Index c) {
  return opposite[corners.prev(c)];
}

Index turnBack(const Corners& corners, const std::vector<Index>& opposite, Index c) {
  return opposite[c] == NONE ? NONE : corners.next(opposite[c]);
}

// Walks each vertex's fans, each once from its first corner (the border's,
// or any on a closed fan); a vertex that starts a second fan is the fault.
std::optional<MeshFault> findVertexNotFan(const Corners& corners,
                                          const std::vector<Index>& opposite) {
  std::vector<Index> firstFan(corners.mesh.vertexCount(), NONE);
  std::vector<bool> walked(opposite.size(), false);
  for (Index c = 0; c < opposite.size(); ++c) {
    if (walked[c]) continue;
    const Index v = corners.from(c);
    if (firstFan[v] != NONE)
      return MeshFault{MeshFaultKind::VERTEX_NOT_FAN,
                       {v, 0},
                       {corners.face[firstFan[v]], corners.face[c], 0},
                       0};
    Index start = c;
    for (Index b = turnBack(corners, opposite, start); b != NONE && b != c;
         b = turnBack(corners, opposite, b))
      start = b;
    firstFan[v] = c;
    Index t = start;
    do {
      walked[t] = true;
      t = turnForward(corners, opposite, t);
    } while (t != NONE && t != start);
  }
  return std::nullopt;
}

} // namespace

std::optional<MeshFault> findManifoldFault(const Mesh& mesh) {
  if (std::optional<MeshFault> repeated = findRepeatedVertex(mesh)) return repeated;
  const Corners corners(mesh);
  std::vector<Index> opposite;
  if (std::optional<MeshFault> edge = findOpposites(corners, opposite)) return edge;
  return findVertexNotFan(corners, opposite);
}

} // namespace vmr::mesh
