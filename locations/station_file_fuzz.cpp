// libFuzzer target: any bytes as EME2.DAT either are refused as faulty or
// load and write back to a file of the same records.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "locations/station_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto members = std::make_unique<MemberArray>();
  int16_t membership = 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (ParseStationFile(bytes, *members, membership) != FileOk) return 0;
  if (membership < 0 || membership > MaxMembers) std::abort();
  const std::string image = BuildStationFile(*members, membership);
  auto again = std::make_unique<MemberArray>();
  int16_t count = 0;
  if (ParseStationFile(image, *again, count) != FileOk || count != membership) std::abort();
  return 0;
}
