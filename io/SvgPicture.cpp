/*
 * Writes a drawing as an SVG page by building a pugixml tree and saving it in one go. writeSvg
 * makes an SvgPage, which fixes the page frame and decides whether edges appear as a density
 * image; write then appends the layers from the bottom up, since SVG paints elements in document
 * order. Small drawings get one titled element per node and edge, larger ones a few long paths.
 * Ids and labels pass through xmlHeld, and the characters it had to replace are counted over the
 * whole page for the warning that write returns.
 */
#include "SvgPicture.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/archive/iterators/base64_from_binary.hpp>
#include <boost/archive/iterators/transform_width.hpp>
#include <pugixml.hpp>

#include "DensityImage.h"
#include "FaceColours.h"
#include "PictureLegend.h"
#include "PngFile.h"
#include "XmlText.h"

namespace vmr::io {

namespace {

// The class names here are those the methods below give their elements, so a name must change in
// both places. The rule for path.free and path.fixed is what makes the zero-length lines of
// nodesAsOnePath show as round dots.
constexpr const char* style =
    "\n"
    ".edge, .edges { stroke: #8c919e; stroke-linecap: round; fill: none }\n"
    ".arrow { fill: #8c919e }\n"
    ".free circle, path.free { fill: #1f4a8f; stroke: #1f4a8f }\n"
    ".fixed circle, path.fixed { fill: #d94514; stroke: #d94514 }\n"
    "path.free, path.fixed { stroke-linecap: round }\n"
    ".faces { stroke-width: 0.5; stroke-linejoin: round }\n"
    ".marked { fill: none; stroke: #d91212; stroke-width: 1.5; stroke-linejoin: round }\n"
    ".marks { fill: none; stroke-linecap: round; stroke-linejoin: round }\n"
    "text { font-family: sans-serif; fill: #1a1a1a }\n";

// Page coordinates to a tenth of a point: finer than any screen shows, and
// short.
void appendNumber(std::string& text, double value) {
  // Eight significant digits hide the binary remainder of the rounding, so 12.34 becomes 12.3 and
  // not a long fraction. to_chars knows no locale, so the decimal sign stays a point, as SVG
  // needs.
  char digits[32];
  const auto end = std::to_chars(digits, digits + sizeof digits, std::round(value * 10) / 10,
                                 std::chars_format::general, 8)
                       .ptr;
  text.append(digits, end);
}

std::string number(double value) {
  std::string text;
  appendNumber(text, value);
  return text;
}

// Channels must lie in 0 to 1, so that each gives two digits and the text with its NUL fills the
// eight bytes exactly. A channel of 0.5 gives 128, written 80.
std::string hexColour(const Rgb& c) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", int(std::lround(c[0] * 255)),
                int(std::lround(c[1] * 255)), int(std::lround(c[2] * 255)));
  return text;
}

// The bytes as base64, padded, for a data: URL.
std::string base64(const std::string& bytes) {
  using namespace boost::archive::iterators;
  using Encoder = base64_from_binary<transform_width<std::string::const_iterator, 6, 8>>;
  std::string text(Encoder(bytes.begin()), Encoder(bytes.end()));
  // Fills the last group up to four characters: 4 bytes make 6 characters and get two signs, while
  // a multiple of 3 gets none thanks to the outer remainder.
  text.append((3 - bytes.size() % 3) % 3, '=');
  return text;
}

// One page, written once: write appends to the document member, so a second call would add a
// second root to the first. The drawing and the options are held by reference and must outlive the
// page.
class SvgPage {
public:
  SvgPage(const Drawing& d, const PictureOptions& o)
      : d(d), o(o), f(pageFrame(d, o)), density(drawnAsDensity(d, f)) {}

