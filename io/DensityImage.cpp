#include "DensityImage.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include <omp.h>

#include "FaceColours.h"

namespace vmr::io {

namespace {

// Fewer edges per thread would spend more on clearing and summing the
// threads' images than on the edges.
constexpr std::size_t EDGES_PER_THREAD = std::size_t(1) << 16;
// The edges a thread takes between two looks at whether to stop.
constexpr std::size_t EDGES_PER_STRETCH = std::size_t(1) << 14;
// The threads' images together stay within this many bytes.
constexpr std::size_t IMAGES_BYTES = std::size_t(1) << 29;
// In a density image a node leaves as much ink as an edge half a pixel
// long: alone it shows, among edges it hardly counts.
constexpr float NODE_INK = 0.5f;

// Ink goes to the four pixels around a point, as much to each as it is
// near, so that a fine grid does not alias into stripes nor a sample that
// falls near an edge of a pixel into noise.
struct Raster {
  int width, height;
  float* ink;

  void add(double x, double y, float amount) const {
    // Pixel centres at half-integers.
    const double px = x - 0.5, py = y - 0.5;
    if (!(px > -1 && py > -1 && px < width && py < height)) return;
    const double fx = std::floor(px), fy = std::floor(py);
    const auto wx = float(px - fx), wy = float(py - fy);
    const int x0 = int(fx), y0 = int(fy);
    put(x0, y0, amount * (1 - wx) * (1 - wy));
    put(x0 + 1, y0, amount * wx * (1 - wy));
    put(x0, y0 + 1, amount * (1 - wx) * wy);
    put(x0 + 1, y0 + 1, amount * wx * wy);
  }

private:
  void put(int x, int y, float amount) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    ink[std::size_t(y) * std::size_t(width) + std::size_t(x)] += amount;
  }
};

bool drawable(const Vec2f& p) {
  return std::isfinite(p.x()) && std::isfinite(p.y());
}

// Samples a pixel apart, each the ink of its piece of the edge. An edge
// longer than the page's diagonal is cut at that many samples.
void addEdge(const Raster& r, double x0, double y0, double x1, double y1) {
  const double length = std::hypot(x1 - x0, y1 - y0);
  const double most = double(r.width) + double(r.height);
  const int samples = int(std::clamp(std::ceil(length), 1.0, most));
  const double dx = (x1 - x0) / samples, dy = (y1 - y0) / samples;
  const float amount = float(length / samples);
  for (int k = 0; k < samples; ++k)
    r.add(x0 + (k + 0.5) * dx, y0 + (k + 0.5) * dy, amount);
}

unsigned int teamFor(const Drawing& d, const PictureOptions& o, std::size_t pixels) {
  const std::size_t wanted = std::max<std::size_t>(d.edges.size() / EDGES_PER_THREAD, 1);
  const std::size_t fit = std::max<std::size_t>(IMAGES_BYTES / (pixels * sizeof(float)), 1);
  const unsigned int most = o.threads > 0 ? o.threads : unsigned(omp_get_max_threads());
  return unsigned(std::min({wanted, fit, std::size_t(std::max(most, 1u))}));
}

// Every thread adds a stretch of edges at a time into its own image, so that
// the edges take no lock; thread 0, the caller's, asks whether to stop
// between its stretches. The images are then summed into the first.
std::vector<float> accumulate(const Drawing& d, const PageFrame& f, int width, int height,
                              const PictureOptions& o, float nodeInk) {
  const std::size_t pixels = std::size_t(width) * std::size_t(height);
  const unsigned int team = teamFor(d, o, pixels);
  std::vector<std::vector<float>> images(team);
  const std::size_t stretches = (d.edges.size() + EDGES_PER_STRETCH - 1) / EDGES_PER_STRETCH;
  const std::size_t nodeCount = d.positions.size();
  // Asked once before the threads start too, so that a stop asked for
  // already is seen however the stretches fall to the threads.
  if (o.stopAsked && o.stopAsked()) throw PictureStopped();
  std::atomic<bool> stopped = false;
#pragma omp parallel num_threads(team)
  {
    const auto thread = std::size_t(omp_get_thread_num());
    std::vector<float>& mine = images[thread];
    mine.assign(pixels, 0.0f);
    const Raster r{width, height, mine.data()};
    const auto pageX = [&](const Vec2f& p) { return f.pageX(p.x()); };
    const auto pageY = [&](const Vec2f& p) { return f.pageY(p.y()); };
#pragma omp for schedule(dynamic, 1) nowait
    for (std::size_t s = 0; s < stretches; ++s) {
      if (stopped.load(std::memory_order_relaxed)) continue;
      if (thread == 0 && o.stopAsked && o.stopAsked()) {
        stopped.store(true);
        continue;
      }
      const std::size_t end = std::min(d.edges.size(), (s + 1) * EDGES_PER_STRETCH);
      for (std::size_t e = s * EDGES_PER_STRETCH; e < end; ++e) {
        const auto [a, b] = d.edges[e];
        if (a >= nodeCount || b >= nodeCount) continue;
        const Vec2f p = d.positions[a], q = d.positions[b];
        if (!drawable(p) || !drawable(q)) continue;
        addEdge(r, pageX(p), pageY(p), pageX(q), pageY(q));
      }
    }
#pragma omp for schedule(static) nowait
    for (std::size_t n = 0; n < nodeCount; ++n)
      if (nodeInk > 0 && drawable(d.positions[n]))
        r.add(pageX(d.positions[n]), pageY(d.positions[n]), nodeInk);
#pragma omp barrier
#pragma omp for schedule(static)
    for (std::size_t p = 0; p < pixels; ++p)
      for (unsigned int t = 1; t < team; ++t)
        images[0][p] += images[t][p];
  }
  if (stopped.load()) throw PictureStopped();
  return std::move(images[0]);
}

// The ink at the given fraction of the inked pixels, from the lightest.
float inkAt(std::vector<float> inked, double fraction) {
  const auto k = std::ptrdiff_t(fraction * double(inked.size() - 1));
  std::nth_element(inked.begin(), inked.begin() + k, inked.end());
  return inked[std::size_t(k)];
}

// Each pixel's ink spread over it and its eight neighbours: what is left is
// how densely the drawing covers the spot, not which pixel a sample fell on.
std::vector<float> blurred(const std::vector<float>& ink, int width, int height,
                           unsigned int team) {
  std::vector<float> out(ink.size());
#pragma omp parallel for schedule(static) num_threads(team)
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      float sum = 0;
      for (int dy = std::max(y - 1, 0); dy <= std::min(y + 1, height - 1); ++dy)
        for (int dx = std::max(x - 1, 0); dx <= std::min(x + 1, width - 1); ++dx)
          sum += ink[std::size_t(dy) * std::size_t(width) + std::size_t(dx)];
      out[std::size_t(y) * std::size_t(width) + std::size_t(x)] = sum / 9;
    }
  return out;
}

