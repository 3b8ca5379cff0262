// What velmor-layout's interactive page shows of a graph file besides its
// drawing: the nodes' attributes as the file has them.
#ifndef VELMOR_TOOLS_GRAPHPAGE_H
#define VELMOR_TOOLS_GRAPHPAGE_H

#include <vector>

#include <velmor/io/GraphDocument.h>
#include <velmor/io/HtmlPage.h>

namespace vmr::tools {

// One column per attribute name the nodes have, in the order the names are
// first met; a list attribute reads "[name value, ...]".
std::vector<io::NodeAttributeColumn> nodeAttributes(const io::GraphDocument& document);

} // namespace vmr::tools

#endif
