/*
 * Sorts files into graph or mesh by looking up a format name or a path in the io and mesh format
 * tables, and finds the picture format that a path's extension selects. The lookups report no
 * match as nullopt or nullptr; only inputKind turns that into a default.
 */
#include "FileKinds.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include <velmor/io/GraphFormats.h>
#include <velmor/mesh/MeshFiles.h>

namespace vmr::tools {

std::optional<FileKind> kindNamed(std::string_view format) {
  // Graph formats are tried first, so a name found in both tables counts as GRAPH.
  if (io::formatNamed(io::graphFormats(), format) != nullptr) return FileKind::GRAPH;
  if (io::formatNamed(mesh::meshFormats(), format) != nullptr) return FileKind::MESH;
  return std::nullopt;
}

std::optional<FileKind> kindOfFile(std::string_view path) {
  if (io::formatOfFile(io::graphFormats(), path) != nullptr) return FileKind::GRAPH;
  if (io::formatOfFile(mesh::meshFormats(), path) != nullptr) return FileKind::MESH;
  return std::nullopt;
}

FileKind inputKind(const std::string& input, const std::string& from) {
  // A non-empty from decides alone: if it names no format, the result is GRAPH and the path is not
  // consulted.
  const std::optional<FileKind> kind = from.empty() ? kindOfFile(input) : kindNamed(from);
  return kind.value_or(FileKind::GRAPH);
}

std::span<const DrawingFormat> drawingFormats() {
  // Static storage keeps the returned span, and the row pointers from drawingOfFile, valid after
  // the call.
  static const std::vector<DrawingFormat> table{
      {DrawingKind::SVG, "SVG picture", "--svg", {"svg"}},
      {DrawingKind::PNG, "PNG picture", "--png", {"png"}},
      {DrawingKind::HTML, "Interactive HTML page", "--html", {"html", "htm"}},
  };
  return table;
}

const DrawingFormat* drawingOfFile(std::string_view path) {
  std::string extension = std::filesystem::path(path).extension().string();
  // Guards substr(1) below, which drops the dot: "a.PNG" gives ".PNG", then ".png", then "png".
  if (extension.empty()) return nullptr;
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  for (const DrawingFormat& row : drawingFormats())
    if (std::find(row.extensions.begin(), row.extensions.end(), extension.substr(1)) !=
        row.extensions.end())
      return &row;
  return nullptr;
}

std::string formatNames(FileKind kind) {
  return kind == FileKind::GRAPH ? io::nameList(io::graphFormats())
                                 : io::nameList(mesh::meshFormats());
}

std::string formatTitles(FileKind kind) {
  return kind == FileKind::GRAPH ? io::titleList(io::graphFormats())
                                 : io::titleList(mesh::meshFormats());
}

std::string everyFormatName() {
  return formatNames(FileKind::GRAPH) + "; " + formatNames(FileKind::MESH);
}

} // namespace vmr::tools
