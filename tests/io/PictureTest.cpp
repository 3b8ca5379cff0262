/*
 * Draws small drawings of known geometry as PNG and SVG and checks what comes out, PNG by its
 * pixels and SVG as text. The pixel tests get their places from pageFrame, which maps drawing
 * coordinates to the page and has tests of its own, so a wrong frame makes them look in the wrong
 * spot. Larger grids are built to pass the sizes at which another way of painting takes over: one
 * path per kind of element, edges painted from their ink, and density images.
 */
#include "PictureLegend.h"
#include "SvgPicture.h"
#include <velmor/io/Picture.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <sstream>
#include <stdexcept>

#include <fontconfig/fontconfig.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using vmr::io::Drawing;
using vmr::io::PictureFormat;
using vmr::io::PictureOptions;

// Occurrences of what in text.
int occurrences(const std::string& text, const std::string& what) {
  int count = 0;
  // The search goes on behind each match, so matches do not overlap. The text looked for must not
  // be empty, or the search would stay where it is for good.
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
    ++count;
  return count;
}

// Cairo's text sets up fontconfig, whose caches stay allocated until they are
// released by hand: release them when the suite ends, so that the leak
// checker sees only what the pictures leak.
class FontCaches : public testing::Environment {
public:
  void TearDown() override {
    // Cairo goes first: its cached fonts hold fontconfig objects, which have to be let go before
    // FcFini takes the library down.
    cairo_debug_reset_static_data();
    FcFini();
  }
};
// The environment is registered while statics are initialised, before the tests run. GoogleTest
// takes ownership and deletes it, so the pointer must not be deleted here.
testing::Environment* const fontCaches = testing::AddGlobalTestEnvironment(new FontCaches);

PictureOptions page(double size, double margin, bool labels = false) {
  PictureOptions o;
  o.size = size;
  o.margin = margin;
  o.labels = labels;
  return o;
}

// A wide triangle, 4 by 2, with one fixed corner and one free node inside.
Drawing triangle() {
  Drawing d;
  d.positions = {{0, 0}, {4, 0}, {2, 2}, {2, 0.5}};
  d.edges = {{0, 1}, {1, 2}, {2, 0}, {3, 0}};
  d.fixed = {true, false, false, false};
  d.labels = {"a", "b", "c", "d"};
  return d;
}

struct Image {
  // The surface is owned and destroyed by cairo's own function. An image starts out without a
  // surface and needs one before any of its methods is called.
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface{nullptr,
                                                                             cairo_surface_destroy};
  int width() const { return cairo_image_surface_get_width(surface.get()); }
  int height() const { return cairo_image_surface_get_height(surface.get()); }
  // Red, green and blue of the pixel at page coordinates (x, y).
  std::array<int, 3> at(double x, double y) const {
    // Pixels are read straight from the surface's memory, so drawing on it must have been flushed
    // before. Nothing checks the range: the caller keeps x and y within the page.
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    // A row can be longer in memory than its pixels need, so rows are stepped by the stride and
    // not by four times the width.
    const int stride = cairo_image_surface_get_stride(surface.get());
    // Cairo keeps a pixel as one 32-bit word in the machine's byte order, so it is read as a word
    // and taken apart with shifts: 0xffcc3311 gives 204, 51 and 17.
    const auto pixel = *reinterpret_cast<const uint32_t*>(data + int(y) * stride + 4 * int(x));
    return {int(pixel >> 16 & 0xff), int(pixel >> 8 & 0xff), int(pixel & 0xff)};
  }
  // The darkest green value around (x, y): thin lines are spread over
  // neighbouring pixels by antialiasing.
  int darkestGreenAround(double x, double y) const {
    // 255 is what a white page gives, so that result means nothing was drawn on the nine pixels.
    // The point must lie at least one pixel inside the page.
    int darkest = 255;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        darkest = std::min(darkest, at(x + dx, y + dy)[1]);
    return darkest;
  }
  // A pixel counts as soon as it is not pure white, so the faint rims left by antialiasing are
  // included.
  int nonWhitePixels() const {
    int count = 0;
    for (int y = 0; y < height(); ++y)
      for (int x = 0; x < width(); ++x)
        if (at(x, y) != std::array<int, 3>{255, 255, 255}) ++count;
    return count;
  }
};

