#include "mesh/halfedges.h"

#include <algorithm>

namespace vmr::mesh {

namespace {

// Each half-edge under the lower of its two ends, so that an edge's two
// half-edges meet in one bucket: bucket v is ids[start[v]] .. ids[start[v + 1] - 1].
struct Buckets {
  std::vector<Index> start;
  std::vector<Index> ids;
};

Buckets bucketsByLowerEnd(const HalfEdges& he, std::size_t vertexCount) {
  Buckets b;
  b.start.assign(vertexCount + 1, 0);
  const Index n = Index(he.count());
  for (Index h = 0; h < n; ++h)
    ++b.start[std::min(he.from(h), he.to(h)) + 1];
  for (std::size_t v = 0; v < vertexCount; ++v)
    b.start[v + 1] += b.start[v];
  b.ids.resize(n);
  std::vector<Index> fill(b.start.begin(), b.start.end() - 1);
  for (Index h = 0; h < n; ++h)
    b.ids[fill[std::min(he.from(h), he.to(h))]++] = h;
  return b;
}

} // namespace

HalfEdges::HalfEdges(const Mesh& m)
    : mesh(&m), faceOf(m.corners.size()), twinOf(m.corners.size(), NO_INDEX),
      leavingOf(m.vertexCount(), NO_INDEX) {
  for (Index f = 0; f < m.faceCount(); ++f)
    std::fill(faceOf.begin() + m.faceStart[f], faceOf.begin() + m.faceStart[f + 1], f);
  // Within one bucket, the first half-edge to each other end waits in
  // waiting[other] (stamped by the bucket's vertex in owner) for the one
  // running the other way.
  const Buckets buckets = bucketsByLowerEnd(*this, m.vertexCount());
  std::vector<Index> owner(m.vertexCount(), NO_INDEX), waiting(m.vertexCount(), NO_INDEX);
  for (Index v = 0; v < m.vertexCount(); ++v)
    for (Index k = buckets.start[v]; k < buckets.start[v + 1]; ++k) {
      const Index h = buckets.ids[k];
      const Index other = from(h) == v ? to(h) : from(h);
      if (owner[other] != v) {
        owner[other] = v;
        waiting[other] = h;
      } else if (waiting[other] != NO_INDEX && from(waiting[other]) == to(h)) {
        twinOf[h] = waiting[other];
        twinOf[waiting[other]] = h;
        waiting[other] = NO_INDEX;
      }
    }
  for (Index h = 0; h < count(); ++h)
    if (leavingOf[from(h)] == NO_INDEX || onBoundary(h)) leavingOf[from(h)] = h;
}

Index HalfEdges::nextOnBoundary(Index h) const {
  Index g = next(h);
  while (!onBoundary(g))
    g = next(twinOf[g]);
  return g;
}

} // namespace vmr::mesh
