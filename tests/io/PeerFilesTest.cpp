// Small files written the way Graphviz, networkx and igraph write them,
// read, written in every format and read back by the peers' own readers:
// the same format loses nothing they see, and another format keeps every
// node, edge and label. The peers are run in a temporary directory; a
// missing one is a failure, since the test set-up installs them.
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "IoTestSupport.h"

namespace vmr::io {
namespace {

using testing::fixturePath;
using testing::readFile;
using testing::TemporaryDirectory;

// The system's own Python, where the Debian packages of networkx and igraph
// live; a python3 found first on PATH (a virtual environment) may lack them.
std::string systemPython() {
  return std::filesystem::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
}

const char* const outputs[] = {"ours.gml", "ours.graphml", "ours.json", "ours.gv"};

struct PeerFile {
  const char* name;
  // What writing it in another format must warn of.
  std::vector<std::string> warnings;
};

void PrintTo(const PeerFile& file, std::ostream* out) {
  *out << file.name;
}

class PeerFiles : public ::testing::TestWithParam<PeerFile> {
protected:
  TemporaryDirectory dir;
};

TEST_P(PeerFiles, ComeBackAsThePeersReadThem) {
  ASSERT_FALSE(dir.path().empty()) << "cannot make a temporary directory";
  const std::string name = GetParam().name;
  const std::string text = readFile(fixturePath("peers/" + name));
  std::filesystem::copy_file(fixturePath("peers/" + name), dir / name);
  const GraphDocument d = readDocument(text, *formatFromExtension(name), name);
  std::vector<std::string> warnings;
  std::string arguments;
  for (const char* output : outputs) {
    std::ofstream out(dir / output, std::ios::binary);
    writeDocument(out, d, *formatFromExtension(output), &warnings);
    arguments += std::string(" ") + output;
  }
  EXPECT_EQ(warnings, GetParam().warnings);
  const std::string log = (dir / "peers.log").string();
  const int status =
      std::system((systemPython() + " '" + VELMOR_SOURCE_DIR + "/tests/io/peer_views.py' '" +
                   dir.path().string() + "' '" + name + "'" + arguments + " > '" + log + "' 2>&1")
                      .c_str());
  EXPECT_EQ(status, 0) << "the peers saw another graph (python3-networkx, python3-igraph and "
                          "graphviz must be installed):\n"
                       << readFile(log);
}

INSTANTIATE_TEST_SUITE_P(
    Corpus, PeerFiles,
    ::testing::Values(PeerFile{"html-labels.gv", {}}, PeerFile{"repeated-labels.gv", {}},
                      PeerFile{"long-strings.gml", {}}, PeerFile{"latin1.gv", {}},
                      PeerFile{"undeclared-nodes.graphml", {}}, PeerFile{"text-weights.gml", {}},
                      PeerFile{"text-weights.json", {}}, PeerFile{"text-positions.json", {}},
                      PeerFile{"yed-groups.graphml", {}}, PeerFile{"non-finite.gml", {}},
                      PeerFile{"blank-strings.graphml", {}}, PeerFile{"number-labels.json", {}},
                      PeerFile{"number-labels.graphml", {}}, PeerFile{"key-defaults.graphml", {}}),
    [](const auto& info) {
      std::string test = info.param.name;
      for (char& c : test)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return test;
    });

} // namespace
} // namespace vmr::io
