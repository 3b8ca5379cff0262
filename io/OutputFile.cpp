#include "OutputFile.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <ostream>
#include <stdexcept>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vmr::io {

namespace {

// What a file created with the default mode 0666 gets under the process's
// umask, which can only be read by setting it.
mode_t newFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// The temporary files not yet renamed or removed, for the signal handler,
// which may neither allocate nor lock: a fixed table of paths, each entry
// written once, before its flag is set, and read only while the flag is.
struct PendingTemporary {
  std::atomic<bool> used{false};
  char path[4096];
};
constexpr unsigned int MAX_PENDING = 16;
PendingTemporary pendingTemporaries[MAX_PENDING];
std::atomic<unsigned int> pendingTaken{0};

extern "C" void removeTemporariesAndDie(int signal) {
  for (PendingTemporary& p : pendingTemporaries)
    if (p.used.load(std::memory_order_acquire)) ::unlink(p.path);
  ::signal(signal, SIG_DFL);
  ::raise(signal);
}

// Signals that a shell or a terminal sends to end a program, where they
// still would: not when ignored (nohup), nor when the program answers them
// itself (Python's KeyboardInterrupt), whose unwinding removes the file.
void removeTemporariesOnSignals() {
  static std::once_flag installed;
  std::call_once(installed, [] {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
      struct sigaction previous;
      if (::sigaction(signal, nullptr, &previous) != 0 || previous.sa_handler != SIG_DFL) continue;
      struct sigaction action {};
      action.sa_handler = removeTemporariesAndDie;
      sigemptyset(&action.sa_mask);
      ::sigaction(signal, &action, nullptr);
    }
  });
}

// A new entry holding path, or -1 when the table is used up or the path too
// long: that temporary file is then left to a signal.
int addPending(const std::string& path) {
  if (path.size() >= sizeof pendingTemporaries[0].path) return -1;
  const unsigned int entry = pendingTaken.fetch_add(1);
  if (entry >= MAX_PENDING) return -1;
  removeTemporariesOnSignals();
  PendingTemporary& p = pendingTemporaries[entry];
  std::memcpy(p.path, path.c_str(), path.size() + 1);
  p.used.store(true, std::memory_order_release);
  return int(entry);
}

void dropPending(int& entry) {
  if (entry >= 0) pendingTemporaries[entry].used.store(false, std::memory_order_release);
  entry = -1;
}

// The file that path names once its symbolic links are followed, so that
// the new file replaces the link's target and the link stays. A target that
// does not exist yet is where the new file goes. Empty for a loop of links.
std::filesystem::path linkTarget(const std::string& path) {
  namespace fs = std::filesystem;
  fs::path target(path);
  // The system's own bound on links followed while resolving a path.
  for (int hops = 0; hops < 40; ++hops) {
    std::error_code error;
    if (!fs::is_symlink(target, error)) return target;
    const fs::path link = fs::read_symlink(target, error);
    if (error) return target;
    target = link.is_absolute() ? link : target.parent_path() / link;
  }
  return {};
}

// Devices, pipes and sockets take their bytes as they come: they cannot be
// replaced by a file, and a partial write cannot be taken back.
bool takesBytesDirectly(const std::filesystem::path& target) {
  struct stat existing;
  return ::stat(target.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode) &&
         !S_ISDIR(existing.st_mode);
}

// Whether a file system refused O_TMPFILE, which not all of them know: the
// temporary file then gets a name from the start.
bool noUnnamedFiles(int error) {
  return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

// A buffered stream into an OutputFile, for writers that produce their text
// piece by piece. Failures throw, as the file's own do.
class OutputFileBuffer : public std::streambuf {
public:
  explicit OutputFileBuffer(OutputFile& file) : file(file), buffer(std::size_t(1) << 20) {
    setp(buffer.data(), buffer.data() + buffer.size());
  }

protected:
  int_type overflow(int_type c) override {
    sync();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
      *pptr() = traits_type::to_char_type(c);
      pbump(1);
    }
    return traits_type::not_eof(c);
  }
  int sync() override {
    file.append(std::string_view(pbase(), std::size_t(pptr() - pbase())));
    setp(buffer.data(), buffer.data() + buffer.size());
    return 0;
  }

private:
  OutputFile& file;
  std::vector<char> buffer;
};

} // namespace

