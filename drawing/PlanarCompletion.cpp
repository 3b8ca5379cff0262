#include "drawing/PlanarCompletion.h"

#include <algorithm>
#include <numeric>

namespace vmr::drawing {

namespace {

constexpr unsigned int NONE = HalfEdgeMap::NONE;

// The 2-connected components (blocks) of the map's edges, by one
// depth-first search that keeps the edges of the blocks still open on a
// stack.
std::vector<unsigned int> blocksOf(const HalfEdgeMap& map) {
  const unsigned int n = map.nodeCount();
  std::vector<unsigned int> block(map.halfEdgeCount() / 2, NONE);
  std::vector<unsigned int> order(n, NONE), low(n, 0), parentEdge(n, NONE), next(n, NONE),
      left(n, 0);
  std::vector<unsigned int> path, open;
  unsigned int time = 0, blocks = 0;
  for (unsigned int root = 0; root < n; ++root) {
    if (order[root] != NONE || map.out[root] == NONE) continue;
    order[root] = low[root] = time++;
    next[root] = map.out[root];
    left[root] = map.degree[root];
    path.push_back(root);
    while (!path.empty()) {
      const unsigned int v = path.back();
      if (left[v] > 0) {
        const unsigned int h = next[v];
        next[v] = map.after[h];
        --left[v];
        const unsigned int w = map.target[h], e = h / 2;
        if (e == parentEdge[v]) continue;
        if (order[w] == NONE) {
          open.push_back(e);
          parentEdge[w] = e;
          order[w] = low[w] = time++;
          next[w] = map.out[w];
          left[w] = map.degree[w];
          path.push_back(w);
        } else if (order[w] < order[v]) {
          open.push_back(e);
          low[v] = std::min(low[v], order[w]);
        }
        continue;
      }
      path.pop_back();
      if (parentEdge[v] == NONE) continue;
      const unsigned int u = map.target[2 * parentEdge[v]] == v ? map.target[2 * parentEdge[v] + 1]
                                                                : map.target[2 * parentEdge[v]];
      low[u] = std::min(low[u], low[v]);
      if (low[v] < order[u]) continue;
      unsigned int e = NONE;
      do {
        e = open.back();
        open.pop_back();
        block[e] = blocks;
      } while (e != parentEdge[v]);
      ++blocks;
    }
  }
  return block;
}

unsigned int findRoot(std::vector<unsigned int>& parent, unsigned int b) {
  while (parent[b] != b) {
    parent[b] = parent[parent[b]];
    b = parent[b];
  }
  return b;
}

// Around every node, two consecutive edges of different blocks get the
// chord between their other ends, in the face they share, which joins the
// blocks into one; once every node has had its turn, no node separates.
void makeBiconnected(HalfEdgeMap& map) {
  std::vector<unsigned int> block = blocksOf(map);
  std::vector<unsigned int> parent(block.size());
  std::iota(parent.begin(), parent.end(), 0U);
  for (unsigned int v = 0; v < map.nodeCount(); ++v) {
    if (map.out[v] == NONE) continue;
    unsigned int h = map.out[v];
    for (unsigned int i = map.degree[v]; i > 0; --i) {
      const unsigned int g = map.after[h];
      const unsigned int a = findRoot(parent, block[h / 2]), b = findRoot(parent, block[g / 2]);
      if (a != b) {
        parent[a] = b;
        map.addChord(map.previous(HalfEdgeMap::twin(h)), g);
        block.push_back(b);
      }
      h = g;
    }
  }
}

// The half-edges around a face with the most of them.
std::vector<unsigned int> largestFace(const HalfEdgeMap& map) {
  std::vector<char> seen(map.halfEdgeCount(), 0);
  unsigned int best = NONE, bestSize = 0;
  for (unsigned int h = 0; h < map.halfEdgeCount(); ++h) {
    if (seen[h]) continue;
    unsigned int size = 0;
    for (unsigned int g = h; !seen[g]; g = map.next(g)) {
      seen[g] = 1;
      ++size;
    }
    if (size > bestSize) {
      best = h;
      bestSize = size;
    }
  }
  std::vector<unsigned int> face;
  face.reserve(bestSize);
  unsigned int g = best;
  do {
    face.push_back(g);
    g = map.next(g);
  } while (g != best);
  return face;
}

// A new node inside the face, joined to the head of each of its half-edges,
// which cuts the face into triangles.
unsigned int addHub(HalfEdgeMap& map, const std::vector<unsigned int>& face) {
  const unsigned int hub = map.addNode();
  unsigned int previousSpoke = NONE;
  for (const unsigned int h : face) {
    const unsigned int toHub = map.newEdge(map.target[h], hub);
    map.insertAfter(HalfEdgeMap::twin(h), toHub);
    // Around the hub the corners follow one another against the face's
    // order.
    const unsigned int spoke = HalfEdgeMap::twin(toHub);
    if (previousSpoke == NONE)
      map.insertAlone(spoke);
    else
      map.insertAfter(map.before[previousSpoke], spoke);
    previousSpoke = spoke;
  }
  return hub;
}

// Cuts faces into triangles, each face by chords from one corner of least
// degree, or, when that corner already has an edge to another corner of the
// face outside it, by chords from its successor and from the corner after
// that neighbour, which no edge outside the face can join.
class Triangulation {
public:
  explicit Triangulation(HalfEdgeMap& map) : map(map), mark(map.nodeCount(), NONE) {}

  void run() {
    const unsigned int original = map.halfEdgeCount();
    seen.assign(original, 0);
    for (unsigned int h = 0; h < original; ++h) {
      if (seen[h]) continue;
      face.clear();
      for (unsigned int g = h; !seen[g]; g = map.next(g)) {
        seen[g] = 1;
        face.push_back(g);
      }
      if (face.size() > 3) cut(h);
    }
  }

private:
  // face[i] is the half-edge into corner i; the corners are rotated so that
  // corner 0 has the least degree.
  void cut(unsigned int stamp) {
    const auto least =
        std::min_element(face.begin(), face.end(), [&](unsigned int a, unsigned int b) {
          return map.degree[map.target[a]] < map.degree[map.target[b]];
        });
    std::rotate(face.begin(), least, face.end());
    const auto size = unsigned(face.size());
    const unsigned int first = map.target[face[0]];
    unsigned int g = map.out[first];
    for (unsigned int i = map.degree[first]; i > 0; --i, g = map.after[g])
      mark[map.target[g]] = stamp;
    unsigned int joined = NONE;
    for (unsigned int i = 2; i + 1 < size && joined == NONE; ++i)
      if (mark[map.target[face[i]]] == stamp) joined = i;

    if (joined == NONE) {
      // The fan from corner 0, whose way in stays the last half-edge.
      for (unsigned int i = 2; i + 1 < size; ++i)
        map.addChord(face[0], face[i]);
      return;
    }
    // The fan from corner 1 to the corners after `joined`, from the last
    // back, then the fan from the corner after `joined` to those before it.
    unsigned int into = face[1];
    for (unsigned int i = size - 1; i > joined; --i)
      into = map.addChord(face[i], into);
    for (unsigned int i = 2; i < joined; ++i)
      map.addChord(face[joined + 1], face[i]);
  }

  HalfEdgeMap& map;
  std::vector<unsigned int> mark;
  std::vector<char> seen;
  std::vector<unsigned int> face;
};

} // namespace

unsigned int triangulateAroundLargestFace(HalfEdgeMap& map) {
  makeBiconnected(map);
  const unsigned int hub = addHub(map, largestFace(map));
  Triangulation(map).run();
  return hub;
}

} // namespace vmr::drawing