  // Returns what a user should know of what XML could not hold.
  std::vector<std::string> write(std::ostream& out) {
    pugi::xml_node svg = document.append_child("svg");
    svg.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
    svg.append_attribute("width") = (number(f.width) + "pt").c_str();
    svg.append_attribute("height") = (number(f.height) + "pt").c_str();
    // The view box has the same numbers as the size in points, so one user unit is one point and
    // page coordinates go into the elements unscaled.
    svg.append_attribute("viewBox") = ("0 0 " + number(f.width) + " " + number(f.height)).c_str();
    svg.append_child("style").text() = style;
    if (anyArrow()) defineArrow(svg);
    pugi::xml_node page = svg.append_child("rect");
    page.append_attribute("width") = "100%";
    page.append_attribute("height") = "100%";
    page.append_attribute("fill") = "white";
    // Faces come first, so that edges, nodes and marks lie on top of them.
    if (d.faces.count() > 0) faces(svg);
    if (density) {
      densityImage(svg);
      borders(svg);
      // Free nodes are left out over a density image; only the fixed ones are drawn.
      if (d.dots) nodesAsOnePath(svg, true);
    } else if (d.positions.size() + d.edges.size() <= SVG_ELEMENTS_ONE_BY_ONE) {
      // Each node and edge gets an element with an id and a title here. Past the limit on nodes
      // and edges together, the paths below keep the file small at the price of both.
      edgesOneByOne(svg);
      borders(svg);
      if (d.dots) nodesOneByOne(svg);
    } else {
      edgesAsOnePath(svg);
      borders(svg);
      // Free nodes go before fixed ones, so that a fixed dot is not hidden beneath its free
      // neighbours.
      if (d.dots) nodesAsOnePath(svg, false);
      if (d.dots) nodesAsOnePath(svg, true);
    }
    crossings(svg);
    sharedSpots(svg);
    if (d.dots) legend(svg);
    if (d.faces.count() > 0) faceLegend(svg);
    document.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    // Saving to a stream returns no status, so the stream's own state has to tell of a failed
    // write.
    if (!out) throw std::runtime_error("cannot write the SVG picture");
    // Read only now, since the count grows while titles and labels are being made.
    if (replaced == 0) return {};
    return {detail::replacedWarning("XML 1.0 cannot hold control characters, U+FFFE or U+FFFF",
                                    replaced)};
  }

private:
  // X and Y index the positions unchecked, so edges, nodes and marks are tested here first. A
  // missing position, an infinity or a NaN leaves the node out.
  bool drawable(unsigned int n) const {
    return n < d.positions.size() && std::isfinite(d.positions[n].x()) &&
           std::isfinite(d.positions[n].y());
  }
  bool drawable(const std::pair<unsigned int, unsigned int>& e) const {
    return drawable(e.first) && drawable(e.second);
  }
  // A node beyond the end of the flags counts as free, so an empty list means that no node is
  // fixed; arrow treats its flags the same way.
  bool fixed(unsigned int n) const { return n < d.fixed.size() && d.fixed[n]; }
  bool arrow(size_t e) const { return e < d.arrows.size() && d.arrows[e]; }
  bool anyArrow() const {
    for (const bool a : d.arrows)
      if (a) return true;
    return false;
  }
  double X(unsigned int n) const { return f.pageX(d.positions[n].x()); }
  double Y(unsigned int n) const { return f.pageY(d.positions[n].y()); }
  // nodesAsOnePath repeats the factor 1.4 in its stroke width, so both must change together for a
  // fixed node to look the same in either form.
  double radius(unsigned int n) const { return fixed(n) ? 1.4 * f.nodeRadius : f.nodeRadius; }
  // Lines follow the size of the dots down to a floor of 0.6: a radius of 2.5 gives 1, a radius of
  // 1 would give 0.4 and gets 0.6.
  double lineWidth() const { return std::max(0.6, f.nodeRadius / 2.5); }
  // The node's id as XML holds it.
  std::string idOf(unsigned int n) {
    // A node without an id goes by its index, counted from 0. Not const, because xmlHeld adds to
    // the page's count of replaced characters.
    return n < d.ids.size() ? detail::xmlHeld(d.ids[n], replaced) : std::to_string(n);
  }

