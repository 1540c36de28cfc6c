#include "tables/table_moment.h"

#include "astro/time_scales.h"
#include "shared/state.h"

UtcMoment TableMoment() {
  const auto& s = state;
  // DE is January 0 of the run's first year, so the day after it names that year.
  return {s.DN, s.GM, static_cast<int>(Year_of_Day_Number(s.DE + 1))};
}
