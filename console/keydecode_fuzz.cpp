// libFuzzer target: any byte stream from a terminal, in any chunks at any
// times, decodes without fault into a well-formed PC key stream.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "console/keydecode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  KeyDecoder d;
  int64_t now = 0;
  size_t i = 0;
  bool extended = false;
  while (i < size) {
    // The first byte of each chunk says how long it is and how much time passed.
    const size_t len = 1 + data[i] % 8;
    now += (data[i] >> 3) * 5000;
    ++i;
    const size_t n = len < size - i ? len : size - i;
    d.Feed(std::string_view(reinterpret_cast<const char*>(data + i), n), now);
    i += n;
    d.Tick(now);
    while (d.HasOutput()) {
      const uint8_t b = d.Pop();
      if (extended && b == 0) std::abort();  // a scan code is never 0
      extended = !extended && b == 0;
    }
  }
  d.Tick(now + 10 * KeyDecoder::kIncompleteMicros);
  while (d.HasOutput()) d.Pop();
  return 0;
}
