/*
 * Offers the barycentric layout as a plug-in that solves a linear system directly. Constructing
 * the static factory registers it with the plug-in lister, and each createPluginObject() call then
 * yields a new BarycenterExact. Its constructor declares the parameters that run() later reads
 * from dataSet. run() gathers the inputs, checks the solver name, passes both to tutteLayout() and
 * sends each failure through fail().
 */
#include "barycenterexact.h"

#include <iostream>
#include <string>

#include <velmor/ExactSolvers.h>
#include <velmor/FactoryInterface.h>
#include <velmor/PluginLister.h>
#include <velmor/PluginProgress.h>
#include <velmor/TutteLayout.h>

#include <velmor/LayoutInputs.h>

using namespace vmr;

class BarycenterExactFactory final : public vmr::FactoryInterface {
public:
  BarycenterExactFactory() { vmr::PluginLister::registerPlugin(this); }

  vmr::Plugin* createPluginObject(vmr::PluginContext* context) override {
    return new BarycenterExact(context);
  }
};

BarycenterExactFactory BarycenterExactFactoryInitializer;

BarycenterExact::BarycenterExact(const vmr::PluginContext* context)
    : vmr::LayoutAlgorithm(context) {
  declareLayoutParameters(parameters);
  parameters.add<std::string>(
      "solver", parameterHelp("String", "How the system is solved: " + vmr::exactSolverHelp()),
      "auto", false, vmr::IN_PARAM, vmr::exactSolverList(", "));
}

std::string BarycenterExact::name() const {
  return "Barycenter (exact)";
}
std::string BarycenterExact::group() const {
  return vmr::BARYCENTRIC_GROUP;
}
std::string BarycenterExact::author() const {
  return "Velmor layout team";
}
std::string BarycenterExact::date() const {
  return "22/12/2026";
}
std::string BarycenterExact::info() const {
  return "The barycentric (Tutte) drawing, solved as a sparse linear system";
}
std::string BarycenterExact::release() const {
  return "1.0";
}
std::string BarycenterExact::velmorRelease() const {
  return "5.0.0";
}

// Accepts everything, so a wrong "solver" value comes to light only in run().
bool BarycenterExact::check(std::string& erreurMsg) {
  erreurMsg.clear();
  return true;
}

bool BarycenterExact::fail(const std::string& problem) {
  return failRun(pluginProgress, problem);
}

bool BarycenterExact::run() {
  LayoutInputs in;
  std::string problem;
  if (!findLayoutInputs(graph, dataSet, name(), in, problem)) return fail(problem);

  vmr::TutteLayoutOptions options;
  // Same default as the constructor declares; change the two together.
  std::string solver = "auto";
  dataSet->get("solver", solver);
  // Checked before the layout starts: "foo" ends the run with a message that lists the choices and
  // closes with not "foo".
  if (!vmr::exactSolverNamed(solver, options.exactSolver))
    return fail(name() + ": \"solver\" takes " + vmr::exactSolverChoices() + ", not \"" + solver +
                "\"");
  options.solver = vmr::Solver::DIRECT;
  options.complete = false;
  options.name = name();
  const vmr::TutteLayoutOutcome outcome =
      vmr::tutteLayout(graph, in.l, in.sel, in.weights, result, options, pluginProgress);
  // Printed before the outcome is tested, so a failed solve still shows its contour lines.
  std::cout << contourLines(outcome.contour) << std::flush;
  // fail() runs only when done is false, and its own false becomes the result.
  return outcome.done || fail(name() + ": " + outcome.error);
}
