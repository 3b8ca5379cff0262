// The weights a caller gives, by the vertices of the mesh as read, moved to
// the mesh as solved: a vertex's list is its original's, each neighbour the
// copy of it that shares a face with the vertex (after a seam's cut), or
// the original. A hole's cone has no given weights: its apex and each of
// the hole's vertices weigh each other by the mean magnitude of that
// vertex's given weights, positive and of the scale of its others.
#ifndef VELMOR_MESH_GIVENWEIGHTS_H
#define VELMOR_MESH_GIVENWEIGHTS_H

#include <string>
#include <vector>

#include <velmor/BarycentricSolve.h>
#include <velmor/mesh/MeshDisks.h>
#include <velmor/mesh/Parameterization.h>

#include "solvetriangles.h"

namespace vmr::mesh {

// Why options' given weights do not fit a mesh of `vertices` vertices;
// empty when they do.
std::string givenWeightsProblem(const ParameterizationOptions& options, std::size_t vertices);

// The given weights on the solve's vertices, t's apexes included. O(V + F).
WeightedNeighbours givenWeights(const ParameterizationOptions& options, const MeshDisks& disks,
                                const SolveTriangles& t);

} // namespace vmr::mesh

#endif
