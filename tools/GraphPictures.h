// The pictures of a graph run: the drawing the layout made, told in the
// file's own terms (its ids, its labels, each edge from the source to the
// target the file wrote), and the marks of what the report found.
#ifndef VELMOR_TOOLS_GRAPHPICTURES_H
#define VELMOR_TOOLS_GRAPHPICTURES_H

#include <string>
#include <vector>

#include <velmor/BooleanProperty.h>
#include <velmor/NodePositions.h>
#include <velmor/drawing/DrawingReport.h>
#include <velmor/io/GraphConversion.h>
#include <velmor/io/GraphDocument.h>
#include <velmor/io/Picture.h>

#include "ToolOptions.h"

namespace vmr::tools {

// The words beside each node: the file's label, else the name igraph gives
// every node it writes, else the id.
std::vector<std::string> captions(const io::GraphDocument& document);

// The drawing of document, built into b and laid out at layout, with the
// labels --labels asks for.
io::Drawing graphDrawing(const ToolOptions& o, const io::GraphDocument& document,
                         const io::BuiltGraph& b, const NodePositions& layout,
                         const BooleanProperty& fixed);

// What report found, and the fixed borders, as marks on drawing.
void markDrawing(io::Drawing& drawing, const DrawingReport& report, const io::BuiltGraph& b,
                 const std::vector<std::vector<node>>& borders);

} // namespace vmr::tools

#endif
