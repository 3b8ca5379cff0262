// The weights of the solve from the triangles' 3-D geometry. Every corner
// of a triangle gives its vertex two entries, towards the triangle's next
// and previous corners, so that an edge inside the mesh appears twice in
// each of its ends' lists, once per triangle, and the weights add up:
//  - uniform: 1/2 per entry, 1 per inner edge;
//  - mean-value: tan(a/2) / |x_i - x_j|, a the triangle's angle at i;
//  - cotangent: cot(c)/2, c the triangle's angle facing the edge, the same
//    from both ends.
// A cone's triangle that is flat in 3-D, its apex on the line of a hole's
// edge, has no angles to weigh and gives 0.
#ifndef VELMOR_MESH_TRIANGLEWEIGHTS_H
#define VELMOR_MESH_TRIANGLEWEIGHTS_H

#include <velmor/BarycentricSolve.h>
#include <velmor/mesh/Parameterization.h>

#include "solvetriangles.h"

namespace vmr::mesh {

// The weights of kind in parallel on threads (0: the runtime's default);
// Weights::GIVEN gives the lists with uniform weights. O(F).
WeightedNeighbours triangleWeights(const SolveTriangles& t, Weights kind, unsigned int threads);

} // namespace vmr::mesh

#endif
