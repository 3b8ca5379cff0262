// mesh-compare MESH... [options]: our parameterisation beside CGAL's
// Surface_mesh_parameterization on the same meshes and the same borders.
//
//   make-mesh disk 1600000 disk-800k.off
//   mesh-compare disk-800k.off --tool build/release/tools/velmor-layout
//
// For every mesh and every choice of weights, border shape and spacing, a
// row: the largest distance between the two answers over the extent (CGAL's
// aligned onto ours), CGAL's parameterize() call against our weights and
// solve (and our whole parameterize(): the disks and the report besides), and
// each one's flipped and zero-area faces. Then the whole run from the mesh
// file to the parameterised file: ours through the library (readMeshFile,
// parameterize, writeMeshFile to OBJ) and through the tool, CGAL's through
// read_polygon_mesh, longest_border, parameterize and output_uvmap_to_off.
// The whole runs take the first of each choice; CGAL's runs only with the
// defaults both share (mean-value weights, circle spaced by length).
//
// Options: --weights uniform,mean-value --border circle,square
// --spacing length,even (each a list; default all), --cgal-solver
// iterative|lu (CGAL's default BiCGSTAB, or Eigen's sparse LU), --cut
// (cut closed meshes open; CGAL gets the cut mesh), --tool PATH (the tool
// for the whole run), --out DIR (where the whole runs write, default /tmp),
// --threads N, --solver auto|multigrid|iterative|direct (ours), --no-whole (no whole
// runs), --no-cgal (ours alone). Under mpirun, rank 0 runs it and the other
// ranks take part in the multigrid solves.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <CGAL/Polygon_mesh_processing/IO/polygon_mesh_io.h>
#include <CGAL/Polygon_mesh_processing/measure.h>
#include <CGAL/Surface_mesh_parameterization/IO/File_off.h>

#include "cgal_parameterization.h"
#include <velmor/mesh/MeshFiles.h>
#include <velmor/mesh/Parameterization.h>

namespace {

using Clock = std::chrono::steady_clock;
using vmr::mesh::BorderShape;
using vmr::mesh::Weights;

double since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

struct Settings {
  std::vector<std::string> meshes;
  std::vector<Weights> weights{Weights::UNIFORM, Weights::MEAN_VALUE};
  std::vector<BorderShape> borders{BorderShape::CIRCLE, BorderShape::SQUARE};
  std::vector<vmr::Spacing> spacings{vmr::Spacing::LENGTH, vmr::Spacing::EVEN};
  cgalref::CgalSolver solver = cgalref::CgalSolver::ITERATIVE;
  vmr::mesh::Cut cut = vmr::mesh::Cut::NONE;
  std::string tool;
  std::string out = "/tmp";
  unsigned int threads = 0;
  vmr::ExactSolver ourSolver = vmr::ExactSolver::AUTO;
  bool whole = true;
  bool cgal = true;
};

const char* name(Weights w) {
  return w == Weights::UNIFORM ? "uniform" : "mean-value";
}
const char* name(BorderShape b) {
  return b == BorderShape::CIRCLE ? "circle" : "square";
}
const char* name(vmr::Spacing s) {
  return s == vmr::Spacing::LENGTH ? "length" : "even";
}

// The items of a comma-separated list, each one of the choices' names.
template <class Choice>
std::vector<Choice> choices(const std::string& list, std::initializer_list<Choice> all) {
  std::vector<Choice> chosen;
  std::size_t from = 0;
  while (from <= list.size()) {
    const std::size_t comma = std::min(list.find(',', from), list.size());
    const std::string item = list.substr(from, comma - from);
    bool known = false;
    for (const Choice c : all)
      if (item == name(c)) {
        chosen.push_back(c);
        known = true;
      }
    if (!known) throw std::invalid_argument("unknown choice: " + item);
    from = comma + 1;
  }
  return chosen;
}

Settings settings(int argc, char** argv) {
  Settings s;
  const std::vector<std::string> args(argv + 1, argv + argc);
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const auto value = [&]() -> const std::string& {
      if (i + 1 == args.size()) throw std::invalid_argument(a + " wants a value");
      return args[++i];
    };
    if (a == "--weights")
      s.weights = choices(value(), {Weights::UNIFORM, Weights::MEAN_VALUE});
    else if (a == "--border")
      s.borders = choices(value(), {BorderShape::CIRCLE, BorderShape::SQUARE});
    else if (a == "--spacing")
      s.spacings = choices(value(), {vmr::Spacing::LENGTH, vmr::Spacing::EVEN});
    else if (a == "--cgal-solver") {
      const std::string& v = value();
      if (v != "iterative" && v != "lu") throw std::invalid_argument("--cgal-solver iterative|lu");
      s.solver = v == "lu" ? cgalref::CgalSolver::LU : cgalref::CgalSolver::ITERATIVE;
    } else if (a == "--cut")
      s.cut = vmr::mesh::Cut::AUTO;
    else if (a == "--tool")
      s.tool = value();
    else if (a == "--out")
      s.out = value();
    else if (a == "--threads")
      s.threads = unsigned(std::stoul(value()));
    else if (a == "--solver") {
      if (!vmr::exactSolverNamed(value(), s.ourSolver))
        throw std::invalid_argument("--solver auto|multigrid|iterative|direct");
    } else if (a == "--no-whole")
      s.whole = false;
    else if (a == "--no-cgal")
      s.cgal = false;
    else if (a.starts_with("--"))
      throw std::invalid_argument("unknown option " + a);
    else
      s.meshes.push_back(a);
  }
  if (s.meshes.empty()) throw std::invalid_argument("no mesh given");
  return s;
}

