/*
 * Checks how a MutableContainer stores its values, dense or sparse, and what its reads return in
 * each form. Table cases write a short sequence and compare the resulting shape, seen through the
 * test access struct, with a literal one. Typed tests repeat the same body for several value
 * types, and a random run applies the same writes to a container and to a map-based model,
 * comparing the two after each step. The last group forces a state value that is neither dense nor
 * sparse and compares the diagnostics, which the fixture redirects into a string. Those tests
 * first fill the container in a proper state, then set the bad one, since writes made in the bad
 * state store nothing.
 */
#include <climits>
#include <cmath>
#include <deque>
#include <functional>
#include <iostream>
#include <limits>
#include <map>
#include <memory>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include <velmor/Diagnostics.h>
#include <velmor/MutableContainer.h>

#include "ContainerSamples.h"
#include "MutableContainerTestAccess.h"

namespace {

using vmr::Coord;
using vmr::MutableContainer;
using Access = vmr::MutableContainerTestAccess;
using Shape = Access::Shape;

// Both bounds hold this value while the container has no slots. That is why the tests use NONE - 1
// when they want an index far from the others.
constexpr unsigned int NONE = UINT_MAX;
constexpr unsigned int DENSE = Access::Dense;
constexpr unsigned int SPARSE = Access::Sparse;

// A container owns its storage through raw pointers, so a member-wise copy would leave two owners
// of the same slots. Copying has to stay a compile error.
static_assert(!std::is_copy_constructible_v<MutableContainer<bool>>);
static_assert(!std::is_copy_assignable_v<MutableContainer<Coord>>);

// --- Representation after a sequence of writes ------------------------------

struct Write {
  unsigned int index;
  // Cast to the container's value type when written. A 0 equals the initial default and therefore
  // erases; for bool, other numbers become true.
  unsigned int value;
};

struct Read {
  unsigned int index;
  unsigned int value;
  bool notDefault;
};

// The writes run in order on a new container, and each may change the representation. The expected
// shapes fit a count taken before the new value is added: for unsigned int, writing 10 after 0
// spans 11 indices, and 1 is below 0.25 x 11 = 2.75, so it turns sparse. For bool, 12 indices give
// 12 / 13, which 1 is not below, while 14 indices give 14 / 13, which it is. Spans of up to ten
// indices stay dense although the ratio alone would switch them.
struct ShapeCase {
  const char* name;
  bool boolContainer; // MutableContainer<bool>, else <unsigned int>
  std::vector<Write> writes;
  Shape expected;
  // Read after the shape has been compared. An index whose slot or entry was erased and one that
  // was never written must both report the default.
  std::vector<Read> reads;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the name of a failing
// case instead of dumping the bytes of the struct.
void PrintTo(const ShapeCase& c, std::ostream* os) {
  *os << c.name;
}

// The value type must be known at compile time, whereas the case picks it through a runtime flag,
// so the test body branches once and hands over to this template.
template <typename T> void checkShapeCase(const ShapeCase& p) {
  MutableContainer<T> c;
  for (const Write& w : p.writes)
    c.set(w.index, static_cast<T>(w.value));

  EXPECT_EQ(Access::shape(c), p.expected);
  EXPECT_TRUE(Access::storageConsistent(c));
  for (const Read& r : p.reads) {
    // Starts as the opposite of the expected flag, so a get that forgets to write its output
    // argument fails the check.
    bool notDefault = !r.notDefault;
    EXPECT_EQ(c.get(r.index, notDefault), static_cast<T>(r.value)) << "index " << r.index;
    EXPECT_EQ(notDefault, r.notDefault) << "index " << r.index;
    EXPECT_EQ(c.get(r.index), static_cast<T>(r.value)) << "index " << r.index;
  }
}

class ContainerShape : public testing::TestWithParam<ShapeCase> {};

// The way back to dense uses the higher limit. With unsigned int over [0, 10] it is 1.5 x 0.25 x
// 11 = 4.125: the write that finds four values stays sparse, and the next one, which finds five,
// rebuilds the eleven slots. The gap between both limits keeps a container near one of them from
// converting back and forth.
TEST_P(ContainerShape, WritesLeaveTheExpectedRepresentation) {
  if (GetParam().boolContainer)
    checkShapeCase<bool>(GetParam());
  else
    checkShapeCase<unsigned int>(GetParam());
}

// unsigned int switches to sparse below 0.25 x span non-default values and
// back above 1.5 x that; bool below span / 13.
INSTANTIATE_TEST_SUITE_P(
    SwitchPoints, ContainerShape,
    testing::Values(
        ShapeCase{"NewContainer", true, {}, {DENSE, NONE, NONE, 0, 0}, {{7, 0, false}}},
        ShapeCase{"ErasingInAnEmptyContainer", true, {{7, 0}}, {DENSE, NONE, NONE, 0, 0}, {}},
        ShapeCase{"FirstWriteAtALargeIndexNeverSwitches",
                  false,
                  {{1000000, 5}},
                  {DENSE, 1000000, 1000000, 1, 1},
                  {{1000000, 5, true}, {999999, 0, false}}},
        ShapeCase{"GrowthAtTheFrontAddsAFiller",
                  false,
                  {{5, 1}, {3, 1}},
                  {DENSE, 3, 5, 2, 3},
                  {{3, 1, true}, {4, 0, false}, {5, 1, true}}},
        ShapeCase{
            "OverwriteKeepsTheCount", false, {{3, 1}, {3, 7}}, {DENSE, 3, 3, 1, 1}, {{3, 7, true}}},
        ShapeCase{
            "TenIndicesStayDense", false, {{0, 1}, {9, 1}}, {DENSE, 0, 9, 2, 10}, {{9, 1, true}}},
        ShapeCase{"ElevenIndicesTurnSparse",
                  false,
                  {{0, 1}, {10, 1}},
                  {SPARSE, 0, 10, 2, 2},
                  {{10, 1, true}, {5, 0, false}}},
        ShapeCase{"BoolTwelveIndicesStayDense",
                  true,
                  {{0, 1}, {11, 1}},
                  {DENSE, 0, 11, 2, 12},
                  {{11, 1, true}, {5, 0, false}}},
        ShapeCase{"BoolFourteenIndicesTurnSparse",
                  true,
                  {{0, 1}, {13, 1}},
                  {SPARSE, 0, 13, 2, 2},
                  {{13, 1, true}}},
        ShapeCase{"SparseUpToCountFour",
                  false,
                  {{0, 1}, {10, 1}, {1, 1}, {2, 1}, {3, 1}},
                  {SPARSE, 0, 10, 5, 5},
                  {}},
        ShapeCase{"DenseAgainAtCountFive",
                  false,
                  {{0, 1}, {10, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}},
                  {DENSE, 0, 10, 6, 11},
                  {{4, 1, true}, {5, 0, false}, {10, 1, true}}},
        ShapeCase{"SparseEraseKeepsTheBounds",
                  false,
                  {{0, 1}, {10, 1}, {10, 0}},
                  {SPARSE, 0, 10, 1, 1},
                  {{10, 0, false}, {0, 1, true}}},
        ShapeCase{"SparseBoundsOnlyWiden",
                  false,
                  {{0, 1}, {10, 1}, {30, 1}, {0, 0}},
                  {SPARSE, 0, 30, 2, 2},
                  {{0, 0, false}, {30, 1, true}}},
        ShapeCase{"DenseEraseKeepsTheSlots",
                  false,
                  {{0, 1}, {5, 1}, {5, 0}},
                  {DENSE, 0, 5, 1, 6},
                  {{5, 0, false}, {0, 1, true}}},
        ShapeCase{"ErasingOutsideTheDenseRange", false, {{3, 1}, {8, 0}}, {DENSE, 3, 3, 1, 1}, {}},
        ShapeCase{"SwitchFindingOnlyDefaultSlotsTakesTheNewIndexAsBounds",
                  false,
                  {{0, 1}, {0, 0}, {20, 1}},
                  {SPARSE, 20, 20, 1, 1},
                  {{0, 0, false}, {20, 1, true}}}),
    [](const testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.name); });

// The numbers fit s / (s + 12) for a slot of s bytes: 1 / 13 for bool, 4 / 16 for the integers and
// 8 / 20 for double. Coord has the ratio of a four-byte slot because its slots are pointers to the
// values. A larger slot makes filler slots dearer, so the switch to sparse comes at a higher fill.
TEST(ContainerRatio, FollowsTheSizeOfASlotOnTheSmallTarget) {
  EXPECT_DOUBLE_EQ(Access::ratio(MutableContainer<bool>()), 1.0 / 13.0);
  EXPECT_DOUBLE_EQ(Access::ratio(MutableContainer<unsigned int>()), 0.25);
  EXPECT_DOUBLE_EQ(Access::ratio(MutableContainer<int>()), 0.25);
  EXPECT_DOUBLE_EQ(Access::ratio(MutableContainer<double>()), 0.4);
  EXPECT_DOUBLE_EQ(Access::ratio(MutableContainer<Coord>()), 0.25);
  EXPECT_DOUBLE_EQ(Access::ratio(MutableContainer<std::string>()), 0.25);
  EXPECT_DOUBLE_EQ(Access::ratio(MutableContainer<std::vector<Coord>>()), 0.25);
}

// --- Defaults ----------------------------------------------------------------

TEST(ContainerDefault, NaNNeverEqualsTheDefault) {
  // NaN compares unequal to itself, so a write of the default value, which normally erases, is
  // taken here for an ordinary value and counted.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  MutableContainer<double> c;
  c.setAll(nan);

  c.set(3, nan);
  EXPECT_EQ(c.numberOfNonDefaultValues(), 1u);
  bool notDefault = false;
  EXPECT_TRUE(std::isnan(c.get(3, notDefault)));
  EXPECT_TRUE(notDefault);

  // Writing NaN again overwrites a non-default value: nothing is erased.
  c.set(3, nan);
  EXPECT_EQ(c.numberOfNonDefaultValues(), 1u);
  c.get(3, notDefault);
  EXPECT_TRUE(notDefault);
  // Index 9 lies outside the stored range [3, 3], so this NaN comes from the default and not from
  // a slot.
  EXPECT_TRUE(std::isnan(c.get(9)));
}

TEST(ContainerDefault, SetAllEmptiesASparseContainer) {
  MutableContainer<bool> c;
  c.set(0, true);
  c.set(13, true);
  // Precondition of the test: span 14 puts the limit at 14 / 13, above the one value counted
  // before the second write. If the ratio changes, this stops the test before it checks the wrong
  // representation.
  ASSERT_EQ(Access::state(c), SPARSE);

  c.setAll(true);
  EXPECT_EQ(Access::shape(c), (Shape{DENSE, NONE, NONE, 0, 0}));
  EXPECT_TRUE(Access::storageConsistent(c));
  // 0 and 13 were stored before, 5 lay in the gap between them and 100 outside the bounds. None
  // may keep its earlier value.
  for (unsigned int i : {0u, 5u, 13u, 100u})
    EXPECT_TRUE(c.get(i)) << "index " << i;

  // true is now the default, so this write counts as an erase in an empty container and adds
  // nothing.
  c.set(5, true);
  EXPECT_EQ(c.numberOfNonDefaultValues(), 0u);
}

// The writes at 3 and 5 create slots for [3, 5], with false in slot 4. After the default becomes
// true, the two stored values equal it and slot 4 does not, so the count drops from 2 to 1. The
// count thus follows the comparison with the current default, not the number of earlier writes.
TEST(ContainerDefault, SetDefaultLeavesAFillerSlotAtTheOldDefault) {
  MutableContainer<bool> c;
  c.set(3, true);
  c.set(5, true);
  c.setDefault(true);

  EXPECT_FALSE(c.get(4));
  bool notDefault = false;
  EXPECT_FALSE(c.get(4, notDefault));
  EXPECT_TRUE(notDefault);
  EXPECT_TRUE(c.get(2));
  EXPECT_TRUE(c.get(100));
  EXPECT_EQ(c.numberOfNonDefaultValues(), 1u) << "only the filler now differs from the default";
}

// --- One body over the value types -------------------------------------------

template <typename T> class ContainerBasics : public testing::Test {};

using BasicTypes = testing::Types<bool, double, unsigned int, Coord>;
TYPED_TEST_SUITE(ContainerBasics, BasicTypes);

TYPED_TEST(ContainerBasics, NewContainerHoldsTheDefaultEverywhere) {
  MutableContainer<TypeParam> c;
  for (unsigned int i : {0u, 7u, 1000000u, NONE - 1}) {
    // Set to true so that the call has to clear it; the reads above and below must agree on the
    // value.
    bool notDefault = true;
    EXPECT_EQ(c.get(i), TypeParam()) << "index " << i;
    EXPECT_EQ(c.get(i, notDefault), TypeParam()) << "index " << i;
    EXPECT_FALSE(notDefault) << "index " << i;
  }
  EXPECT_EQ(c.numberOfNonDefaultValues(), 0u);
}

// Index 3 is a filler slot when the partner is 4 and has no entry when it is 400. Both must read
// as the default. With partner 400 the span is 399 indices, and even bool's limit of 399 / 13,
// about 30, is far above the one value held, so all the types turn sparse.
TYPED_TEST(ContainerBasics, StoreAndEraseInBothRepresentations) {
  const TypeParam a = nonDefault<TypeParam>(0), b = nonDefault<TypeParam>(1);
  withBothRepresentations(a, b, [a, b](auto& c, unsigned int partner, unsigned int) {
    EXPECT_EQ(c.get(2), a);
    EXPECT_EQ(c.get(partner), b);
    EXPECT_EQ(c.get(3), TypeParam());
    EXPECT_EQ(c.numberOfNonDefaultValues(), 2u);

    // Erasing one index must leave the other in place, so the count goes from 2 to 1 and then to
    // 0.
    c.set(2, TypeParam());
    bool notDefault = true;
    EXPECT_EQ(c.get(2, notDefault), TypeParam());
    EXPECT_FALSE(notDefault);
    EXPECT_EQ(c.numberOfNonDefaultValues(), 1u);
    c.set(partner, TypeParam());
    EXPECT_EQ(c.numberOfNonDefaultValues(), 0u);
    EXPECT_EQ(c.get(partner), TypeParam());
  });
}

TYPED_TEST(ContainerBasics, SetAllGivesEveryIndexTheValue) {
  const TypeParam a = nonDefault<TypeParam>(0), b = nonDefault<TypeParam>(1);
  withBothRepresentations(a, a, [b](auto& c, unsigned int partner, unsigned int) {
    c.setAll(b);
    EXPECT_EQ(Access::shape(c), (Shape{DENSE, NONE, NONE, 0, 0}));
    for (unsigned int i : {2u, 3u, partner})
      EXPECT_EQ(c.get(i), b) << "index " << i;

    // After setAll the roles are swapped: writing b is an erase, while the type's own default
    // value has become an ordinary value that is stored and counted.
    c.set(2, b);
    EXPECT_EQ(c.numberOfNonDefaultValues(), 0u);
    c.set(2, TypeParam());
    EXPECT_EQ(c.numberOfNonDefaultValues(), 1u);
    EXPECT_EQ(c.get(2), TypeParam());
  });
}

// Inside the dense range index 3 is a filler slot and keeps the old default;
// sparse storage holds no entry for it.
TYPED_TEST(ContainerBasics, SetDefaultChangesOnlyTheIndicesNotHeld) {
  const TypeParam a = nonDefault<TypeParam>(0), b = nonDefault<TypeParam>(1);
  withBothRepresentations(a, a, [a, b](auto& c, unsigned int partner, unsigned int state) {
    c.setDefault(b);
    EXPECT_EQ(c.get(2), a);
    EXPECT_EQ(c.get(partner), a);
    // Indices 1 and partner + 1 sit just outside the bounds on either side, so they must follow
    // the new default in both representations.
    EXPECT_EQ(c.get(1), b);
    EXPECT_EQ(c.get(partner + 1), b);
    EXPECT_EQ(c.get(3), state == DENSE ? TypeParam() : b);
  });
}

// --- Against a plain map -----------------------------------------------------

// What every index reads. setDefault changes the indices the container does
// not hold itself; those it holds (stored values and filler slots) keep their
// value, so the model is told which ones they are.
template <typename T> class ContainerModel {
public:
  // The reference points into the map or at the default member, so it may not be kept across a
  // later change of the model.
  const T& get(unsigned int i) const {
    auto it = values.find(i);
    return it == values.end() ? defaultValue : it->second;
  }
  void set(unsigned int i, const T& v) {
    if (v == defaultValue)
      values.erase(i);
    else
      values[i] = v;
  }
  void setAll(const T& v) {
    values.clear();
    defaultValue = v;
  }
  // The held values are collected first, because get still has to answer with the old default for
  // filler slots. Assigning defaultValue earlier would give those slots the new default. Entries
  // equal to the new default may stay in the map.
  void setDefault(const T& v, const std::vector<unsigned int>& held) {
    std::map<unsigned int, T> kept;
    for (unsigned int i : held)
      kept.emplace(i, get(i));
    values = std::move(kept);
    defaultValue = v;
  }
  // The map's size would be too high after setDefault, which can leave entries equal to the
  // default, so each entry is compared instead.
  unsigned int nonDefaultCount() const {
    unsigned int n = 0;
    for (const auto& entry : values)
      n += !(entry.second == defaultValue);
    return n;
  }

private:
  std::map<unsigned int, T> values;
  T defaultValue = T();
};

template <typename T> class ContainerAgainstModel : public testing::Test {};

using ModelTypes = testing::Types<Coord, std::vector<Coord>, bool, unsigned int, double>;
TYPED_TEST_SUITE(ContainerAgainstModel, ModelTypes);

// Phases of 500 steps alternate between mostly storing and mostly erasing
// over [0, 300), so the container switches to sparse and back. A tenth of the
// values written are read from the container itself, so that a write whose
// argument refers into the storage it replaces is exercised too.
TYPED_TEST(ContainerAgainstModel, RandomWritesReadLikeAMap) {
  using T = TypeParam;
  constexpr unsigned int SPAN = 300;
  // Six phases of 500 steps, three of each kind. With two seeds, with and without default changes,
  // the body runs four times for each type.
  constexpr int STEPS = 3000;

  for (bool changeDefaults : {false, true}) {
    for (unsigned int seed : {1u, 2u}) {
      SCOPED_TRACE(testing::Message() << "seed " << seed << ", default changes " << changeDefaults);
      // The standard fixes the sequence of mt19937 for a given seed, and the draws are plain
      // remainders rather than library distributions, so a failing step can be reproduced.
      std::mt19937 rng(seed);
      auto chance = [&rng](int percent) { return int(rng() % 100) < percent; };
      auto sample = [&rng] {
        return ContainerSamples<T>::value(int(rng() % ContainerSamples<T>::count));
      };

      MutableContainer<T> c;
      ContainerModel<T> model;
      bool sawSparse = false, sawDenseAfterSparse = false;

      for (int step = 0; step < STEPS; ++step) {
        const bool storing = (step / 500) % 2 == 0;
        const unsigned int i = rng() % SPAN;
        const bool fromContainer = chance(10);
        const unsigned int source = rng() % SPAN;
        // In a storing phase chance(80) must be true for a non-default value, in an erasing phase
        // it must be false, which gives 80 and 20 percent. The other draws take the current
        // default, read at an index that no write reaches because all of them stay below SPAN.
        const T drawn =
            storing == chance(80) ? nonDefault<T>(int(rng() % 64)) : model.get(NONE - 1);
        // An own copy, taken from the model before either side changes. The model is updated first
        // and must not depend on the container's storage.
        const T expected = fromContainer ? model.get(source) : drawn;
        const T& written = fromContainer ? c.get(source) : drawn;

        // Both draws must succeed, so about 0.3 percent of the steps, some nine in 3000, reset
        // everything. More resets would keep the container too empty to change its form.
        if (chance(1) && chance(30)) {
          model.setAll(expected);
          c.setAll(written);
        } else if (changeDefaults && chance(2)) {
          const T newDefault = fromContainer ? expected : sample();
          // The held indices are gathered from the container before its default changes, since the
          // model cannot know which indices are filler slots.
          model.setDefault(newDefault, Access::coveredIndices(c));
          if (fromContainer)
            c.setDefault(written);
          else
            c.setDefault(newDefault);
        } else {
          model.set(i, expected);
          c.set(i, written);
        }

        const unsigned int state = Access::state(c);
        sawDenseAfterSparse = sawDenseAfterSparse || (sawSparse && state == DENSE);
        sawSparse = sawSparse || state == SPARSE;
        ASSERT_TRUE(Access::storageConsistent(c)) << "step " << step;
        // Reads the whole span and not just the index written, since a conversion or a widened
        // range can damage values elsewhere. Both get overloads are compared because each has its
        // own lookup.
        for (unsigned int j = 0; j < SPAN; ++j) {
          bool notDefault;
          ASSERT_EQ(c.get(j), model.get(j)) << "index " << j << ", step " << step;
          ASSERT_EQ(c.get(j, notDefault), model.get(j)) << "index " << j << ", step " << step;
        }
        ASSERT_EQ(c.numberOfNonDefaultValues(), model.nonDefaultCount()) << "step " << step;
      }
      // Without these two checks the run could pass while staying in a single representation, for
      // instance after a change of the ratio or the phase length.
      EXPECT_TRUE(sawSparse);
      EXPECT_TRUE(sawDenseAfterSparse);
    }
  }
}

// --- A state no operation can produce ----------------------------------------

const std::string MESSAGE = "unexpected state value (serious bug)\n";
const std::string BOOL_CONST_VALUE =
    "[with TYPE = bool; typename vmr::StoredType<TYPE>::ReturnedConstValue = bool]";
// The tests compare the signature text literally. A change to a parameter type, a return type or a
// template parameter's name in the container changes the expected line as well.
const std::string SET_LINE = "void vmr::MutableContainer<TYPE>::set(unsigned int, typename "
                             "vmr::StoredType<TYPE>::ReturnedConstValue) " +
                             BOOL_CONST_VALUE + MESSAGE;
const std::string COMPRESS_LINE = "void vmr::MutableContainer<TYPE>::compress(unsigned int, "
                                  "unsigned int, unsigned int) [with TYPE = bool]" +
                                  MESSAGE;
const std::string GET_LINE = "typename vmr::StoredType<TYPE>::ReturnedConstValue "
                             "vmr::MutableContainer<TYPE>::get(unsigned int) const " +
                             BOOL_CONST_VALUE + MESSAGE;
const std::string GET_FLAG_LINE =
    "typename vmr::StoredType<TYPE>::ReturnedValue vmr::MutableContainer<TYPE>::get(unsigned "
    "int, bool&) const [with TYPE = bool; typename vmr::StoredType<TYPE>::ReturnedValue = bool]" +
    MESSAGE;
// Expected for findAll too, whose report comes from findAllValues, to which it passes the search.
const std::string FIND_LINE = "vmr::IteratorValue* vmr::MutableContainer<TYPE>::findAllValues("
                              "typename vmr::StoredType<TYPE>::ReturnedConstValue, bool) const " +
                              BOOL_CONST_VALUE + MESSAGE;
const std::string SET_ALL_LINE = "void vmr::MutableContainer<TYPE>::setAll(typename "
                                 "vmr::StoredType<TYPE>::ReturnedConstValue) " +
                                 BOOL_CONST_VALUE + MESSAGE;
// Coord appears here under the type it is an alias for.
const std::string DESTRUCTOR_LINE =
    "vmr::MutableContainer<TYPE>::~MutableContainer() [with TYPE = vmr::Vector<float, 3>]" +
    MESSAGE;

class ImpossibleState : public testing::Test {
protected:
  void SetUp() override { vmr::setErrorStream(errors); }
  // The string stream is a member and dies with the fixture, so the diagnostics must point back to
  // std::cerr before that.
  void TearDown() override { vmr::setErrorStream(std::cerr); }