Image png(const Drawing& d, const PictureOptions& o) {
  std::stringstream bytes;
  vmr::io::writePicture(bytes, d, PictureFormat::PNG, o);
  Image image;
  // Cairo takes a plain C function here, so the lambda captures nothing and gets the stream
  // through the closure pointer.
  image.surface.reset(cairo_image_surface_create_from_png_stream(
      [](void* closure, unsigned char* data, unsigned int length) {
        auto& in = *static_cast<std::istream*>(closure);
        // The read counts as failed when fewer bytes come than were asked for, which makes a
        // truncated picture an error instead of a partly filled image.
        return in.read(reinterpret_cast<char*>(data), length) ? CAIRO_STATUS_SUCCESS
                                                              : CAIRO_STATUS_READ_ERROR;
      },
      &bytes));
  // On failure cairo returns a surface in an error state rather than a null pointer, so the status
  // has to be asked for.
  EXPECT_EQ(cairo_surface_status(image.surface.get()), CAIRO_STATUS_SUCCESS);
  cairo_surface_flush(image.surface.get());
  return image;
}

// The legend's band lies above the top margin, within the longest side.
TEST(PageFrame, FitsTheLongestSideWithTheMarginAndTurnsYUp) {
  const PictureOptions o = page(400, 20);
  const auto f = vmr::io::pageFrame(triangle(), o);
  EXPECT_DOUBLE_EQ(f.width, 400);
  // The width decides the scale: 400 less two margins of 20 leaves 360 for 4 units, or 90 a unit.
  // The height follows from it as 2 units of 90, both margins and the legend's band.
  EXPECT_DOUBLE_EQ(f.height, 2 * 90 + 40 + vmr::io::LEGEND_BAND);
  EXPECT_DOUBLE_EQ(f.pageX(0), 20);
  EXPECT_DOUBLE_EQ(f.pageX(4), 380);
  EXPECT_DOUBLE_EQ(f.pageY(2), 20 + vmr::io::LEGEND_BAND) << "the highest node is at the top";
  EXPECT_DOUBLE_EQ(f.pageY(0), f.height - 20);

  Drawing tall = triangle();
  // Swapping the coordinates makes the drawing 2 by 4, so the height is now the longest side. It
  // is exactly 400 with the band included, so the band takes its room from the drawing and does
  // not lengthen the page.
  for (auto& p : tall.positions)
    p = {p.y(), p.x()};
  const auto g = vmr::io::pageFrame(tall, o);
  EXPECT_DOUBLE_EQ(g.height, 400);
  EXPECT_DOUBLE_EQ(g.pageY(4), 20 + vmr::io::LEGEND_BAND);
}

TEST(PageFrame, DegenerateDrawingsGetASquarePage) {
  const PictureOptions o = page(300, 10);
  // Without nodes there is no extent to divide by, and the page falls back to a square of the full
  // size.
  Drawing empty;
  EXPECT_DOUBLE_EQ(vmr::io::pageFrame(empty, o).width, 300);
  EXPECT_DOUBLE_EQ(vmr::io::pageFrame(empty, o).height, 300);

  Drawing spot;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // The extent is zero here as well: two nodes share a place, and the one with a NaN coordinate
  // must not count. The edges lead to that node and to a node 9 that does not exist, which drawing
  // has to get over.
  spot.positions = {{5, 7}, {nan, 1}, {5, 7}};
  spot.edges = {{0, 1}, {0, 9}};
  const auto f = vmr::io::pageFrame(spot, o);
  EXPECT_DOUBLE_EQ(f.width, 300);
  // The single spot lands in the middle of the 300 wide page, and the legend's band does not push
  // it down.
  EXPECT_DOUBLE_EQ(f.pageX(5), 150);
  EXPECT_DOUBLE_EQ(f.pageY(7), 150);
  EXPECT_NO_THROW(png(spot, o));
}

