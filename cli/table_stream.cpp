#include "cli/table_stream.h"

#include <cmath>

#include "astro/time_scales.h"
#include "shared/state.h"
#include "tables/table_moment.h"

double StartHours(int hour, int minute) {
  // The date entry turns the typed hhmm into hours this way, and a start at
  // 00:00 into a moment just after midnight.
  const double t = hour * 100 + minute;
  if (t == 0) return (60 * std::trunc(1E-13 / 100) + 100 * FNC(1E-13 / 100)) / 60;
  return (60 * std::trunc(t / 100) + 100 * FNC(t / 100)) / 60;
}

UtcDateTime RowMoment(const UtcMoment& at) {
  // Rows come day by day: the day's calendar date (and the next, for a
  // moment that rounds up to midnight) is worked out once.
  static double lastDn = -1e9;
  static CivilDate date, next;
  if (at.day != lastDn) {
    lastDn = at.day;
    date = DateOfDayNumber(at.day);
    next = DateOfEpochDay(DaysSinceEpoch(date) + 1);
  }
  const long long seconds = std::llround(at.hours * 3600);
  if (seconds < 0 || seconds >= 2 * 86400) return MomentOfMicros((DaysSinceEpoch(date) * 86400 + seconds) * 1000000);
  UtcDateTime m;
  m.date = seconds < 86400 ? date : next;
  const int inDay = static_cast<int>(seconds % 86400);
  m.hour = inDay / 3600;
  m.minute = inDay / 60 % 60;
  m.second = inDay % 60;
  return m;
}

void MakeRowTimeTexts() {
  state.TM = state.GM;
  Hours_Decimal_to_Hours_and_Minutes();
}

void StreamRange(const TableRange& range, TableSteps& steps) {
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
  Initialise_Sidereal_Time();
  Date_to_Day_Number();
  // The sidereal constants of the first year hold to the end, as in a table.
  const int siderealYear = SiderealYearOf(s.DE);
  while (s.DN <= s.EDN) {
    NameTableDay();
    if (!steps.Day()) return;
    do {
      if (!steps.Step({s.DN, s.GM, siderealYear})) return;
      s.GM += s.DT1;
    } while (s.GM < 24);
    s.GM -= 24;
    s.DN += 1;
  }
}
