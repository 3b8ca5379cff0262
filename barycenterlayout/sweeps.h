// The sweep loop: relax the colour classes again and again until a check
// sweep sees no node move.
//
// The loop gives, bit for bit, what relaxing every class by a parallel region
// of its own and checking on one thread gives. But it opens one parallel
// region for the whole loop, and only when there are enough nodes to keep
// the threads busy; the threads wait for one another only where their nodes
// meet, not at a barrier after every class; and the check sweeps run in
// parallel too. Before sweeping it packs the classes: their nodes are
// renumbered class after class, so that each class is one contiguous stretch
// of records and positions and a sweep streams through memory once. Within a
// class the nodes are independent, so neither the renumbering nor the split
// over threads changes what a kernel call reads; the order of the classes
// and each record's order of neighbours stay as they were.
#ifndef BARYCENTERLAYOUT_SWEEPS_H
#define BARYCENTERLAYOUT_SWEEPS_H

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <cstddef>
#include <thread>
#include <vector>

#include <omp.h>

#include <velmor/Vector.h>

#include "relaxation.h"

// The graph as the sweeps see it, indexed by dense node index: each node's
// record offset, the records (degree, then neighbour indices), the weights
// aligned with the records (weight sum, then one weight per neighbour), and
// the positions.
struct RelaxationArrays {
  std::vector<int> cpunode;
  std::vector<int> cpugraph;
  std::vector<float> cpuweights;
  std::vector<vmr::Vec2f> cpuinpos;
};

// Classes of pairwise non-adjacent free nodes, by colour; some may be empty.
using ColourClasses = std::vector<std::vector<unsigned int>>;

constexpr size_t MAX_SWEEPS = 2000000;
constexpr size_t CHECK_PERIOD = 200;
constexpr double MOVEMENT_THRESHOLD = 0.001;

// The fewest free nodes per thread worth the threads' waiting for one
// another, a sweep's worth of them.
constexpr unsigned int MIN_NODES_PER_THREAD = 64;

struct SweepSettings {
  // The sweeps stop after this many, still or not.
  size_t maxSweeps = MAX_SWEEPS;
  // The team has one thread per minNodesPerThread free nodes, at most the
  // runtime's default number of threads; with one, no parallel region opens.
  unsigned int minNodesPerThread = MIN_NODES_PER_THREAD;
};

// The classes renumbered class after class: packed index k < bounds.back()
// is the node original[k] of the unpacked arrays, class j covers the packed
// indices [bounds[j], bounds[j + 1]), and the nodes of no class (fixed ones,
// those without a barycentre) follow in their old order, with positions but
// no records.
struct PackedClasses {
  RelaxationArrays arrays;
  std::vector<unsigned int> bounds;
  std::vector<unsigned int> original;
};

// Packs the non-empty classes of toTreats, keeping each class's order.
// False, leaving packed unspecified, when a node belongs to several classes:
// such a node has several places in the sweep order, which one packed
// position cannot give.
inline bool packClasses(const RelaxationArrays& a, const ColourClasses& toTreats,
                        PackedClasses& packed) {
  const unsigned int N = unsigned(a.cpuinpos.size());
  std::vector<unsigned int> packedIndex(N, UINT_MAX);
  packed.original.clear();
  packed.original.reserve(N);
  packed.bounds.assign(1, 0);
  size_t recordCells = 0;
  for (const std::vector<unsigned int>& ids : toTreats) {
    if (ids.empty()) continue;
    for (const unsigned int i : ids) {
      if (packedIndex[i] != UINT_MAX) return false;
      packedIndex[i] = unsigned(packed.original.size());
      packed.original.push_back(i);
      recordCells += 1 + size_t(a.cpugraph[a.cpunode[i]]);
    }
    packed.bounds.push_back(unsigned(packed.original.size()));
  }
  const unsigned int classNodes = packed.bounds.back();
  for (unsigned int i = 0; i < N; ++i)
    if (packedIndex[i] == UINT_MAX) {
      packedIndex[i] = unsigned(packed.original.size());
      packed.original.push_back(i);
    }

  RelaxationArrays& p = packed.arrays;
  p.cpunode.resize(classNodes);
  p.cpugraph.resize(recordCells);
  p.cpuweights.resize(recordCells);
  p.cpuinpos.resize(N);
  int cell = 0;
  for (unsigned int k = 0; k < classNodes; ++k) {
    const int o = a.cpunode[packed.original[k]];
    const int d = a.cpugraph[o];
    p.cpunode[k] = cell;
    p.cpugraph[cell] = d;
    p.cpuweights[cell] = a.cpuweights[o];
    for (int j = 1; j <= d; ++j) {
      p.cpugraph[cell + j] = int(packedIndex[a.cpugraph[o + j]]);
      p.cpuweights[cell + j] = a.cpuweights[o + j];
    }
    cell += 1 + d;
  }
  for (unsigned int k = 0; k < N; ++k)
    p.cpuinpos[k] = a.cpuinpos[packed.original[k]];
  return true;
}

