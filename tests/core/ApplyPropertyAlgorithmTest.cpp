/*
 * Applies property algorithms to a graph by name and checks the returned bool, the message and
 * what the algorithm object was given. Factories at namespace scope register the test algorithms
 * while the program loads, so a test only has to name one. A test never holds the algorithm
 * object, so the object writes what it sees into a global record, which the fixture clears before
 * each test. The parameterised part pairs algorithm categories with result properties, and the
 * last tests follow a refusal from check and a failure from run back to the caller's message.
 */
#include <velmor/Graph.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include <velmor/Algorithm.h>
#include <velmor/BooleanProperty.h>
#include <velmor/DataSet.h>
#include <velmor/DoubleProperty.h>
#include <velmor/FactoryInterface.h>
#include <velmor/LayoutAlgorithm.h>
#include <velmor/LayoutProperty.h>
#include <velmor/PluginCategories.h>
#include <velmor/PluginLister.h>
#include <velmor/PluginProgress.h>
#include <velmor/SizeProperty.h>
#include <velmor/TemplateAlgorithm.h>

namespace {

// What the last algorithm object saw, and whether it was destroyed.
struct Seen {
  vmr::Graph* graph = nullptr;
  vmr::DataSet* dataSet = nullptr;
  vmr::PluginProgress* progress = nullptr;
  vmr::PropertyInterface* result = nullptr;
  bool checked = false;
  bool ran = false;
  bool deleted = false;
};
// Initialised with constants only, so it is ready before any factory registers itself, whatever
// the order of the globals. Its pointers are compared with addresses the test knows or with null,
// and never followed.
Seen seen;

// A property algorithm of the test, whose result is a Property. Entries of
// its data set steer it: "refuse" (a message, possibly empty) makes check
// refuse, "fail" makes run fail, after putting "error" (when given) on the
// progress object.
template <class Property, class Base = vmr::TemplateAlgorithm<Property>>
class Steered : public Base {
public:
  // Name and category come from the factory rather than from the class, so one instantiation can
  // be registered more than once, as Steered<vmr::DoubleProperty> is.
  Steered(const vmr::PluginContext* context, const std::string& name, const std::string& category)
      : Base(context), pluginName(name), pluginCategory(category) {}
  // Sets the flag for any object of this template. If registration creates and destroys one, the
  // reset in SetUp wipes that trace before a test looks.
  ~Steered() override { seen.deleted = true; }

  std::string category() const override { return pluginCategory; }
  std::string name() const override { return pluginName; }
  std::string group() const override { return "Test"; }
  std::string author() const override { return "tests"; }
  std::string date() const override { return "today"; }
  std::string info() const override { return ""; }
  std::string release() const override { return "1.0"; }
  std::string velmorRelease() const override { return "5.0.0"; }

  // Records the context before deciding, so a refusal leaves as full a record as an acceptance.
  // The members are reached through this-> because the base class depends on a template parameter
  // and plain names would not be looked up in it.
  bool check(std::string& message) override {
    seen.checked = true;
    seen.graph = this->graph;
    seen.dataSet = this->dataSet;
    seen.progress = this->pluginProgress;
    seen.result = this->result;
    std::string refusal;
    // The presence of the entry decides, not its text: an empty string still refuses, and then
    // leaves the caller an empty message.
    if (this->dataSet != nullptr && this->dataSet->get("refuse", refusal)) {
      message = refusal;
      return false;
    }
    return true;
  }

