/*
 * Offers the barycentric layout as a plug-in that relaxes the drawing in sweeps. A static factory
 * registers itself when constructed and creates a Barycenter on request. run() collects the
 * inputs, has tutteLayout() write into result, then prints the contour and turns the outcome into
 * its return value.
 */
#include "barycenterlayout.h"

#include <iostream>
#include <string>

#include <velmor/BooleanProperty.h>
#include <velmor/DataSet.h>
#include <velmor/FactoryInterface.h>
#include <velmor/LayoutProperty.h>
#include <velmor/PluginLister.h>
#include <velmor/SizeProperty.h>
#include <velmor/TutteLayout.h>

#include <velmor/LayoutInputs.h>

using namespace vmr;

class BarycenterFactory final : public vmr::FactoryInterface {
public:
  BarycenterFactory() { vmr::PluginLister::registerPlugin(this); }
  // The registry keeps this factory until the process ends, even once the
  // library is unloaded: nothing to undo here.
  ~BarycenterFactory() {}

  vmr::Plugin* createPluginObject(vmr::PluginContext* context) override {
    return new Barycenter(context);
  }
};

BarycenterFactory BarycenterFactoryInitializer;

Barycenter::Barycenter(const vmr::PluginContext* context) : vmr::LayoutAlgorithm(context) {
  declareLayoutParameters(parameters);
}

Barycenter::~Barycenter() {}

std::string Barycenter::name() const {
  return "Barycenter";
}
std::string Barycenter::group() const {
  return vmr::BARYCENTRIC_GROUP;
}
std::string Barycenter::author() const {
  return "Velmor layout team";
}
std::string Barycenter::date() const {
  return "01/03/2012";
}
std::string Barycenter::info() const {
  return "alpha";
}
std::string Barycenter::release() const {
  return "1.0";
}
std::string Barycenter::velmorRelease() const {
  return "5.0.0";
}

bool Barycenter::check(std::string& erreurMsg) {
  erreurMsg.clear();
  return true;
}

// Nothing to clear: the class has no fields of its own, and run() keeps its inputs and options in
// locals.
void Barycenter::reset() {}

bool Barycenter::run() {
  LayoutInputs in;
  std::string problem;
  if (!findLayoutInputs(graph, dataSet, name(), in, problem)) {
    // An empty problem still ends the run, only without a message. The text goes to standard
    // output, whereas a failed layout is reported through pluginProgress.
    if (!problem.empty()) std::cout << problem << std::endl;
    return false;
  }

  vmr::TutteLayoutOptions options;
  options.solver = vmr::Solver::SWEEPS;
  // Ends the sweeps on stillness rather than on an estimated distance, which is switched off
  // below.
  options.sweepsStop = vmr::SweepsStop::STILL;
  options.complete = false;
  options.estimateDistance = false;
  const vmr::TutteLayoutOutcome outcome =
      vmr::tutteLayout(graph, in.l, in.sel, in.weights, result, options, pluginProgress);
  std::cout << contourLines(outcome.contour) << std::flush;
  // A colouring error is only printed; the return value depends on outcome.done alone, so a run
  // can print this and still succeed.
  if (!outcome.colouringError.empty())
    std::cout << "ERROR::" << outcome.colouringError << std::endl;
  return outcome.done || failRun(pluginProgress, name() + ": " + outcome.error);
}
