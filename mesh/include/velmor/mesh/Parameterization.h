/// \file
/// A mesh's Tutte parameterisation: each component a disk, its border on a
/// convex shape, every other vertex at the weighted barycentre of its
/// neighbours, solved in double precision.
///
/// \code
///  vmr::mesh::ParameterizationOptions options;
///  options.weights = vmr::mesh::Weights::MEAN_VALUE;
///  vmr::mesh::Parameterization p = vmr::mesh::parameterize(mesh, options);
///  if (!p.done) std::cerr << p.error << '\n';
///  // p.uv[2 * i], p.uv[2 * i + 1]: vertex i of p.disks.mesh
/// \endcode
#ifndef VELMOR_MESH_PARAMETERIZATION_H
#define VELMOR_MESH_PARAMETERIZATION_H

#include <cstddef>
#include <string>
#include <vector>

#include <velmor/TutteLayout.h>
#include <velmor/mesh/Mesh.h>
#include <velmor/mesh/MeshDisks.h>
#include <velmor/mesh/MeshReport.h>

namespace vmr::mesh {

/// Where a component's border goes.
enum class BorderShape {
  /// A unit circle.
  CIRCLE,
  /// The unit square [0, 1]^2.
  SQUARE,
  /// Where ParameterizationOptions::given puts it.
  GIVEN,
  /// Where the mesh puts it, at its vertices' x and y.
  IN_PLACE
};

/// The weight of each edge, seen from each of its ends.
enum class Weights {
  /// 1 on every edge: Tutte's barycentric mapping.
  UNIFORM,
  /// Floater's mean-value coordinates, from the 3-D angles at the vertex
  /// whose weights they are: positive, not symmetric; the result is
  /// one-to-one on a convex border.
  MEAN_VALUE,
  /// The cotangent weights of the two angles facing the edge: symmetric,
  /// negative where those angles are obtuse.
  COTANGENT,
  /// ParameterizationOptions::edgeWeights, as given.
  GIVEN
};

/// The choices of one parameterisation.
struct ParameterizationOptions {
  BorderShape border = BorderShape::CIRCLE;
  /// How the border's vertices are spaced along the shape: evenly, or as
  /// their 3-D distances along the border loop (evenly when its length is 0).
  Spacing spacing = Spacing::LENGTH;
  /// With BorderShape::SQUARE, the border vertices (of the mesh as read) at
  /// the square's corners, counter-clockwise from (0, 0); empty spreads the
  /// corners by length (or evenly, as spacing says) along the border.
  std::vector<Index> corners;
  Weights weights = Weights::MEAN_VALUE;
  Cut cut = Cut::NONE;
  /// With BorderShape::GIVEN: which vertices of the mesh as read are fixed,
  /// and their positions (two values per vertex), the others' unread.
  std::vector<bool> fixed;
  std::vector<double> given;
  /// With Weights::GIVEN: the weight of each neighbour, by the vertices of
  /// the mesh as read, as BarycentricSolve.h's WeightedNeighbours holds them.
  std::vector<std::uint32_t> neighbourStart;
  std::vector<std::uint32_t> neighbours;
  std::vector<double> edgeWeights;
  ExactSolver solver = ExactSolver::AUTO;
  unsigned int threads = 0;
};

/// The time each step took, in seconds.
struct ParameterizationTimes {
  double disks = 0;
  double weights = 0;
  double solve = 0;
  double report = 0;
};

/// What a parameterisation did.
struct Parameterization {
  /// False when no uv was found; error says why.
  bool done = false;
  std::string error;
  /// The mesh as solved (cut open where a seam was cut) and the way back.
  MeshDisks disks;
  /// Two values per vertex of disks.mesh: u, v. A component is drawn in
  /// its shape's box; the components are set side by side, the largest
  /// first in the shape's own box and each next one moved right by 1.1
  /// times the box's width; an unreferenced vertex is at (0, 0). A given
  /// border keeps the given positions, whatever the components.
  std::vector<double> uv;
  /// How the system was solved.
  Method method = Method::NONE;
  /// On how many ranks, in how many iterations, and why that method.
  DirectSolveFacts solve;
  /// Flips, collapses and distortion.
  MeshReport report;
  ParameterizationTimes times;
};

/// Parameterises mesh, which must be manifold, as the mesh readers leave it.
/// \complexity O(V + F) around the solve.
Parameterization parameterize(const Mesh& mesh, const ParameterizationOptions& options = {});

} // namespace vmr::mesh

#endif
