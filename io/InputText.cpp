#include "InputText.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "InputCheck.h"
#include "JsonFormat.h"
#include "JsonText.h"

namespace vmr::io {
namespace {

static_assert(InputText::padding >= detail::jsonPadding);

// The checks run after each piece read: large enough that their calls cost
// nothing, small enough that a fault is found soon after it arrives.
constexpr std::size_t piece = std::size_t(1) << 24;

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

InputText InputText::fromFile(const std::string& path, std::optional<Format> format) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) fail(path + ": cannot open");
  const Descriptor closer(fd);
  return fromDescriptor(fd, path, format);
}

InputText InputText::fromStandardInput(std::optional<Format> format, const std::string& name) {
  return fromDescriptor(STDIN_FILENO, name, format);
}

// By realloc, which moves big blocks by remapping their pages rather than
// copying them.
void InputText::grow(std::size_t capacity, const std::string& name) {
  char* grown = static_cast<char*>(std::realloc(bytes.get(), capacity + padding));
  if (grown == nullptr) {
    char size[32];
    std::snprintf(size, sizeof size, "%.1f MB", double(capacity) / 1e6);
    throw std::system_error(std::make_error_code(std::errc::not_enough_memory),
                            name + ": cannot hold " + size + " of input");
  }
  static_cast<void>(bytes.release());
  bytes.reset(grown);
}

InputText InputText::fromDescriptor(int fd, const std::string& name, std::optional<Format> format) {
  struct stat status {};
  if (::fstat(fd, &status) != 0) fail(name + ": cannot read");
  if (S_ISDIR(status.st_mode)) {
    errno = EISDIR;
    fail(name + ": cannot read");
  }
  const off_t offset = ::lseek(fd, 0, SEEK_CUR);
  const std::size_t fileSize = S_ISREG(status.st_mode) && status.st_size >= offset && offset >= 0
                                   ? std::size_t(status.st_size - offset)
                                   : 0;
  // The start first, so that a file no reader takes is refused before its
  // size is taken; then a regular file at its size, a pipe doubling.
  std::size_t capacity =
      fileSize > 0 ? std::min(fileSize, detail::startWindow) : detail::startWindow;
  detail::InputCheck check(format, name);
  InputText text;
  text.grow(capacity, name);
  for (;;) {
    if (text.length == capacity && capacity < fileSize) {
      capacity = fileSize;
      text.grow(capacity, name);
    }
    if (text.length == capacity) {
      // A regular file may have grown, or a pipe may hold more.
      char probe;
      const ssize_t more = ::read(fd, &probe, 1);
      if (more < 0 && errno == EINTR) continue;
      if (more < 0) fail(name + ": cannot read");
      if (more == 0) break;
      capacity *= 2;
      text.grow(capacity, name);
      text.bytes.get()[text.length++] = probe;
      continue;
    }
    const ssize_t got =
        ::read(fd, text.bytes.get() + text.length, std::min(capacity - text.length, piece));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) fail(name + ": cannot read");
    if (got == 0) break;
    text.length += std::size_t(got);
    check.check(text.view(), false);
    if (check.undecidable()) break;
  }
  if (!check.undecidable()) check.check(text.view(), true);
  if (const std::string* decoded = check.decodedText()) {
    text.grow(decoded->size(), name);
    std::copy(decoded->begin(), decoded->end(), text.bytes.get());
    text.length = decoded->size();
  }
  text.told = check.format();
  std::memset(text.bytes.get() + text.length, 0, padding);
  return text;
}

void InputText::Free::operator()(char* p) const {
  std::free(p);
}

GraphDocument readDocument(InputText& text, Format format, const std::string& fileName) {
  if (text.format() != format) detail::InputCheck(format, fileName).check(text.view(), true);
  if (format == Format::JSON) return readJson(text.data(), text.size(), fileName);
  return graphFormat(format).read(text.view(), fileName);
}

// Views and pointers taken earlier dangle after this.
void InputText::release() {
  bytes.reset();
  length = 0;
}

} // namespace vmr::io
