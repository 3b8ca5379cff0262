// The report on a parameterisation, on a square fan of four triangles whose
// centre is moved by hand.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <velmor/mesh/MeshReport.h>

namespace {

using vmr::mesh::Index;

// The unit square with its centre, four triangles around it, flat.
vmr::mesh::Mesh squareFan() {
  vmr::mesh::Mesh m;
  m.points = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0, 0.5, 0.5, 0};
  m.addFace({0, 1, 4});
  m.addFace({1, 2, 4});
  m.addFace({2, 3, 4});
  m.addFace({3, 0, 4});
  return m;
}

struct ReportCase {
  const char* name;
  std::vector<double> uv;
  std::vector<Index> flipped;
  std::vector<Index> zeroArea;
  bool convex;
};

void PrintTo(const ReportCase& c, std::ostream* os) {
  *os << c.name;
}

class MeshReportCases : public testing::TestWithParam<ReportCase> {};

} // namespace

TEST_P(MeshReportCases, CountsFlipsCollapsesAndConvexity) {
  const ReportCase& c = GetParam();
  const vmr::mesh::MeshReport r = vmr::mesh::meshReport(squareFan(), c.uv, {{0, 1, 2, 3}});
  EXPECT_EQ(r.flipped, c.flipped);
  EXPECT_EQ(r.flippedFaces, c.flipped.size());
  EXPECT_EQ(r.zeroArea, c.zeroArea);
  EXPECT_EQ(r.zeroAreaFaces, c.zeroArea.size());
  EXPECT_EQ(r.borderConvex, c.convex);
  EXPECT_EQ(r.faceAngleDistortion.size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(
    Centres, MeshReportCases,
    testing::Values(
        ReportCase{"Inside", {0, 0, 1, 0, 1, 1, 0, 1, 0.3, 0.6}, {}, {}, true},
        ReportCase{"BeyondAnEdge", {0, 0, 1, 0, 1, 1, 0, 1, 2, 0.5}, {1}, {}, true},
        ReportCase{"OnAnEdge", {0, 0, 1, 0, 1, 1, 0, 1, 1, 0.5}, {}, {1}, true},
        ReportCase{"BorderDented", {0, 0, 1, 0, 0.4, 0.45, 0, 1, 0.2, 0.5}, {}, {}, false},
        ReportCase{
            "BorderTurnedOver", {0, 0, 0, 1, 1, 1, 1, 0, 0.5, 0.5}, {0, 1, 2, 3}, {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A similarity distorts nothing; a stretch distorts the angles and, the
// faces keeping their shares, not the areas; a centre moved off the middle
// changes the shares.
TEST(MeshReport, DistortionOfSimilaritiesStretchesAndMoves) {
  const vmr::mesh::Mesh m = squareFan();
  const vmr::mesh::MeshReport same =
      vmr::mesh::meshReport(m, {0, 0, 2, 0, 2, 2, 0, 2, 1, 1}, {{0, 1, 2, 3}});
  EXPECT_NEAR(same.angle.max, 0, 1e-15);
  EXPECT_NEAR(same.area.max, 0, 1e-15);
  const vmr::mesh::MeshReport stretched =
      vmr::mesh::meshReport(m, {0, 0, 2, 0, 2, 1, 0, 1, 1, 0.5}, {{0, 1, 2, 3}});
  EXPECT_GT(stretched.angle.max, 0.1);
  EXPECT_GT(stretched.angle.mean, 0.1);
  EXPECT_NEAR(stretched.area.max, 0, 1e-15);
  const vmr::mesh::MeshReport moved =
      vmr::mesh::meshReport(m, {0, 0, 1, 0, 1, 1, 0, 1, 0.5, 0.25}, {{0, 1, 2, 3}});
  // Faces 0 and 2 now hold shares of 1/8 and 3/8 against 1/4, faces 1 and
  // 3 keep theirs.
  EXPECT_NEAR(moved.area.max, 1, 1e-12);
  EXPECT_NEAR(moved.area.mean, (1 + 0.5) / 4, 1e-12);
}
