#include "tables/table_moment.h"

#include "astro/time_scales.h"
#include "shared/state.h"

int SiderealYearOf(double de) {
  // Asked at every step of a run with the same DE: worked out once for it.
  static double lastDe = 0;
  static int year = 0;
  if (year == 0 || de != lastDe) {
    lastDe = de;
    // DE is January 0 of the run's first year, so the day after it names that year.
    year = static_cast<int>(Year_of_Day_Number(de + 1));
  }
  return year;
}

UtcMoment TableMoment() { return {state.DN, state.GM, SiderealYearOf(state.DE)}; }

void NameTableDay() {
  Day_of_Week();
  Day_Number_to_Date();
}
