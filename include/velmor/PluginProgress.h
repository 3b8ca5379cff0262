/// \file
/// How a running algorithm reports how far it got, and learns whether to go on.
#ifndef VELMOR_PLUGINPROGRESS_H
#define VELMOR_PLUGINPROGRESS_H

#include <string>

namespace vmr {

enum ProgressState {
  /// Go on.
  VMR_CONTINUE = 0,
  /// End as soon as possible, keeping what was computed so far.
  VMR_STOP = 1,
};

/// A progress object that records what it is told. The framework and tests use
/// it as it is; an interface that shows progress to a user overrides it.
class PluginProgress {
public:
  virtual ~PluginProgress();

  /// The algorithm has done step of maxStep; it goes on while the answer is
  /// VMR_CONTINUE.
  virtual ProgressState progress(int step, int maxStep);
  /// Every later call of progress() answers VMR_STOP.
  virtual void stop();
  virtual ProgressState state() const;

  /// What the algorithm is doing now, for the user.
  virtual void setComment(const std::string& text);
  virtual std::string comment() const;

  /// Why the algorithm failed; the framework passes it on to the caller when
  /// the run returns false.
  virtual void setError(const std::string& text);
  virtual std::string getError() const;

private:
  ProgressState currentState = VMR_CONTINUE;
  std::string commentText;
  std::string errorText;
};

} // namespace vmr

#endif
