// Builds a triangle with the installed core and loads the installed plug-in.
#include <iostream>
#include <memory>

#include <velmor/Graph.h>
#include <velmor/PluginLister.h>
#include <velmor/PluginLoader.h>

int main() {
  // newGraph hands over a bare pointer, so the unique_ptr frees the graph on each return below.
  std::unique_ptr<vmr::Graph> graph(vmr::newGraph());
  const vmr::node a = graph->addNode(), b = graph->addNode(), c = graph->addNode();
  graph->addEdge(a, b);
  graph->addEdge(b, c);
  graph->addEdge(c, a);
  if (graph->nodeCount() != 3 || graph->edgeCount() != 3) {
    std::cerr << "consumer: the triangle has " << graph->nodeCount() << " nodes\n";
    return 1;
  }
  // The plug-ins have to be loaded before the lister is asked. The call's own outcome is not read
  // here: the lookup by name decides whether the installed plug-in arrived.
  vmr::PluginLoader::loadPluginsFrom(VELMOR_PLUGIN_DIR);
  if (!vmr::PluginLister::pluginExists("Barycenter")) {
    std::cerr << "consumer: no Barycenter plug-in in " << VELMOR_PLUGIN_DIR << '\n';
    return 1;
  }
  std::cout << "consumer: Barycenter loaded from " << VELMOR_PLUGIN_DIR << '\n';
  return 0;
}
