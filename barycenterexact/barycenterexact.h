// The barycentric layout solved directly: the same fixed nodes, weights and
// result as the "Barycenter" plug-in, but every free node placed exactly at
// the weighted barycentre of its neighbours by solving the linear system
// rather than by relaxing until the drawing is still.
#ifndef BARYCENTEREXACT_BARYCENTEREXACT_H
#define BARYCENTEREXACT_BARYCENTEREXACT_H

#include <string>

#include <velmor/LayoutAlgorithm.h>

// Parameters, both optional inputs:
//
// | name             | type            | default         | meaning                       |
// |------------------|-----------------|-----------------|-------------------------------|
// | "fixed nodes"    | BooleanProperty | "viewSelection" | receives the contour's nodes  |
// | "initial layout" | LayoutProperty  | "viewLayout"    | the drawing to start from     |
// | "solver"         | string          | "auto"          | "auto", "multigrid", "direct" |
//
// Free nodes whose positions the fixed nodes do not determine keep their
// initial ones. A system that double precision cannot solve makes run()
// return false with the reason as the progress object's error.
class BarycenterExact : public vmr::LayoutAlgorithm {
public:
  explicit BarycenterExact(const vmr::PluginContext* context);

  std::string name() const override;
  std::string group() const override;
  std::string author() const override;
  std::string date() const override;
  std::string info() const override;
  std::string release() const override;
  std::string velmorRelease() const override;

  bool run() override;
  bool check(std::string& erreurMsg) override;

private:
  // Tells the user why the run ends here; false.
  bool fail(const std::string& problem);
};

#endif
