// The sweep loop: relax the colour classes again and again until a check
// sweep sees no node move.
//
// The loop gives, bit for bit, what relaxing every class by a parallel region
// of its own and checking on one thread gives. But it opens one parallel
// region for a stretch of sweeps, and only when there are enough nodes to
// keep the threads busy; each stretch is swept by the team that the
// stretches before found fastest, so that on a busy machine the team
// shrinks; the threads wait for one another only where their nodes meet,
// not at a barrier after every class; and the check sweeps run in parallel
// too. Before sweeping it packs the classes (packedclasses.h). Within a
// class the nodes are independent, so neither the packing nor the split over
// threads changes what a kernel call reads; the order of the classes and
// each record's order of neighbours stay as they were.
#ifndef VELMOR_TUTTE_SWEEPS_H
#define VELMOR_TUTTE_SWEEPS_H

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <omp.h>

#include <velmor/ParallelWalk.h>
#include <velmor/PluginProgress.h>
#include <velmor/Vector.h>

#include "tutte/sweeps/packedclasses.h"
#include "tutte/sweeps/relaxation.h"
#include "tutte/sweeps/relaxationarrays.h"
#include "tutte/sweeps/stepcounter.h"
#include "tutte/sweeps/stoprule.h"
#include "tutte/sweeps/teamchoice.h"

