#pragma once
// The state of one column (a slice of the day) from the minutes in it.
#include "planner/day_minutes.h"

enum class ColumnState : uint8_t {
  Down,      // the Moon is up at neither station in the slice
  HomeOnly,  // a near miss: up at home, not with the DX station
  DXOnly,    // a near miss: up at the DX station, not with home
  Window,    // common at half the slice's minutes or more
  Partial,   // common at some of its minutes, fewer than half
};

// A slice is shaded as window from this many common minutes on.
inline constexpr int kWindowShareMinutes = kSliceMinutes / 2;

struct PlannerColumn {
  ColumnState state = ColumnState::Down;
  int commonMinutes = 0;  // minutes of the slice that are common minutes
  // Window: the lowest, over the slice's common minutes worked out, of the
  // lower elevation (degrees).
  double lowestEl = 0;
  bool sun = false;  // window or partial: the Sun near the Moon at some minute of the slice
};

// A column with any common minute (a row of the Common EME Windows table at
// a 1-minute interval) shows it: as window from half its minutes on, as
// partial below that, so that every minute of a day's total is seen. A
// column without one but with the Moon up somewhere in it is a near miss of
// the station that has it up for more of its minutes (home on a tie).
PlannerColumn ColumnOf(const DayMinutes& day, int column);

// Whether a column holds common minutes.
inline bool HasCommonMinutes(const PlannerColumn& c) {
  return c.state == ColumnState::Window || c.state == ColumnState::Partial;
}

// Shade of a window column by its lowest elevation.
enum class ElevationBand : uint8_t { Low, Middle, High };  // below 10, 10 to 30, 30 degrees and above
ElevationBand BandOf(double degrees);
