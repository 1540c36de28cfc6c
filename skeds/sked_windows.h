#pragma once
// The common windows of one DX station: each a run of common minutes, with
// its best moment (the first minute with the highest lower elevation), found
// as the planner finds a day's.
#include <vector>

#include "planner/planner_day.h"
#include "skeds/common_minutes.h"

struct SkedWindow {
  SkedMinute start = 0;  // its first common minute
  int length = 0;        // minutes
  SkedMinute best = 0;   // the first minute with the highest lower elevation
  double bestEl = 0;     // that elevation (degrees)
  SkedMinute End() const { return start + length; }
};

// The windows that open in the first `days` days (a window already open at
// the first 00:00 opened before them), each followed to its end, as the
// planner follows a day's last window: for at most kFollowDays days more.
std::vector<SkedWindow> WindowsOpening(CommonMinutes& minutes, int days);

// The window holding minute g, or else the first to open after it within
// `days` days; none (length 0) without one. Its start is looked for no
// further back than the common minutes go.
SkedWindow WindowAtOrAfter(CommonMinutes& minutes, SkedMinute g, int days);
