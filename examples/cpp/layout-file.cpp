// Reads a graph file, lays it out with the "Barycenter" plug-in from the
// drawing the file holds, and writes it back with the new positions and the
// fixed marks:
//
//   layout-file mesh.graphml mesh-layout.graphml
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include <velmor/BooleanProperty.h>
#include <velmor/DataSet.h>
#include <velmor/LayoutProperty.h>
#include <velmor/PluginLoader.h>
#include <velmor/io/GraphConversion.h>
#include <velmor/io/GraphFormats.h>

#ifndef VELMOR_PLUGIN_DIR
#error "VELMOR_PLUGIN_DIR names the installed plug-in folder (Velmor_PLUGIN_DIR in CMake)"
#endif

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: layout-file INPUT OUTPUT\n";
    return 2;
  }
  const std::string input = argv[1], output = argv[2];
  const std::optional<vmr::io::Format> from = vmr::io::formatFromExtension(input);
  const std::optional<vmr::io::Format> to = vmr::io::formatFromExtension(output);
  if (!from || !to) {
    std::cerr << "layout-file: name the files .gml, .graphml, .dot or .json\n";
    return 2;
  }

  try {
    std::ifstream in(input, std::ios::binary);
    if (!in) throw std::runtime_error(input + ": cannot open");
    vmr::io::GraphDocument document = vmr::io::readDocument(in, *from, input);
    vmr::io::BuiltGraph built = vmr::io::buildGraph(document);
    if (!built.allNodesPositioned) throw std::runtime_error(input + ": some node has no position");

    vmr::PluginLoader::loadPluginsFrom(VELMOR_PLUGIN_DIR);
    vmr::Graph* graph = built.graph.get();
    vmr::LayoutProperty* initial = graph->getProperty<vmr::LayoutProperty>("viewLayout");
    vmr::BooleanProperty fixed(graph);
    vmr::LayoutProperty result(graph);
    // An empty data set would take the declared defaults, "viewLayout" and
    // "viewSelection"; the marks go to a property of our own instead.
    vmr::DataSet parameters;
    parameters.set("initial layout", initial);
    parameters.set("fixed nodes", &fixed);
    std::string message;
    if (!graph->applyPropertyAlgorithm("Barycenter", &result, message, nullptr, &parameters))
      throw std::runtime_error(input + ": " + message);

    vmr::io::updateDocument(document, *graph, built.mapping, result, &fixed);
    std::ofstream out(output, std::ios::binary);
    vmr::io::writeDocument(out, document, *to);
    if (!out.flush()) throw std::runtime_error(output + ": cannot write");
  } catch (const std::exception& e) {
    std::cerr << "layout-file: " << e.what() << '\n';
    return 1;
  }
  std::cout << "layout-file: " << input << " laid out into " << output << '\n';
  return 0;
}
