/// \file
/// A mesh made ready for the parameterisation: each component a disk with
/// its border and holes, a closed component cut open along a seam.
///
/// \code
///  vmr::mesh::MeshDisks disks = vmr::mesh::meshDisks(mesh, vmr::mesh::Cut::AUTO);
///  if (!disks.error.empty()) std::cerr << disks.error << '\n';
///  for (const vmr::mesh::Disk& d : disks.disks)
///    std::cout << d.border.size() << " border vertices, " << d.holes.size() << " holes\n";
/// \endcode
#ifndef VELMOR_MESH_MESHDISKS_H
#define VELMOR_MESH_MESHDISKS_H

#include <cstddef>
#include <string>
#include <vector>

#include <velmor/mesh/Mesh.h>

namespace vmr::mesh {

/// What to do with a closed component.
enum class Cut {
  /// Refuse it: it has no border.
  NONE,
  /// Cut a closed component of genus 0 open along a short seam: two edges
  /// from its lowest vertex, the middle one copied, so that its border is
  /// the slit's four vertices.
  AUTO
};

/// One connected component of the mesh (vertices joined through faces),
/// bounded by one or more loops of boundary edges.
struct Disk {
  /// The longest boundary loop, by 3-D length: the border. Vertices of the
  /// solved mesh, each once, from the lowest, in the order that keeps the
  /// faces on the left (counter-clockwise when the faces are seen from their
  /// front). Ties in length go to the loop of most vertices, then to the
  /// lowest first vertex.
  std::vector<Index> border;
  /// The component's other boundary loops, the holes, in the same
  /// orientation (the faces on the left, so clockwise where the border runs
  /// counter-clockwise), each from its lowest vertex, in the order of those;
  /// the solve closes each with a temporary vertex.
  std::vector<std::vector<Index>> holes;
  /// The component's vertices of the solved mesh, in increasing order.
  std::vector<Index> vertices;
  /// Whether the component was closed and cut open along a seam.
  bool cut = false;
};

/// The mesh as it is solved, with the way back to the mesh as read.
struct MeshDisks {
  /// Why the mesh cannot be parameterised (a component of genus above 0,
  /// naming the genus, else a closed component without Cut::AUTO), the
  /// component named by its vertices' count and its lowest vertex, counted
  /// from 0; empty when it can. disks is empty then.
  std::string error;
  /// The error is a closed component, which Cut::AUTO would cut open.
  bool closed = false;
  /// The mesh solved: the mesh as read, or, after a cut, the same with the
  /// seam's vertices copied (copies after the original vertices) and the
  /// faces on one side of the seam using the copies.
  Mesh mesh;
  /// For each vertex of mesh, the vertex of the mesh as read it stands for.
  std::vector<Index> original;
  /// One per component that has faces, the one with most vertices first.
  std::vector<Disk> disks;
  /// The vertices that belong to no face, which the parameterisation puts
  /// nowhere.
  std::vector<Index> unreferenced;
  /// Seam edges cut, over all components.
  std::size_t seamEdges = 0;
};

/// The disks of mesh, which must be manifold (as the mesh readers leave it:
/// every edge in at most two faces with opposite directions, every vertex's
/// faces one fan, no face passing a vertex twice).
/// \complexity O(V + F), the seams' search included.
MeshDisks meshDisks(const Mesh& mesh, Cut cut);

} // namespace vmr::mesh

#endif
