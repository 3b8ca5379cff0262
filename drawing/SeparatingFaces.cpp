#include <velmor/drawing/SeparatingFaces.h>

#include <algorithm>
#include <array>

namespace vmr {

namespace {

// Per face, whether it passes a node twice.
std::vector<bool> facesRepeatingANode(const PlaneMap& map) {
  std::vector<bool> repeats(map.faceCount(), false);
  std::vector<unsigned int> lastFace(map.nodeCount(), NO_DART);
  for (unsigned int f = 0; f < map.faceCount(); ++f)
    for (unsigned int p = map.faceOffsets[f]; p < map.faceOffsets[f + 1]; ++p) {
      const unsigned int v = map.tail[map.faceDarts[p]];
      if (lastFace[v] == f) repeats[f] = true;
      lastFace[v] = f;
    }
  return repeats;
}

// Whether no node has two darts to one neighbour.
bool simple(const PlaneMap& map) {
  std::vector<unsigned int> reachedFrom(map.nodeCount(), NO_DART);
  for (unsigned int d = 0; d < map.tail.size(); ++d) {
    if (reachedFrom[map.head[d]] == map.tail[d]) return false;
    reachedFrom[map.head[d]] = map.tail[d];
  }
  return true;
}

unsigned int cornersOf(const PlaneMap& map, unsigned int f) {
  return map.faceOffsets[f + 1] - map.faceOffsets[f];
}

// Whether every inner face is a triangle, in a simple map: two triangles
// that share two nodes then share the one edge between them, and no
// triangle passes a node twice.
bool innerFacesAreTriangles(const PlaneMap& map, const std::vector<bool>& inner) {
  for (unsigned int f = 0; f < map.faceCount(); ++f)
    if (inner[f] && cornersOf(map, f) != 3) return false;
  return simple(map);
}

// In a simple, 2-connected map whose components have each one face at most
// that is not a triangle, per component: whether it has a chord of that
// face, an edge between two of its corners that is not one of its sides.
// Two triangles never separate, and a triangle separates from the other
// face exactly across a chord. Empty when the map is not such a one.
std::vector<bool> separatedByChords(const PlaneMap& map) {
  std::vector<unsigned int> other(map.componentCount(), NO_DART);
  for (unsigned int f = 0; f < map.faceCount(); ++f) {
    if (cornersOf(map, f) == 3) continue;
    unsigned int& only = other[map.componentOfFace(f)];
    if (only != NO_DART) return {};
    only = f;
  }
  if (!simple(map)) return {};
  std::vector<unsigned int> cornerOf(map.nodeCount(), NO_DART);
  for (const unsigned int f : other)
    if (f != NO_DART)
      for (unsigned int p = map.faceOffsets[f]; p < map.faceOffsets[f + 1]; ++p)
        cornerOf[map.tail[map.faceDarts[p]]] = f;
  std::vector<bool> chord(map.componentCount(), false);
  for (unsigned int d = 0; d < map.tail.size(); ++d) {
    const unsigned int f = cornerOf[map.tail[d]];
    if (f != NO_DART && cornerOf[map.head[d]] == f && map.faceOf[d] != f &&
        map.faceOf[map.mate[d]] != f)
      chord[map.componentOf[map.tail[d]]] = true;
  }
  return chord;
}

// One path x - w - y of the graph of nodes and faces, with the darts of
// its two corners: where the node of x - w is a corner of its face, and so
// for w - y. The dart of a corner leaves its node along the face.
struct Path {
  unsigned int w, y, xw, wy;
};

// The quadrangles x - w - y - w' of the graph of nodes and faces, judged:
// the faces of one that share its two nodes other than as the sides of an
// edge between them separate the graph. Its nodes are the map's nodes,
// then its faces.
class QuadrangleSearch {
public:
  // Per component, whether two of its faces separate it; per face, whether
  // it separates with another, both among those marked inner.
  std::vector<bool> separated, separating;