  void defineArrow(pugi::xml_node svg) {
    pugi::xml_node marker = svg.append_child("defs").append_child("marker");
    marker.append_attribute("id") = "arrow";
    marker.append_attribute("viewBox") = "0 0 10 10";
    // The reference point is the tip of the head, at (10, 5) in the view box, so the tip lands
    // exactly on the end of the line.
    marker.append_attribute("refX") = "10";
    marker.append_attribute("refY") = "5";
    // Marker sizes count in stroke widths unless told otherwise, so the head grows with the line:
    // 6 times its width.
    marker.append_attribute("markerWidth") = "6";
    marker.append_attribute("markerHeight") = "6";
    marker.append_attribute("orient") = "auto";
    pugi::xml_node head = marker.append_child("path");
    head.append_attribute("class") = "arrow";
    head.append_attribute("d") = "M0,0L10,5L0,10z";
  }

  void edgesOneByOne(pugi::xml_node svg) {
    for (size_t e = 0; e < d.edges.size(); ++e) {
      const auto [a, b] = d.edges[e];
      if (!drawable(a) || !drawable(b)) continue;
      pugi::xml_node group = svg.append_child("g");
      // Numbered from 1 by the place in the edge list, so skipped edges leave gaps and the other
      // ids do not shift.
      group.append_attribute("id") = ("edge" + std::to_string(e + 1)).c_str();
      group.append_attribute("class") = "edge";
      group.append_child("title").text() = edgeTitle(e).c_str();
      // An arrow ends where the target's dot begins, so that its tip shows.
      double x2 = X(b), y2 = Y(b);
      const double length = std::hypot(x2 - X(a), y2 - Y(a));
      // The test also keeps the division from zero length when both ends coincide. From (0, 0) to
      // (10, 0) with a target radius of 2, the line ends at x = 10 - 10 * 2 / 10 = 8. An edge
      // shorter than the radius keeps its full length.
      if (arrow(e) && length > radius(b)) {
        x2 -= (x2 - X(a)) * radius(b) / length;
        y2 -= (y2 - Y(a)) * radius(b) / length;
      }
      pugi::xml_node line = group.append_child("line");
      line.append_attribute("x1") = number(X(a)).c_str();
      line.append_attribute("y1") = number(Y(a)).c_str();
      line.append_attribute("x2") = number(x2).c_str();
      line.append_attribute("y2") = number(y2).c_str();
      line.append_attribute("stroke-width") = number(lineWidth()).c_str();
      if (arrow(e)) line.append_attribute("marker-end") = "url(#arrow)";
    }
  }

  void nodesOneByOne(pugi::xml_node svg) {
    for (unsigned int n = 0; n < d.positions.size(); ++n) {
      if (!drawable(n)) continue;
      pugi::xml_node group = svg.append_child("g");
      group.append_attribute("id") = ("node" + std::to_string(n + 1)).c_str();
      // The class sits on the group, and the style sheet's ".fixed circle" and ".free circle"
      // colour the dot through it, leaving the label alone.
      group.append_attribute("class") = fixed(n) ? "node fixed" : "node free";
      group.append_child("title").text() = idOf(n).c_str();
      pugi::xml_node dot = group.append_child("circle");
      dot.append_attribute("cx") = number(X(n)).c_str();
      dot.append_attribute("cy") = number(Y(n)).c_str();
      dot.append_attribute("r") = number(radius(n)).c_str();
      if (o.labels && n < d.labels.size() && !d.labels[n].empty()) label(group, n);
    }
  }

  // Beside the dot, up and to the right, unless that leaves the page.
  void label(pugi::xml_node group, unsigned int n) {
    const double r = f.nodeRadius, size = std::max(7.0, 2.5 * r);
    // The width of the text is not known here, so the last fifth of the page stands for too far
    // right: on a page 500 wide, labels turn left from x = 400 on. With r = 2 the size is 7, and
    // dots less than 10 from the top get their label below.
    const bool left = X(n) > 0.8 * f.width, below = Y(n) < size + 1.5 * r;
    pugi::xml_node text = group.append_child("text");
    text.append_attribute("x") = number(left ? X(n) - 1.5 * r : X(n) + 1.5 * r).c_str();
    // y places the baseline, so a label below the dot must drop by the font size as well, while
    // one above needs only the gap.
    text.append_attribute("y") = number(below ? Y(n) + 1.5 * r + size : Y(n) - 1.5 * r).c_str();
    text.append_attribute("font-size") = number(size).c_str();
    // With the anchor at the end, the text runs leftwards from x.
    if (left) text.append_attribute("text-anchor") = "end";
    text.text() = detail::xmlHeld(d.labels[n], replaced).c_str();
  }

