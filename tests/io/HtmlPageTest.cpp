// The page's data as the page's script reads it: base64 arrays that decode
// to the drawing's numbers, JSON texts that no file text can break out of,
// and the report's marks as the layers draw them.
#include <bit>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <velmor/io/HtmlPage.h>

namespace {

using testing::ElementsAre;

// Writes the page into memory, so the tests can search it as one string.
std::string pageOf(const vmr::io::Drawing& drawing, const vmr::io::PageOptions& options = {}) {
  std::ostringstream out;
  vmr::io::writeHtmlPage(out, drawing, options);
  return std::move(out).str();
}

// The text of the data element velmor-<name>; none when the page has none.
std::optional<std::string> element(const std::string& page, const std::string& name) {
  // The closing quote and bracket are part of the search text, so one name cannot match a longer
  // one that begins with it.
  const std::string open = "id=\"velmor-" + name + "\">";
  const std::size_t start = page.find(open);
  if (start == std::string::npos) return std::nullopt;
  const std::size_t from = start + open.size();
  // The text ends at the first closing script tag, which is also where a browser ends the element.
  // An unescaped tag inside the data would therefore cut it short here too.
  return page.substr(from, page.find("</script>", from) - from);
}

std::vector<std::uint8_t> base64Bytes(const std::string& text) {
  static const std::string alphabet =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::vector<std::uint8_t> bytes;
  // Six bits come in per character and a byte goes out once eight are held. For "AAE=" the values
  // are 0, 0 and 4: after the second character 12 bits are held and 0 goes out, after the third 10
  // are held and 4 >> 2 gives 1. The two bits left over at the padding are dropped.
  std::uint32_t bits = 0;
  int held = 0;
  for (const char c : text) {
    if (c == '=') break;
    bits = (bits << 6) | std::uint32_t(alphabet.find(c));
    held += 6;
    if (held >= 8) {
      held -= 8;
      bytes.push_back(std::uint8_t(bits >> held));
    }
  }
  return bytes;
}

std::vector<std::uint32_t> words(const std::string& page, const std::string& name) {
  const std::vector<std::uint8_t> bytes = base64Bytes(element(page, name).value_or(""));
  std::vector<std::uint32_t> values;
  // Four bytes make a word, lowest first, so 0, 0, 128, 63 become 0x3f800000, the bits of 1.0f.
  // The last byte is made unsigned before its shift, because a value from 128 up would overflow an
  // int. An absent element gives no words.
  for (std::size_t i = 0; i + 3 < bytes.size(); i += 4)
    values.push_back(bytes[i] | bytes[i + 1] << 8 | bytes[i + 2] << 16 |
                     std::uint32_t(bytes[i + 3]) << 24);
  return values;
}

vmr::io::Drawing triangle() {
  vmr::io::Drawing d;
  // 0.25 and 1e30 are told apart from their neighbours only by exact bits, so positions written as
  // rounded or scaled numbers would not compare equal.
  d.positions = {{0, 0}, {1.5f, -2}, {0.25f, 1e30f}};
  d.edges = {{0, 1}, {1, 2}, {2, 0}};
  d.fixed = {true, false, true};
  return d;
}

TEST(HtmlPage, TheDrawingTravelsAsLittleEndianArrays) {
  vmr::io::Drawing d = triangle();
  // There are three nodes, so the end 7 does not exist. This edge must come out as the pair 0, 0.
  d.edges.emplace_back(1, 7);
  const std::string page = pageOf(d);
  std::vector<float> positions;
  for (const std::uint32_t w : words(page, "positions"))
    positions.push_back(std::bit_cast<float>(w));
  EXPECT_THAT(positions, ElementsAre(0, 0, 1.5f, -2, 0.25f, 1e30f));
  EXPECT_THAT(words(page, "edges"), ElementsAre(0, 1, 1, 2, 2, 0, 0, 0))
      << "an edge past the nodes is a line of no length, keeping the edges' indices";
  // One byte a node: each length leaves base64 a different padding.
  for (const std::size_t count : {1u, 2u, 3u, 4u}) {
    vmr::io::Drawing some;
    some.positions.assign(count, {0, 0});
    some.fixed.assign(count, true);
    // One mark differs from the rest, so that an array of nothing but ones does not pass.
    some.fixed[0] = false;
    std::vector<std::uint8_t> expected(count, 1);
    expected[0] = 0;
    EXPECT_EQ(base64Bytes(*element(pageOf(some), "fixed")), expected) << count;
  }
}

TEST(HtmlPage, TextsCannotEndTheirElement) {
  vmr::io::Drawing d = triangle();
  // The text closes the element, opens another script and starts an HTML comment. It has no quotes
  // or backslashes, so it can be put between quotes in the JSON literals below as it is.
  const std::string hostile = "</script><script>alert(1)</script><!--";
  d.ids = {"a", hostile, "c"};
  d.labels = {"a", "B \xff", hostile};
  const std::string page = pageOf(d, {.title = hostile,
                                      .report = R"({"input": ")" + hostile + R"("})",
                                      .attributes = {{"note", {std::nullopt, hostile, "x"}}}});
  // The whole page is searched, so this covers the title as well as the data elements.
  EXPECT_EQ(page.find(hostile), std::string::npos);
  // The element is compared after parsing, which leaves the page free to choose how it escapes the
  // characters as long as the text comes back whole.
  EXPECT_EQ(nlohmann::json::parse(*element(page, "ids")),
            nlohmann::json::parse(R"(["a", ")" + hostile + R"(", "c"])"));
  EXPECT_EQ(nlohmann::json::parse(*element(page, "labels")),
            nlohmann::json::parse(R"([null, "B \ufffd", ")" + hostile + R"("])"))
      << "a label that is the id is left out; bytes that are not UTF-8 are replaced";
  const auto facts = nlohmann::json::parse(*element(page, "facts"));
  EXPECT_EQ(facts["title"], hostile);
  // The report goes in as JSON text and comes out as an object within the facts, not as a quoted
  // string.
  EXPECT_EQ(facts["report"]["input"], hostile);
  EXPECT_EQ(nlohmann::json::parse(*element(page, "attributes")),
            nlohmann::json::parse(R"({"names": ["note"], "values": [[null, ")" + hostile +
                                  R"(", "x"]]})"));
}