  // Each quadrangle is met once, from whichever of its four nodes comes
  // first in decreasing degree, which is then taken out: the paths walked
  // from x lead to nodes of no more edges than x's.
  QuadrangleSearch(const PlaneMap& map, const std::vector<bool>& inner)
      : separated(map.componentCount(), false), separating(map.faceCount(), false), map(map),
        inner(inner), nodes(map.nodeCount()), dead(nodes + map.faceCount(), false),
        seen(dead.size(), NO_DART), met(dead.size(), NO_DART), paths(dead.size(), 0),
        start(dead.size(), 0), grouped(map.faceCount(), NO_DART) {
    for (const unsigned int x : byDecreasingDegree()) {
      walkPathsFrom(x);
      for (const unsigned int y : touched)
        if (paths[y] >= 2) judge(x, y);
      for (const unsigned int y : touched)
        paths[y] = 0;
      dead[x] = true;
    }
  }

private:
  bool isFace(unsigned int r) const { return r >= nodes; }
  unsigned int degree(unsigned int r) const {
    return isFace(r) ? map.faceOffsets[r - nodes + 1] - map.faceOffsets[r - nodes]
                     : map.offsets[r + 1] - map.offsets[r];
  }
  // visit(neighbour, dart of the corner) for every edge of r.
  template <typename Visit> void visitNeighbours(unsigned int r, Visit&& visit) const {
    if (isFace(r)) {
      for (unsigned int p = map.faceOffsets[r - nodes]; p < map.faceOffsets[r - nodes + 1]; ++p)
        visit(map.tail[map.faceDarts[p]], map.faceDarts[p]);
    } else {
      for (unsigned int d = map.offsets[r]; d < map.offsets[r + 1]; ++d)
        visit(nodes + map.faceOf[d], d);
    }
  }

  std::vector<unsigned int> byDecreasingDegree() const {
    const unsigned int count = unsigned(dead.size());
    std::vector<unsigned int> first(map.tail.size() + 2, 0), order(count);
    for (unsigned int r = 0; r < count; ++r)
      ++first[map.tail.size() - degree(r) + 1];
    for (size_t k = 1; k < first.size(); ++k)
      first[k] += first[k - 1];
    for (unsigned int r = 0; r < count; ++r)
      order[first[map.tail.size() - degree(r)]++] = r;
    return order;
  }

  // The paths x - w - y through living nodes, each pair of edges once
  // though a node be a face's corner twice, grouped by y.
  void walkPathsFrom(unsigned int x) {
    touched.clear();
    found.clear();
    visitNeighbours(x, [&](unsigned int w, unsigned int xw) {
      if (dead[w] || seen[w] == x) return;
      seen[w] = x;
      ++walks;
      visitNeighbours(w, [&](unsigned int y, unsigned int wy) {
        if (y == x || dead[y] || met[y] == walks) return;
        met[y] = walks;
        if (paths[y]++ == 0) touched.push_back(y);
        found.push_back({w, y, xw, wy});
      });
    });
    unsigned int end = 0;
    for (const unsigned int y : touched)
      if (paths[y] >= 2) start[y] = end += paths[y];
    groups.resize(end);
    for (const Path& p : found)
      if (paths[p.y] >= 2) groups[--start[p.y]] = p;
  }

  // The face across the edge from the corner of d to node to, on either
  // side of the corner; NO_DART when neither edge of the corner goes there.
  std::array<unsigned int, 2> acrossTowards(unsigned int d, unsigned int to) const {
    const unsigned int back = map.turnBack(d);
    return {map.head[d] == to ? map.faceOf[map.mate[d]] : NO_DART,
            map.head[back] == to ? map.faceOf[back] : NO_DART};
  }

  // Whether the quadrangle of nodes a, b and faces f, g that paths p and q
  // make is the two sides of an edge ab, as a corner of it tells: the
  // dart of each leaves one of the nodes along one of the faces.
  bool sidesOfOneEdge(const Path& p, const Path& q, unsigned int a, unsigned int b, unsigned int f,
                      unsigned int g) const {
    for (const unsigned int d : {p.xw, p.wy, q.xw, q.wy}) {
      const std::array<unsigned int, 2> across = acrossTowards(d, map.tail[d] == a ? b : a);
      const unsigned int other = map.faceOf[d] == f ? g : f;
      if (across[0] == other || across[1] == other) return true;
    }
    return false;
  }

  void separate(unsigned int f, unsigned int g) {
    separated[map.componentOfFace(f)] = true;
    if (inner[f] && inner[g]) separating[f] = separating[g] = true;
  }

