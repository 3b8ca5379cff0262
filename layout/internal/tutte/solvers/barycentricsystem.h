// The barycentric drawing as a linear system: every free node i whose
// position the fixed nodes determine satisfies s_i p_i = sum_j w_ij p_j,
// with w_ij the weight of edge ij seen from i and s_i the sum of i's
// weights; the nodes whose positions are known (fixed ones, and those kept
// where they are) move to the right-hand side.
#ifndef VELMOR_TUTTE_BARYCENTRICSYSTEM_H
#define VELMOR_TUTTE_BARYCENTRICSYSTEM_H

#include <array>
#include <vector>

#include "tutte/flat/flatgraph.h"

namespace vmr {
struct WeightedNeighbours;
}

namespace vmr::tutte {

// A square sparse matrix by rows: row r holds the columns
// columns[rowStart[r]] .. columns[rowStart[r + 1] - 1], in increasing order,
// each once, with their values.
struct CompressedRows {
  std::vector<int> rowStart;
  std::vector<int> columns;
  std::vector<double> values;

  int size() const { return int(rowStart.size()) - 1; }
};

struct BarycentricSystem {
  // Unknown k is the node of dense index solved[k].
  std::vector<unsigned int> solved;
  // Row k is the equation of unknown k, column k its own position: as
  // assembled, or once scaled, with its largest entry, or with
  // symmetricNonNegative its diagonal, about 1 whatever the weights'
  // magnitudes.
  CompressedRows matrix;
  // The right-hand sides, x then y, each one value per unknown.
  std::vector<double> rhs;
  // The position of unknown k is unknownScale[k] times its value in the
  // solution; all 1 as assembled.
  std::vector<double> unknownScale;
  // The matrix equals its transpose and no weight of an unknown is
  // negative: with every unknown determined, it is positive definite.
  bool symmetricNonNegative = false;
  // The unknowns joined by edges form blocks, each solved in a frame of its
  // own: about the weighted mean of the fixed positions it hangs from, in
  // units of their spread. Iterations stop at a residual relative to the
  // whole right-hand side, so a block far from the origin or far smaller
  // than another would otherwise be solved to less of its own extent.
  struct Frame {
    double x = 0, y = 0, scale = 1;
  };
  std::vector<Frame> frames;
  // The frame of each unknown.
  std::vector<unsigned int> frameOf;
};

// The position of unknown k, x and y, from the solution of s (x then y).
inline std::array<double, 2> unknownPosition(const BarycentricSystem& s,
                                             const std::vector<double>& solution, size_t k) {
  const BarycentricSystem::Frame& f = s.frames[s.frameOf[k]];
  const double scale = f.scale * s.unknownScale[k];
  return {f.x + scale * solution[k], f.y + scale * solution[s.solved.size() + k]};
}

// The system of the graph in a (records and weights by dense index), at[i]
// the position of node i, fixed[i] telling whether node i is fixed, as
// assembled. The unknowns are the free nodes whose weights do not sum to 0
// and that a chain of edges of non-zero weight, each followed from the node
// whose weight it is, leads from to a fixed node through other unknowns;
// every other node keeps its initial position.
//
// Multigrid solves it as assembled: its interpolation carries the constant
// vector, on which the interior rows of a barycentric system vanish, while a
// scaling to a unit diagonal moves that vector to the square roots of the
// nodes' weight sums, which vary from node to node on any mesh but a regular
// grid, and multigrid then needs many times the iterations.
BarycentricSystem barycentricSystem(const FlatGraph& a, const vmr::FlatArray<vmr::Vec2d>& at,
                                    const std::vector<bool>& fixed);

// The same for a graph given as arrays, its known positions in xy (x then y
// of each node), every weight in double precision.
BarycentricSystem barycentricSystem(const vmr::WeightedNeighbours& graph,
                                    const std::vector<double>& xy, const std::vector<bool>& fixed);

// Scales the system as assembled in place for a factorisation, whose pivots
// weights of very different magnitudes would otherwise make look singular;
// once, since it sets unknownScale.
void scaleForFactorisation(BarycentricSystem& s);

} // namespace vmr::tutte

#endif
