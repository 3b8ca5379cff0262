// A file written beside its destination and renamed over it when complete,
// so that the destination holds either what it held or the whole new file.
#ifndef VELMOR_MESH_REPLACINGFILE_H
#define VELMOR_MESH_REPLACINGFILE_H

#include <fstream>
#include <string>

namespace vmr::mesh {

// Destroying it uncommitted removes the temporary file. Failures throw
// std::runtime_error naming the destination and the system's reason.
class ReplacingFile {
public:
  explicit ReplacingFile(std::string destination);
  ~ReplacingFile();
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;

  // Where the bytes go until commit().
  std::ostream& stream() { return out; }
  // Closes the file, puts it on the disk and renames it into place, with
  // the permissions of the file it replaces.
  void commit();

private:
  [[noreturn]] void fail(const char* what) const;

  std::string destination;
  std::string temporary;
  std::ofstream out;
};

} // namespace vmr::mesh

#endif