  // Every edge is a move and a line in one path, such as M1 2L3 4. The edges have no titles or
  // arrowheads in this form, and lines run to the centre of the target.
  void edgesAsOnePath(pugi::xml_node svg) {
    std::string path;
    for (const auto& [a, b] : d.edges) {
      if (!drawable(a) || !drawable(b)) continue;
      path += 'M';
      appendNumber(path, X(a));
      path += ' ';
      appendNumber(path, Y(a));
      path += 'L';
      appendNumber(path, X(b));
      path += ' ';
      appendNumber(path, Y(b));
    }
    pugi::xml_node edges = svg.append_child("path");
    edges.append_attribute("class") = "edges";
    edges.append_attribute("stroke-width") = number(lineWidth()).c_str();
    edges.append_attribute("d") = path.c_str();
  }

  // A dot is a line of length zero with round caps as wide as the dot.
  void nodesAsOnePath(pugi::xml_node svg, bool fixedPass) {
    std::string path;
    for (unsigned int n = 0; n < d.positions.size(); ++n) {
      // A pass takes either the fixed or the free nodes, as one path has a single width and
      // colour.
      if (!drawable(n) || fixed(n) != fixedPass) continue;
      path += 'M';
      appendNumber(path, X(n));
      path += ' ';
      appendNumber(path, Y(n));
      path += "h0";
    }
    // A drawing without nodes of this kind gets no empty element.
    if (path.empty()) return;
    pugi::xml_node nodes = svg.append_child("path");
    nodes.append_attribute("class") = fixedPass ? "fixed" : "free";
    // The stroke width is the diameter of the dot, hence twice the radius.
    nodes.append_attribute("stroke-width") =
        number(2 * (fixedPass ? 1.4 : 1) * f.nodeRadius).c_str();
    nodes.append_attribute("d") = path.c_str();
  }

  // The corners of all faces lie in one array, and start holds where each face begins plus one
  // closing entry: with starts 0, 3, 7, face 1 has corners 3 to 6.
  void appendFace(std::string& path, std::size_t face) const {
    for (unsigned int k = d.faces.start[face]; k < d.faces.start[face + 1]; ++k) {
      const unsigned int n = d.faces.corners[k];
      path += k == d.faces.start[face] ? 'M' : 'L';
      appendNumber(path, X(n));
      path += ' ';
      appendNumber(path, Y(n));
    }
    path += 'Z';
  }

  // One path per level of the colour map, stroked in its own colour so that
  // no seam shows between neighbours, then the marked faces' outlines.
  void faces(pugi::xml_node svg) {
    const auto levels = facesByLevel(d);
    std::string outlined;
    for (int level = 0; level < FACE_LEVELS; ++level) {
      if (levels[level].empty()) continue;
      std::string path;
      for (const std::size_t face : levels[level]) {
        appendFace(path, face);
        // Outlines are gathered across all levels and drawn last, since the fill of a later level
        // would cover part of them.
        if (marked(d, face)) appendFace(outlined, face);
      }
      // Without values there is nothing to map, so the faces take the plain colour.
      const std::string colour =
          hexColour(d.faces.values.empty() ? PLAIN_FACE : levelColour(level));
      pugi::xml_node faces = svg.append_child("path");
      faces.append_attribute("class") = "faces";
      faces.append_attribute("fill") = colour.c_str();
      faces.append_attribute("stroke") = colour.c_str();
      faces.append_attribute("d") = path.c_str();
    }
    if (outlined.empty()) return;
    pugi::xml_node marks = svg.append_child("path");
    marks.append_attribute("class") = "marked";
    marks.append_attribute("d") = outlined.c_str();
  }