TEST(Picture, PngShowsEdgesFreeAndFixedNodesInTheirColours) {
  const PictureOptions o = page(400, 20);
  const Drawing d = triangle();
  const auto f = vmr::io::pageFrame(d, o);
  const Image image = png(d, o);
  ASSERT_EQ(image.width(), 400);
  // 232 is 180 for the drawing, 40 for the margins and 12 for the legend's band.
  ASSERT_EQ(image.height(), 232);

  const auto fixed = image.at(f.pageX(0), f.pageY(0));
  const auto free = image.at(f.pageX(4), f.pageY(0));
  const auto corner = image.at(2, 2);
  // The channels are compared with each other, so another shade of red or blue still passes.
  EXPECT_GT(fixed[0], fixed[2] + 100) << "fixed nodes are red";
  EXPECT_GT(free[2], free[0] + 100) << "free nodes are blue";
  // (1, 0) is on the bottom edge, well away from its end nodes. Its neighbours are looked at too,
  // since a thin line may fall between pixel rows.
  EXPECT_LT(image.darkestGreenAround(f.pageX(1), f.pageY(0)), 230) << "edges are drawn";
  // At x = 1 the edges pass at y = 0, 0.25 and 1, so 1.5 is clear of them.
  EXPECT_EQ(image.darkestGreenAround(f.pageX(1), f.pageY(1.5)), 255) << "off the edges";
  EXPECT_EQ(corner, (std::array<int, 3>{255, 255, 255}));
}

TEST(Picture, LabelsAreDrawnOnlyWhenAsked) {
  PictureOptions o = page(300, 20);
  // The two pictures differ only in the labels option, so any additional ink comes from the
  // labels.
  const int plain = png(triangle(), o).nonWhitePixels();
  o.labels = true;
  EXPECT_GT(png(triangle(), o).nonWhitePixels(), plain);
}

TEST(Picture, SvgHasThePageSizeInPoints) {
  std::ostringstream out;
  vmr::io::writePicture(out, triangle(), PictureFormat::SVG, page(400, 20, true));
  const std::string svg = out.str();
  // Searching backwards from position 0 can match only at the very start, so this asks whether the
  // text begins with the declaration.
  EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
  EXPECT_NE(svg.find("width=\"400pt\" height=\"232pt\""), std::string::npos) << svg.substr(0, 300);
  EXPECT_NE(svg.find("</svg>"), std::string::npos);
}

std::string svg(const Drawing& d, const PictureOptions& o) {
  std::ostringstream out;
  vmr::io::writePicture(out, d, PictureFormat::SVG, o);
  return out.str();
}

// What a browser, a script or Graphviz's users look for in an SVG: text as
// text, one group per node and edge with an id and a title, a legend, and
// arrows only where the edge is directed.
TEST(Picture, SvgKeepsTextTitlesIdsAndArrows) {
  // The ids are unlike the labels, so the titles can be seen to use the ids and the text elements
  // the labels. The numbers in the element ids count from one: node1 is the node at index 0.
  Drawing d = triangle();
  d.ids = {"n0", "n1", "n2", "n3"};
  d.labels = {"a & b", "b", "c", "<d>"};
  d.arrows = {true, false, false, false};
  const std::string text = svg(d, page(400, 20, true));
  using testing::HasSubstr;
  EXPECT_THAT(text, HasSubstr("<g id=\"node1\" class=\"node fixed\">"));
  EXPECT_THAT(text, HasSubstr("<g id=\"node4\" class=\"node free\">"));
  EXPECT_THAT(text, HasSubstr("<title>n3</title>"));
  EXPECT_THAT(text, HasSubstr("<g id=\"edge1\" class=\"edge\">"));
  EXPECT_THAT(text, HasSubstr("<title>n0-&gt;n1</title>"));
  EXPECT_THAT(text, HasSubstr("<title>n1--n2</title>"));
  EXPECT_THAT(text, HasSubstr(">a &amp; b</text>"));
  EXPECT_THAT(text, HasSubstr(">&lt;d&gt;</text>"));
  EXPECT_THAT(text, HasSubstr(">fixed</text>"));
  EXPECT_THAT(text, HasSubstr(">free</text>"));
  // One edge of four is directed, so one arrow is expected, and that same edge is the one whose
  // title has an arrow instead of two dashes.
  EXPECT_EQ(occurrences(text, "marker-end"), 1);
  EXPECT_THAT(text, testing::Not(HasSubstr("glyph"))) << "no text drawn as outlines";

  // With no arrows at all not even the marker's definition is written. Labels are off as well, so
  // the ampersand of the first label must not show up.
  d.arrows.clear();
  EXPECT_THAT(svg(d, page(800, 16)), testing::Not(HasSubstr("marker")));
  EXPECT_THAT(svg(d, page(800, 16)), testing::Not(HasSubstr("&amp;")));
}

