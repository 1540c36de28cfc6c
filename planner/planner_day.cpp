#include "planner/planner_day.h"

#include "core/config.h"
#include "core/state.h"
#include "planner/conditions.h"
#include "planner/minute_sweep.h"
#include "planner/sun_mark.h"

PlannerSettings CurrentPlannerSettings() {
  return {.minElDeg = AppConfig().planner_min_el, .sunLimitDeg = kSunBeamWidths * state.BW};
}

PlannerDay PlanDay(double dn, const PlannerSettings& settings) {
  PlannerDay day;
  day.dn = dn;
  DayMinutes minutes;
  SweepDay(dn, settings.minElDeg, minutes);
  for (int m = 0; m < kMinutesPerDay; ++m) {
    const auto i = static_cast<size_t>(m);
    if (minutes.up[i] != kBothUp) continue;
    ++day.windowMinutes;
    if (day.bestMinute < 0 || minutes.lowEl[i] > day.highestEl) {
      day.highestEl = minutes.lowEl[i];
      day.bestMinute = m;
    }
  }
  for (int c = 0; c < kPlannerColumns; ++c) {
    PlannerColumn& column = day.columns[static_cast<size_t>(c)];
    column = ColumnOf(minutes, c);
    if (column.state == ColumnState::Window)
      column.sun = SunNearAtSomeMinute(c * kSliceMinutes, kSliceMinutes, settings.sunLimitDeg,
                                       [dn](int m) { return SunMoonSeparation(dn, m); });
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
