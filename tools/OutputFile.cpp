/*
 * Replaces a file whole or leaves it as it was: the bytes go to a temporary file, which takes the
 * destination's name at the end. The constructor creates it, write() fills and closes it, and
 * commit() sets its mode and renames it, in that order. A failure throws with the destination's
 * path.
 */
#include "OutputFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vmr::tools {

namespace {

// What a file created with the default mode 0666 gets under the process's
// umask, which can only be read by setting it.
mode_t newFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

} // namespace

OutputFile::OutputFile(std::string destination) : path(std::move(destination)) {
  const std::filesystem::path target(path);
  std::error_code error;
  if (std::filesystem::is_directory(target, error))
    throw std::runtime_error(path + ": is a folder");
  const std::string folder = target.has_parent_path() ? target.parent_path().string() : ".";
  std::string pattern = folder + "/." + target.filename().string() + ".velmor-XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  // The temporary file shares the destination's folder because rename() cannot cross file systems.
  // mkostemp fills in the X's in place, hence the writable, null-terminated copy.
  fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) fail("cannot write");
  temporary = name.data();
}

OutputFile::OutputFile(OutputFile&& other) noexcept
    : path(std::move(other.path)), temporary(std::move(other.temporary)), fd(other.fd),
      committed(other.committed) {
  other.fd = -1;
  // Keeps the moved-from object's destructor from removing the file that now belongs to this one.
  other.committed = true;
}

OutputFile::~OutputFile() {
  if (fd >= 0) ::close(fd);
  if (!committed && !temporary.empty()) ::unlink(temporary.c_str());
}

void OutputFile::write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) fail("cannot write");
    bytes.remove_prefix(size_t(written));
  }
  const int result = ::close(fd);
  // Cleared before the result is checked, so that the destructor does not close the descriptor
  // twice.
  fd = -1;
  if (result != 0) fail("cannot write");
}

void OutputFile::commit() {
  struct stat existing;
  // mkostemp creates the file for its owner alone, so it takes the replaced file's permissions, or
  // a new file's: 0644 under umask 022.
  const mode_t mode =
      ::stat(path.c_str(), &existing) == 0 ? existing.st_mode & 07777 : newFileMode();
  if (::chmod(temporary.c_str(), mode) != 0) fail("cannot write");
  if (::rename(temporary.c_str(), path.c_str()) != 0) fail("cannot replace");
  committed = true;
}

void OutputFile::fail(const std::string& what) const {
  throw std::runtime_error(path + ": " + what + ": " + std::strerror(errno));
}

} // namespace vmr::tools