// A big drawing is one path per kind of element: a few bytes a node or an
// edge, no labels, every dot and edge still drawn.
TEST(Picture, BigSvgDrawsEveryElementCompactly) {
  Drawing d;
  const unsigned int side = 120;
  for (unsigned int i = 0; i < side * side; ++i) {
    // The 120 by 120 grid has 14400 nodes, and joining neighbours along the rows adds 14280 edges.
    // The bottom row is fixed, so both kinds of node are there.
    d.positions.emplace_back(float(i % side), float(i / side));
    d.fixed.push_back(i < side);
    d.labels.push_back("label" + std::to_string(i));
    if (i % side + 1 < side) d.edges.emplace_back(i, i + 1);
  }
  ASSERT_GT(d.positions.size() + d.edges.size(), vmr::io::SVG_ELEMENTS_ONE_BY_ONE);
  const std::string text = svg(d, page(800, 16, true));
  EXPECT_LT(text.size(), 40 * (d.positions.size() + d.edges.size()));
  // Labels were asked for, but past the limit they are left out.
  EXPECT_THAT(text, testing::Not(testing::HasSubstr("label")));
  // A dot is written as a line of no length, h0, and an edge as one L command, so counting them
  // finds a lost or doubled element in the long paths.
  EXPECT_EQ(occurrences(text, "h0"), int(d.positions.size()));
  EXPECT_EQ(occurrences(text, "L"), int(d.edges.size()));
  EXPECT_THAT(text, testing::HasSubstr("<path class=\"fixed\""));
}

TEST(Picture, AStreamThatRefusesBytesIsAnError) {
  std::ostringstream out;
  // The stream fails from the start, so the first byte is already lost. Both formats have to
  // notice that and throw instead of returning as if the picture had been written.
  out.setstate(std::ios::badbit);
  for (const auto format : {PictureFormat::SVG, PictureFormat::PNG}) {
    EXPECT_THROW(vmr::io::writePicture(out, triangle(), format, {}), std::runtime_error);
  }
}

// A unit square with both diagonals, which cross at its centre, and a fifth
// node on top of its first corner.
Drawing crossedSquare() {
  Drawing d;
  d.positions = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}};
  // The crossing below names the diagonals by their index in this list, 4 for a to c and 5 for d
  // to b. The shared group and the border hold node indices instead, the border in the order it is
  // walked.
  d.edges = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 2}, {3, 1}, {4, 1}};
  d.fixed = {true, true, true, true, false};
  d.ids = {"a", "b", "c", "d", "e"};
  d.marks.crossings = {{4, 5}};
  d.marks.addGroup(std::vector<unsigned int>{0, 4});
  d.marks.addBorder(std::vector<unsigned int>{0, 1, 2, 3});
  return d;
}

// Within what antialiasing leaves of a thin line's colour.
bool near(const std::array<int, 3>& pixel, const vmr::io::Rgb& colour) {
  // Colour components run from 0 to 1 and pixels from 0 to 255, so they are scaled before
  // comparing. Each of the three channels may be off by up to 40.
  for (int c = 0; c < 3; ++c)
    if (std::abs(pixel[c] - int(std::lround(colour[c] * 255))) > 40) return false;
  return true;
}