namespace vmr::tutte {

// The fewest free nodes per thread worth the threads' waiting for one
// another: a class block of a few hundred nodes, a few microseconds' work.
constexpr unsigned int MIN_NODES_PER_THREAD = 1024;

// Sweeps per stretch run by one team: enough to make opening a parallel
// region cheap beside them, few enough to try another team soon. A trial of
// another team is shorter: its sweeps are likely the slower ones, and a few
// are enough to time it.
constexpr size_t STRETCH_SWEEPS = 25;
constexpr size_t TRIAL_SWEEPS = 5;

// The caller is asked whether to stop between stretches: on a graph whose
// sweeps are slow, a stretch is cut short to last about this long, down to
// one sweep, so that a stop asked for (Ctrl-C) is seen soon.
constexpr double STRETCH_SECONDS = 0.1;

struct SweepSettings {
  // The sweeps stop after this many, still or not.
  size_t maxSweeps = MAX_SWEEPS;
  // The largest team has one thread per minNodesPerThread free nodes, at
  // most `threads`, or when 0 the runtime's default number of threads; with
  // one, no parallel region opens.
  unsigned int minNodesPerThread = MIN_NODES_PER_THREAD;
  // Sweeps per stretch, each stretch by one team.
  size_t stretchSweeps = STRETCH_SWEEPS;
  unsigned int threads = 0;
  // When given, told the sweeps run before each stretch, on the calling
  // thread; an answer other than VMR_CONTINUE ends the loop there.
  vmr::PluginProgress* progress = nullptr;
};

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

// Relaxes the nodes at the positions of block b of class c, in order, and
// when `check` is set returns the largest movement of one of them in x or in
// y (a movement that is not a number counts for none).
template <bool check, typename Classes>
double relaxBlock(RelaxationArrays& a, const Classes& classes, size_t c, Block b) {
  const Kernel kernel(a);
  double largest = 0;
  for (unsigned int k = b.begin; k < b.end; ++k) {
    const unsigned int ni = classes.node(c, k);
    if constexpr (check) {
      const float prevx = kernel.pos[ni].x();
      const float prevy = kernel.pos[ni].y();
      kernel.relax(ni);
      const double deltax = std::fabs(double(kernel.pos[ni].x()) - prevx);
      const double deltay = std::fabs(double(kernel.pos[ni].y()) - prevy);
      if (deltax > largest) largest = deltax;
      if (deltay > largest) largest = deltay;
    } else {
      kernel.relax(ni);
    }
  }
  return largest;
}

// Where a stretch of sweeps ended: after sweepsRun sweeps of the whole loop,
// whether its rule ended the loop, and the rule as the stretch's check
// sweeps left it; for a whole loop, also whether the caller ended it.
struct Outcome {
  size_t sweepsRun = 0;
  bool stopped = false;
  StopRule rule;
  bool interrupted = false;
};

// Whether the caller asks the loop to stop after `done` sweeps.
inline bool stopAsked(const SweepSettings& settings, size_t done) {
  if (settings.progress == nullptr) return false;
  const auto clamped = [](size_t n) { return int(std::min(n, size_t(INT_MAX))); };
  return settings.progress->progress(clamped(done), clamped(settings.maxSweeps)) !=
         vmr::VMR_CONTINUE;
}

// The sweeps of a stretch that may take up to `most`, when the stretches
// before took secondsPerSweep each: as many as STRETCH_SECONDS allow, at
// least one. The first stretch, whose rate is not yet known, is one sweep.
inline size_t stretchLength(size_t most, std::optional<double> secondsPerSweep) {
  most = std::max(most, size_t(1));
  if (!secondsPerSweep) return 1;
  if (*secondsPerSweep * double(most) <= STRETCH_SECONDS) return most;
  return std::clamp(size_t(STRETCH_SECONDS / *secondsPerSweep), size_t(1), most);
}

inline double secondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Sweeps from through to - 1 of the loop, every class in order on the
// calling thread: for classes that may hold adjacent nodes, and for a team
// of one.
template <typename Classes>
Outcome sweepOnOneThread(RelaxationArrays& a, const Classes& classes, size_t from, size_t to,
                         StopRule rule) {
  for (size_t t = from; t < to; ++t) {
    for (size_t c = 0; c < classes.count(); ++c)
      relaxBlock<false>(a, classes, c, Block{0, classes.size(c)});
    if (t % CHECK_PERIOD != 0) continue;
    double largest = 0;
    for (size_t c = 0; c < classes.count(); ++c)
      largest = std::max(largest, relaxBlock<true>(a, classes, c, Block{0, classes.size(c)}));
    if (rule.stopsAfter(largest)) return {t + 1, true, rule};
  }
  return {to, false, rule};
}

// The whole loop on the calling thread, in stretches, so that the caller can
// stop it between them; the sweeps are those of one sweepOnOneThread call.
template <typename Classes>
Outcome sweepStretchesOnOneThread(RelaxationArrays& a, const Classes& classes,
                                  const SweepSettings& settings, StopRule rule) {
  std::optional<double> secondsPerSweep;
  for (size_t t = 0; t < settings.maxSweeps;) {
    if (stopAsked(settings, t)) return {t, false, rule, true};
    const size_t to =
        std::min(settings.maxSweeps, t + stretchLength(settings.stretchSweeps, secondsPerSweep));
    const auto start = std::chrono::steady_clock::now();
    const Outcome o = sweepOnOneThread(a, classes, t, to, rule);
    if (o.stopped) return o;
    secondsPerSweep = secondsSince(start) / double(to - t);
    rule = o.rule;
    t = to;
  }
  return {settings.maxSweeps, false, rule};
}

// A thread's progress through a stretch, on a cache line of its own: the
// steps (class relaxations, and the meetings of the team) it has finished,
// and the largest movement of its blocks in the last check sweeps, by
// parity of the check: every thread reads all the notes of a check before it
// can take the next one, so two notes are enough.
struct alignas(64) ThreadProgress {
  StepCounter steps;
  double largest[2] = {0, 0};
};

// The thread that relaxes each packed node when every class is split into
// `members` blocks by blockOf: the part whose block holds it. Filled from
// the blocks themselves, so a node's writer is one read away.
inline std::vector<unsigned int> writersOf(const Ranges& classes, unsigned int members) {
  std::vector<unsigned int> writer(classes.bounds.back());
#pragma omp parallel for schedule(static) num_threads(members)
  for (unsigned int part = 0; part < members; ++part)
    for (size_t c = 0; c < classes.count(); ++c) {
      const Block b = blockOf(classes.size(c), members, part);
      std::fill(writer.begin() + classes.node(c, b.begin), writer.begin() + classes.node(c, b.end),
                part);
    }
  return writer;
}

// Per thread of a team, the threads whose blocks hold a neighbour of one of
// its nodes, or hold its nodes as neighbours, in any class.
using Partners = std::vector<std::vector<unsigned int>>;

inline Partners partnersOf(const RelaxationArrays& a, const Ranges& classes, unsigned int members) {
  const std::vector<unsigned int> writer = writersOf(classes, members);
  const unsigned int packed = unsigned(writer.size());
  std::vector<char> pairs(size_t(members) * members, 0);
#pragma omp parallel for schedule(static) num_threads(members)
  for (unsigned int me = 0; me < members; ++me)
    for (size_t c = 0; c < classes.count(); ++c) {
      const Block b = blockOf(classes.size(c), members, me);
      for (unsigned int k = classes.node(c, b.begin); k < classes.node(c, b.end); ++k) {
        const int o = a.cpunode[k];
        for (int j = 1; j <= a.cpugraph[o]; ++j) {
          // A neighbour outside the classes is never written.
          const unsigned int neighbour = unsigned(a.cpugraph[o + j]);
          if (neighbour < packed && writer[neighbour] != me)
            pairs[size_t(me) * members + writer[neighbour]] = 1;
        }
      }
    }
  Partners partners(members);
  for (unsigned int me = 0; me < members; ++me)
    for (unsigned int th = 0; th < members; ++th)
      if (pairs[size_t(me) * members + th] || pairs[size_t(th) * members + me])
        partners[me].push_back(th);
  return partners;
}

// Sweeps from through to - 1 by a team of partners.size() threads, every
// class split into one block per thread, with no barrier between classes.
// A thread's block of a class reads the positions of its nodes' neighbours
// and writes its nodes' own; before each class relaxation a thread waits
// until each partner has finished the relaxations before it. That keeps the
// order of every read and write between adjacent nodes the order of the
// classes: a partner is never more than one class ahead, and within one
// class the nodes are independent. On a drawing whose node order follows
// space a thread has few partners, its blocks' neighbours lying in the
// blocks of the threads before and after it.
//
// After its last class a check sweep takes one more step, in which each
// thread notes the largest movement of its blocks; once every thread has
// taken it, each reads all the notes and, holding a copy of the rule that
// has seen the same checks, takes the same decision to stop.
inline Outcome sweepInParallel(RelaxationArrays& a, const Ranges& classes, const Partners& partners,
                               size_t from, size_t to, const StopRule& rule) {
  const size_t K = classes.count();
  const unsigned int members = unsigned(partners.size());
  std::vector<ThreadProgress> progress(members);
  Outcome outcome{to, false, rule};

  // Thread me's part of the stretch.
  auto sweepAsMember = [&](const unsigned int me) {
    uint32_t steps = 0;
    auto stepDone = [&] { progress[me].steps.publish(++steps); };

    // One sweep, a check sweep when check is std::true_type.
    auto inTurn = [&](auto check) {
      double largest = 0;
      for (size_t c = 0; c < K; ++c) {
        for (const unsigned int th : partners[me])
          progress[th].steps.waitFor(steps);
        const Block b = blockOf(classes.size(c), members, me);
        largest = std::max(largest, relaxBlock<decltype(check)::value>(a, classes, c, b));
        stepDone();
      }
      return largest;
    };
    StopRule mine = rule;
    for (size_t t = from; t < to; ++t) {
      inTurn(std::false_type{});
      if (t % CHECK_PERIOD != 0) continue;
      const size_t parity = t / CHECK_PERIOD % 2;
      progress[me].largest[parity] = inTurn(std::true_type{});
      stepDone();
      double largest = 0;
      for (unsigned int th = 0; th < members; ++th) {
        progress[th].steps.waitFor(steps);
        largest = std::max(largest, progress[th].largest[parity]);
      }
      if (mine.stopsAfter(largest)) {
        if (me == 0) outcome = {t + 1, true, mine};
        return;
      }
    }
    if (me == 0) outcome.rule = mine;
  };

#pragma omp parallel num_threads(members)
  {
    const unsigned int me = unsigned(omp_get_thread_num());
    // The runtime may give fewer threads than asked (inside another
    // parallel region, say); the blocks are cut for the full team, so then
    // one thread does the whole stretch.
    if (unsigned(omp_get_num_threads()) == members)
      sweepAsMember(me);
    else if (me == 0)
      outcome = sweepOnOneThread(a, classes, from, to, rule);
  }
  return outcome;
}

inline size_t ceilDiv(size_t n, size_t d) {
  return (n + d - 1) / d;
}

// The loop of relaxUntilStill on classes already packed: stretch after
// stretch, each by the team that TeamChoice picks from the times of the
// stretches before; on the calling thread when the classes may hold
// adjacent nodes. The rule decides at each check sweep whether the loop
// ends, and is left in the outcome as the last check sweep left it.
inline Outcome sweepClasses(RelaxationArrays& a, const Ranges& classes, bool classesAreIndependent,
                            const SweepSettings& settings, const StopRule& rule) {
  const unsigned int grain = std::max(settings.minNodesPerThread, 1u);
  const unsigned int threads =
      settings.threads != 0 ? settings.threads : unsigned(omp_get_max_threads());
  const unsigned int most = std::clamp(classes.bounds.back() / grain, 1u, threads);
  if (!classesAreIndependent || most == 1)
    return sweepStretchesOnOneThread(a, classes, settings, rule);

  TeamChoice choice(most);
  std::vector<Partners> partners(choice.rungs());
  StopRule judged = rule;
  std::optional<double> secondsPerSweep;
  for (size_t t = 0; t < settings.maxSweeps;) {
    if (stopAsked(settings, t)) return {t, false, judged, true};
    const size_t rung = choice.next();
    const size_t stretch =
        choice.trial() ? std::min(settings.stretchSweeps, TRIAL_SWEEPS) : settings.stretchSweeps;
    const size_t to = std::min(settings.maxSweeps, t + stretchLength(stretch, secondsPerSweep));
    const unsigned int team = choice.team(rung);
    if (team > 1 && partners[rung].empty()) partners[rung] = partnersOf(a, classes, team);
    const auto start = std::chrono::steady_clock::now();
    const Outcome o = team == 1 ? sweepOnOneThread(a, classes, t, to, judged)
                                : sweepInParallel(a, classes, partners[rung], t, to, judged);
    judged = o.rule;
    if (o.stopped) return o;
    // A check sweep costs a sweep.
    const size_t checks = ceilDiv(to, CHECK_PERIOD) - ceilDiv(t, CHECK_PERIOD);
    secondsPerSweep = secondsSince(start) / double(to - t + checks);
    choice.record(*secondsPerSweep);
    t = to;
  }
  return {settings.maxSweeps, false, judged};
}

// The loop stopped as the plug-in stops it; returns the sweeps run.
inline size_t sweepClasses(RelaxationArrays& a, const Ranges& classes, bool classesAreIndependent,
                           const SweepSettings& settings) {
  return sweepClasses(a, classes, classesAreIndependent, settings, StopRule()).sweepsRun;
}

} // namespace sweeps

