/*
 * Tests how plug-ins get from shared libraries into the registry and what they then report about
 * themselves and their parameters. The plug-in folder is loaded through one cached measurement,
 * which the set-up of the Barycenter tests triggers; those tests then ask the registry for objects
 * by name. The registry is shared by the whole process and keeps what is registered, so the tests
 * compare counts before and after a step, and names registered here must not be reused. Tests that
 * expect warnings or errors redirect the matching stream to a string and must put std::cerr back.
 * The rest checks parameter declarations, their generated HTML and the category names without
 * loading a library.
 */
#include <velmor/Algorithm.h>
#include <velmor/DataSet.h>
#include <velmor/Diagnostics.h>
#include <velmor/FactoryInterface.h>
#include <velmor/Graph.h>
#include <velmor/LayoutAlgorithm.h>
#include <velmor/LayoutProperty.h>
#include <velmor/PluginCategories.h>
#include <velmor/PluginContext.h>
#include <velmor/PluginLister.h>
#include <velmor/PluginLoader.h>
#include <velmor/PluginProgress.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using vmr::PluginLister;

// What loading the build tree's plug-in folder did, measured once per
// process, before anything else registers.
struct FolderLoad {
  unsigned int librariesLoaded;
  unsigned int registrations;
  // Sorted, because it is the difference of two sorted lists; the tests compare it in that order.
  std::vector<std::string> newNames;
};

const FolderLoad& folderLoad() {
  // The local static runs the measurement on the first call only. A second measurement would find
  // the libraries already loaded and read 0 registrations and no new names.
  static const FolderLoad load = [] {
    const std::vector<std::string> before = PluginLister::availablePlugins();
    const unsigned int calls = PluginLister::registrationCount();
    FolderLoad result;
    result.librariesLoaded = vmr::PluginLoader::loadPluginsFrom(VELMOR_BUILD_PLUGIN_DIR);
    // Counts registration calls, including one refused because its name is taken. Such a call
    // raises this number but adds nothing to newNames, so the two are checked separately.
    result.registrations = PluginLister::registrationCount() - calls;
    const std::vector<std::string> after = PluginLister::availablePlugins();
    // set_difference needs both ranges sorted; availablePlugins returns its names in order, which
    // the registry test below checks.
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(),
                        std::back_inserter(result.newNames));
    return result;
  }();
  return load;
}

// The page the plug-in wraps around each help sentence.
std::string helpPage(const std::string& typeName, const std::string& sentence) {
  // The tests search for this page as an exact substring, so the runs of spaces and the repeated
  // font name belong to the expected text. A change to the plug-in's wording or style sheet has to
  // be made here too.
  return "<!DOCTYPE html><html><head><style type=\"text/css\">.body { font-family: \"Segoe UI\", "
         "Candara, \"Bitstream Vera Sans\", \"DejaVu Sans\", \"Bitstream Vera Sans\", \"Trebuchet "
         "MS\", Verdana, \"Verdana Ref\", sans-serif; }    .paramtable { width: 100%; border: 0px; "
         "border-bottom: 1px solid #C9C9C9; padding: 5px; }    .help { font-style: italic; "
         "font-size: 90%; }    .b { padding-left: 5px; }</style></head><body><table border=\"0\" "
         "class=\"paramtable\"><tr><td><b>type</b><td class=\"b\">" +
         typeName + "</td></tr></table><p class=\"help\">" + sentence + "</p></body></html>";
}

// The build tree's plug-in folder holds the iterative plug-in and the exact
// one, each registering one factory.
constexpr unsigned int PLUGIN_LIBRARIES = 2;

class BarycenterPlugin : public ::testing::Test {
protected:
  // The first test to get here loads the folder. A fatal failure in SetUp makes GoogleTest skip
  // the test body, so the bodies can count on both factories having been registered.
  void SetUp() override { ASSERT_EQ(folderLoad().registrations, PLUGIN_LIBRARIES); }

  // Takes ownership of the raw pointer the registry returns. An unknown name gives null, hence an
  // empty unique_ptr, so tests check the result before they rely on it. The context itself may be
  // null.
  std::unique_ptr<vmr::Plugin> create(vmr::PluginContext* context) {
    return std::unique_ptr<vmr::Plugin>(PluginLister::getPluginObject("Barycenter", context));
  }
};

