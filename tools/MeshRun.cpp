#include "MeshRun.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <new>
#include <optional>
#include <sstream>
#include <string_view>
#include <utility>

#include <unistd.h>

#include <velmor/io/Picture.h>
#include <velmor/mesh/MeshFiles.h>

#include "FileKinds.h"
#include "OutputClash.h"
#include "ProgressLine.h"
#include "ToolFailure.h"
#include "ToolOutputs.h"

namespace vmr::tools {
namespace {

using mesh::BorderShape;
using mesh::MeshFormat;

std::optional<MeshFormat> formatOfExtension(const std::string& path) {
  return path == STANDARD_STREAM ? std::nullopt : mesh::meshFormatFromExtension(path);
}

// "4,17,30,52": vertex indices from 0, in file order.
std::vector<mesh::Index> cornersOf(const std::string& text) {
  std::vector<mesh::Index> corners;
  const char* at = text.data();
  const char* end = text.data() + text.size();
  while (at <= end) {
    mesh::Index corner = 0;
    const auto [stop, error] = std::from_chars(at, end, corner);
    if (error != std::errc() || (stop != end && *stop != ','))
      throw usage("--corners is four vertex indices from 0, as A,B,C,D, not " + text);
    corners.push_back(corner);
    at = stop + 1;
  }
  if (corners.size() != 4)
    throw usage("--corners is four vertex indices from 0, as A,B,C,D, not " + text);
  return corners;
}

// The parameterisation's choices from the options, refused where they
// contradict each other or name a graph's.
mesh::ParameterizationOptions choicesOf(const ToolOptions& o) {
  mesh::ParameterizationOptions c;
  if (!o.graphOnly.empty())
    throw usage(o.graphOnly.front() + " works with a graph, not with a mesh such as " + o.input);
  if (o.border == BorderChoice::KEEP)
    throw usage("--border keep keeps a graph's contour; a mesh's border stays where the file "
                "puts it with --fixed input");
  c.weights = o.weights.value_or(c.weights);
  if (o.fixed == FixedChoice::INPUT) {
    if (o.border || o.spacing)
      throw usage(std::string(o.border ? "--border" : "--spacing") +
                  " places the mesh's border; with --fixed input it stays where the file puts "
                  "it");
    c.border = BorderShape::IN_PLACE;
  } else if (o.border) {
    c.border = o.border == BorderChoice::SQUARE ? BorderShape::SQUARE : BorderShape::CIRCLE;
  }
  c.spacing = o.spacing.value_or(Spacing::LENGTH);
  if (!o.corners.empty()) {
    if (c.border != BorderShape::SQUARE)
      throw usage("--corners chooses the square's corners: it works with --border square");
    c.corners = cornersOf(o.corners);
  }
  c.cut = o.cut.value_or(c.cut);
  exactSolverNamed(o.solver.empty() ? "auto" : o.solver, c.solver);
  c.threads = o.threads;
  return c;
}

// Where the outputs go: -o ending in .png or .svg asks for that picture, as
// for a graph; the mesh's own format is --to, else -o's extension.
struct Destinations {
  std::string mesh;
  MeshFormat format = MeshFormat::OFF;
  std::string svg;
  std::string png;
};

Destinations destinationsOf(const ToolOptions& o) {
  Destinations d{o.output, MeshFormat::OFF, o.svg, o.png};
  if (o.to.empty()) routePicture(d.mesh, d.svg, d.png);
  if (d.mesh.empty()) {
    if (!o.to.empty()) throw usage("--to " + o.to + " names the format of -o, which is not given");
    return d;
  }
  if (d.mesh == STANDARD_STREAM)
    throw usage("a mesh is written to a file: name it with -o, not - (standard output)");
  const std::optional<MeshFormat> format =
      o.to.empty() ? formatOfExtension(d.mesh) : mesh::meshFormatFromName(o.to);
  if (format) {
    d.format = *format;
    return d;
  }
  if (!o.to.empty() || kindOfFile(d.mesh) == FileKind::GRAPH)
    throw usage("a mesh is written as " + formatNames(FileKind::MESH) + ", not as a graph (" +
                (o.to.empty() ? d.mesh : o.to) + ")");
  throw usage("cannot tell a mesh format from the extension of " + d.mesh +
              ": name it with --to (" + formatNames(FileKind::MESH) +
              "), or ask for a picture with .png or .svg");
}

// The outputs, in the order openOutputs opens them.
enum OutputSlot : std::size_t { SVG_SLOT, PNG_SLOT, REPORT_SLOT, MESH_SLOT };

// Opened before the work starts, so that an output that cannot be written
// stops the run early.
std::vector<Output> openOutputs(const Destinations& d, const ToolOptions& o) {
  std::vector<Output> outputs;
  for (const std::string* path : {&d.svg, &d.png, &o.report, &d.mesh})
    outputs.push_back(openOutput(*path));
  return outputs;
}

// The input, with a failed allocation said as what it is.
mesh::MeshFile readMesh(const ToolOptions& o) {
  try {
    return mesh::readMeshFile(o.input,
                              o.from.empty() ? std::nullopt : mesh::meshFormatFromName(o.from));
  } catch (const std::bad_alloc&) {
    throw Failure{EXIT_BAD_INPUT, o.input + ": not enough memory to read the mesh"};
  }
}

// The mesh with its uv straight into its output's file, or as bytes for
// standard output.
void writeMesh(Output& out, const mesh::MeshFile& file, const mesh::Parameterization& p,
               mesh::MeshFormat format) {
  if (!out.file) {
    std::ostringstream bytes;
    mesh::writeMeshFile(bytes, file, p.disks, p.uv, format);
    out.bytes = std::move(bytes).str();
    return;
  }
  out.file->write(
      [&](std::ostream& stream) { mesh::writeMeshFile(stream, file, p.disks, p.uv, format); });
  out.graph = true;
}

// The most faces whose edges a picture draws.
constexpr std::size_t OUTLINED_FACES = 5000;

// The faces in uv, coloured by their angle distortion, the flipped ones
// marked, the borders and holes as the drawing's edges.
io::Drawing meshDrawing(const mesh::Parameterization& p) {
  const mesh::Mesh& m = p.disks.mesh;
  io::Drawing d;
  d.dots = false;
  d.positions.reserve(m.vertexCount());
  for (std::size_t v = 0; v < m.vertexCount(); ++v)
    d.positions.emplace_back(p.uv[2 * v], p.uv[2 * v + 1]);
  // Vertices in no face sit at the origin, which is no part of the picture.
  for (const mesh::Index v : p.disks.unreferenced)
    d.positions[v] = Vec2f(NAN, NAN);
  d.faces.start.assign(m.faceStart.begin(), m.faceStart.end());
  d.faces.corners.assign(m.corners.begin(), m.corners.end());
  d.faces.values = p.report.faceAngleDistortion;
  d.faces.valueName = "angle distortion";
  d.faces.marked.assign(m.faceCount(), false);
  for (const mesh::Index f : p.report.flipped)
    d.faces.marked[f] = true;
  d.faces.markName = "flipped";
  const auto addLoop = [&](const std::vector<mesh::Index>& loop) {
    for (std::size_t k = 0; k < loop.size(); ++k)
      d.edges.emplace_back(loop[k], loop[(k + 1) % loop.size()]);
  };
  for (const mesh::Disk& disk : p.disks.disks) {
    addLoop(disk.border);
    for (const std::vector<mesh::Index>& hole : disk.holes)
      addLoop(hole);
  }
  // A small mesh shows its edges too, each inner one once (from its lower
  // end), which a large one's would cover.
  if (m.faceCount() <= OUTLINED_FACES)
    for (std::size_t f = 0; f < m.faceCount(); ++f)
      for (std::size_t k = 0, size = m.faceSize(f); k < size; ++k) {
        const mesh::Index a = m.faceBegin(f)[k], b = m.faceBegin(f)[(k + 1) % size];
        if (a < b) d.edges.emplace_back(a, b);
      }
  return d;
}

// The library's message after the tool's own words, with the option that
// opens a closed surface.
std::string failed(const mesh::Parameterization& p) {
  return "Tutte parameterisation failed: " + p.error +
         (p.disks.closed ? "; give --cut auto to cut it open along a seam" : "");
}

std::string counts(const mesh::Mesh& m) {
  return counted(m.vertexCount(), "vertex", "vertices") + ", " +
         counted(m.faceCount(), "face", "faces");
}

} // namespace

MeshFacts runMesh(const ToolOptions& o, PhaseTimes& times) {
  if (o.input == STANDARD_STREAM)
    throw usage("a mesh is read from a file: name it, not - (standard input)");
  mesh::ParameterizationOptions choices = choicesOf(o);
  const Destinations to = destinationsOf(o);
  std::vector<std::string> destinations{to.svg, to.png, o.report};
  if (!to.mesh.empty()) destinations.push_back(to.mesh);
  std::erase(destinations, std::string());
  const std::string clash = outputClash(o.input, destinations);
  if (!clash.empty()) throw usage(clash);
  std::vector<Output> outputs = openOutputs(to, o);

  ProgressLine progress(!o.quiet && vmr::tools::standardErrorIsTerminal());
  times.start("reading");
  progress.phase("reading", o.input);
  const mesh::MeshFile file = readMesh(o);
  for (const mesh::Index corner : choices.corners)
    if (corner >= file.mesh.vertexCount())
      throw Failure{EXIT_BAD_INPUT, o.input + ": --corners names vertex " + std::to_string(corner) +
                                        ", past the last of its " +
                                        counted(file.mesh.vertexCount(), "vertex", "vertices")};

  times.start("parameterisation");
  progress.phase("parameterisation", counts(file.mesh));
  const mesh::Parameterization p = mesh::parameterize(file.mesh, choices);
  if (!p.done) throw Failure{EXIT_BAD_INPUT, o.input + ": " + failed(p)};
  times.note("parameterisation", bySolve(p.method, p.solve));

  if (!to.mesh.empty()) {
    times.start("writing");
    progress.phase("writing", to.mesh);
    writeMesh(outputs[MESH_SLOT], file, p, to.format);
  }
  if (!to.svg.empty() || !to.png.empty()) {
    times.start("pictures");
    const io::Drawing drawing = meshDrawing(p);
    io::PictureOptions look;
    look.size = o.size;
    drawPictures(outputs[SVG_SLOT], outputs[PNG_SLOT], drawing, look);
  }
  MeshFacts facts = meshFacts(o.input, file.mesh, p, choices);
  if (!o.report.empty()) outputs[REPORT_SLOT].bytes = reportJson(facts);
  times.start("writing");
  deliver(outputs, {});
  times.stop();
  return facts;
}

} // namespace vmr::tools
