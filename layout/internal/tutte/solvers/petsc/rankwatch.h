// What keeps a collective step from waiting for ever on a rank that failed:
// a failure on any rank ends every rank, through MPI_Abort, with a message
// that names the rank and the step; a rank that stops answering (stopped by
// a signal, lost with its machine) is found by the others' heartbeats and
// ends every rank the same way.
#ifndef VELMOR_TUTTE_SOLVERS_PETSC_RANKWATCH_H
#define VELMOR_TUTTE_SOLVERS_PETSC_RANKWATCH_H

#include <exception>

#include <mpi.h>

namespace vmr::tutte {

// The steps a rank names when it fails.
enum class RankStep { WAITING, SET_UP, PARTITION, DISTRIBUTION, SOLVE };

// Starts the heartbeats between rank 0 and each other rank of world, on a
// communicator of their own and a thread of their own (MPI started with
// MPI_THREAD_MULTIPLE); nothing with one rank.
void startRankWatch(MPI_Comm world);

// Stops the heartbeats, before MPI finishes.
void stopRankWatch();

// Marks the step this rank is taking while it lives: a failure names the
// innermost step it happened in.
class StepOnRank {
public:
  explicit StepOnRank(RankStep step);
  ~StepOnRank();
  StepOnRank(const StepOnRank&) = delete;
  StepOnRank& operator=(const StepOnRank&) = delete;

private:
  RankStep outer;
  int exceptions;
};

// For the tests of what a failure does: VELMOR_FAIL_RANK=RANK:STEP:HOW makes
// rank RANK, at the step of key STEP ("set-up", "partition", "distribution",
// "solve"), throw std::bad_alloc (HOW "bad_alloc") or stop itself with
// SIGSTOP (HOW "stop"). Does nothing otherwise.
void failHereIfAsked(RankStep step);

// Ends every rank, saying that this one failed at its step because of what:
// at once, since the others wait for it in a collective step.
[[noreturn]] void failEveryRank(const char* what);

// Runs step, which returns a PETSc error code, on this rank; when more
// than one rank runs, an exception or an error code out of it ends every
// rank. Returns the step's code.
template <typename Step> int onEveryRank(RankStep name, int ranks, Step step) {
  const StepOnRank marked(name);
  if (ranks <= 1) return int(step());
  try {
    failHereIfAsked(name);
    const int code = int(step());
    if (code != 0) failEveryRank("PETSc returned an error");
    return code;
  } catch (const std::exception& e) {
    failEveryRank(e.what());
  }
}

} // namespace vmr::tutte

#endif
