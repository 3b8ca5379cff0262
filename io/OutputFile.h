/// \file
/// An output file that appears whole or not at all, for every writer of the
/// tool, the mesh library and the Python module.
#ifndef VELMOR_IO_OUTPUTFILE_H
#define VELMOR_IO_OUTPUTFILE_H

#include <functional>
#include <iosfwd>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

namespace vmr::io {

/// Why an OutputFile failed: the message names the destination and the
/// system's reason, and code() is that reason as an errno value, so that a
/// caller can raise the error of its own kind (Python's PermissionError).
class OutputFileError : public std::runtime_error {
public:
  OutputFileError(const std::string& message, int code)
      : std::runtime_error(message), error(code) {}
  /// The errno value of the failure.
  int code() const { return error; }

private:
  int error;
};

/// Checks at once that the destination can be written, so that one that
/// cannot stops the run before any work is done, but creates nothing until
/// the first bytes are written: then a temporary file in the destination's
/// folder, which commit() renames over the destination, which until then
/// keeps what it held. Where the file system allows it the temporary file
/// has no name until commit() gives it one (O_TMPFILE), so that nothing is
/// left beside the destination whatever ends the process, a SIGKILL
/// included; elsewhere it is named, and destroying an uncommitted output
/// removes it, as does a SIGINT, SIGTERM, SIGHUP or SIGQUIT that ends the
/// process first (a SIGKILL then leaves it, and the destination as it was).
/// Only signals left to their default action are caught so: a process with
/// a handler of its own keeps it. A destination that is a symbolic link is
/// written through it: the temporary file goes beside the link's target and
/// replaces that. A device, pipe or socket is written directly. A read-only
/// destination is refused, as is a folder. Failures throw OutputFileError.
class OutputFile {
public:
  explicit OutputFile(std::string destination);
  ~OutputFile();
  OutputFile(OutputFile&& other) noexcept;
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  OutputFile& operator=(OutputFile&&) = delete;

  /// The path the file was asked for.
  const std::string& destination() const { return path; }

  /// Writes all of bytes and ends the file.
  void write(std::string_view bytes);
  /// Writes what produce puts into the stream, buffered so that the text is
  /// never held whole, and ends the file.
  void write(const std::function<void(std::ostream&)>& produce);
  /// Writes bytes after those written so far; close() ends the file.
  void append(std::string_view bytes);
  /// The bytes on the disk.
  void close();
  /// Gives the temporary file the destination's permissions (those of the
  /// file it replaces, else the usual ones for a new file), puts it in the
  /// destination's place and makes the folder's new entry last.
  void commit();

private:
  [[noreturn]] void fail(const std::string& what) const;
  // The temporary file, or the device, opened for the first bytes.
  void open();
  // The temporary file under a new name beside the destination.
  void nameTemporary();

  std::string path;
  // path with its links followed: the file that is replaced.
  std::string resolved;
  std::string folder;
  // The bytes go straight to the destination.
  bool direct = false;
  // The temporary file's name; empty while it has none.
  std::string temporary;
  int fd = -1;
  bool closed = false;
  bool committed = false;
  // The entry that lets a signal remove the temporary file; -1 for none.
  int pending = -1;
};

} // namespace vmr::io

#endif
