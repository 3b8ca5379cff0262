/*
 * Checks findManifoldFault on small hand-built meshes: sound surfaces must give no fault, and
 * unsound ones a fault whose kind, vertices, faces and count all match. withFaces turns face lists
 * into a mesh, and octahedron is the closed surface from which two of the vertex faults are made,
 * by adding faces at its vertex 4. The unsound meshes are values of one parameterised test, so a
 * new case is one more Faulty entry.
 */
#include "mesh/ManifoldCheck.h"

#include <gtest/gtest.h>

using namespace vmr::mesh;

namespace {

Mesh withFaces(std::size_t vertices, std::initializer_list<std::initializer_list<Index>> faces) {
  Mesh mesh;
  // Every point lies at the origin, so the verdicts can rest only on the corner indices.
  mesh.points.assign(3 * vertices, 0.0);
  for (const std::initializer_list<Index> face : faces)
    mesh.addFace(face);
  return mesh;
}

// Vertex 4 at the top of a closed fan of four faces.
Mesh octahedron(std::size_t vertices = 6) {
  Mesh mesh = withFaces(
      vertices,
      {{0, 2, 4}, {2, 1, 4}, {1, 3, 4}, {3, 0, 4}, {2, 0, 5}, {1, 2, 5}, {3, 1, 5}, {0, 3, 5}});
  return mesh;
}

TEST(ManifoldCheck, AcceptsClosedAndOpenOrientedSurfaces) {
  EXPECT_FALSE(findManifoldFault(octahedron()));
  EXPECT_FALSE(findManifoldFault(
      withFaces(7, {{0, 1, 2}, {0, 2, 3}, {0, 3, 4}, {0, 4, 5}, {0, 5, 6}, {0, 6, 1}})));
  // Polygons, and a vertex in no face.
  EXPECT_FALSE(findManifoldFault(withFaces(7, {{0, 1, 4, 3}, {1, 2, 5, 4}})));
  EXPECT_FALSE(findManifoldFault(Mesh{}));
}

struct Faulty {
  std::string name;
  Mesh mesh;
  MeshFaultKind kind;
  // Unused places here and in faces must be 0, as the arrays are compared whole.
  std::array<Index, 2> vertices;
  std::array<Index, 3> faces;
  // The faces on the edge for an edge fault, which may be more than the three listed; 0 for the
  // other kinds.
  std::size_t count;
};

class ManifoldFaultTest : public ::testing::TestWithParam<Faulty> {};

TEST_P(ManifoldFaultTest, NamesTheElements) {
  const Faulty& c = GetParam();
  const std::optional<MeshFault> fault = findManifoldFault(c.mesh);
  ASSERT_TRUE(fault);
  EXPECT_EQ(fault->kind, c.kind);
  EXPECT_EQ(fault->vertices, c.vertices);
  EXPECT_EQ(fault->faces, c.faces);
  EXPECT_EQ(fault->count, c.count);
}

Mesh octahedronWithATriangleAtTheTop() {
  Mesh mesh = octahedron(8);
  // This face is number 8, after the octahedron's 0 to 7, and shares vertex 4 with them but no
  // edge.
  mesh.addFace({4, 6, 7});
  return mesh;
}

// In repeatedInPolygon, face 1 passes vertex 3 twice, at places that are not neighbours. In
// fourFacesOnAnEdge, faces 0 to 3 share the edge 0-1: the count is 4, but only the first three are
// named. In sameDirection both faces run from 1 to 2. A vertex of two fans is named with the first
// face of each, such as 0 and 8.
INSTANTIATE_TEST_SUITE_P(
    Cases, ManifoldFaultTest,
    ::testing::Values(Faulty{"repeatedInPolygon",
                             withFaces(6, {{0, 1, 2}, {2, 1, 3, 4, 5, 3}}),
                             MeshFaultKind::REPEATED_VERTEX,
                             {3, 0},
                             {1, 0, 0},
                             0},
                      Faulty{"fourFacesOnAnEdge",
                             withFaces(6, {{0, 1, 2}, {1, 0, 3}, {0, 1, 4}, {1, 0, 5}}),
                             MeshFaultKind::EDGE_IN_MANY_FACES,
                             {0, 1},
                             {0, 1, 2},
                             4},
                      Faulty{"sameDirection",
                             withFaces(4, {{0, 1, 2}, {3, 1, 2}}),
                             MeshFaultKind::EDGE_SAME_DIRECTION,
                             {1, 2},
                             {0, 1, 0},
                             2},
                      Faulty{"twoOpenFans",
                             withFaces(5, {{0, 2, 1}, {0, 3, 4}}),
                             MeshFaultKind::VERTEX_NOT_FAN,
                             {0, 0},
                             {0, 1, 0},
                             0},
                      // A closed fan and an open one at the same vertex: its border edges
                      // alone would pass it as one fan.
                      Faulty{"closedAndOpenFan",
                             octahedronWithATriangleAtTheTop(),
                             MeshFaultKind::VERTEX_NOT_FAN,
                             {4, 0},
                             {0, 8, 0},
                             0},
                      Faulty{"twoClosedFans",
                             // Two octahedra sharing their vertex 4.
                             [] {
                               Mesh mesh = octahedron(11);
                               // The first octahedron's faces again, with 0, 1, 2, 3, 5 renumbered
                               // 6, 7, 8, 9, 10 and 4 kept. Each edge still has two faces in
                               // opposite directions, so only the fans at vertex 4 show the fault.
                               for (const auto& face : {std::array<Index, 3>{6, 8, 4},
                                                        {8, 7, 4},
                                                        {7, 9, 4},
                                                        {9, 6, 4},
                                                        {8, 6, 10},
                                                        {7, 8, 10},
                                                        {9, 7, 10},
                                                        {6, 9, 10}})
                                 mesh.addFace({face[0], face[1], face[2]});
                               return mesh;
                             }(),
                             MeshFaultKind::VERTEX_NOT_FAN,
                             {4, 0},
                             {0, 8, 0},
                             0}),
    [](const ::testing::TestParamInfo<Faulty>& info) { return info.param.name; });

} // namespace
