/*
 * Describes the command line to CLI11 and settles what depends on the whole of it.
 * declareOptions() ties the options to fields of a ToolOptions, so that parsing fills them and
 * refuses words, formats and sizes that do not fit. completeOptions() comes after the parse, with
 * the same object: it bounds the thread count by what the machine allows and lists the graph-only
 * options that were given. The options keep references to the ToolOptions, which must therefore
 * outlive the parse.
 */
#include "ToolOptions.h"

#include <charconv>
#include <iostream>
#include <string_view>
#include <system_error>

#include <velmor/ExactSolvers.h>
#include <velmor/ThreadPolicy.h>

#include "FileKinds.h"
#include "ToolFailure.h"

namespace vmr::tools {
namespace {

// An option taking one of names' words, which sets target to its choice.
template <typename Choice, std::size_t N, typename Target>
CLI::Option* addChoice(CLI::App& app, const std::string& name, Target& target,
                       const std::array<mesh::Named<Choice>, N>& names, const std::string& help) {
  // Runs during the parse, after addChoice() has returned, so target and names are held by
  // reference and must still exist then. Going through a local Choice lets target be any type that
  // a Choice can be assigned to, not only Choice itself.
  const auto choose = [&target, &names](const std::string& word) {
    Choice choice{};
    mesh::choiceNamed(names, word, choice);
    target = choice;
  };
  // The membership check runs before choose, so the lookup there meets only words of the table.
  // The check and the list of words in the help come from that same table and cannot drift apart.
  return app.add_option_function<std::string>(name, choose, help)
      ->check(CLI::IsMember(mesh::choiceNames(names)))
      ->option_text(mesh::choiceList(names, "|"));
}

// Sorts a name into the two layouts that have a kind of their own and the plug-ins, which take any
// other name. Nothing is looked up here, so a mistyped name comes out as PLUGIN and has to be
// refused later. An empty name gives the default Algorithm.
Algorithm algorithmNamed(const std::string& name) {
  if (name.empty()) return {};
  if (name == ITERATIVE_LAYOUT) return {LayoutKind::SWEEPS, name};
  if (name == EXACT_LAYOUT) return {LayoutKind::EXACT, name};
  return {LayoutKind::PLUGIN, name};
}

} // namespace

void declareOptions(CLI::App& app, ToolOptions& o) {
  // A CLI11 validator returns an empty string to accept the text and a message to refuse it. Both
  // --from and --to use this one.
  const auto formatName = CLI::Validator(
      [](std::string& name) {
        return kindNamed(name) ? std::string()
                               : "unknown format \"" + name + "\" (" + everyFormatName() + ")";
      },
      "FORMAT");
  // Not CLI::Range, which lets "nan" through.
  const auto pictureSize = CLI::Validator(
      [](std::string& text) {
        double size = 0;
        // from_chars ignores the locale, so the decimal sign is a point everywhere.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
        // The whole text has to be read: "800px" stops at the p and is refused. "nan" is read as a
        // number, but both comparisons are false for it. The limits themselves, 16 and 32767, are
        // accepted.
        const bool fits =
            error == std::errc() && end == text.data() + text.size() && size >= 16 && size <= 32767;
        return fits ? std::string() : "the size is a number from 16 to 32767, not " + text;
      },
      "SIZE");
  // A name without dashes makes this a positional argument. It is not marked as required, so a
  // command line with --list alone parses.
  app.add_option("INPUT", o.input,
                 "The graph: " + formatTitles(FileKind::GRAPH) +
                     ", - reading standard input; or a mesh: " + formatTitles(FileKind::MESH) +
                     ", parameterised")
      ->option_text("FILE");
  app.add_option("-o,--output", o.output,
                 "Where the laid-out graph goes (- for standard output), or the mesh with its "
                 "uv; its extension gives the format unless --to does")
      ->option_text("FILE");
  app.add_option("--svg", o.svg, "Draw the result as SVG into this file (- for standard output)")
      ->option_text("FILE");
  app.add_option("--png", o.png, "Draw the result as PNG into this file (- for standard output)")
      ->option_text("FILE");
  app.add_option("--html", o.html,
                 "Write the result as an interactive page, one HTML file that a browser opens "
                 "offline (- for standard output)")
      ->option_text("FILE");
  // The function is called only when the option is given; otherwise o.algorithm keeps the value it
  // had before the parse.
  app.add_option_function<std::string>(
         "-a,--algorithm", [&o](const std::string& name) { o.algorithm = algorithmNamed(name); },
         "The layout plug-in to run (default: the Tutte layout solved by the fastest "
         "method: a factorisation, the iterations or multigrid)")
      ->option_text("NAME");
  // A folder that does not exist is refused during the parse, before any plug-in is looked for.
  app.add_option("--plugins", o.pluginFolder,
                 "Load plug-ins from this folder (default: the installed ones)")
      ->check(CLI::ExistingDirectory)
      ->option_text("DIR");
  app.add_option("--from", o.from,
                 "Input format (" + everyFormatName() + "), instead of the extension's")
      ->check(formatName)
      ->option_text("FORMAT");
  app.add_option("--to", o.to, "Output format, instead of the extension's")
      ->check(formatName)
      ->option_text("FORMAT");
  // For this and the other choices, a word added to the table is accepted at once and shown in the
  // option's list, but its explanation, and which word is the default, are written by hand here.
  addChoice(app, "--initial", o.initial, START_NAMES,
            "keep (default): start from the positions in the file; planar: from a "
            "planar straight-line drawing made here");
  addChoice(app, "--fixed", o.fixed, FIXED_NAMES,
            "contour (default): the nodes of the drawing's outer contour stay fixed; input: "
            "the nodes the file marks (fixed, pin=true, a pos ending in !) stay where they "
            "are; for a mesh, its border's vertices stay at their x and y in the file");
  addChoice(app, "--border", o.border, BORDER_NAMES,
            "keep: the contour's nodes stay where they are (default with --initial keep); "
            "circle: each component's go on a circle of its own, in contour order, the "
            "circles side by side (default with --initial planar, and for a mesh: each "
            "component's border on a unit circle); square: a mesh's border on the unit "
            "square, its corners as --corners says");
  addChoice(app, "--spacing", o.spacing, SPACING_NAMES,
            "How --border circle spaces a contour's nodes, and a mesh's border its "
            "vertices: even (default for a graph): as the corners of a regular polygon; "
            "length (default for a mesh): as their distances along the contour, in x, y "
            "and z");
  app.add_flag("--no-completion", o.noCompletion,
               "The default layout, Barycenter and Barycenter (exact) solve a component that is "
               "not 3-connected as it is, without the nodes they otherwise add inside some of its "
               "faces for the "
               "solve, which keep the pieces held by one or two nodes apart and uncrossed");
  // The accepted words come from the solvers' own table, as do the help and the list below, so
  // that a solver added there needs no change here.
  std::vector<std::string> solverNames;
  for (const ExactSolverName& choice : exactSolverNames())
    solverNames.push_back(choice.name);
  app.add_option("--solver", o.solver,
                 "How the default layout and Barycenter (exact) solve the system: " +
                     exactSolverHelp() + " (default: auto)")
      ->check(CLI::IsMember(solverNames))
      ->option_text(exactSolverList("|"));
  addChoice(app, "--weights", o.weights, mesh::WEIGHTS_NAMES,
            "A mesh's edge weights, from its 3-D shape: mean-value (default): Floater's "
            "mean-value coordinates, positive, so that no face folds on a convex border; "
            "uniform: every edge 1, Tutte's barycentric mapping; cotangent: the cotangents "
            "of the angles facing the edge, negative across obtuse angles");
  addChoice(app, "--cut", o.cut, mesh::CUT_NAMES,
            "A closed mesh component: none (default): refused, it has no border; auto: "
            "a closed surface of genus 0 is cut open along a short seam");
  app.add_option("--corners", o.corners,
                 "With --border square, the mesh's border vertices at the square's corners, "
                 "counter-clockwise from (0, 0), as vertex indices from 0 in file order "
                 "(default: spread along the border as --spacing says)")
      ->option_text("A,B,C,D");
  app.add_option("--report", o.report,
                 "Write the report on the drawing (crossings, shared positions, border, "
                 "residual, sweeps; for a mesh, flipped and zero-area faces, distortion) as JSON "
                 "into this file (- for standard output)")
      ->option_text("FILE");
  // The check only judges the text; CLI11 converts it into o.size afterwards.
  app.add_option("--size", o.size,
                 "Longest side of the pictures, in pixels (PNG) or points (SVG); default 800")
      ->check(pictureSize)
      ->option_text("SIZE");
  // The range starts at 1, so a 0 in o.threads can only mean that the option was not given, which
  // capThreads() relies on. The upper limit only bounds what may be typed; the cores bound the
  // run.
  app.add_option("--threads", o.threads,
                 "The most threads the layout uses (default: the cores this process may run "
                 "on, from its CPU affinity mask, which also bound it, as does a limit on "
                 "processes); a run takes fewer on a busy machine or for a small graph")
      ->check(CLI::Range(1u, 4096u))
      ->option_text("N");
  // The node limit in the help is taken from the constant, so the text follows when the constant
  // changes.
  addChoice(app, "--labels", o.labels, LABEL_NAMES,
            "What the pictures write beside the nodes: auto (default): on a graph of at most " +
                std::to_string(io::AUTO_LABELLED_NODES) +
                " nodes, each node's label (the file's label, else igraph's name attribute, "
                "else its id); ids: each node's id; none: nothing. A picture of more nodes "
                "than its page shows one by one is a density image, without labels");
  app.add_flag("--no-marks", o.noMarks,
               "Leave out of the pictures what the report on the drawing found, which they "
               "otherwise mark: crossing edges in red, nodes sharing a position ringed in "
               "purple, the fixed border outlined");
  // Only sets a flag: the listing itself has to wait until the parse is over and the plug-ins are
  // loaded.
  app.add_flag("--list", o.list, "List the plug-ins and their parameters, then stop");
  app.add_flag("-q,--quiet", o.quiet, "No summary line on standard error");
  app.add_flag("--timings", o.timings,
               "After the summary line, the seconds each phase took (reading, graph, embedding "
               "and contour, layout, pictures, writing, report, other) and the whole run's, on "
               "standard error");
  app.set_version_flag("--version", std::string(PROGRAM) + " " + VELMOR_VERSION);
  app.footer(
      "Without -o the graph goes to standard output, unless a picture or the page is asked for "
      "and no --to is given: then only those are written. The output format is --to, else the "
      "extension of -o, else the input's format; without --to, -o with a .png or .svg extension "
      "writes that picture instead, and with .html the interactive page. Fixed nodes (the contour, "
      "for the Tutte layouts) are "
      "marked fixed in the output and drawn in another colour.\n"
      "A mesh (" +
      formatTitles(FileKind::MESH) +
      ") is parameterised: written with its uv (OBJ vt, PLY u and v, OFF positions (u, v, 0)), "
      "drawn in uv with its faces coloured by their angle distortion.\n"
      "Exit status: 0 done, 1 bad input or failed layout, 2 usage error.");
}

// The threads the run takes: those asked for, at most the cores the process
// may run on, and at most what the system lets it start, which the OpenMP
// runtime would otherwise end the run on; a note on standard error tells
// what was cut.
void capThreads(ToolOptions& o) {
  const unsigned int cores = usableCores();
  // Not given: all usable cores, without a note, since nothing that the user asked for is cut.
  if (o.threads == 0) {
    o.threads = cores;
  } else if (o.threads > cores) {
    std::cerr << PROGRAM << ": note: --threads " << o.threads << " is more than the " << cores
              << (cores == 1 ? " core" : " cores") << " this process may run on; the run takes "
              << cores << '\n';
    // Lowered before the test below, so that no more threads are tried than the run could use:
    // with --threads 16 on 8 cores, 9 are tried, not 17.
    o.threads = cores;
  }
  // One more for the thread that writes while the report is made.
  const unsigned int startable = threadsThatStart(o.threads + 1);
  // True as soon as the extra thread is not to be had. For a run of 8 threads, 9 are asked for: if
  // all 9 start, nothing is cut; if 8 do, this is true but the run keeps its 8 and no note is
  // printed; if 5 do, the run takes 5 and the note says so.
  o.threadsCut = startable <= o.threads;
  if (startable < o.threads) {
    std::cerr << PROGRAM << ": note: only " << startable
              << (startable == 1 ? " thread" : " threads")
              << " can be started (a limit on processes, ulimit -u); the run takes " << startable
              << '\n';
    o.threads = startable;
  }
}

// Has to follow the parse: before it, o.threads is not yet set and every option's count is 0.
void completeOptions(const CLI::App& app, ToolOptions& o) {
  capThreads(o);
  // These are recorded by name, not by value, so an option given with its default value counts as
  // given too. The names must match those declared above, since CLI11 throws when asked to count
  // an option it does not know.
  for (const char* option : {"--algorithm", "--plugins", "--initial", "--no-completion", "--labels",
                             "--no-marks", "--list", "--html"})
    if (app.count(option) > 0) o.graphOnly.emplace_back(option);
}

} // namespace vmr::tools
