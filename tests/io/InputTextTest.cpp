// An input's bytes read whole, from a file and from a pipe on standard input,
// and checked as they come.
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velmor/io/InputText.h>

namespace vmr::io {
namespace {

namespace fs = std::filesystem;

// A GML text of that size (but for the shortest) whose bytes differ from
// place to place, so that a piece read twice or left out shows.
std::string patterned(std::size_t size) {
  std::string text(size, ' ');
  for (std::size_t i = 0; i < size; ++i)
    text[i] = static_cast<char>('a' + (i * 7 + i / 4096) % 26);
  return std::string("graph [ ").substr(0, size) + text.substr(std::min<std::size_t>(size, 8));
}

// read() with standard input the reading end of a pipe that write(fd)
// writes into, on a thread of its own, and closes; write learns that reading
// stopped from a failed write.
template <typename Write, typename Read> auto withPipeAsInput(Write write, Read read) {
  const auto previous = std::signal(SIGPIPE, SIG_IGN);
  int ends[2];
  EXPECT_EQ(::pipe(ends), 0);
  const int saved = ::dup(STDIN_FILENO);
  ::dup2(ends[0], STDIN_FILENO);
  ::close(ends[0]);
  std::thread writer([&] {
    write(ends[1]);
    ::close(ends[1]);
  });
  auto result = read();
  ::dup2(saved, STDIN_FILENO);
  ::close(saved);
  writer.join();
  std::signal(SIGPIPE, previous);
  return result;
}

// What fromStandardInput reads when text comes through a pipe, written in
// pieces of at most chunk bytes.
std::string throughPipe(const std::string& text, std::size_t chunk) {
  return withPipeAsInput(
      [&](int fd) {
        for (std::size_t at = 0; at < text.size();) {
          const ssize_t n = ::write(fd, text.data() + at, std::min(chunk, text.size() - at));
          if (n <= 0) break;
          at += std::size_t(n);
        }
      },
      [] {
        InputText input = InputText::fromStandardInput(Format::GML);
        EXPECT_EQ(std::string_view(input.data() + input.size(), InputText::padding),
                  std::string(InputText::padding, '\0'))
            << "the parser reads this far past the end";
        return std::string(input.view());
      });
}

// What fromStandardInput makes of head and then body without end (256 MiB
// of it), through a pipe: the error it gives, or "read N bytes" when it
// stops reading.
std::string endlessPipe(const std::string& head, const std::string& body,
                        std::optional<Format> format) {
  return withPipeAsInput(
      [&](int fd) {
        // Far past every bound, so that a check that fails ends the test too.
        std::size_t left = std::size_t(1) << 28;
        for (std::string text = head.empty() ? body : head;
             left > 0 && ::write(fd, text.data(), text.size()) > 0; text = body)
          left -= std::min(left, text.size());
      },
      [&] {
        try {
          return "read " + std::to_string(InputText::fromStandardInput(format, "in").size()) +
                 " bytes";
        } catch (const FormatError& e) {
          return std::string(e.what());
        }
      });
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

// An input that never ends is refused as soon as what has come shows it
// will not read, whatever the format.
TEST(InputText, RefusesAnEndlessInputEarly) {
  const std::string run(65536, 'a');
  EXPECT_EQ(endlessPipe("", std::string(65536, '\0'), std::nullopt),
            "in:1: not a text file (NUL byte)");
  EXPECT_EQ(endlessPipe("graph [\n", std::string("node [ id 1 ]\0", 14), std::nullopt),
            "in:2: not a text file (NUL byte)");
  EXPECT_EQ(endlessPipe("{\"nodes\": [{\"id\": \"", run, std::nullopt),
            "in:1: a string longer than 67108864 bytes is refused");
  EXPECT_EQ(endlessPipe("graph [\n node [ label ", run, Format::GML),
            "in:2: a name or number longer than 67108864 bytes is refused");
  EXPECT_EQ(endlessPipe("<graphml>\n<graph>", run, Format::GraphML),
            "in:2: a text between tags longer than 67108864 bytes is refused");
  EXPECT_EQ(endlessPipe("digraph {\n a -> b /*", run, Format::DOT),
            "in:2: a comment longer than 262144 bytes is refused");
  EXPECT_EQ(endlessPipe("digraph {\n", std::string(65536, '\n'), Format::DOT),
            "in:1: a run of white space longer than 262144 bytes is refused");
  EXPECT_EQ(endlessPipe("", "a\n", Format::DOT),
            "in: not a DOT file: its first 1048576 bytes do not start one");
  // No format named and none told: the first bytes are all there is to
  // read, for the caller to say what they are.
  const std::string stopped = endlessPipe("", "yes\n", std::nullopt);
  ASSERT_THAT(stopped, ::testing::StartsWith("read "));
  EXPECT_LT(std::stoul(stopped.substr(5)), std::size_t(2) << 20);
}

TEST(InputText, ReadsAFileAndNamesWhatItCannotRead) {
  const fs::path dir = fs::path(testing::TempDir());
  const fs::path file = dir / "velmor-input-text.txt";
  const std::string text = patterned(3 * 4096 + 5);
  std::ofstream(file, std::ios::binary) << text;
  InputText input = InputText::fromFile(file.string(), Format::GML);
  EXPECT_EQ(input.view(), text);
  input.release();
  EXPECT_EQ(input.size(), 0u);
  fs::remove(file);

  for (const auto& [path, error] :
       {std::pair{(dir / "no-such-file").string(), ENOENT}, std::pair{dir.string(), EISDIR}}) {
    try {
      InputText::fromFile(path, std::nullopt);
      ADD_FAILURE() << path << " was read";
    } catch (const std::system_error& e) {
      EXPECT_EQ(e.code().value(), error) << e.what();
      EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    }
  }
}

// A text bigger than the memory allowed is an error that names the file and
// the size, not a bare std::bad_alloc. The bound is on this process's
// address space, which the sanitizers' shadow memory does not fit in.
TEST(InputText, NamesTheFileItHasNoMemoryFor) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "the sanitizers reserve more address space than the bound";
#endif
  const fs::path file = fs::path(testing::TempDir()) / "velmor-input-text-huge.gml";
  std::string start = "graph [\n";
  // Past the start, which is checked before the rest is made room for.
  while (start.size() < std::size_t(2) << 20)
    start += " node [ id 1 ]\n";
  std::ofstream(file, std::ios::binary) << start;
  fs::resize_file(file, std::uintmax_t(8) << 30);
  std::ifstream statm("/proc/self/statm");
  std::size_t pages = 0;
  statm >> pages;
  struct rlimit saved;
  ASSERT_EQ(::getrlimit(RLIMIT_AS, &saved), 0);
  const struct rlimit bounded {
    pages *std::size_t(::sysconf(_SC_PAGESIZE)) + (std::size_t(1) << 30), saved.rlim_max
  };
  ASSERT_EQ(::setrlimit(RLIMIT_AS, &bounded), 0);
  std::string error = "read";
  try {
    InputText::fromFile(file.string(), Format::GML);
  } catch (const std::system_error& e) {
    error = e.code() == std::errc::not_enough_memory ? e.what() : "another error";
  }
  ::setrlimit(RLIMIT_AS, &saved);
  fs::remove(file);
  EXPECT_THAT(error, ::testing::StartsWith(file.string() + ": cannot hold 8589.9 MB of input"));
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
  InputText input = InputText::fromFile(file.string(), Format::JSON);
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