namespace sweeps {

// The node at position k of class c: in packed arrays the class is a range,
// otherwise its own list of indices.
struct Ranges {
  const std::vector<unsigned int>& bounds;
  size_t count() const { return bounds.size() - 1; }
  unsigned int size(size_t c) const { return bounds[c + 1] - bounds[c]; }
  unsigned int node(size_t c, unsigned int k) const { return bounds[c] + k; }
};

struct Lists {
  std::vector<const std::vector<unsigned int>*> classes;
  size_t count() const { return classes.size(); }
  unsigned int size(size_t c) const { return unsigned(classes[c]->size()); }
  unsigned int node(size_t c, unsigned int k) const { return (*classes[c])[k]; }
};

// Positions [begin, end) of a class: part `part` of `parts` contiguous blocks,
// the first size mod parts of them one position longer.
struct Block {
  unsigned int begin = 0, end = 0;
};

inline Block blockOf(unsigned int size, unsigned int parts, unsigned int part) {
  if (part >= parts) return {};
  const unsigned int q = size / parts, r = size % parts;
  const unsigned int begin = part < r ? part * (q + 1) : part * q + r;
  return {begin, begin + q + (part < r ? 1 : 0)};
}

// The relaxation arrays as the kernel takes them, the positions read and
// written in place.
struct Kernel {
  const int* nodes;
  const int* graph;
  const float* weights;
  vmr::Vec2f* pos;

  explicit Kernel(RelaxationArrays& a)
      : nodes(a.cpunode.data()), graph(a.cpugraph.data()), weights(a.cpuweights.data()),
        pos(a.cpuinpos.data()) {}
  void relax(unsigned int i) const { barycpukernel(i, nodes, graph, weights, pos, pos); }
};

template <typename Classes>
void relaxBlock(RelaxationArrays& a, const Classes& classes, size_t c, Block b) {
  const Kernel kernel(a);
  for (unsigned int k = b.begin; k < b.end; ++k)
    kernel.relax(classes.node(c, k));
}

// Relaxes the block as relaxBlock does and tells whether a node of it moved
// by more than the threshold in x or in y.
template <typename Classes>
bool checkBlock(RelaxationArrays& a, const Classes& classes, size_t c, Block b) {
  const Kernel kernel(a);
  bool moved = false;
  for (unsigned int k = b.begin; k < b.end; ++k) {
    const unsigned int ni = classes.node(c, k);
    const float prevx = kernel.pos[ni].x();
    const float prevy = kernel.pos[ni].y();
    kernel.relax(ni);
    const double deltax = std::fabs(double(kernel.pos[ni].x()) - prevx);
    const double deltay = std::fabs(double(kernel.pos[ni].y()) - prevy);
    moved |= deltax > MOVEMENT_THRESHOLD || deltay > MOVEMENT_THRESHOLD;
  }
  return moved;
}

// Every class in order on the calling thread: for classes that may hold
// adjacent nodes, and for classes too small to share out.
template <typename Classes>
size_t sweepOnOneThread(RelaxationArrays& a, const Classes& classes, size_t maxSweeps) {
  for (size_t t = 0; t < maxSweeps; ++t) {
    for (size_t c = 0; c < classes.count(); ++c)
      relaxBlock(a, classes, c, Block{0, classes.size(c)});
    if (t % CHECK_PERIOD != 0) continue;
    bool moved = false;
    for (size_t c = 0; c < classes.count(); ++c)
      moved |= checkBlock(a, classes, c, Block{0, classes.size(c)});
    if (!moved) return t + 1;
  }
  return maxSweeps;
}

// A thread's progress through the parallel loop, on a cache line of its own:
// the number of class relaxations (steps) it has finished, and whether its
// blocks moved in the last check sweeps, by parity of the check.
struct alignas(64) ThreadProgress {
  std::atomic<size_t> stepsDone{0};
  bool moved[2] = {false, false};
};

inline void pause() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#endif
}

// Waits until the thread behind progress has finished `steps` steps:
// spinning at first, then giving the processor away between looks, so that
// a thread waiting for one that was preempted does not keep it off its core.
inline void waitFor(const ThreadProgress& progress, size_t steps) {
  constexpr unsigned int SPINS_BEFORE_YIELDING = 256;
  for (unsigned int spins = 0; progress.stepsDone.load(std::memory_order_acquire) < steps; ++spins)
    if (spins < SPINS_BEFORE_YIELDING)
      pause();
    else
      std::this_thread::yield();
}

// The thread that relaxes packed node k when every class is split into
// `members` blocks, or UINT_MAX for a node of no class.
inline unsigned int writerOf(const Ranges& classes, unsigned int k, unsigned int members) {
  if (k >= classes.bounds.back()) return UINT_MAX;
  const size_t c = size_t(std::upper_bound(classes.bounds.begin(), classes.bounds.end(), k) -
                          classes.bounds.begin()) -
                   1;
  const unsigned int size = classes.size(c), at = k - classes.bounds[c];
  const unsigned int q = size / members, r = size % members;
  return at < r * (q + 1) ? at / (q + 1) : r + (at - r * (q + 1)) / q;
}

