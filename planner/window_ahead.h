#pragma once
// The common window the two stations are in at a minute, or the next one,
// by the planner's own minutes (a common minute is a row of the Common EME
// Windows table at a 1-minute interval, with the planner's elevation limit
// and the operator's sky), followed across midnight into the next days.
#include "planner/planner_day.h"

// How far ahead a window is looked for, and how far a window found is
// followed for its end.
inline constexpr int kWindowLookAheadMinutes = 48 * 60;

// A minute of UTC: day number and minute 0..1439 of that day.
struct DayMinute {
  double dn = 0;
  int minute = 0;
};

struct WindowAhead {
  enum class Kind { None, Now, Next };
  Kind kind = Kind::None;  // no window within the look-ahead; in one now; one to come
  DayMinute start;         // Next: its first common minute
  bool endKnown = false;   // it ends within the look-ahead from its start (or from now)
  DayMinute end;           // the first minute that is no longer common
  int lengthMinutes = 0;   // Next, end known: its common minutes
  int minutesLeft = 0;     // Now, end known: whole minutes from this minute to its end
};

// The window at minute `minute` of day dn for the home and DX stations in
// force (the DX station must be set), or the next one to start within the
// look-ahead.
WindowAhead FindWindowAhead(double dn, int minute, const PlannerSettings& settings);
