#include "GraphOutputs.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iostream>
#include <ostream>

#include "FileKinds.h"
#include "ToolFailure.h"

namespace vmr::tools {
namespace {

std::string lowerCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  return text;
}

} // namespace

std::optional<std::string> graphDestination(const ToolOptions& o) {
  if (!o.output.empty()) return o.output;
  if (!o.to.empty() || (o.svg.empty() && o.png.empty())) return STANDARD_STREAM;
  return std::nullopt;
}

void routeOutputByExtension(ToolOptions& o) {
  if (o.output.empty() || o.output == STANDARD_STREAM || !o.to.empty()) return;
  const std::string extension = lowerCase(std::filesystem::path(o.output).extension().string());
  if (extension == ".png" || extension == ".svg") {
    std::string& picture = extension == ".png" ? o.png : o.svg;
    if (!picture.empty()) throw usage("two " + extension.substr(1) + " pictures are asked for");
    picture = std::move(o.output);
    o.output.clear();
    return;
  }
  if (!extension.empty() && !io::formatFromExtension(o.output))
    throw usage("cannot tell a format from the extension of " + o.output +
                ": name the graph's format with --to (" + formatNames(FileKind::GRAPH) +
                "), or ask for a picture with .png or .svg");
}

void checkOutputs(const ToolOptions& o) {
  std::vector<std::string> destinations;
  if (const auto graph = graphDestination(o)) destinations.push_back(*graph);
  for (const std::string* other : {&o.svg, &o.png, &o.report})
    if (!other->empty()) destinations.push_back(*other);
  const std::string clash = outputClash(o.input, destinations);
  if (!clash.empty()) throw usage(clash);
}

Output openOutput(const std::string& destination) {
  Output out{destination, std::nullopt, false, {}};
  if (destination != STANDARD_STREAM) out.file.emplace(destination);
  return out;
}

void writeGraphFile(std::vector<Output>& outputs, const io::GraphDocument& document,
                    io::Format format, std::vector<std::string>& warnings) {
  for (Output& out : outputs)
    if (out.file && out.graph) {
      OutputFileBuffer buffer(*out.file);
      std::ostream stream(&buffer);
      stream.exceptions(std::ios::badbit);
      io::writeDocument(stream, document, format, &warnings);
      stream.flush();
      out.file->close();
    }
}

void deliver(std::vector<Output>& outputs, const io::GraphDocument& document, io::Format format,
             std::vector<std::string>& warnings) {
  for (Output& out : outputs)
    if (out.file && !out.graph) out.file->write(out.bytes);
  for (Output& out : outputs)
    if (out.file) out.file->commit();
  for (Output& out : outputs)
    if (!out.file) {
      if (out.graph)
        io::writeDocument(std::cout, document, format, &warnings);
      else
        std::cout.write(out.bytes.data(), std::streamsize(out.bytes.size()));
      std::cout.flush();
      if (!std::cout) throw Failure{EXIT_BAD_INPUT, "cannot write to standard output"};
    }
  for (const std::string& line : warnings)
    std::cerr << PROGRAM << ": warning: " << line << '\n';
}

} // namespace vmr::tools