// Whether any pixel within radius of (x, y) has the colour.
bool colourAround(const Image& image, double x, double y, double radius, const vmr::io::Rgb& c) {
  // The search covers a square around the point in steps of one pixel. The page's bounds are
  // tested before the pixel is read, because reading does not check them itself.
  for (double dy = -radius; dy <= radius; ++dy)
    for (double dx = -radius; dx <= radius; ++dx)
      if (x + dx >= 0 && y + dy >= 0 && x + dx < image.width() && y + dy < image.height() &&
          near(image.at(x + dx, y + dy), c))
        return true;
  return false;
}

// The marks show where the report found them, in both pictures, and the
// legend names each kind; without marks, none of it.
TEST(Picture, MarksShowWhatTheReportFoundAndTheLegendNamesThem) {
  const Drawing marked = crossedSquare();
  const PictureOptions o = page(400, 20);
  const auto f = vmr::io::pageFrame(marked, o);
  const Image image = png(marked, o);
  // The ring round the crossing lies a few pixels from the centre, where only
  // the red diagonals pass.
  const double ring = vmr::io::markRingRadius(f);
  EXPECT_TRUE(colourAround(image, f.pageX(0.5) + ring, f.pageY(0.5), 2, vmr::io::CROSSING_COLOUR))
      << "a ring where the diagonals cross";
  // A quarter along the diagonal is away from both the ring at the centre and the corner's node,
  // so the red found here belongs to the edge itself.
  EXPECT_TRUE(colourAround(image, f.pageX(0.25), f.pageY(0.25), 2, vmr::io::CROSSING_COLOUR))
      << "the crossing edges in red";
  // The search reaches a little past the ring's radius, so it meets the ring on whichever side it
  // is seen.
  EXPECT_TRUE(colourAround(image, f.pageX(0), f.pageY(0), 1.3 * ring + 1, vmr::io::SHARED_COLOUR))
      << "a ring round the shared spot";
  // The middle of the top side is far from the fixed corners, so their colour can only come from
  // the outline there.
  EXPECT_TRUE(colourAround(image, f.pageX(0.5), f.pageY(1), 2, vmr::io::FIXED_COLOUR))
      << "the border outlined";

  const std::string text = svg(marked, o);
  using testing::HasSubstr;
  // The titles name the marked elements by their ids: the two crossing edges joined by a
  // multiplication sign, and the nodes that share the spot in a list.
  EXPECT_THAT(text, HasSubstr("<title>a--c \u00d7 d--b</title>"));
  EXPECT_THAT(text, HasSubstr("<title>a, e</title>"));
  EXPECT_THAT(text, HasSubstr("class=\"border\""));
  for (const char* words :
       {">fixed<", ">free<", ">crossing edges<", ">nodes sharing a position<", ">fixed border<"})
    EXPECT_THAT(text, HasSubstr(words));

  // The same positions are drawn without marks and looked at in the same places. The diagonals are
  // still there but no longer in the crossing colour, so the colours found before came from the
  // marks.
  Drawing plain = crossedSquare();
  plain.marks = {};
  const Image unmarked = png(plain, o);
  EXPECT_FALSE(colourAround(unmarked, f.pageX(0.25), f.pageY(0.25), 2, vmr::io::CROSSING_COLOUR));
  EXPECT_FALSE(
      colourAround(unmarked, f.pageX(0), f.pageY(0), 1.3 * ring + 1, vmr::io::SHARED_COLOUR));
  const std::string plainText = svg(plain, o);
  EXPECT_THAT(plainText, testing::Not(HasSubstr("class=\"marks")));
  EXPECT_THAT(plainText, testing::Not(HasSubstr("crossing")));
  EXPECT_THAT(plainText, HasSubstr(">fixed<")) << "the nodes are still named";
}

TEST(Picture, PngLegendNamesTheNodesInTheTopMargin) {
  const PictureOptions o = page(400, 20);
  const Image image = png(triangle(), o);
  bool fixed = false, free = false, text = false;
  // In this corner there is nothing but the legend: the nearest node on the left is near the
  // bottom of the page, and the others lie at x = 200 or beyond. The colours found therefore
  // belong to the legend's samples and words.
  for (int y = 0; y < 14; ++y)
    for (int x = 0; x < 120; ++x) {
      fixed = fixed || near(image.at(x, y), vmr::io::FIXED_COLOUR);
      free = free || near(image.at(x, y), vmr::io::FREE_COLOUR);
      text = text || near(image.at(x, y), vmr::io::LABEL_COLOUR);
    }
  EXPECT_TRUE(fixed && free && text);
}

