#include "planner/column_rule.h"

#include <algorithm>
#include <cmath>

PlannerColumn ColumnOf(const DayMinutes& day, int column) {
  const int first = column * kSliceMinutes;
  int home = 0, dx = 0, both = 0;
  double lowest = 90;
  for (int m = first; m < first + kSliceMinutes; ++m) {
    const uint8_t up = day.up[static_cast<size_t>(m)];
    home += (up & kHomeUp) != 0;
    dx += (up & kDXUp) != 0;
    if (up == kBothUp) {
      ++both;
      const double el = day.lowEl[static_cast<size_t>(m)];
      if (!std::isnan(el)) lowest = std::min(lowest, el);
    }
  }
  PlannerColumn c;
  c.commonMinutes = both;
  if (both >= kWindowShareMinutes) {
    c.state = ColumnState::Window;
    c.lowestEl = lowest;
  } else if (both > 0) {
    c.state = ColumnState::Partial;
  } else if (home > 0 && home >= dx) {
    c.state = ColumnState::HomeOnly;
  } else if (dx > 0) {
    c.state = ColumnState::DXOnly;
  }
  return c;
}

ElevationBand BandOf(double degrees) {
  if (degrees < 10) return ElevationBand::Low;
  if (degrees < 30) return ElevationBand::Middle;
  return ElevationBand::High;
}
