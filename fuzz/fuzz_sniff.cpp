// libFuzzer target: telling the format from the text, then reading it as
// standard input is read.
#include "ReaderTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vmr::io::sniffFormat(std::string_view(reinterpret_cast<const char*>(data), size));
  vmr::fuzz::readAndWrite(data, size, std::nullopt);
  return 0;
}
