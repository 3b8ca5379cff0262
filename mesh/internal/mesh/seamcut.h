// Closed components cut open along short seams into disks.
#ifndef VELMOR_MESH_SEAMCUT_H
#define VELMOR_MESH_SEAMCUT_H

#include <vector>

#include <velmor/mesh/Mesh.h>

#include "mesh/halfedges.h"

namespace vmr::mesh {

// A seam of two edges from start, a vertex of a closed component: the
// shortest in 3-D length that ends at a vertex not next to start where
// there is one, so that no edge joins the slit's two tips across it. Two
// edges are the fewest that open a border of more than two vertices, and
// keep the cut to the mesh's own scale. The three vertices from start on;
// stamp has an entry per vertex, which it overwrites.
std::vector<Index> shortSeam(const Mesh& mesh, const HalfEdges& halfEdges, Index start,
                             std::vector<Index>& stamp);

// Cuts mesh open along each seam (a path of vertices, each seam in a
// closed component of its own, of which halfEdges are the half-edges):
// every vertex of a seam but its two ends gets a copy, appended after the
// mesh's vertices in seam order, and the faces on the seam's left (those
// met turning counter-clockwise at the vertex from the seam's next edge to
// its previous one) take the copy in place of the vertex. A seam of k edges
// so becomes a boundary loop of 2k vertices. original gets the vertex each
// copy stands for.
void cutAlongSeams(Mesh& mesh, std::vector<Index>& original, const HalfEdges& halfEdges,
                   const std::vector<std::vector<Index>>& seams);

} // namespace vmr::mesh

#endif