// A log scale centred on the median inked pixel, reaching out as far as the
// lightest hundredth or the darkest thousandth of them lie from it: an even
// drawing comes out mid-blue, lighter where it thins out and darker where it
// crowds, and the few hot spots (a hub, a knot of coincident nodes) go off
// the scale rather than wash out the rest.
struct ToneMap {
  double middle = 1, spread = 2;

  explicit ToneMap(const std::vector<float>& ink) {
    std::vector<float> inked;
    for (const float v : ink)
      if (v > 0) inked.push_back(v);
    if (inked.empty()) return;
    middle = std::max(double(inkAt(inked, 0.5)), 1e-9);
    const double low = std::max(double(inkAt(inked, 0.01)), 1e-12);
    const double high = inkAt(inked, 0.999);
    spread = std::max({high / middle, middle / low, 2.0});
  }

  // 0 to 1.
  double operator()(float v) const {
    return std::clamp(0.5 + 0.5 * std::log(double(v) / middle) / std::log(spread), 0.0, 1.0);
  }
};

// The map's colours, 256 steps, as cairo's 32-bit pixels; white where no
// ink lies, the palest step still clearly off the page.
std::vector<std::uint32_t> palette() {
  std::vector<std::uint32_t> steps(256);
  for (std::size_t k = 0; k < steps.size(); ++k) {
    const auto c = mapColour(0.12 + 0.88 * double(k) / double(steps.size() - 1));
    const auto channel = [](double v) { return std::uint32_t(std::lround(v * 255)); };
    steps[k] = 0xff000000u | channel(c[0]) << 16 | channel(c[1]) << 8 | channel(c[2]);
  }
  return steps;
}

} // namespace

void checkCairo(cairo_status_t status, const char* what) {
  if (status != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error(std::string(what) + ": " + cairo_status_to_string(status));
}

std::vector<float> inkOf(const Drawing& d, const PageFrame& f, int width, int height,
                         const PictureOptions& o, float nodeInk) {
  return accumulate(d, f, width, height, o, nodeInk);
}

void paintInk(cairo_surface_t* image, const std::vector<float>& ink, double lineWidth,
              const Rgb& edge, const Rgb& background, unsigned int threads) {
  cairo_surface_flush(image);
  const int width = cairo_image_surface_get_width(image);
  const int height = cairo_image_surface_get_height(image);
  const int stride = cairo_image_surface_get_stride(image);
  unsigned char* data = cairo_image_surface_get_data(image);
  const auto channel = [&](int c, double cover) {
    return std::uint32_t(std::lround(255 * (background[c] + (edge[c] - background[c]) * cover)));
  };
  const int team = std::max(1, threads > 0 ? int(threads) : omp_get_max_threads());
#pragma omp parallel for schedule(static) num_threads(team)
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + std::ptrdiff_t(y) * stride);
    for (int x = 0; x < width; ++x) {
      const double cover =
          std::min(1.0, lineWidth * ink[std::size_t(y) * std::size_t(width) + std::size_t(x)]);
      row[x] = 0xff000000u | channel(0, cover) << 16 | channel(1, cover) << 8 | channel(2, cover);
    }
  }
  cairo_surface_mark_dirty(image);
}

int pagePixels(double side) {
  // A side that sums to a whole number but for rounding is that number.
  return int(std::clamp(std::ceil(side - 1e-6), 1.0, 32767.0));
}

Surface densitySurface(const Drawing& d, const PageFrame& f, int width, int height,
                       const PictureOptions& o) {
  const unsigned int team =
      std::max(o.threads > 0 ? o.threads : unsigned(omp_get_max_threads()), 1u);
  const std::vector<float> ink =
      blurred(accumulate(d, f, width, height, o, NODE_INK), width, height, team);
  const ToneMap tone(ink);
  const std::vector<std::uint32_t> colours = palette();
  Surface image(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
  checkCairo(cairo_surface_status(image.get()), "cannot create the picture");
  cairo_surface_flush(image.get());
  unsigned char* data = cairo_image_surface_get_data(image.get());
  const int stride = cairo_image_surface_get_stride(image.get());
#pragma omp parallel for schedule(static) num_threads(team)
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + std::ptrdiff_t(y) * stride);
    for (int x = 0; x < width; ++x) {
      const float v = ink[std::size_t(y) * std::size_t(width) + std::size_t(x)];
      row[x] = v > 0 ? colours[std::size_t(std::lround(tone(v) * 255))] : 0xffffffffu;
    }
  }
  cairo_surface_mark_dirty(image.get());
  return image;
}

} // namespace vmr::io