TEST_F(BarycenterPlugin, LoadingTheFolderRegistersOneFactoryPerLibraryUnderItsName) {
  EXPECT_EQ(folderLoad().librariesLoaded, PLUGIN_LIBRARIES);
  EXPECT_THAT(folderLoad().newNames, ElementsAre("Barycenter", "Barycenter (exact)"));
  EXPECT_TRUE(PluginLister::pluginExists("Barycenter"));
  // Names are matched with their case.
  EXPECT_FALSE(PluginLister::pluginExists("barycenter"));

  // The library stays loaded: loading it again registers nothing.
  const unsigned int calls = PluginLister::registrationCount();
  std::string message;
  // Loading a single library again still succeeds and leaves the message empty; only the
  // registration count shows that nothing happened.
  EXPECT_TRUE(vmr::PluginLoader::loadPluginLibrary(
      VELMOR_BUILD_PLUGIN_DIR "/libbarycenterlayout-5.0.0.so", message));
  EXPECT_EQ(message, "");
  // The result counts libraries, not registrations: the folder gives 2 again although the
  // registration count stays the same.
  EXPECT_EQ(vmr::PluginLoader::loadPluginsFrom(VELMOR_BUILD_PLUGIN_DIR), PLUGIN_LIBRARIES);
  EXPECT_EQ(PluginLister::registrationCount(), calls);
}

TEST_F(BarycenterPlugin, ReportsItsMetadata) {
  vmr::AlgorithmContext context;
  const std::unique_ptr<vmr::Plugin> made = create(&context);
  ASSERT_NE(made, nullptr);
  // The registry keeps an object of its own to answer pluginInformation. It is compared with a
  // freshly created one, because both must report the same facts.
  const vmr::Plugin* const plugins[] = {made.get(), PluginLister::pluginInformation("Barycenter")};
  for (const vmr::Plugin* plugin : plugins) {
    ASSERT_NE(plugin, nullptr);
    EXPECT_EQ(plugin->name(), "Barycenter");
    EXPECT_EQ(plugin->group(), "Barycentric");
    EXPECT_EQ(plugin->author(), "Velmor layout team");
    EXPECT_EQ(plugin->date(), "01/03/2012");
    EXPECT_EQ(plugin->info(), "alpha");
    EXPECT_EQ(plugin->release(), "1.0");
    EXPECT_EQ(plugin->velmorRelease(), "5.0.0");
    EXPECT_EQ(plugin->category(), "Layout");
    EXPECT_EQ(plugin->icon(), ":/velmor/gui/icons/32/plugin_algorithm.png");
    // Major and minor are derived from the release strings: "1.0" gives 1 and 0, and "5.0.0" gives
    // 5 and 0, with the third component left out.
    EXPECT_EQ(plugin->major(), "1");
    EXPECT_EQ(plugin->minor(), "0");
    EXPECT_EQ(plugin->velmorMajor(), "5");
    EXPECT_EQ(plugin->velmorMinor(), "0");
    EXPECT_EQ(plugin->id(), 0);
    EXPECT_EQ(plugin->programmingLanguage(), "C++");
    EXPECT_TRUE(plugin->dependencies().empty());
  }
}

TEST_F(BarycenterPlugin, DeclaresItsTwoOptionalInputParameters) {
  const std::vector<vmr::ParameterDescription>& declared =
      PluginLister::pluginInformation("Barycenter")->getParameters().descriptions();
  ASSERT_EQ(declared.size(), 2u);

  EXPECT_EQ(declared[0].name, "fixed nodes");
  // The type is recorded as the compiler's mangled type name, here vmr::BooleanProperty with 15 as
  // the length of the class name. It holds for compilers that follow the Itanium C++ ABI, such as
  // GCC and Clang.
  EXPECT_EQ(declared[0].type, "N3vmr15BooleanPropertyE");
  EXPECT_EQ(declared[0].defaultValue, "viewSelection");
  // Only a substring is compared, since the stored help also carries the generated table with the
  // parameter's name and default, which the loop below looks for.
  EXPECT_THAT(declared[0].help,
              HasSubstr(helpPage("BooleanProperty",
                                 "Receives the fixed nodes' marks: the nodes of the outer "
                                 "contour of the initial layout stay where they are, and the "
                                 "drawing has no crossings when the graph is planar and "
                                 "3-connected and that contour is convex")));

  EXPECT_EQ(declared[1].name, "initial layout");
  EXPECT_EQ(declared[1].type, "N3vmr14LayoutPropertyE");
  EXPECT_EQ(declared[1].defaultValue, "viewLayout");
  EXPECT_THAT(declared[1].help,
              HasSubstr(helpPage("LayoutProperty", "The initial positions of the nodes")));

  for (const vmr::ParameterDescription& parameter : declared) {
    EXPECT_FALSE(parameter.mandatory) << parameter.name;
    EXPECT_EQ(parameter.direction, vmr::IN_PARAM) << parameter.name;
    EXPECT_THAT(parameter.help, HasSubstr(parameter.name));
    EXPECT_THAT(parameter.help, HasSubstr(parameter.defaultValue));
  }
}