TEST(DrawingMarks, NodesSharingSpotsAreGroupedOnce) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // The spot (1, 1) is held by nodes 0, 2 and 7, and (2, 2) by one node alone, which makes no
  // group. Groups come in the order of their first node. The NaN nodes 4 and 6 look alike but
  // equal nothing, not even each other.
  const auto groups = vmr::io::nodesSharingSpots(
      {{1, 1}, {2, 2}, {1, 1}, {0, -0.0f}, {nan, 0}, {0, 0}, {nan, 0}, {1, 1}});
  ASSERT_EQ(groups.count(), 2u);
  EXPECT_THAT(groups[0], testing::ElementsAre(0, 2, 7));
  EXPECT_THAT(groups[1], testing::ElementsAre(3, 5)) << "-0 and +0 are one spot, NaN none";
}

// Past a few thousand thin edges the PNG paints them from their ink per
// pixel, faster than cairo strokes them: the page is cairo's but for
// antialiasing.
TEST(Picture, ThinEdgesOfALargeDrawingArePaintedWhereCairoStrokesThem) {
  Drawing d;
  const unsigned int side = 110;
  for (unsigned int i = 0; i < side * side; ++i) {
    // The shift in x takes the values 0, 0.06, 0.12, 0.18 and 0.24 by node index, so the edges
    // between rows are slanted and cross pixel borders at changing places.
    d.positions.emplace_back(float(i % side) + 0.3f * float(i * 7 % 5) / 5, float(i / side));
    if (i % side + 1 < side) d.edges.emplace_back(i, i + 1);
    if (i + side < side * side) d.edges.emplace_back(i, i + side);
  }
  const PictureOptions o = page(800, 16);
  const auto f = vmr::io::pageFrame(d, o);
  // A density image would be a third way of painting, and the comparison below would then say
  // nothing about thin edges.
  ASSERT_FALSE(vmr::io::drawnAsDensity(d, f));
  const Image inked = png(d, o);
  Image stroked;
  stroked.surface.reset(
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, inked.width(), inked.height()));
  cairo_t* cr = cairo_create(stroked.surface.get());
  // Drawing straight onto a cairo context gives the stroked picture to compare with, on a surface
  // of the same size as the PNG.
  vmr::io::draw(cr, d, o);
  cairo_destroy(cr);
  cairo_surface_flush(stroked.surface.get());
  int differ = 0, drawn = 0;
  for (int y = 0; y < inked.height(); ++y)
    for (int x = 0; x < inked.width(); ++x) {
      const int a = inked.at(x, y)[1], b = stroked.at(x, y)[1];
      // Only pixels that cairo made clearly dark count as drawn, and only a large gap in green
      // counts as a difference, so softer or harder line rims do not matter.
      drawn += b < 200;
      differ += std::abs(a - b) > 100;
    }
  // At least a tenth of the page must be inked. Otherwise two nearly empty pictures would agree
  // and pass.
  EXPECT_GT(drawn, inked.width() * inked.height() / 10);
  EXPECT_LT(differ, drawn / 20);
}

// A grid too fine for strokes, twice as dense in its lower left quarter.
Drawing denseGrid() {
  Drawing d;
  const auto grid = [&](unsigned int side, float step) {
    // The number of nodes before the call is the offset of this grid's first node, so the second
    // grid's edges join its own nodes and not those of the first.
    const auto first = unsigned(d.positions.size());
    for (unsigned int i = 0; i < side; ++i)
      for (unsigned int j = 0; j < side; ++j) {
        d.positions.emplace_back(float(j) * step, float(i) * step);
        d.labels.push_back(std::to_string(d.positions.size()));
        const unsigned int a = first + i * side + j;
        if (j + 1 < side) d.edges.emplace_back(a, a + 1);
        if (i + 1 < side) d.edges.emplace_back(a, a + side);
      }
  };
  grid(200, 1);
  // At a step of 0.25 the second grid covers 0 to 49.75 both ways, on top of the first, which
  // covers 0 to 199. Each adds 40000 nodes and 79600 edges.
  grid(200, 0.25f);
  d.fixed.assign(d.positions.size(), false);
  // Index 199 is the last node of the first row, at (199, 0). The density test looks for its
  // colour there, outside the finer grid.
  d.fixed[199] = true;
  return d;
}

