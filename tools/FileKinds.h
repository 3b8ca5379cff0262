// Whether velmor-layout is given, or asked to write, a graph or a mesh, and
// how its messages and help name their formats: all from the two tables of
// formats, the graphs' in io and the meshes' in the mesh library.
#ifndef VELMOR_TOOLS_FILEKINDS_H
#define VELMOR_TOOLS_FILEKINDS_H

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vmr::tools {

enum class FileKind { GRAPH, MESH };

// The drawings of the result, each asked for by its option or by -o with
// one of its extensions.
enum class DrawingKind { SVG, PNG, HTML };

struct DrawingFormat {
  DrawingKind kind;
  // "SVG picture"
  std::string_view title;
  // "--svg"
  std::string_view option;
  // Without their dot, the first the drawing's own name: "svg".
  std::vector<std::string_view> extensions;
};

// The drawings' table.
std::span<const DrawingFormat> drawingFormats();
// The drawing whose extension the file has, in any case; none when no row
// has it.
const DrawingFormat* drawingOfFile(std::string_view path);

// The kind whose table has a format of that name (--from, --to); none when
// neither has.
std::optional<FileKind> kindNamed(std::string_view format);
// The kind whose table has the file's extension; none when neither has, and
// for "-", the standard streams.
std::optional<FileKind> kindOfFile(std::string_view path);
// The input's kind: --from's when given, else its extension's; else a
// graph, whose format its text tells.
FileKind inputKind(const std::string& input, const std::string& from);

// The kind's format names for messages: "off, obj or ply".
std::string formatNames(FileKind kind);
// The kind's formats as help texts call them: "OFF, OBJ or PLY".
std::string formatTitles(FileKind kind);
// Every format name, a kind's apart by "; ", as --from and --to take them.
std::string everyFormatName();

} // namespace vmr::tools

#endif
