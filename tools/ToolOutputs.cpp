/*
 * Sorts a drawing named by -o into its own slot, opens outputs, renders pictures into memory and
 * delivers the results. Routing has to come before opening, since openOutput copies the name it is
 * given. drawPictures only fills bytes; deliver sends them on, so it runs last.
 */
#include "ToolOutputs.h"

#include <iostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "FileKinds.h"
#include "ToolFailure.h"

namespace vmr::tools {

Output openOutput(const std::string& destination) {
  Output out{destination, std::nullopt, false, {}};
  if (!destination.empty() && destination != STANDARD_STREAM) out.file.emplace(destination);
  return out;
}

void drawPictures(Output& svg, Output& png, const io::Drawing& drawing,
                  const io::PictureOptions& look) {
  for (const auto& [output, format] :
       {std::pair{&svg, io::PictureFormat::SVG}, std::pair{&png, io::PictureFormat::PNG}}) {
    if (output->destination.empty()) continue;
    std::ostringstream picture;
    std::vector<std::string> warnings;
    io::writePicture(picture, drawing, format, look, &warnings);
    output->bytes = std::move(picture).str();
    // Standard error keeps warnings out of a picture sent to "-".
    for (const std::string& line : warnings)
      std::cerr << PROGRAM << ": warning: " << line << '\n';
  }
}

namespace {

// Moves output into destination, the place of drawings of its kind, which
// must not be taken yet.
void routeTo(std::string& output, std::string& destination, const DrawingFormat& drawing) {
  // Thrown before the move, so both names stay as they were.
  if (!destination.empty())
    throw usage("two " + std::string(drawing.extensions.front()) +
                (drawing.kind == DrawingKind::HTML ? " pages" : " pictures") + " are asked for");
  destination = std::move(output);
  // A moved-from string has unspecified contents, and output must read as not asked for.
  output.clear();
}

} // namespace

bool routePicture(std::string& output, std::string& svg, std::string& png) {
  const DrawingFormat* drawing = drawingOfFile(output);
  if (drawing == nullptr || drawing->kind == DrawingKind::HTML) return false;
  // With HTML turned away above, "a.png" goes to png and any other kind to svg.
  routeTo(output, drawing->kind == DrawingKind::PNG ? png : svg, *drawing);
  return true;
}

bool routePage(std::string& output, std::string& html) {
  const DrawingFormat* drawing = drawingOfFile(output);
  if (drawing == nullptr || drawing->kind != DrawingKind::HTML) return false;
  routeTo(output, html, *drawing);
  return true;
}

void deliver(std::vector<Output>& outputs, const std::function<void(std::ostream&)>& writeGraph) {
  for (Output& out : outputs)
    if (out.file && !out.graph) out.file->write(out.bytes);
  // A separate loop: if the third write throws, the first two files are not renamed either.
  for (Output& out : outputs)
    if (out.file) out.file->commit();
  for (Output& out : outputs)
    if (out.destination == STANDARD_STREAM) {
      if (out.graph)
        writeGraph(std::cout);
      else
        std::cout.write(out.bytes.data(), std::streamsize(out.bytes.size()));
      // Buffered bytes may fail only when flushed, so the check comes after.
      std::cout.flush();
      if (!std::cout) throw Failure{EXIT_BAD_INPUT, "cannot write to standard output"};
    }
}

} // namespace vmr::tools
