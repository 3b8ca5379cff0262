// The parameterisation's front door on flat and curved disks of a
// triangular lattice: linear reproduction of the weights, the borders'
// shapes, orientation, holes, components and the smallest border.
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <velmor/mesh/Parameterization.h>

namespace {

using vmr::mesh::BorderShape;
using vmr::mesh::Index;
using vmr::mesh::Mesh;
using vmr::mesh::Weights;

// A hexagon of the triangular lattice, `rings` edges from its centre to
// each side, centred at (cx, 0); inner vertices moved at random by up to
// jitter (below a fifth of an edge the triangles keep their turn). Without
// the triangles around the centre when holed. Height z(x, y).
template <typename Z>
Mesh hexagon(int rings, double jitter, bool holed, double cx, Z z, unsigned int seed = 1) {
  Mesh m;
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> shift(-jitter, jitter);
  std::vector<std::vector<Index>> id(2 * rings + 1, std::vector<Index>(2 * rings + 1, ~Index(0)));
  auto inside = [&](int q, int r) {
    return std::abs(q) <= rings && std::abs(r) <= rings && std::abs(q + r) <= rings;
  };
  for (int q = -rings; q <= rings; ++q)
    for (int r = -rings; r <= rings; ++r) {
      if (!inside(q, r)) continue;
      const bool border = std::abs(q) == rings || std::abs(r) == rings || std::abs(q + r) == rings;
      const double x = q + r / 2.0 + (border ? 0 : shift(rng)),
                   y = r * std::sqrt(3) / 2 + (border ? 0 : shift(rng));
      id[q + rings][r + rings] = Index(m.vertexCount());
      m.points.insert(m.points.end(), {x + cx, y, z(x, y)});
    }
  auto at = [&](int q, int r) { return id[q + rings][r + rings]; };
  auto add = [&](std::initializer_list<std::pair<int, int>> corners) {
    for (const auto& [q, r] : corners)
      if (!inside(q, r) || (holed && q == 0 && r == 0)) return;
    std::vector<Index> face;
    for (const auto& [q, r] : corners)
      face.push_back(at(q, r));
    m.corners.insert(m.corners.end(), face.begin(), face.end());
    m.faceStart.push_back(Index(m.corners.size()));
  };
  for (int q = -rings; q < rings; ++q)
    for (int r = -rings; r < rings; ++r) {
      add({{q, r}, {q + 1, r}, {q, r + 1}});
      add({{q + 1, r}, {q + 1, r + 1}, {q, r + 1}});
    }
  return m;
}

double flat(double, double) {
  return 0;
}

double bump(double x, double y) {
  return 3 * std::exp(-(x * x + y * y) / 8);
}

// Twice the signed area of face f in uv.
double twiceArea(const Mesh& m, const std::vector<double>& uv, std::size_t f) {
  const Index* c = m.faceBegin(f);
  const double* a = &uv[2 * c[0]];
  const double* b = &uv[2 * c[1]];
  const double* d = &uv[2 * c[2]];
  return (b[0] - a[0]) * (d[1] - a[1]) - (b[1] - a[1]) * (d[0] - a[0]);
}

void expectEveryFaceTurnsLeft(const vmr::mesh::Parameterization& p) {
  EXPECT_EQ(p.report.flippedFaces, 0u);
  EXPECT_EQ(p.report.zeroAreaFaces, 0u);
  for (std::size_t f = 0; f < p.disks.mesh.faceCount(); ++f)
    EXPECT_GT(twiceArea(p.disks.mesh, p.uv, f), 0) << "face " << f;
}

// The options that fix the vertices of m's border loops at their own xy.
vmr::mesh::ParameterizationOptions ownBorder(const Mesh& m, Weights weights) {
  vmr::mesh::ParameterizationOptions o;
  o.border = BorderShape::GIVEN;
  o.weights = weights;
  const vmr::mesh::MeshDisks disks = vmr::mesh::meshDisks(m, vmr::mesh::Cut::NONE);
  o.fixed.assign(m.vertexCount(), false);
  for (const Index v : disks.disks.at(0).border)
    o.fixed[v] = true;
  for (std::size_t v = 0; v < m.vertexCount(); ++v)
    o.given.insert(o.given.end(), {m.points[3 * v], m.points[3 * v + 1]});
  return o;
}

struct ReproductionCase {
  const char* name;
  Weights weights;
  bool holed;
  vmr::Method method;
};

void PrintTo(const ReproductionCase& c, std::ostream* os) {
  *os << c.name;
}

class ParameterizationReproduces : public testing::TestWithParam<ReproductionCase> {};

} // namespace

