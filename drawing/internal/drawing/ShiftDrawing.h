// A straight-line grid drawing of a triangulation by a canonical ordering and
// the shift method, in linear time. Internal to velmor-drawing.
#ifndef VELMOR_DRAWING_SHIFTDRAWING_H
#define VELMOR_DRAWING_SHIFTDRAWING_H

#include <vector>

#include "drawing/HalfEdgeMap.h"

namespace vmr::drawing {

struct GridPoint {
  long x = 0;
  long y = 0;
};

// Positions without crossings for the nodes of a triangulated map of three
// nodes or more, on a grid of 2n - 4 by n - 2, whose outer face is the face
// of half-edge `outer`: its source at (0, 0), the head of the half-edge
// after it at (2n - 4, 0).
std::vector<GridPoint> shiftDrawing(const HalfEdgeMap& map, unsigned int outer);

} // namespace vmr::drawing

#endif