TEST_F(BarycenterPlugin, TakesItsContextAndAlwaysAgreesToRun) {
  std::unique_ptr<vmr::Graph> graph(vmr::newGraph());
  vmr::LayoutProperty layout(graph.get());
  vmr::DataSet parameters;
  vmr::PluginProgress progress;
  vmr::PropertyContext context(graph.get(), &parameters, &progress, &layout);
  const std::unique_ptr<vmr::Plugin> plugin = create(&context);
  // The registry hands out the base type. The cast proves that the object is a layout algorithm
  // and gives access to the fields filled from the context.
  vmr::LayoutAlgorithm* algorithm = dynamic_cast<vmr::LayoutAlgorithm*>(plugin.get());
  ASSERT_NE(algorithm, nullptr);
  EXPECT_EQ(algorithm->graph, graph.get());
  EXPECT_EQ(algorithm->dataSet, &parameters);
  EXPECT_EQ(algorithm->pluginProgress, &progress);
  EXPECT_EQ(algorithm->result, &layout);

  // Starts with stale text so that the test fails if check returns true without clearing the
  // message.
  std::string message = "left over from before";
  EXPECT_TRUE(algorithm->check(message));
  EXPECT_EQ(message, "");
}

// Both plug-ins refuse to run without a data set; the caller learns what to
// pass instead of a bare failure.
TEST_F(BarycenterPlugin, WithoutADataSetTheMessageSaysWhatToPass) {
  for (const char* name : {"Barycenter", "Barycenter (exact)"}) {
    SCOPED_TRACE(name);
    std::unique_ptr<vmr::Graph> graph(vmr::newGraph());
    graph->addEdge(graph->addNode(), graph->addNode());
    vmr::LayoutProperty result(graph.get());
    std::string message;
    // The last argument is the data set. It is null here and an empty DataSet in the second call,
    // and that alone turns the failure into a success.
    EXPECT_FALSE(graph->applyPropertyAlgorithm(name, &result, message, nullptr, nullptr));
    EXPECT_EQ(message, std::string("\"") + name +
                           "\" failed: it was given no data set; pass a DataSet (an empty one "
                           "takes the declared defaults)");
    vmr::DataSet empty;
    EXPECT_TRUE(graph->applyPropertyAlgorithm(name, &result, message, nullptr, &empty)) << message;
  }
}

TEST_F(BarycenterPlugin, MadeWithoutAContextItHoldsNoPointers) {
  const std::unique_ptr<vmr::Plugin> plugin = create(nullptr);
  vmr::LayoutAlgorithm* algorithm = dynamic_cast<vmr::LayoutAlgorithm*>(plugin.get());
  ASSERT_NE(algorithm, nullptr);
  EXPECT_EQ(algorithm->graph, nullptr);
  EXPECT_EQ(algorithm->dataSet, nullptr);
  EXPECT_EQ(algorithm->pluginProgress, nullptr);
  EXPECT_EQ(algorithm->result, nullptr);
}

// A plug-in of the test itself, registered under a name of its choice.
class NamedAlgorithm : public vmr::Algorithm {
public:
  NamedAlgorithm(const vmr::PluginContext* context, const std::string& name,
                 const std::string& author)
      : vmr::Algorithm(context), pluginName(name), pluginAuthor(author) {}
  // The registry learns a plug-in's name from this method, so one class can stand for any number
  // of plug-ins.
  std::string name() const override { return pluginName; }
  std::string group() const override { return "Test"; }
  std::string author() const override { return pluginAuthor; }
  std::string date() const override { return "today"; }
  std::string info() const override { return ""; }
  // Has no dot, so the minor number has to fall back to 0.
  std::string release() const override { return "2"; }
  // The two-digit minor number shows that the release is split at the dot: 5 and 12, not 5 and 1.
  std::string velmorRelease() const override { return "5.12"; }
  bool run() override { return true; }

private:
  std::string pluginName;
  std::string pluginAuthor;
};

