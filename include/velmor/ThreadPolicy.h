// The threads a layout run uses: the runtime's default count, less the cores
// that other work keeps busy as the run starts, and for its walks over the
// graph no more than one per SET_UP_NODES_PER_THREAD nodes. A parallel step
// is only as fast as its slowest thread, and a thread that has to share its
// core with other work, or wake up on one, makes the whole team wait: so on
// a busy machine, or for a small graph, the run takes fewer threads, down to
// one.
#ifndef VELMOR_THREADPOLICY_H
#define VELMOR_THREADPOLICY_H

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include <omp.h>

namespace vmr {

// The threads of the machine that are running or waiting for a core,
// counted by the kernel (the "procs_running" line of /proc/stat); 0 when
// that cannot be read.
inline unsigned int runnableOnMachine() {
  std::ifstream stat("/proc/stat");
  for (std::string key; stat >> key;) {
    if (key == "procs_running") {
      unsigned int count = 0;
      stat >> count;
      return count;
    }
    stat.ignore(1 << 20, '\n');
  }
  return 0;
}

// This process's threads that are running or waiting for a core, the
// caller included: the runtime's idle workers may still be spinning.
inline unsigned int runnableHere() {
  unsigned int count = 0;
  std::error_code error;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
    std::ifstream stat(task.path() / "stat");
    std::string line;
    std::getline(stat, line);
    // The state follows the name, which is in parentheses and may hold any.
    const size_t close = line.rfind(')');
    if (close != std::string::npos && close + 2 < line.size() && line[close + 2] == 'R') ++count;
  }
  return std::max(count, 1u);
}

// `most` threads (by default the runtime's default count), at most the
// cores available to the process that no other runnable thread of the
// machine claims, at least one.
inline unsigned int
threadsThatPay(unsigned int most = unsigned(std::max(omp_get_max_threads(), 1))) {
  const unsigned int machine = runnableOnMachine();
  if (machine == 0) return most;
  const unsigned int others = machine - std::min(machine, runnableHere());
  const unsigned int cores = unsigned(std::max(omp_get_num_procs(), 1));
  return std::clamp(cores - std::min(cores, others), 1u, most);
}

// Walks over fewer nodes per thread spend more time starting and joining the
// threads than in the walk: at 10k nodes the set-up is several times faster
// on one thread than on 15 as soon as a few other programs run.
constexpr unsigned int SET_UP_NODES_PER_THREAD = 1 << 15;

// While an instance lives, the runtime's default thread count is the one for
// the walks over a graph of `nodes` nodes; available() is what the run may
// use where the work is larger than a walk, such as its sweeps: at most
// `requested` threads, or with 0 the runtime's default count. A run whose
// steps could use at most `useful` threads, and no more than one, does not
// look at the machine, which takes a fraction of a millisecond. The
// runtime's default count is put back when the instance goes.
class RunThreads {
public:
  RunThreads(unsigned int requested, unsigned int nodes, unsigned int useful)
      : saved(omp_get_max_threads()),
        most(useful > 1 ? threadsThatPay(requested > 0 ? requested : unsigned(std::max(saved, 1)))
                        : 1) {
    omp_set_num_threads(int(std::clamp(nodes / SET_UP_NODES_PER_THREAD, 1u, most)));
  }
  ~RunThreads() { omp_set_num_threads(saved); }
  RunThreads(const RunThreads&) = delete;
  RunThreads& operator=(const RunThreads&) = delete;

  unsigned int available() const { return most; }

private:
  int saved;
  unsigned int most;
};

} // namespace vmr

#endif
