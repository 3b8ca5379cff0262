/// \file
/// Pictures of a drawing: PNG painted by cairo, SVG written as XML with the
/// same page, colours and dots.
///
/// The input is a plain drawing model, independent of any file format: node
/// positions (y up), edges as pairs of node indices, optional fixed marks,
/// optional labels and the marks of what the report on it found. The picture
/// is fitted to a page whose longest side is PictureOptions::size, with a
/// margin all round; y is flipped so that the drawing looks as it does in
/// the plane. A drawing of more nodes than strokes can show on the page is
/// painted as a density image (see DENSITY_PIXELS_PER_NODE).
///
/// \code
///  vmr::io::Drawing d;
///  d.positions = {{0, 0}, {1, 0}, {0, 1}};
///  d.edges = {{0, 1}, {1, 2}, {2, 0}};
///  std::ofstream out("triangle.svg", std::ios::binary);
///  vmr::io::writePicture(out, d, vmr::io::PictureFormat::SVG, {});
/// \endcode
#ifndef VELMOR_IO_PICTURE_H
#define VELMOR_IO_PICTURE_H

#include <cstddef>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <cairo.h>

#include <velmor/Vector.h>

#include "DrawingMarks.h"

namespace vmr::io {

/// Filled polygons beneath a drawing's edges: a mesh's faces.
struct DrawingFaces {
  /// Face f's corners, indices into Drawing::positions, are
  /// corners[start[f]] .. corners[start[f + 1] - 1]; a face with a corner
  /// that is not drawable is not drawn.
  std::vector<unsigned int> start{0};
  std::vector<unsigned int> corners;
  /// Empty, or one per face, 0 or more: its colour on a sequential map,
  /// pale at 0 and dark as the value grows, at v / (1 + v) along the map;
  /// a legend tells the values.
  std::vector<double> values;
  /// What the values measure, in the legend.
  std::string valueName;
  /// Empty, or one per face: faces outlined in red, and named in the legend
  /// by markName.
  std::vector<bool> marked;
  std::string markName;

  std::size_t count() const { return start.size() - 1; }
};

/// What a picture shows, one entry per node or edge.
struct Drawing {
  /// One per node, y up.
  std::vector<Vec2f> positions;
  /// Indices into positions; an edge with an end out of range is not drawn.
  std::vector<std::pair<unsigned int, unsigned int>> edges;
  /// Empty, or one mark per node: fixed nodes are drawn in another colour.
  std::vector<bool> fixed;
  /// Empty, or one per node; drawn only when PictureOptions::labels is set.
  std::vector<std::string> labels;
  /// Empty, or one per node: its id in the file, the title of its SVG
  /// element (else its index).
  std::vector<std::string> ids;
  /// Empty, or one per edge: whether the edge is directed, drawn in SVG with
  /// an arrow at its target.
  std::vector<bool> arrows;
  /// Faces drawn beneath the edges.
  DrawingFaces faces;
  /// What the report found, drawn over the edges and named in the legend.
  DrawingMarks marks;
  /// Whether the nodes are drawn as dots; a mesh's faces and border show
  /// without them.
  bool dots = true;
};

/// The page of a picture.
struct PictureOptions {
  /// The longest side of the page: pixels for PNG, points for SVG.
  double size = 800;
  /// Free space between the drawing and every side of the page, same unit.
  double margin = 16;
  /// Whether the nodes' labels are written; never on a density image.
  bool labels = false;
  /// The most threads a density image takes; 0: the OpenMP runtime's
  /// default count.
  unsigned int threads = 0;
  /// Asked now and then, on the calling thread, while a density image is
  /// made: true stops it, and writePicture throws PictureStopped.
  std::function<bool()> stopAsked;
};

/// Thrown by writePicture when PictureOptions::stopAsked said to stop.
struct PictureStopped : std::runtime_error {
  PictureStopped() : std::runtime_error("the picture was stopped") {}
};

/// Up to this many nodes and edges together, each is a group of its own in
/// an SVG picture, with an id, a title and its label; beyond, the nodes and
/// the edges of a kind are one path each and carry no label, so that the
/// file stays a few bytes per element.
constexpr std::size_t SVG_ELEMENTS_ONE_BY_ONE = 20000;

/// The most nodes whose labels a picture shows unless asked for them: up to
/// a few hundred, labels still find room beside their dots.
constexpr std::size_t AUTO_LABELLED_NODES = 300;

/// Below this much of the page per node (about 5 by 5 pixels) strokes and
/// dots run into one another: the drawing is painted as a density image, the
/// ink of its edges per pixel, instead. A mesh's faces are always drawn.
constexpr double DENSITY_PIXELS_PER_NODE = 24;

/// The kinds of picture written.
enum class PictureFormat { SVG, PNG };

/// Where the drawing lands on the page. Nodes whose coordinates are not finite
/// are left out of the extent and of the picture, with the edges and faces
/// that touch them.
struct PageFrame {
  double width = 0;
  double height = 0;
  double scale = 1;
  /// Page position of the drawing's lower-left corner (minx, miny).
  double left = 0;
  double bottom = 0;
  double minX = 0;
  double minY = 0;
  double nodeRadius = 1;

  double pageX(double x) const { return left + (x - minX) * scale; }
  double pageY(double y) const { return bottom - (y - minY) * scale; }
};

/// \return the page and the scale that fit drawing in options.size.
/// \complexity O(N).
PageFrame pageFrame(const Drawing& drawing, const PictureOptions& options);

/// Whether drawing, on frame's page, is painted as a density image.
bool drawnAsDensity(const Drawing& drawing, const PageFrame& frame);

/// Paints the whole page of pageFrame(drawing, options) on cr, whose origin
/// is the page's upper-left corner: background, faces, edges (or their
/// density), the fixed border, nodes, the other marks, labels, then the
/// legend.
/// \throws PictureStopped when options.stopAsked says so.
void draw(cairo_t* cr, const Drawing& drawing, const PictureOptions& options);

/// Writes the picture to out.
/// \param out where the picture goes.
/// \param drawing what it shows.
/// \param format SVG or PNG.
/// \param options the page.
/// \param warnings when given, receives one line for each thing a user
///        should know of what the picture could not hold (an SVG's ids and
///        labels with characters XML cannot hold, written as U+FFFD).
/// \throws std::runtime_error when cairo fails or the stream refuses the
///         bytes; PictureStopped when options.stopAsked says so.
/// \complexity O(N + E), for a density image over options.threads threads,
///             plus the page's pixels.
void writePicture(std::ostream& out, const Drawing& drawing, PictureFormat format,
                  const PictureOptions& options, std::vector<std::string>* warnings = nullptr);

} // namespace vmr::io

#endif
