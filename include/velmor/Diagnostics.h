/// \file
/// The framework's diagnostic streams.
#ifndef VELMOR_DIAGNOSTICS_H
#define VELMOR_DIAGNOSTICS_H

#include <ostream>

namespace vmr {

/// Standard error until redirected. Each diagnostic is one line ended with an
/// end of line.
std::ostream& error();
std::ostream& warning();

/// The stream must outlive its use; tests redirect to a string stream and back.
void setErrorStream(std::ostream& os);
void setWarningStream(std::ostream& os);

} // namespace vmr

#endif