class NamedFactory : public vmr::FactoryInterface {
public:
  NamedFactory(const std::string& name, const std::string& author) : name(name), author(author) {}
  vmr::Plugin* createPluginObject(vmr::PluginContext* context) override {
    // The new object belongs to the caller. It copies the name and author, so it does not depend
    // on the factory afterwards.
    return new NamedAlgorithm(context, name, author);
  }

private:
  std::string name;
  std::string author;
};

TEST_F(BarycenterPlugin, ASecondRegistrationOfANameIsReportedAndTheFirstKept) {
  // The registry keeps factories until the process ends.
  static NamedFactory impostor("Barycenter", "someone else");
  std::ostringstream warnings;
  vmr::setWarningStream(warnings);
  const unsigned int calls = PluginLister::registrationCount();
  PluginLister::registerPlugin(&impostor);
  // Restored before the checks, and in any case before the local string stream is destroyed; a
  // later warning would otherwise be written to a dead object.
  vmr::setWarningStream(std::cerr);

  // The refused registration is counted as well, so this counter tells how often registerPlugin
  // was called, not how many plug-ins exist.
  EXPECT_EQ(PluginLister::registrationCount(), calls + 1);
  EXPECT_EQ(warnings.str(), "A plugin named \"Barycenter\" is already registered; the first "
                            "registration is kept\n");
  EXPECT_EQ(PluginLister::pluginInformation("Barycenter")->author(), "Velmor layout team");
  // Both ways into the registry are checked: the information object above and newly created
  // objects must still come from the first factory.
  const std::unique_ptr<vmr::Plugin> plugin = create(nullptr);
  EXPECT_EQ(plugin->author(), "Velmor layout team");
}

TEST(PluginLister, RegistersAFactoryUnderTheNameOfItsObjects) {
  static NamedFactory factory("Registry test", "tests");
  // The name must be unused in the whole process, because a registration stays in place after the
  // test.
  ASSERT_FALSE(PluginLister::pluginExists("Registry test"));
  // No name is passed: the registry has to obtain it from an object the factory creates.
  PluginLister::registerPlugin(&factory);
  EXPECT_TRUE(PluginLister::pluginExists("Registry test"));
  const std::vector<std::string> names = PluginLister::availablePlugins();
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
  EXPECT_EQ(std::count(names.begin(), names.end(), "Registry test"), 1);

  const vmr::Plugin* information = PluginLister::pluginInformation("Registry test");
  ASSERT_NE(information, nullptr);
  // NamedAlgorithm does not define a category; this one is inherited from vmr::Algorithm.
  EXPECT_EQ(information->category(), "Algorithm");
  // Components missing from a release read as 0.
  EXPECT_EQ(information->major(), "2");
  EXPECT_EQ(information->minor(), "0");
  EXPECT_EQ(information->velmorMajor(), "5");
  EXPECT_EQ(information->velmorMinor(), "12");

  EXPECT_EQ(PluginLister::getPluginObject("No such plugin", nullptr), nullptr);
  EXPECT_EQ(PluginLister::pluginInformation("No such plugin"), nullptr);
}

// Reports what a load wrote to the error stream.
class PluginLoader : public ::testing::Test {
protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folder.
    folder = std::filesystem::temp_directory_path() /
             ("velmor-plugin-loader-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    vmr::setErrorStream(errors);
  }
  void TearDown() override {
    // The error stream points at a member of this fixture, so it has to be reset before the
    // fixture is destroyed. GoogleTest calls TearDown even when the test body stopped at a failed
    // assertion.
    vmr::setErrorStream(std::cerr);
    std::filesystem::remove_all(folder);
  }
  void write(const std::string& fileName, const std::string& content) {
    // The temporary stream is closed at the end of the statement, so the content is on disk before
    // a loader reads the file.
    std::ofstream(folder / fileName) << content;
  }

  std::filesystem::path folder;
  std::ostringstream errors;
};

