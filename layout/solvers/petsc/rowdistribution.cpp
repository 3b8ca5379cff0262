#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

#include <petscmat.h>

#include "tutte/solvers/petsc/mpiworld.h"
#include "tutte/solvers/petsc/rankwatch.h"
#include "tutte/solvers/petsc/rowdistribution.h"
#include "tutte/solvers/rowstretches.h"

namespace vmr::tutte {

namespace {

// The part of each of the n rows by a partition of the matrix's graph
// (PT-Scotch), so that each rank holds a compact piece of the drawing, on
// one rank. The graph is the matrix's structure less its diagonal, which the
// partition takes over: start and neighbours allocated by PetscMalloc.
PetscErrorCode partitionGraph(int n, PetscInt* start, PetscInt* neighbours, int parts,
                              std::vector<int>& part) {
  Mat adjacency = nullptr;
  PetscCall(MatCreateMPIAdj(PETSC_COMM_SELF, n, n, start, neighbours, nullptr, &adjacency));
  MatPartitioning partitioning = nullptr;
  PetscCall(MatPartitioningCreate(PETSC_COMM_SELF, &partitioning));
  PetscCall(MatPartitioningSetAdjacency(partitioning, adjacency));
  PetscCall(MatPartitioningSetNParts(partitioning, parts));
  PetscCall(MatPartitioningSetType(partitioning, MATPARTITIONINGPTSCOTCH));
  IS parts_of_rows = nullptr;
  PetscCall(MatPartitioningApply(partitioning, &parts_of_rows));
  const PetscInt* values = nullptr;
  PetscCall(ISGetIndices(parts_of_rows, &values));
  part.assign(values, values + n);
  PetscCall(ISRestoreIndices(parts_of_rows, &values));
  PetscCall(ISDestroy(&parts_of_rows));
  PetscCall(MatPartitioningDestroy(&partitioning));
  PetscCall(MatDestroy(&adjacency));
  return 0;
}

// Drops the diagonal from the rows of a matrix's structure in place.
void dropDiagonal(int n, PetscInt* start, PetscInt* columns) {
  PetscInt k = 0;
  for (int r = 0; r < n; ++r) {
    const PetscInt first = start[r], last = start[r + 1];
    start[r] = k;
    for (PetscInt e = first; e < last; ++e)
      if (columns[e] != r) columns[k++] = columns[e];
  }
  start[n] = k;
}

// The rows of a in breadth-first order over its graph, each component from
// its first row. Rows close in the drawing then come close in the order,
// whatever order the file gave the nodes in, so that multigrid walks each
// rank's rows and the coarse levels built on them with few cache misses: in
// the file's order, nodes that came shuffled make the hierarchy's set-up
// several times as slow.
std::vector<int> breadthFirst(const CompressedRows& a) {
  const size_t n = size_t(a.size());
  std::vector<int> rows;
  rows.reserve(n);
  std::vector<bool> seen(n, false);
  for (size_t first = 0; first < n; ++first) {
    if (seen[first]) continue;
    seen[first] = true;
    rows.push_back(int(first));
    for (size_t k = rows.size() - 1; k < rows.size(); ++k) {
      const size_t r = size_t(rows[k]);
      for (int e = a.rowStart[r]; e < a.rowStart[r + 1]; ++e) {
        const size_t c = size_t(a.columns[size_t(e)]);
        if (!seen[c]) {
          seen[c] = true;
          rows.push_back(int(c));
        }
      }
    }
  }
  return rows;
}

// What a message of the set-up carries.
enum Tag : int {
  PARTITION,
  STRUCTURE_ROWS,
  STRUCTURE_COLUMNS,
  PARTS,
  DIAGONAL_BLOCK,
  OFF_DIAGONAL_BLOCK,
  ROW_LENGTHS,
  COLUMNS,
  VALUES
};

// Rank 1's side of the partition for rank 0, when rank 0 asks for one
// (numberRows below): it receives the matrix's structure and sends back the
// part of each row, by PT-Scotch, by stretches where the partition fails.
// Rank 0 holds the whole system already, and rank 1 nothing yet, so the
// partition's graph and PT-Scotch's own copies of it do not add to the most
// that rank 0 holds.
PetscErrorCode partitionForRank0(int n, int parts, MPI_Comm comm) {
  int wanted = 0;
  MPI_Recv(&wanted, 1, MPI_INT, 0, PARTITION, comm, MPI_STATUS_IGNORE);
  if (wanted == 0) return 0;
  PetscInt *start = nullptr, *columns = nullptr;
  PetscCall(PetscMalloc1(n + 1, &start));
  MPI_Recv(start, n + 1, MPIU_INT, 0, STRUCTURE_ROWS, comm, MPI_STATUS_IGNORE);
  PetscCall(PetscMalloc1(start[n], &columns));
  MPI_Recv(columns, int(start[n]), MPIU_INT, 0, STRUCTURE_COLUMNS, comm, MPI_STATUS_IGNORE);
  dropDiagonal(n, start, columns);
  std::vector<int> part;
  if (partitionGraph(n, start, columns, parts, part) != 0) part = stretches(n, parts);
  MPI_Send(part.data(), n, MPI_INT, 0, PARTS, comm);
  return 0;
}

// Rows of the renumbered matrix, rank 0 sending them to a rank, in
// stretches of at most ROWS_PER_CHUNK so that no rank holds a copy of a
// whole part beside the matrix PETSc makes of it: each row's length, then
// the columns and values of all the rows, each row's in increasing order.
constexpr int ROWS_PER_CHUNK = 16384;

} // namespace

// Beside the system rank 0 holds a chunk and the matrix of its own rows, not
// a renumbered copy of the whole.
PetscErrorCode RowDistribution::distribute(const CompressedRows* a, int n, Mat& matrix) {
  const int rank = world().rank;
  std::vector<int> counts(static_cast<size_t>(team), 0);
  std::vector<int> newIndex;
  if (rank == 0)
    newIndex = numberRows(*a, counts);
  else if (rank == 1)
    PetscCall(onEveryRank(RankStep::PARTITION, world().size,
                          [&] { return partitionForRank0(n, team, comm); }));
  MPI_Bcast(counts.data(), team, MPI_INT, 0, comm);
  spread = std::make_unique<Spread>(counts);
  const int rows = counts[size_t(rank)];
  PetscCall(MatCreate(comm, &matrix));
  PetscCall(MatSetSizes(matrix, rows, rows, n, n));
  PetscCall(MatSetType(matrix, MATMPIAIJ));
  PetscCall(preallocate(a, newIndex, matrix));
  const StepOnRank marked(RankStep::DISTRIBUTION);
  failHereIfAsked(RankStep::DISTRIBUTION);
  Chunk chunk;
  if (rank == 0) {
    for (int p = 1; p < team; ++p)
      for (int first = spread->offsets[size_t(p)]; first < end(p); first += ROWS_PER_CHUNK) {
        collectRows(*a, newIndex, first, std::min(first + ROWS_PER_CHUNK, end(p)), chunk);
        MPI_Send(chunk.lengths.data(), int(chunk.lengths.size()), MPIU_INT, p, ROW_LENGTHS, comm);
        MPI_Send(chunk.columns.data(), int(chunk.columns.size()), MPIU_INT, p, COLUMNS, comm);
        MPI_Send(chunk.values.data(), int(chunk.values.size()), MPIU_SCALAR, p, VALUES, comm);
      }
    for (int first = 0; first < end(0); first += ROWS_PER_CHUNK) {
      collectRows(*a, newIndex, first, std::min(first + ROWS_PER_CHUNK, end(0)), chunk);
      PetscCall(insertRows(chunk, first, matrix));
    }
  } else {
    for (int first = spread->offsets[size_t(rank)]; first < end(rank); first += ROWS_PER_CHUNK) {
      chunk.lengths.resize(size_t(std::min(ROWS_PER_CHUNK, end(rank) - first)));
      MPI_Recv(chunk.lengths.data(), int(chunk.lengths.size()), MPIU_INT, 0, ROW_LENGTHS, comm,
               MPI_STATUS_IGNORE);
      chunk.columns.resize(size_t(std::accumulate(chunk.lengths.begin(), chunk.lengths.end(), 0)));
      chunk.values.resize(chunk.columns.size());
      MPI_Recv(chunk.columns.data(), int(chunk.columns.size()), MPIU_INT, 0, COLUMNS, comm,
               MPI_STATUS_IGNORE);
      MPI_Recv(chunk.values.data(), int(chunk.values.size()), MPIU_SCALAR, 0, VALUES, comm,
               MPI_STATUS_IGNORE);
      PetscCall(insertRows(chunk, first, matrix));
    }
  }
  PetscCall(MatAssemblyBegin(matrix, MAT_FINAL_ASSEMBLY));
  PetscCall(MatAssemblyEnd(matrix, MAT_FINAL_ASSEMBLY));
  return 0;
}

PetscErrorCode RowDistribution::scatter(const double* from, std::vector<double>& column,
                                        Vec b) const {
  const int rank = world().rank;
  if (rank == 0)
    for (size_t k = 0; k < order.size(); ++k)
      column[k] = from[size_t(order[k])];
  PetscScalar* local = nullptr;
  PetscCall(VecGetArray(b, &local));
  MPI_Scatterv(column.data(), spread->counts.data(), spread->offsets.data(), MPI_DOUBLE, local,
               spread->counts[size_t(rank)], MPI_DOUBLE, 0, comm);
  PetscCall(VecRestoreArray(b, &local));
  return 0;
}

PetscErrorCode RowDistribution::gather(Vec x, std::vector<double>& column, double* to) const {
  const int rank = world().rank;
  const PetscScalar* found = nullptr;
  PetscCall(VecGetArrayRead(x, &found));
  MPI_Gatherv(found, spread->counts[size_t(rank)], MPI_DOUBLE, column.data(), spread->counts.data(),
              spread->offsets.data(), MPI_DOUBLE, 0, comm);
  PetscCall(VecRestoreArrayRead(x, &found));
  if (rank == 0)
    for (size_t k = 0; k < order.size(); ++k)
      to[size_t(order[k])] = column[k];
  return 0;
}

// The row after rank p's last.
int RowDistribution::end(int p) const {
  return spread->offsets[size_t(p)] + spread->counts[size_t(p)];
}

// Each row's new number, on rank 0, so that each rank's rows are one
// stretch, a compact piece of the drawing, in an order that keeps
// neighbours close; counts receives the rows of each rank. Rows in their
// own order unless it is scattered: then rank 1 partitions the matrix's
// graph while rank 0 orders the rows breadth-first.
std::vector<int> RowDistribution::numberRows(const CompressedRows& a, std::vector<int>& counts) {
  const int n = a.size();
  // Rows in an order compact enough need neither a partition nor a new
  // order, which cost a large share of the solve on a few ranks.
  const bool keep = stretchesAreCompact(a, std::max(team, 2));
  if (team > 1) {
    const int wanted = keep ? 0 : 1;
    MPI_Send(&wanted, 1, MPI_INT, 1, PARTITION, comm);
    if (!keep) {
      MPI_Send(a.rowStart.data(), n + 1, MPI_INT, 1, STRUCTURE_ROWS, comm);
      MPI_Send(a.columns.data(), int(a.columns.size()), MPI_INT, 1, STRUCTURE_COLUMNS, comm);
    }
  }
  std::vector<int> rows;
  if (keep) {
    rows.resize(size_t(n));
    std::iota(rows.begin(), rows.end(), 0);
  } else {
    rows = breadthFirst(a);
  }
  std::vector<int> part;
  if (keep || team == 1) {
    part = stretches(n, team);
  } else {
    part.resize(size_t(n));
    MPI_Recv(part.data(), n, MPI_INT, 1, PARTS, comm, MPI_STATUS_IGNORE);
  }
  return numberByParts(part, rows, counts);
}

// Numbers rows part by part, each part in the order of rows, into order.
// Counts receives the rows of each part; returns each row's new number.
std::vector<int> RowDistribution::numberByParts(const std::vector<int>& part,
                                                const std::vector<int>& rows,
                                                std::vector<int>& counts) {
  for (const int p : part)
    ++counts[size_t(p)];
  std::vector<int> next(counts.size(), 0);
  std::partial_sum(counts.begin(), counts.end() - 1, next.begin() + 1);
  order.resize(rows.size());
  std::vector<int> newIndex(rows.size());
  for (const int r : rows) {
    const int k = next[size_t(part[size_t(r)])]++;
    order[size_t(k)] = r;
    newIndex[size_t(r)] = k;
  }
  return newIndex;
}

// PETSc's room for each rank's rows: the entries of each row in the
// columns of the rank's own rows, and beyond, from rank 0.
PetscErrorCode RowDistribution::preallocate(const CompressedRows* a,
                                            const std::vector<int>& newIndex, Mat matrix) const {
  const int rank = world().rank;
  std::vector<PetscInt> inside, outside;
  if (rank == 0) {
    // Rank 0's own last, to keep.
    for (int p = team - 1; p >= 0; --p) {
      countBlocks(*a, newIndex, p, inside, outside);
      if (p == 0) break;
      MPI_Send(inside.data(), int(inside.size()), MPIU_INT, p, DIAGONAL_BLOCK, comm);
      MPI_Send(outside.data(), int(outside.size()), MPIU_INT, p, OFF_DIAGONAL_BLOCK, comm);
    }
  } else {
    inside.resize(size_t(spread->counts[size_t(rank)]));
    outside.resize(inside.size());
    MPI_Recv(inside.data(), int(inside.size()), MPIU_INT, 0, DIAGONAL_BLOCK, comm,
             MPI_STATUS_IGNORE);
    MPI_Recv(outside.data(), int(outside.size()), MPIU_INT, 0, OFF_DIAGONAL_BLOCK, comm,
             MPI_STATUS_IGNORE);
  }
  PetscCall(MatMPIAIJSetPreallocation(matrix, 0, inside.data(), 0, outside.data()));
  return 0;
}

// For each row of rank p, its entries in the columns of p's rows and the
// others.
void RowDistribution::countBlocks(const CompressedRows& a, const std::vector<int>& newIndex, int p,
                                  std::vector<PetscInt>& inside,
                                  std::vector<PetscInt>& outside) const {
  const int first = spread->offsets[size_t(p)], last = end(p);
  inside.assign(size_t(last - first), 0);
  outside.assign(inside.size(), 0);
  for (int k = first; k < last; ++k) {
    const int r = order[size_t(k)];
    for (int e = a.rowStart[size_t(r)]; e < a.rowStart[size_t(r) + 1]; ++e) {
      const int c = newIndex[size_t(a.columns[size_t(e)])];
      ++(c >= first && c < last ? inside : outside)[size_t(k - first)];
    }
  }
}

// Rows first .. last - 1 of the renumbered matrix into chunk, whose
// capacity stays.
void RowDistribution::collectRows(const CompressedRows& a, const std::vector<int>& newIndex,
                                  int first, int last, Chunk& chunk) const {
  chunk.lengths.clear();
  chunk.columns.clear();
  chunk.values.clear();
  std::vector<std::pair<PetscInt, PetscScalar>> row;
  for (int k = first; k < last; ++k) {
    const int r = order[size_t(k)];
    row.clear();
    for (int e = a.rowStart[size_t(r)]; e < a.rowStart[size_t(r) + 1]; ++e)
      row.emplace_back(newIndex[size_t(a.columns[size_t(e)])], a.values[size_t(e)]);
    std::sort(row.begin(), row.end());
    for (const auto& [column, value] : row) {
      chunk.columns.push_back(column);
      chunk.values.push_back(value);
    }
    chunk.lengths.push_back(PetscInt(row.size()));
  }
}

// Chunk's rows into the matrix, the first being row first.
PetscErrorCode RowDistribution::insertRows(const Chunk& chunk, int first, Mat matrix) {
  size_t at = 0;
  for (size_t i = 0; i < chunk.lengths.size(); ++i) {
    const PetscInt row = first + PetscInt(i);
    PetscCall(MatSetValues(matrix, 1, &row, chunk.lengths[i], chunk.columns.data() + at,
                           chunk.values.data() + at, INSERT_VALUES));
    at += size_t(chunk.lengths[i]);
  }
  return 0;
}

} // namespace vmr::tutte