  // The group of y: two faces and two nodes, the most common, separate
  // unless they are the sides of an edge; faces x and y sharing more nodes
  // always do.
  void judge(unsigned int x, unsigned int y) {
    const Path* group = groups.data() + start[y];
    const unsigned int size = paths[y];
    if (isFace(x)) {
      const unsigned int f = x - nodes, g = y - nodes;
      if (size > 2 || !sidesOfOneEdge(group[0], group[1], group[0].w, group[1].w, f, g))
        separate(f, g);
    } else if (size == 2) {
      const unsigned int f = group[0].w - nodes, g = group[1].w - nodes;
      if (!sidesOfOneEdge(group[0], group[1], x, y, f, g)) separate(f, g);
    } else {
      judgeFacesOfTwoNodes(x, y, group, size);
    }
  }

  // Nodes x and y are corners of every face of the group, three or more: a
  // face separates with any of the others but those across an edge between
  // x and y from it, which the darts of its corners tell.
  void judgeFacesOfTwoNodes(unsigned int x, unsigned int y, const Path* group, unsigned int size) {
    ++judged;
    unsigned int inners = 0;
    for (unsigned int i = 0; i < size; ++i) {
      const unsigned int f = group[i].w - nodes;
      grouped[f] = judged;
      inners += inner[f] ? 1 : 0;
    }
    for (unsigned int i = 0; i < size; ++i) {
      const unsigned int f = group[i].w - nodes;
      const std::array<unsigned int, 2> fromX = acrossTowards(group[i].xw, y),
                                        fromY = acrossTowards(group[i].wy, x);
      std::array<unsigned int, 4> across{fromX[0], fromX[1], fromY[0], fromY[1]};
      std::sort(across.begin(), across.end());
      unsigned int besides = 0, innerBesides = 0;
      for (size_t k = 0; k < across.size(); ++k) {
        const unsigned int g = across[k];
        if (g == NO_DART || g == f || (k > 0 && across[k - 1] == g) || grouped[g] != judged)
          continue;
        ++besides;
        innerBesides += inner[g] ? 1 : 0;
      }
      if (size - 1 > besides) separated[map.componentOf[x]] = true;
      if (inner[f] && inners - 1 > innerBesides) separating[f] = true;
    }
  }

  const PlaneMap& map;
  const std::vector<bool>& inner;
  const unsigned int nodes;
  std::vector<bool> dead;
  // Per node of the search: the last x it was reached from as w, and the
  // last walk from a w that reached it as y; the walks from a w so far.
  std::vector<unsigned int> seen, met;
  unsigned int walks = 0;
  // Per y: the paths from x that reach it, and where its group starts.
  std::vector<unsigned int> paths, start;
  // Per face: the last group of faces it is in, by the count of groups
  // judged.
  std::vector<unsigned int> grouped;
  unsigned int judged = 0;
  std::vector<unsigned int> touched;
  std::vector<Path> found, groups;
};

} // namespace

std::vector<bool> separatingInnerFaces(const PlaneMap& map,
                                       const std::vector<unsigned int>& outerFaces) {
  std::vector<bool> inner(map.faceCount(), false);
  for (unsigned int f = 0; f < map.faceCount(); ++f) {
    const unsigned int outer = outerFaces[map.componentOfFace(f)];
    inner[f] = outer != NO_DART && outer != f;
  }
  std::vector<bool> separating = facesRepeatingANode(map);
  for (unsigned int f = 0; f < map.faceCount(); ++f)
    separating[f] = separating[f] && inner[f];
  if (innerFacesAreTriangles(map, inner)) return separating;
  const QuadrangleSearch search(map, inner);
  for (unsigned int f = 0; f < map.faceCount(); ++f)
    separating[f] = separating[f] || search.separating[f];
  return separating;
}

unsigned int leastConnectivity(const PlaneMap& map) {
  // A lone edge or a cut vertex anywhere makes the least 1.
  bool edged = false;
  for (unsigned int c = 0; c < map.componentCount(); ++c) {
    if (map.componentNodes[c] == 2) return 1;
    edged = edged || map.componentNodes[c] > 2;
  }
  if (!edged) return 0;
  const std::vector<bool> repeats = facesRepeatingANode(map);
  if (std::find(repeats.begin(), repeats.end(), true) != repeats.end()) return 1;
  std::vector<bool> separated = separatedByChords(map);
  if (separated.empty()) {
    const std::vector<bool> noneInner(map.faceCount(), false);
    separated = QuadrangleSearch(map, noneInner).separated;
  }
  for (unsigned int c = 0; c < map.componentCount(); ++c)
    if (map.componentNodes[c] > 3 && separated[c]) return 2;
  return 3;
}

} // namespace vmr
