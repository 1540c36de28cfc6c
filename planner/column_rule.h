#pragma once
// The state of one column (a slice of the day) from the minutes in it.
#include "planner/day_minutes.h"

enum class ColumnState : uint8_t {
  Down,      // the Moon is up at neither station in the slice
  HomeOnly,  // a near miss: up at home, not with the DX station
  DXOnly,    // a near miss: up at the DX station, not with home
  Window,    // up at both stations at every minute of the slice
};

struct PlannerColumn {
  ColumnState state = ColumnState::Down;
  // Window: the lowest, over the slice's minutes worked out, of the lower
  // elevation (degrees).
  double lowestEl = 0;
  bool sun = false;     // window: the Sun near the Moon at some minute of the slice
};

// A column is a window only where every minute of it is a common minute (a
// row of the Common EME Windows table at a 1-minute interval). Any other
// column with the Moon up somewhere in it is a near miss of the station that
// has it up for more of its minutes (home on a tie).
PlannerColumn ColumnOf(const DayMinutes& day, int column);

// Shade of a window column by its lowest elevation.
enum class ElevationBand : uint8_t { Low, Middle, High };  // below 10, 10 to 30, 30 degrees and above
ElevationBand BandOf(double degrees);
