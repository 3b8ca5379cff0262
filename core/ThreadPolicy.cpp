/*
 * Works out how many threads are worth using and sets OpenMP to that number for the lifetime of an
 * object. RunThreads cuts the wanted number first to the cores that other processes leave free,
 * then to what the system lets start, and last to the size of the work. RunThreads and ThreadCap
 * save the OpenMP settings and restore them when destroyed, so nested ones must end in reverse
 * order.
 */
#include <velmor/ThreadPolicy.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include <omp.h>
#include <pthread.h>
#include <sched.h>
#include <unistd.h>

namespace vmr {

// Counts the affinity mask, so a process bound to 2 of 16 cores gets 2.
unsigned int usableCores() {
  cpu_set_t cores;
  if (sched_getaffinity(0, sizeof cores, &cores) != 0) return 1;
  return unsigned(std::max(CPU_COUNT(&cores), 1));
}

unsigned int machineCores() {
  const long cores = sysconf(_SC_NPROCESSORS_ONLN);
  return cores > 0 ? unsigned(cores) : 0;
}

// The "procs_running" line of /proc/stat.
unsigned int runnableOnMachine() {
  std::ifstream stat("/proc/stat");
  for (std::string key; stat >> key;) {
    if (key == "procs_running") {
      unsigned int count = 0;
      stat >> count;
      return count;
    }
    stat.ignore(1 << 20, '\n');
  }
  // 0 means unknown, and threadsThatPay then returns its limit unchanged.
  return 0;
}

unsigned int runnableHere() {
  unsigned int count = 0;
  std::error_code error;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
    std::ifstream stat(task.path() / "stat");
    std::string line;
    std::getline(stat, line);
    // The state follows the name, which is in parentheses and may hold any.
    const size_t close = line.rfind(')');
    // The state letter is two places after the parenthesis, as in "7 (name) R"; a task that ended
    // meanwhile leaves no line and is not counted.
    if (close != std::string::npos && close + 2 < line.size() && line[close + 2] == 'R') ++count;
  }
  return std::max(count, 1u);
}

unsigned int defaultThreads() {
  return unsigned(std::max(omp_get_max_threads(), 1));
}

namespace {

// The threads of this process now.
unsigned int threadsHere() {
  unsigned int count = 0;
  std::error_code error;
  for (std::filesystem::directory_iterator task("/proc/self/task", error), end;
       !error && task != end; task.increment(error))
    ++count;
  return std::max(count, 1u);
}

// Enough stack for a thread that only waits, under the sanitizers too,
// whose runtimes run on it as it starts.
constexpr size_t PROBE_STACK_BYTES = size_t(256) << 10;

// Starts up to `count` threads, which wait until all are started, since a
// thread that ends no longer counts; the number that started.
unsigned int startAndJoin(unsigned int count) {
  std::mutex held;
  pthread_attr_t small;
  pthread_attr_init(&small);
  pthread_attr_setstacksize(&small, std::max(size_t(PTHREAD_STACK_MIN), PROBE_STACK_BYTES));
  std::vector<pthread_t> started;
  // Reserved first, so that push_back cannot throw while threads wait unjoined.
  started.reserve(count);
  {
    const std::lock_guard<std::mutex> waiting(held);
    const auto wait = [](void* lock) -> void* {
      const std::lock_guard<std::mutex> released(*static_cast<std::mutex*>(lock));
      return nullptr;
    };
    for (unsigned int k = 0; k < count; ++k) {
      pthread_t thread;
      if (pthread_create(&thread, &small, wait, &held) != 0) break;
      started.push_back(thread);
    }
  }
  pthread_attr_destroy(&small);
  for (const pthread_t thread : started)
    pthread_join(thread, nullptr);
  return unsigned(started.size());
}

} // namespace

unsigned int threadsThatStart(unsigned int most) {
  const unsigned int here = threadsHere();
  if (most <= here) return std::max(most, 1u);
  // With most 8 and 3 threads here, 5 are tried; if only 2 start, the answer is 5.
  return std::max(here + startAndJoin(most - here), 1u);
}

unsigned int threadsThatPay(unsigned int most, unsigned int cores) {
  const unsigned int machine = runnableOnMachine();
  if (machine == 0 || cores == 0) return most;
  // With 8 cores, 5 runnable threads on the machine and 2 of them here, 3 are others, which leaves
  // 5 cores.
  const unsigned int others = machine - std::min(machine, runnableHere());
  return std::clamp(cores - std::min(cores, others), 1u, most);
}

// A requested count of 0 takes the current OpenMP setting; useful of 1 or less skips the probes.
RunThreads::RunThreads(unsigned int requested, unsigned int nodes, unsigned int useful)
    : saved(omp_get_max_threads()),
      most(useful > 1 ? threadsThatStart(threadsThatPay(
                            requested > 0 ? requested : unsigned(std::max(saved, 1))))
                      : 1) {
  omp_set_num_threads(int(std::clamp(nodes / SET_UP_NODES_PER_THREAD, 1u, most)));
}

RunThreads::~RunThreads() {
  omp_set_num_threads(saved);
}

ThreadCap::ThreadCap(int most)
    : saved(omp_get_max_threads()), savedLevels(omp_get_max_active_levels()) {
  const int threads = std::min(saved, most);
  omp_set_num_threads(threads);
  // A num_threads clause would override the thread count, but with no active level allowed every
  // parallel region runs on one thread.
  if (threads == 1) omp_set_max_active_levels(0);
}

ThreadCap::~ThreadCap() {
  omp_set_max_active_levels(savedLevels);
  omp_set_num_threads(saved);
}

} // namespace vmr
