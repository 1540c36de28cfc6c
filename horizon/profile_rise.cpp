#include "horizon/profile_rise.h"

#include "horizon/visibility.h"

namespace {
bool OverProfile(const OperatorSky& sky, const HomeMoon& moon) {
  return moon.up && HomeElevationDeg(sky, moon.elevationDeg) >= sky.profile->ElevationAt(moon.azimuthDeg);
}
}  // namespace

bool BehindProfile(const OperatorSky& sky, const HomeMoon& moon) {
  return sky.profile && moon.up && !OverProfile(sky, moon);
}

std::optional<int> MinutesUntilOverProfile(const OperatorSky& sky, const HomeMoonAt& moonAt, int limitMinutes) {
  if (!sky.profile) return std::nullopt;
  for (int minute = 0; minute <= limitMinutes; ++minute) {
    if (OverProfile(sky, moonAt(minute))) return minute;
  }
  return std::nullopt;
}
