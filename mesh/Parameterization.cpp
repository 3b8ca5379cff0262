/*
 * Flattens a mesh into the plane: it is cut into disks, some vertices are fixed, and the others
 * are solved for as weighted averages of their neighbours. parameterize runs the steps in order,
 * each using the results of those before it, and finally measures the layout. The vectors fixed
 * and xy link placement to solve: a placing function fills them, and the solve completes xy, which
 * becomes p.uv. Options speak of the input mesh's vertices, while the steps work on those of the
 * cut mesh, with disks.original leading back.
 */
#include <velmor/mesh/Parameterization.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <string>

#include <velmor/BarycentricSolve.h>

#include "mesh/borderplacement.h"
#include "mesh/givenweights.h"
#include "mesh/solvetriangles.h"
#include "mesh/triangleweights.h"

namespace vmr::mesh {
namespace {

// Who solves, in the solve's progress comments.
const std::string NAME = "Tutte parameterisation";

class Stopwatch {
public:
  // The seconds since the last call, or since the stopwatch started.
  double lap() {
    // Read once for both uses, so no time is lost between one lap and the next.
    const auto now = std::chrono::steady_clock::now();
    const double seconds = std::chrono::duration<double>(now - last).count();
    last = now;
    return seconds;
  }

private:
  std::chrono::steady_clock::time_point last = std::chrono::steady_clock::now();
};

// Why the options do not fit a mesh of that many vertices; empty when they
// do.
std::string optionsProblem(const ParameterizationOptions& options, std::size_t vertices) {
  // placeAsGiven indexes both arrays without checking, so their sizes are settled here. They go by
  // input vertex: 100 vertices need 100 marks and 200 numbers.
  if (options.border == BorderShape::GIVEN &&
      (options.fixed.size() != vertices || options.given.size() != 2 * vertices))
    return "a given border needs a fixed mark and two coordinates per vertex";
  // Leaving the corners out altogether is allowed too.
  if (options.border == BorderShape::SQUARE && !options.corners.empty() &&
      options.corners.size() != 4)
    return "a square's corners are four vertices";
  if (options.weights == Weights::GIVEN) return givenWeightsProblem(options, vertices);
  return {};
}

// The first vertex whose weights are not all finite, or none.
std::size_t firstUnweighable(const WeightedNeighbours& g, std::size_t vertices) {
  for (std::size_t v = 0; v < vertices; ++v)
    for (std::uint32_t e = g.start[v]; e < g.start[v + 1]; ++e)
      if (!std::isfinite(g.weights[e])) return v;
  // One past the last vertex, which the caller tests for as none.
  return vertices;
}

// The border turned to start at the first of the given corners, and the
// corners' positions along it; no positions when none of the corners is on
// it. False, with error set, when only some are, or out of order.
bool cornersOn(std::vector<Index>& border, const MeshDisks& disks,
               const std::vector<Index>& corners, std::vector<std::size_t>& at,
               std::string& error) {
  // Corners are input vertices and the border holds cut-mesh vertices, hence the lookup through
  // original. A cut can put several copies of a vertex on the border; the first one found is
  // taken.
  std::vector<std::size_t> found;
  for (const Index corner : corners)
    for (std::size_t k = 0; k < border.size(); ++k)
      if (disks.original[border[k]] == corner) {
        found.push_back(k);
        break;
      }
  // Not an error, since the corners may lie on another component. The border stays as it was and
  // at stays empty.
  if (found.empty()) return true;
  if (found.size() != 4) {
    error = "the square's corners are not all on one component's border";
    return false;
  }
  // Positions are recounted from the first corner, wrapping at the border's end. On a border of
  // 12, corners found at 7, 10, 1 and 4 become 0, 3, 6 and 9.
  const std::size_t n = border.size(), first = found[0];
  std::rotate(border.begin(), border.begin() + std::ptrdiff_t(first), border.end());
  for (const std::size_t k : found)
    at.push_back((k + n - first) % n);
  // The same corners in clockwise order would give 0, 9, 6, 3 and are refused. Equal neighbours
  // count as sorted, so a corner named twice needs the second test.
  if (!std::is_sorted(at.begin(), at.end()) ||
      std::adjacent_find(at.begin(), at.end()) != at.end()) {
    error = "the square's corners do not follow the border counter-clockwise";
    return false;
  }
  return true;
}

// Each disk's border on its shape, disk k moved right by k times a tenth
// more than the shape's width.
bool placeOnShapes(const MeshDisks& disks, const ParameterizationOptions& options,
                   std::vector<bool>& fixed, std::vector<double>& xy, std::string& error) {
  const bool circle = options.border == BorderShape::CIRCLE;
  // A circle is 2 wide and a square 1, so disks are 2.2 or 1.1 apart and a gap stays between
  // neighbours.
  const double pitch = (circle ? 2.0 : 1.0) * 1.1;
  for (std::size_t k = 0; k < disks.disks.size(); ++k) {
    // A copy, because cornersOn may turn it while the disk is const. The fractions are taken after
    // the turn, so they and uv run in step with this copy.
    std::vector<Index> border = disks.disks[k].border;
    std::vector<std::size_t> corners;
    if (!circle && !cornersOn(border, disks, options.corners, corners, error)) return false;
    const std::vector<double> fractions = loopFractions(disks.mesh, border, options.spacing);
    const std::vector<double> uv = circle ? onCircle(fractions) : onSquare(fractions, corners);
    for (std::size_t i = 0; i < border.size(); ++i) {
      fixed[border[i]] = true;
      xy[2 * std::size_t(border[i])] = uv[2 * i] + double(k) * pitch;
      xy[2 * std::size_t(border[i]) + 1] = uv[2 * i + 1];
    }
  }
  return true;
}

// The vertices the options fix, where they put them.
bool placeAsGiven(const MeshDisks& disks, const ParameterizationOptions& options,
                  std::vector<bool>& fixed, std::vector<double>& xy, std::string& error) {
  // Copies of one input vertex made by a cut all get the same mark and place.
  for (std::size_t v = 0; v < disks.original.size(); ++v) {
    const Index o = disks.original[v];
    fixed[v] = options.fixed[o];
    xy[2 * v] = options.given[2 * std::size_t(o)];
    xy[2 * v + 1] = options.given[2 * std::size_t(o) + 1];
  }
  for (std::size_t k = 0; k < disks.disks.size(); ++k) {
    const std::vector<Index>& vertices = disks.disks[k].vertices;
    // With nothing held in place, a component could be shifted freely and its averages would still
    // hold, so the solve would have no single answer.
    if (std::none_of(vertices.begin(), vertices.end(), [&](Index v) { return fixed[v]; })) {
      error = "component " + std::to_string(k) + " has no fixed vertex";
      return false;
    }
  }
  return true;
}

// Each disk's border at its vertices' own x and y.
void placeInPlace(const MeshDisks& disks, std::vector<bool>& fixed, std::vector<double>& xy) {
  // The z coordinate is dropped, and the disks are not moved apart as they are on the shapes.
  for (const Disk& disk : disks.disks)
    for (const Index v : disk.border) {
      fixed[v] = true;
      xy[2 * std::size_t(v)] = disks.mesh.points[3 * std::size_t(v)];
      xy[2 * std::size_t(v) + 1] = disks.mesh.points[3 * std::size_t(v) + 1];
    }
}

// Where options put each disk's border.
bool placeBorders(const MeshDisks& disks, const ParameterizationOptions& options,
                  std::vector<bool>& fixed, std::vector<double>& xy, std::string& error) {
  switch (options.border) {
  case BorderShape::GIVEN:
    return placeAsGiven(disks, options, fixed, xy, error);
  case BorderShape::IN_PLACE:
    placeInPlace(disks, fixed, xy);
    return true;
  case BorderShape::CIRCLE:
  case BorderShape::SQUARE:
    break;
  }
  return placeOnShapes(disks, options, fixed, xy, error);
}

} // namespace

Parameterization parameterize(const Mesh& mesh, const ParameterizationOptions& options) {
  Parameterization p;
  Stopwatch watch;
  // The result returned still holds what earlier steps stored, such as the disks and the times,
  // but not done, which is set only at the end.
  auto fail = [&](const std::string& error) {
    p.error = error;
    return p;
  };
  if (const std::string problem = optionsProblem(options, mesh.vertexCount()); !problem.empty())
    return fail(problem);
  p.disks = meshDisks(mesh, options.cut);
  p.times.disks = watch.lap();
  if (!p.disks.error.empty()) return fail(p.disks.error);

  const SolveTriangles triangles = solveTriangles(p.disks.mesh, p.disks.disks);
  const WeightedNeighbours weights =
      options.weights == Weights::GIVEN
          ? givenWeights(options, p.disks, triangles)
          : triangleWeights(triangles, options.weights, options.threads);
  // Checked before the solve, where one infinite or NaN weight would spread to other vertices. The
  // message names the input vertex, not its copy in the cut mesh.
  if (const std::size_t v = firstUnweighable(weights, triangles.meshVertices);
      v < triangles.meshVertices)
    return fail("the weights of vertex " + std::to_string(p.disks.original[v]) +
                " are not finite: a face around it has no area in 3-D");
  p.times.weights = watch.lap();

  // Sized for the solve's vertices, which can outnumber the mesh's own. xy starts at 0, and
  // placement writes only to mesh vertices.
  std::vector<bool> fixed(triangles.vertexCount());
  std::vector<double> xy(2 * triangles.vertexCount(), 0.0);
  std::string error;
  if (!placeBorders(p.disks, options, fixed, xy, error)) return fail(error);
  BarycentricSolveOptions solve;
  solve.solver = options.solver;
  solve.threads = options.threads;
  solve.name = NAME;
  // xy goes in with the fixed positions and comes back with the solved ones as well.
  const BarycentricSolveOutcome solved = solveBarycentric(weights, fixed, xy, solve);
  if (!solved.done) return fail(solved.error);
  p.method = solved.method;
  p.solve = solved.solve;
  // The mesh's own vertices come first, so cutting off the tail leaves one uv pair for each of
  // them.
  xy.resize(2 * triangles.meshVertices);
  p.uv = std::move(xy);
  // This lap began after the weights, so it includes placing the borders.
  p.times.solve = watch.lap();

  std::vector<std::vector<Index>> borders;
  for (const Disk& d : p.disks.disks)
    borders.push_back(d.border);
  // Uses the disks' own borders, in cut-mesh numbering like p.uv, so the two must come from the
  // same cut.
  p.report = meshReport(p.disks.mesh, p.uv, borders);
  p.times.report = watch.lap();
  p.done = true;
  return p;
}

} // namespace vmr::mesh
