// Smoothed-aggregation algebraic multigrid on the barycentric system as
// assembled, in this process and on the OpenMP threads: each level groups a
// node with its strong neighbours into one node of the next, interpolates
// by the groups smoothed with one Jacobi step (so that the constant vector,
// on which the interior rows vanish, stays in its range), and the coarsest
// level is solved by a dense LU. One V-cycle, a Jacobi step before and
// after on each level, serves as the preconditioner of the Krylov solvers;
// it works on two right-hand sides at once, held interleaved (x0 y0 x1 y1
// ...), so that each pass over a matrix serves both.
#ifndef VELMOR_TUTTE_SOLVERS_AGGREGATION_H
#define VELMOR_TUTTE_SOLVERS_AGGREGATION_H

#include <cstddef>
#include <vector>

#include "tutte/solvers/barycentricsystem.h"

namespace vmr::tutte {

// Two columns, interleaved: value c of row i at 2 i + c.
using ColumnPair = std::vector<double>;

// A sparse matrix by rows whose columns, each once in a row, come in any
// order, and its number of columns.
struct SparseRows {
  std::vector<int> rowStart{0};
  std::vector<int> columns;
  std::vector<double> values;
  int columnCount = 0;

  int rows() const { return int(rowStart.size()) - 1; }
};

// y = a x for the two columns of x.
void multiply(const SparseRows& a, const ColumnPair& x, ColumnPair& y);

class AggregationHierarchy {
public:
  // The levels of a, which it takes over; usable() tells whether they could
  // be built.
  explicit AggregationHierarchy(CompressedRows& a);

  // False when a coarse level is singular as far as double precision
  // tells, or a diagonal entry is not positive.
  bool usable() const { return ok; }
  // The matrix of the finest level: the system's.
  const SparseRows& matrix() const { return levels.front().a; }
  std::size_t levelCount() const { return levels.size(); }

  // z = M^-1 r by one V-cycle, for the two columns of r; allocates
  // nothing.
  void precondition(const ColumnPair& r, ColumnPair& z);

private:
  struct Level {
    SparseRows a;
    // The damped inverse of a's diagonal, the Jacobi smoother's.
    std::vector<double> smoothing;
    // Interpolation from the next level and restriction to it, P^T.
    SparseRows p;
    SparseRows r;
    // The right-hand side, solution and residual of this level's cycle.
    ColumnPair b, x, t;
  };

  bool coarsen(Level& fine, SparseRows& coarse);
  bool factoriseCoarsest();
  void solveCoarsest(ColumnPair& x) const;
  void cycle(std::size_t level);

  std::vector<Level> levels;
  // The coarsest matrix as dense LU factors by rows, and its row swaps.
  std::vector<double> lu;
  std::vector<int> pivots;
  bool ok = false;
};

} // namespace vmr::tutte

#endif
