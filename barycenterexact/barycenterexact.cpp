#include "barycenterexact.h"

#include <cfloat>
#include <cmath>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <velmor/FactoryInterface.h>
#include <velmor/PluginLister.h>
#include <velmor/PluginProgress.h>

#include "barycenterlayout/layoutinputs.h"
#include "exactinput.h"
#include "sparsesolver.h"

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
}

std::string BarycenterExact::name() const {
  return "Barycenter (exact)";
}
std::string BarycenterExact::group() const {
  return "Force Directed";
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

bool BarycenterExact::check(std::string& erreurMsg) {
  erreurMsg.clear();
  return true;
}

namespace {

// The phases that report progress, in order.
enum Step { FACTORISATION, SOLVE, STEPS };

// The unknowns' positions from the solution of the scaled system, x then y;
// false when one of them is not a finite float, which the layout cannot hold.
bool positionsOf(const BarycentricSystem& s, const std::vector<double>& solution,
                 std::vector<Vec2f>& positions) {
  const size_t m = s.solved.size();
  for (size_t k = 0; k < solution.size() / 2; ++k) {
    const double x = s.unknownScale[k] * solution[k], y = s.unknownScale[k] * solution[m + k];
    if (!(std::abs(x) <= FLT_MAX && std::abs(y) <= FLT_MAX)) return false;
    positions[s.solved[k]] = Vec2f(float(x), float(y));
  }
  return true;
}

void writePositions(LayoutProperty* result, const DenseIndex& index,
                    const std::vector<Vec2f>& positions) {
  for (size_t i = 0; i < positions.size(); ++i)
    result->setNodeValue(index.vMap[i], Coord(positions[i].x(), positions[i].y(), 0));
}

} // namespace

bool BarycenterExact::fail(const std::string& problem) {
  if (problem.empty()) return false;
  // The framework hands the progress object's error to the caller; without
  // one, standard output is the only place left.
  if (pluginProgress != nullptr)
    pluginProgress->setError(problem);
  else
    std::cout << problem << std::endl;
  return false;
}

bool BarycenterExact::goOn(int step, const std::string& phase) {
  if (pluginProgress == nullptr) return true;
  pluginProgress->setComment(name() + ": " + phase);
  return pluginProgress->progress(step, STEPS) == VMR_CONTINUE;
}

bool BarycenterExact::run() {
  LayoutInputs in;
  std::string problem;
  if (!findLayoutInputs(graph, dataSet, name(), in, problem)) return fail(problem);

  fixOuterContour(graph, in.l, in.sel);
  const ExactInput input(graph, in.l, in.sel, in.weights);
  const BarycentricSystem& system = input.system;

  // Stopped before the end, the run leaves every node where it started.
  std::vector<Vec2f> positions(input.arrays.cpuinpos.begin(), input.arrays.cpuinpos.end());
  std::vector<double> solution;
  if (!system.solved.empty() && goOn(FACTORISATION, "ordering and factorisation")) {
    const std::unique_ptr<SparseSolver> solver = sparseSolver(system.symmetricNonNegative);
    if (!solver->factorise(system.matrix, problem)) return fail(name() + ": " + problem);
    if (goOn(SOLVE, "solve") && !solver->solve(system.rhs, solution, problem))
      return fail(name() + ": " + problem);
  }
  if (!positionsOf(system, solution, positions))
    return fail(name() + ": some positions lie beyond the range of the layout's coordinates");
  goOn(STEPS, "done");
  writePositions(result, input.index, positions);
  return true;
}
