#include "cli/table_stream.h"

#include <cmath>

#include "astro/time_scales.h"
#include "shared/state.h"
#include "tables/day_heading.h"

double StartHours(int hour, int minute) {
  // The date entry turns the typed hhmm into hours this way, and a start at
  // 00:00 into a moment just after midnight.
  const double t = hour * 100 + minute;
  if (t == 0) return (60 * std::trunc(1E-13 / 100) + 100 * FNC(1E-13 / 100)) / 60;
  return (60 * std::trunc(t / 100) + 100 * FNC(t / 100)) / 60;
}

UtcDateTime RowMoment() {
  // Rows come day by day: the day's calendar date is worked out once.
  static double lastDn = -1e9;
  static int64_t day = 0;
  if (state.DN != lastDn) {
    lastDn = state.DN;
    day = DaysSinceEpoch(DateOfDayNumber(state.DN));
  }
  const int64_t seconds = day * 86400 + std::llround(state.GM * 3600);
  return MomentOfMicros(seconds * 1000000);
}

void StreamTable(const TableSpec& t, const TableRange& range, TableRows& rows) {
  auto& s = state;
  // The last day, counted in the calendar of its own year.
  s.YR = range.last.year;
  s.EMN = range.last.month;
  s.NDY = range.last.day;
  End_Date_to_Day_Number();
  s.YR = range.from.date.year;
  s.MN = range.from.date.month;
  s.DY = range.from.date.day;
  s.GM = StartHours(range.from.hour, range.from.minute);
  s.DT = static_cast<int16_t>(range.stepMinutes);
  s.DT1 = range.stepMinutes / 60.0;
  if (t.setObserver) t.setObserver();
  Initialise_Sidereal_Time();
  Date_to_Day_Number();
  while (s.DN <= s.EDN) {
    StartDayHeading();
    if (!rows.Day()) return;
    do {
      GMT_to_GST();
      if (t.step()) {
        s.TM = s.GM;
        Hours_Decimal_to_Hours_and_Minutes();
        s.OG = s.GM;
        if (!rows.Row()) return;
      }
      s.GM += s.DT1;
    } while (s.GM < 24);
    s.GM -= 24;
    s.DN += 1;
  }
}
