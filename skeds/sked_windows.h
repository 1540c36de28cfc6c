#pragma once
// The common windows of one DX station: each a run of common minutes, with
// its best moment (the first minute with the highest lower elevation), found
// as the planner finds a day's.
#include <vector>

#include "skeds/common_minutes.h"

struct SkedWindow {
  SkedMinute start = 0;  // its first common minute
  int length = 0;        // minutes
  SkedMinute best = 0;   // the first minute with the highest lower elevation
  double bestEl = 0;     // that elevation (degrees)
  SkedMinute End() const { return start + length; }
};

// A window is followed past the end of the days asked for by at most this
// many days, so that a Moon that never sets at either station still ends it.
inline constexpr int kFollowWindowDays = 31;

// The windows that open in the first `days` days (a window already open at
// the first 00:00 opened before them), each followed to its end.
std::vector<SkedWindow> WindowsOpening(CommonMinutes& minutes, int days);

// The window holding minute g, or else the first to open after it within
// `days` days; none (length 0) without one. Its start is looked for no
// further back than the common minutes go.
SkedWindow WindowAtOrAfter(CommonMinutes& minutes, SkedMinute g, int days);
