// libFuzzer target: any text as EMEDUBUS.TXT splits into lines and fields
// within their capacities.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "locations/call_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const std::string& line : SplitTextLines(text)) {
    if (line.size() > CallListLineLength) std::abort();
    const CallLine fields = SplitCallLine(line);
    if (fields[CallLine::Grid].size() > 6) std::abort();
  }
  return 0;
}
