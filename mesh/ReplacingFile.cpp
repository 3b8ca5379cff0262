#include "mesh/ReplacingFile.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vmr::mesh {

ReplacingFile::ReplacingFile(std::string path) : destination(std::move(path)) {
  const std::filesystem::path target(destination);
  const std::string folder = target.has_parent_path() ? target.parent_path().string() : ".";
  const std::string stem =
      folder + "/." + target.filename().string() + ".velmor-" + std::to_string(::getpid()) + "-";
  // Created new, never another writer's, with the mode 0666 less the
  // umask that a new destination gets; the stream then opens it by name.
  static std::atomic<unsigned int> made{0};
  int fd = -1;
  do
    temporary = stem + std::to_string(made++);
  while ((fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666)) < 0 &&
         errno == EEXIST);
  if (fd < 0) {
    temporary.clear();
    fail("cannot write");
  }
  ::close(fd);
  out.open(temporary, std::ios::binary | std::ios::trunc);
  if (!out) fail("cannot write");
}

ReplacingFile::~ReplacingFile() {
  if (!temporary.empty()) ::unlink(temporary.c_str());
}

void ReplacingFile::commit() {
  out.close();
  if (out.fail()) fail("cannot write");
  // On the disk before the rename makes it the destination, so that a
  // machine that stops right after does not leave an empty destination.
  const int fd = ::open(temporary.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0 || ::fsync(fd) != 0) fail("cannot write");
  struct stat existing;
  if (::stat(destination.c_str(), &existing) == 0 && ::fchmod(fd, existing.st_mode & 07777) != 0)
    fail("cannot write");
  ::close(fd);
  if (::rename(temporary.c_str(), destination.c_str()) != 0) fail("cannot replace");
  temporary.clear();
}

void ReplacingFile::fail(const char* what) const {
  throw std::runtime_error(destination + ": " + what + ": " + std::strerror(errno));
}

} // namespace vmr::mesh