OutputFile::OutputFile(std::string destination) : path(std::move(destination)) {
  const std::filesystem::path target = linkTarget(path);
  if (target.empty()) {
    errno = ELOOP;
    fail("cannot write");
  }
  std::error_code error;
  if (std::filesystem::is_directory(target, error))
    throw OutputFileError(path + ": is a folder", EISDIR);
  resolved = target.string();
  direct = takesBytesDirectly(target);
  if (direct) return;
  folder = target.has_parent_path() ? target.parent_path().string() : ".";
  // Refused as a program that writes the file in place would find it:
  // read-only even to a user whom the system lets write anything.
  struct stat existing;
  if (::stat(resolved.c_str(), &existing) == 0 &&
      (::access(resolved.c_str(), W_OK) != 0 || (existing.st_mode & 0222) == 0)) {
    errno = EACCES;
    fail("cannot write");
  }
  if (::access(folder.c_str(), W_OK | X_OK) != 0) fail("cannot write");
}

OutputFile::OutputFile(OutputFile&& other) noexcept
    : path(std::move(other.path)), resolved(std::move(other.resolved)),
      folder(std::move(other.folder)), direct(other.direct), temporary(std::move(other.temporary)),
      fd(other.fd), closed(other.closed), committed(other.committed), pending(other.pending) {
  other.fd = -1;
  other.committed = true;
  other.pending = -1;
}

OutputFile::~OutputFile() {
  if (fd >= 0) ::close(fd);
  if (!committed && !temporary.empty()) ::unlink(temporary.c_str());
  dropPending(pending);
}

void OutputFile::open() {
  if (direct) {
    fd = ::open(resolved.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) fail("cannot write");
    return;
  }
  fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  if (fd >= 0) return;
  if (!noUnnamedFiles(errno)) fail("cannot write");
  std::string pattern =
      folder + "/." + std::filesystem::path(resolved).filename().string() + ".velmor-XXXXXX";
  fd = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (fd < 0) fail("cannot write");
  temporary = pattern;
  pending = addPending(temporary);
}

// linkat cannot replace a file: the unnamed file is linked under a name of
// its own, which the rename then moves over the destination.
void OutputFile::nameTemporary() {
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  const std::string stem = folder + "/." + std::filesystem::path(resolved).filename().string() +
                           ".velmor-" + std::to_string(::getpid()) + "-";
  for (unsigned int attempt = 0;; ++attempt) {
    std::string name = stem + std::to_string(attempt);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      temporary = std::move(name);
      pending = addPending(temporary);
      return;
    }
    if (errno != EEXIST) fail("cannot write");
  }
}

void OutputFile::write(std::string_view bytes) {
  append(bytes);
  close();
}

void OutputFile::append(std::string_view bytes) {
  if (fd < 0 && !closed) open();
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) fail("cannot write");
    bytes.remove_prefix(size_t(written));
  }
}

void OutputFile::close() {
  if (fd < 0 && !closed) open();
  closed = true;
  if (direct) {
    const int result = ::close(fd);
    fd = -1;
    if (result != 0) fail("cannot write");
    return;
  }
  // On the disk before the rename makes them the destination's, so that a
  // machine that stops right after it does not leave an empty destination.
  if (::fsync(fd) != 0) fail("cannot write");
}

void OutputFile::commit() {
  if (!closed) close();
  if (direct) {
    committed = true;
    return;
  }
  struct stat existing;
  const mode_t mode =
      ::stat(resolved.c_str(), &existing) == 0 ? existing.st_mode & 07777 : newFileMode();
  if (::fchmod(fd, mode) != 0) fail("cannot write");
  if (temporary.empty()) nameTemporary();
  if (::rename(temporary.c_str(), resolved.c_str()) != 0) fail("cannot replace");
  committed = true;
  dropPending(pending);
  const int result = ::close(fd);
  fd = -1;
  if (result != 0) fail("cannot write");
  // The folder's entry on the disk too, so that the new file is there
  // after a machine that stops.
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) fail("cannot write");
  const int synced = ::fsync(dir);
  ::close(dir);
  if (synced != 0) fail("cannot write");
}

void OutputFile::write(const std::function<void(std::ostream&)>& produce) {
  {
    OutputFileBuffer buffer(*this);
    std::ostream stream(&buffer);
    stream.exceptions(std::ios::badbit);
    produce(stream);
    stream.flush();
  }
  close();
}

void OutputFile::fail(const std::string& what) const {
  const int error = errno;
  throw OutputFileError(path + ": " + what + ": " + std::strerror(error), error);
}

} // namespace vmr::io
