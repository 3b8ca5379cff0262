// The barycentric layout plug-in: fixes the nodes on the outer contour of the
// initial drawing and moves every other node to the weighted barycentre of
// its neighbours until the drawing is still. On a planar triconnected graph
// whose outer face is that contour, the result is a Tutte embedding.
#ifndef BARYCENTERLAYOUT_BARYCENTERLAYOUT_H
#define BARYCENTERLAYOUT_BARYCENTERLAYOUT_H

#include <string>

#include <velmor/LayoutAlgorithm.h>

// Parameters, both optional inputs:
//
// | name             | type            | default         | meaning                       |
// |------------------|-----------------|-----------------|-------------------------------|
// | "fixed nodes"    | BooleanProperty | "viewSelection" | receives the contour's nodes  |
// | "initial layout" | LayoutProperty  | "viewLayout"    | the drawing to start from     |
class Barycenter : public vmr::LayoutAlgorithm {
public:
  explicit Barycenter(const vmr::PluginContext* context);
  ~Barycenter() override;

  std::string name() const override;
  std::string group() const override;
  std::string author() const override;
  std::string date() const override;
  std::string info() const override;
  std::string release() const override;
  std::string velmorRelease() const override;

  bool run() override;
  // Never refuses: every input problem is dealt with by run().
  bool check(std::string& erreurMsg) override;
  void reset();
};

#endif
