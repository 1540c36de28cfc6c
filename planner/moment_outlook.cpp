#include "planner/moment_outlook.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "astro/moment.h"
#include "core/state.h"
#include "planner/conditions.h"

DayMinute MinuteOf(const UtcMoment& utc) {
  // A moment given to the second lands on its minute, not a hair before it.
  const int minute = static_cast<int>(std::floor(utc.hours * 60 + 1e-7));
  return {utc.day, std::min(minute, kMinutesPerDay - 1)};
}

MomentOutlook OutlookAt(const UtcMoment& utc, const MoonView& now, std::optional<double> skyK, bool withDx,
                        bool withWindow) {
  EphemerisModel& model = Ephemeris();
  const Station home = Home_Station(), dx = DX_Station();
  MomentOutlook o;
  o.echo = EchoFiguresAt(model, utc, home, withDx ? &dx : nullptr, state.BAND, now);
  if (skyK) o.degradationDb = DegradationDb(now.distanceRatio, *skyK);
  o.sunSeparationDeg = AngleBetween(now.home, model.Sun(utc, home).home) * 180 / std::numbers::pi;
  if (withDx && withWindow) {
    const DayMinute m = MinuteOf(utc);
    o.haveWindow = true;
    o.window = FindWindowAhead(m.dn, m.minute, CurrentPlannerSettings());
  }
  return o;
}
