/// \file
/// What a parameterisation did to a mesh's faces: flips, collapses and
/// distortion, measured in double precision.
#ifndef VELMOR_MESH_MESHREPORT_H
#define VELMOR_MESH_MESHREPORT_H

#include <cstddef>
#include <vector>

#include <velmor/mesh/Mesh.h>

namespace vmr::mesh {

/// The largest and the mean of a distortion over the faces, each face
/// weighed by its 3-D area.
struct Distortion {
  double mean = 0;
  double max = 0;
};

/// Facts about a parameterisation uv of a mesh (two values per vertex).
struct MeshReport {
  /// Faces whose signed area in uv is negative while their component's
  /// border runs counter-clockwise: turned over.
  std::size_t flippedFaces = 0;
  /// Faces whose uv area is 0 in double precision (up to the rounding of
  /// the corners' products).
  std::size_t zeroAreaFaces = 0;
  /// Whether every border is a convex polygon in uv, up to rounding.
  bool borderConvex = true;
  /// Per face (triangles; a polygon by a fan from its first corner): the
  /// angle distortion, the largest ratio of a uv angle to its 3-D angle or
  /// back, minus 1; 0 for a similarity.
  Distortion angle;
  /// The area distortion: the ratio of a face's share of the uv area to its
  /// share of the 3-D area, or back, minus 1.
  Distortion area;
  /// Each face's angle distortion, for a picture; 0 for faces not solved.
  std::vector<double> faceAngleDistortion;
  /// The faces counted in flippedFaces and zeroAreaFaces, in face order.
  std::vector<Index> flipped;
  std::vector<Index> zeroArea;
};

/// The report on uv as a parameterisation of mesh, whose borders (each a
/// loop of vertices, as MeshDisks gives them) run counter-clockwise when
/// the faces are kept the right way round.
/// \complexity O(V + F).
MeshReport meshReport(const Mesh& mesh, const std::vector<double>& uv,
                      const std::vector<std::vector<Index>>& borders);

} // namespace vmr::mesh

#endif
