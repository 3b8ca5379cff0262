// The layout plug-ins run as the framework runs them, with what they said,
// and the exact plug-in's two solvers compared on one drawing.
#ifndef VELMOR_TEST_PLUGINRUNS_H
#define VELMOR_TEST_PLUGINRUNS_H

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <velmor/DataSet.h>
#include <velmor/LayoutProperty.h>
#include <velmor/PluginLoader.h>

#include "LayoutFamilies.h"
#include "LayoutFixtures.h"

namespace fixtures {

inline const std::string EXACT_PLUGIN = "Barycenter (exact)";

inline void loadPlugins() {
  vmr::PluginLoader::loadPluginsFrom(VELMOR_BUILD_PLUGIN_DIR);
}

// What a run returned, what the framework passed on as its message, and
// what it printed.
struct Outcome {
  bool ok;
  std::string message, output;

  std::string said() const { return message + output; }
};

inline Outcome layOut(const std::string& plugin, const Drawing& d, vmr::LayoutProperty& result,
                      vmr::DataSet* parameters = nullptr) {
  vmr::DataSet empty;
  std::string message;
  testing::internal::CaptureStdout();
  const bool ok = d.graph->applyPropertyAlgorithm(plugin, &result, message, nullptr,
                                                  parameters ? parameters : &empty);
  return {ok, message, testing::internal::GetCapturedStdout()};
}

// The exact plug-in's run with its "solver" set to solver.
inline Outcome layOutBy(const std::string& solver, const Drawing& d, vmr::LayoutProperty& result) {
  vmr::DataSet parameters;
  parameters.set("solver", solver);
  return layOut(EXACT_PLUGIN, d, result, &parameters);
}

// The family, its weights, components and undetermined nodes as they are,
// laid out by the factorisation and by multigrid: the drawings agree to
// 1e-6 of the extent, or both runs fail with the same words.
inline void expectMultigridDrawsAsTheFactorisation(const Family& family) {
  std::vector<std::vector<vmr::Coord>> drawn;
  std::vector<Outcome> runs;
  for (const char* solver : {"direct", "multigrid"}) {
    const Drawing d = draw(family);
    vmr::LayoutProperty result(d.graph.get());
    runs.push_back(layOutBy(solver, d, result));
    drawn.push_back(positionsIn(d, result));
  }
  ASSERT_EQ(runs[1].ok, runs[0].ok) << runs[0].said() << " / " << runs[1].said();
  if (!runs[0].ok) {
    EXPECT_EQ(runs[1].said(), runs[0].said());
    return;
  }
  const double tolerance = 1e-6 * extentOf(drawn[0]);
  for (size_t i = 0; i < drawn[0].size(); ++i) {
    EXPECT_NEAR(drawn[1][i].x(), drawn[0][i].x(), tolerance) << "node " << i;
    EXPECT_NEAR(drawn[1][i].y(), drawn[0][i].y(), tolerance) << "node " << i;
  }
}

} // namespace fixtures

#endif
