#include "tutte/solvers/petsc/rankwatch.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

namespace vmr::tutte {

namespace {

using Clock = std::chrono::steady_clock;

// How often the ranks tell each other that they live, and, unless
// VELMOR_RANK_TIMEOUT gives other seconds, how long a rank may stay silent
// before the others give it up: long beside a beat, which a rank's own
// thread sends whatever its main thread does, so that only a rank that
// cannot run at all stays silent that long.
constexpr auto BEAT = std::chrono::milliseconds(200);
constexpr double SILENCE_SECONDS = 30;
constexpr auto OWN_PAUSE = 5 * BEAT;

// The status every rank ends with when one fails.
constexpr int FAILED = 1;

// Each step's key, for VELMOR_FAIL_RANK, and its words, in the order of
// RankStep.
struct StepNames {
  const char* key;
  const char* words;
};
constexpr std::array<StepNames, 5> STEPS{{{"waiting", "waiting for rank 0"},
                                          {"set-up", "the multigrid set-up"},
                                          {"partition", "the partition of the rows"},
                                          {"distribution", "the distribution of the rows"},
                                          {"solve", "the solve"}}};
static_assert(size_t(RankStep::SOLVE) + 1 == STEPS.size());

std::atomic<RankStep> stepNow{RankStep::WAITING};
int ownRank = 0, ranks = 1;

struct Watch {
  MPI_Comm comm = MPI_COMM_NULL;
  std::jthread thread;
};
Watch theWatch;

double silenceSeconds() {
  if (const char* given = std::getenv("VELMOR_RANK_TIMEOUT"); given != nullptr && *given != 0) {
    const double seconds = std::atof(given);
    if (seconds > 0) return seconds;
  }
  return SILENCE_SECONDS;
}

[[noreturn]] void endEveryRank(const std::string& message) {
  std::fprintf(stderr, "%s: %s; ending every rank\n", program_invocation_short_name,
               message.c_str());
  std::fflush(stderr);
  MPI_Abort(MPI_COMM_WORLD, FAILED);
  std::_Exit(FAILED);
}

std::string rankName(int rank) {
  return "rank " + std::to_string(rank) + " of " + std::to_string(ranks);
}

// The heartbeats of this rank with its peers (rank 0 with every other, the
// others with rank 0), one message in flight each way at most, until asked
// to stop; a peer silent for longer than silence ends every rank.
void beat(const std::stop_token& stop, MPI_Comm comm, double silence) {
  std::vector<int> peers;
  for (int p = 0; p < ranks; ++p)
    if (p != ownRank && (ownRank == 0 || p == 0)) peers.push_back(p);
  const size_t n = peers.size();
  std::vector<int> received(n, 0);
  const int sent = 0;
  std::vector<MPI_Request> receiving(n, MPI_REQUEST_NULL), sending(n, MPI_REQUEST_NULL);
  std::vector<Clock::time_point> heard(n, Clock::now());
  for (size_t k = 0; k < n; ++k)
    MPI_Irecv(&received[k], 1, MPI_INT, peers[k], 0, comm, &receiving[k]);
  std::mutex mutex;
  std::condition_variable_any wake;
  std::unique_lock lock(mutex);
  Clock::time_point looked = Clock::now();
  while (!stop.stop_requested()) {
    const Clock::time_point now = Clock::now();
    // A thread that did not run for a while was stopped itself, with the
    // whole job (Ctrl-Z) or alone: its peers get a full silence again.
    if (now - looked > OWN_PAUSE) std::fill(heard.begin(), heard.end(), now);
    looked = now;
    for (size_t k = 0; k < n; ++k) {
      int done = 0;
      MPI_Test(&sending[k], &done, MPI_STATUS_IGNORE);
      if (done != 0) MPI_Isend(&sent, 1, MPI_INT, peers[k], 0, comm, &sending[k]);
      MPI_Test(&receiving[k], &done, MPI_STATUS_IGNORE);
      if (done != 0) {
        heard[k] = now;
        MPI_Irecv(&received[k], 1, MPI_INT, peers[k], 0, comm, &receiving[k]);
      }
      const double quiet = std::chrono::duration<double>(now - heard[k]).count();
      if (quiet > silence)
        endEveryRank(rankName(peers[k]) + " has not answered for " + std::to_string(int(quiet)) +
                     " s: it stopped or was lost");
    }
    wake.wait_for(lock, stop, BEAT, [] { return false; });
  }
  for (size_t k = 0; k < n; ++k) {
    MPI_Cancel(&receiving[k]);
    MPI_Wait(&receiving[k], MPI_STATUS_IGNORE);
    if (sending[k] != MPI_REQUEST_NULL) MPI_Request_free(&sending[k]);
  }
}

} // namespace

void startRankWatch(MPI_Comm world) {
  MPI_Comm_rank(world, &ownRank);
  MPI_Comm_size(world, &ranks);
  if (ranks <= 1) return;
  MPI_Comm_dup(world, &theWatch.comm);
  theWatch.thread = std::jthread([comm = theWatch.comm, silence = silenceSeconds()](
                                     const std::stop_token& stop) { beat(stop, comm, silence); });
}

void stopRankWatch() {
  if (!theWatch.thread.joinable()) return;
  theWatch.thread.request_stop();
  theWatch.thread.join();
}

StepOnRank::StepOnRank(RankStep step)
    : outer(stepNow.exchange(step)), exceptions(std::uncaught_exceptions()) {}

// A step left by an exception stays marked, so that the failure names the
// innermost step.
StepOnRank::~StepOnRank() {
  if (std::uncaught_exceptions() == exceptions) stepNow = outer;
}

void failHereIfAsked(RankStep step) {
  const char* asked = std::getenv("VELMOR_FAIL_RANK");
  if (asked == nullptr) return;
  const std::string wanted = std::to_string(ownRank) + ":" + STEPS[size_t(step)].key + ":";
  if (std::strncmp(asked, wanted.c_str(), wanted.size()) != 0) return;
  const std::string how = asked + wanted.size();
  if (how == "bad_alloc") throw std::bad_alloc();
  if (how == "stop") std::raise(SIGSTOP);
}

void failEveryRank(const char* what) {
  endEveryRank(rankName(ownRank) + " failed in " + STEPS[size_t(stepNow.load())].words + ": " +
               what);
}

} // namespace vmr::tutte