// One parallel region for the whole loop, every class split into one block
// per thread, and no barrier between classes. A thread's block of a class
// reads the positions of its nodes' neighbours and writes its nodes' own;
// the threads whose blocks hold a neighbour of one of its nodes, in any
// class, are its partners, and before each class relaxation a thread waits
// until each partner has finished the relaxations before it. That keeps the
// order of every read and write between adjacent nodes the order of the
// classes: a partner is never more than one class ahead, and within one
// class the nodes are independent. On a drawing whose node order follows
// space a thread has few partners, its blocks' neighbours lying in the
// blocks of the threads before and after it.
//
// A check sweep ends at a barrier, after which every thread reads all
// movement notes of that check and so takes the same decision to stop.
inline size_t sweepInParallel(RelaxationArrays& a, const Ranges& classes, unsigned int team,
                              size_t maxSweeps) {
  const size_t K = classes.count();
  std::vector<ThreadProgress> progress(team);
  std::vector<char> pairs;
  std::vector<std::vector<unsigned int>> partners;
  size_t sweepsRun = maxSweeps;

#pragma omp parallel num_threads(team)
  {
    const unsigned int me = unsigned(omp_get_thread_num());
    const unsigned int members = unsigned(omp_get_num_threads());
#pragma omp single
    {
      pairs.assign(size_t(members) * members, 0);
      partners.resize(members);
    }
    for (size_t c = 0; c < K; ++c) {
      const Block b = blockOf(classes.size(c), members, me);
      for (unsigned int k = classes.node(c, b.begin); k < classes.node(c, b.end); ++k) {
        const int o = a.cpunode[k];
        for (int j = 1; j <= a.cpugraph[o]; ++j) {
          const unsigned int writer = writerOf(classes, unsigned(a.cpugraph[o + j]), members);
          if (writer != UINT_MAX && writer != me) pairs[size_t(me) * members + writer] = 1;
        }
      }
    }
#pragma omp barrier
    for (unsigned int th = 0; th < members; ++th)
      if (pairs[size_t(me) * members + th] || pairs[size_t(th) * members + me])
        partners[me].push_back(th);

    size_t steps = 0;
    auto inTurn = [&](auto&& relax) {
      for (size_t c = 0; c < K; ++c) {
        for (const unsigned int th : partners[me])
          waitFor(progress[th], steps);
        relax(c, blockOf(classes.size(c), members, me));
        progress[me].stepsDone.store(++steps, std::memory_order_release);
      }
    };
    for (size_t t = 0; t < maxSweeps; ++t) {
      inTurn([&](size_t c, Block b) { relaxBlock(a, classes, c, b); });
      if (t % CHECK_PERIOD != 0) continue;
      bool moved = false;
      inTurn([&](size_t c, Block b) { moved |= checkBlock(a, classes, c, b); });
      const size_t parity = t / CHECK_PERIOD % 2;
      progress[me].moved[parity] = moved;
#pragma omp barrier
      bool anyMoved = false;
      for (unsigned int th = 0; th < members; ++th)
        anyMoved |= progress[th].moved[parity];
      if (!anyMoved) {
        if (me == 0) sweepsRun = t + 1;
        break;
      }
    }
  }
  return sweepsRun;
}

// The loop of relaxUntilStill on classes already packed: in parallel when
// the classes are independent and hold enough nodes for more than one
// thread, else on the calling thread.
inline size_t sweepClasses(RelaxationArrays& a, const Ranges& classes, bool classesAreIndependent,
                           const SweepSettings& settings) {
  const unsigned int grain = std::max(settings.minNodesPerThread, 1u);
  const unsigned int team =
      std::clamp(classes.bounds.back() / grain, 1u, unsigned(omp_get_max_threads()));
  if (!classesAreIndependent || team == 1) return sweepOnOneThread(a, classes, settings.maxSweeps);
  return sweepInParallel(a, classes, team, settings.maxSweeps);
}

} // namespace sweeps

// Sweeps the classes in colour order, each relaxed in parallel unless the
// classes may hold adjacent nodes (then node after node on the calling
// thread), with a check sweep after every 200th sweep, until a check sweep
// sees no node move by more than the threshold or settings.maxSweeps sweeps
// have run. Returns the number of sweeps run, check sweeps not counted. A
// node listed in several classes, which a colouring never gives, has several
// places in the sweep order: such classes are swept on the calling thread.
inline size_t relaxUntilStill(RelaxationArrays& a, const ColourClasses& toTreats,
                              bool classesAreIndependent, const SweepSettings& settings = {}) {
  PackedClasses packed;
  if (!packClasses(a, toTreats, packed)) {
    sweeps::Lists lists;
    for (const std::vector<unsigned int>& ids : toTreats)
      if (!ids.empty()) lists.classes.push_back(&ids);
    return sweeps::sweepOnOneThread(a, lists, settings.maxSweeps);
  }
  const size_t sweepsRun = sweeps::sweepClasses(packed.arrays, sweeps::Ranges{packed.bounds},
                                                classesAreIndependent, settings);
  for (size_t k = 0; k < packed.original.size(); ++k)
    a.cpuinpos[packed.original[k]] = packed.arrays.cpuinpos[k];
  return sweepsRun;
}

#endif
