/*
 * Keeps the state, comment and error text of a running task in memory, without displaying them.
 */
#include <velmor/PluginProgress.h>

namespace vmr {

PluginProgress::~PluginProgress() = default;

// Ignores both arguments; a caller learns of an earlier stop() from the returned state.
ProgressState PluginProgress::progress(int, int) {
  return currentState;
}

void PluginProgress::stop() {
  currentState = VMR_STOP;
}
ProgressState PluginProgress::state() const {
  return currentState;
}
void PluginProgress::setComment(const std::string& text) {
  commentText = text;
}
std::string PluginProgress::comment() const {
  return commentText;
}
void PluginProgress::setError(const std::string& text) {
  errorText = text;
}
std::string PluginProgress::getError() const {
  return errorText;
}

} // namespace vmr
