/*
 * Puts together the exception's two texts from the same shortened message: what() with the file
 * and line in front, message() without them.
 */
#include "FormatError.h"

namespace vmr::io {
namespace {

constexpr std::size_t longestMessage = 300;

std::string shortened(std::string_view message) {
  if (message.size() <= longestMessage) return std::string(message);
  std::size_t end = longestMessage;
  // Cut before a whole UTF-8 sequence, never inside one.
  while (end > 0 && (static_cast<unsigned char>(message[end]) & 0xC0) == 0x80)
    --end;
  return std::string(message.substr(0, end)) + "...";
}

std::string describe(const std::string& fileName, unsigned int line, const std::string& message) {
  std::string where = fileName;
  if (line != 0) where += (where.empty() ? "line " : ":") + std::to_string(line);
  return where.empty() ? message : where + ": " + message;
}

} // namespace

FormatError::FormatError(const std::string& fileName, unsigned int line, std::string_view message)
    : std::runtime_error(describe(fileName, line, shortened(message))), file(fileName),
      lineNumber(line), text(shortened(message)) {}

} // namespace vmr::io
