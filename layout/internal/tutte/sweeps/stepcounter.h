// A count of the steps one thread has finished, which other threads wait on:
// spinning for a few microseconds, then asleep until the count moves. On a
// machine with other work, the thread being waited for may have lost its
// core; a waiter that keeps spinning or yielding takes the core it needs,
// and uses up its own share of the processor before it has work again.
#ifndef VELMOR_TUTTE_STEPCOUNTER_H
#define VELMOR_TUTTE_STEPCOUNTER_H

#include <atomic>
#include <cstdint>

#include <linux/futex.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace vmr::tutte {

class StepCounter {
public:
  // Makes the steps before `steps` visible to every thread that waits for
  // them, and wakes those asleep.
  void publish(uint32_t steps) {
    done.store(steps, std::memory_order_seq_cst);
    // The store, the registration of a sleeper and its re-check are all
    // sequentially consistent: either the re-check sees this store, or this
    // load sees the registration and wakes it.
    if (sleepers.load(std::memory_order_seq_cst) != 0) futex(FUTEX_WAKE_PRIVATE, INT32_MAX);
  }

  // Returns once `steps` steps have been published; what the publishing
  // thread wrote before them is then visible.
  void waitFor(uint32_t steps) const {
    for (unsigned int spins = 0; spins < SPINS_BEFORE_SLEEPING; ++spins) {
      if (reached(done.load(std::memory_order_acquire), steps)) return;
      pause();
    }
    sleepers.fetch_add(1, std::memory_order_seq_cst);
    for (uint32_t seen; !reached(seen = done.load(std::memory_order_seq_cst), steps);)
      futex(FUTEX_WAIT_PRIVATE, seen);
    sleepers.fetch_sub(1, std::memory_order_relaxed);
  }

private:
  // A few microseconds: on a quiet machine a partner is seldom further
  // behind, and on a busy one a longer spin only delays the sleep.
  static constexpr unsigned int SPINS_BEFORE_SLEEPING = 1000;

  // The count wraps around; no waiter is ever 2^31 steps behind.
  static bool reached(uint32_t count, uint32_t steps) { return int32_t(count - steps) >= 0; }

  static void pause() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
  }

  // FUTEX_WAIT sleeps only while the count still holds `value`, so a
  // publish between the look and the sleep is not missed.
  void futex(int op, uint32_t value) const {
    syscall(SYS_futex, reinterpret_cast<const uint32_t*>(&done), op, value, nullptr, nullptr, 0);
  }

  std::atomic<uint32_t> done{0};
  mutable std::atomic<uint32_t> sleepers{0};
  static_assert(sizeof(std::atomic<uint32_t>) == sizeof(uint32_t));
};

} // namespace vmr::tutte

#endif
