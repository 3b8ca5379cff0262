// Test drawings written as the files users hand to velmor-layout.
#ifndef VELMOR_TESTS_TOOLS_SKETCHFILES_H
#define VELMOR_TESTS_TOOLS_SKETCHFILES_H

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "LayoutFamilies.h"

namespace vmr::test {

// The sketch as GML, every coordinate times scale (no coordinates when
// positions is false), each edge with its two weights, (1, 1) but those of
// (edge index, weight).
inline std::string sketchGml(const fixtures::Sketch& s,
                             const std::vector<std::pair<int, vmr::Size>>& weighed = {},
                             double scale = 1, bool positions = true) {
  std::vector<vmr::Size> weights(s.edges.size(), vmr::Size(1, 1, 0));
  for (const auto& [e, w] : weighed)
    weights[size_t(e)] = w;
  std::ostringstream out;
  out.precision(9);
  out << "graph [\n";
  for (size_t i = 0; i < s.positions.size(); ++i) {
    out << "  node [ id " << i;
    if (positions)
      out << " graphics [ x " << s.positions[i].x() * scale << " y " << s.positions[i].y() * scale
          << " ]";
    out << " ]\n";
  }
  for (size_t e = 0; e < s.edges.size(); ++e)
    out << "  edge [ source " << s.edges[e].first << " target " << s.edges[e].second
        << " source_weight " << weights[e].width() << " target_weight " << weights[e].height()
        << " ]\n";
  out << "]\n";
  return out.str();
}

} // namespace vmr::test

#endif
