#include "io/FormatError.h"

namespace vmr::io {
namespace {

std::string describe(const std::string& fileName, unsigned int line, const std::string& message) {
  std::string where = fileName;
  if (line != 0) where += (where.empty() ? "line " : ":") + std::to_string(line);
  return where.empty() ? message : where + ": " + message;
}

} // namespace

FormatError::FormatError(const std::string& fileName, unsigned int line, const std::string& message)
    : std::runtime_error(describe(fileName, line, message)), file(fileName), lineNumber(line),
      text(message) {}

} // namespace vmr::io
