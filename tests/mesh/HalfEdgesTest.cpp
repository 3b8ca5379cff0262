// The half-edges of a mesh: twins across every inner edge, and the turn
// around a vertex passing each of its faces once.
#include <cstddef>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MeshSamples.h"
#include "mesh/halfedges.h"

namespace {

using vmr::mesh::HalfEdges;
using vmr::mesh::Index;
using vmr::mesh::Mesh;
using vmr::mesh::NO_INDEX;

struct Sample {
  std::string name;
  Mesh mesh;
  // Half-edges with no twin: the grid of 3 by 3 cells has four sides of 3, so 12; the ring has
  // loops of 4 and 12, so 16.
  std::size_t boundaryHalfEdges;
};

class HalfEdgesOf : public testing::TestWithParam<Sample> {};

} // namespace

TEST_P(HalfEdgesOf, TwinsRunBackAndFansTurnOnce) {
  const Mesh& m = GetParam().mesh;
  const HalfEdges he(m);
  ASSERT_EQ(he.count(), m.corners.size());
  std::size_t boundary = 0;
  std::vector<std::size_t> facesAt(m.vertexCount(), 0);
  for (Index h = 0; h < he.count(); ++h) {
    EXPECT_EQ(he.prev(he.next(h)), h);
    EXPECT_EQ(he.face(he.next(h)), he.face(h));
    // A face leaves each of its vertices by one half-edge, so this counts the faces at a vertex,
    // the length its turn below must have.
    ++facesAt[he.from(h)];
    if (he.onBoundary(h)) {
      ++boundary;
      const Index g = he.nextOnBoundary(h);
      EXPECT_TRUE(he.onBoundary(g));
      EXPECT_EQ(he.from(g), he.to(h));
    } else {
      EXPECT_EQ(he.twin(he.twin(h)), h);
      EXPECT_EQ(he.from(he.twin(h)), he.to(h));
      EXPECT_EQ(he.to(he.twin(h)), he.from(h));
    }
  }
  EXPECT_EQ(boundary, GetParam().boundaryHalfEdges);
  for (Index v = 0; v < m.vertexCount(); ++v) {
    const Index first = he.leaving(v);
    ASSERT_NE(first, NO_INDEX);
    std::vector<Index> faces;
    Index h = first;
    do {
      EXPECT_EQ(he.from(h), v);
      faces.push_back(he.face(h));
      // NO_INDEX past the last face of an open fan, first again in a closed one. The bound on
      // faces.size() stops a turn that does neither one face too late, so the size check fails
      // instead of the loop running on.
      h = he.nextAround(h);
    } while (h != NO_INDEX && h != first && faces.size() <= facesAt[v]);
    EXPECT_EQ(faces.size(), facesAt[v]) << "vertex " << v;
    // An open fan is passed whole only from its end, so leaving() must give a border vertex its
    // boundary half-edge.
    EXPECT_EQ(h == NO_INDEX, he.onBoundary(first)) << "vertex " << v;
  }
}

INSTANTIATE_TEST_SUITE_P(
    HalfEdgesTest, HalfEdgesOf,
    testing::Values(Sample{"grid", samples::grid(3), 12}, Sample{"ring", samples::ring(4, 12), 16},
                    Sample{"pillow", samples::pillow(), 0},
                    Sample{"icosahedron", samples::icosahedron(), 0},
                    Sample{"torusWithAHole", samples::withoutLastFace(samples::torus(6, 4)), 3}),
    [](const auto& info) { return info.param.name; });

// A vertex in no face leaves by no half-edge.
TEST(HalfEdgesTest, UnreferencedVertexLeavesByNone) {
  // One cell uses vertices 0 to 3, so the added point is 4.
  Mesh m = samples::grid(1);
  samples::addPoint(m, 5, 5, 5);
  EXPECT_EQ(HalfEdges(m).leaving(4), NO_INDEX);
}