// Mean-value and cotangent weights reproduce linear functions on a flat
// mesh: with its border at its own xy, every vertex comes back where it
// is, a hole's included, whose cone is flat too.
TEST_P(ParameterizationReproduces, AFlatMeshWithItsOwnBorderComesBackAsItIs) {
  const ReproductionCase& c = GetParam();
  const Mesh m = hexagon(8, 0.12, c.holed, 0, flat);
  const vmr::mesh::Parameterization p = vmr::mesh::parameterize(m, ownBorder(m, c.weights));
  ASSERT_TRUE(p.done) << p.error;
  EXPECT_EQ(p.method, c.method);
  ASSERT_EQ(p.uv.size(), 2 * m.vertexCount());
  const Index centre = Index(m.vertexCount() / 2);
  for (std::size_t v = 0; v < m.vertexCount(); ++v) {
    if (c.holed && v == centre) continue;
    EXPECT_NEAR(p.uv[2 * v], m.points[3 * v], 1e-13) << "vertex " << v;
    EXPECT_NEAR(p.uv[2 * v + 1], m.points[3 * v + 1], 1e-13) << "vertex " << v;
  }
  EXPECT_EQ(p.report.flippedFaces, 0u);
}

INSTANTIATE_TEST_SUITE_P(Weights, ParameterizationReproduces,
                         testing::Values(ReproductionCase{"MeanValue", Weights::MEAN_VALUE, false,
                                                          vmr::Method::FACTORISATION},
                                         ReproductionCase{"Cotangent", Weights::COTANGENT, false,
                                                          vmr::Method::FACTORISATION},
                                         ReproductionCase{"MeanValueAroundAHole",
                                                          Weights::MEAN_VALUE, true,
                                                          vmr::Method::FACTORISATION}),
                         [](const auto& info) { return std::string(info.param.name); });

// On a curved disk with a convex border, uniform and mean-value weights
// leave no face turned over or collapsed, hole or not, circle or square.
TEST(Parameterization, CurvedDisksHaveNoFlips) {
  for (const bool holed : {false, true})
    for (const Weights w : {Weights::UNIFORM, Weights::MEAN_VALUE})
      for (const BorderShape shape : {BorderShape::CIRCLE, BorderShape::SQUARE}) {
        SCOPED_TRACE(std::to_string(holed) + " " + std::to_string(int(w)) + " " +
                     std::to_string(int(shape)));
        vmr::mesh::ParameterizationOptions o;
        o.weights = w;
        o.border = shape;
        const vmr::mesh::Parameterization p =
            vmr::mesh::parameterize(hexagon(10, 0.15, holed, 0, bump), o);
        ASSERT_TRUE(p.done) << p.error;
        expectEveryFaceTurnsLeft(p);
        EXPECT_TRUE(p.report.borderConvex);
      }
}

// The circle border: unit radius, counter-clockwise from (1, 0), evenly
// or by length; on a flat hexagon of equal edges the two agree.
TEST(Parameterization, CircleBorderIsTheUnitCircleCounterClockwise) {
  const Mesh m = hexagon(5, 0, false, 0, flat);
  for (const vmr::Spacing spacing : {vmr::Spacing::EVEN, vmr::Spacing::LENGTH}) {
    vmr::mesh::ParameterizationOptions o;
    o.spacing = spacing;
    const vmr::mesh::Parameterization p = vmr::mesh::parameterize(m, o);
    ASSERT_TRUE(p.done) << p.error;
    const std::vector<Index>& border = p.disks.disks.at(0).border;
    for (std::size_t k = 0; k < border.size(); ++k) {
      const double angle = 2 * std::numbers::pi * double(k) / double(border.size());
      EXPECT_NEAR(p.uv[2 * border[k]], std::cos(angle), 1e-15);
      EXPECT_NEAR(p.uv[2 * border[k] + 1], std::sin(angle), 1e-15);
    }
  }
}