TEST(Picture, DrawingsTooDenseForStrokesAreDensityImagesThatShowWhereTheyCrowd) {
  const Drawing d = denseGrid();
  const PictureOptions o = page(400, 20, true);
  const auto f = vmr::io::pageFrame(d, o);
  // 199 units share less than 400 pixels, so even the coarse grid's edges are under two pixels
  // long. The small triangle on the same page must not be treated this way.
  ASSERT_TRUE(vmr::io::drawnAsDensity(d, f));
  EXPECT_FALSE(vmr::io::drawnAsDensity(triangle(), vmr::io::pageFrame(triangle(), o)));

  const Image image = png(d, o);
  // (20, 20) lies where both grids overlap, and (150, 150) where only the coarse one is.
  const auto dense = image.at(f.pageX(20), f.pageY(20)),
             sparse = image.at(f.pageX(150), f.pageY(150));
  EXPECT_NE(sparse, (std::array<int, 3>{255, 255, 255})) << "the sparse part is inked";
  // The channels are added up, so the test is about darkness and not hue, and the margin of 60
  // keeps it clear of small differences.
  EXPECT_LT(dense[0] + dense[1] + dense[2], sparse[0] + sparse[1] + sparse[2] - 60)
      << "the crowded quarter is darker";
  EXPECT_EQ(image.at(f.pageX(100), 17), (std::array<int, 3>{255, 255, 255})) << "margin";
  EXPECT_TRUE(colourAround(image, f.pageX(199), f.pageY(0), 2, vmr::io::FIXED_COLOUR))
      << "fixed nodes are drawn over the density";

  const std::string text = svg(d, o);
  using testing::HasSubstr;
  EXPECT_THAT(text, HasSubstr("<image class=\"density\""));
  EXPECT_THAT(text, HasSubstr("href=\"data:image/png;base64,iVBORw0KGgo"));
  EXPECT_THAT(text, testing::Not(HasSubstr(">1</text>"))) << "no labels on a density image";
  EXPECT_THAT(text, HasSubstr(">edges per pixel, log scale<"));
  // The bound is 320000 bytes, little more than one for each of the 239200 nodes and edges, so the
  // text cannot hold an entry for all of them.
  EXPECT_LT(text.size(), 2u * 400 * 400) << "an image, not an element per edge";
}

// Asked before the edges, and between the stretches of edges the caller's
// thread takes (on one thread, all of them), and asked no more once done.
TEST(Picture, ADensityImageStopsWhenAsked) {
  PictureOptions o = page(400, 20);
  // An answer of yes at the very first question must end the drawing with PictureStopped, in
  // either format.
  o.stopAsked = [] { return true; };
  for (const auto format : {PictureFormat::SVG, PictureFormat::PNG}) {
    std::ostringstream out;
    EXPECT_THROW(vmr::io::writePicture(out, denseGrid(), format, o), vmr::io::PictureStopped);
  }
  int asked = 0;
  // On one thread the questions come in a fixed order, so the third is always the one that stops
  // it. The count staying at 3 shows that nothing asks again after a yes.
  o.threads = 1;
  o.stopAsked = [&asked] { return ++asked == 3; };
  std::ostringstream out;
  EXPECT_THROW(vmr::io::writePicture(out, denseGrid(), PictureFormat::PNG, o),
               vmr::io::PictureStopped);
  EXPECT_EQ(asked, 3);
  asked = 0;
  // The answer is never yes, so the picture is finished and the calls are merely counted. More
  // than two of them shows that the stop at the third question fell within the work of a full run.
  o.stopAsked = [&asked] { return ++asked < 0; };
  EXPECT_NO_THROW(vmr::io::writePicture(out, denseGrid(), PictureFormat::PNG, o));
  EXPECT_GT(asked, 2);
}

} // namespace
