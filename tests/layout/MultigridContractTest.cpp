// The exact plug-in's multigrid solve over the contract's families, run as
// the framework runs it: conjugate gradients with multigrid end where the
// factorisation does, or the factorisation takes over the systems that are
// not theirs.
#include <gtest/gtest.h>

#include "LayoutFamilies.h"
#include "PluginRuns.h"

namespace {

using fixtures::Family;

class Multigrid : public testing::TestWithParam<Family> {
protected:
  static void SetUpTestSuite() { fixtures::loadPlugins(); }
};

// Every family, its weights, components and undetermined nodes as they are.
TEST_P(Multigrid, SameDrawingAsTheFactorisation) {
  fixtures::expectMultigridDrawsAsTheFactorisation(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Families, Multigrid, testing::ValuesIn(fixtures::families()),
                         [](const auto& info) { return info.param.name; });

} // namespace
