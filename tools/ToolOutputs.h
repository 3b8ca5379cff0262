// How velmor-layout's outputs, on a graph or a mesh, get where they go:
// each checked before the work starts, so that one that cannot be written
// stops the run early, created when its writing starts, and all put in
// place together at the end.
#ifndef VELMOR_TOOLS_TOOLOUTPUTS_H
#define VELMOR_TOOLS_TOOLOUTPUTS_H

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <velmor/io/OutputFile.h>
#include <velmor/io/Picture.h>

namespace vmr::tools {

// The standard streams as a file name: "-".
inline constexpr const char* STANDARD_STREAM = "-";

struct Output {
  // Empty: not asked for.
  std::string destination;
  std::optional<io::OutputFile> file;
  // The laid-out graph or mesh, which its own writer puts into the file
  // before delivery (the graph to standard output when delivered); else
  // bytes, a picture's or a report's.
  bool graph = false;
  std::string bytes;
};

// Checked at once; standard output and an output not asked for have no
// file.
Output openOutput(const std::string& destination);

// "-o picture.png" asks for the picture: moves output into png, or svg,
// when its extension is .png or .svg in any case, and refuses a second
// picture of the kind; false when the extension names no picture.
bool routePicture(std::string& output, std::string& svg, std::string& png);

// "-o drawing.html" asks for the interactive page: moves output into html
// when its extension is .html or .htm in any case, and refuses a second
// page; false when the extension names no page.
bool routePage(std::string& output, std::string& html);

// The drawing as SVG into svg's bytes and as PNG into png's, each when
// asked for.
void drawPictures(Output& svg, Output& png, const io::Drawing& drawing,
                  const io::PictureOptions& look);

// Every file's bytes written and each file renamed into place only when all
// were written; standard output last, the graph's by writeGraph.
void deliver(std::vector<Output>& outputs, const std::function<void(std::ostream&)>& writeGraph);

} // namespace vmr::tools

#endif
