#include "literal_sweeps.h"

#include <gtest/gtest.h>

#include "BitIdentical.h"

#include <algorithm>
#include <cmath>
#include <omp.h>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

using vmr::Vec2f;
using vmr::tutte::barycpukernel;

namespace {

// Flat relaxation arrays built one node record at a time.
struct Records {
  std::vector<int> cpunode;
  std::vector<int> cpugraph;
  std::vector<float> cpuweights;

  // Appends the record of the next node: (neighbour index, weight) pairs.
  void add(const std::vector<std::pair<int, float>>& neighbours) {
    cpunode.push_back(int(cpugraph.size()));
    cpugraph.push_back(int(neighbours.size()));
    const size_t head = cpuweights.size();
    cpuweights.push_back(0);
    for (const auto& [index, weight] : neighbours) {
      cpugraph.push_back(index);
      cpuweights.push_back(weight);
      cpuweights[head] += weight;
    }
  }

  void relax(size_t i, std::vector<Vec2f>& positions) const {
    barycpukernel(i, cpunode.data(), cpugraph.data(), cpuweights.data(), positions.data(),
                  positions.data());
  }
};

// Node 0 is relaxed; nodes 1 .. are its possible neighbours.
struct KernelCase {
  std::string name;
  std::vector<Vec2f> neighbourPositions;
  std::vector<std::pair<int, float>> record;
  Vec2f expected;
};

// Named in test listings by its case name.
void PrintTo(const KernelCase& c, std::ostream* os) {
  *os << c.name;
}

class KernelTest : public ::testing::TestWithParam<KernelCase> {};

TEST_P(KernelTest, MovesTheNodeToTheWeightedBarycentre) {
  const KernelCase& c = GetParam();
  Records records;
  records.add(c.record);
  std::vector<Vec2f> inpos{Vec2f(-11.5f, 42.25f)};
  inpos.insert(inpos.end(), c.neighbourPositions.begin(), c.neighbourPositions.end());

  // Into a separate array: only output[0] is written, the input is only read.
  const Vec2f sentinel(123.f, 456.f);
  std::vector<Vec2f> output(inpos.size(), sentinel);
  const std::vector<Vec2f> before = inpos;
  barycpukernel(0, records.cpunode.data(), records.cpugraph.data(), records.cpuweights.data(),
                inpos.data(), output.data());
  EXPECT_EQ(output[0], c.expected);
  for (size_t i = 1; i < output.size(); ++i)
    EXPECT_EQ(output[i], sentinel) << "output " << i;
  EXPECT_EQ(inpos, before);

  // In place, as the sweeps call it.
  records.relax(0, inpos);
  EXPECT_EQ(inpos[0], c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Relaxation, KernelTest,
    ::testing::Values(
        KernelCase{"OneNeighbourOfWeightOne", {Vec2f(0.3f, -7.1f)}, {{1, 1.f}}, Vec2f(0.3f, -7.1f)},
        // A quarter of the way from the second neighbour (0, 0) to the first (4, 8).
        KernelCase{"WeightsOneAndThree",
                   {Vec2f(4.f, 8.f), Vec2f(0.f, 0.f)},
                   {{1, 1.f}, {2, 3.f}},
                   Vec2f(1.f, 2.f)},
        KernelCase{"ParallelEdgesEachCount",
                   {Vec2f(3.f, 0.f), Vec2f(0.f, 3.f)},
                   {{1, 1.f}, {2, 1.f}, {1, 1.f}},
                   Vec2f(2.f, 1.f)},
        KernelCase{"ParallelEdgesKeepTheirOwnWeights",
                   {Vec2f(8.f, 0.f), Vec2f(0.f, 8.f)},
                   {{1, 1.f}, {2, 2.f}, {1, 5.f}},
                   Vec2f(6.f, 2.f)},
        KernelCase{"UnequalWeightsOfThree",
                   {Vec2f(1.f, 1.f), Vec2f(5.f, 1.f), Vec2f(1.f, 9.f)},
                   {{1, 2.f}, {2, 1.f}, {3, 1.f}},
                   Vec2f(2.f, 3.f)}),
    [](const ::testing::TestParamInfo<KernelCase>& info) { return info.param.name; });

TEST(Relaxation, WeightsSummingToZeroGiveNonFiniteCoordinates) {
  for (const std::vector<std::pair<int, float>>& record :
       {std::vector<std::pair<int, float>>{{1, 1.f}, {2, -1.f}},
        std::vector<std::pair<int, float>>{{1, 0.f}, {2, 0.f}}}) {
    Records records;
    records.add(record);
    std::vector<Vec2f> positions{Vec2f(0.f, 0.f), Vec2f(1.f, 2.f), Vec2f(3.f, 5.f)};
    records.relax(0, positions);
    EXPECT_FALSE(std::isfinite(positions[0].x()));
    EXPECT_FALSE(std::isfinite(positions[0].y()));
  }
}

TEST(Relaxation, NodeWithoutNeighboursKeepsItsPosition) {
  // Node 1 has no neighbour entry. Its record is the last cell of arrays of
  // exactly that size, so reading past it is out of bounds; in the separate
  // output array it still gets its position.
  Records last;
  last.add({{1, 1.f}});
  last.add({});
  std::vector<Vec2f> inpos{Vec2f(0.f, 0.f), Vec2f(2.5f, -4.f)};
  std::vector<Vec2f> output(2, Vec2f(9.f, 9.f));
  barycpukernel(1, last.cpunode.data(), last.cpugraph.data(), last.cpuweights.data(), inpos.data(),
                output.data());
  EXPECT_EQ(output[1], Vec2f(2.5f, -4.f));
  EXPECT_EQ(output[0], Vec2f(9.f, 9.f));

  // Followed by another record, whose cells would move node 0 if they were
  // taken for its neighbours.
  Records first;
  first.add({});
  first.add({{0, 1.f}});
  std::vector<Vec2f> positions{Vec2f(5.f, 6.f), Vec2f(-1.f, 7.f)};
  first.relax(0, positions);
  EXPECT_EQ(positions[0], Vec2f(5.f, 6.f));
}

// One class of `classSize` pairwise non-adjacent nodes 0 .. classSize - 1,
// each tied to up to eight of `anchors` other nodes by random weights.
struct ClassFixture {
  Records records;
  std::vector<unsigned int> ids;
  std::vector<Vec2f> positions;

  ClassFixture(unsigned int classSize, unsigned int anchors) {
    std::mt19937 random(20120301u + classSize);
    std::uniform_int_distribution<int> degree(1, 8);
    std::uniform_int_distribution<int> anchor(int(classSize), int(classSize + anchors - 1));
    std::uniform_real_distribution<float> weight(0.1f, 5.f);
    std::uniform_real_distribution<float> coordinate(-100.f, 100.f);
    for (unsigned int i = 0; i < classSize; ++i) {
      std::vector<std::pair<int, float>> record;
      for (int j = degree(random); j > 0; --j)
        record.emplace_back(anchor(random), weight(random));
      records.add(record);
      ids.push_back(i);
    }
    for (unsigned int a = 0; a < anchors; ++a)
      records.add({{0, 1.f}});
    for (unsigned int i = 0; i < classSize + anchors; ++i)
      positions.emplace_back(coordinate(random), coordinate(random));
    // The class in a scrambled order, as colour classes come.
    std::shuffle(ids.begin(), ids.end(), random);
  }

  std::vector<Vec2f> relaxedOn(int threads) const {
    std::vector<Vec2f> result = positions;
    omp_set_num_threads(threads);
    literal::relaxClass(ids.data(), unsigned(ids.size()), records.cpunode.data(),
                        records.cpugraph.data(), records.cpuweights.data(), result.data());
    return result;
  }
};

TEST(Relaxation, ClassGivesTheSamePositionsOnAnyNumberOfThreads) {
  const int defaultThreads = omp_get_max_threads();
  for (const unsigned int classSize : {1u, 3u, 10007u}) {
    SCOPED_TRACE("class of " + std::to_string(classSize));
    const ClassFixture fixture(classSize, 500);

    // The reference: one node after the other, last to first.
    std::vector<Vec2f> serial = fixture.positions;
    for (size_t k = fixture.ids.size(); k-- > 0;)
      fixture.records.relax(fixture.ids[k], serial);
    ASSERT_NE(serial[fixture.ids[0]], fixture.positions[fixture.ids[0]]);
    for (size_t i = classSize; i < serial.size(); ++i)
      ASSERT_EQ(serial[i], fixture.positions[i]) << "node " << i << " is not in the class";

    for (const int threads : {1, 2, 3, 8, 64}) {
      SCOPED_TRACE(std::to_string(threads) + " threads");
      EXPECT_TRUE(bitIdentical(fixture.relaxedOn(threads), serial));
    }
  }
  omp_set_num_threads(defaultThreads);
}

} // namespace
