/*
 * Checks searches in a container that maps indices to values, in both its dense and its sparse
 * storage. One suite replays a list of writes, asserts which storage they led to, and compares
 * what findAll visits with a fixed list of indices. The other reads index and value together
 * through findAllValues and nextValue, for four value types. Visiting order is compared in the
 * dense state alone, and a search for the default value must give a null pointer instead of an
 * iterator.
 */
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velmor/DataMem.h>
#include <velmor/MutableContainer.h>

#include "ContainerSamples.h"
#include "MutableContainerTestAccess.h"

namespace {

using testing::ElementsAreArray;
using testing::UnorderedElementsAreArray;
using vmr::Coord;
using vmr::MutableContainer;
using Access = vmr::MutableContainerTestAccess;

constexpr unsigned int DENSE = Access::Dense;
constexpr unsigned int SPARSE = Access::Sparse;
// NaN compares unequal to everything, itself included, so searching for it finds nothing when
// equal is true and each visited slot when equal is false.
const double NaN = std::numeric_limits<double>::quiet_NaN();

using Writes = std::vector<std::pair<unsigned int, double>>;

// 1.5 at 2 and 2.5 at 4: dense over [2, 4] with a filler at 3, or sparse
// with entries 2 and 4 only (index 100 widens the range, then is erased).
const Writes DENSE_2_4 = {{2, 1.5}, {4, 2.5}};
const Writes SPARSE_2_4 = {{2, 1.5}, {100, 1.0}, {4, 2.5}, {100, 0.0}};

struct SearchCase {
  const char* name;
  Writes writes;
  unsigned int state;
  double value;
  // True asks for the indices that hold value, false for those that hold something else.
  bool equal;
  // When true, findAll must return a null pointer and indices is not read.
  bool null;
  std::vector<unsigned int> indices; // increasing; sparse order is not fixed
};

void PrintTo(const SearchCase& c, std::ostream* os) {
  *os << c.name;
}

class ContainerSearch : public testing::TestWithParam<SearchCase> {};

TEST_P(ContainerSearch, VisitsTheMatchingIndices) {
  const SearchCase& p = GetParam();
  MutableContainer<double> c;
  for (auto [index, value] : p.writes)
    c.set(index, value);
  // Fatal, because the matcher chosen at the end relies on the container really being in the state
  // the case names.
  ASSERT_EQ(Access::state(c), p.state);

  std::unique_ptr<vmr::Iterator<unsigned int>> it(c.findAll(p.value, p.equal));
  if (p.null) {
    EXPECT_EQ(it, nullptr);
    return;
  }
  // Fatal as well, since the loop dereferences the pointer. A search without matches must still
  // give an iterator, one whose hasNext is false at once.
  ASSERT_NE(it, nullptr);
  std::vector<unsigned int> visited;
  while (it->hasNext())
    visited.push_back(it->next());

  if (p.state == DENSE)
    EXPECT_THAT(visited, ElementsAreArray(p.indices));
  else
    EXPECT_THAT(visited, UnorderedElementsAreArray(p.indices));
}

// The two storages differ when searching for values other than 2.5. Dense [2, 4] holds 1.5, the
// filler 0.0 and 2.5, so 2 and 3 are visited; sparse has no entry at 3, so 2 alone is. Searching
// for values other than 7.0 visits 2, 3 and 4 but no index outside the range, although those read
// as the default too.
INSTANTIATE_TEST_SUITE_P(
    Double, ContainerSearch,
    testing::Values(
        SearchCase{"NewContainerListsNothing", {}, DENSE, 0.0, false, false, {}},
        SearchCase{"DefaultWithEqualIsNullWhenDense", DENSE_2_4, DENSE, 0.0, true, true, {}},
        SearchCase{"DefaultWithEqualIsNullWhenSparse", SPARSE_2_4, SPARSE, 0.0, true, true, {}},
        SearchCase{"NonDefaultDense", DENSE_2_4, DENSE, 0.0, false, false, {2, 4}},
        SearchCase{"NonDefaultSparse", SPARSE_2_4, SPARSE, 0.0, false, false, {2, 4}},
        SearchCase{"DifferentFromAValueVisitsFillersWhenDense",
                   DENSE_2_4,
                   DENSE,
                   2.5,
                   false,
                   false,
                   {2, 3}},
        SearchCase{"DifferentFromAValueVisitsEntriesOnlyWhenSparse",
                   SPARSE_2_4,
                   SPARSE,
                   2.5,
                   false,
                   false,
                   {2}},
        SearchCase{"DifferentFromAValueStaysInsideTheDenseRange",
                   DENSE_2_4,
                   DENSE,
                   7.0,
                   false,
                   false,
                   {2, 3, 4}},
        SearchCase{"EqualDense", DENSE_2_4, DENSE, 2.5, true, false, {4}},
        SearchCase{"EqualSparse", SPARSE_2_4, SPARSE, 1.5, true, false, {2}},
        SearchCase{"EqualToNaNMatchesNothing", DENSE_2_4, DENSE, NaN, true, false, {}},
        SearchCase{
            "DifferentFromNaNMatchesEverySlot", DENSE_2_4, DENSE, NaN, false, false, {2, 3, 4}},
        SearchCase{
            "DifferentFromNaNMatchesEveryEntry", SPARSE_2_4, SPARSE, NaN, false, false, {2, 4}},
        SearchCase{"StoredNaNIsANonDefaultValue", {{2, NaN}}, DENSE, 0.0, false, false, {2}}),
    [](const testing::TestParamInfo<SearchCase>& info) { return std::string(info.param.name); });

// --- nextValue, one body over the value types ---------------------------------

template <typename T> class ContainerValues : public testing::Test {};

using ValueTypes = testing::Types<bool, double, unsigned int, Coord>;
TYPED_TEST_SUITE(ContainerValues, ValueTypes);

// Takes ownership of the iterator, which must not be null. nextValue returns the index and writes
// the value into the one shared holder, so each value is copied out before the next call
// overwrites it.
template <typename T>
std::vector<std::pair<unsigned int, T>> drainWithValues(vmr::IteratorValue* it) {
  std::vector<std::pair<unsigned int, T>> visited;
  vmr::TypedValueContainer<T> holder;
  while (it->hasNext()) {
    unsigned int index = it->nextValue(holder);
    visited.emplace_back(index, holder.value);
  }
  delete it;
  return visited;
}

TYPED_TEST(ContainerValues, NextValueDeliversTheStoredValues) {
  using T = TypeParam;
  using Visit = std::pair<unsigned int, T>;
  // For double these are 1.5 and -2.25. For bool both are true, the single non-default value.
  const T a = nonDefault<T>(0), b = nonDefault<T>(1);

  withBothRepresentations(a, b, [a, b](auto& c, unsigned int partner, unsigned int state) {
    const std::vector<Visit> nonDefaultValues{{2, a}, {partner, b}};
    std::vector<Visit> equalToA{{2, a}};
    // With bool, a search for a matches the partner index as well.
    if (b == a) equalToA.emplace_back(partner, b);

    auto visited = drainWithValues<T>(Access::findAllValues(c, T(), false));
    auto visitedA = drainWithValues<T>(Access::findAllValues(c, a, true));
    if (state == DENSE) {
      EXPECT_THAT(visited, ElementsAreArray(nonDefaultValues));
      EXPECT_THAT(visitedA, ElementsAreArray(equalToA));
    } else {
      EXPECT_THAT(visited, UnorderedElementsAreArray(nonDefaultValues));
      EXPECT_THAT(visitedA, UnorderedElementsAreArray(equalToA));
    }
    // Nothing to delete here: the expected result is null in both storages.
    EXPECT_EQ(Access::findAllValues(c, T(), true), nullptr);
  });
}

} // namespace
