// libFuzzer target: any text as a horizon profile is read without fault; a
// profile that is taken has at most 3600 points and stays, at every azimuth,
// within the elevations a profile may have, and one that is not is said why.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "horizon/profile_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const ProfileReading r = ParseHorizonProfile(std::string_view(reinterpret_cast<const char*>(data), size), "FUZZ");
  if (!r.profile) {
    if (r.errors.empty()) std::abort();
    return 0;
  }
  if (!r.errors.empty() || r.profile->Points().empty() ||
      r.profile->Points().size() > static_cast<size_t>(kMaxHorizonPoints))
    std::abort();
  for (double az = -720; az <= 720; az += 0.7) {
    const double el = r.profile->ElevationAt(az);
    if (!(el >= -5 && el <= 90)) std::abort();
  }
  return 0;
}
