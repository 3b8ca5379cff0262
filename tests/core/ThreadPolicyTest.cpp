#include <velmor/ThreadPolicy.h>

#include <algorithm>

#include <omp.h>

#include <gtest/gtest.h>

namespace {

// The runtime's settings of the test, put back at its end whatever it did.
class ThreadPolicy : public testing::Test {
protected:
  void SetUp() override {
    threads = omp_get_max_threads();
    levels = omp_get_max_active_levels();
    omp_set_num_threads(4);
  }
  void TearDown() override {
    omp_set_max_active_levels(levels);
    omp_set_num_threads(threads);
  }

private:
  int threads = 1;
  int levels = 1;
};

TEST_F(ThreadPolicy, ACapLowersTheDefaultAndPutsItBack) {
  const int levels = omp_get_max_active_levels();
  {
    const vmr::ThreadCap cap(2);
    EXPECT_EQ(omp_get_max_threads(), 2);
    EXPECT_EQ(omp_get_max_active_levels(), levels);
    const vmr::ThreadCap looser(8);
    EXPECT_EQ(omp_get_max_threads(), 2);
  }
  EXPECT_EQ(omp_get_max_threads(), 4);
  EXPECT_EQ(omp_get_max_active_levels(), levels);
}

TEST_F(ThreadPolicy, ACapOfOneThreadLeavesNoParallelRegionActive) {
  const int levels = omp_get_max_active_levels();
  {
    const vmr::ThreadCap cap(1);
    int team = 0;
#pragma omp parallel num_threads(4)
    {
#pragma omp single
      team = omp_get_num_threads();
    }
    EXPECT_EQ(team, 1);
  }
  EXPECT_EQ(omp_get_max_active_levels(), levels);
  EXPECT_EQ(omp_get_max_threads(), 4);
}

TEST_F(ThreadPolicy, ARunWalksSmallGraphsOnOneThreadAndPutsTheDefaultBack) {
  {
    const vmr::RunThreads run(3, 10 * vmr::SET_UP_NODES_PER_THREAD, 100);
    EXPECT_GE(run.available(), 1u);
    EXPECT_LE(run.available(), 3u);
    EXPECT_EQ(unsigned(omp_get_max_threads()), run.available());
  }
  EXPECT_EQ(omp_get_max_threads(), 4);
  {
    const vmr::RunThreads run(0, 100, 1);
    EXPECT_EQ(run.available(), 1u);
    EXPECT_EQ(omp_get_max_threads(), 1);
  }
  EXPECT_EQ(omp_get_max_threads(), 4);
}

TEST_F(ThreadPolicy, ThreadsThatPayStayWithinTheirBounds) {
  for (const unsigned int most : {1u, 3u, 64u}) {
    EXPECT_GE(vmr::threadsThatPay(most, 2), 1u);
    // Without the machine's load the count asked for is all there is to go by.
    if (vmr::runnableOnMachine() != 0) {
      EXPECT_LE(vmr::threadsThatPay(most, 2), std::min(most, 2u));
    }
    // Cores that cannot be counted leave the count asked for.
    EXPECT_EQ(vmr::threadsThatPay(most, 0), most);
  }
  EXPECT_LE(vmr::threadsThatPay(), vmr::defaultThreads());
  EXPECT_GE(vmr::usableCores(), 1u);
  EXPECT_GE(vmr::runnableHere(), 1u);
}

// Without a limit on processes every thread asked for can start, and the
// test's own threads are gone when it returns: a second test finds as many.
TEST_F(ThreadPolicy, ThreadsThatStartAreAllWithoutALimit) {
  EXPECT_EQ(vmr::threadsThatStart(0), 1u);
  EXPECT_EQ(vmr::threadsThatStart(1), 1u);
  for (int round = 0; round < 2; ++round)
    EXPECT_EQ(vmr::threadsThatStart(64), 64u);
}

} // namespace
