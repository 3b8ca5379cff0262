// The completion of a connected plane map to a triangulation, for a drawing
// of which the map's own is a subdrawing. Internal to velmor-drawing.
#ifndef VELMOR_DRAWING_PLANARCOMPLETION_H
#define VELMOR_DRAWING_PLANARCOMPLETION_H

#include "drawing/HalfEdgeMap.h"

namespace vmr::drawing {

// Adds to the map of a connected simple graph of three nodes or more, in time
// linear in practice: edges that make it 2-connected, a new node, the hub,
// inside a face with the most nodes and joined to each of them, and chords
// that cut every other face into triangles, none of them repeating an edge.
// Returns the hub.
unsigned int triangulateAroundLargestFace(HalfEdgeMap& map);

} // namespace vmr::drawing

#endif
