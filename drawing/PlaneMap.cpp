#include <velmor/drawing/PlaneMap.h>

#include <utility>

namespace vmr {

namespace {

// Per incidence, the next one around its node that is not a loop; NO_DART
// for a loop. Both sides of a loop lie in one face of the other edges, so
// leaving loops out keeps every other face.
std::vector<unsigned int> nextWithoutLoops(const Rotations& r) {
  std::vector<unsigned int> next(r.head.size(), NO_DART);
  for (size_t v = 0; v + 1 < r.offsets.size(); ++v) {
    unsigned int first = NO_DART, last = NO_DART;
    for (unsigned int i = r.offsets[v]; i < r.offsets[v + 1]; ++i) {
      if (r.mate[i] == NO_DART) continue;
      (last == NO_DART ? first : next[last]) = i;
      last = i;
    }
    if (last != NO_DART) next[last] = first;
  }
  return next;
}

// Whether incidence i and the next one bound a face of two sides: both go
// to one neighbour, and the walk of that face comes back along i. Such
// edges are drawn on one segment, and the face between them has no area.
std::vector<bool> joinedToNext(const Rotations& r, const std::vector<unsigned int>& next) {
  std::vector<bool> joined(r.head.size(), false);
  for (unsigned int i = 0; i < r.head.size(); ++i) {
    const unsigned int b = next[i];
    joined[i] = b != NO_DART && b != i && r.head[b] == r.head[i] && next[r.mate[b]] == r.mate[i];
  }
  return joined;
}

// The kept darts: one per run of incidences joined to their next, each
// node's runs in its order. A node whose every incidence is joined to the
// next has one run of them all. Returns each kept dart's first incidence.
std::vector<unsigned int> keepRuns(const Rotations& r, const std::vector<unsigned int>& next,
                                   const std::vector<bool>& joined, PlaneMap& map) {
  const size_t nodes = r.offsets.size() - 1;
  map.offsets.assign(nodes + 1, 0);
  map.keptOf.assign(r.head.size(), NO_DART);
  std::vector<unsigned int> first;
  for (size_t v = 0; v < nodes; ++v) {
    map.offsets[v] = unsigned(first.size());
    unsigned int around = 0, anyone = NO_DART, runEnd = NO_DART;
    for (unsigned int i = r.offsets[v]; i < r.offsets[v + 1]; ++i) {
      if (next[i] == NO_DART) continue;
      ++around;
      if (anyone == NO_DART) anyone = i;
      if (runEnd == NO_DART && !joined[i]) runEnd = i;
    }
    bool opening = true;
    for (unsigned int i = runEnd == NO_DART ? anyone : next[runEnd], k = 0; k < around;
         ++k, i = next[i]) {
      if (opening) first.push_back(i);
      map.keptOf[i] = unsigned(first.size() - 1);
      opening = !joined[i];
    }
  }
  map.offsets[nodes] = unsigned(first.size());
  return first;
}

// Each kept dart's ends and reverse. A run holds the same edges at both of
// their ends, so the reverse is the dart that keeps any of them there.
void linkDarts(const Rotations& r, const std::vector<unsigned int>& first, PlaneMap& map) {
  const size_t darts = first.size();
  map.tail.resize(darts);
  map.head.resize(darts);
  map.mate.resize(darts);
  for (unsigned int v = 0; v < map.nodeCount(); ++v)
    for (unsigned int d = map.offsets[v]; d < map.offsets[v + 1]; ++d) {
      map.tail[d] = v;
      map.head[d] = r.head[first[d]];
      map.mate[d] = map.keptOf[r.mate[first[d]]];
    }
}

// Every face walked once, in the order of the darts that first meet it.
void walkFaces(PlaneMap& map) {
  const size_t darts = map.tail.size();
  map.faceOf.assign(darts, NO_DART);
  map.faceDarts.clear();
  map.faceDarts.reserve(darts);
  map.faceOffsets.assign(1, 0);
  for (unsigned int d = 0; d < darts; ++d) {
    if (map.faceOf[d] != NO_DART) continue;
    const unsigned int face = map.faceCount();
    for (unsigned int e = d; map.faceOf[e] == NO_DART; e = map.next(e)) {
      map.faceOf[e] = face;
      map.faceDarts.push_back(e);
    }
    map.faceOffsets.push_back(unsigned(map.faceDarts.size()));
  }
}

// The connected components, found breadth first.
void findComponents(PlaneMap& map) {
  map.componentOf.assign(map.nodeCount(), NO_DART);
  map.componentNodes.clear();
  std::vector<unsigned int> queue;
  for (unsigned int s = 0; s < map.nodeCount(); ++s) {
    if (map.componentOf[s] != NO_DART) continue;
    const unsigned int component = map.componentCount();
    map.componentOf[s] = component;
    queue.assign(1, s);
    for (size_t q = 0; q < queue.size(); ++q)
      for (unsigned int d = map.offsets[queue[q]]; d < map.offsets[queue[q] + 1]; ++d)
        if (map.componentOf[map.head[d]] == NO_DART) {
          map.componentOf[map.head[d]] = component;
          queue.push_back(map.head[d]);
        }
    map.componentNodes.push_back(unsigned(queue.size()));
  }
}

} // namespace

bool PlaneMap::planar() const {
  // Twice V - E + F, each node adding 2 less its darts, each face 2.
  std::vector<long> euler(componentCount(), 0);
  std::vector<bool> edged(componentCount(), false);
  for (unsigned int v = 0; v < nodeCount(); ++v) {
    euler[componentOf[v]] += 2 - long(offsets[v + 1] - offsets[v]);
    edged[componentOf[v]] = edged[componentOf[v]] || offsets[v + 1] > offsets[v];
  }
  for (unsigned int f = 0; f < faceCount(); ++f)
    euler[componentOfFace(f)] += 2;
  for (unsigned int c = 0; c < componentCount(); ++c)
    if (edged[c] && euler[c] != 4) return false;
  return true;
}

Rotations rotationsOf(const Graph* graph, const FlatArray<unsigned int>& place) {
  const std::vector<node>& nodes = graph->nodeVector();
  Rotations r;
  r.offsets.assign(nodes.size() + 1, 0);
  for (size_t i = 0; i < nodes.size(); ++i)
    r.offsets[i + 1] = r.offsets[i] + graph->degree(nodes[i]);
  r.head.resize(r.offsets.back());
  r.mate.resize(r.offsets.back());
  const long count = long(nodes.size());
#pragma omp parallel for schedule(dynamic, 1024) if (size_t(count) >= PARALLEL_WALK_FROM)
  for (long i = 0; i < count; ++i) {
    const node n = nodes[i];
    const std::vector<edge>& around = graph->incidentEdgeVector(n);
    for (unsigned int k = 0; k < around.size(); ++k) {
      const node other = graph->otherEnd(around[k], n);
      const unsigned int at = r.offsets[i] + k, j = place[other.id];
      r.head[at] = j;
      r.mate[at] = other == n ? NO_DART : r.offsets[j] + graph->placeAround(around[k], other);
    }
  }
  return r;
}

PlaneMap planeMap(Rotations rotations) {
  PlaneMap map;
  const std::vector<unsigned int> next = nextWithoutLoops(rotations);
  const std::vector<unsigned int> first =
      keepRuns(rotations, next, joinedToNext(rotations, next), map);
  linkDarts(rotations, first, map);
  walkFaces(map);
  findComponents(map);
  map.incidenceOffsets = std::move(rotations.offsets);
  return map;
}

} // namespace vmr
