// libFuzzer target: the GML reader on arbitrary bytes.
#include "ReaderTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vmr::fuzz::readAndWrite(data, size, vmr::io::Format::GML);
  return 0;
}