// The square border: its corners at the given vertices, counter-clockwise
// from (0, 0), or spread at the loop's quarters; every border vertex on
// the square's sides, in order.
TEST(Parameterization, SquareBorderCornersGivenOrSpread) {
  const Mesh m = hexagon(4, 0, false, 0, flat);
  const std::vector<Index> border =
      vmr::mesh::meshDisks(m, vmr::mesh::Cut::NONE).disks.at(0).border;
  const std::size_t n = border.size();
  for (const bool given : {true, false}) {
    vmr::mesh::ParameterizationOptions o;
    o.border = BorderShape::SQUARE;
    if (given) o.corners = {border[2], border[5], border[9], border[15]};
    const vmr::mesh::Parameterization p = vmr::mesh::parameterize(m, o);
    ASSERT_TRUE(p.done) << p.error;
    const double corners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    if (given)
      for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(p.uv[2 * o.corners[c]], corners[c][0]);
        EXPECT_EQ(p.uv[2 * o.corners[c] + 1], corners[c][1]);
      }
    double perimeter = 0;
    for (std::size_t k = 0; k < n; ++k) {
      const double u = p.uv[2 * border[k]], v = p.uv[2 * border[k] + 1];
      EXPECT_TRUE(u == 0 || u == 1 || v == 0 || v == 1) << u << " " << v;
      perimeter +=
          std::hypot(p.uv[2 * border[(k + 1) % n]] - u, p.uv[2 * border[(k + 1) % n] + 1] - v);
    }
    EXPECT_NEAR(perimeter, 4, 1e-12) << "once around, in order";
    expectEveryFaceTurnsLeft(p);
  }
}

// Corners that are not on the border, or out of order, are refused.
TEST(Parameterization, SquareCornersOffTheBorderOrOutOfOrderAreRefused) {
  const Mesh m = hexagon(4, 0, false, 0, flat);
  const std::vector<Index> border =
      vmr::mesh::meshDisks(m, vmr::mesh::Cut::NONE).disks.at(0).border;
  vmr::mesh::ParameterizationOptions o;
  o.border = BorderShape::SQUARE;
  o.corners = {border[2], border[9], border[5], border[15]};
  EXPECT_EQ(vmr::mesh::parameterize(m, o).error,
            "the square's corners do not follow the border counter-clockwise");
  o.corners = {border[2], border[5], border[9], Index(m.vertexCount() / 2)};
  EXPECT_EQ(vmr::mesh::parameterize(m, o).error,
            "the square's corners are not all on one component's border");
}

// A mesh and its mirror image (x turned, faces kept) both come out with
// every face turning as its corners do: neither is drawn mirrored.
TEST(Parameterization, OrientationIsKept) {
  Mesh m = hexagon(6, 0.1, false, 0, bump);
  for (const bool mirrored : {false, true}) {
    if (mirrored)
      for (std::size_t v = 0; v < m.vertexCount(); ++v)
        m.points[3 * v] = -m.points[3 * v];
    const vmr::mesh::Parameterization p = vmr::mesh::parameterize(m);
    ASSERT_TRUE(p.done) << p.error;
    expectEveryFaceTurnsLeft(p);
  }
}

