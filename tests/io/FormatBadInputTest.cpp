// Bad input gives one FormatError naming the file and, where it is known, the
// line; no input makes a reader crash.
#include <optional>
#include <random>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "IoTestSupport.h"

namespace vmr::io {
namespace {

// Feeds malformed text to the graph readers and checks how they fail. One table of cases pairs a
// text with the line and the piece of message its FormatError must carry, and a single
// parameterized test runs each case through readDocument. A second suite starts from one valid
// sample per format, cuts it at each length and overwrites random bytes, and accepts either a
// normal read or a FormatError. The long and deep inputs are built once as namespace constants,
// which the case table then copies into its entries.
struct BadInput {
  // Serves twice: as the test's name suffix, which GoogleTest requires to be unique in the suite
  // and made of letters, digits and underscores, and as part of the file name that the error must
  // repeat.
  const char* name;
  std::optional<Format> format; // empty: sniffed
  std::string text;
  // Counted from 1; 0 means that the error must carry no line, as for an empty file or a graph
  // that is absent altogether.
  unsigned int line;
  // Matched as a substring, so a case can give just the stable part, such as "syntax error", and
  // leave out wording that follows from a parser library.
  const char* message;
};

class BadInputTest : public ::testing::TestWithParam<BadInput> {};

// Runs the reader once and checks the parts of the error separately, then what() as a whole. An
// exception of another type is not caught here, so it reaches GoogleTest and fails the case.
TEST_P(BadInputTest, GivesOneErrorNamingFileAndLine) {
  const BadInput& c = GetParam();
  // The text comes from the string stream, so the name is just a label for the error to repeat; no
  // file is created under it.
  const std::string fileName = std::string("bad-") + c.name;
  std::istringstream in(c.text);
  try {
    // The overload without a format has to recognise it from the text, so cases with an empty
    // format also test the errors of that step.
    if (c.format)
      readDocument(in, *c.format, fileName);
    else
      readDocument(in, fileName);
    // Reached only when readDocument returns normally. Without it a reader that accepts the bad
    // text would pass, as the other checks all stand in the handler.
    FAIL() << "no error";
  } catch (const FormatError& e) {
    EXPECT_EQ(e.fileName(), fileName);
    EXPECT_EQ(e.line(), c.line) << e.what();
    EXPECT_THAT(e.message(), ::testing::HasSubstr(c.message));
    const std::string where = fileName + (c.line != 0 ? ":" + std::to_string(c.line) : "");
    // Compared in full, unlike the message above, so this fixes the layout of what(): place,
    // colon, space, message, and nothing after it.
    EXPECT_EQ(std::string(e.what()), where + ": " + e.message());
    EXPECT_EQ(e.message().find('\n'), std::string::npos) << e.what();
    // The bound bites for the inputs with tokens of hundreds of thousands of bytes: a message that
    // echoed such a name or number whole would far exceed 400.
    EXPECT_LE(e.message().size(), 400u) << "a message quotes only an excerpt";
  }
}

// Returns the text joined to itself the given number of times, and an empty string for zero or
// less.
std::string repeated(const std::string& text, int times) {
  std::string all;
  for (int i = 0; i < times; ++i)
    all += text;
  return all;
}

const std::string deepGml = "graph [\n" + repeated("a [ ", 2000);
const std::string deepJson = "{\"nodes\": " + std::string(2000, '[');
const std::string longDotLabel =
    "graph {\n a\n b [label=\"" + std::string(300000, 'x') + "\"]\n}\n";
// Joined by '+', two strings below the bound make one above it.
const std::string longDotJoined = "graph {\n a [label=\"" + std::string(200000, 'x') + "\" +\n \"" +
                                  std::string(200000, 'y') + "\"]\n}\n";
const std::string longDotName = "graph {\n\n " + std::string(300000, 'n') + " -- b\n}\n";
// cgraph's scanner takes time quadratic in the length of a comment too.
const std::string longDotBlockComment = "graph {\n a\n /*" + std::string(300000, '*') + "*/ b\n}\n";
const std::string longDotLineComment = "graph {\n a -- b // " + std::string(300000, '/') + "\n}\n";
const std::string longDotHashComment = "#" + std::string(300000, '#') + "\ngraph { a }\n";
// 1 << 26 is 67108864, the number in the expected message, so the case wants the error already at
// this length between the quotes. The constant takes 64 MiB, and its copy in the case table as
// much again.
const std::string longGmlString = "graph [\n node [ id 1 ]\n node [ id 2 label \"" +
                                  std::string(std::size_t(1) << 26, 'x') + "\" ]\n]\n";
// A start that no graph format's, though the format is named.
const std::string notDot = repeated("a\n", 600000);

INSTANTIATE_TEST_SUITE_P(
    Readers, BadInputTest,
    ::testing::Values(
        BadInput{"UnknownFormat", std::nullopt, "\n\nhello, world\n", 3, "unknown format"},
        BadInput{"EmptyFile", std::nullopt, "", 0, "empty file"},
        BadInput{"BlankFile", Format::JSON, " \n\t\n", 0, "empty file"},
        BadInput{"NulByte", std::nullopt, std::string("graph [\n node [ id 1 ]\0 ]", 24), 2,
                 "not a text file (NUL byte)"},
        BadInput{"InvalidUtf8", Format::GraphML, "<graphml>\n<graph>\xC3\x28</graph></graphml>", 2,
                 "not a text file (invalid UTF-8)"},
        BadInput{"BinaryData", Format::DOT, "\x89PNG\r\n\x1A\n\xFF\xD8", 1, "not a text file"},

        BadInput{"GmlTruncated", Format::GML, "graph [\n node [ id 1 ]\n node [ id 2\n", 4,
                 "'[' of line 3 is not closed"},
        BadInput{"GmlTruncatedString", Format::GML, "graph [\n node [ id 1\n label \"abc\n", 3,
                 "unterminated string"},
        BadInput{"GmlUnbalanced", Format::GML, "graph [\n node [ id 1 ] ]\n]\n", 3,
                 "']' without a matching '['"},
        BadInput{"GmlMissingValue", Format::GML, "graph [\n node [ id ]\n]\n", 2, "has no value"},
        BadInput{"GmlDuplicateNode", Format::GML, "graph [\n node [ id 1 ]\n node [ id 1 ]\n]\n", 3,
                 "duplicate node id \"1\" (first in line 2)"},
        BadInput{"GmlMissingNode", Format::GML,
                 "graph [\n node [ id 1 ]\n edge [ source 1 target 9 ]\n]\n", 3,
                 "edge to missing node \"9\""},
        BadInput{"GmlNonNumericCoordinate", Format::GML,
                 "graph [\n node [ id 1\n  graphics [ x abc y 2 ] ]\n]\n", 3,
                 "node \"1\": x is not a number: \"abc\""},
        BadInput{"GmlNoGraph", Format::GML, "Creator \"x\"\n", 0, "no graph"},
        BadInput{"GmlNodeWithoutId", Format::GML, "graph [\n\n node [ label \"a\" ]\n]\n", 3,
                 "node without id"},
        BadInput{"GmlTooDeep", Format::GML, deepGml, 2, "nested too deeply"},

        BadInput{"GraphmlTruncated", Format::GraphML,
                 "<graphml><graph>\n<node id=\"a\"/>\n<node id=\"b\">", 3,
                 "XML error: the text ends inside <node> of line 3"},
        BadInput{"GraphmlUnbalanced", Format::GraphML,
                 "<graphml><graph>\n<node id=\"a\"></edge>\n</graph></graphml>", 2, "XML error"},
        BadInput{"GraphmlDuplicateNode", Format::GraphML,
                 "<graphml><graph>\n<node id=\"a\"/>\n<node id=\"a\"/></graph></graphml>", 3,
                 "duplicate node id \"a\""},
        BadInput{"GraphmlNonNumericCoordinate", Format::GraphML,
                 "<graphml><key id=\"k\" for=\"node\" attr.name=\"y\" attr.type=\"double\"/>\n"
                 "<graph><node id=\"a\">\n<data key=\"k\">1,5</data></node></graph></graphml>",
                 3, "node \"a\": y is not a number: \"1,5\""},
        BadInput{"GraphmlNotGraphml", Format::GraphML, "<?xml version=\"1.0\"?>\n<svg/>", 2,
                 "not a GraphML file"},
        BadInput{"GraphmlDuplicateNodeOverLines", Format::GraphML,
                 "<graphml><graph>\n<node id=\"a\"/>\n<node\n id=\"a\"\n/></graph></graphml>", 3,
                 "duplicate node id \"a\" (first in line 2)"},
        // Entities are never expanded, from the file's own DTD or from one
        // it names, so that nothing outside the file is read and no text
        // grows from a short one.
        BadInput{"GraphmlEntityOfItsDtd", Format::GraphML,
                 "<!DOCTYPE graphml [\n<!ENTITY a \"aaaaaaaa\">\n<!ENTITY b \"&a;&a;&a;&a;\">\n]>"
                 "\n<graphml><graph>\n<node id=\"&b;\"/></graph></graphml>",
                 6, "XML error: Entity 'b' not defined"},
        BadInput{"GraphmlExternalEntity", Format::GraphML,
                 "<!DOCTYPE graphml [<!ENTITY host SYSTEM \"/etc/hostname\">]>\n<graphml>"
                 "<key id=\"k\" for=\"node\" attr.name=\"label\"/><graph><node id=\"a\">\n"
                 "<data key=\"k\">&host;</data></node></graph></graphml>",
                 3, "XML error: Entity 'host' not defined"},
        BadInput{"GraphmlEntityOfAnUnreadDtd", Format::GraphML,
                 "<!DOCTYPE graphml SYSTEM \"http://www.graphdrawing.org/dtds/graphml.dtd\">\n"
                 "<graphml><graph>\n<node id=\"a&nbsp;b\"/></graph></graphml>",
                 3, "XML error: Entity 'nbsp' not defined"},

        BadInput{"DotTruncated", Format::DOT, "graph {\n a -- b\n c -- ", 3, "syntax error"},
        BadInput{"DotUnbalanced", Format::DOT, "graph {\n a -- b }\n }\n", 3,
                 "syntax error near '}'"},
        BadInput{"DotNonNumericCoordinate", Format::DOT, "graph {\n a [pos=\"x,1\"]\n}\n", 0,
                 "node \"a\": pos is not a point"},
        BadInput{"DotOnlyComments", Format::DOT, "/* nothing */\n", 0, "no graph"},
        BadInput{"DotLongString", Format::DOT, longDotLabel, 3, "longer than 262144 bytes"},
        BadInput{"DotLongJoinedString", Format::DOT, longDotJoined, 2, "longer than 262144 bytes"},
        BadInput{"DotLongName", Format::DOT, longDotName, 3, "longer than 262144 bytes"},
        BadInput{"DotLongBlockComment", Format::DOT, longDotBlockComment, 3,
                 "a comment longer than 262144 bytes"},
        BadInput{"DotLongLineComment", Format::DOT, longDotLineComment, 2,
                 "a comment longer than 262144 bytes"},
        BadInput{"DotLongHashComment", Format::DOT, longDotHashComment, 1,
                 "a comment longer than 262144 bytes"},
        BadInput{"DotNotDot", Format::DOT, notDot, 0,
                 "not a DOT file: its first 1048576 bytes do not start one"},
        BadInput{"GmlLongString", Format::GML, longGmlString, 3,
                 "a string longer than 67108864 bytes"},

        BadInput{"JsonHugeNumber", Format::JSON,
                 "{\"nodes\": [\n{\"id\": " + std::string(1000000, '9') + "}]}", 2,
                 "number overflow"},
        BadInput{"JsonHugeBadNumber", Format::JSON,
                 "{\"nodes\": [{\"id\": 1,\n\"x\": 1." + std::string(1000000, '0') + "e}]}", 2,
                 "invalid number"},
        BadInput{"JsonTruncated", Format::JSON, "{\"nodes\": [{\"id\": 1},\n {\"id\": 2}", 2,
                 "unexpected end of input"},
        BadInput{"JsonUnbalanced", Format::JSON, "{\"nodes\": [\n{\"id\": 1}]]\n}", 2,
                 "syntax error"},
        BadInput{"JsonDuplicateNode", Format::JSON,
                 "{\"nodes\": [{\"id\": \"a\"},\n {\"id\": \"a\"}]}", 2, "duplicate node id \"a\""},
        BadInput{"JsonMissingNode", Format::JSON,
                 "{\"nodes\": [{\"id\": 1}],\n\"links\": [\n{\"source\": 1, \"target\": 2}]}", 3,
                 "edge to missing node 2"},
        BadInput{"JsonStringEndOfANumberId", Format::JSON,
                 "{\"nodes\": [{\"id\": 3}],\n\"links\": [{\"source\": 3, \"target\": \"3\"}]}", 2,
                 "edge to missing node \"3\""},
        BadInput{
            "JsonTextEndOfAnArrayId", Format::JSON,
            "{\"nodes\": [{\"id\": [3]}],\n\"links\": [{\"source\": \"[3]\", \"target\": [3]}]}", 2,
            "edge to missing node \"[3]\""},
        BadInput{"JsonDuplicateNumberId", Format::JSON,
                 "{\"nodes\": [{\"id\": \"3\"}, {\"id\": 3},\n{\"id\": 3}]}", 2,
                 "duplicate node id 3 (first in line 1)"},
        BadInput{"JsonNonNumericCoordinate", Format::JSON,
                 "{\"nodes\": [\n{\"id\": 1, \"x\": \"abc\", \"y\": 1}]}", 2,
                 "node \"1\": x is not a number: \"abc\""},
        BadInput{"JsonTrailingText", Format::JSON, "{\"nodes\": []}\n\nnull", 3,
                 "text after the JSON value"},
        BadInput{"JsonControlCharacterInString", Format::JSON,
                 "{\"nodes\": [\n{\"id\": \"a\tb\"}]}", 2, "control characters must be escaped"},
        BadInput{"JsonUnterminatedString", Format::JSON, "{\"nodes\": [\n{\"id\": \"a}]}", 2,
                 "unterminated string"},
        BadInput{"JsonBadEscape", Format::JSON, "{\"nodes\": [\n{\"id\": \"a\\x\"}]}", 2,
                 "invalid escape"},
        BadInput{"JsonBadLiteral", Format::JSON, "{\"nodes\": [\n{\"id\": 1, \"fixed\": tru}]}", 2,
                 "invalid literal \"tru\""},
        BadInput{"JsonLeadingZero", Format::JSON, "{\"nodes\": [\n{\"id\": 01}]}", 2,
                 "invalid number \"01\""},
        BadInput{"JsonOverflow", Format::JSON, "{\"nodes\": [{\"id\": 1,\n\"x\": -1e400}]}", 2,
                 "number overflow"},
        BadInput{"JsonMissingComma", Format::JSON, "{\"nodes\": [{\"id\": 1}\n{\"id\": 2}]}", 2,
                 "syntax error near \"{"},
        BadInput{"JsonAfterComments", Format::JSON,
                 "{\"nodes\": [{\"id\": 1}, /* one\ntwo */ // three\n{\"id\": 1}]}", 3,
                 "duplicate node id 1 (first in line 1)"},
        BadInput{"JsonNotAGraph", Format::JSON, "[1, 2]", 1, "not an object"},
        BadInput{"JsonScalar", Format::JSON, "\n 5", 2, "not an object"},
        BadInput{"JsonWithoutNodes", Format::JSON, "{\"links\": []}", 1, "no \"nodes\" array"},
        BadInput{"JsonTooDeep", Format::JSON, deepJson, 1, "nested too deeply"}),
    [](const auto& info) { return std::string(info.param.name); });

// Every prefix of a valid file, and copies with random bytes changed, either
// read or give a FormatError: never a crash, a hang or another exception.
class DamagedInput : public ::testing::TestWithParam<Format> {};

// Each sample must be valid, since DamagedInput first reads it undamaged, and it packs many
// constructs into little text, so that a cut or a changed byte lands in many different parser
// states.
std::string sample(Format format) {
  switch (format) {
  // Mixes a comment line, an entity and an escaped quote in one label, and number forms such as
  // "1.E-07", "+INF" and "NAN", with coordinates both inside and outside a graphics list.
  case Format::GML:
    return "# c\ngraph [\n directed 1\n node [ id 1 label \"a&amp;\\\"b\" graphics [ x 1.E-07 y "
           "+INF ] ]\n node [ id 2 x 3 y NAN ]\n edge [ source 1 target 2 value 2 ]\n]\n";
  // Covers a key with a default, a key for all elements, a graph nested in a node, and an edge
  // whose direction differs from the graph's default.
  case Format::GraphML:
    return "<?xml version=\"1.0\"?>\n<graphml><key id=\"d0\" for=\"node\" attr.name=\"x\" "
           "attr.type=\"double\"><default>1</default></key>\n<key id=\"d1\" for=\"all\" "
           "attr.name=\"y\" attr.type=\"double\"/>\n<graph edgedefault=\"directed\"><node "
           "id=\"a\"><data key=\"d1\">2</data></node>\n<node id=\"b\"><graph><node "
           "id=\"c\"/></graph></node><edge source=\"a\" target=\"b\" "
           "directed=\"false\"/></graph></graphml>\n";
  // Covers a strict digraph, a comment, a position ending in "!", an escaped quote and a node
  // declared inside a subgraph.
  case Format::DOT:
    return "strict digraph G {\n // c\n a [pos=\"1,2!\", label=\"x\\\"y\"];\n subgraph s { b "
           "[pos=\"3,4\"] }\n a -> b [weight=2];\n}\n";
  // NaN and -Infinity are not standard JSON, yet the sample has to read without error, so the
  // reader must accept them. The ids mix a string and a number, and the link refers to one of
  // each.
  case Format::JSON:
    return "{\"directed\": true, \"graph\": {\"n\": [1, {\"k\": null}]}, \"nodes\": [{\"id\": "
           "\"a\", \"x\": 1, \"y\": NaN}, {\"id\": 2, \"x\": -Infinity, \"y\": 2.5e3}], "
           "\"links\": [{\"source\": \"a\", \"target\": 2, \"value\": 3}]}\n";
  }
  // Reached only for a value outside the four enumerators; without it control would run off the
  // end of a function that returns a string, which is undefined behaviour.
  return "";
}

// Lets a normal read and a FormatError pass alike and discards the result. Any other exception
// leaves the function and fails the calling test.
void readEither(const std::string& text, Format format) {
  try {
    testing::readText(text, format);
  } catch (const FormatError&) {
  }
}

// Truncation comes first and is exhaustive, random damage second and sampled. There are no
// expectations on the graphs read: the test fails by an escaping exception or a crash.
TEST_P(DamagedInput, NeverCrashes) {
  const std::string text = sample(GetParam());
  // Stops the test if the sample itself is refused, because its damaged copies would then probably
  // fail early and exercise little of the reader.
  ASSERT_NO_THROW(testing::readText(text, GetParam()));
  // Starts with the empty text and ends one byte short of the whole, which was read just above.
  for (std::size_t n = 0; n < text.size(); ++n)
    readEither(text.substr(0, n), GetParam());
  // Mostly characters with a meaning in one of the grammars, so that changes disturb the structure
  // and not just names. The last byte starts a two-byte UTF-8 sequence, so it makes the text
  // invalid unless a continuation byte happens to follow.
  const std::string_view bytes = "{}[]<>\"\\/,;:=!&#\n x0-.\xC3";
  // The fixed seed makes each run damage the samples alike, so a failure can be repeated. Adding a
  // draw or changing the byte list alters the inputs that follow.
  std::mt19937 random(12345);
  // Each round starts again from the whole sample, so damage never builds up beyond the changes of
  // one round.
  for (int round = 0; round < 400; ++round) {
    std::string damaged = text;
    // The remainder is 0 to 3, so one to four bytes are overwritten: a draw of 7 leaves 3 and
    // gives 4 changes. Positions may repeat and a byte may be replaced by itself, so fewer bytes
    // may really differ.
    const int changes = 1 + static_cast<int>(random() % 4);
    for (int k = 0; k < changes; ++k)
      damaged[random() % damaged.size()] = bytes[random() % bytes.size()];
    // Bytes were replaced, not inserted or removed, so this text has the sample's length; shorter
    // texts are the business of the loop over prefixes.
    readEither(damaged, GetParam());
  }
}

// A further format needs an entry here and a case in sample, or the empty string returned there
// would be read in its place. What formatName returns becomes the test's name, so it must be
// unique and fit GoogleTest's rules.
INSTANTIATE_TEST_SUITE_P(Readers, DamagedInput,
                         ::testing::Values(Format::GML, Format::GraphML, Format::DOT, Format::JSON),
                         [](const auto& info) { return std::string(formatName(info.param)); });

} // namespace
} // namespace vmr::io