  // In the top margin, as the PNG has it: the map from 0 to infinity, its
  // middle at 1, and the mark.
  void faceLegend(pugi::xml_node svg) {
    pugi::xml_node group = svg.append_child("g");
    group.append_attribute("class") = "legend";
    const auto text = [&](double x, const std::string& words) {
      pugi::xml_node t = group.append_child("text");
      t.append_attribute("x") = number(x).c_str();
      t.append_attribute("y") = "10";
      t.append_attribute("font-size") = "8";
      t.text() = words.c_str();
    };
    double x = 6;
    if (!d.faces.values.empty()) {
      text(x, "0");
      x += 8;
      constexpr double width = 80;
      for (int level = 0; level < FACE_LEVELS; ++level) {
        pugi::xml_node step = group.append_child("rect");
        step.append_attribute("x") = number(x + width * level / FACE_LEVELS).c_str();
        step.append_attribute("y") = "3";
        // Each step reaches 0.3 into the next, which is painted over it, so that no white seam
        // shows between them.
        step.append_attribute("width") = number(width / FACE_LEVELS + 0.3).c_str();
        step.append_attribute("height") = "8";
        step.append_attribute("fill") = hexColour(levelColour(level)).c_str();
      }
      x += width + 3;
      // The size below counts bytes, and the infinity sign takes several in UTF-8, so the estimate
      // errs on the wide side and the mark keeps clear of the words.
      const std::string name = "\u221e  " + d.faces.valueName + " (1 midway)";
      text(x, name);
      // About half the font size a character.
      x += 4.4 * double(name.size()) + 6;
    }
    // The mark is explained only when some face bears it; x is still 6 if there was no colour map
    // before it.
    if (std::find(d.faces.marked.begin(), d.faces.marked.end(), true) == d.faces.marked.end())
      return;
    pugi::xml_node mark = group.append_child("rect");
    mark.append_attribute("class") = "marked";
    mark.append_attribute("x") = number(x).c_str();
    mark.append_attribute("y") = "3";
    mark.append_attribute("width") = "8";
    mark.append_attribute("height") = "8";
    text(x + 11, d.faces.markName);
  }

  // In the top margin, out of the drawing's way, as the PNG has it: each
  // entry's swatch, 8 points wide, its words beside it.
  void legend(pugi::xml_node svg) {
    pugi::xml_node group = svg.append_child("g");
    group.append_attribute("class") = "legend";
    // The veil is appended first to lie beneath the entries, but its width is known only after the
    // last of them, so it starts at 0 and is set at the end.
    pugi::xml_node veil = group.append_child("rect");
    veil.append_attribute("width") = "0";
    veil.append_attribute("height") = "14";
    veil.append_attribute("fill") = "white";
    veil.append_attribute("fill-opacity") = number(LEGEND_VEIL).c_str();
    double x = 6;
    for (const LegendEntry& entry : legendEntries(d, density)) {
      pugi::xml_node item = group.append_child("g");
      swatch(item, entry.swatch, x);
      pugi::xml_node text = item.append_child("text");
      text.append_attribute("x") = number(x + 11).c_str();
      text.append_attribute("y") = "10";
      text.append_attribute("font-size") = "8";
      text.text() = entry.words.c_str();
      // About half the font size a character.
      x += 11 + 4.4 * double(entry.words.size()) + 9;
    }
    veil.attribute("width") = number(x).c_str();
  }