  bool run() override {
    seen.ran = true;
    std::string error;
    // Uses the progress object without a null check, so it relies on the graph supplying one when
    // the caller passes none. Setting an error does not make the run fail by itself; that depends
    // on "fail" alone.
    if (this->dataSet != nullptr && this->dataSet->get("error", error))
      this->pluginProgress->setError(error);
    // Only asks whether the entry is there, so its value plays no part. Without a data set the run
    // succeeds.
    return this->dataSet == nullptr || !this->dataSet->exists("fail");
  }

private:
  std::string pluginName;
  std::string pluginCategory;
};

// Binds an algorithm class to a name and a category. The class must have a constructor taking the
// context, the name and the category, in that order.
template <class Algorithm> class SteeredFactory : public vmr::FactoryInterface {
public:
  SteeredFactory(const std::string& name, const std::string& category)
      : name(name), category(category) {
    // Comes after both strings are initialised, so the factory can already create complete objects
    // if the lister asks for one during registration.
    vmr::PluginLister::registerPlugin(this);
  }
  // Makes a new object on each call and keeps no pointer to it, so deleting it is up to whoever
  // asked.
  vmr::Plugin* createPluginObject(vmr::PluginContext* context) override {
    return new Algorithm(context, name, category);
  }

private:
  std::string name;
  std::string category;
};

// Registered at load, as a plug-in library's factories are.
SteeredFactory<Steered<vmr::LayoutProperty, vmr::LayoutAlgorithm>>
    layoutFactory("Test layout", vmr::LAYOUT_ALGORITHM_CATEGORY);
SteeredFactory<Steered<vmr::DoubleProperty>> measureFactory("Test measure",
                                                            vmr::DOUBLE_ALGORITHM_CATEGORY);
SteeredFactory<Steered<vmr::BooleanProperty>> selectionFactory("Test selection",
                                                               vmr::BOOLEAN_ALGORITHM_CATEGORY);
SteeredFactory<Steered<vmr::SizeProperty>> resizingFactory("Test resizing",
                                                           vmr::SIZE_ALGORITHM_CATEGORY);
// The same algorithm class as "Test measure" under another category, so a difference in the
// results accepted comes from the category and not from the class.
SteeredFactory<Steered<vmr::DoubleProperty>> anyResultFactory("Test any result",
                                                              vmr::PROPERTY_ALGORITHM_CATEGORY);

// Has no result property at all, which makes it a registered name that applyPropertyAlgorithm must
// turn down.
class PlainAlgorithm : public vmr::Algorithm {
public:
  // The two strings go unused; they are there because SteeredFactory passes three arguments.
  PlainAlgorithm(const vmr::PluginContext* context, const std::string&, const std::string&)
      : vmr::Algorithm(context) {}
  std::string name() const override { return "Test plain algorithm"; }
  std::string group() const override { return "Test"; }
  std::string author() const override { return "tests"; }
  std::string date() const override { return "today"; }
  std::string info() const override { return ""; }
  std::string release() const override { return "1.0"; }
  std::string velmorRelease() const override { return "5.0.0"; }
  bool run() override { return true; }
};
SteeredFactory<PlainAlgorithm> plainFactory("Test plain algorithm", vmr::ALGORITHM_CATEGORY);

class ApplyPropertyAlgorithm : public ::testing::Test {
protected:
  // The record is global and outlives each test, so without this reset flags set by one test would
  // show up in the next.
  void SetUp() override { seen = Seen(); }

