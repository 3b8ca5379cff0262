// Where a disk's border goes: its loop counter-clockwise around a unit
// circle from (1, 0), or around the unit square from (0, 0), the loop's
// vertices spaced evenly or as their 3-D distances along it. Laid out
// counter-clockwise, a loop that keeps the faces on its left keeps their
// turning sense: the parameterisation is not mirrored.
#ifndef VELMOR_MESH_BORDERPLACEMENT_H
#define VELMOR_MESH_BORDERPLACEMENT_H

#include <cstddef>
#include <vector>

#include <velmor/TutteLayout.h>
#include <velmor/mesh/Mesh.h>

namespace vmr::mesh {

// Where each vertex of loop lies along it, from 0 at loop[0] to 1 back
// there (one value per vertex and the 1): evenly, or by 3-D length (evenly
// when the loop's length is 0 or not finite).
std::vector<double> loopFractions(const Mesh& mesh, const std::vector<Index>& loop,
                                  Spacing spacing);

// The positions, two values per loop vertex, at fractions around the unit
// circle.
std::vector<double> onCircle(const std::vector<double>& fractions);

// The positions, two values per loop vertex, around the unit square from
// loop[0] at (0, 0): with corners (four loop positions, increasing, the
// first 0), each side's vertices spread between its corners at their
// fractions; without, every vertex at its fraction of the perimeter and the
// vertex nearest each corner moved onto it. A loop of three vertices, which cannot have four
// corners, goes around the square's perimeter at its fractions.
std::vector<double> onSquare(const std::vector<double>& fractions,
                             const std::vector<std::size_t>& corners);

} // namespace vmr::mesh

#endif
