#include "planner/planner_day.h"

#include <cmath>

#include "core/config.h"
#include "core/state.h"
#include "planner/conditions.h"
#include "planner/lower_elevation_extremes.h"
#include "planner/minute_sweep.h"
#include "planner/sun_mark.h"

PlannerSettings CurrentPlannerSettings() {
  return {.minElDeg = AppConfig().planner_min_el, .sunLimitDeg = kSunBeamWidths * state.BW};
}

PlannerDay PlanDay(double dn, const PlannerSettings& settings) {
  PlannerDay day;
  day.dn = dn;
  DayMinutes minutes;
  DaySweep sweep(dn, settings.minElDeg, minutes);
  const auto workOut = [dn](int m) { return LowerElevationAt(dn, m); };
  // Slice by slice, each slice's own work right after its minutes.
  for (int c = 0; c < kPlannerColumns; ++c) {
    sweep.Advance((c + 1) * kSliceMinutes);
    PlannerColumn& column = day.columns[static_cast<size_t>(c)];
    column = ColumnOf(minutes, c);
    if (column.state != ColumnState::Window) continue;
    SettleLowest(minutes, c * kSliceMinutes, kSliceMinutes, workOut);
    column = ColumnOf(minutes, c);
    column.sun = SunNearAtSomeMinute(c * kSliceMinutes, kSliceMinutes, settings.sunLimitDeg,
                                     [dn](int m) { return SunMoonSeparation(dn, m); });
  }
  SettleHighest(minutes, workOut);
  for (int m = 0; m < kMinutesPerDay; ++m) {
    const auto i = static_cast<size_t>(m);
    if (minutes.up[i] != kBothUp) continue;
    ++day.windowMinutes;
    if (std::isnan(minutes.lowEl[i])) continue;  // surely below the highest
    if (day.bestMinute < 0 || minutes.lowEl[i] > day.highestEl) {
      day.highestEl = minutes.lowEl[i];
      day.bestMinute = m;
    }
  }
  if (day.bestMinute >= 0) {
    day.best = FiguresAt(dn, day.bestMinute);
    day.degradationDb = DegradationDb(day.best.ro, day.best.skyK);
  }
  return day;
}

std::vector<PlannerDay> PlanDays(double firstDn, int days, const PlannerSettings& settings) {
  std::vector<PlannerDay> out;
  out.reserve(static_cast<size_t>(days > 0 ? days : 0));
  for (int d = 0; d < days; ++d) out.push_back(PlanDay(firstDn + d, settings));
  return out;
}
