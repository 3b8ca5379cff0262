// velmor-layout on planar graphs that are not 3-connected (trees, cycles,
// cut vertices, separation pairs, chains of degree 2), from the file's
// drawing with the circle border and from no positions with --initial
// planar, by the default layout and by both plug-ins: the report finds no
// crossing and no two nodes on one spot, and every contour node is fixed.
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "SeparableFamilies.h"
#include "SketchFiles.h"
#include "ToolFixture.h"

namespace {

using namespace vmr::test;

struct Start {
  std::string name;
  bool positions;
  std::vector<std::string> args;
};

void PrintTo(const Start& s, std::ostream* os) {
  *os << s.name;
}

const Start FROM_THE_FILE{"FromTheFile", true, {"--border", "circle"}};
const Start WITHOUT_POSITIONS{"WithoutPositions", false, {"--initial", "planar"}};

class Separable : public Tool,
                  public testing::WithParamInterface<
                      std::tuple<fixtures::Separable, Start, std::vector<std::string>>> {};

TEST_P(Separable, NoCrossingAndNoNodeOnAnother) {
  const auto& [family, start, algorithm] = GetParam();
  spit(dir / "in.gml", sketchGml(family.sketch(), {}, 1, start.positions));
  std::vector<std::string> args{"in.gml", "-q", "-o", "out.gml", "--report", "report.json"};
  args.insert(args.end(), start.args.begin(), start.args.end());
  args.insert(args.end(), algorithm.begin(), algorithm.end());
  const Result r = run(args);
  ASSERT_EQ(r.status, 0) << r.err;
  const auto report = nlohmann::json::parse(slurp(dir / "report.json"));
  EXPECT_EQ(report["crossing_pairs"], 0);
  EXPECT_EQ(report["nodes_sharing_a_position"], 0);
  EXPECT_EQ(report["connectivity"], family.connectivity);
  EXPECT_EQ(report["parts_without_fixed_node"], 0);
  // Which faces leave no room depends on the drawing: the planar one may put
  // a part outside, on the outer face.
  if (start.positions) {
    EXPECT_EQ(report["completion"]["faces"], family.facesToComplete) << report["completion"];
  }
}

INSTANTIATE_TEST_SUITE_P(
    Families, Separable,
    testing::Combine(testing::ValuesIn(fixtures::separableFamilies()),
                     testing::Values(FROM_THE_FILE, WITHOUT_POSITIONS),
                     testing::Values(std::vector<std::string>{},
                                     std::vector<std::string>{"-a", "Barycenter"},
                                     std::vector<std::string>{"-a", "Barycenter (exact)"})),
    [](const testing::TestParamInfo<Separable::ParamType>& i) {
      const std::vector<std::string>& algorithm = std::get<2>(i.param);
      return std::get<0>(i.param).name + "_" + std::get<1>(i.param).name + "_" +
             (algorithm.empty()              ? "Default"
              : algorithm[1] == "Barycenter" ? "Barycenter"
                                             : "Exact");
    });

} // namespace
