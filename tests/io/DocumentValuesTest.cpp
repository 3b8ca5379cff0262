/*
 * Holds OptionalReal, OptionalText and ElementAttributes to the behaviour of
 * std::optional<double>, std::optional<std::string> and std::vector<Attribute>. Absence must stay
 * apart from the values nearest to it: a NaN for the real, an empty string for the text. Texts and
 * attribute lists are also copied and then changed on one side, to show that the other side keeps
 * its content.
 */
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "io/GraphDocument.h"
#include "io/OptionalReal.h"
#include "io/OptionalText.h"

namespace vmr::io {
namespace {

TEST(OptionalReal, HoldsEveryDoubleAFileCanWrite) {
  const double values[] = {0.0,
                           -0.0,
                           1e-310,
                           -2.5,
                           std::numeric_limits<double>::max(),
                           std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity()};
  for (const double v : values) {
    const OptionalReal r = v;
    ASSERT_TRUE(r.has_value()) << v;
    // Bits are compared because == takes 0.0 and -0.0 as equal, so a lost sign would go unnoticed.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(*r), std::bit_cast<std::uint64_t>(v)) << v;
  }
  EXPECT_TRUE(std::isnan(*OptionalReal(std::numeric_limits<double>::quiet_NaN())));
}

TEST(OptionalReal, ANaNOfAnyPatternIsPresent) {
  // Every NaN pattern near the one that marks absence, that one included.
  for (std::uint64_t payload = 0; payload < 0x10; ++payload)
    for (const std::uint64_t high : {0x7ff4'a5e7'0000'0000ull, 0xfff4'a5e7'0000'0000ull}) {
      // The bits above the payload already make the fraction non-zero, so payload 0 is a NaN too
      // and not an infinity. The two high parts differ only in the sign bit.
      const OptionalReal r = std::bit_cast<double>(high | payload);
      ASSERT_TRUE(r.has_value()) << payload;
      EXPECT_TRUE(std::isnan(*r));
    }
}

TEST(OptionalReal, ComparesAsOptionalDoes) {
  const OptionalReal absent, one = 1.0, nan = std::nan("");
  EXPECT_EQ(absent, OptionalReal());
  EXPECT_EQ(absent, std::nullopt);
  EXPECT_NE(absent, one);
  EXPECT_EQ(one, 1.0);
  // A present NaN is unequal even to itself, so equality has to compare the doubles and not their
  // stored bits.
  EXPECT_NE(nan, nan);
  EXPECT_EQ(OptionalReal(std::optional<double>()), absent);
  EXPECT_EQ(std::optional<double>(one), std::optional<double>(1.0));
  EXPECT_EQ(absent.value_or(3), 3);
  EXPECT_THROW(absent.value(), std::bad_optional_access);
}

TEST(OptionalText, CopiesOwnTheirText) {
  OptionalText a = std::string("label");
  OptionalText b = a;
  *b += " changed";
  EXPECT_EQ(a, "label");
  EXPECT_EQ(b, "label changed");
  a = b;
  b.reset();
  EXPECT_EQ(a, "label changed");
  EXPECT_FALSE(b.has_value());
  const OptionalText& same = a;
  // The reference makes this a self-assignment, which must not lose the text before copying it.
  a = same;
  EXPECT_EQ(a, "label changed");
}

TEST(OptionalText, AnEmptyTextIsPresent) {
  const OptionalText empty = std::string(), absent;
  EXPECT_TRUE(empty.has_value());
  EXPECT_EQ(empty, "");
  EXPECT_NE(empty, absent);
  EXPECT_EQ(absent, std::nullopt);
  EXPECT_NE(absent, "");
  EXPECT_EQ(absent.value_or("id"), "id");
}

TEST(ElementAttributes, BehaveAsAVectorThatCopiesItsAttributes) {
  ElementAttributes none;
  EXPECT_TRUE(none.empty());
  EXPECT_EQ(none.begin(), none.end());
  EXPECT_TRUE(static_cast<const std::vector<Attribute>&>(none).empty());
  EXPECT_EQ(none.eraseIf([](const Attribute&) { return true; }), 0u);

  ElementAttributes a;
  a.push_back({"color", "red", AttributeType::String, {}});
  a.emplace_back().name = "rank";
  ElementAttributes b = a;
  b[0].value = "blue";
  b.push_back({"extra", "1", AttributeType::Integer, {}});
  ASSERT_EQ(a.size(), 2u);
  EXPECT_EQ(a[0].value, "red");
  EXPECT_EQ(b.size(), 3u);
  // b holds color, rank and extra here; two go and rank stays. The result is the number removed.
  EXPECT_EQ(b.eraseIf([](const Attribute& x) { return x.name != "rank"; }), 2u);
  ASSERT_EQ(b.size(), 1u);
  EXPECT_EQ(b.front().name, "rank");
  const std::vector<Attribute>& seen = a;
  EXPECT_EQ(seen.size(), 2u);
  a = none;
  EXPECT_TRUE(a.empty());
  EXPECT_EQ(b.size(), 1u);
}

} // namespace
} // namespace vmr::io