// The method, and how our layout's time splits.
std::string steps(const vmr::mesh::Parameterization& p) {
  char text[96];
  std::snprintf(text, sizeof text, "  %s (weights %.3g s, solve %.3g s)", vmr::methodName(p.method),
                p.times.weights, p.times.solve);
  return text;
}

std::string faces(const cgalref::FaceSigns& s) {
  return std::to_string(s.flipped) + "/" + std::to_string(s.zeroArea) +
         (s.mirrored ? " mirror" : "");
}

// One row per choice of weights, border and spacing.
void compareLayouts(const vmr::mesh::MeshFile& file, const Settings& s) {
  std::optional<cgalref::SurfaceMesh> sm;
  for (const Weights w : s.weights)
    for (const BorderShape b : s.borders)
      for (const vmr::Spacing spacing : s.spacings) {
        vmr::mesh::ParameterizationOptions options;
        options.weights = w;
        options.border = b;
        options.spacing = spacing;
        options.cut = s.cut;
        options.threads = s.threads;
        options.solver = s.ourSolver;
        const Clock::time_point start = Clock::now();
        const vmr::mesh::Parameterization p = vmr::mesh::parameterize(file.mesh, options);
        const double call = since(start);
        std::cout << "  " << std::left << std::setw(11) << name(w) << std::setw(7) << name(b)
                  << std::setw(7) << name(spacing) << std::right;
        if (!p.done) {
          std::cout << "ours failed: " << p.error << '\n';
          continue;
        }
        const double ours = p.times.weights + p.times.solve;
        const vmr::mesh::Disk& disk = p.disks.disks.front();
        const cgalref::FaceSigns ourFaces = cgalref::faceSigns(p.disks.mesh, p.uv, disk.border);
        std::cout << std::setprecision(3) << std::setw(10) << ours << " s" << std::setw(9) << call
                  << " s " << std::setw(14) << faces(ourFaces);
        if (!s.cgal) {
          std::cout << steps(p) << '\n';
          continue;
        }
        if (p.disks.disks.size() != 1 || !disk.holes.empty()) {
          std::cout << "  (CGAL: one disk without holes only)\n";
          continue;
        }
        if (!sm) sm = cgalref::surfaceMesh(p.disks.mesh);
        const cgalref::CgalAnswer theirs =
            cgalref::cgalParameterize(*sm, disk.border, {b, spacing, w, s.solver, {}});
        if (!theirs.done) {
          std::cout << "  CGAL failed after " << theirs.seconds << " s: " << theirs.error << '\n';
          continue;
        }
        const cgalref::Agreement a = cgalref::agreement(p.uv, theirs.uv, disk.vertices);
        std::cout << std::setw(10) << theirs.seconds << " s" << std::setw(8) << std::setprecision(3)
                  << theirs.seconds / ours << "x " << std::setw(14)
                  << faces(cgalref::faceSigns(p.disks.mesh, theirs.uv, disk.border))
                  << std::setw(11) << std::setprecision(2) << a.distance
                  << (a.mirrored ? " mirrored" : "") << steps(p) << '\n';
      }
}

// Our whole run through the library, to OBJ.
double ourWholeRun(const std::string& path, const std::string& output, const Settings& s) {
  const Clock::time_point start = Clock::now();
  const vmr::mesh::MeshFile file = vmr::mesh::readMeshFile(path);
  vmr::mesh::ParameterizationOptions options;
  options.weights = s.weights.front();
  options.border = s.borders.front();
  options.spacing = s.spacings.front();
  options.cut = s.cut;
  options.threads = s.threads;
  options.solver = s.ourSolver;
  const vmr::mesh::Parameterization p = vmr::mesh::parameterize(file.mesh, options);
  if (!p.done) throw std::runtime_error(path + ": " + p.error);
  vmr::mesh::writeMeshFile(output, file, p.disks, p.uv, vmr::mesh::MeshFormat::OBJ);
  return since(start);
}

