// libFuzzer target: any bytes as EME1.DAT are refused or decode without fault.
#include <cstddef>
#include <cstdint>

#include "astro/sky.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Decode_Sky_Table(data, size);
  return 0;
}