  // Must stay the first member: the properties below are built from it, and as members are
  // destroyed in reverse order they go before the graph does.
  std::unique_ptr<vmr::Graph> graph{vmr::newGraph()};
  vmr::LayoutProperty layout{graph.get()};
  vmr::DoubleProperty measure{graph.get()};
  vmr::BooleanProperty selection{graph.get()};
  vmr::SizeProperty size{graph.get()};
  // Starts non-empty so that a success has to clear it; a test expecting "" would otherwise pass
  // on a message nobody touched.
  std::string message = "left over";
};

TEST_F(ApplyPropertyAlgorithm, RunsTheAlgorithmWithItsContextAndDeletesIt) {
  vmr::DataSet parameters;
  vmr::PluginProgress progress;
  EXPECT_TRUE(
      graph->applyPropertyAlgorithm("Test layout", &layout, message, &progress, &parameters));
  EXPECT_EQ(message, "");
  EXPECT_TRUE(seen.checked);
  EXPECT_TRUE(seen.ran);
  EXPECT_TRUE(seen.deleted);
  EXPECT_EQ(seen.graph, graph.get());
  EXPECT_EQ(seen.dataSet, &parameters);
  EXPECT_EQ(seen.progress, &progress);
  EXPECT_EQ(seen.result, &layout);
}

TEST_F(ApplyPropertyAlgorithm, WithoutAProgressObjectTheAlgorithmGetsOneAndNoDataSet) {
  // Leaves out the progress object and the parameters, so the defaults of both are exercised.
  EXPECT_TRUE(graph->applyPropertyAlgorithm("Test measure", &measure, message));
  EXPECT_TRUE(seen.ran);
  EXPECT_NE(seen.progress, nullptr);
  EXPECT_EQ(seen.dataSet, nullptr);
}

TEST_F(ApplyPropertyAlgorithm, RefusesAnUnknownName) {
  // Differs from the registered "Test layout" only in the capital L, so the lookup has to be
  // case-sensitive.
  EXPECT_FALSE(graph->applyPropertyAlgorithm("Test Layout", &layout, message));
  EXPECT_EQ(message, "No algorithm is registered as \"Test Layout\"");
}

TEST_F(ApplyPropertyAlgorithm, RefusesAnAlgorithmThatIsNotAPropertyAlgorithm) {
  EXPECT_FALSE(graph->applyPropertyAlgorithm("Test plain algorithm", &layout, message));
  EXPECT_EQ(message, "\"Test plain algorithm\" is not a property algorithm");
  EXPECT_FALSE(seen.checked);
}

struct FitCase {
  // Also becomes the last part of the test's name, so it must be unique and made of letters,
  // digits or underscores.
  std::string name;
  std::string algorithm;
  // Index into the fixture's properties: layout, measure, selection, size,
  // none.
  int result;
  std::string refusal; // empty when the result fits
};

// GoogleTest finds this through the namespace of FitCase, so it has to stay beside the struct;
// failures then show the case name instead of raw bytes.
void PrintTo(const FitCase& c, std::ostream* os) {
  *os << c.name;
}

// Adds the parameter through WithParamInterface, because TestWithParam would bring in a second
// ::testing::Test base.
class ResultFit : public ApplyPropertyAlgorithm, public ::testing::WithParamInterface<FitCase> {
protected:
  // The cases are built before any fixture exists, so they carry an index instead of a pointer. It
  // must lie in 0 to 4, and 4 stands for no result.
  vmr::PropertyInterface* property(int index) {
    vmr::PropertyInterface* properties[] = {&layout, &measure, &selection, &size, nullptr};
    return properties[index];
  }
};

TEST_P(ResultFit, TheResultClassFollowsTheCategory) {
  const FitCase& c = GetParam();
  // An empty refusal serves twice: it marks the case as fitting and is the message expected on
  // success. LayoutIntoMeasure has a text, so the call must return false, give that text and never
  // reach run.
  const bool fits = c.refusal.empty();
  EXPECT_EQ(graph->applyPropertyAlgorithm(c.algorithm, property(c.result), message), fits);
  EXPECT_EQ(message, c.refusal);
  EXPECT_EQ(seen.ran, fits);
}

INSTANTIATE_TEST_SUITE_P(
    Categories, ResultFit,
    ::testing::Values(FitCase{"LayoutIntoLayout", "Test layout", 0, ""},
                      FitCase{"LayoutIntoMeasure", "Test layout", 1,
                              "\"Test layout\" needs a LayoutProperty as its result"},
                      FitCase{"LayoutIntoNothing", "Test layout", 4,
                              "\"Test layout\" needs a LayoutProperty as its result"},
                      FitCase{"MeasureIntoMeasure", "Test measure", 1, ""},
                      FitCase{"MeasureIntoSelection", "Test measure", 2,
                              "\"Test measure\" needs a DoubleProperty as its result"},
                      FitCase{"SelectionIntoSelection", "Test selection", 2, ""},
                      FitCase{"SelectionIntoSize", "Test selection", 3,
                              "\"Test selection\" needs a BooleanProperty as its result"},
                      FitCase{"ResizingIntoSize", "Test resizing", 3, ""},
                      FitCase{"ResizingIntoLayout", "Test resizing", 0,
                              "\"Test resizing\" needs a SizeProperty as its result"},
                      FitCase{"AnyResultIntoMeasure", "Test any result", 1, ""},
                      FitCase{"AnyResultIntoNothing", "Test any result", 4,
                              "\"Test any result\" needs a result property"}),
    [](const ::testing::TestParamInfo<FitCase>& info) { return info.param.name; });

TEST_F(ApplyPropertyAlgorithm, ACheckThatRefusesStopsBeforeRun) {
  vmr::DataSet parameters;
  // Stored as a std::string, the type check asks for, not as a character literal.
  parameters.set("refuse", std::string("the graph is empty"));
  EXPECT_FALSE(
      graph->applyPropertyAlgorithm("Test layout", &layout, message, nullptr, &parameters));
  EXPECT_EQ(message, "the graph is empty");
  EXPECT_FALSE(seen.ran);
  EXPECT_TRUE(seen.deleted);

  // Replaces the reason with an empty one, so the expected message is the general wording that
  // names the algorithm.
  parameters.set("refuse", std::string());
  EXPECT_FALSE(
      graph->applyPropertyAlgorithm("Test layout", &layout, message, nullptr, &parameters));
  EXPECT_EQ(message, "\"Test layout\" refused to run on this graph");
}

TEST_F(ApplyPropertyAlgorithm, ARunThatFailsIsReportedWithTheAlgorithmsReason) {
  vmr::DataSet parameters;
  parameters.set("fail", true);
  EXPECT_FALSE(
      graph->applyPropertyAlgorithm("Test selection", &selection, message, nullptr, &parameters));
  EXPECT_EQ(message, "\"Test selection\" failed");
  EXPECT_TRUE(seen.deleted);

  // "fail" is still in the data set, so this run fails as well, but now with a reason that takes
  // the place of the general wording.
  parameters.set("error", std::string("no colour left"));
  vmr::PluginProgress progress;
  EXPECT_FALSE(
      graph->applyPropertyAlgorithm("Test selection", &selection, message, &progress, &parameters));
  EXPECT_EQ(message, "no colour left");
}

} // namespace