// The tool's run, or nothing when it fails (its message on the standard
// error).
std::optional<double> toolRun(const std::string& tool, const std::string& path,
                              const std::string& output) {
  const std::string command = "'" + tool + "' '" + path + "' -o '" + output + "' > /dev/null";
  const Clock::time_point start = Clock::now();
  if (std::system(command.c_str()) != 0) return {};
  return since(start);
}

// CGAL's whole run: read, find the longest border, parameterise with its
// defaults, write the uv as an OFF mesh.
double cgalWholeRun(const std::string& path, const std::string& output, const Settings& s) {
  namespace smp = CGAL::Surface_mesh_parameterization;
  const Clock::time_point start = Clock::now();
  cgalref::SurfaceMesh sm;
  if (!CGAL::IO::read_polygon_mesh(path, sm)) throw std::runtime_error(path + ": CGAL cannot read");
  const cgalref::Halfedge bhd = CGAL::Polygon_mesh_processing::longest_border(sm).first;
  auto uvmap = sm.add_property_map<cgalref::Vertex, cgalref::Kernel::Point_2>("v:uv").first;
  using Matrix = CGAL::Eigen_sparse_matrix<double>::EigenType;
  using Border = smp::Circular_border_arc_length_parameterizer_3<cgalref::SurfaceMesh>;
  const smp::Error_code status =
      s.solver == cgalref::CgalSolver::LU
          ? smp::parameterize(sm,
                              smp::Mean_value_coordinates_parameterizer_3<
                                  cgalref::SurfaceMesh, Border,
                                  CGAL::Eigen_solver_traits<Eigen::SparseLU<Matrix>>>(),
                              bhd, uvmap)
          : smp::parameterize(sm,
                              smp::Mean_value_coordinates_parameterizer_3<
                                  cgalref::SurfaceMesh, Border,
                                  CGAL::Eigen_solver_traits<
                                      Eigen::BiCGSTAB<Matrix, Eigen::IncompleteLUT<double>>>>(),
                              bhd, uvmap);
  if (status != smp::OK) throw std::runtime_error(path + ": " + smp::get_error_message(status));
  std::ofstream out(output);
  out << std::setprecision(17);
  smp::IO::output_uvmap_to_off(sm, bhd, uvmap, out);
  out.close();
  if (!out) throw std::runtime_error(output + ": cannot write");
  return since(start);
}

void compareWholeRuns(const std::string& path, const Settings& s) {
  const std::string stem = s.out + "/mesh-compare";
  const double ours = ourWholeRun(path, stem + "-ours.obj", s);
  std::cout << "  whole run: ours " << std::setprecision(3) << ours << " s (library)";
  if (!s.tool.empty()) {
    const std::optional<double> tool = toolRun(s.tool, path, stem + "-tool.obj");
    std::cout << ", ";
    if (tool)
      std::cout << *tool << " s (tool)";
    else
      std::cout << "the tool failed";
  }
  const bool cgalDefaults = s.weights.front() == Weights::MEAN_VALUE &&
                            s.borders.front() == BorderShape::CIRCLE &&
                            s.spacings.front() == vmr::Spacing::LENGTH;
  if (s.cgal && cgalDefaults && s.cut == vmr::mesh::Cut::NONE) {
    const double cgal = cgalWholeRun(path, stem + "-cgal.off", s);
    std::cout << "; CGAL " << cgal << " s, " << cgal / ours << "x the library's";
  }
  std::cout << '\n';
  for (const char* suffix : {"-ours.obj", "-tool.obj", "-cgal.off"})
    std::remove((stem + suffix).c_str());
}

} // namespace

int main(int argc, char** argv) {
  if (vmr::joinSolveRanks()) return 0;
  try {
    const Settings s = settings(argc, argv);
    for (const std::string& path : s.meshes) {
      const Clock::time_point start = Clock::now();
      const vmr::mesh::MeshFile file = vmr::mesh::readMeshFile(path);
      std::cout << path << ": " << file.mesh.vertexCount() << " vertices, " << file.mesh.faceCount()
                << " faces, read in " << std::setprecision(3) << since(start) << " s\n"
                << "  weights    border spacing   ours (w+s)  our call  our flip/0  CGAL call"
                   "   ratio  CGAL flip/0   distance  method\n";
      compareLayouts(file, s);
      if (s.whole) compareWholeRuns(path, s);
    }
  } catch (const std::exception& e) {
    std::cerr << "mesh-compare: " << e.what() << '\n';
    return 1;
  }
}
