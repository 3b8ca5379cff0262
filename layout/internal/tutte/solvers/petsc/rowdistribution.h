// Which rank of a multigrid solve holds which rows of rank 0's matrix: the
// rows renumbered so that each rank's part is one stretch, a compact piece
// of the drawing, and sent from rank 0 in chunks; the right-hand sides and
// the solutions follow the same numbering.
#ifndef VELMOR_TUTTE_SOLVERS_PETSC_ROWDISTRIBUTION_H
#define VELMOR_TUTTE_SOLVERS_PETSC_ROWDISTRIBUTION_H

#include <memory>
#include <numeric>
#include <utility>
#include <vector>

#include <petscmat.h>

#include "tutte/solvers/barycentricsystem.h"

namespace vmr::tutte {

// The rows of the matrix that each rank holds, as counts and offsets by rank.
struct Spread {
  std::vector<int> counts;
  std::vector<int> offsets;

  explicit Spread(std::vector<int> c) : counts(std::move(c)), offsets(counts.size(), 0) {
    std::partial_sum(counts.begin(), counts.end() - 1, offsets.begin() + 1);
  }
};

class RowDistribution {
public:
  // Over the team ranks of comm, which the caller keeps while this lives.
  RowDistribution(MPI_Comm comm, int team) : comm(comm), team(team) {}

  // Collective on comm: only rank 0 passes the system, of n rows; matrix
  // receives each rank's rows, and is the caller's to destroy even when
  // this fails.
  PetscErrorCode distribute(const CompressedRows* a, int n, Mat& matrix);

  // The rows of the whole matrix.
  int rows() const { return spread->offsets.back() + spread->counts.back(); }

  // Collective: from, on rank 0, n values in the system's numbering, into
  // each rank's part of b; column is rank 0's room for n values.
  PetscErrorCode scatter(const double* from, std::vector<double>& column, Vec b) const;
  // Collective, scatter's converse: each rank's part of x into to, on rank 0.
  PetscErrorCode gather(Vec x, std::vector<double>& column, double* to) const;

private:
  struct Chunk {
    std::vector<PetscInt> lengths;
    std::vector<PetscInt> columns;
    std::vector<PetscScalar> values;
  };

  int end(int p) const;
  std::vector<int> numberRows(const CompressedRows& a, std::vector<int>& counts);
  std::vector<int> numberByParts(const std::vector<int>& part, const std::vector<int>& rows,
                                 std::vector<int>& counts);
  PetscErrorCode preallocate(const CompressedRows* a, const std::vector<int>& newIndex,
                             Mat matrix) const;
  void countBlocks(const CompressedRows& a, const std::vector<int>& newIndex, int p,
                   std::vector<PetscInt>& inside, std::vector<PetscInt>& outside) const;
  void collectRows(const CompressedRows& a, const std::vector<int>& newIndex, int first, int last,
                   Chunk& chunk) const;
  static PetscErrorCode insertRows(const Chunk& chunk, int first, Mat matrix);

  MPI_Comm comm;
  int team;
  std::unique_ptr<Spread> spread;
  // order[k] is the system's row that becomes row k.
  std::vector<int> order;
};

} // namespace vmr::tutte

#endif
