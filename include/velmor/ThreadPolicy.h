/// \file
/// How many threads a parallel step takes, for every library that runs one
/// on the OpenMP runtime: the runtime's default count, less the cores that
/// other work keeps busy as the step starts, and for short walks over a
/// graph fewer still. A parallel step is only as fast as its slowest
/// thread, and a thread that has to share its core with other work, or
/// wake up on one, makes the whole team wait: so on a busy machine, or for
/// a small graph, a step takes fewer threads, down to one.
///
/// \code
///  const vmr::RunThreads threads(0, nodes, nodes / vmr::SET_UP_NODES_PER_THREAD);
///  // walks over the graph on the runtime's default team, sweeps on threads.available()
/// \endcode
#ifndef VELMOR_THREADPOLICY_H
#define VELMOR_THREADPOLICY_H

namespace vmr {

/// The cores of the process's affinity mask (what taskset or a container
/// leaves it), not all the machine's; at least one.
unsigned int usableCores();

/// The cores of the machine that are online, whatever the process's mask:
/// what a team of processes shares. 0 when that cannot be read.
unsigned int machineCores();

/// The threads of the machine that are running or waiting for a core,
/// counted by the kernel; 0 when that cannot be read.
unsigned int runnableOnMachine();

/// This process's threads that are running or waiting for a core, the
/// caller included (the runtime's idle workers may still be spinning); at
/// least one.
unsigned int runnableHere();

/// The OpenMP runtime's default thread count, at least one.
unsigned int defaultThreads();

/// At most `most` threads, the caller's and the process's other threads
/// included, as many as the system lets the process have now: a limit on
/// processes (`ulimit -u`) counts threads, and the OpenMP runtime ends the
/// process when it cannot start the threads of a team. At least one. It
/// starts and joins the threads it lacks, a few microseconds each.
unsigned int threadsThatStart(unsigned int most);

/// At most `most` threads, at most the `cores` that no runnable thread of
/// another process claims, at least one; `most` when the machine's load or
/// its cores cannot be read.
unsigned int threadsThatPay(unsigned int most = defaultThreads(),
                            unsigned int cores = usableCores());

/// Walks over fewer nodes per thread spend more time starting and joining
/// the threads than in the walk: on a small graph the set-up is faster on one
/// thread than on many as soon as a few other programs run.
constexpr unsigned int SET_UP_NODES_PER_THREAD = 1 << 15;

/// While an instance lives, the runtime's default thread count is the one
/// for the walks over a graph of `nodes` nodes; available() is what the run
/// may use where the work is larger than a walk, such as its sweeps: at most
/// `requested` threads, or with 0 the runtime's default count, and no more
/// than threadsThatStart() allows. A run whose
/// steps could use at most `useful` threads, and no more than one, does not
/// look at the machine, which takes a fraction of a millisecond. The
/// runtime's default count is put back when the instance goes.
class RunThreads {
public:
  RunThreads(unsigned int requested, unsigned int nodes, unsigned int useful);
  ~RunThreads();
  RunThreads(const RunThreads&) = delete;
  RunThreads& operator=(const RunThreads&) = delete;

  unsigned int available() const { return most; }

private:
  int saved;
  unsigned int most;
};

/// While an instance lives, the runtime's default thread count is at most
/// `most`, for a library that runs on the runtime (a BLAS, a multigrid
/// solver) and whose own steps do not pay for more. Some such libraries
/// name a thread count of their own in their parallel regions, which no
/// default count changes: under a cap of one thread no parallel region is
/// active at all, or else on a machine busy with other work each region
/// waits for threads that share their cores. Both are put back when the
/// instance goes.
class ThreadCap {
public:
  explicit ThreadCap(int most);
  ~ThreadCap();
  ThreadCap(const ThreadCap&) = delete;
  ThreadCap& operator=(const ThreadCap&) = delete;

private:
  int saved;
  int savedLevels;
};

} // namespace vmr

#endif