// Two components: each on its own circle, the larger at the origin, the
// other a tenth of a width to its right.
TEST(Parameterization, TwoComponentsSideBySide) {
  Mesh m = hexagon(3, 0.1, false, 0, bump);
  const Mesh small = hexagon(2, 0.1, false, 20, bump);
  const Index offset = Index(m.vertexCount());
  m.points.insert(m.points.end(), small.points.begin(), small.points.end());
  for (std::size_t f = 0; f < small.faceCount(); ++f) {
    for (const Index* c = small.faceBegin(f); c != small.faceEnd(f); ++c)
      m.corners.push_back(*c + offset);
    m.faceStart.push_back(Index(m.corners.size()));
  }
  const vmr::mesh::Parameterization p = vmr::mesh::parameterize(m);
  ASSERT_TRUE(p.done) << p.error;
  ASSERT_EQ(p.disks.disks.size(), 2u);
  const double centres[2] = {0, 2.2};
  for (std::size_t d = 0; d < 2; ++d)
    for (const Index v : p.disks.disks[d].border)
      EXPECT_NEAR(std::hypot(p.uv[2 * v] - centres[d], p.uv[2 * v + 1]), 1, 1e-15);
  EXPECT_LT(p.disks.disks[0].border[0], offset) << "the larger first";
  expectEveryFaceTurnsLeft(p);
}

// A triangle cut into three around an inner vertex: the smallest border,
// on a circle and on a square, which cannot have four corners.
TEST(Parameterization, ThreeVertexBorder) {
  Mesh m;
  m.points = {0, 0, 0, 2, 0, 0, 0, 2, 0, 0.5, 0.5, 1};
  m.addFace({0, 1, 3});
  m.addFace({1, 2, 3});
  m.addFace({2, 0, 3});
  for (const BorderShape shape : {BorderShape::CIRCLE, BorderShape::SQUARE}) {
    vmr::mesh::ParameterizationOptions o;
    o.border = shape;
    const vmr::mesh::Parameterization p = vmr::mesh::parameterize(m, o);
    ASSERT_TRUE(p.done) << p.error;
    expectEveryFaceTurnsLeft(p);
  }
}

// Weights that are not finite, where a face has no area, are refused,
// naming the vertex.
TEST(Parameterization, AFaceWithoutAreaIsNamed) {
  Mesh m = hexagon(3, 0, false, 0, flat);
  const Index centre = Index(m.vertexCount() / 2);
  // The centre on one of its neighbours.
  for (std::size_t d = 0; d < 3; ++d)
    m.points[3 * centre + d] = m.points[3 * (centre + 1) + d];
  const vmr::mesh::Parameterization p = vmr::mesh::parameterize(m);
  EXPECT_FALSE(p.done);
  EXPECT_NE(p.error.find("the weights of vertex"), std::string::npos) << p.error;
}

// Given weights of 1 on every edge, by the mesh's vertices, are the uniform
// weights: the same uv, a hole's cone weighed as its vertices weigh their
// other neighbours.
TEST(Parameterization, GivenWeightsAsTheUniformOnes) {
  for (const bool holed : {false, true}) {
    const Mesh m = hexagon(5, 0.1, holed, 0, bump);
    std::vector<std::set<Index>> around(m.vertexCount());
    for (std::size_t f = 0; f < m.faceCount(); ++f)
      for (std::size_t k = 0; k < m.faceSize(f); ++k) {
        const Index a = m.faceBegin(f)[k], b = m.faceBegin(f)[(k + 1) % m.faceSize(f)];
        around[a].insert(b);
        around[b].insert(a);
      }
    vmr::mesh::ParameterizationOptions given;
    given.weights = Weights::GIVEN;
    given.neighbourStart = {0};
    for (const std::set<Index>& neighbours : around) {
      given.neighbours.insert(given.neighbours.end(), neighbours.begin(), neighbours.end());
      given.neighbourStart.push_back(std::uint32_t(given.neighbours.size()));
    }
    given.edgeWeights.assign(given.neighbours.size(), 1.0);
    vmr::mesh::ParameterizationOptions uniform;
    uniform.weights = Weights::UNIFORM;
    const vmr::mesh::Parameterization a = vmr::mesh::parameterize(m, given),
                                      b = vmr::mesh::parameterize(m, uniform);
    ASSERT_TRUE(a.done) << a.error;
    ASSERT_TRUE(b.done) << b.error;
    for (std::size_t k = 0; k < a.uv.size(); ++k)
      EXPECT_NEAR(a.uv[k], b.uv[k], 1e-13) << "value " << k << (holed ? " holed" : "");
  }
}
