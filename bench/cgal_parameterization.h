// CGAL's fixed-border parameterisations (Surface_mesh_parameterization) run
// on a vmr::mesh::Mesh with the same border loop as ours, and the measures
// that compare the two answers: the largest distance after aligning them,
// and the faces turned over or collapsed. Shared by bench/mesh-compare and
// the agreement suite.
#ifndef VELMOR_BENCH_CGAL_PARAMETERIZATION_H
#define VELMOR_BENCH_CGAL_PARAMETERIZATION_H

#include <algorithm>
#include <chrono>
#include <cmath>
#include <complex>
#include <cstddef>
#include <string>
#include <vector>

#include <CGAL/Eigen_solver_traits.h>
#include <CGAL/Simple_cartesian.h>
#include <CGAL/Surface_mesh.h>
#include <CGAL/Surface_mesh_parameterization/Barycentric_mapping_parameterizer_3.h>
#include <CGAL/Surface_mesh_parameterization/Circular_border_parameterizer_3.h>
#include <CGAL/Surface_mesh_parameterization/Error_code.h>
#include <CGAL/Surface_mesh_parameterization/Mean_value_coordinates_parameterizer_3.h>
#include <CGAL/Surface_mesh_parameterization/Square_border_parameterizer_3.h>
#include <CGAL/Surface_mesh_parameterization/parameterize.h>
#include <Eigen/SparseLU>

#include <velmor/TutteLayout.h>
#include <velmor/mesh/Mesh.h>
#include <velmor/mesh/Parameterization.h>

