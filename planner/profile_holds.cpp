#include "planner/profile_holds.h"

#include <algorithm>
#include <cmath>

#include "planner/day_minutes.h"

namespace {

constexpr double kDegreesToRadians = 3.14159265358979323846 / 180;

// How far the azimuth may swing in k minutes while the elevation stays at
// most highestEl (degrees): the whole round near the zenith.
double AzimuthSwing(int k, double highestEl) {
  if (highestEl >= 89) return 360;
  return k * kAzimuthDegreesPerMinute / std::cos(highestEl * kDegreesToRadians);
}

}  // namespace

int MinutesOnSideOfProfile(const HorizonProfile& profile, double elDeg, double azDeg, bool over) {
  const double v = kElevationDegreesPerMinute;
  // Surely still on that side k minutes on.
  const auto holds = [&](int k) {
    const double swing = AzimuthSwing(k, elDeg + k * v);
    return over ? elDeg - k * v - kRoundingMargin >= profile.HighestWithin(azDeg, swing)
                : elDeg + k * v + kRoundingMargin < profile.LowestWithin(azDeg, swing);
  };
  // Beyond the profile's extremes nothing is sure; within them the test
  // fails from some minute on, so the last minute it holds is searched.
  const double room = over ? elDeg - kRoundingMargin - profile.Lowest() : profile.Highest() - kRoundingMargin - elDeg;
  int lo = 0, hi = room > 0 ? static_cast<int>(std::min(std::floor(room / v), 1e6)) : 0;
  if (hi == 0 || !holds(1)) return 0;
  lo = 1;
  while (lo < hi) {
    const int mid = lo + (hi - lo + 1) / 2;
    if (holds(mid)) lo = mid;
    else hi = mid - 1;
  }
  return lo;
}