namespace sweeps {

// The distance of the positions in a, where sweeps stopped, from the
// solution the sweeps tend to, in the drawing's units, at most one node's
// in x or y: how far sweeping a copy for one more check period moves them,
// and the rest of the way at the rate the movements then shrink (infinite
// when they do not). The positions are left as they were.
template <typename Sweep> double distanceLeft(RelaxationArrays& a, Sweep sweep) {
  const vmr::FlatArray<vmr::Vec2f> saved = a.cpuinpos;
  StopRule watch = StopRule::watchingOnwards();
  sweep(CHECK_PERIOD + 1, watch);
  double moved = 0;
  for (size_t i = 0; i < saved.size(); ++i)
    moved = std::max({moved, double(std::fabs(a.cpuinpos[i].x() - saved[i].x())),
                      double(std::fabs(a.cpuinpos[i].y() - saved[i].y()))});
  a.cpuinpos = saved;
  return moved + watch.remaining();
}

} // namespace sweeps

// What a loop of sweeps did: the sweeps it ran, check sweeps not counted,
// whether the caller stopped it, and with an estimate asked for and the loop
// not stopped, the distance left to the solution in the drawing's units, at
// most one node's in x or y.
struct SweepsDone {
  size_t sweeps = 0;
  bool interrupted = false;
  std::optional<double> distanceLeft;
  // Why the colouring failed, which left the sweeps node after node.
  std::string colouringError;
};

