/*
 * Tests a set of named values of mixed types: storing, reading back by exact name and exact type,
 * copying, and the order of names. The typed tests run the same bodies over six value types, with
 * Sample supplying two distinct values and a near-miss type for each. They store first() and
 * preload the output variable with second(), so both a missing write and an unwanted one show up.
 */
#include <velmor/DataSet.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <velmor/Vector.h>

namespace {

using vmr::DataSet;

// Two distinct values of each type, and a type that is not it.
template <typename T> struct Sample;
// The near-miss type differs in signedness alone, so a check by size would not be enough to refuse
// it.
template <> struct Sample<int> {
  static int first() { return 7; }
  static int second() { return -3; }
  using Other = unsigned int;
};
template <> struct Sample<double> {
  static double first() { return 0.25; }
  static double second() { return -1e300; }
  using Other = float;
};
template <> struct Sample<bool> {
  static bool first() { return true; }
  static bool second() { return false; }
  using Other = int;
};
// The second value is 100 characters long, beyond the in-object buffer of common string
// implementations, so it needs storage on the heap.
template <> struct Sample<std::string> {
  static std::string first() { return "viewLayout"; }
  static std::string second() { return std::string(100, 'x'); }
  using Other = const char*;
};
template <> struct Sample<vmr::Coord> {
  static vmr::Coord first() { return vmr::Coord(1.f, 2.f, 3.f); }
  static vmr::Coord second() { return vmr::Coord(-4.f, 0.5f); }
  using Other = vmr::Vec2f;
};
// Parameters that name a graph property are passed as pointers.
int target = 0;
// Both integers hold 0, so a test can tell the two pointers apart by address but not by what they
// point to.
int otherTarget = 0;
template <> struct Sample<int*> {
  static int* first() { return &target; }
  static int* second() { return &otherTarget; }
  using Other = const int*;
};

template <typename T> class DataSetValues : public ::testing::Test {};

using ValueTypes = ::testing::Types<int, double, bool, std::string, vmr::Coord, int*>;
TYPED_TEST_SUITE(DataSetValues, ValueTypes);

TYPED_TEST(DataSetValues, GetReturnsWhatSetStored) {
  DataSet ds;
  EXPECT_FALSE(ds.exists("p"));
  ds.set("p", Sample<TypeParam>::first());
  EXPECT_TRUE(ds.exists("p"));
  TypeParam value = Sample<TypeParam>::second();
  EXPECT_TRUE(ds.get("p", value));
  EXPECT_EQ(value, Sample<TypeParam>::first());
}

// Names are matched character by character: another case, a trailing blank and an empty name all
// miss.
TYPED_TEST(DataSetValues, GetLeavesTheValueWhenTheNameIsMissing) {
  DataSet ds;
  ds.set("p", Sample<TypeParam>::first());
  TypeParam value = Sample<TypeParam>::second();
  EXPECT_FALSE(ds.get("P", value));
  EXPECT_FALSE(ds.get("p ", value));
  EXPECT_FALSE(ds.get("", value));
  EXPECT_EQ(value, Sample<TypeParam>::second());
}

TYPED_TEST(DataSetValues, GetRefusesAnEntryOfAnotherType) {
  using Other = typename Sample<TypeParam>::Other;
  DataSet ds;
  ds.set("p", Sample<TypeParam>::first());
  // Value-initialised, which makes it null for the pointer types; the comparison below then
  // compares pointers and reads no characters.
  const Other untouched{};
  Other other = untouched;
  EXPECT_FALSE(ds.get("p", other));
  EXPECT_EQ(other, untouched);

  // The same check the other way round: the entry now has the near-miss type and the read asks for
  // the tested one.
  ds.set("q", other);
  TypeParam value = Sample<TypeParam>::second();
  EXPECT_FALSE(ds.get("q", value));
  EXPECT_EQ(value, Sample<TypeParam>::second());
}

TYPED_TEST(DataSetValues, CopiesHoldTheirOwnValues) {
  auto original = std::make_unique<DataSet>();
  original->set("p", Sample<TypeParam>::first());
  DataSet copy(*original);
  DataSet assigned;
  // This entry must vanish on assignment, which is why the names are compared with "p" alone
  // below.
  assigned.set("other", 1);
  assigned = *original;
  // The source is first overwritten and then destroyed before the copies are read, so storage
  // shared with it would show as a changed or dangling value.
  original->set("p", Sample<TypeParam>::second());
  original.reset();

  for (const DataSet* ds : {&copy, &assigned}) {
    TypeParam value = Sample<TypeParam>::second();
    EXPECT_TRUE(ds->get("p", value));
    EXPECT_EQ(value, Sample<TypeParam>::first());
    EXPECT_EQ(ds->names(), std::vector<std::string>{"p"});
  }
}

TEST(DataSet, SetReplacesAnEntryInPlaceAndAppendsNewNames) {
  DataSet ds;
  ds.set("initial layout", 1);
  ds.set("fixed nodes", 2);
  ds.set("weights", 3);
  // Changes the type from int to string, yet the name keeps its second place in names().
  ds.set("fixed nodes", std::string("viewSelection"));
  ds.set("initial layout", 4);
  EXPECT_EQ(ds.names(), (std::vector<std::string>{"initial layout", "fixed nodes", "weights"}));

  int number = 0;
  EXPECT_TRUE(ds.get("initial layout", number));
  EXPECT_EQ(number, 4);
  // The replaced entry now holds a string only.
  EXPECT_FALSE(ds.get("fixed nodes", number));
  std::string text;
  EXPECT_TRUE(ds.get("fixed nodes", text));
  EXPECT_EQ(text, "viewSelection");
}

TEST(DataSet, SelfAssignmentKeepsTheEntries) {
  DataSet ds;
  ds.set("p", std::string("kept"));
  // Some compilers warn about a plain ds = ds; the reference avoids that. An assignment that
  // cleared its target before copying would lose the entry here.
  DataSet& same = ds;
  ds = same;
  std::string value;
  EXPECT_TRUE(ds.get("p", value));
  EXPECT_EQ(value, "kept");
}

} // namespace
