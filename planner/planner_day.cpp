#include "planner/planner_day.h"

#include <cmath>
#include <deque>
#include <limits>

#include "config/config.h"
#include "horizon/current_sky.h"
#include "planner/conditions.h"
#include "planner/lower_elevation_extremes.h"
#include "planner/minute_sweep.h"
#include "planner/sun_mark.h"
#include "shared/state.h"

namespace {

bool Common(const DayMinutes& d, int m) { return d.up[static_cast<size_t>(m)] == kBothUp; }

WorkOutLowEl WorkOutOn(double dn, const OperatorSky* sky) {
  return [dn, sky](int m) { return LowerElevationAt(dn, m, sky); };
}

// Whether the last minute of day dn is a common minute: then the window at
// 00:00 of the next day opened before it.
bool EndsInCommonMinute(double dn, const PlannerSettings& settings) {
  DayMinutes minutes;
  DaySweep(dn, settings.minElDeg, minutes, kMinutesPerDay - 1, settings.Sky()).Advance(kMinutesPerDay);
  return Common(minutes, kMinutesPerDay - 1);
}

// One day being worked out, in the order of time: its minutes as far as they
// are swept, and its columns once the whole day is. A day after the ones
// shown is swept only as far as a window carried into it goes.
class DayWork {
 public:
  DayWork(double dn, const PlannerSettings& settings)
      : dn_(dn), settings_(settings), sweep_(dn, settings.minElDeg, minutes_, 0, settings_.Sky()) {}
  DayWork(const DayWork&) = delete;
  DayWork& operator=(const DayWork&) = delete;

  double Dn() const { return dn_; }
  const OperatorSky* Sky() const { return settings_.Sky(); }
  DayMinutes& Minutes() { return minutes_; }

  // The end of the common minutes from 00:00 on (the day's end when every
  // minute is one).
  int RunFromMidnight() {
    for (int m = 0; m < kMinutesPerDay; ++m) {
      if (m >= sweep_.Next()) sweep_.Advance(m + 1);
      if (!Common(minutes_, m)) return m;
    }
    return kMinutesPerDay;
  }

  const std::array<PlannerColumn, kPlannerColumns>& Columns() {
    if (columnsDone_) return columns_;
    // Slice by slice, each slice's own work right after its minutes.
    for (int c = 0; c < kPlannerColumns; ++c) {
      sweep_.Advance((c + 1) * kSliceMinutes);
      PlannerColumn& column = columns_[static_cast<size_t>(c)];
      column = ColumnOf(minutes_, c);
      if (column.state == ColumnState::Window) {
        SettleLowest(minutes_, c * kSliceMinutes, kSliceMinutes, WorkOutOn(dn_, Sky()));
        column = ColumnOf(minutes_, c);
      }
      if (HasCommonMinutes(column))
        column.sun = SunNearAtSomeMinute(c * kSliceMinutes, kSliceMinutes, settings_.sunLimitDeg,
                                         [dn = dn_](int m) { return SunMoonSeparation(dn, m); });
    }
    columnsDone_ = true;
    return columns_;
  }

 private:
  double dn_;
  PlannerSettings settings_;
  DayMinutes minutes_;
  DaySweep sweep_;
  std::array<PlannerColumn, kPlannerColumns> columns_{};
  bool columnsDone_ = false;
};

// Counts the common minutes of [first, end) of a day into the plan and takes
// their highest where it is above the one so far.
void TakeWindowPart(PlannerDay& day, DayWork& work, int first, int end) {
  DayMinutes& minutes = work.Minutes();
  for (int m = first; m < end; ++m) day.windowMinutes += Common(minutes, m);
  const bool sofar = day.bestMinute >= 0;
  SettleHighest(minutes, first, end, sofar ? day.highestEl : -std::numeric_limits<double>::infinity(),
                WorkOutOn(work.Dn(), work.Sky()));
  const int best = HighestMinute(minutes, first, end);
  if (best < 0) return;
  const double el = minutes.lowEl[static_cast<size_t>(best)];
  if (sofar && el <= day.highestEl) return;
  day.highestEl = el;
  day.bestDn = work.Dn();
  day.bestMinute = best;
}

}  // namespace

PlannerSettings CurrentPlannerSettings(OperatorSky sky) {
  return {.minElDeg = AppConfig().planner_min_el,
          .sunLimitDeg = kSunBeamWidths * state.BW,
          .sky = std::make_shared<const OperatorSky>(std::move(sky))};
}

PlannerSettings CurrentPlannerSettings() {
  PlannerSettings settings = CurrentPlannerSettings(OperatorSky{});
  settings.sky = CurrentOperatorSky();
  return settings;
}

PlannerDay PlanDay(double dn, const PlannerSettings& settings) { return PlanDays(dn, 1, settings).front(); }

std::vector<PlannerDay> PlanDays(double firstDn, int days, const PlannerSettings& settings) {
  std::vector<PlannerDay> out;
  if (days <= 0) return out;
  out.reserve(static_cast<size_t>(days));
  // The days being worked out, from day `base` of the range on.
  std::deque<DayWork> work;
  int base = 0;
  const auto dayAt = [&](int k) -> DayWork& {
    while (base + static_cast<int>(work.size()) <= k)
      work.emplace_back(firstDn + base + static_cast<int>(work.size()), settings);
    return work[static_cast<size_t>(k - base)];
  };
  // Whether the window at the day's 00:00 belongs to the day before.
  bool carriedIn = EndsInCommonMinute(firstDn - 1, settings);
  for (int d = 0; d < days; ++d) {
    DayWork& today = dayAt(d);
    PlannerDay day;
    day.dn = today.Dn();
    day.columns = today.Columns();
    const int own = carriedIn ? today.RunFromMidnight() : 0;
    TakeWindowPart(day, today, own, kMinutesPerDay);
    carriedIn = Common(today.Minutes(), kMinutesPerDay - 1);
    // The day's last window runs on past midnight: it is followed to its end.
    if (own < kMinutesPerDay && carriedIn) {
      for (int k = d + 1; k <= d + kFollowDays; ++k) {
        DayWork& next = dayAt(k);
        const int end = next.RunFromMidnight();
        TakeWindowPart(day, next, 0, end);
        if (end < kMinutesPerDay) break;
      }
    }
    if (day.bestMinute >= 0) {
      day.best = FiguresAt(day.bestDn, day.bestMinute, settings.Sky());
      day.degradationDb = DegradationDb(day.best.ro, day.best.skyK);
    }
    out.push_back(day);
    while (base <= d) {
      work.pop_front();
      ++base;
    }
  }
  return out;
}