namespace cgalref {

using Kernel = CGAL::Simple_cartesian<double>;
using SurfaceMesh = CGAL::Surface_mesh<Kernel::Point_3>;
using Vertex = SurfaceMesh::Vertex_index;
using Halfedge = SurfaceMesh::Halfedge_index;

// How CGAL solves its two systems: its default, BiCGSTAB preconditioned by an
// incomplete LU, or Eigen's sparse LU.
enum class CgalSolver { ITERATIVE, LU };

struct CgalOptions {
  vmr::mesh::BorderShape border = vmr::mesh::BorderShape::CIRCLE;
  vmr::Spacing spacing = vmr::Spacing::LENGTH;
  vmr::mesh::Weights weights = vmr::mesh::Weights::MEAN_VALUE;
  CgalSolver solver = CgalSolver::ITERATIVE;
  // With the square: the four border vertices at its corners, in any order;
  // empty lets CGAL take the border's start and the vertices nearest the
  // quarters of its length, each side's vertices then keeping their
  // fraction of the whole border.
  std::vector<vmr::mesh::Index> corners;
};

struct CgalAnswer {
  bool done = false;
  std::string error;
  // Two values per vertex of the mesh, (0, 0) for those CGAL did not place.
  std::vector<double> uv;
  // The parameterize() call alone.
  double seconds = 0;
};

// The mesh's vertices in order and its faces; CGAL refuses a face that would
// make it non-manifold, and so do we.
inline SurfaceMesh surfaceMesh(const vmr::mesh::Mesh& mesh) {
  SurfaceMesh sm;
  sm.reserve(SurfaceMesh::size_type(mesh.vertexCount()), 0,
             SurfaceMesh::size_type(mesh.faceCount()));
  for (std::size_t v = 0; v < mesh.vertexCount(); ++v)
    sm.add_vertex({mesh.points[3 * v], mesh.points[3 * v + 1], mesh.points[3 * v + 2]});
  std::vector<Vertex> face;
  for (std::size_t f = 0; f < mesh.faceCount(); ++f) {
    face.clear();
    for (const vmr::mesh::Index* c = mesh.faceBegin(f); c != mesh.faceEnd(f); ++c)
      face.emplace_back(*c);
    if (sm.add_face(face) == SurfaceMesh::null_face())
      throw std::runtime_error("CGAL refuses face " + std::to_string(f));
  }
  return sm;
}

// CGAL walks its border halfedges with the faces on their right, from the
// source of the one it is given: the halfedge from border[0] to the vertex
// before it, so that CGAL's loop is ours from the same start, backwards.
// Empty when the mesh's border is not that loop.
inline Halfedge borderHalfedge(const SurfaceMesh& sm, const std::vector<vmr::mesh::Index>& border) {
  const std::size_t n = border.size();
  if (n < 3) return {};
  const auto [h, found] = CGAL::halfedge(Vertex(border[0]), Vertex(border[n - 1]), sm);
  if (!found || !sm.is_border(h)) return {};
  std::size_t k = 0;
  for (const Halfedge g : CGAL::halfedges_around_face(h, sm)) {
    if (k == n || sm.source(g) != Vertex(border[(n - k) % n])) return {};
    ++k;
  }
  return k == n ? h : Halfedge();
}

template <class Parameterizer>
CgalAnswer run(SurfaceMesh& sm, Halfedge bhd, Parameterizer parameterizer) {
  CgalAnswer answer;
  auto uvmap = sm.add_property_map<Vertex, Kernel::Point_2>("v:uv", {0, 0}).first;
  const auto start = std::chrono::steady_clock::now();
  const CGAL::Surface_mesh_parameterization::Error_code status =
      CGAL::Surface_mesh_parameterization::parameterize(sm, parameterizer, bhd, uvmap);
  answer.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  answer.done = status == CGAL::Surface_mesh_parameterization::OK;
  if (!answer.done) answer.error = CGAL::Surface_mesh_parameterization::get_error_message(status);
  answer.uv.resize(2 * sm.number_of_vertices());
  for (const Vertex v : sm.vertices()) {
    answer.uv[2 * std::size_t(v)] = uvmap[v].x();
    answer.uv[2 * std::size_t(v) + 1] = uvmap[v].y();
  }
  sm.remove_property_map(uvmap);
  return answer;
}

template <class Solver, class Border>
CgalAnswer runWeights(SurfaceMesh& sm, Halfedge bhd, vmr::mesh::Weights weights,
                      const Border& border) {
  namespace smp = CGAL::Surface_mesh_parameterization;
  if (weights == vmr::mesh::Weights::UNIFORM)
    return run(sm, bhd,
               smp::Barycentric_mapping_parameterizer_3<SurfaceMesh, Border, Solver>(border));
  return run(sm, bhd,
             smp::Mean_value_coordinates_parameterizer_3<SurfaceMesh, Border, Solver>(border));
}

template <class Solver, class Square>
CgalAnswer runSquare(SurfaceMesh& sm, Halfedge bhd, const CgalOptions& options) {
  const std::vector<vmr::mesh::Index>& c = options.corners;
  if (c.empty()) return runWeights<Solver>(sm, bhd, options.weights, Square());
  return runWeights<Solver>(sm, bhd, options.weights,
                            Square(Vertex(c[0]), Vertex(c[1]), Vertex(c[2]), Vertex(c[3])));
}

template <class Solver>
CgalAnswer runBorder(SurfaceMesh& sm, Halfedge bhd, const CgalOptions& options) {
  namespace smp = CGAL::Surface_mesh_parameterization;
  const bool length = options.spacing == vmr::Spacing::LENGTH;
  if (options.border == vmr::mesh::BorderShape::SQUARE)
    return length ? runSquare<Solver, smp::Square_border_arc_length_parameterizer_3<SurfaceMesh>>(
                        sm, bhd, options)
                  : runSquare<Solver, smp::Square_border_uniform_parameterizer_3<SurfaceMesh>>(
                        sm, bhd, options);
  return length ? runWeights<Solver>(sm, bhd, options.weights,
                                     smp::Circular_border_arc_length_parameterizer_3<SurfaceMesh>())
                : runWeights<Solver>(sm, bhd, options.weights,
                                     smp::Circular_border_uniform_parameterizer_3<SurfaceMesh>());
}

// CGAL's parameterisation of sm (one disk) with the border loop border, as
// our disk gives it (faces on its left).
inline CgalAnswer cgalParameterize(SurfaceMesh& sm, const std::vector<vmr::mesh::Index>& border,
                                   const CgalOptions& options) {
  const Halfedge bhd = borderHalfedge(sm, border);
  if (bhd == Halfedge()) return {false, "the border is not one of CGAL's border loops", {}, 0};
  using Matrix = CGAL::Eigen_sparse_matrix<double>::EigenType;
  if (options.solver == CgalSolver::LU)
    return runBorder<CGAL::Eigen_solver_traits<Eigen::SparseLU<Matrix>>>(sm, bhd, options);
  return runBorder<
      CGAL::Eigen_solver_traits<Eigen::BiCGSTAB<Matrix, Eigen::IncompleteLUT<double>>>>(sm, bhd,
                                                                                        options);
}

// Twice the signed area of triangle (a, b, c) of uv, in double.
inline double doubleArea(const std::vector<double>& uv, vmr::mesh::Index a, vmr::mesh::Index b,
                         vmr::mesh::Index c) {
  return (uv[2 * b] - uv[2 * a]) * (uv[2 * c + 1] - uv[2 * a + 1]) -
         (uv[2 * b + 1] - uv[2 * a + 1]) * (uv[2 * c] - uv[2 * a]);
}

// The faces of a parameterisation measured against its border's turn: a
// face turned the other way is flipped, one of area 0 collapsed; a border
// that runs clockwise where the mesh runs it counter-clockwise is a mirror.
struct FaceSigns {
  std::size_t flipped = 0;
  std::size_t zeroArea = 0;
  bool mirrored = false;
};

inline FaceSigns faceSigns(const vmr::mesh::Mesh& mesh, const std::vector<double>& uv,
                           const std::vector<vmr::mesh::Index>& border) {
  FaceSigns signs;
  double turn = 0;
  for (std::size_t k = 0; k < border.size(); ++k) {
    const vmr::mesh::Index a = border[k], b = border[(k + 1) % border.size()];
    turn += uv[2 * a] * uv[2 * b + 1] - uv[2 * b] * uv[2 * a + 1];
  }
  signs.mirrored = turn < 0;
  for (std::size_t f = 0; f < mesh.faceCount(); ++f) {
    const vmr::mesh::Index* c = mesh.faceBegin(f);
    for (std::size_t k = 1; k + 1 < mesh.faceSize(f); ++k) {
      const double area = doubleArea(uv, c[0], c[k], c[k + 1]);
      if (area == 0) {
        ++signs.zeroArea;
        break;
      }
      if ((area < 0) != signs.mirrored) {
        ++signs.flipped;
        break;
      }
    }
  }
  return signs;
}

// How far apart two parameterisations of the same vertices are: the largest
// distance of a vertex of ours from its place in theirs once theirs is
// brought onto ours by the similarity (mirrored or not, whichever fits
// better) that fits by least squares, over the longer side of our box.
struct Agreement {
  double distance = 0;
  bool mirrored = false;
};

inline Agreement agreement(const std::vector<double>& ours, const std::vector<double>& theirs,
                           const std::vector<vmr::mesh::Index>& vertices) {
  using C = std::complex<double>;
  const auto at = [](const std::vector<double>& uv, vmr::mesh::Index v) {
    return C(uv[2 * v], uv[2 * v + 1]);
  };
  C ourCentre, theirCentre;
  double lo[2] = {INFINITY, INFINITY}, hi[2] = {-INFINITY, -INFINITY};
  for (const vmr::mesh::Index v : vertices) {
    ourCentre += at(ours, v);
    theirCentre += at(theirs, v);
    for (int d = 0; d < 2; ++d) {
      lo[d] = std::min(lo[d], ours[2 * v + d]);
      hi[d] = std::max(hi[d], ours[2 * v + d]);
    }
  }
  ourCentre /= double(vertices.size());
  theirCentre /= double(vertices.size());
  const double extent = std::max(hi[0] - lo[0], hi[1] - lo[1]);
  // ours - ourCentre = scale * (theirs - theirCentre), or its conjugate.
  const auto largestDistance = [&](bool mirror) {
    C dot;
    double norm = 0;
    for (const vmr::mesh::Index v : vertices) {
      C t = at(theirs, v) - theirCentre;
      if (mirror) t = std::conj(t);
      dot += (at(ours, v) - ourCentre) * std::conj(t);
      norm += std::norm(t);
    }
    const C scale = dot / norm;
    double largest = 0;
    for (const vmr::mesh::Index v : vertices) {
      C t = at(theirs, v) - theirCentre;
      if (mirror) t = std::conj(t);
      largest = std::max(largest, std::abs(ourCentre + scale * t - at(ours, v)));
    }
    return largest / extent;
  };
  const double straight = largestDistance(false), mirrored = largestDistance(true);
  return {std::min(straight, mirrored), mirrored < straight};
}

} // namespace cgalref

#endif
