// The planner's sweep steps over the minutes in which the Moon surely stays
// on its side of the home horizon profile: the Moon's azimuth moves no
// faster than the rate the step assumes (seen here minute by minute through
// a month at stations from the equator to the Arctic), and no minute the
// step passes over could see the Moon cross the profile.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "astro/ephemeris_model.h"
#include "astro/time_scales.h"
#include "core/startup.h"
#include "shared/state.h"
#include "planner/day_minutes.h"
#include "planner/minute_sweep.h"
#include "planner/profile_holds.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

double AzimuthStep(double a, double b) {
  double d = std::fmod(b - a, 360.0);
  if (d < -180) d += 360;
  if (d >= 180) d -= 360;
  return std::fabs(d);
}

TEST(ProfileHolds, TheMoonsAzimuthKeepsToTheRateTheStepAssumes) {
  state = SharedState{};
  Set_Values();
  for (EphemerisKind model : {EphemerisKind::Classic, EphemerisKind::Precise}) {
    UseEphemeris(model);
    for (double lat : {0.0, 23.0, 52.2, -37.5, 69.6}) {
      SCOPED_TRACE(lat);
      const Station st{lat * kPi / 180, 0.12 * kPi / 180, 0};
      double worst = 0;
      const double first = Day_Number_of_Date(2027, 1, 1);
      Sighting before = Ephemeris().Moon(MinuteMoment(first, 0), st, nullptr, -144e6).home;
      for (int k = 1; k < 31 * 1440; ++k) {
        const Sighting now = Ephemeris().Moon(MinuteMoment(first + k / 1440, k % 1440), st, nullptr, -144e6).home;
        const double high = std::max(now.elevation, before.elevation) * 180 / kPi;
        // Below the horizon too: the step is taken wherever the Moon is.
        if (high < 80) {
          const double step = AzimuthStep(before.azimuth * 180 / kPi, now.azimuth * 180 / kPi);
          const double allowed = kAzimuthDegreesPerMinute / std::cos(high * kPi / 180);
          worst = std::max(worst, step / allowed);
        }
        before = now;
      }
      EXPECT_LT(worst, 1.0);
      EXPECT_GT(worst, 0.8) << "the rate is a close bound";
    }
  }
  UseEphemeris(EphemerisKind::Classic);
}

TEST(ProfileHolds, NoMinuteSteppedOverCouldCrossTheProfile) {
  const HorizonProfile trees({{0, 2}, {80, 3}, {100, 14}, {170, 14}, {200, 6}, {255, 2}, {260, 2}, {260, 20},
                              {290, 20}, {290, 4}, {340, 2}});
  const struct {
    double el, az;
    bool over;
  } cases[] = {
      {40, 120, true}, {25, 150, true}, {15, 130, true}, {14.02, 140, true}, {5, 30, true},    {21, 275, true},
      {3, 340, true},  {1, 30, false},  {10, 130, false}, {13.9, 150, false}, {12, 275, false}, {-3, 0, false},
      {-30, 200, false},
  };
  int stepped = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.el << " at " << c.az << (c.over ? " over" : " behind"));
    ASSERT_EQ(c.el >= trees.ElevationAt(c.az), c.over);
    const int k = MinutesOnSideOfProfile(trees, c.el, c.az, c.over);
    stepped += k;
    // The Moon anywhere it can be within those minutes, moving its fastest:
    // elevation and azimuth at every 0.05 of the reach.
    for (int j = 1; j <= k; ++j) {
      const double dEl = j * kElevationDegreesPerMinute;
      const double high = c.el + dEl;
      const double reach = high >= 89 ? 180 : j * kAzimuthDegreesPerMinute / std::cos(high * kPi / 180);
      for (double fe = -1; fe <= 1.0001; fe += 0.05)
        for (double fa = -1; fa <= 1.0001; fa += 0.05) {
          const double el = c.el + fe * dEl, az = c.az + fa * std::min(reach, 180.0);
          ASSERT_EQ(el >= trees.ElevationAt(az), c.over) << "minute " << j << ": " << el << " at " << az;
        }
    }
  }
  EXPECT_GT(stepped, 100) << "the step is worth taking";
  // A Moon far over the highest trees stays over them for a long while.
  EXPECT_GE(MinutesOnSideOfProfile(trees, 50, 120, true), 90);
  EXPECT_EQ(MinutesOnSideOfProfile(trees, 14.001, 140, true), 0) << "right on the line";
}

}  // namespace