  // x comes by reference so that a swatch wider than the usual 8 points can push its own words and
  // the entries after it to the right.
  void swatch(pugi::xml_node item, Swatch kind, double& x) {
    const auto line = [&](pugi::xml_node marks, double x1, double y1, double x2, double y2) {
      pugi::xml_node l = marks.append_child("line");
      l.append_attribute("x1") = number(x1).c_str();
      l.append_attribute("y1") = number(y1).c_str();
      l.append_attribute("x2") = number(x2).c_str();
      l.append_attribute("y2") = number(y2).c_str();
    };
    switch (kind) {
    case Swatch::FIXED_NODE:
    case Swatch::FREE_NODE: {
      item.append_attribute("class") = kind == Swatch::FIXED_NODE ? "fixed" : "free";
      pugi::xml_node dot = item.append_child("circle");
      dot.append_attribute("cx") = number(x + 3).c_str();
      dot.append_attribute("cy") = "7";
      dot.append_attribute("r") = "3";
      break;
    }
    case Swatch::DENSITY:
      item.append_attribute("class") = "density";
      // Eight steps of 2 points make 16, twice the usual width, which the 8 added to x below makes
      // up for. Each is 2.3 wide to hide the seams.
      for (int step = 0; step < 8; ++step) {
        pugi::xml_node r = item.append_child("rect");
        r.append_attribute("x") = number(x + step * 2).c_str();
        r.append_attribute("y") = "3";
        r.append_attribute("width") = "2.3";
        r.append_attribute("height") = "8";
        // The shades run from 0.12 at step 0 to 1 at step 7, leaving out the faintest part of the
        // map.
        r.append_attribute("fill") = hexColour(mapColour(0.12 + 0.88 * step / 7.0)).c_str();
      }
      x += 8;
      break;
    case Swatch::CROSSING: {
      item.append_attribute("class") = "crossing";
      pugi::xml_node marks = markGroup(item, "crossings", CROSSING_COLOUR, 1.2);
      line(marks, x, 3, x + 8, 11);
      line(marks, x + 8, 3, x, 11);
      break;
    }
    case Swatch::SHARED: {
      item.append_attribute("class") = "shared";
      pugi::xml_node ring = markGroup(item, "shared", SHARED_COLOUR, 1.2).append_child("circle");
      ring.append_attribute("cx") = number(x + 4).c_str();
      ring.append_attribute("cy") = "7";
      ring.append_attribute("r") = "3.5";
      break;
    }
    case Swatch::BORDER: {
      item.append_attribute("class") = "border";
      // The box is inset by half a point, to leave room for part of its 1.5-point stroke within
      // the swatch.
      pugi::xml_node box = markGroup(item, "borders", FIXED_COLOUR, 1.5).append_child("rect");
      box.append_attribute("x") = number(x + 0.5).c_str();
      box.append_attribute("y") = "3.5";
      box.append_attribute("width") = "7";
      box.append_attribute("height") = "7";
      break;
    }
    }
  }

  // A group of marks of a kind stroked in colour.
  static pugi::xml_node markGroup(pugi::xml_node parent, const char* kind, const Rgb& colour,
                                  double width) {
    pugi::xml_node group = parent.append_child("g");
    group.append_attribute("class") = (std::string("marks ") + kind).c_str();
    // The stroke works as an attribute because the .marks rule names no stroke; a rule in the
    // style sheet would win over it.
    group.append_attribute("stroke") = hexColour(colour).c_str();
    group.append_attribute("stroke-width") = number(width).c_str();
    return group;
  }

  double markWidth() const { return markLineWidth(f); }
  double ringRadius() const { return markRingRadius(f); }
  PagePoint at(unsigned int n) const { return {X(n), Y(n)}; }

  // The edges' ink per pixel, one pixel a point, as an embedded PNG.
  void densityImage(pugi::xml_node svg) {
    const Surface image = densitySurface(d, f, pagePixels(f.width), pagePixels(f.height), o);
    pugi::xml_node picture = svg.append_child("image");
    picture.append_attribute("class") = "density";
    picture.append_attribute("width") = number(f.width).c_str();
    picture.append_attribute("height") = number(f.height).c_str();
    // Embedding the image keeps the picture in a single file. Its size depends on the page and not
    // on the number of edges, though base64 adds a third.
    picture.append_attribute("href") =
        ("data:image/png;base64," + base64(pngFile(image.get(), o.threads))).c_str();
  }

  // Each component's fixed border, one closed path for all.
  void borders(pugi::xml_node svg) {
    const NodeLists& lists = d.marks.borders;
    std::string path;
    for (std::size_t k = 0; k < lists.count(); ++k) {
      // Stays 'M' until a node has been drawn, so the first drawable node opens the outline
      // wherever it stands in the list. Nodes that cannot be drawn are passed over and their
      // neighbours joined directly.
      char move = 'M';
      for (const unsigned int n : lists[k]) {
        if (!drawable(n)) continue;
        path += move;
        appendNumber(path, X(n));
        path += ' ';
        appendNumber(path, Y(n));
        move = 'L';
      }
      // A list without a drawable node has opened nothing and must not be closed.
      if (move == 'L') path += 'Z';
    }
    if (path.empty()) return;
    pugi::xml_node border =
        markGroup(svg, "borders", FIXED_COLOUR, markWidth()).append_child("path");
    border.append_attribute("class") = "border";
    border.append_attribute("d") = path.c_str();
  }

