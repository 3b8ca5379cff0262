/*
 * Routes error and warning output through two replaceable stream pointers, both std::cerr at
 * first; a stream set here is not owned and must outlive its use.
 */
#include <velmor/Diagnostics.h>

#include <iostream>

namespace vmr {

namespace {
std::ostream* errorStream = &std::cerr;
std::ostream* warningStream = &std::cerr;
} // namespace

std::ostream& error() {
  return *errorStream;
}
std::ostream& warning() {
  return *warningStream;
}
void setErrorStream(std::ostream& os) {
  errorStream = &os;
}
void setWarningStream(std::ostream& os) {
  warningStream = &os;
}

} // namespace vmr
