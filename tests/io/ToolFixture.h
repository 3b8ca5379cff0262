// velmor-layout as its users run it: a subprocess in a scratch folder,
// checked by its exit status, its streams and the files it leaves.
#ifndef VELMOR_TESTS_IO_TOOLFIXTURE_H
#define VELMOR_TESTS_IO_TOOLFIXTURE_H

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <gtest/gtest.h>
#include <velmor/Vector.h>

#include "io/GraphFormats.h"

extern char** environ;

namespace vmr::test {

namespace fs = std::filesystem;

inline const fs::path examples = fs::path(VELMOR_SOURCE_DIR) / "examples";

struct Result {
  int status = -1;
  std::string out;
  std::string err;
};

inline std::string slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

inline void spit(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Starts the tool in folder with args, its standard streams as files sets
// them; -1 when it cannot be started. The tool's relative paths are the
// folder's.
inline pid_t spawnTool(const std::string& folder, const std::vector<std::string>& args,
                       const posix_spawn_file_actions_t& files) {
  std::vector<std::string> words{"/bin/sh", "-c", "cd \"$0\" && exec \"$@\"", folder,
                                 VELMOR_LAYOUT_TOOL};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& w : words)
    argv.push_back(w.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawn(&pid, "/bin/sh", &files, nullptr, argv.data(), environ) != 0) pid = -1;
  return pid;
}

class Tool : public testing::Test {
protected:
  void SetUp() override {
    std::string pattern = (fs::path(testing::TempDir()) / "velmor-tool-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir = pattern;
  }
  void TearDown() override { fs::remove_all(dir); }

  // Starts the tool in the scratch folder with args, feeding it input;
  // -1 when it cannot be started.
  pid_t start(const std::vector<std::string>& args, const std::string& input = "") const {
    spit(dir / ".stdin", input);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, (dir / ".stdin").c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, (dir / ".stdout").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, (dir / ".stderr").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const pid_t pid = spawnTool(dir.string(), args, files);
    posix_spawn_file_actions_destroy(&files);
    return pid;
  }

  // Waits for the tool started as pid; a status above 128 is 128 plus the
  // signal that ended it.
  Result finish(pid_t pid) const {
    Result r;
    if (pid > 0) {
      int status = 0;
      waitpid(pid, &status, 0);
      r.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    r.out = slurp(dir / ".stdout");
    r.err = slurp(dir / ".stderr");
    for (const char* stream : {".stdin", ".stdout", ".stderr"})
      fs::remove(dir / stream);
    return r;
  }

  Result run(const std::vector<std::string>& args, const std::string& input = "") const {
    return finish(start(args, input));
  }

  // The files of the scratch folder, by name.
  std::vector<std::string> files() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
      names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  vmr::io::GraphDocument read(const fs::path& path) const {
    std::ifstream in(path.is_absolute() ? path : dir / path, std::ios::binary);
    return vmr::io::readDocument(in, *vmr::io::formatFromExtension(path.string()), path.string());
  }

  fs::path dir;
};

inline std::vector<vmr::Vec2f> positionsOf(const vmr::io::GraphDocument& d) {
  std::vector<vmr::Vec2f> positions;
  for (const auto& n : d.nodes)
    positions.emplace_back(n.x.value_or(NAN), n.y.value_or(NAN));
  return positions;
}

inline std::vector<std::pair<unsigned int, unsigned int>> edgesOf(const vmr::io::GraphDocument& d) {
  std::vector<std::pair<unsigned int, unsigned int>> edges;
  for (const auto& e : d.edges)
    edges.emplace_back(e.source, e.target);
  return edges;
}

} // namespace vmr::test

#endif