TEST(HtmlPage, IdsThatAreIndicesAndLabelsThatAreIdsAreLeftOut) {
  vmr::io::Drawing d = triangle();
  d.ids = {"0", "1", "2"};
  d.labels = d.ids;
  const std::string page = pageOf(d);
  // The ids equal the nodes' indices and the labels equal the ids, so neither array would tell the
  // script anything new.
  EXPECT_EQ(element(page, "ids"), std::nullopt);
  EXPECT_EQ(element(page, "labels"), std::nullopt);
  // Without a report the key reads as null, whether it is written as null or left out.
  EXPECT_EQ(nlohmann::json::parse(*element(page, "facts"))["report"], nullptr);
}

TEST(HtmlPage, MarksAreTheLayersItems) {
  vmr::io::Drawing d = triangle();
  d.positions.push_back({2, 2});
  d.edges.emplace_back(2, 3);
  // The drawing has edges 0 to 3 and nodes 0 to 3, so crossing edge 9 and shared node 8 do not
  // exist and must be left out, while node 3 of the same group stays.
  d.marks.crossings = {{0, 3}, {3, 1}, {0, 9}};
  d.marks.addGroup(std::vector<unsigned int>{1, 2});
  d.marks.addGroup(std::vector<unsigned int>{3, 8});
  d.marks.addBorder(std::vector<unsigned int>{0, 1, 2});
  d.marks.addBorder(std::vector<unsigned int>{3});
  const std::string page = pageOf(d);
  EXPECT_THAT(words(page, "crossing-edges"), ElementsAre(0, 1, 3)) << "each edge once";
  EXPECT_THAT(words(page, "shared-nodes"), ElementsAre(1, 2, 3));
  // A border of three nodes gives three segments, the last leading back to the first. The border
  // of the single node 3 adds none.
  EXPECT_THAT(words(page, "border"), ElementsAre(0, 1, 1, 2, 2, 0)) << "closed around";
  EXPECT_EQ(element(pageOf(triangle()), "border"), std::nullopt);
}

TEST(HtmlPage, TheWholePageIsOneFile) {
  const std::string page = pageOf(triangle());
  EXPECT_THAT(page, testing::StartsWith("<!DOCTYPE html>"));
  EXPECT_THAT(page, testing::EndsWith("</html>\n"));
  // Nothing is fetched: no element names another file.
  for (const std::string tag : {"<script", "<link", "<img"})
    for (std::size_t at = page.find(tag); at != std::string::npos; at = page.find(tag, at + 1)) {
      // The tag is cut at its first closing bracket, so only its own attributes are searched and
      // not the script or data after it.
      const std::string element = page.substr(at, page.find('>', at) - at);
      EXPECT_EQ(element.find("src="), std::string::npos) << element;
      EXPECT_EQ(element.find("href="), std::string::npos) << element;
    }
}

} // namespace
