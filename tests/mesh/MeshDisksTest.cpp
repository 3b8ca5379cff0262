// A mesh's components as disks: borders and holes walked with the faces,
// closed components cut open, and the surfaces that cannot be refused.
#include <algorithm>
#include <cstddef>
#include <numeric>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velmor/mesh/MeshDisks.h>

#include "MeshSamples.h"

namespace {

using testing::HasSubstr;
using vmr::mesh::Cut;
using vmr::mesh::Disk;
using vmr::mesh::Index;
using vmr::mesh::Mesh;
using vmr::mesh::MeshDisks;
using vmr::mesh::meshDisks;

using DirectedEdges = std::set<std::pair<Index, Index>>;

DirectedEdges directedEdges(const Mesh& m) {
  DirectedEdges edges;
  for (std::size_t f = 0; f < m.faceCount(); ++f)
    for (std::size_t k = 0; k < m.faceSize(f); ++k)
      edges.emplace(m.faceBegin(f)[k], m.faceBegin(f)[(k + 1) % m.faceSize(f)]);
  return edges;
}

// Twice the signed area of a loop's projection on the xy-plane.
double doubleArea(const Mesh& m, const std::vector<Index>& loop) {
  double area = 0;
  for (std::size_t k = 0; k < loop.size(); ++k) {
    const Index a = loop[k], b = loop[(k + 1) % loop.size()];
    area += m.points[3 * a] * m.points[3 * b + 1] - m.points[3 * b] * m.points[3 * a + 1];
  }
  return area;
}

// The loops are the mesh's boundary, every boundary edge once, in its
// face's direction, each loop passing a vertex once and starting at its
// lowest; the disks' vertices cover the referenced vertices.
void expectLoopsAreTheBoundary(const MeshDisks& d) {
  const DirectedEdges edges = directedEdges(d.mesh);
  std::size_t boundaryEdges = 0;
  for (const auto& [a, b] : edges)
    boundaryEdges += !edges.contains({b, a});
  std::size_t walked = 0, vertices = d.unreferenced.size();
  for (const Disk& disk : d.disks) {
    std::vector<std::vector<Index>> loops = disk.holes;
    loops.push_back(disk.border);
    for (const std::vector<Index>& loop : loops) {
      EXPECT_EQ(loop.front(), *std::min_element(loop.begin(), loop.end()));
      EXPECT_EQ(std::set<Index>(loop.begin(), loop.end()).size(), loop.size());
      for (std::size_t k = 0; k < loop.size(); ++k) {
        const Index a = loop[k], b = loop[(k + 1) % loop.size()];
        EXPECT_TRUE(edges.contains({a, b}) && !edges.contains({b, a})) << a << " -> " << b;
        EXPECT_TRUE(std::binary_search(disk.vertices.begin(), disk.vertices.end(), a));
      }
      walked += loop.size();
    }
    EXPECT_TRUE(std::is_sorted(disk.vertices.begin(), disk.vertices.end()));
    vertices += disk.vertices.size();
  }
  EXPECT_EQ(walked, boundaryEdges);
  EXPECT_EQ(vertices, d.mesh.vertexCount());
}

} // namespace

// The border keeps the faces' own direction: counter-clockwise for faces
// counter-clockwise in the plane, clockwise when they are, never turned.
TEST(MeshDisksTest, BorderRunsAsTheFacesDo) {
  struct Case {
    Mesh mesh;
    std::vector<Index> border;
    double doubleArea;
  };
  Mesh triangle, turned;
  for (Mesh* m : {&triangle, &turned})
    m->points = {0, 0, 0, 1, 0, 0, 0, 1, 0};
  triangle.addFace({0, 1, 2});
  turned.addFace({0, 2, 1});
  const std::vector<Case> cases = {
      {samples::grid(3), {0, 1, 2, 3, 7, 11, 15, 14, 13, 12, 8, 4}, 18},
      {samples::grid(3, true), {0, 4, 8, 12, 13, 14, 15, 11, 7, 3, 2, 1}, -18},
      {triangle, {0, 1, 2}, 1},
      {turned, {0, 2, 1}, -1}};
  for (const Case& c : cases) {
    const MeshDisks d = meshDisks(c.mesh, Cut::NONE);
    ASSERT_EQ(d.error, "");
    ASSERT_EQ(d.disks.size(), 1u);
    EXPECT_EQ(d.disks[0].border, c.border);
    EXPECT_TRUE(d.disks[0].holes.empty());
    EXPECT_DOUBLE_EQ(doubleArea(d.mesh, d.disks[0].border), c.doubleArea);
    EXPECT_FALSE(d.disks[0].cut);
    EXPECT_EQ(d.seamEdges, 0u);
    EXPECT_EQ(d.mesh.corners, c.mesh.corners);
    expectLoopsAreTheBoundary(d);
  }
}

