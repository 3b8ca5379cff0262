/// \file
/// The one exception the readers throw on bad input.
#ifndef VELMOR_IO_FORMATERROR_H
#define VELMOR_IO_FORMATERROR_H

#include <stdexcept>
#include <string>
#include <string_view>

namespace vmr::io {

/// what() reads "file:line: message", or "file: message" when the line is not
/// known (0). The message is one line, shortened to a few hundred bytes: it
/// may quote a token of the file, which can be of any length.
class FormatError : public std::runtime_error {
public:
  /// \param fileName names the input.
  /// \param line the line where the input goes wrong, from 1; 0 when not known.
  /// \param message what is wrong, on one line; cut to a few hundred bytes.
  FormatError(const std::string& fileName, unsigned int line, std::string_view message);

  /// The input's name, as the reader was given it.
  const std::string& fileName() const { return file; }
  /// The line where the input goes wrong; 0 when not known.
  unsigned int line() const { return lineNumber; }
  /// What is wrong, without the file and line.
  const std::string& message() const { return text; }

private:
  std::string file;
  unsigned int lineNumber;
  std::string text;
};

} // namespace vmr::io

#endif
