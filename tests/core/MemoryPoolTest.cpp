#include <velmor/memorypool.h>

#include <cstdint>
#include <new>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>
#include <omp.h>

#ifdef __SANITIZE_ADDRESS__
// The chunk-failure test asks for more memory than the address space holds;
// the sanitizer must report that as a null malloc, like the system does.
extern "C" const char* __asan_default_options() {
  return "allocator_may_return_null=1";
}
#endif

namespace {

// Each test takes its own N, hence its own free lists, so that no test sees
// blocks another one left behind.
template <int N> struct Pooled : public vmr::MemoryPool<Pooled<N>> {
  double payload[3] = {0, 0, 0};
};

template <int N> std::uintptr_t address(const Pooled<N>* p) {
  return reinterpret_cast<std::uintptr_t>(p);
}

TEST(MemoryPoolTest, FreshChunkHandsOutItsBlocksFromTheHighestDown) {
  using P = Pooled<1>;
  ASSERT_EQ(P::freeCount(0), 0u);

  std::vector<P*> taken{new P};
  EXPECT_EQ(P::freeCount(0), 19u);
  for (int k = 1; k < 20; ++k)
    taken.push_back(new P);
  EXPECT_EQ(P::freeCount(0), 0u);

  // Object 19 came first: the chunk's base is 19 objects below it and every
  // further block is the next one down.
  const std::uintptr_t base = address(taken[0]) - 19 * sizeof(P);
  for (int k = 0; k < 20; ++k)
    EXPECT_EQ(address(taken[k]), base + (19 - k) * sizeof(P)) << "allocation " << k;

  P* twentyFirst = new P;
  EXPECT_EQ(P::freeCount(0), 19u);
  EXPECT_TRUE(address(twentyFirst) < base || address(twentyFirst) >= base + 20 * sizeof(P));

  delete twentyFirst;
  for (P* p : taken)
    delete p;
  EXPECT_EQ(P::freeCount(0), 40u);
}

TEST(MemoryPoolTest, DeletedBlockIsTheNextOneHandedOut) {
  using P = Pooled<2>;
  P* first = new P;
  P* second = new P;
  delete first;
  EXPECT_EQ(new P, first);
  delete second;
  EXPECT_EQ(new P, second);
  delete first;
  delete second;
}

TEST(MemoryPoolTest, BlockDeletedOnAnotherThreadJoinsThatThreadsList) {
  using P = Pooled<3>;
  P* fromSlot0 = new P;
  const std::size_t slot0Free = P::freeCount(0);

  omp_set_dynamic(0);
  int teamSize = 0;
  P* reusedOnSlot3 = nullptr;
#pragma omp parallel num_threads(4)
  {
    if (omp_get_thread_num() == 3) {
      teamSize = omp_get_num_threads();
      delete fromSlot0;
      reusedOnSlot3 = new P;
    }
  }
  if (teamSize != 4) GTEST_SKIP() << "the runtime gave no fourth thread";

  EXPECT_EQ(reusedOnSlot3, fromSlot0);
  EXPECT_EQ(P::freeCount(3), 0u);
  EXPECT_EQ(P::freeCount(0), slot0Free);
  P* onSlot0 = new P;
  EXPECT_NE(onSlot0, fromSlot0);
  delete onSlot0;
  delete reusedOnSlot3;
}

TEST(MemoryPoolTest, SlotBeyondTheListsIsRefusedWithoutTouchingAList) {
  using P = Pooled<4>;
  EXPECT_THROW(P::getObject(P::MAX_THREADS), std::bad_alloc);
  EXPECT_EQ(P::freeCount(P::MAX_THREADS), 0u);

  P* fromSlot0 = new P;
  const std::size_t slot0Free = P::freeCount(0);
  const int threads = P::MAX_THREADS + 2;
  omp_set_dynamic(0);
  int teamSize = 0;
  bool refused = false;
#pragma omp parallel num_threads(threads)
  {
    if (omp_get_thread_num() == threads - 1) {
      teamSize = omp_get_num_threads();
      try {
        delete new P;
      } catch (const std::bad_alloc&) {
        refused = true;
      }
    } else if (omp_get_thread_num() == threads - 2) {
      delete fromSlot0;
    }
  }
  if (teamSize != threads) GTEST_SKIP() << "the runtime gave fewer threads than asked";
  EXPECT_TRUE(refused);
  // The block deleted on a thread without a slot is abandoned, not listed.
  EXPECT_EQ(P::freeCount(0), slot0Free);
}

struct Flaky : public vmr::MemoryPool<Flaky> {
  explicit Flaky(bool fail) {
    if (fail) throw std::runtime_error("refused");
  }
  int payload = 0;
};

TEST(MemoryPoolTest, ThrowingConstructorGivesItsBlockBack) {
  Flaky* first = new Flaky(false);
  delete first;
  const std::size_t freeBefore = Flaky::freeCount(0);
  EXPECT_THROW(new Flaky(true), std::runtime_error);
  EXPECT_EQ(Flaky::freeCount(0), freeBefore);
  Flaky* again = new Flaky(false);
  EXPECT_EQ(again, first);
  delete again;
}

// Twenty of these exceed any address space, so no chunk can be allocated.
struct Huge : public vmr::MemoryPool<Huge> {
  char bytes[(std::uint64_t(1) << 50) / 20];
};

TEST(MemoryPoolTest, ChunkThatCannotBeAllocatedThrowsBadAlloc) {
  EXPECT_THROW(Huge::getObject(0), std::bad_alloc);
  EXPECT_EQ(Huge::freeCount(0), 0u);
}

} // namespace
