/*
 * Reads a whole file or standard input into one malloc'd buffer and hands it to a format's reader.
 * Both entry points end in the same descriptor loop, which fills the buffer and then zeroes the
 * padding behind the text. System call failures become std::system_error carrying errno.
 */
#include "InputText.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <new>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "JsonFormat.h"
#include "JsonText.h"

namespace vmr::io {
namespace {

static_assert(InputText::padding >= detail::jsonPadding);

// errno must still hold the failed call's code here.
[[noreturn]] void fail(const std::string& what) {
  throw std::system_error(errno, std::generic_category(), what);
}

class Descriptor {
public:
  explicit Descriptor(int fd) : fd(fd) {}
  ~Descriptor() { ::close(fd); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

private:
  int fd;
};

} // namespace

InputText InputText::fromFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) fail(path + ": cannot open");
  // Made only after the check, so it holds a valid descriptor and closes it on exceptions too.
  // Standard input gets no such guard and stays open.
  const Descriptor closer(fd);
  return fromDescriptor(fd, path);
}

InputText InputText::fromStandardInput() {
  return fromDescriptor(STDIN_FILENO, "standard input");
}

InputText InputText::fromDescriptor(int fd, const std::string& name) {
  struct stat status {};
  if (::fstat(fd, &status) != 0) fail(name + ": cannot read");
  if (S_ISDIR(status.st_mode)) {
    // fstat succeeded, so errno is set by hand for fail() to report.
    errno = EISDIR;
    fail(name + ": cannot read");
  }
  // Input already consumed is not counted: size 100 at offset 40 asks for 60 bytes.
  const off_t offset = ::lseek(fd, 0, SEEK_CUR);
  // A regular file is read at its size; a pipe starts with 1 MiB and
  // doubles, by realloc, which moves big blocks by remapping their pages
  // rather than copying them.
  std::size_t capacity = S_ISREG(status.st_mode) && status.st_size >= offset && offset >= 0
                             ? std::size_t(status.st_size - offset)
                             : std::size_t(1) << 20;
  InputText text;
  text.bytes.reset(static_cast<char*>(std::malloc(capacity + padding)));
  if (!text.bytes) throw std::bad_alloc();
  for (;;) {
    if (text.length == capacity) {
      // A regular file may have grown, or a pipe may hold more.
      char probe;
      // A full buffer does not prove the end; one byte read aside does, without growing the
      // buffer.
      const ssize_t more = ::read(fd, &probe, 1);
      if (more < 0 && errno == EINTR) continue;
      if (more < 0) fail(name + ": cannot read");
      if (more == 0) break;
      capacity *= 2;
      char* grown = static_cast<char*>(std::realloc(text.bytes.get(), capacity + padding));
      if (grown == nullptr) throw std::bad_alloc();
      // realloc has already disposed of the old block, so reset() must not free it again.
      static_cast<void>(text.bytes.release());
      text.bytes.reset(grown);
      text.bytes.get()[text.length++] = probe;
      continue;
    }
    const ssize_t got = ::read(fd, text.bytes.get() + text.length, capacity - text.length);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) fail(name + ": cannot read");
    if (got == 0) break;
    text.length += std::size_t(got);
  }
  std::memset(text.bytes.get() + text.length, 0, padding);
  return text;
}

void InputText::Free::operator()(char* p) const {
  std::free(p);
}

GraphDocument readDocument(InputText& text, Format format, const std::string& fileName) {
  if (format == Format::JSON) return readJson(text.data(), text.size(), fileName);
  // The view selects the string_view overload, not this function again.
  return readDocument(text.view(), format, fileName);
}

// Views and pointers taken earlier dangle after this.
void InputText::release() {
  bytes.reset();
  length = 0;
}

} // namespace vmr::io
