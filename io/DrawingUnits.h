/// \file
/// A drawing made in units of its own, put into the units of a file.
///
/// A drawing computed from nothing (the planar starting drawing, on a grid,
/// and a layout from it) has no units. Written as it is, its nodes lie a few
/// hundredths of an inch apart in DOT, where Graphviz draws each as an
/// ellipse of 0.75 by 0.5 inch. fileUnits tells how to scale it for the
/// file it goes into:
///
/// \code
///  const vmr::io::DrawingTransform t = vmr::io::fileUnits(doc, vmr::io::Format::DOT, drawing);
///  for (vmr::Vec2d& p : drawing) p = t(p);
/// \endcode
#ifndef VELMOR_IO_DRAWINGUNITS_H
#define VELMOR_IO_DRAWINGUNITS_H

#include <vector>

#include <velmor/Vector.h>

#include "GraphDocument.h"
#include "GraphFormats.h"

namespace vmr::io {

/// A scaling about the origin followed by a shift: p -> scale * p + offset.
struct DrawingTransform {
  double scale = 1;
  Vec2d offset;

  Vec2d operator()(const Vec2d& p) const {
    return Vec2d(scale * p.x() + offset.x(), scale * p.y() + offset.y());
  }
};

/// The size of a DOT node without width and height of its own, as Graphviz
/// draws it, in points.
inline constexpr double dotNodeWidth = 54;
inline constexpr double dotNodeHeight = 36;
/// The room Graphviz leaves between two nodes by default (nodesep), in
/// points.
inline constexpr double dotNodeGap = 18;

/// The transform that puts drawing, a drawing of document's nodes in units
/// of its own, into a file of that format:
/// - DOT: points, scaled so that no two nodes' boxes (their width and height,
///   in inches, else 0.75 by 0.5 inch) come closer than Graphviz's node gap;
/// - the other formats: the box of the document's own positions when every
///   node has one and the box has an area, else a unit spacing (unit
///   squares centred on the nodes do not overlap, and the closest two
///   touch).
///
/// Nodes at one point cannot be set apart and are not counted.
/// \param document the graph as read, with its own positions and attributes.
/// \param format the format of the file the drawing goes into.
/// \param drawing one position per document node, in document order.
/// \return the transform; the identity when fewer than two nodes lie apart.
/// \complexity O(n log n) for n nodes.
DrawingTransform fileUnits(const GraphDocument& document, Format format,
                           const std::vector<Vec2d>& drawing);

} // namespace vmr::io

#endif
