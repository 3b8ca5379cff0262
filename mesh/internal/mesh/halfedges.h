// The half-edges of a mesh's faces as flat arrays, for the code that walks a
// mesh's faces, loops and vertex fans.
#ifndef VELMOR_MESH_HALFEDGES_H
#define VELMOR_MESH_HALFEDGES_H

#include <cstddef>
#include <vector>

#include <velmor/mesh/Mesh.h>

namespace vmr::mesh {

// No half-edge, no vertex, no component.
constexpr Index NO_INDEX = ~Index(0);

// Half-edge h is corner h of the mesh's corners: it runs from that corner to
// the next corner of its face, the face on its left. Its twin runs the other
// way in the face across the edge; a boundary half-edge has none. Valid
// while the mesh lives and its faces stay as they were; corners may be
// renumbered to other vertices in place (from and to then tell the new
// ones), twins and leaving half-edges keep what they were built from.
class HalfEdges {
public:
  // The mesh should be manifold (each directed edge once, each vertex's
  // faces one fan); on any other, some half-edges go without a twin, and
  // the walks below stay finite.
  // \complexity O(V + F).
  explicit HalfEdges(const Mesh& mesh);

  std::size_t count() const { return faceOf.size(); }
  Index face(Index h) const { return faceOf[h]; }
  Index from(Index h) const { return mesh->corners[h]; }
  Index to(Index h) const { return mesh->corners[next(h)]; }
  Index next(Index h) const {
    return h + 1 == mesh->faceStart[faceOf[h] + 1] ? mesh->faceStart[faceOf[h]] : h + 1;
  }
  Index prev(Index h) const {
    return h == mesh->faceStart[faceOf[h]] ? mesh->faceStart[faceOf[h] + 1] - 1 : h - 1;
  }
  Index twin(Index h) const { return twinOf[h]; }
  bool onBoundary(Index h) const { return twinOf[h] == NO_INDEX; }

  // A half-edge leaving v, NO_INDEX when v is in no face; on the boundary
  // the boundary one, so that turning from it with nextAround passes all of
  // v's faces.
  Index leaving(Index v) const { return leavingOf[v]; }
  // The half-edge leaving h's start after h counter-clockwise (seen from the
  // faces' front), NO_INDEX past the last face of a boundary vertex's fan:
  // the edge to the neighbour left there is prev(h)'s.
  Index nextAround(Index h) const { return twinOf[prev(h)]; }
  // The boundary half-edge that follows the boundary half-edge h along its
  // boundary loop, keeping the faces on the left.
  Index nextOnBoundary(Index h) const;

private:
  const Mesh* mesh;
  std::vector<Index> faceOf;
  std::vector<Index> twinOf;
  std::vector<Index> leavingOf;
};

} // namespace vmr::mesh

#endif
