// velmor-layout's options, each turned from its words into the type that
// says what it holds as it is parsed, for the graph run and the mesh run
// alike; the runs compare values, never words.
#ifndef VELMOR_TOOLS_TOOLOPTIONS_H
#define VELMOR_TOOLS_TOOLOPTIONS_H

#include <array>
#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include <velmor/TutteLayout.h>
#include <velmor/io/Picture.h>
#include <velmor/mesh/Parameterization.h>
#include <velmor/mesh/ParameterizationNames.h>

namespace vmr::tools {

// --initial: where a graph's layout starts.
enum class Start { KEEP, PLANAR };
// --fixed: the nodes that stay, the outer contour's or those the file marks
// (a mesh's border as the file puts it).
enum class FixedChoice { CONTOUR, INPUT };
// --border: keep and circle for a graph, circle and square for a mesh.
enum class BorderChoice { KEEP, CIRCLE, SQUARE };

inline constexpr std::array<mesh::Named<Start>, 2> START_NAMES{
    {{"keep", Start::KEEP}, {"planar", Start::PLANAR}}};
inline constexpr std::array<mesh::Named<FixedChoice>, 2> FIXED_NAMES{
    {{"contour", FixedChoice::CONTOUR}, {"input", FixedChoice::INPUT}}};
inline constexpr std::array<mesh::Named<BorderChoice>, 3> BORDER_NAMES{
    {{"keep", BorderChoice::KEEP},
     {"circle", BorderChoice::CIRCLE},
     {"square", BorderChoice::SQUARE}}};
inline constexpr std::array<mesh::Named<Spacing>, 2> SPACING_NAMES{
    {{"even", Spacing::EVEN}, {"length", Spacing::LENGTH}}};

// --labels: what the pictures write beside the nodes: nothing, each node's
// id, or (auto) on a graph of at most io::AUTO_LABELLED_NODES nodes its
// label: the file's, else igraph's name, else its id.
enum class LabelChoice { NONE, IDS, AUTO };

inline constexpr std::array<mesh::Named<LabelChoice>, 3> LABEL_NAMES{
    {{"auto", LabelChoice::AUTO}, {"ids", LabelChoice::IDS}, {"none", LabelChoice::NONE}}};

// -a: the Tutte layout by the fastest method, one of the two barycentric
// plug-ins, which run through the same layout function, or another plug-in.
enum class LayoutKind { SOLVED, SWEEPS, EXACT, PLUGIN };

struct Algorithm {
  LayoutKind kind = LayoutKind::SOLVED;
  // The plug-in's name as given; empty for SOLVED.
  std::string name;
};

inline constexpr const char* ITERATIVE_LAYOUT = "Barycenter";
inline constexpr const char* EXACT_LAYOUT = "Barycenter (exact)";

// Whether the algorithm takes the fixed-node and border options.
inline bool isTutteLayout(const Algorithm& a) {
  return a.kind != LayoutKind::PLUGIN;
}

struct ToolOptions {
  std::string input;
  std::string output;
  std::string svg;
  std::string png;
  std::string html;
  std::string report;
  Algorithm algorithm;
  std::string pluginFolder;
  // Format names from the graphs' or the meshes' table; empty: not given.
  std::string from;
  std::string to;
  Start initial = Start::KEEP;
  FixedChoice fixed = FixedChoice::CONTOUR;
  std::optional<BorderChoice> border;
  std::optional<Spacing> spacing;
  // Empty: not given.
  std::string solver;
  // A mesh's.
  std::optional<mesh::Weights> weights;
  std::optional<mesh::Cut> cut;
  // Empty: not given.
  std::string corners;
  double size = 800;
  // The most threads the run takes: the cores it may run on unless given,
  // never more, nor more than the system lets it start.
  unsigned int threads = 0;
  // Whether the system lets the run start fewer threads than that: then no
  // thread of its own writes the graph while the report is made, since the
  // OpenMP runtime would give that thread a team of its own.
  bool threadsCut = false;
  bool noCompletion = false;
  LabelChoice labels = LabelChoice::AUTO;
  // --no-marks: the pictures leave out what the report found.
  bool noMarks = false;
  bool list = false;
  bool quiet = false;
  bool timings = false;
  // The graph's options given, which a mesh has no use for: "--initial".
  std::vector<std::string> graphOnly;
};

// Declares the options on app, each to be parsed into o.
void declareOptions(CLI::App& app, ToolOptions& o);

// What o holds once app has parsed the command line: the facts parsing
// alone does not set.
void completeOptions(const CLI::App& app, ToolOptions& o);

} // namespace vmr::tools

#endif
