// An input's bytes read whole, from a file and from a pipe on standard input.
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <velmor/io/InputText.h>

namespace vmr::io {
namespace {

namespace fs = std::filesystem;

// A text of that size whose bytes differ from place to place, so that a
// piece read twice or left out shows.
std::string patterned(std::size_t size) {
  std::string text(size, ' ');
  for (std::size_t i = 0; i < size; ++i)
    text[i] = static_cast<char>('a' + (i * 7 + i / 4096) % 26);
  return text;
}

// What fromStandardInput reads when text comes through a pipe, written in
// pieces of at most chunk bytes.
std::string throughPipe(const std::string& text, std::size_t chunk) {
  int ends[2];
  if (::pipe(ends) != 0) return "no pipe";
  const int saved = ::dup(STDIN_FILENO);
  ::dup2(ends[0], STDIN_FILENO);
  ::close(ends[0]);
  std::thread writer([&] {
    for (std::size_t at = 0; at < text.size();) {
      const ssize_t n = ::write(ends[1], text.data() + at, std::min(chunk, text.size() - at));
      if (n <= 0) break;
      at += std::size_t(n);
    }
    ::close(ends[1]);
  });
  InputText input = InputText::fromStandardInput();
  writer.join();
  ::dup2(saved, STDIN_FILENO);
  ::close(saved);
  EXPECT_EQ(std::string_view(input.data() + input.size(), InputText::padding),
            std::string(InputText::padding, '\0'))
      << "the parser reads this far past the end";
  return std::string(input.view());
}

TEST(InputText, ReadsAPipeWhateverItsLength) {
  // Empty, one byte, exactly the first buffer, one more, and several times
  // it, in pieces that do not divide it.
  constexpr std::size_t first = std::size_t(1) << 20;
  for (const std::size_t size : {std::size_t(0), std::size_t(1), first, first + 1, 5 * first + 3}) {
    const std::string text = patterned(size);
    EXPECT_EQ(throughPipe(text, 65521), text) << size << " bytes";
  }
}

TEST(InputText, ReadsAFileAndNamesWhatItCannotRead) {
  const fs::path dir = fs::path(testing::TempDir());
  const fs::path file = dir / "velmor-input-text.txt";
  const std::string text = patterned(3 * 4096 + 5);
  std::ofstream(file, std::ios::binary) << text;
  InputText input = InputText::fromFile(file.string());
  EXPECT_EQ(input.view(), text);
  input.release();
  EXPECT_EQ(input.size(), 0u);
  fs::remove(file);

  for (const auto& [path, error] :
       {std::pair{(dir / "no-such-file").string(), ENOENT}, std::pair{dir.string(), EISDIR}}) {
    try {
      InputText::fromFile(path);
      ADD_FAILURE() << path << " was read";
    } catch (const std::system_error& e) {
      EXPECT_EQ(e.code().value(), error) << e.what();
      EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    }
  }
}

// JSON is parsed in the input's own buffer, comments blanked there, and gives
// the document a copy of the text gives.
TEST(InputText, JsonReadInPlaceReadsAsACopyDoes) {
  const fs::path file = fs::path(testing::TempDir()) / "velmor-input-text.json";
  const std::string text =
      "{\"nodes\": [ // the nodes\n {\"id\": \"a/*b*/\", \"x\": 1, \"y\": 2},\n"
      " /* the second\n node */ {\"id\": 7}],\n \"links\": [{\"source\": \"a/*b*/\", "
      "\"target\": 7, \"weight\": 18446744073709551616}]}";
  std::ofstream(file, std::ios::binary) << text;
  InputText input = InputText::fromFile(file.string());
  const GraphDocument inPlace = readDocument(input, Format::JSON, "g.json");
  const GraphDocument copied = readDocument(std::string_view(text), Format::JSON, "g.json");
  fs::remove(file);
  ASSERT_EQ(inPlace.nodes.size(), 2u);
  EXPECT_EQ(inPlace.nodes[0].id, "a/*b*/");
  EXPECT_EQ(inPlace.nodes[1].id, copied.nodes[1].id);
  ASSERT_EQ(inPlace.edges.size(), 1u);
  EXPECT_EQ(inPlace.edges[0].weight, copied.edges[0].weight);
}

} // namespace
} // namespace vmr::io
