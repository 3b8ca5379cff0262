// Its own executable, so that nothing has loaded the plug-in before.
#include <velmor/PluginLister.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <dlfcn.h>
#include <string>
#include <vector>

namespace {

using vmr::PluginLister;

const std::string libraryPath = VELMOR_BUILD_PLUGIN_DIR "/libbarycenterlayout-5.0.0.so";

TEST(PluginUnload, LoadingRegistersOnceAndUnloadingLeavesTheRegistryAlone) {
  ASSERT_FALSE(PluginLister::pluginExists("Barycenter"));
  // The count is compared as a difference, so other registrations in this process do not matter.
  const unsigned int callsBefore = PluginLister::registrationCount();
  std::vector<std::string> expected = PluginLister::availablePlugins();

  // Opening the library is enough to register its factory: no function of it is called here.
  void* handle = dlopen(libraryPath.c_str(), RTLD_NOW);
  ASSERT_NE(handle, nullptr) << dlerror();
  EXPECT_EQ(PluginLister::registrationCount(), callsBefore + 1);
  expected.push_back("Barycenter");
  // Sorted again because the registry lists names in order.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(PluginLister::availablePlugins(), expected);

  ASSERT_EQ(dlclose(handle), 0) << dlerror();
  // RTLD_NOLOAD loads nothing and returns a handle only if the library is still resident, so null
  // proves that it was unloaded.
  EXPECT_EQ(dlopen(libraryPath.c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr)
      << "the library is still loaded";

  // The factory's entry stays, dangling; nothing may use it any more.
  EXPECT_EQ(PluginLister::registrationCount(), callsBefore + 1);
  EXPECT_EQ(PluginLister::availablePlugins(), expected);
}

} // namespace
