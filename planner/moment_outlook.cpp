#include "planner/moment_outlook.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "planner/conditions.h"

DayMinute MinuteOf(const UtcMoment& utc) {
  // A moment given to the second lands on its minute, not a hair before it.
  const int minute = static_cast<int>(std::floor(utc.hours * 60 + 1e-7));
  return {utc.day, std::min(minute, kMinutesPerDay - 1)};
}

MomentOutlook OutlookAt(const UtcMoment& utc, const MoonView& now, const Station& home, const Station* dx,
                        double band, std::optional<double> skyK) {
  EphemerisModel& model = Ephemeris();
  MomentOutlook o;
  o.echo = EchoFiguresAt(model, utc, home, dx, band, now);
  if (skyK) o.degradationDb = DegradationDb(now.distanceRatio, *skyK);
  o.sunSeparationDeg = AngleBetween(now.home, model.Sun(utc, home).home) * 180 / std::numbers::pi;
  return o;
}
