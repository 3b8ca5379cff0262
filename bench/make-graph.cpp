// make-graph FAMILY NODES FILE [--seed N]: writes a generated graph with its
// drawing, in the format of FILE's extension (.gml, .graphml, .dot / .gv,
// .json), for velmor-layout and the other tools:
//
//   make-graph delaunay 100000 delaunay-100k.graphml
//   velmor-layout delaunay-100k.graphml -o laid-out.graphml
//
// FAMILY is grid, grid-at-rest, delaunay, wheel or star (see tests/support/generators.h).
#include <cstdint>
#include <exception>
#include <fstream>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>

#include "generators.h"
#include <velmor/io/GraphDocument.h>
#include <velmor/io/GraphFormats.h>

namespace {

vmr::io::GraphDocument document(const graphgen::PlanarDrawing& d) {
  vmr::io::GraphDocument doc;
  doc.nodes.reserve(d.positions.size());
  for (size_t i = 0; i < d.positions.size(); ++i) {
    vmr::io::DocumentNode n;
    n.id = std::to_string(i);
    n.numericId = true;
    n.x = d.positions[i].x;
    n.y = d.positions[i].y;
    doc.nodes.push_back(std::move(n));
  }
  doc.edges.reserve(d.edges.size());
  for (const auto& [a, b] : d.edges) {
    vmr::io::DocumentEdge e;
    e.source = static_cast<std::uint32_t>(a);
    e.target = static_cast<std::uint32_t>(b);
    doc.edges.push_back(std::move(e));
  }
  return doc;
}

unsigned long number(const std::string& text, const char* what) {
  size_t used = 0;
  const unsigned long value = std::stoul(text, &used);
  if (used != text.size()) throw std::invalid_argument(std::string("not a number: ") + what);
  return value;
}

} // namespace

int main(int argc, char** argv) {
  if (argc != 4 && !(argc == 6 && std::string(argv[4]) == "--seed")) {
    std::cerr << "usage: make-graph FAMILY NODES FILE [--seed N]\n"
                 "  FAMILY: grid, grid-at-rest, delaunay, shuffled-delaunay, wheel, star;\n"
                 "  FILE: "
              << vmr::io::extensionList(vmr::io::graphFormats()) << '\n';
    return 2;
  }
  try {
    const std::string path = argv[3];
    const std::optional<vmr::io::Format> format = vmr::io::formatFromExtension(path);
    if (!format) throw std::invalid_argument(path + ": unknown extension");
    const uint32_t seed = argc == 6 ? uint32_t(number(argv[5], "the seed")) : 20120301;
    const graphgen::PlanarDrawing d =
        graphgen::generate(argv[1], unsigned(number(argv[2], "the number of nodes")), seed);
    std::ofstream out(path, std::ios::binary);
    vmr::io::writeDocument(out, document(d), *format);
    out.close();
    if (!out) throw std::runtime_error(path + ": cannot write");
  } catch (const std::exception& e) {
    std::cerr << "make-graph: " << e.what() << '\n';
    return 1;
  }
}