TEST_F(PluginLoader, ReportsEachLibraryThatFailsAndGoesOn) {
  // Of the four files only the two ending in .so are tried: one holds plain text, the other is
  // empty. The other two must be passed over without a report.
  write("libbroken.so", "not a shared library");
  write("libalsobroken.so", "");
  write("notes.txt", "not a library name");
  write("libversioned.so.1", "not a library name either");
  EXPECT_EQ(vmr::PluginLoader::loadPluginsFrom(folder.string()), 0u);

  std::istringstream lines(errors.str());
  std::vector<std::string> reported;
  for (std::string line; std::getline(lines, line);)
    reported.push_back(line);
  ASSERT_EQ(reported.size(), 2u) << errors.str();
  // The reports come in order of file name, not of creation: libbroken.so was written first but is
  // reported second.
  EXPECT_THAT(reported[0], HasSubstr("libalsobroken.so"));
  EXPECT_THAT(reported[1], HasSubstr("libbroken.so"));

  std::string message;
  // Loading a single library hands the reason to the caller through the message.
  EXPECT_FALSE(vmr::PluginLoader::loadPluginLibrary((folder / "libbroken.so").string(), message));
  EXPECT_THAT(message, HasSubstr("libbroken.so"));
}

TEST_F(PluginLoader, DoesNotCountALibraryThatRegistersNoPlugin) {
  std::filesystem::copy_file(VELMOR_NO_PLUGIN_LIBRARY, folder / "libnoplugin.so");
  const unsigned int calls = PluginLister::registrationCount();
  // Loads twice because a library without a plug-in must not pass as already loaded the second
  // time. Each round returns 0 and writes one line, which makes the 2 lines counted below.
  for (int load = 0; load < 2; ++load)
    EXPECT_EQ(vmr::PluginLoader::loadPluginsFrom(folder.string()), 0u) << "load " << load;
  EXPECT_EQ(PluginLister::registrationCount(), calls);
  const std::string reported = errors.str();
  EXPECT_THAT(reported, HasSubstr("libnoplugin.so: it registers no plug-in"));
  EXPECT_EQ(std::count(reported.begin(), reported.end(), '\n'), 2);
}

TEST_F(PluginLoader, ReportsAFolderThatCannotBeRead) {
  EXPECT_EQ(vmr::PluginLoader::loadPluginsFrom((folder / "missing").string()), 0u);
  const std::string reported = errors.str();
  EXPECT_THAT(reported, HasSubstr("missing"));
  // A folder that cannot be read gives one line and a result of 0, with no exception reaching the
  // caller.
  EXPECT_EQ(std::count(reported.begin(), reported.end(), '\n'), 1);
}

TEST(WithParameter, ASecondDeclarationOfANameIsIgnored) {
  // Four declarations leave three parameters. Names are compared exactly, so "p " with its blank
  // and the capital "P" are separate from "p", while the second "p" is dropped along with its
  // type, default and help.
  struct Declaring : vmr::WithParameter {
    Declaring() {
      addInParameter<int>("p", "first", "1");
      addInParameter<double>("p", "second", "2.5", false);
      addOutParameter<std::string>("p ", "trailing blank", "", false);
      addInOutParameter<vmr::Coord>("P", "capital", "(0,0,0)", true, "any point");
    }
  };
  const Declaring declaring;
  const std::vector<vmr::ParameterDescription>& declared = declaring.getParameters().descriptions();
  ASSERT_EQ(declared.size(), 3u);
  EXPECT_EQ(declared[0].name, "p");
  EXPECT_EQ(declared[0].type, typeid(int).name());
  EXPECT_EQ(declared[0].defaultValue, "1");
  // The first declaration leaves out the last argument, so a parameter is mandatory unless
  // declared otherwise. The ignored one passed false, which must not leak into this entry.
  EXPECT_TRUE(declared[0].mandatory);
  EXPECT_EQ(declared[0].direction, vmr::IN_PARAM);
  EXPECT_THAT(declared[0].help, HasSubstr("first"));
  EXPECT_THAT(declared[0].help, ::testing::Not(HasSubstr("second")));
  // The dropped duplicate takes no position, so the third declaration is found at index 1.
  EXPECT_EQ(declared[1].name, "p ");
  EXPECT_EQ(declared[1].direction, vmr::OUT_PARAM);
  EXPECT_EQ(declared[2].name, "P");
  EXPECT_EQ(declared[2].direction, vmr::INOUT_PARAM);
  // The stored help is exactly the generated documentation, built from the declared facts and the
  // mangled type name.
  EXPECT_EQ(declared[2].help, vmr::ParameterDescriptionList::generateParameterHTMLDocumentation(
                                  "P", "capital", typeid(vmr::Coord).name(), "(0,0,0)", "any point",
                                  vmr::INOUT_PARAM));
}