// Sweeps the classes in colour order, each relaxed in parallel unless the
// classes may hold adjacent nodes (then node after node on the calling
// thread), with a check sweep after every 200th sweep, until rule ends the
// loop at a check sweep or settings.maxSweeps sweeps have run. With
// estimate, the distance left is the rule's own once its checks have given a
// rate, else measured by a few more sweeps on a copy. A node listed in several
// classes, which a colouring never gives, has several places in the sweep
// order: such classes are swept on the calling thread. settings.progress
// may stop the loop between stretches; the estimate's sweeps are not
// reported to it.
inline SweepsDone relaxUntil(RelaxationArrays& a, const ColourClasses& toTreats,
                             bool classesAreIndependent, const SweepSettings& settings,
                             StopRule rule, bool estimate) {
  SweepsDone done;
  // The whole loop with the caller's progress, the estimate's few sweeps
  // without.
  const auto run = [&](RelaxationArrays& arrays, auto sweep) {
    const sweeps::Outcome o = sweep(settings, rule);
    done.sweeps = o.sweepsRun;
    done.interrupted = o.interrupted;
    rule = o.rule;
    if (!estimate || done.interrupted) return;
    const auto onward = [&](size_t most, StopRule& r) {
      SweepSettings quiet = settings;
      quiet.maxSweeps = most;
      quiet.progress = nullptr;
      r = sweep(quiet, r).rule;
    };
    done.distanceLeft = rule.judged() ? rule.remaining() : sweeps::distanceLeft(arrays, onward);
  };
  PackedClasses packed;
  if (!packClasses(a, toTreats, packed)) {
    sweeps::Lists lists;
    for (const std::vector<unsigned int>& ids : toTreats)
      if (!ids.empty()) lists.classes.push_back(&ids);
    run(a, [&](const SweepSettings& s, const StopRule& r) {
      return sweeps::sweepStretchesOnOneThread(a, lists, s, r);
    });
    return done;
  }
  run(packed.arrays, [&](const SweepSettings& s, const StopRule& r) {
    return sweeps::sweepClasses(packed.arrays, sweeps::Ranges{packed.bounds}, classesAreIndependent,
                                s, r);
  });
  const unsigned int N = unsigned(packed.original.size());
#pragma omp parallel for schedule(static) if (N >= vmr::PARALLEL_WALK_FROM)
  for (unsigned int k = 0; k < N; ++k)
    a.cpuinpos[packed.original[k]] = packed.arrays.cpuinpos[k];
  return done;
}

// The loop stopped as the plug-in stops it; returns the sweeps run.
inline size_t relaxUntilStill(RelaxationArrays& a, const ColourClasses& toTreats,
                              bool classesAreIndependent, const SweepSettings& settings = {}) {
  return relaxUntil(a, toTreats, classesAreIndependent, settings, StopRule(), false).sweeps;
}

} // namespace vmr::tutte

#endif
