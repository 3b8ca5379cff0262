// Reads a graph file, lays it out with the layout function's defaults (the
// outer contour of the file's drawing fixed, every other node at the solution
// of the barycentric system) in double precision, and writes it back with the
// new positions and the fixed marks. The API reference's main page shows its
// steps.
//
//   layout-file mesh.graphml mesh-layout.graphml
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include <velmor/BooleanProperty.h>
#include <velmor/NodePositions.h>
#include <velmor/TutteLayout.h>
#include <velmor/io/GraphConversion.h>
#include <velmor/io/GraphFormats.h>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: layout-file INPUT OUTPUT\n";
    return 2;
  }
  const std::string input = argv[1], output = argv[2];
  const std::optional<vmr::io::Format> from = vmr::io::formatFromExtension(input);
  const std::optional<vmr::io::Format> to = vmr::io::formatFromExtension(output);
  if (!from || !to) {
    std::cerr << "layout-file: name the files " << vmr::io::extensionList(vmr::io::graphFormats())
              << '\n';
    return 2;
  }

  try {
    //! [steps]
    std::ifstream in(input, std::ios::binary);
    if (!in) throw std::runtime_error(input + ": cannot open");
    vmr::io::GraphDocument document = vmr::io::readDocument(in, *from, input);
    vmr::io::BuiltGraph built = vmr::io::buildGraph(document);
    if (!built.allNodesPositioned) throw std::runtime_error(input + ": some node has no position");

    vmr::Graph* graph = built.graph.get();
    vmr::BooleanProperty fixed(graph);
    vmr::NodePositions result(graph);
    // Null weights take "weights".
    const vmr::TutteLayoutOutcome outcome = vmr::tutteLayout(
        graph, built.positions, &fixed, nullptr, result, vmr::TutteLayoutOptions());
    if (!outcome.done) throw std::runtime_error(input + ": " + outcome.error);
    std::cout << "layout-file: placed by " << vmr::methodName(outcome.method) << '\n';

    vmr::io::updateDocument(document, *graph, built.mapping, result, &fixed);
    std::ofstream out(output, std::ios::binary);
    vmr::io::writeDocument(out, document, *to);
    if (!out.flush()) throw std::runtime_error(output + ": cannot write");
    //! [steps]
  } catch (const std::exception& e) {
    std::cerr << "layout-file: " << e.what() << '\n';
    return 1;
  }
  std::cout << "layout-file: " << input << " laid out into " << output << '\n';
  return 0;
}
