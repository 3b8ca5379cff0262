// The sequential colour map of a picture's faces, shared by the PNG and the
// SVG, which draw each of its few levels as one path.
#ifndef VELMOR_IO_FACECOLOURS_H
#define VELMOR_IO_FACECOLOURS_H

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

#include "Picture.h"

namespace vmr::io {

// Few enough that a level is one path, many enough that the steps do not
// show.
constexpr int FACE_LEVELS = 32;

// A value's place on the map: v / (1 + v), so that 0 is pale, 1 halfway and
// any value, however large, on it.
inline double facePlace(double value) {
  if (!(value > 0)) return 0;
  return std::isinf(value) ? 1 : value / (1 + value);
}

inline int faceLevel(double value) {
  return std::min(FACE_LEVELS - 1, int(facePlace(value) * FACE_LEVELS));
}

// Red, green and blue from 0 to 1 at place t of the map: pale to deep blue,
// which leaves red for the marked faces.
inline std::array<double, 3> mapColour(double t) {
  constexpr std::array<std::array<double, 3>, 5> stops{{{0.97, 0.98, 1.00},
                                                        {0.62, 0.79, 0.88},
                                                        {0.26, 0.57, 0.78},
                                                        {0.03, 0.32, 0.61},
                                                        {0.03, 0.19, 0.42}}};
  const double at = std::clamp(t, 0.0, 1.0) * double(stops.size() - 1);
  const std::size_t k = std::min(std::size_t(at), stops.size() - 2);
  const double f = at - double(k);
  std::array<double, 3> c{};
  for (std::size_t i = 0; i < 3; ++i)
    c[i] = stops[k][i] + (stops[k + 1][i] - stops[k][i]) * f;
  return c;
}

inline std::array<double, 3> levelColour(int level) {
  return mapColour((level + 0.5) / FACE_LEVELS);
}

// The colour of faces without values.
constexpr std::array<double, 3> PLAIN_FACE{0.90, 0.92, 0.95};
constexpr std::array<double, 3> MARKED_FACE{0.85, 0.07, 0.07};

// Whether face f of d can be drawn: every corner has a finite position.
inline bool drawableFace(const Drawing& d, std::size_t f) {
  for (unsigned int k = d.faces.start[f]; k < d.faces.start[f + 1]; ++k) {
    const unsigned int n = d.faces.corners[k];
    if (n >= d.positions.size() || !std::isfinite(d.positions[n].x()) ||
        !std::isfinite(d.positions[n].y()))
      return false;
  }
  return d.faces.start[f + 1] - d.faces.start[f] >= 3;
}

// The faces of each level, in face order; with no values all are level 0.
inline std::array<std::vector<std::size_t>, FACE_LEVELS> facesByLevel(const Drawing& d) {
  std::array<std::vector<std::size_t>, FACE_LEVELS> levels;
  for (std::size_t f = 0; f < d.faces.count(); ++f)
    if (drawableFace(d, f))
      levels[f < d.faces.values.size() ? faceLevel(d.faces.values[f]) : 0].push_back(f);
  return levels;
}

inline bool marked(const Drawing& d, std::size_t f) {
  return f < d.faces.marked.size() && d.faces.marked[f];
}

} // namespace vmr::io

#endif