struct DocumentationCase {
  std::string name;
  vmr::ParameterDirection direction;
  std::string directionText;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the name in its messages;
// without it the struct would be shown as raw bytes.
void PrintTo(const DocumentationCase& c, std::ostream* os) {
  *os << c.name;
}

class ParameterDocumentation : public ::testing::TestWithParam<DocumentationCase> {};

TEST_P(ParameterDocumentation, ShowsEveryFactAndKeepsTheHelp) {
  // The help is HTML already and must come through unchanged, whereas the default and the values
  // text are plain and get their angle brackets, quotes and ampersand escaped.
  const std::string help = "<p class=\"help\">Where <b>nodes</b> start</p>";
  const std::string doc = vmr::ParameterDescriptionList::generateParameterHTMLDocumentation(
      "initial layout", help, "N3vmr14LayoutPropertyE", "view<Layout>", "a \"layout\" & more",
      GetParam().direction);
  EXPECT_THAT(doc, HasSubstr("initial layout"));
  // The mangled name passed in is shown in its readable form.
  EXPECT_THAT(doc, HasSubstr("vmr::LayoutProperty"));
  EXPECT_THAT(doc, HasSubstr("view&lt;Layout&gt;"));
  EXPECT_THAT(doc, HasSubstr("a &quot;layout&quot; &amp; more"));
  EXPECT_THAT(doc, HasSubstr("<td>" + GetParam().directionText + "</td>"));
  EXPECT_THAT(doc, HasSubstr(help));
}

// The last argument names each test after its case. GoogleTest allows no slash in such a name, so
// "InOut" is kept apart from the displayed text "input/output".
INSTANTIATE_TEST_SUITE_P(
    Directions, ParameterDocumentation,
    ::testing::Values(DocumentationCase{"In", vmr::IN_PARAM, "input"},
                      DocumentationCase{"Out", vmr::OUT_PARAM, "output"},
                      DocumentationCase{"InOut", vmr::INOUT_PARAM, "input/output"}),
    [](const ::testing::TestParamInfo<DocumentationCase>& info) { return info.param.name; });

// A plain test, run once. The parameterized ones carry the prefix "Directions/" in their suite
// name, so the two do not collide.
TEST(ParameterDocumentation, KeepsATypeIdentifierThatIsNotAMangledName) {
  const std::string doc = vmr::ParameterDescriptionList::generateParameterHTMLDocumentation(
      "n", "", "not mangled", "", "", vmr::IN_PARAM);
  EXPECT_THAT(doc, HasSubstr("not mangled"));
  // With an empty values text the word does not appear at all, so no blank entry is shown.
  EXPECT_THAT(doc, ::testing::Not(HasSubstr("values")));
}

TEST(PluginCategories, HaveTheirNames) {
  EXPECT_EQ(vmr::ALGORITHM_CATEGORY, "Algorithm");
  EXPECT_EQ(vmr::PROPERTY_ALGORITHM_CATEGORY, "Property");
  EXPECT_EQ(vmr::BOOLEAN_ALGORITHM_CATEGORY, "Selection");
  EXPECT_EQ(vmr::COLOR_ALGORITHM_CATEGORY, "Coloring");
  EXPECT_EQ(vmr::DOUBLE_ALGORITHM_CATEGORY, "Measure");
  // Double and integer algorithms share one category, so the category alone does not tell them
  // apart.
  EXPECT_EQ(vmr::INTEGER_ALGORITHM_CATEGORY, "Measure");
  EXPECT_EQ(vmr::LAYOUT_ALGORITHM_CATEGORY, "Layout");
  EXPECT_EQ(vmr::SIZE_ALGORITHM_CATEGORY, "Resizing");
  EXPECT_EQ(vmr::STRING_ALGORITHM_CATEGORY, "Labeling");
  EXPECT_EQ(vmr::IMPORT_CATEGORY, "Import");
  EXPECT_EQ(vmr::EXPORT_CATEGORY, "Export");
}

} // namespace
