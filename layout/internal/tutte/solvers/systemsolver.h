// What every solver of the barycentric system does, whichever method it
// uses: set up for a matrix, then solve for right-hand sides.
#ifndef VELMOR_TUTTE_SOLVERS_SYSTEMSOLVER_H
#define VELMOR_TUTTE_SOLVERS_SYSTEMSOLVER_H

#include <cstddef>
#include <string>
#include <vector>

#include "tutte/solvers/barycentricsystem.h"

namespace vmr::tutte {

class SystemSolver {
public:
  virtual ~SystemSolver() = default;

  // Sets up for a: orders and factorises it, or hands it out and builds a
  // hierarchy on it. A solver may take a's arrays over and leave a empty;
  // one that keeps reading it needs a to outlive it. False, with error set
  // for the user, when it cannot, or when a is singular as far as double
  // precision tells.
  virtual bool setUp(CompressedRows& a, std::string& error) = 0;
  // The solutions of a x = b for the columns of b (a.size() values each,
  // back to back), in x. False, with error set, when it cannot, a value is
  // not finite, or the iterations do not converge.
  virtual bool solve(const std::vector<double>& b, std::vector<double>& x, std::string& error) = 0;
  // The iterations the last solve took, over every column; 0 for a
  // solver that does not iterate.
  virtual std::size_t iterations() const { return 0; }
  // Whether the last failure was for want of memory.
  virtual bool outOfMemory() const { return false; }
};

} // namespace vmr::tutte

#endif
