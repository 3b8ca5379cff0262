// Our parameterisation against CGAL's (Surface_mesh_parameterization, solved
// by sparse LU) on the same disk and the same border loop: the answers agree
// to rounding, and ours turns no face over or flat where CGAL's does not.
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cgal_parameterization.h"
#include "mesh_shapes.h"
#include <velmor/mesh/MeshDisks.h>
#include <velmor/mesh/Parameterization.h>

namespace {

using vmr::mesh::BorderShape;
using vmr::mesh::Weights;

struct MeshSink {
  vmr::mesh::Mesh mesh;
  void size(const meshgen::MeshSize& s) {
    mesh.points.reserve(3 * s.vertices);
    mesh.corners.reserve(3 * s.faces);
  }
  void vertex(double x, double y, double z) { mesh.points.insert(mesh.points.end(), {x, y, z}); }
  void face(vmr::mesh::Index a, vmr::mesh::Index b, vmr::mesh::Index c) { mesh.addFace({a, b, c}); }
};

// About 2,600 vertices; the disk's border has 226, which no four divide, so
// the square's corners fall between quarters.
const vmr::mesh::Mesh& generated(meshgen::Shape shape) {
  static const auto make = [](meshgen::Shape s) {
    MeshSink sink;
    meshgen::generate(s, 5000, 7, sink);
    return sink.mesh;
  };
  static const vmr::mesh::Mesh disk = make(meshgen::Shape::DISK);
  static const vmr::mesh::Mesh sphere = make(meshgen::Shape::SPHERE);
  return shape == meshgen::Shape::DISK ? disk : sphere;
}

struct Case {
  std::string name;
  meshgen::Shape shape;
  Weights weights;
  BorderShape border;
  vmr::Spacing spacing;
  // Square corners chosen rather than spread along the border.
  bool corners = false;
  // At this size "auto" factorises; the iterations must agree as closely.
  vmr::ExactSolver solver = vmr::ExactSolver::AUTO;
};

void PrintTo(const Case& c, std::ostream* out) {
  *out << c.name;
}

// Four border vertices of the disk, counter-clockwise, the first at the
// border's start, the sides of unequal lengths.
std::vector<vmr::mesh::Index> someCorners(const vmr::mesh::Mesh& mesh) {
  const std::vector<vmr::mesh::Index> border =
      vmr::mesh::meshDisks(mesh, vmr::mesh::Cut::NONE).disks.front().border;
  const std::size_t n = border.size();
  return {border[0], border[n / 5], border[n / 2], border[3 * n / 4]};
}

class CgalAgreement : public testing::TestWithParam<Case> {};

TEST_P(CgalAgreement, SameAnswerToRoundingAndNoFaceTurnedWhereCgalTurnsNone) {
  const Case& c = GetParam();
  vmr::mesh::ParameterizationOptions options;
  options.weights = c.weights;
  options.border = c.border;
  options.spacing = c.spacing;
  options.cut = vmr::mesh::Cut::AUTO;
  options.solver = c.solver;
  if (c.corners) options.corners = someCorners(generated(c.shape));
  const vmr::mesh::Parameterization ours = vmr::mesh::parameterize(generated(c.shape), options);
  ASSERT_TRUE(ours.done) << ours.error;
  ASSERT_EQ(ours.disks.disks.size(), 1u);
  const vmr::mesh::Disk& disk = ours.disks.disks.front();
  EXPECT_EQ(ours.method, c.solver == vmr::ExactSolver::ITERATIVE ? vmr::Method::ITERATIVE
                                                                 : vmr::Method::FACTORISATION);

  cgalref::SurfaceMesh sm = cgalref::surfaceMesh(ours.disks.mesh);
  const cgalref::CgalAnswer theirs = cgalref::cgalParameterize(
      sm, disk.border, {c.border, c.spacing, c.weights, cgalref::CgalSolver::LU, options.corners});
  ASSERT_TRUE(theirs.done) << theirs.error;

  EXPECT_LT(cgalref::agreement(ours.uv, theirs.uv, disk.vertices).distance, 1e-12);
  const cgalref::FaceSigns ourFaces = cgalref::faceSigns(ours.disks.mesh, ours.uv, disk.border);
  const cgalref::FaceSigns theirFaces = cgalref::faceSigns(ours.disks.mesh, theirs.uv, disk.border);
  EXPECT_FALSE(ourFaces.mirrored);
  if (theirFaces.flipped == 0) {
    EXPECT_EQ(ourFaces.flipped, 0u);
  }
  if (theirFaces.zeroArea == 0) {
    EXPECT_EQ(ourFaces.zeroArea, 0u);
  }
}

std::vector<Case> cases() {
  std::vector<Case> all;
  for (const Weights w : {Weights::UNIFORM, Weights::MEAN_VALUE})
    for (const BorderShape b : {BorderShape::CIRCLE, BorderShape::SQUARE})
      for (const vmr::Spacing s : {vmr::Spacing::LENGTH, vmr::Spacing::EVEN})
        all.push_back({std::string("disk_") + (w == Weights::UNIFORM ? "uniform" : "meanvalue") +
                           (b == BorderShape::CIRCLE ? "_circle" : "_square") +
                           (s == vmr::Spacing::LENGTH ? "_length" : "_even"),
                       meshgen::Shape::DISK, w, b, s});
  for (const vmr::Spacing s : {vmr::Spacing::LENGTH, vmr::Spacing::EVEN})
    all.push_back({std::string("disk_meanvalue_square_corners_") +
                       (s == vmr::Spacing::LENGTH ? "length" : "even"),
                   meshgen::Shape::DISK, Weights::MEAN_VALUE, BorderShape::SQUARE, s, true});
  // A closed surface, cut open: CGAL solves the cut mesh with our seam as
  // its border.
  all.push_back({"cut_sphere_meanvalue_circle_length", meshgen::Shape::SPHERE, Weights::MEAN_VALUE,
                 BorderShape::CIRCLE, vmr::Spacing::LENGTH});
  all.push_back({"disk_uniform_circle_length_iterated", meshgen::Shape::DISK, Weights::UNIFORM,
                 BorderShape::CIRCLE, vmr::Spacing::LENGTH, false, vmr::ExactSolver::ITERATIVE});
  all.push_back({"disk_meanvalue_square_corners_length_iterated", meshgen::Shape::DISK,
                 Weights::MEAN_VALUE, BorderShape::SQUARE, vmr::Spacing::LENGTH, true,
                 vmr::ExactSolver::ITERATIVE});
  all.push_back({"cut_sphere_meanvalue_circle_length_iterated", meshgen::Shape::SPHERE,
                 Weights::MEAN_VALUE, BorderShape::CIRCLE, vmr::Spacing::LENGTH, false,
                 vmr::ExactSolver::ITERATIVE});
  return all;
}

INSTANTIATE_TEST_SUITE_P(Meshes, CgalAgreement, testing::ValuesIn(cases()),
                         [](const auto& info) { return info.param.name; });

} // namespace
