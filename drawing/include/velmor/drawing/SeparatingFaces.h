// What the faces of a plane map tell of its connectivity. A connected plane
// graph has a cut vertex iff some face passes a node twice; a 2-connected
// one of four nodes or more is 3-connected iff no two faces share two nodes
// but as the two sides of the edge between them. The faces that do are
// found as the quadrangles of the graph of nodes and faces, node to face
// where the node is a corner of the face, listed as Chiba and Nishizeki do
// in time proportional to its arboricity times its edges: linear for a
// plane map.
#ifndef VELMOR_DRAWING_SEPARATINGFACES_H
#define VELMOR_DRAWING_SEPARATINGFACES_H

#include <vector>

#include <velmor/drawing/PlaneMap.h>

namespace vmr {

// Per face of map, whether it is an inner face that leaves a Tutte drawing
// no room: one that passes a node twice, or shares nodes with another
// inner face but as the sides of one edge between them. The outer face of
// each component is outerFaces[component], NO_DART when not known, and
// then none of its faces is inner; pairs with the outer face are left
// alone, since it is fixed and a chord of a strictly convex border is drawn
// inside it. A map whose inner faces are all triangles needs no search.
std::vector<bool> separatingInnerFaces(const PlaneMap& map,
                                       const std::vector<unsigned int>& outerFaces);

// The least over the map's components of two nodes or more of their vertex
// connectivity and 3 (1 for a lone edge or a path, 3 for a triangle); 0
// without such a component. A triangulated disc, every face a triangle but
// the outer one, needs no search: only a chord of its outer face separates
// it.
unsigned int leastConnectivity(const PlaneMap& map);

} // namespace vmr

#endif
