// Its own executable, so that nothing has loaded the plug-in, PETSc or MPI
// before.
#include <velmor/DataSet.h>
#include <velmor/LayoutProperty.h>

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <string>

#include "LayoutFixtures.h"

namespace {

// A multigrid solve loads PETSc and starts MPI, which cannot start again in
// the process: their library stays, the plug-in that used it still unloads.
TEST(MultigridUnload, TheExactPluginUnloadsAfterAMultigridSolve) {
  const std::string exact = VELMOR_BUILD_PLUGIN_DIR "/libbarycenterexact-5.0.0.so";
  EXPECT_EQ(dlopen("libmpi.so.40", RTLD_NOW | RTLD_NOLOAD), nullptr) << "MPI is loaded already";
  void* handle = dlopen(exact.c_str(), RTLD_NOW);
  ASSERT_NE(handle, nullptr) << dlerror();
  {
    const fixtures::Drawing d = fixtures::wheel(6, 10, vmr::Coord(2, 1, 0));
    vmr::LayoutProperty result(d.graph.get());
    vmr::DataSet parameters;
    parameters.set("solver", std::string("multigrid"));
    std::string message;
    ASSERT_TRUE(d.graph->applyPropertyAlgorithm("Barycenter (exact)", &result, message, nullptr,
                                                &parameters))
        << message;
    EXPECT_NEAR(result.getNodeValue(d.nodes.back()).x(), 0, 1e-5);
  }
  EXPECT_NE(dlopen("libmpi.so.40", RTLD_NOW | RTLD_NOLOAD), nullptr) << "MPI was not started";
  ASSERT_EQ(dlclose(handle), 0) << dlerror();
  EXPECT_EQ(dlopen(exact.c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr)
      << "the library is still loaded";
}

} // namespace
