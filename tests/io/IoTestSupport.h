// Helpers shared by the file-format suites.
#ifndef VELMOR_TESTS_IO_IOTESTSUPPORT_H
#define VELMOR_TESTS_IO_IOTESTSUPPORT_H

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "io/GraphFormats.h"

namespace vmr::io::testing {

inline GraphDocument readText(const std::string& text, Format format,
                              const std::string& fileName = "test") {
  std::istringstream in(text);
  return readDocument(in, format, fileName);
}

inline std::string writeText(const GraphDocument& document, Format format) {
  std::ostringstream out;
  writeDocument(out, document, format);
  return out.str();
}

// The build has to define VELMOR_SOURCE_DIR as a string, which puts the fixtures in the source
// tree rather than beside the test binary.
inline std::string fixturePath(const std::string& name) {
  return std::string(VELMOR_SOURCE_DIR) + "/tests/io/data/" + name;
}

inline std::string readFile(const std::filesystem::path& path) {
  // Binary mode keeps line ends as they are stored, so contents can be compared byte for byte. A
  // missing file gives an empty string, just as an empty one does.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline void writeFile(const std::filesystem::path& path, const std::string& text) {
  // The temporary stream is flushed and closed at the end of this statement, so the file is
  // complete for whatever reads it next.
  std::ofstream(path, std::ios::binary) << text;
}

// Gives the first node of that id, or null. The pointer leads into the document and lasts only
// while its nodes are neither moved nor resized.
inline const DocumentNode* findNode(const GraphDocument& d, const std::string& id) {
  for (const DocumentNode& n : d.nodes)
    if (n.id == id) return &n;
  return nullptr;
}

// The index of the node of that id, for edges made by hand.
inline std::uint32_t nodeAt(const GraphDocument& d, const std::string& id) {
  for (std::size_t k = 0; k < d.nodes.size(); ++k)
    if (d.nodes[k].id == id) return std::uint32_t(k);
  // Throwing ends the test with the id in the message instead of building an edge to a wrong node.
  throw std::out_of_range("no node " + id);
}

// Searches this one list and not the children of its entries: to reach a fill inside graphics,
// look up graphics first.
inline const Attribute* findAttribute(const std::vector<Attribute>& attributes,
                                      const std::string& name) {
  for (const Attribute& a : attributes)
    if (a.name == name) return &a;
  return nullptr;
}

// A fresh directory, removed with everything in it at the end of the test.
class TemporaryDirectory {
public:
  TemporaryDirectory() {
    // The six X's are overwritten in place by mkdtemp, which therefore needs a buffer it may write
    // to.
    std::string pattern = (std::filesystem::temp_directory_path() / "velmor-io-XXXXXX").string();
    // On failure path_ stays empty, and the destructor then removes nothing.
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~TemporaryDirectory() {
    // With an error code remove_all reports failure instead of throwing, and an exception leaving
    // a destructor would end the whole test program.
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  // A copy would remove the directory while the other object still uses it.
  TemporaryDirectory(const TemporaryDirectory&) = delete;
  TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
  std::filesystem::path path_;
};

} // namespace vmr::io::testing

#endif
