/// \file
/// The one exception the readers throw on bad input.
#ifndef VELMOR_IO_FORMATERROR_H
#define VELMOR_IO_FORMATERROR_H

#include <stdexcept>
#include <string>

namespace vmr::io {

/// what() reads "file:line: message", or "file: message" when the line is not
/// known (0). The message is one line.
class FormatError : public std::runtime_error {
public:
  FormatError(const std::string& fileName, unsigned int line, const std::string& message);

  const std::string& fileName() const { return file; }
  unsigned int line() const { return lineNumber; }
  const std::string& message() const { return text; }

private:
  std::string file;
  unsigned int lineNumber;
  std::string text;
};

} // namespace vmr::io

#endif