  std::ostringstream errors;
};

struct StateCase {
  const char* name;
  std::function<void(MutableContainer<bool>&)> operation; // checks its own neutral result
  std::string lines;
};

void PrintTo(const StateCase& c, std::ostream* os) {
  *os << c.name;
}

// Adds only the parameter interface, because ImpossibleState already derives from testing::Test
// and TestWithParam would bring in a second copy of that base.
class ImpossibleStateOperation : public ImpossibleState,
                                 public testing::WithParamInterface<StateCase> {};

// true at 0 and 5, dense over [0, 5]; the operation must leave that alone.
TEST_P(ImpossibleStateOperation, WritesItsSignatureAndChangesNothing) {
  MutableContainer<bool> c;
  c.set(0, true);
  c.set(5, true);
  const Shape before = Access::shape(c);

  Access::setState(c, Access::Impossible);
  GetParam().operation(c);
  EXPECT_EQ(errors.str(), GetParam().lines);

  // Restored before the reads, which would otherwise report and return the default, and before the
  // destructor, which frees nothing in the impossible state.
  Access::setState(c, DENSE);
  EXPECT_EQ(Access::shape(c), before);
  EXPECT_TRUE(c.get(0));
  EXPECT_FALSE(c.get(3));
  EXPECT_TRUE(c.get(5));
  EXPECT_FALSE(c.get(40));
}

// A write at 3 stays within [0, 5] and produces the line from set alone. A write at 40 would widen
// the span to 41 indices, so compress is tried first and reports ahead of set, which gives two
// lines in that order.
INSTANTIATE_TEST_SUITE_P(
    Operations, ImpossibleStateOperation,
    testing::Values(
        StateCase{"EraseErasesNothing", [](MutableContainer<bool>& c) { c.set(0, false); },
                  SET_LINE},
        StateCase{"StoreInANarrowRangeStoresNothing",
                  [](MutableContainer<bool>& c) { c.set(3, true); }, SET_LINE},
        StateCase{"StoreInAWideRangeAlsoSkipsTheSwitch",
                  [](MutableContainer<bool>& c) { c.set(40, true); }, COMPRESS_LINE + SET_LINE},
        StateCase{"GetReturnsTheDefault", [](MutableContainer<bool>& c) { EXPECT_FALSE(c.get(0)); },
                  GET_LINE},
        StateCase{"GetWithFlagReturnsTheDefault",
                  [](MutableContainer<bool>& c) {
                    bool notDefault = true;
                    EXPECT_FALSE(c.get(0, notDefault));
                    EXPECT_FALSE(notDefault);
                  },
                  GET_FLAG_LINE},
        StateCase{"FindAllReturnsNull",
                  [](MutableContainer<bool>& c) { EXPECT_EQ(c.findAll(true, true), nullptr); },
                  FIND_LINE},
        StateCase{"FindAllValuesReturnsNull",
                  [](MutableContainer<bool>& c) {
                    EXPECT_EQ(Access::findAllValues(c, false, false), nullptr);
                  },
                  FIND_LINE},
        StateCase{"DefaultAndCountNeedNoState",
                  [](MutableContainer<bool>& c) {
                    c.setDefault(false);
                    EXPECT_EQ(c.numberOfNonDefaultValues(), 2u);
                  },
                  ""}),
    [](const testing::TestParamInfo<StateCase>& info) { return std::string(info.param.name); });

// Unlike the other operations, setAll recovers: it reports the bad state, yet leaves an empty
// dense container with the new default, which can then be read and destroyed normally.
TEST_F(ImpossibleState, SetAllStillResets) {
  MutableContainer<bool> c;
  Access::setState(c, Access::Impossible);
  c.setAll(true);
  EXPECT_EQ(errors.str(), SET_ALL_LINE);
  EXPECT_EQ(Access::shape(c), (Shape{DENSE, NONE, NONE, 0, 0}));
  EXPECT_TRUE(c.get(9));
}

// The test takes over the storage before the destructor runs, so it can show
// that nothing was freed (reading it would be a use after free) and then free
// it itself.
TEST_F(ImpossibleState, DestructorFreesNothing) {
  auto* c = new MutableContainer<Coord>();
  c->set(1, Coord(1, 2));
  c->set(2, Coord(3, 4));
  // Taking ownership while the container still exists works only because the destructor, run in
  // the impossible state, releases neither pointer. Otherwise both would be freed twice.
  std::unique_ptr<std::deque<Coord*>> slots(Access::denseStorage(*c));
  std::unique_ptr<Coord> defaultValue(Access::defaultStorage(*c));

  Access::setState(*c, Access::Impossible);
  delete c;
  EXPECT_EQ(errors.str(), DESTRUCTOR_LINE);

  ASSERT_EQ(slots->size(), 2u);
  EXPECT_EQ(*(*slots)[0], Coord(1, 2));
  EXPECT_EQ(*(*slots)[1], Coord(3, 4));
  EXPECT_EQ(*defaultValue, Coord());
  // The smart pointer frees the deque but not the values its pointers refer to. Indices 1 and 2
  // are adjacent, so there is no filler slot and each pointer is one stored value.
  for (Coord* slot : *slots)
    delete slot;
}

} // namespace