// The border is the longest loop in 3-D, not the one of most vertices; the
// holes run the other way round in the plane, the faces still on the left.
TEST(MeshDisksTest, LongestLoopIsTheBorderTheOthersHoles) {
  for (const auto& [outer, inner] : {std::pair<Index, Index>{8, 8}, {4, 12}}) {
    const MeshDisks d = meshDisks(samples::ring(outer, inner), Cut::NONE);
    ASSERT_EQ(d.error, "");
    ASSERT_EQ(d.disks.size(), 1u);
    std::vector<Index> border(outer);
    std::iota(border.begin(), border.end(), Index(0));
    EXPECT_EQ(d.disks[0].border, border);
    ASSERT_EQ(d.disks[0].holes.size(), 1u);
    EXPECT_EQ(d.disks[0].holes[0].size(), inner);
    EXPECT_GT(doubleArea(d.mesh, d.disks[0].border), 0);
    EXPECT_LT(doubleArea(d.mesh, d.disks[0].holes[0]), 0);
    expectLoopsAreTheBoundary(d);
  }
}

// Each component is a disk of its own, the one of most vertices first;
// vertices in no face are listed apart and belong to no disk.
TEST(MeshDisksTest, ComponentsLargestFirstAndUnreferencedVertices) {
  Mesh m;
  samples::addPoint(m, 5, 5, 5);
  m.points.insert(m.points.end(), {0, 0, 0, 1, 0, 0, 0, 1, 0});
  m.addFace({1, 2, 3});
  m = samples::joined(m, samples::grid(2));
  samples::addPoint(m, 7, 7, 7);
  const MeshDisks d = meshDisks(m, Cut::NONE);
  ASSERT_EQ(d.error, "");
  ASSERT_EQ(d.disks.size(), 2u);
  std::vector<Index> gridVertices(9);
  std::iota(gridVertices.begin(), gridVertices.end(), Index(4));
  EXPECT_EQ(d.disks[0].vertices, gridVertices);
  EXPECT_EQ(d.disks[0].border, (std::vector<Index>{4, 5, 6, 9, 12, 11, 10, 7}));
  EXPECT_EQ(d.disks[1].vertices, (std::vector<Index>{1, 2, 3}));
  EXPECT_EQ(d.disks[1].border, (std::vector<Index>{1, 2, 3}));
  EXPECT_EQ(d.unreferenced, (std::vector<Index>{0, 13}));
  EXPECT_EQ(d.original, std::vector<Index>({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
  expectLoopsAreTheBoundary(d);
}

namespace {

struct ClosedCase {
  std::string name;
  Mesh mesh;
  // Whether some vertex lies two edges away from the lowest one, so that
  // the seam's tips need no edge between them.
  bool tipsApart;
};

class ClosedSurface : public testing::TestWithParam<ClosedCase> {};

} // namespace

// Cut::AUTO opens a closed surface of genus 0 along a seam of two edges:
// its middle vertex copied, the faces on one side moved onto the copy, so
// the border is the slit's four vertices and the cut mesh is a disk.
TEST_P(ClosedSurface, CutOpenIntoADisk) {
  const Mesh& input = GetParam().mesh;
  const Index n = Index(input.vertexCount());
  const MeshDisks d = meshDisks(input, Cut::AUTO);
  ASSERT_EQ(d.error, "");
  ASSERT_EQ(d.disks.size(), 1u);
  const Disk& disk = d.disks[0];
  EXPECT_TRUE(disk.cut);
  EXPECT_EQ(d.seamEdges, 2u);
  ASSERT_EQ(d.mesh.vertexCount(), n + 1);
  ASSERT_EQ(d.original.size(), n + 1);
  const Index middle = d.original[n];
  EXPECT_TRUE(std::equal(d.mesh.points.begin() + 3 * n, d.mesh.points.end(),
                         input.points.begin() + 3 * middle));
  // Border: tip, middle, tip, the middle's copy.
  ASSERT_EQ(disk.border.size(), 4u);
  EXPECT_EQ(disk.border[0], 0u);
  EXPECT_EQ(d.original[disk.border[1]], middle);
  EXPECT_EQ(d.original[disk.border[3]], middle);
  EXPECT_NE(disk.border[1], disk.border[3]);
  EXPECT_TRUE(disk.holes.empty());
  const DirectedEdges inputEdges = directedEdges(input);
  EXPECT_EQ(inputEdges.contains({disk.border[0], disk.border[2]}), !GetParam().tipsApart);
  // The faces are the input's, corner for corner, some on the copy.
  EXPECT_EQ(d.mesh.faceStart, input.faceStart);
  std::vector<Index> read(d.mesh.corners.size());
  std::transform(d.mesh.corners.begin(), d.mesh.corners.end(), read.begin(),
                 [&](Index c) { return d.original[c]; });
  EXPECT_EQ(read, input.corners);
  EXPECT_NE(d.mesh.corners, input.corners);
  expectLoopsAreTheBoundary(d);

  const MeshDisks again = meshDisks(d.mesh, Cut::NONE);
  ASSERT_EQ(again.error, "");
  ASSERT_EQ(again.disks.size(), 1u);
  EXPECT_EQ(again.disks[0].border, disk.border);
  EXPECT_TRUE(again.disks[0].holes.empty());
  EXPECT_FALSE(again.disks[0].cut);
}

TEST_P(ClosedSurface, RefusedWithoutACut) {
  const MeshDisks d = meshDisks(GetParam().mesh, Cut::NONE);
  EXPECT_EQ(d.error, "component of " + std::to_string(GetParam().mesh.vertexCount()) +
                         " vertices at vertex 0 is closed, so it has no border");
  EXPECT_TRUE(d.closed);
}

INSTANTIATE_TEST_SUITE_P(MeshDisksTest, ClosedSurface,
                         testing::Values(ClosedCase{"pillow", samples::pillow(), false},
                                         ClosedCase{"tetrahedron", samples::tetrahedron(), false},
                                         ClosedCase{"octahedron", samples::octahedron(), true},
                                         ClosedCase{"icosahedron", samples::icosahedron(), true}),
                         [](const auto& info) { return info.param.name; });

// Each closed component gets its own seam, the copies numbered in the
// order of the components' lowest vertices.
TEST(MeshDisksTest, EveryClosedComponentCut) {
  const Mesh m = samples::joined(samples::joined(samples::octahedron(), samples::grid(1)),
                                 samples::icosahedron());
  const MeshDisks d = meshDisks(m, Cut::AUTO);
  ASSERT_EQ(d.error, "");
  ASSERT_EQ(d.disks.size(), 3u);
  EXPECT_EQ(d.seamEdges, 4u);
  ASSERT_EQ(d.mesh.vertexCount(), 24u);
  EXPECT_LT(d.original[22], 6u);
  EXPECT_GE(d.original[23], 10u);
  EXPECT_EQ(d.disks[0].vertices.size(), 13u);
  EXPECT_EQ(d.disks[0].vertices.back(), 23u);
  EXPECT_EQ(d.disks[1].vertices.back(), 22u);
  EXPECT_FALSE(d.disks[2].cut);
  for (const Disk& disk : d.disks)
    EXPECT_EQ(disk.border.size(), 4u);
  expectLoopsAreTheBoundary(d);
}

// A genus above 0 is refused whether or not cutting is allowed, and before
// a closed component that a cut would open.
TEST(MeshDisksTest, GenusAboveZeroRefused) {
  const std::string rest = "; only a disk or a closed surface of genus 0 can be parameterised";
  const Mesh torus = samples::torus(6, 4);
  struct Case {
    Mesh mesh;
    Cut cut;
    std::string error;
  };
  const std::vector<Case> cases = {
      {torus, Cut::NONE, "component of 24 vertices at vertex 0 has genus 1" + rest},
      {torus, Cut::AUTO, "component of 24 vertices at vertex 0 has genus 1" + rest},
      {samples::withoutLastFace(torus), Cut::AUTO,
       "component of 24 vertices at vertex 0 has genus 1" + rest},
      {samples::joined(samples::icosahedron(), samples::torus(4, 3)), Cut::NONE,
       "component of 12 vertices at vertex 12 has genus 1" + rest},
      {samples::joined(samples::grid(6), torus), Cut::NONE,
       "component of 24 vertices at vertex 49 has genus 1" + rest}};
  for (const Case& c : cases) {
    const MeshDisks d = meshDisks(c.mesh, c.cut);
    EXPECT_EQ(d.error, c.error);
  }
}
