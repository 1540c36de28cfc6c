#pragma once
// The home station's Moon at every minute of a run of days, by the planner's
// rule under the operator's sky, worked out once and read by every DX station
// planned against it.
#include <array>
#include <map>
#include <memory>

#include "astro/ephemeris_model.h"
#include "planner/day_minutes.h"
#include "planner/minute_sweep.h"

// Minutes are counted from 00:00 UTC of a first day (negative before it), as
// the planner's minutes of each day: minute m of day k is k * 1440 + m.
using SkedMinute = long;

// The day (counted from the first) and the minute of that day a minute lies in.
struct DayAndMinute {
  long day = 0;
  int minute = 0;
};
DayAndMinute SplitMinute(SkedMinute g);

class HomeMinutes {
 public:
  // The sky, when given, outlives the minutes; none: the tables' rule alone.
  HomeMinutes(const Station& home, double firstDn, double minElDeg, const OperatorSky* sky);
  HomeMinutes(const HomeMinutes&) = delete;
  HomeMinutes& operator=(const HomeMinutes&) = delete;

  double FirstDn() const { return firstDn_; }
  double MinElDeg() const { return minElDeg_; }
  const OperatorSky* Sky() const { return sky_; }
  // The moment of a minute, exactly as the planner asks the astronomy for it.
  UtcMoment MomentOf(SkedMinute g);
  // Home's Moon at a minute (worked out with its day the first time asked).
  const StationMinute& At(SkedMinute g) {
    const DayAndMinute d = SplitMinute(g);
    return Day(d.day)[static_cast<size_t>(d.minute)];
  }

  using DayViews = std::array<StationMinute, kMinutesPerDay>;
  const DayViews& Day(long day);

 private:
  Station home_;
  double firstDn_, minElDeg_;
  const OperatorSky* sky_;
  std::map<long, std::unique_ptr<DayViews>> days_;
  std::map<long, int> years_;  // the sidereal year of each day asked about
  long lastDay_ = 0;
  const DayViews* last_ = nullptr;
};
