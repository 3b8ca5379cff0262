// libFuzzer target: the JSON writer on documents its reader makes of arbitrary bytes.
#include "WriterTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vmr::fuzz::writeAndReadBack(data, size, vmr::io::Format::JSON);
  return 0;
}