  // Gives a->b for an edge with an arrow and a--b for one without. e must be a valid index, which
  // crossings tests before asking for a title.
  std::string edgeTitle(size_t e) {
    const auto [a, b] = d.edges[e];
    return idOf(a) + (arrow(e) ? "->" : "--") + idOf(b);
  }

  // Each crossing pair a group titled by its edges: both edges, and a ring
  // where they meet.
  void crossings(pugi::xml_node svg) {
    if (d.marks.crossings.empty()) return;
    pugi::xml_node marks = markGroup(svg, "crossings", CROSSING_COLOUR, markWidth());
    for (const auto& [i, j] : d.marks.crossings) {
      // Pairs that name an edge out of range, or one with an end that has no finite position, are
      // skipped before anything of theirs is added.
      if (i >= d.edges.size() || j >= d.edges.size() || !drawable(d.edges[i]) ||
          !drawable(d.edges[j]))
        continue;
      pugi::xml_node pair = marks.append_child("g");
      pair.append_attribute("class") = "crossing";
      pair.append_child("title").text() = (edgeTitle(i) + " \u00d7 " + edgeTitle(j)).c_str();
      std::string path;
      for (const size_t e : {i, j})
        for (const unsigned int n : {d.edges[e].first, d.edges[e].second}) {
          // A move at the first end starts a new subpath, so the two edges are not joined to each
          // other.
          path += n == d.edges[e].first ? 'M' : 'L';
          appendNumber(path, X(n));
          path += ' ';
          appendNumber(path, Y(n));
        }
      pair.append_child("path").append_attribute("d") = path.c_str();
      const auto [a, b] = d.edges[i];
      const auto [c, e] = d.edges[j];
      // If no meeting point is found, the pair keeps its title and both lines and only the ring is
      // missing.
      if (const auto meet = meetingPoint(at(a), at(b), at(c), at(e)))
        ring(pair, *meet, ringRadius());
    }
  }

  // A ring round each spot that nodes share, titled by their ids.
  void sharedSpots(pugi::xml_node svg) {
    const NodeLists& groups = d.marks.coincident;
    if (groups.count() == 0) return;
    pugi::xml_node marks = markGroup(svg, "shared", SHARED_COLOUR, markWidth());
    for (std::size_t k = 0; k < groups.count(); ++k) {
      const auto group = groups[k];
      // The first node stands for the whole group, whose members share one spot, so only its
      // position is tested and used.
      if (group.empty() || !drawable(group.front())) continue;
      pugi::xml_node spot = marks.append_child("g");
      std::string ids;
      for (const unsigned int n : group)
        ids += (ids.empty() ? "" : ", ") + idOf(n);
      spot.append_child("title").text() = ids.c_str();
      // Larger than the ring of a crossing, so that both can be told apart around the same point.
      ring(spot, at(group.front()), 1.3 * ringRadius());
    }
  }

  static void ring(pugi::xml_node parent, PagePoint centre, double radius) {
    pugi::xml_node circle = parent.append_child("circle");
    circle.append_attribute("cx") = number(centre.x).c_str();
    circle.append_attribute("cy") = number(centre.y).c_str();
    circle.append_attribute("r") = number(radius).c_str();
  }

  const Drawing& d;
  const PictureOptions& o;
  // Must stay declared before density: members are initialised in the order of declaration, and
  // density is computed from f.
  const PageFrame f;
  const bool density;
  pugi::xml_document document;
  // Characters of ids and labels that XML 1.0 cannot hold, written as
  // U+FFFD.
  std::size_t replaced = 0;
};

} // namespace

// Each call builds a fresh page, so neither elements nor the count of replaced characters carry
// over, and d and o need to last only for the call.
std::vector<std::string> writeSvg(std::ostream& out, const Drawing& d, const PictureOptions& o) {
  return SvgPage(d, o).write(out);
}

} // namespace vmr::io
